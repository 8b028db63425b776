#!/usr/bin/env python3
"""Kills the playtest again and again at random moments of play, and checks each restart.

    tools/trials/kills.py [--kills 200] [--seed 1] [--playtest build/playtest] [--keep DIR] [--start-from STORE]
                          [--change-kills N]

One game is played on a store on disk from a fresh install through the level change and on. Each round restarts the
driver on the same folder, checks that the game loads what was last seen less at most the autosave's 3 s, plays on
for a random while and is killed: by the end of its input, or by SIGKILL at a random moment, mid-write among them.
Some rounds go back to a copy of the folder taken just before the level change, and are killed during it. Last, the
folder is put on a disk that is full and then read-only: each failed write must be logged and play must go on.
"""

import argparse
import datetime
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

AUTOSAVE_SECONDS = 3
STEP = 0.25
START = datetime.datetime(2026, 1, 1, 12, 0, 0)


def saved_part(state):
    """What the store keeps of a state, to show how two differ."""
    return {
        'level': state['level'],
        'soft': state['soft'],
        'hard': state['hard'],
        'rank': state['rank'],
        'tasks': [(task['id'], task['count']) for task in state['tasks']],
        'upgrades': state['upgrades'],
        'points': {point['id']: (point['bought'], point.get('toPay')) for point in state['points']},
    }


def brought_back(state, seen):
    """Whether a restart brought back at least as much as there was in a state seen before the kill. The save is made
    between two states read, so money may lie between theirs; loading may add flags of its own (the tutorial
    resuming, the cell that a level starts with) and show at once a pad that was about to appear."""
    if (state['level'], state['rank']) < (seen['level'], seen['rank']) or not set(seen['flags']) <= set(state['flags']):
        return False
    bought = {point['id'] for point in state['points'] if point['bought']}
    if not {point['id'] for point in seen['points'] if point['bought']} <= bought:
        return False
    if any(state['upgrades'].get(name, 0) < level for name, level in seen['upgrades'].items()):
        return False
    counts = {task['id']: task['count'] for task in state['tasks']}
    return all(counts.get(task['id'], task['count']) >= task['count'] for task in seen['tasks'])


def differences(state, other):
    """The saved fields in which two states differ."""
    mine, theirs = saved_part(state), saved_part(other)
    found = {key: (mine[key], theirs[key]) for key in mine if key != 'points' and mine[key] != theirs[key]}
    points = {key: (value, theirs['points'].get(key)) for key, value in mine['points'].items()
              if value != theirs['points'].get(key)}
    lost = set(other['flags']) - set(state['flags'])
    return {**found, 'points': points, 'flagsLost': sorted(lost)}


class Game:
    """A driver on the folder, read from a thread so that it can be killed at any moment."""

    def __init__(self, playtest, folder, seed, clock):
        self.process = subprocess.Popen(
            [playtest, '--seed', str(seed), '--data', folder, '--ads', 'none', '--clock', clock.isoformat()],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.answers = []
        self.read = 0
        self.parsed = []
        self.log = []
        self.lock = threading.Lock()
        self.readers = [threading.Thread(target=self._read, args=(self.process.stdout, self.answers)),
                        threading.Thread(target=self._read, args=(self.process.stderr, self.log))]
        for reader in self.readers:
            reader.start()

    def _read(self, stream, into):
        for line in stream:
            with self.lock:
                into.append(line)

    def send(self, commands):
        try:
            self.process.stdin.write(''.join(f'{command}\n' for command in commands))
            self.process.stdin.flush()
        except BrokenPipeError:
            pass

    def ask(self, command, timeout=60):
        """Sends one command and waits for its answer."""
        count = len(self.answers)
        self.send([command])
        deadline = time.monotonic() + timeout
        while len(self.answers) <= count:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f'no answer to {command}:\n{"".join(self.log[-20:])}')
            time.sleep(0.001)
        answer = json.loads(self.answers[count])
        if not answer.get('ok'):
            raise RuntimeError(f'{command}: {answer.get("error")}')
        return answer

    def states(self):
        """The states answered so far, each read once."""
        with self.lock:
            lines = self.answers[self.read:]
        for line in lines:
            # A kill can cut the last answer short.
            if not line.endswith('\n'):
                break
            self.read += 1
            if '"gameState"' in line:
                self.parsed.append(json.loads(line))
        return self.parsed

    def end_input(self):
        self.process.stdin.close()
        return self.finish()

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        return self.finish()

    def finish(self):
        code = self.process.wait(timeout=120)
        for reader in self.readers:
            reader.join()
        return code


class Trial:
    def __init__(self, options):
        self.options = options
        self.random = random.Random(options.seed)
        self.root = options.keep or tempfile.mkdtemp(prefix='station-house-kills-')
        self.folder = os.path.join(self.root, 'data')
        self.before_change = os.path.join(self.root, 'before-level-change')
        if options.start_from:
            shutil.copytree(options.start_from, self.folder)
        os.makedirs(self.folder, exist_ok=True)
        self.clock = START
        self.history = None  # the states of the last round, with the one it started from
        self.figures = {'rounds': 0, 'endOfInput': 0, 'signal': 0, 'midWrite': 0, 'levelChange': 0,
                        'freshStarts': 0, 'flagsAddedByLoading': set(), 'worstLoss': 0.0, 'failures': []}

    def fail(self, text):
        self.figures['failures'].append(text)
        print(f'FAIL {text}', file=sys.stderr)

    def start(self, round_number):
        game = Game(self.options.playtest, self.folder, self.options.seed + round_number, self.clock)
        # The loading sequence has waits of its own; the state is the one loaded once it is over.
        for _ in range(int(60 / STEP)):
            state = game.ask('state')
            if state['gameState'] == 'Play':
                return game, state
            game.ask(f'wait {STEP}')
        raise RuntimeError(f'round {round_number}: still loading after a minute')

    def check_restart(self, round_number, state):
        """The restart brings back a state seen at most the autosave's delay before the kill."""
        if self.history is None:
            return
        last = self.history[-1]
        # Before the tutorial's first save step a game starts afresh; the play since that step is what can be lost.
        first_save_step = next((seen['time'] for seen in self.history if 'TutorialSaveStep1' in seen['flags']), None)
        if 'TutorialSaveStep1' not in state['flags']:
            self.figures['freshStarts'] += 1
            matches = [] if first_save_step is None else [first_save_step]
        else:
            matches = [seen['time'] for seen in self.history if brought_back(state, seen)]
            added = set(state['flags']) - set(self.history[-1]['flags'])
            if matches and added:
                self.figures['flagsAddedByLoading'].update(added)
        if first_save_step is None and not matches:
            return
        if not matches:
            self.fail(f'round {round_number}: loaded less than any state seen: {differences(state, last)}')
            return
        loss = last['time'] - max(matches)
        self.figures['worstLoss'] = max(self.figures['worstLoss'], loss)
        if loss > AUTOSAVE_SECONDS + STEP:
            after = next(seen for seen in self.history if seen['time'] > max(matches))
            self.fail(f'round {round_number}: lost {loss:.2f} s of play; next seen: {differences(state, after)}')

    def play(self, game, state, seconds, kill_when=None):
        """Plays in small steps, each followed by a state, and returns the states seen before the kill."""
        steps = max(1, int(seconds / STEP))
        started = state['time']
        base = len(game.states())  # those read while loading
        game.send([f'play {STEP}', 'state'] * steps)
        how = self.random.choice(['endOfInput', 'signal']) if kill_when is None else 'signal'
        if how == 'endOfInput':
            while len(game.states()) < base + steps and game.process.poll() is None:
                time.sleep(0.002)
            game.end_input()
        else:
            if kill_when is None:
                target = self.random.randint(0, steps)
                kill_when = lambda states: len(states) >= target
            while not kill_when(game.states()[base:]) and len(game.states()) < base + steps and \
                    game.process.poll() is None:
                time.sleep(0.0005)
            # At 180 s of game a second, a save is due every 17 ms of wall time.
            time.sleep(self.random.uniform(0, 0.02))
            game.kill()
        self.figures[how] += 1
        if os.path.exists(os.path.join(self.folder, 'snapshot.tmp')):
            self.figures['midWrite'] += 1
        states = game.states()[base:]
        played = (states[-1]['time'] if states else started) - started
        return states, played

    def round(self, round_number, seconds, kill_when=None):
        game, state = self.start(round_number)
        self.check_restart(round_number, state)
        states, played = self.play(game, state, seconds, kill_when)
        self.history = [state] + states
        self.clock += datetime.timedelta(seconds=round(played + STEP))
        self.figures['rounds'] += 1
        if self.history[-1]['errors']:
            self.fail(f'round {round_number}: {self.history[-1]["errors"]} errors in play')
        return self.history[-1]

    def run(self):
        kills = self.options.kills
        change_rounds = self.options.change_kills if self.options.change_kills is not None else max(1, kills // 10)
        round_number = 0
        # The game itself, on to the level change and then some way into level 2. Each restart empties the
        # station, so a game killed this often takes longer to get there: longer rounds make up for it.
        on_level_one = lambda: not self.history or self.history[-1]['level'] == 1
        while round_number < kills - change_rounds or (on_level_one() and round_number < 3 * kills):
            longest = 120 if round_number < kills - change_rounds else 600
            if self.history and self.history[-1]['level'] == 1:
                shutil.rmtree(self.before_change, ignore_errors=True)
                shutil.copytree(self.folder, self.before_change)
            self.round(round_number, self.random.uniform(1, longest))
            round_number += 1
        if on_level_one():
            self.fail('the game did not reach the level change')
            return self.disk_trials()
        kills = round_number + change_rounds
        # Kills in the level change, from a copy of the folder taken just before it.
        while round_number < kills:
            shutil.rmtree(self.folder)
            shutil.copytree(self.before_change, self.folder)
            self.history = None
            delay = self.random.uniform(0, 8)
            changing = lambda states: any(seen['level'] != 1 or seen['gameState'] != 'Play' for seen in states)
            self.round(round_number, 2400, kill_when=lambda states, d=delay: self.changed_for(states, d))
            round_number += 1
            if not changing(self.history):
                self.fail(f'round {round_number - 1}: the level did not change in 2400 s')
                continue
            self.figures['levelChange'] += 1
            # The restart after a kill in the change loads, and plays on to level 2.
            game, state = self.start(round_number)
            self.check_restart(round_number, state)
            answer = game.ask('play 2400 until level2', timeout=120)
            after = game.ask('state')
            game.ask('quit')
            game.finish()
            if after['level'] != 2 or after['gameState'] != 'Play':
                self.fail(f'round {round_number - 1}: after a kill in the level change, level 2 was not reached '
                          f'({answer["seconds"]} s, level {after["level"]}, {after["gameState"]})')
        self.disk_trials()

    def changed_for(self, states, delay):
        """True a while after the level began to change."""
        began = next((seen['time'] for seen in states if seen['level'] != 1 or seen['gameState'] != 'Play'), None)
        return began is not None and states[-1]['time'] >= began + delay

    def disk_trials(self):
        """A full disk, then a read-only one: the failure is logged, and play goes on."""
        if os.geteuid() != 0:
            print('Not root: the full and read-only disks are not tried.', file=sys.stderr)
            return
        mount = os.path.join(self.root, 'small-disk')
        os.makedirs(mount, exist_ok=True)
        saved = os.path.join(self.folder, 'snapshot')
        # Room for the save and not for its next copy.
        size = os.path.getsize(saved) + 8192
        subprocess.run(['mount', '-t', 'tmpfs', '-o', f'size={size}', 'tmpfs', mount], check=True)
        try:
            shutil.copy(saved, mount)
            self.figures['fullDisk'] = self.disk_round(mount, 'full')
            subprocess.run(['mount', '-o', 'remount,ro', mount], check=True)
            self.figures['readOnlyDisk'] = self.disk_round(mount, 'read-only')
        finally:
            subprocess.run(['umount', mount], check=True)

    def disk_round(self, folder, name):
        game = Game(self.options.playtest, folder, self.options.seed, self.clock)
        before = game.ask('state')
        game.ask('play 120')
        after = game.ask('state')
        game.ask('quit')
        game.finish()
        failed_writes = sum('Could not write' in line for line in game.log)
        played_on = after['gameState'] == 'Play' and after['time'] >= before['time'] + 120
        if not failed_writes:
            self.fail(f'a {name} disk: no failed write was logged')
        if not played_on:
            self.fail(f'a {name} disk: play did not go on')
        return {'failedWritesLogged': failed_writes, 'playedOn': played_on}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--kills', type=int, default=200)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--playtest', default=os.path.join(os.path.dirname(__file__), '../../build/playtest'))
    parser.add_argument('--keep', help='a folder for the store and its copies, kept afterwards')
    parser.add_argument('--start-from', help='a store to start from, copied, instead of a fresh install')
    parser.add_argument('--change-kills', type=int, help='kills in the level change (a tenth of the kills)')
    options = parser.parse_args()
    trial = Trial(options)
    try:
        trial.run()
    finally:
        print(json.dumps(trial.figures, indent=1, default=sorted))
        if not options.keep:
            shutil.rmtree(trial.root, ignore_errors=True)
    sys.exit(1 if trial.figures['failures'] else 0)


if __name__ == '__main__':
    main()
