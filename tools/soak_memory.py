#!/usr/bin/env python3
"""Plays many levels in one headless run and prints its resident memory every 100 levels.

The bot plays the levels of every restaurant in turn (restaurant 1 levels 1 to 25, then restaurant 2,
and round again), each loaded afresh as the map would load it, with every advert source ready so that
the adverts shown between levels are part of the run. The memory is read from the game's own
/proc/PID/statm, so the figures are those of the game alone.

    python3 tools/soak_memory.py                       # 2000 levels with build/sizzlemoor
    python3 tools/soak_memory.py --levels 300 --every 50 --program path/to/sizzlemoor

The last line compares the resident memory at the end with the one after the first --settle levels
(100 by default); the exit status is 1 when it grew by more than --limit-mb (2 by default) or a command
failed.
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys
import time

LEVELS_PER_RESTAURANT = 25
RESTAURANTS = 8


def resident_mb(pid):
    with open(f"/proc/{pid}/statm") as f:
        pages = int(f.read().split()[1])
    return pages * os.sysconf("SC_PAGE_SIZE") / (1024 * 1024)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=str(root / "build" / "sizzlemoor"))
    parser.add_argument("--levels", type=int, default=2000)
    parser.add_argument("--every", type=int, default=100)
    parser.add_argument("--settle", type=int, default=100)
    parser.add_argument("--limit-mb", type=float, default=2.0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    game = subprocess.Popen([args.program, "--headless", "--seed", str(args.seed)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True, bufsize=1, errors="replace")

    def send(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        answer = json.loads(game.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    failed = False
    settled = None
    started = time.monotonic()
    won = 0
    try:
        send("ads all on")
        for played in range(args.levels):
            restaurant = played // LEVELS_PER_RESTAURANT % RESTAURANTS + 1
            level = played % LEVELS_PER_RESTAURANT + 1
            send(f"pref set int currentRestaurant {restaurant}")
            send(f"pref set int currentRestaurantLevel {level}")
            send(f"scene Restaurant{restaurant}")
            won += bool(send("autoplay").get("won"))
            done = played + 1
            if done == args.settle:
                settled = resident_mb(game.pid)
            if done % args.every == 0 or done == args.levels:
                print(f"levels {done:5d}  resident {resident_mb(game.pid):7.2f} MB  won {won}  "
                      f"elapsed {time.monotonic() - started:7.1f} s", flush=True)
        end = resident_mb(game.pid)
    except (RuntimeError, ValueError) as e:
        print(f"soak_memory: {e}", file=sys.stderr)
        failed = True
    finally:
        game.stdin.close()
        game.wait()

    if failed:
        return 1
    if settled is None:
        print(f"resident {end:.2f} MB after {args.levels} levels (fewer than --settle {args.settle})")
        return 0
    growth = end - settled
    print(f"resident after {args.settle} levels {settled:.2f} MB, after {args.levels} levels {end:.2f} MB: "
          f"{growth:+.2f} MB (limit {args.limit_mb:.2f} MB)")
    return 0 if growth <= args.limit_mb else 1


if __name__ == "__main__":
    sys.exit(main())
