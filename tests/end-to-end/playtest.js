// The playtest driver itself: every command a player has, and a game that is killed and comes back.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import readline from 'node:readline';
import test from 'node:test';

import {playtest, root} from './support.js';

const WALK_TOLERANCE = 0.25;
const AUTOSAVE_SECONDS = 3;

/** A running driver, asked one command at a time. */
class Driver {
  constructor(options) {
    this.process = spawn(`${root}build/playtest`, ['--ads', 'none', ...options]);
    this.answers = readline.createInterface({input: this.process.stdout})[Symbol.asyncIterator]();
    this.log = '';
    this.process.stderr.on('data', text => (this.log += text));
  }

  async ask(command) {
    this.process.stdin.write(`${command}\n`);
    const {value, done} = await this.answers.next();
    assert.ok(!done, `no answer to ${command}:\n${this.log}`);
    return JSON.parse(value);
  }

  async must(command) {
    const answer = await this.ask(command);
    assert.ok(answer.ok, `${command}: ${answer.error}`);
    return answer;
  }

  state() {
    return this.must('state');
  }

  async tap(button) {
    return this.must(`tap ${button.x} ${button.y}`);
  }

  /** The end of input: nothing more is saved. */
  async kill() {
    this.process.stdin.end();
    return once(this.process, 'exit');
  }
}

const point = (state, id) => state.points.find(entry => entry.id === id);
const distance = (a, b) => Math.hypot(a.x - b.x, a.z - b.z);

function dataFolder(context) {
  const folder = fs.mkdtempSync(`${os.tmpdir()}/station-house-`);
  context.after(() => fs.rmSync(folder, {recursive: true}));
  return folder;
}

test('every command but play does what it says, and says why when it cannot', async context => {
  const data = dataFolder(context);
  const game = new Driver(['--seed', '3', '--data', data, '--set', 'SkipTutorial=true']);
  await game.must('wait 7');
  let state = await game.state();
  for (const key of ['time', 'gameState', 'level', 'soft', 'hard', 'rank', 'flags', 'tutorial', 'tasks', 'windows', 'buttons', 'player', 'points', 'units', 'errors', 'hash'])
    assert.ok(key in state, key);
  assert.equal(state.gameState, 'Play');

  const claim = state.buttons.find(button => button.path.endsWith('DailyRewardsWindow/Window/Line/Receive'));
  const soft = state.soft;
  await game.tap(claim);
  await game.must('wait 2');
  state = await game.state();
  assert.ok(!state.windows.includes('DailyRewardsWindow'));
  assert.ok(state.soft > soft, 'the daily reward is paid');

  // A drag in the lower half is the joystick.
  const start = state.player;
  await game.must('press 270 700');
  await game.must('drag 270 620');
  await game.must('wait 0.5');
  await game.must('release');
  state = await game.state();
  assert.ok(distance(state.player, start) > 0.5, 'the drag walks the player');

  const stop = state.points.find(entry => entry.type === 'BusPoint');
  await game.must(`walk ${stop.x} ${stop.z + 0.6}`);
  state = await game.state();
  assert.ok(distance(state.player, {x: stop.x, z: stop.z + 0.6}) <= WALK_TOLERANCE);
  assert.match((await game.ask('walk 100 100')).error, /got no nearer than/);

  const before = (await game.state()).soft;
  await game.must('key S');
  assert.ok((await game.state()).soft > before, 'the debug key gives money');

  const picture = `${data}/frame.png`;
  const shot = await game.must(`shot ${picture}`);
  assert.ok(shot.drawCalls > 0 && shot.triangles > 0);
  assert.deepEqual([...fs.readFileSync(picture).subarray(1, 4)], [...Buffer.from('PNG')]);

  const {frames, gestures} = await game.must('gestures');
  assert.ok(frames > 0);
  assert.deepEqual(gestures.slice(0, 2).map(gesture => [gesture.phase, gesture.x, gesture.y]), [['Down', claim.x, claim.y], ['Up', claim.x, claim.y]]);

  assert.match((await game.ask('jump')).error, /unknown command "jump"/);
  assert.match((await game.ask('wait soon')).error, /expected seconds/);
  assert.match((await game.ask('play')).error, /expected seconds/);

  await game.must('quit');
  assert.deepEqual(await once(game.process, 'exit'), [0, null]);
  assert.ok(fs.existsSync(`${data}/LastPlayedTime`), 'a clean quit notes the time');
  assert.doesNotMatch(game.log.replace(/.*Ads UnAvailable.*\n/g, ''), /\[Error\]/);
});

test('by the pointer alone a player carries, bins and buys a room, and a kill loses only what the last save missed', async context => {
  const data = dataFolder(context);
  const options = ['--seed', '3', '--data', data];
  const game = new Driver(options);
  await game.must('play 1500 until WaitForBuyRoom');
  let state = await game.state();
  const tasks = state.buttons.find(button => button.path.endsWith('TaskListWindow/Window/Close'));
  if (tasks) await game.tap(tasks);

  const GARAGE = 20;
  const price = point(state, GARAGE).toPay;
  const till = state.points.find(entry => entry.type === 'CashRegister' && entry.placeId === 0);
  while (state.soft < price) {
    assert.ok(state.time < 1500, `still ${state.soft} of ${price}`);
    const later = state.buttons.find(button => button.text === 'Later');
    if (later) await game.tap(later);
    await game.ask(`walk ${till.moneyPad.x} ${till.moneyPad.z}`);
    await game.must('wait 10');
    state = await game.state();
  }

  // Bill by bill: the price falls in several steps before the room opens.
  const garage = point(state, GARAGE);
  await game.must(`walk ${garage.x} ${garage.z - 0.6}`);
  await game.must(`walk ${garage.x} ${garage.z}`);
  const left = [];
  for (let frame = 0; frame < 300 && !point(state, GARAGE).bought; ++frame) {
    await game.must('wait 0.05');
    state = await game.state();
    if (point(state, GARAGE).toPay !== left.at(-1)) left.push(point(state, GARAGE).toPay);
  }
  assert.ok(point(state, GARAGE).bought, `paid down to ${left.at(-1)}`);
  assert.ok(left.length >= 4, `paid in steps: ${left}`);
  await game.must('wait 3');

  const generator = state.points.find(entry => entry.type === 'BaseGenerator' && distance(entry, garage) < 3);
  await game.must(`walk ${generator.x} ${generator.z}`);
  await game.must('wait 4');
  state = await game.state();
  assert.ok(state.player.items.length > 0, 'the generator hands out');

  const bin = state.points.find(entry => entry.type === 'Trash' && distance(entry, garage) < 6);
  await game.must(`walk ${bin.x} ${bin.z}`);
  await game.must('wait 1');
  assert.deepEqual((await game.state()).player.items, []);

  // Half a pad, then an autosave, then a kill.
  const pad = state.points.find(entry => entry.toPay > 0 && entry.type === 'PoliceCarPoint');
  await game.must(`walk ${pad.x} ${pad.z - 0.6}`);
  await game.must(`walk ${pad.x} ${pad.z}`);
  await game.must('wait 0.3');
  await game.must(`walk ${pad.x} ${pad.z - 0.6}`);
  await game.must(`wait ${AUTOSAVE_SECONDS + 1}`);
  const halfPaid = point(await game.state(), pad.id).toPay;
  assert.ok(halfPaid > 0 && halfPaid < pad.toPay, `${halfPaid} of ${pad.toPay} left`);
  await game.kill();

  const [snapshot] = JSON.parse(fs.readFileSync(`${data}/snapshot`)).Snapshots;
  const SOFT = 1;
  const savedSoft = JSON.parse(snapshot._gameDataStr).Params.find(param => param.Type === SOFT).Value;
  const back = new Driver(options);
  await back.must('wait 8');
  state = await back.state();
  assert.equal(state.soft, Math.trunc(savedSoft));
  assert.ok(point(state, GARAGE).bought);
  assert.equal(point(state, pad.id).toPay, halfPaid);
  assert.equal(state.errors, 0);
  await back.must('quit');
});

test('the same seed and input give the same hash, and another seed another', () => {
  // A drag on the joystick, a tap on a button, and the bot, so that input and the game's random draws both count.
  const input = ['wait 2', 'press 270 700', 'drag 270 560', 'wait 1.5', 'release', 'tap 498 46', 'wait 1', 'play 120', 'state'];
  const run = seed => playtest(['--seed', String(seed), '--clock', '2026-01-01T12:00:00'], input);
  const [first, again, other] = [run(7), run(7), run(8)];
  assert.match(first.hash, /^[0-9a-f]{16}$/);
  assert.equal(again.hash, first.hash);
  assert.notEqual(other.hash, first.hash);
  assert.equal(first.errors, 0);
});
