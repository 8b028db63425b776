// The real desktop program, in a real window, under a real mouse. It needs an X display: run it with xvfb-run.
import assert from 'node:assert/strict';
import {execFileSync, spawn, spawnSync} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import test from 'node:test';

import {eventually, playtest, root, sleep} from './support.js';

const mouse = (...words) => execFileSync('xdotool', words.map(String)).toString().trim();

test('a mouse drag walks the player onto the first pad, and closing the window is a clean quit', async context => {
  const {player, points} = playtest([], ['wait 10', 'state']);
  const pad = points.find(point => point.type === 'BusPoint');
  const distance = Math.hypot(pad.x - player.x, pad.z - player.z);
  const pull = [(pad.x - player.x) / distance, (player.z - pad.z) / distance].map(part => Math.round(part * 40));

  const data = fs.mkdtempSync(`${os.tmpdir()}/station-house-`);
  const game = spawn(`${root}build/station-house`, ['--data', data, '--size', '270x480']);
  let log = '';
  game.stderr.on('data', text => (log += text));
  context.after(() => {
    game.kill('SIGKILL');
    fs.rmSync(data, {recursive: true});
  });
  const reported = event => fs.existsSync(`${data}/analytics.jsonl`) && fs.readFileSync(`${data}/analytics.jsonl`).includes(`"event":"${event}"`);

  await eventually('the start of play', () => reported('level_start'));
  const window = mouse('search', '--name', 'Station House');
  // In short pulls, as a pad takes money only from a player who stands still.
  await eventually('the purchase', async () => {
    mouse('mousemove', '--window', window, 135, 380, 'mousedown', 1, 'mousemove_relative', '--', ...pull, 'sleep', 0.12, 'mouseup', 1);
    await sleep(2);
    return reported('tutorial');
  });

  game.kill('SIGTERM');
  assert.deepEqual(await once(game, 'exit'), [0, null]);
  assert.ok(fs.existsSync(`${data}/LastPlayedTime`));
  assert.doesNotMatch(log, /\[Error\]/);
});

test('without a display, ./run points to the browser', () => {
  const {status, stderr} = spawnSync(`${root}run`, {env: {PATH: process.env.PATH}});
  assert.equal(status, 1);
  assert.match(stderr.toString(), /--web/);
});
