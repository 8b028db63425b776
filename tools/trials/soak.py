#!/usr/bin/env python3
"""Lets the bot play for hours from a fresh install, through the level change, and watches for growth.

    tools/trials/soak.py [--hours 8] [--seed 1] [--playtest build/playtest]

Each hour of play it prints the process's memory, the objects in the scene and the units; at the end it says
whether memory and objects stayed flat over the later hours, and which units stood still in one state for an hour.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

SAMPLE_SECONDS = 60


def memory(pid):
    fields = {}
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            name, _, value = line.partition(':')
            if name in ('VmRSS', 'VmHWM'):
                fields[name] = int(value.split()[0]) // 1024
    return fields


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--hours', type=float, default=8)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--playtest', default=os.path.join(os.path.dirname(__file__), '../../build/playtest'))
    parser.add_argument('--stuck-minutes', type=float, default=60)
    options = parser.parse_args()

    folder = tempfile.mkdtemp(prefix='station-house-soak-')
    game = subprocess.Popen([options.playtest, '--seed', str(options.seed), '--data', folder],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def ask(command):
        game.stdin.write(command + '\n')
        game.stdin.flush()
        answer = json.loads(game.stdout.readline())
        if not answer.get('ok'):
            sys.exit(f'{command}: {answer.get("error")}')
        return answer

    hours = []
    still = {}  # unit id: (state, x, z, since)
    stuck = {}
    samples = int(options.hours * 3600 / SAMPLE_SECONDS)
    for sample in range(1, samples + 1):
        ask(f'play {SAMPLE_SECONDS}')
        state = ask('state')
        for unit in state['units']:
            key = (unit['type'], unit['state'], unit['x'], unit['z'])
            if still.get(unit['id'], (None,))[0] != key:
                still[unit['id']] = (key, state['time'])
            elif state['time'] - still[unit['id']][1] >= options.stuck_minutes * 60:
                stuck[unit['id']] = key
        if sample % int(3600 / SAMPLE_SECONDS) == 0:
            line = {'hour': len(hours) + 1, 'level': state['level'], 'rank': state['rank'], 'objects': state['objects'],
                    'units': len(state['units']), 'errors': state['errors'], **memory(game.pid)}
            hours.append(line)
            print(json.dumps(line), flush=True)
    ask('quit')
    game.wait()

    later = hours[len(hours) // 2:]
    growth = {name: later[-1][name] - later[0][name] for name in ('VmRSS', 'objects', 'units')} if later else {}
    print(json.dumps({'growthOverTheLaterHalf': growth, 'stuckUnits': [list(key) for key in stuck.values()]}))


if __name__ == '__main__':
    main()
