// The whole game, from a new one, as the bot plays it through the pointer alone: the three parts of the tutorial,
// every pad of the station, the flight, and every pad of the desert town. It also holds the game to its pace.
import assert from 'node:assert/strict';
import test from 'node:test';

import {playtestAsync} from './support.js';

const MINUTE = 60;

const commands = [
  'play 1800 until TutorialSaveStep14',
  'play 9000 until bought',
  'state',
  'play 600 until level2',
  'play 6000 until bought',
  'pacing',
  'state',
];

function holdsItsPace(pacing) {
  assert.ok(pacing.firstMoney <= 90, `the first money came after ${pacing.firstMoney} s`);
  assert.ok(pacing.mainTutorial >= 10 * MINUTE && pacing.mainTutorial <= 20 * MINUTE,
    `the main tutorial took ${pacing.mainTutorial} s`);
  assert.ok(pacing.padsLevel1 >= 44, `only ${pacing.padsLevel1} things to buy on the first level`);
  assert.ok(pacing.helicopterOpened >= 45 * MINUTE && pacing.helicopterOpened <= 120 * MINUTE,
    `the helicopter opened at ${pacing.helicopterOpened} s`);
  assert.ok(pacing.longestWait <= 3 * MINUTE,
    `${pacing.longestWait} s without a purchase, until ${pacing.longestWaitEnded} s`);
}

const runs = {
  'with the house ad': [],
  'with no ad ever ready': ['--ads', 'none'],
  'at 30 frames a second': ['--fps', '30'],
};

// Side by side, as each takes a minute or two.
test('the whole game', {concurrency: true}, async context => {
  await Promise.all(Object.entries(runs).map(([name, options]) => context.test(name, async () => {
    const answers = await playtestAsync(['--seed', '1', ...options], commands);
    const [firstLevel, pacing, secondLevel] = [answers[2], answers[5], answers[6]];
    for (const flag of ['TutorialFinished', 'Room3TutorialFinished', 'DogRoomTutorialFinished'])
      assert.ok(firstLevel.flags.includes(flag), `${flag} on the first level`);
    assert.equal(firstLevel.level, 1);
    assert.equal(secondLevel.level, 2);
    assert.equal(secondLevel.errors, 0, 'errors were logged');
    holdsItsPace(pacing);
  })));
});
