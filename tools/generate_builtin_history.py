#!/usr/bin/env python3
"""Builds the built-in draw history, src/data/builtin-draws.csv.

This script is the record of how the built-in draws were made: the committed CSV is its output with the
default seed, unedited. It re-makes the file byte for byte (about half a minute; Python 3.11, the python3
of Debian 12):

    python3 tools/generate_builtin_history.py && git diff --exit-code src/data/builtin-draws.csv

Only a few of the 618 built-in draws are known outright; what is known of the others are the figures the
analyses show for the built-in history (frequency extremes, regression rows, pair counts, overdue bars,
skip tables, the frequency chart). This script makes a history that shows every one of those figures and
otherwise looks like the random draws of a 5-of-35 game:

1. the known draws are fixed;
2. the drawings that a figure fixes outright are pinned: a skip table and the regression rows of number 1
   fix its drawings in the last 214 draws, a regression row of number 3 and one of number 6 fix where they
   fall in the latest 26 and 13 draws, and so on;
3. the overdue bars that are given come from how often their numbers were drawn in each of five blocks
   of the recent draws; those block counts are chosen first, by how likely a random history is to show
   them;
4. every other draw starts as a random draw and single numbers are then swapped, keeping the pins, until
   the counting figures and the block counts hold (local search on a penalty of how far each is off);
5. every figure is checked again with the analyses computed the way the program computes them, and the
   draws are written as a history file.

The result depends only on --seed. Python 3 standard library only.
"""

import argparse
import bisect
import datetime
import itertools
import math
import pathlib
import random
import statistics
import sys
from dataclasses import dataclass
from decimal import ROUND_HALF_UP, Decimal
from typing import Callable

DEFAULT_SEED = 19910328
DEFAULT_OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "src" / "data" / "builtin-draws.csv"

NUMBERS = range(1, 36)
DRAW_COUNT = 618
LATEST = DRAW_COUNT - 1  # the skip table's L
RECENT = 208
FIRST_DAY = datetime.date(1991, 3, 28)

# Indexed by the draws-to-test selection (element 0 unused), as in the history image.
WINDOW_START = [0, 1, 105, 157, 183, 196, 209]
OVERDUE_DIVISORS = [0, 104, 52, 26, 13, 7]
SELECTION_OF_LENGTH = {208: 1, 104: 2, 52: 3, 26: 4, 13: 5}

# The draws known outright, in stored order; 275 is the one draw stored out of ascending order.
KNOWN_DRAWS = {
    0: (2, 3, 8, 10, 27),
    1: (13, 18, 26, 28, 33),
    2: (14, 15, 19, 34, 35),
    3: (17, 23, 24, 26, 33),
    275: (21, 24, 27, 26, 31),
    410: (9, 19, 22, 27, 32),
    411: (4, 12, 19, 30, 31),
    415: (7, 12, 16, 22, 33),
    416: (11, 18, 22, 24, 34),
    616: (1, 2, 12, 21, 35),
    617: (7, 11, 12, 21, 31),
}

# Frequency analyzer, by window length: (largest count, its numbers, smallest count, its numbers).
FREQUENCY_EXTREMES = {
    208: (42, {6}, 19, {25}),
    104: (26, {6}, 9, {9, 10}),
    13: (5, {1, 31}, 0, {3, 18, 25}),
}
# The count chart's scale and label step for those windows.
FREQUENCY_SCALES = {208: (14, 2), 104: (19, 1), 13: (66, 1)}

# Regression rows, by number and window length: (drawings, correlation, 100 r^2, factor, frequency, line).
REGRESSION_ROWS = {
    1: {
        208: (25, "0.0720", "0.519", "0.39", "12.02", ((9, 319), (629, 297))),
        104: (15, "0.0971", "0.943", "1.14", "14.42", ((321, 295), (629, 263))),
        52: (9, "0.1710", "2.926", "4.31", "17.31", ((477, 290), (629, 229))),
        26: (6, "0.3773", "14.237", "21.20", "23.08", ((555, 342), (629, 195))),
        13: (5, "0.3381", "11.429", "43.96", "38.46", ((594, 316), (629, 161))),
    },
    3: {
        26: (2, "-0.3464", "12.000", "-12.31", "7.69", ((555, 110), (629, 195))),
        13: (0, "--.---", "--.---", "0.00", "0.00", ((594, 161), (629, 161))),
    },
}
NUMBER_ONE_26_INTERCEPT = ("-0.0554", -14)
# The 13-draw line of number 6 is flat although it was drawn: its drawings' positions average the
# window's middle. Four drawings: with fewer, the hottest number's lead over the coldest one would need it
# in nearly half of the 13 draws before them.
NUMBER_SIX_13_DRAWINGS = 4

# Conjunction analyzer, 208 draws with number 1: drawn 25 times, most often with 12, never with 18;
# scale 52, step 1.
CONJUNCTION_OF_ONE = (25, 6, {12}, 0, {18})
CONJUNCTION_OF_ONE_SCALE = (52, 1)

# Overdue chart: scale, and bar heights of some numbers; 6 is the hottest and 25 the coldest.
OVERDUE_SCALE = 77
OVERDUE_HEIGHTS = {6: 0, 9: 288, 25: 324, 31: 48}
OVERDUE_HOTTEST = 6
OVERDUE_COLDEST = 25

# Skip tables: (number, span) -> {skip: count}.
SKIP_TABLES = {
    (1, 208): {0: 4, 1: 5, 2: 2, 3: 2, 4: 1, 6: 3, 7: 2, 12: 1, 14: 1, 19: 1, 20: 1, 21: 1, 24: 1, 27: 1},
    (25, 13): {15: 1},
}

# Frequency chart over the whole history: (largest count, its number, smallest count, its number).
ARCHIVE_EXTREMES = (106, 15, 69, 34)
# Frequency chart up to draw 6: most and fewest drawings.
FIRST_SEVEN_EXTREMES = (3, 0)
# Trend graph from draw 0: number 1 is in none of the first five draws.
FIRST_DRAWS_WITHOUT_ONE = 5


# ----------------------------------------------------------------------------------------------------------
# The calendar and the analyses, computed the way the program computes them.


def draw_date(k):
    return FIRST_DAY + datetime.timedelta(days=(k // 2) * 7 + (4 if k % 2 else 0))


def recent_draws(draws):
    """RecentDraws[1..208]: RecentIndex r is DrawIndex DrawCount - 209 + r."""
    return [None] + [draws[DRAW_COUNT - 209 + r] for r in range(1, RECENT + 1)]


def fixed_text(value, decimals):
    """Fixed point with halves away from zero at the decimals of the exact value; -0.00 keeps its sign."""
    return format(Decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP), "f")


def frequency_counts(recent, selection):
    counts = [0] * 36
    for k in range(WINDOW_START[selection], RECENT + 1):
        for n in recent[k]:
            counts[n] += 1
    return counts


def count_chart_extremes(counts, chosen=0):
    taking_part = [n for n in NUMBERS if n != chosen]
    most = max(1, max(counts[n] for n in taking_part))
    fewest = min(counts[n] for n in taking_part)
    scale = max(1, math.trunc(SPAN_OF_CHART[chosen != 0] / (most - fewest)))
    return most, fewest, scale, math.trunc(16 / scale) + 1


# Scale span of the count chart: frequency analyzer, conjunction analyzer.
SPAN_OF_CHART = {False: 331, True: 317}


@dataclass
class RegressionRow:
    drawings: int
    correlation: str
    determination: str
    factor: str
    frequency: str
    line: tuple
    intercept: float
    y0: int


def regression_row(recent, number, length):
    w = SELECTION_OF_LENGTH[length]
    start = WINDOW_START[w]
    y = [1 if number in recent[k] else 0 for k in range(start, RECENT + 1)]
    positions = range(1, length + 1)
    mean_x = sum(positions) / length
    mean_y = sum(y) / length
    sxx = sum((j - mean_x) ** 2 for j in positions)
    syy = sum((v - mean_y) ** 2 for v in y)
    sxy = sum((j - mean_x) * (v - mean_y) for j, v in zip(positions, y))
    b = sxy / sxx
    a = mean_y - b * mean_x
    e = length * b + a
    sd_y = math.sqrt(syy / length)
    if sd_y == 0:
        correlation = determination = "--.---"
    else:
        r = ((sxy / length) / math.sqrt(sxx / length)) / sd_y
        correlation, determination = fixed_text(r, 4), fixed_text(100 * (r * r), 3)
    y0, y1 = math.trunc(270 * a), math.trunc(270 * e)
    baseline = 365 - 34 * (w + 1)
    line = ((3 * start + 6, baseline + y1 - y0), (629, baseline))
    return RegressionRow(sum(y), correlation, determination, fixed_text(1000 * ((e - a) / length), 2),
                         fixed_text(100 * mean_y, 2), line, a, y0)


def conjunction_counts(recent, number, selection):
    counts, drawn = [0] * 36, 0
    for k in range(WINDOW_START[selection], RECENT + 1):
        if number in recent[k]:
            drawn += 1
            for n in recent[k]:
                counts[n] += 1
    counts[number] = 0
    return counts, drawn


def overdue_ratings(block_counts):
    """Ratings from the per-block counts NumberCounts of blocks 1..5, shifted so that the hottest is 0."""
    ratings = [0.0] * 36
    for s in range(1, 6):
        for n in NUMBERS:
            ratings[n] = ratings[n] - s * (block_counts[s][n] / OVERDUE_DIVISORS[s] - 1 / 195)
    lo, hi = 0.0, -200.0
    for n in NUMBERS:
        if ratings[n] < lo:
            lo = ratings[n]
        if ratings[n] > hi:
            hi = ratings[n]
    if lo < 0:
        hi = hi - lo
        for n in NUMBERS:
            ratings[n] = ratings[n] - lo
        lo = 0.0
    scale = math.trunc(331 / (hi - lo)) or 1
    f = scale * 0.25
    heights = [0] + [4 * math.trunc(ratings[n] * f) for n in NUMBERS]
    return ratings, scale, heights


def overdue_block_counts(recent):
    blocks = [[0] * 36 for _ in range(6)]
    for s in range(1, 6):
        for k in range(WINDOW_START[s], WINDOW_START[s + 1]):
            for n in recent[k]:
                blocks[s][n] += 1
    return blocks


def skip_counts(draws, number, span):
    counts = [0] * 100
    prev = 0
    for k in range(LATEST + 1):
        for n in draws[k]:
            if n == number:
                gap = k - prev
                prev = k + 1
                if k > LATEST - span:
                    counts[min(gap, 99)] += 1
    if prev < LATEST + 1:
        counts[min(LATEST + 1 - prev, 99)] += 1
    return counts


def archive_counts(draws, selected):
    counts = [0] * 36
    for k in range(selected + 1):
        for n in draws[k]:
            counts[n] += 1
    return counts


def frequency_chart_extremes(counts):
    most, fewest = 1, 32000
    for n in NUMBERS:
        if counts[n] > most:
            most = counts[n]
        if counts[n] < fewest:
            fewest = counts[n]
    scale = 331 / (most - fewest) if most != fewest else None
    if scale is not None and scale < 0.1:
        scale = 0.1
    return most, fewest, scale


def trend_points(draws, number, selected, steps):
    x, y, points = 7, 220.0, []
    for d in range(selected, min(selected + steps, DRAW_COUNT)):
        x += 1
        y += -6.6 if number in draws[d] else 1.1
        points.append((x, math.trunc(y)))
    return points


# ----------------------------------------------------------------------------------------------------------
# The figures as texts, the same texts the fact test states.


def numbers_text(numbers):
    return " ".join(str(n) for n in numbers)


def tally_text(counts):
    return " ".join(f"{i}:{c}" for i, c in enumerate(counts) if c)


def extremes_text(counts, most, fewest, chosen=0):
    def holders(value):
        return numbers_text(n for n in NUMBERS if n != chosen and counts[n] == value)

    return f"most {most}: {holders(most)}; fewest {fewest}: {holders(fewest)}"


def frequency_text(recent, length):
    counts = frequency_counts(recent, SELECTION_OF_LENGTH[length])
    most, fewest, scale, step = count_chart_extremes(counts)
    return f"{extremes_text(counts, most, fewest)}; scale {scale}, step {step}"


def regression_text(row):
    (x0, y0), (x1, y1) = row.line
    return (f"drawn {row.drawings}, r {row.correlation}, 100r2 {row.determination}, factor {row.factor}, "
            f"frequency {row.frequency}, line ({x0},{y0}) to ({x1},{y1})")


def expected_regression_text(rows, length):
    drawings, correlation, determination, factor, frequency, ((x0, y0), (x1, y1)) = rows[length]
    return (f"drawn {drawings}, r {correlation}, 100r2 {determination}, factor {factor}, "
            f"frequency {frequency}, line ({x0},{y0}) to ({x1},{y1})")


def flat_line_text(row):
    (x0, y0), (x1, y1) = row.line
    return f"line ({x0},{y0}) to ({x1},{y1}), {'drawn' if row.drawings else 'not drawn'}"


def conjunction_text(recent, number, length):
    counts, drawn = conjunction_counts(recent, number, SELECTION_OF_LENGTH[length])
    most, fewest, scale, step = count_chart_extremes(counts, number)
    return f"drawn {drawn}; {extremes_text(counts, most, fewest, number)}; scale {scale}, step {step}"


def tally_conjunction_text(recent, number, length):
    counts, drawn = conjunction_counts(recent, number, SELECTION_OF_LENGTH[length])
    return f"drawn {drawn}; {tally_text(counts)}; scale {count_chart_extremes(counts, number)[2]}"


def overdue_text(recent):
    ratings, scale, heights = overdue_ratings(overdue_block_counts(recent))
    hottest = numbers_text(n for n in NUMBERS if ratings[n] == 0)
    coldest = numbers_text(n for n in NUMBERS if ratings[n] == max(ratings))
    shown = " ".join(f"{n}:{heights[n]}" for n in sorted(OVERDUE_HEIGHTS))
    return f"scale {scale}; hottest {hottest}; coldest {coldest}; heights {shown}"


def chart_text(draws, selected, with_numbers):
    counts = archive_counts(draws, selected)
    most, fewest, scale = frequency_chart_extremes(counts)
    extremes = extremes_text(counts, most, fewest) if with_numbers else f"most {most}; fewest {fewest}"
    return f"{extremes}; scale {scale:.2f}, step {math.trunc(16 / scale) + 1}"


def points_text(points):
    return " ".join(f"({x},{y})" for x, y in points)


@dataclass
class Fact:
    description: str
    expected: str
    actual: Callable


def facts():
    """Every figure of the built-in history, as (description, expected text, text computed from draws)."""
    rec = recent_draws
    found = []

    def fact(description, expected, actual):
        found.append(Fact(description, expected, actual))

    # The store.
    for k, numbers in sorted(KNOWN_DRAWS.items()):
        fact(f"draw {k} ({draw_date(k)}), stored order", numbers_text(numbers),
             lambda d, k=k: numbers_text(d[k]))
    fact("draws stored out of ascending order", "275",
         lambda d: numbers_text(k for k in range(DRAW_COUNT) if list(d[k]) != sorted(d[k])))
    fact("draws with five distinct numbers 1..35", str(DRAW_COUNT),
         lambda d: str(sum(len(set(x)) == 5 and all(1 <= n <= 35 for n in x) for x in d)))
    fact("draws that repeat an earlier draw", "0",
         lambda d: str(DRAW_COUNT - len({frozenset(x) for x in d})))

    # Frequency analyzer.
    for length, (most, most_n, fewest, fewest_n) in FREQUENCY_EXTREMES.items():
        scale, step = FREQUENCY_SCALES[length]
        fact(f"frequency, {length} draws",
             f"most {most}: {numbers_text(sorted(most_n))}; fewest {fewest}: {numbers_text(sorted(fewest_n))}; "
             f"scale {scale}, step {step}",
             lambda d, length=length: frequency_text(rec(d), length))

    # Regression analyzer.
    for number, rows in REGRESSION_ROWS.items():
        for length in rows:
            fact(f"regression of number {number}, {length} draws", expected_regression_text(rows, length),
                 lambda d, number=number, length=length: regression_text(regression_row(rec(d), number, length)))
    intercept, y0 = NUMBER_ONE_26_INTERCEPT
    fact("regression of number 1, 26 draws: intercept and y0", f"intercept {intercept}, y0 {y0}",
         lambda d: (lambda row: f"intercept {fixed_text(row.intercept, 4)}, y0 {row.y0}")(
             regression_row(rec(d), 1, 26)))
    fact("regression of number 6, 13 draws: flat line of a drawn number", "line (594,161) to (629,161), drawn",
         lambda d: flat_line_text(regression_row(rec(d), 6, 13)))

    # Conjunction analyzer.
    drawn, most, most_n, fewest, fewest_n = CONJUNCTION_OF_ONE
    scale, step = CONJUNCTION_OF_ONE_SCALE
    fact("conjunction of number 1, 208 draws",
         f"drawn {drawn}; most {most}: {numbers_text(sorted(most_n))}; "
         f"fewest {fewest}: {numbers_text(sorted(fewest_n))}; scale {scale}, step {step}",
         lambda d: conjunction_text(rec(d), 1, 208))
    fact("conjunction of number 7, 13 draws", "drawn 1; 11:1 12:1 21:1 31:1; scale 317",
         lambda d: tally_conjunction_text(rec(d), 7, 13))

    # Overdue chart.
    fact("overdue chart",
         f"scale {OVERDUE_SCALE}; hottest {OVERDUE_HOTTEST}; coldest {OVERDUE_COLDEST}; heights "
         + " ".join(f"{n}:{OVERDUE_HEIGHTS[n]}" for n in sorted(OVERDUE_HEIGHTS)),
         lambda d: overdue_text(rec(d)))

    # Skipping habit table.
    for (number, span), table in SKIP_TABLES.items():
        cells = [table.get(g, 0) for g in range(100)]
        fact(f"skips of number {number}, span {span}", tally_text(cells),
             lambda d, number=number, span=span: tally_text(skip_counts(d, number, span)))

    # Frequency chart.
    fact("frequency chart up to draw 0", "2:1 3:1 8:1 10:1 27:1", lambda d: tally_text(archive_counts(d, 0)))
    fact("frequency chart up to draw 1", "most 1; fewest 0; scale 331.00, step 1",
         lambda d: chart_text(d, 1, False))
    most, fewest = FIRST_SEVEN_EXTREMES
    fact("frequency chart up to draw 6", f"most {most}; fewest {fewest}; scale 110.33, step 1",
         lambda d: chart_text(d, 6, False))
    most, most_n, fewest, fewest_n = ARCHIVE_EXTREMES
    fact("frequency chart up to draw 617", f"most {most}: {most_n}; fewest {fewest}: {fewest_n}; scale 8.95, step 2",
         lambda d: chart_text(d, LATEST, True))
    fact("frequency charts whose counts are all equal", "",
         lambda d: numbers_text(s for s in range(DRAW_COUNT) if len(set(archive_counts(d, s)[1:])) == 1))

    # Trend graph.
    fact("trend of number 1 from draw 0", "(8,221) (9,222) (10,223) (11,224) (12,225)",
         lambda d: points_text(trend_points(d, 1, 0, FIRST_DRAWS_WITHOUT_ONE)))
    fact("trend of number 1 from draw 617", "(8,221)", lambda d: points_text(trend_points(d, 1, LATEST, 600)))
    fact("trend of number 7 from draw 617", "(8,213)", lambda d: points_text(trend_points(d, 7, LATEST, 600)))
    return found


# ----------------------------------------------------------------------------------------------------------
# Pinned drawings: where a figure fixes outright which draws hold a number.


class Pins:
    """Per draw, the numbers it must hold and the numbers it must not."""

    def __init__(self):
        self.must = [set() for _ in range(DRAW_COUNT)]
        self.never = [set() for _ in range(DRAW_COUNT)]
        for k, numbers in KNOWN_DRAWS.items():
            self.must[k] = set(numbers)

    def drawn(self, number, draw_indexes):
        for k in draw_indexes:
            assert number not in self.never[k], (number, k)
            self.must[k].add(number)

    def not_drawn(self, number, draw_indexes):
        for k in draw_indexes:
            assert number not in self.must[k], (number, k)
            self.never[k].add(number)

    def pattern(self, number, first, last, drawn):
        """Number is drawn in exactly the draws `drawn` of first..last."""
        self.drawn(number, drawn)
        self.not_drawn(number, set(range(first, last + 1)) - set(drawn))

    def fixed(self, k):
        return len(self.must[k]) == 5


def position_sums_of_rows(rows):
    """The regression row of a window depends only on how many draws hold the number and on the sum of
    those draws' positions; finds, per window, the one pair that prints the given row."""
    targets = {}
    for length, (drawings, *_texts) in rows.items():
        expected = expected_regression_text(rows, length)
        low = drawings * (drawings + 1) // 2
        high = sum(range(length - drawings + 1, length + 1))
        matching = [total for total in range(low, high + 1)
                    if regression_text(row_of_positions(length, spread_positions(length, drawings, total)))
                    == expected]
        assert len(matching) == 1, (length, matching)
        targets[length] = (drawings, matching[0])
    return targets


def spread_positions(length, drawings, total):
    """Some set of `drawings` positions 1..length adding up to `total`."""
    positions = list(range(1, drawings + 1))
    excess = total - sum(positions)
    for i in reversed(range(drawings)):
        rise = min(excess, length - (drawings - 1 - i) - positions[i])
        positions[i] += rise
        excess -= rise
    return positions


def row_of_positions(length, positions):
    """The regression row of a number drawn at the given positions of a window of that length."""
    start = WINDOW_START[SELECTION_OF_LENGTH[length]]
    recent = [None] + [(0,)] * RECENT
    for j in positions:
        recent[start + j - 1] = (99,)
    return regression_row(recent, 99, length)


def number_one_drawings(rng):
    """Number 1's drawings from its skip table over the past 208 draws and its five regression rows.

    The skip table gives the gaps between its drawings in the span and the open run after the latest one;
    the regression rows give, per window, how many of those drawings fall in it and the sum of their
    positions, and so the count and the sum of draw indexes in each block between two window starts.
    A depth-first search, trying gaps in random order, finds an order of the gaps that meets them."""
    table = SKIP_TABLES[(1, RECENT)]
    gaps = [g for g, c in table.items() for _ in range(c)]
    last = max(k for k, numbers in KNOWN_DRAWS.items() if 1 in numbers)
    gaps.remove(LATEST - last)  # the open run after the latest drawing
    before_span = last - len(gaps) - sum(gaps)
    known_without = {k for k, numbers in KNOWN_DRAWS.items() if 1 not in numbers}

    # Per window, from the latest: first draw index, drawings, sum of their draw indexes.
    windows = []
    for length, (count, total) in sorted(position_sums_of_rows(REGRESSION_ROWS[1]).items()):
        first = DRAW_COUNT - length
        windows.append((first, count, total + count * (first - 1)))
    # Blocks between window starts, oldest first: (first, last, drawings, sum of draw indexes).
    blocks, end, inner_count, inner_total = [], LATEST, 0, 0
    for first, count, total in windows:
        blocks.insert(0, (first, end, count - inner_count, total - inner_total))
        end, inner_count, inner_total = first - 1, count, total

    remaining = {g: gaps.count(g) for g in set(gaps)}
    order = []
    dead_ends = set()

    def feasible(k, block, count, total):
        """Whether the block's drawings can still reach their count and sum with the gaps left."""
        _first, last_k, want, want_total = blocks[block]
        need = want - count
        if need == 0:
            return total == want_total
        left = sorted(g for g, c in remaining.items() for _ in range(c))
        if len(left) < need:
            return False
        lowest = highest = total
        low_k, high_k = k, k
        for i in range(need):
            low_k += left[i] + 1
            high_k = min(high_k + left[-1 - i] + 1, last_k - (need - 1 - i))
            lowest += low_k
            highest += high_k
        return low_k <= last_k and lowest <= want_total <= highest

    def extend(k, block, count, total):
        if not remaining:
            return block == len(blocks) - 1 and count == blocks[block][2] and total == blocks[block][3]
        state = (tuple(sorted(remaining.items())), k, count, total)
        if state in dead_ends:
            return False
        for gap in rng.sample(sorted(remaining), len(remaining)):
            nk = k + gap + 1
            if nk in known_without or nk < blocks[0][0] or nk > blocks[-1][1]:
                continue
            # Moving on to a later block needs every block passed to be complete.
            nb, ncount, ntotal = block, count, total
            while nk > blocks[nb][1]:
                if (ncount, ntotal) != blocks[nb][2:]:
                    break
                nb, ncount, ntotal = nb + 1, 0, 0
            else:
                ncount, ntotal = ncount + 1, ntotal + nk
                remaining[gap] -= 1
                if not remaining[gap]:
                    del remaining[gap]
                if ncount <= blocks[nb][2] and feasible(nk, nb, ncount, ntotal):
                    order.append(gap)
                    if extend(nk, nb, ncount, ntotal):
                        return True
                    order.pop()
                remaining[gap] = remaining.get(gap, 0) + 1
        dead_ends.add(state)
        return False

    assert extend(before_span, 0, 0, 0)
    drawings, k = [], before_span
    for gap in order:
        k += gap + 1
        drawings.append(k)
    return before_span, drawings


def unknown_positions(first, length):
    """Positions 1..length of the draws from `first` on that are not known draws."""
    return [j for j in range(1, length + 1) if first + j - 1 not in KNOWN_DRAWS]


def positions_with_sum(rng, allowed, drawings, total):
    """Random positions, `drawings` of them from `allowed`, adding up to `total`."""
    return rng.choice([c for c in itertools.combinations(sorted(allowed), drawings) if sum(c) == total])


def pinned_drawings(rng):
    """The pins of every drawing that a figure fixes outright, and number 1's recent draws."""
    pins = Pins()

    # Number 1: its drawings since draw 404, and none in the first five draws.
    before_span, drawings = number_one_drawings(rng)
    pins.pattern(1, before_span, LATEST, [before_span] + drawings)
    pins.not_drawn(1, range(FIRST_DRAWS_WITHOUT_ONE))
    one_recent = [k for k in drawings if k >= DRAW_COUNT - RECENT]

    # Number 3: twice in the latest 26 draws, at positions that give its row, both before the latest 13.
    drawings3, total3 = position_sums_of_rows({26: REGRESSION_ROWS[3][26]})[26]
    first26 = DRAW_COUNT - 26
    chosen = positions_with_sum(rng, unknown_positions(first26, 13), drawings3, total3)
    pins.pattern(3, first26, LATEST, [first26 + j - 1 for j in chosen])

    # Number 6: a flat 13-draw line, so its drawings there average position 7.
    first13 = DRAW_COUNT - 13
    chosen = positions_with_sum(rng, unknown_positions(first13, 13), NUMBER_SIX_13_DRAWINGS,
                                7 * NUMBER_SIX_13_DRAWINGS)
    pins.pattern(6, first13, LATEST, [first13 + j - 1 for j in chosen])

    # Number 25: its only skip in the latest 13 draws is the open run, so it was last drawn that long ago.
    run = next(iter(SKIP_TABLES[(25, 13)]))
    pins.pattern(25, LATEST - run, LATEST, [LATEST - run])

    # Number 7: drawn once in the latest 13 draws, in the latest.
    pins.not_drawn(7, range(first13, LATEST))

    # Number 18: never with number 1 in the past 208 draws, and not in the latest 13.
    pins.not_drawn(18, one_recent)
    pins.not_drawn(18, range(first13, LATEST + 1))
    return pins, set(one_recent)


# ----------------------------------------------------------------------------------------------------------
# Local search on the counting figures.


class Counts:
    """The counts the counting figures read, kept up to date as numbers are swapped."""

    def __init__(self, draws, with_one, plan):
        self.with_one = with_one
        self.plan = plan
        self.total = [0] * 36
        self.first_seven = [0] * 36
        self.blocks = [[0] * 36 for _ in range(6)]
        self.windows = {length: [0] * 36 for length in FREQUENCY_EXTREMES}
        self.pair_with_one = [0] * 36
        self.seen = {}
        self.repeats = 0
        for k, draw in enumerate(draws):
            for n in draw:
                self.add(k, n, 1)
            self.count_draw(draw, 1)

    def add(self, k, n, step):
        self.total[n] += step
        if k < 7:
            self.first_seven[n] += step
        r = k - (DRAW_COUNT - 209)
        if r >= 1:
            self.blocks[bisect.bisect_right(WINDOW_START, r) - 1][n] += step
            for length, counts in self.windows.items():
                if r > RECENT - length:
                    counts[n] += step
            if k in self.with_one:
                self.pair_with_one[n] += step

    def count_draw(self, draw, step):
        key = frozenset(draw)
        times = self.seen.get(key, 0)
        self.repeats += step * (times if step > 0 else times - 1)
        self.seen[key] = times + step

    def swap(self, draws, k, i, new):
        """Puts `new` at position i of draw k; returns the number it replaced."""
        draw = draws[k]
        old = draw[i]
        self.count_draw(draw, -1)
        self.add(k, old, -1)
        draw[i] = new
        self.add(k, new, 1)
        self.count_draw(draw, 1)
        return old


def outside(value, low, high):
    return max(0, low - value, value - high)


def window_range(n, length):
    """The counts number n may have in the frequency analyzer's window of that length."""
    most, most_n, fewest, fewest_n = FREQUENCY_EXTREMES[length]
    if n in most_n:
        return most, most
    if n in fewest_n:
        return fewest, fewest
    return fewest + 1, most - 1


def extremes_penalty(counts_of, most, most_n, fewest, fewest_n, chosen=0):
    """How far counts are from having exactly `most_n` at the largest and `fewest_n` at the smallest."""
    off = 0
    for n in NUMBERS:
        if n == chosen:
            continue
        if n in most_n:
            off += abs(counts_of(n) - most)
        elif n in fewest_n:
            off += abs(counts_of(n) - fewest)
        else:
            off += outside(counts_of(n), fewest + 1, most - 1)
    return off


def frequency_penalty(c):
    return sum(extremes_penalty(c.windows[length].__getitem__, *extremes)
               for length, extremes in FREQUENCY_EXTREMES.items())


def conjunction_penalty(c):
    _drawn, most, most_n, fewest, fewest_n = CONJUNCTION_OF_ONE
    return extremes_penalty(c.pair_with_one.__getitem__, most, most_n, fewest, fewest_n, chosen=1)


def archive_penalty(c):
    most, most_n, fewest, fewest_n = ARCHIVE_EXTREMES
    return extremes_penalty(c.total.__getitem__, most, {most_n}, fewest, {fewest_n})


def first_seven_penalty(c):
    most, _fewest = FIRST_SEVEN_EXTREMES
    return abs(max(c.first_seven) - most)


def repeat_penalty(c):
    return 10 * c.repeats


# Margin kept from every boundary of a rating so that no floating-point detail can tip a bar height.
RATING_MARGIN = 1e-7
BLOCK_LENGTHS = [0] + [WINDOW_START[s + 1] - WINDOW_START[s] for s in range(1, 6)]


def rating_interval(n):
    """The ratings that give number n its bar height; the coldest one's also gives the scale."""
    f = OVERDUE_SCALE * 0.25
    height = OVERDUE_HEIGHTS[n]
    low, high = height / 4 / f, (height / 4 + 1) / f
    if n == OVERDUE_COLDEST:
        low, high = max(low, 331 / (OVERDUE_SCALE + 1)), min(high, 331 / OVERDUE_SCALE)
    return low + RATING_MARGIN, high - RATING_MARGIN


def weighted_frequency(blocks):
    """The overdue chart's weighted recent frequency of a number drawn blocks[s] times in block s."""
    return sum(s * blocks[s] / OVERDUE_DIVISORS[s] for s in range(1, 6))


def pinned_block_bounds(pins, n):
    """Per overdue block, the fewest and the most drawings of number n that its pins allow."""
    bounds = [None]
    for s in range(1, 6):
        draws = [DRAW_COUNT - 209 + r for r in range(WINDOW_START[s], WINDOW_START[s + 1])]
        bounds.append((sum(n in pins.must[k] for k in draws), sum(n not in pins.never[k] for k in draws)))
    return bounds


def block_plans(pins, n):
    """Every split of number n's recent drawings over the five blocks that its pins and its frequency
    figures allow, with how likely a random history is to show it."""
    bounds = pinned_block_bounds(pins, n)
    ranges = {length: window_range(n, length) for length in (208, 104, 13)}

    def span(s, low, high):
        return range(max(bounds[s][0], low), min(bounds[s][1], high) + 1)

    plans = []
    for c5 in span(5, *ranges[13]):
        for c4 in span(4, 0, ranges[104][1] - c5):
            for c3 in span(3, 0, ranges[104][1] - c5 - c4):
                inner = c5 + c4 + c3
                for c2 in span(2, ranges[104][0] - inner, ranges[104][1] - inner):
                    inner2 = inner + c2
                    for c1 in span(1, ranges[208][0] - inner2, ranges[208][1] - inner2):
                        blocks = [0, c1, c2, c3, c4, c5]
                        likelihood = math.prod(math.comb(BLOCK_LENGTHS[s], blocks[s]) * 6 ** -blocks[s]
                                               for s in range(1, 6))
                        plans.append((weighted_frequency(blocks), likelihood, blocks))
    return sorted(plans)


def overdue_plan(rng, pins):
    """Block counts for the numbers whose bars are given: the hottest's first, weighed by how likely it is
    and by how likely the others can then keep their distances from it; then each of the others."""
    pinned = [pinned_block_bounds(pins, n) for n in NUMBERS]
    fixed_w = max(weighted_frequency([0] + [low for low, _high in b[1:]]) for b in pinned
                  if all(low == high for low, high in b[1:]))
    others = {n: block_plans(pins, n) for n in OVERDUE_HEIGHTS if n != OVERDUE_HOTTEST}
    keys = {n: [w for w, _l, _b in plans] for n, plans in others.items()}
    sums = {n: list(itertools.accumulate((l for _w, l, _b in plans), initial=0)) for n, plans in others.items()}

    def fitting(n, w_hot):
        low, high = rating_interval(n)
        return bisect.bisect_left(keys[n], w_hot - high), bisect.bisect_right(keys[n], w_hot - low)

    def weight(w_hot, likelihood):
        if w_hot <= fixed_w + RATING_MARGIN:
            return 0.0
        for n in others:
            i, j = fitting(n, w_hot)
            likelihood *= sums[n][j] - sums[n][i]
        return likelihood

    hot_plans = block_plans(pins, OVERDUE_HOTTEST)
    w_hot, _l, hot = rng.choices(hot_plans, [weight(w, l) for w, l, _b in hot_plans])[0]
    plan = {OVERDUE_HOTTEST: hot}
    for n, plans in others.items():
        i, j = fitting(n, w_hot)
        plan[n] = rng.choices(plans[i:j], [l for _w, l, _b in plans[i:j]])[0][2]
    return plan


def overdue_penalty(c):
    """How far the planned numbers are from their block counts, and, in rating units times 100, how far
    the others are from lying between the hottest and the coldest."""
    off = sum(abs(c.blocks[s][n] - blocks[s]) for n, blocks in c.plan.items() for s in range(1, 6))
    ratings, _scale, _heights = overdue_ratings(c.blocks)
    for n in NUMBERS:
        if n != OVERDUE_HOTTEST:
            off += 100 * max(0.0, RATING_MARGIN - ratings[n])
        if n != OVERDUE_COLDEST:
            off += 100 * max(0.0, ratings[n] - ratings[OVERDUE_COLDEST] + RATING_MARGIN)
    return off


def any_draw(k):
    return True


def recent_draw(k):
    return k >= DRAW_COUNT - RECENT


def early_draw(k):
    return k < 7


# Each penalty with the draws whose numbers it reads, so that a swap recomputes only those it touches.
PENALTIES = [(frequency_penalty, recent_draw), (conjunction_penalty, recent_draw), (archive_penalty, any_draw),
             (first_seven_penalty, early_draw), (repeat_penalty, any_draw), (overdue_penalty, recent_draw)]


def random_draws(rng, pins):
    draws = []
    for k in range(DRAW_COUNT):
        if k in KNOWN_DRAWS:
            draws.append(list(KNOWN_DRAWS[k]))
            continue
        chosen = set(pins.must[k])
        choices = [n for n in NUMBERS if n not in pins.never[k] and n not in chosen]
        chosen.update(rng.sample(choices, 5 - len(chosen)))
        draws.append(sorted(chosen))
    return draws


def search(rng, draws, pins, with_one, plan, mixing_moves, report):
    """Swaps single free numbers: downhill, sideways, and now and then uphill while the figures are off;
    then only sideways, `mixing_moves` times, so the draws the search touched mix with the rest."""
    c = Counts(draws, with_one, plan)
    parts = [p(c) for p, _reads in PENALTIES]
    current = sum(parts)
    movable = [k for k in range(DRAW_COUNT) if not pins.fixed(k)]
    steps = sideways = 0
    temperature = 2.0
    while current > 0 or sideways < mixing_moves:
        k = rng.choice(movable)
        i = rng.randrange(5)
        new = rng.randrange(1, 36)
        if draws[k][i] in pins.must[k] or new in draws[k] or new in pins.never[k]:
            continue
        steps += 1
        old = c.swap(draws, k, i, new)
        trial_parts = [p(c) if reads(k) else part for (p, reads), part in zip(PENALTIES, parts)]
        trial = sum(trial_parts)
        if trial <= current or (current > 0 and rng.random() < math.exp((current - trial) / temperature)):
            sideways += current == 0 and trial == 0
            parts, current = trial_parts, trial
        else:
            c.swap(draws, k, i, old)
        temperature = max(0.05, temperature * 0.99999)
        if steps % 100000 == 0:
            report(f"  step {steps}: penalty {current:.4f} ("
                   + ", ".join(f"{p.__name__} {part:.2f}" for (p, _r), part in zip(PENALTIES, parts)) + ")")
    report(f"  {steps} swaps tried")
    return [tuple(d) if k in KNOWN_DRAWS else tuple(sorted(d)) for k, d in enumerate(draws)]


# ----------------------------------------------------------------------------------------------------------
# Realism: figures of a genuine random history to compare against.


def realism_report(draws):
    lines = []
    totals = [sum(d) for d in draws]
    lines.append(f"totals of a draw: mean {statistics.mean(totals):.2f} (expected 90.00), "
                 f"sd {statistics.pstdev(totals):.2f} (expected 21.21), range {min(totals)}..{max(totals)}")
    counts = archive_counts(draws, LATEST)[1:]
    lines.append(f"drawings per number: mean {statistics.mean(counts):.2f}, sd {statistics.pstdev(counts):.2f} "
                 f"(binomial sd {math.sqrt(DRAW_COUNT * 5 / 35 * 30 / 35):.2f}), range {min(counts)}..{max(counts)}")
    pairs = {p: 0 for p in itertools.combinations(NUMBERS, 2)}
    for d in draws:
        for p in itertools.combinations(sorted(d), 2):
            pairs[p] += 1
    pc = list(pairs.values())
    p_pair = 5 * 4 / (35 * 34)
    lines.append(f"pair counts: mean {statistics.mean(pc):.2f}, sd {statistics.pstdev(pc):.2f} "
                 f"(binomial sd {math.sqrt(DRAW_COUNT * p_pair * (1 - p_pair)):.2f}), range {min(pc)}..{max(pc)}")
    gaps = []
    for n in NUMBERS:
        held = [k for k, d in enumerate(draws) if n in d]
        gaps += [b - a - 1 for a, b in zip(held, held[1:])]
    lines.append(f"skips between drawings: mean {statistics.mean(gaps):.2f} (expected 6.00), "
                 f"sd {statistics.pstdev(gaps):.2f} (expected {math.sqrt(6 * 7):.2f}), longest {max(gaps)}")
    consecutive = sum(any(b - a == 1 for a, b in zip(sorted(d), sorted(d)[1:])) for d in draws)
    lines.append(f"draws with two consecutive numbers: {consecutive / DRAW_COUNT:.3f} "
                 f"(expected {1 - math.comb(31, 5) / math.comb(35, 5):.3f})")
    odd = [sum(n % 2 for n in d) for d in draws]
    lines.append(f"odd numbers per draw: mean {statistics.mean(odd):.2f} (expected {5 * 18 / 35:.2f})")
    for length in (208, 104, 52, 26, 13):
        window = frequency_counts(recent_draws(draws), SELECTION_OF_LENGTH[length])[1:]
        lines.append(f"  {length:3} draws: drawings per number {min(window)}..{max(window)}, "
                     f"sd {statistics.pstdev(window):.2f} (binomial sd "
                     f"{math.sqrt(length * 5 / 35 * 30 / 35):.2f})")
    return lines


def write_history(path, draws):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("date,n1,n2,n3,n4,n5\n")
        for k, d in enumerate(draws):
            out.write(f"{draw_date(k).isoformat()},{','.join(str(n) for n in d)}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--mixing-moves", type=int, default=200000,
                        help="sideways swaps made after every figure holds")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    pins, with_one = pinned_drawings(rng)
    plan = overdue_plan(rng, pins)
    print(f"overdue chart block counts: {plan}")
    draws = random_draws(rng, pins)
    print(f"searching (seed {args.seed})")
    draws = search(rng, draws, pins, with_one, plan, args.mixing_moves, print)

    failed = 0
    print("figures:")
    for f in facts():
        actual = f.actual(draws)
        ok = actual == f.expected
        failed += not ok
        print(f"  {'ok  ' if ok else 'FAIL'} {f.description}: {actual}"
              + ("" if ok else f" (expected {f.expected})"))
    print("realism:")
    for line in realism_report(draws):
        print(f"  {line}")
    if failed:
        print(f"{failed} figures not met; nothing written", file=sys.stderr)
        return 1
    write_history(args.output, draws)
    print(f"wrote {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
