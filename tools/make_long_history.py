#!/usr/bin/env python3
"""Writes a valid history file of DRAWS draws, for measuring how the program scales with the history.

    python3 tools/make_long_history.py DRAWS OUTPUT.csv

The file starts with the built-in history and continues with made-up draws from a fixed generator, so the
same DRAWS always gives the same bytes. The dates come from Python's own calendar, not the program's.
"""

import datetime
import pathlib
import sys

BUILT_IN = pathlib.Path(__file__).resolve().parent.parent / "src" / "data" / "builtin-draws.csv"
FIRST_DRAW = datetime.date(1991, 3, 28)
MOST_DRAWS = 11367  # the last draw the program's calendar dates is Thursday 25 February 2100


def draw_date(index):
    # Thursday, then the Monday four days later, then the Thursday three days after that.
    return FIRST_DRAW + datetime.timedelta(days=(index // 2) * 7 + (index % 2) * 4)


def made_up_draws(count):
    # A 64-bit linear congruential generator (Knuth's MMIX constants): the same on every Python.
    state = 20260101
    for _ in range(count):
        numbers = []
        while len(numbers) < 5:
            state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
            number = (state >> 33) % 35 + 1
            if number not in numbers:
                numbers.append(number)
        yield numbers


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit():
        sys.exit("usage: make_long_history.py DRAWS OUTPUT.csv")
    draws = int(sys.argv[1])
    built_in = BUILT_IN.read_text().splitlines()
    if not len(built_in) - 1 <= draws <= MOST_DRAWS:
        sys.exit(f"DRAWS must lie in {len(built_in) - 1}..{MOST_DRAWS}")
    lines = built_in[:]
    for index, numbers in enumerate(made_up_draws(draws - (len(built_in) - 1)), start=len(built_in) - 1):
        lines.append(draw_date(index).isoformat() + "," + ",".join(map(str, numbers)))
    pathlib.Path(sys.argv[2]).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
