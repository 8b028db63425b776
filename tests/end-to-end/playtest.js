// The playtest driver, as tests and people use it: one command a line, one line of JSON for each.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import test from 'node:test';

import {playtest, root} from './support.js';

/** Every answer, failures included. */
function answers(options, commands) {
  const output = execFileSync(`${root}build/playtest`, options, {input: commands.join('\n'), stdio: ['pipe', 'pipe', 'ignore']});
  return output.toString().trim().split('\n').map(line => JSON.parse(line));
}

// A drag on the joystick, a tap on a button, and the bot, so that input and the game's random draws both count.
const INPUT = ['wait 2', 'press 270 700', 'drag 270 560', 'wait 1.5', 'release', 'tap 498 46', 'wait 1', 'play 120', 'state'];

test('the same seed and input give the same hash, and another seed another', () => {
  const [first, again, other] = [7, 7, 8].map(seed => playtest(['--seed', String(seed), '--clock', '2026-01-01T12:00:00'], INPUT));
  assert.match(first.hash, /^[0-9a-f]{16}$/);
  assert.equal(again.hash, first.hash);
  assert.notEqual(other.hash, first.hash);
  assert.equal(first.errors, 0);
});

test('each pointer command takes a frame, and the gestures replay them', () => {
  const replies = answers([], ['wait 1', 'press 100 200', 'drag 110 220', 'release', 'tap 5 6', 'gestures']);
  assert.ok(replies.every(reply => reply.ok));
  assert.deepEqual(replies.at(-1).gestures.map(({frame, phase, x, y}) => [frame, phase, x, y]),
    [[60, 'Down', 100, 200], [61, 'Move', 110, 220], [62, 'Up', 110, 220], [63, 'Down', 5, 6], [63, 'Up', 5, 6]]);
});

test('a shot is drawn, and a wrong command is answered with what went wrong', () => {
  const folder = fs.mkdtempSync(`${os.tmpdir()}/station-house-shot-`);
  try {
    const [shot, unknown, missing, quit] =
      answers(['--size', '270x480'], [`shot ${folder}/frame.png`, 'fly 1 2', 'wait', 'quit']);
    assert.ok(shot.ok && shot.drawCalls > 0 && shot.triangles > 0, JSON.stringify(shot));
    assert.deepEqual(fs.readFileSync(`${folder}/frame.png`).subarray(1, 4).toString(), 'PNG');
    assert.deepEqual(unknown, {ok: false, error: 'unknown command "fly"'});
    assert.equal(missing.ok, false);
    assert.ok(quit.ok);
  } finally {
    fs.rmSync(folder, {recursive: true});
  }
});
