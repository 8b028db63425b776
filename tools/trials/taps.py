#!/usr/bin/env python3
"""Prints the playtest's commands for a while of random taps and drags, and a state now and then.

    tools/trials/taps.py [--seconds 3600] [--seed 1] | build-sanitize/playtest --seed 1 > answers.jsonl
"""

import argparse
import random

WIDTH, HEIGHT, FPS = 540, 960, 60


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--seconds', type=float, default=3600)
    parser.add_argument('--seed', type=int, default=1)
    options = parser.parse_args()
    pick = random.Random(options.seed)
    point = lambda: (pick.randrange(WIDTH), pick.randrange(HEIGHT))
    played = next_state = 0.0
    while played < options.seconds:
        kind = pick.random()
        if kind < 0.45:
            print('tap %d %d' % point())
            played += 1 / FPS
        elif kind < 0.8:
            # A drag: the lower half is the joystick, elsewhere it scrolls or does nothing.
            x, y = point()
            print(f'press {x} {y}')
            for _ in range(pick.randrange(2, 120)):
                x = min(max(x + pick.randint(-25, 25), 0), WIDTH - 1)
                y = min(max(y + pick.randint(-25, 25), 0), HEIGHT - 1)
                print(f'drag {x} {y}')
                played += 1 / FPS
            print('release')
            played += 2 / FPS
        else:
            seconds = round(pick.uniform(0.05, 3), 2)
            print(f'wait {seconds}')
            played += seconds
        if played >= next_state:
            print('state')
            next_state += 60
    print('state')
    print('quit')


if __name__ == '__main__':
    main()
