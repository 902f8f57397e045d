"""The frequency window's chart drawn by matplotlib: 35 bars of how often each number was drawn.

    python3 bars.py COUNTS.dat OUTPUT.png
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the backend is chosen first)

numbers, counts = [], []
for line in open(sys.argv[1]):
    number, count = line.split()
    numbers.append(int(number))
    counts.append(int(count))

figure = plt.figure(figsize=(6.38, 4.40), dpi=100)
axes = figure.add_subplot()
axes.bar(numbers, counts, width=0.5, color="purple")
axes.set_xticks(numbers)
axes.tick_params(axis="x", labelsize=7)
axes.set_title("Past 208 Draws")
figure.savefig(sys.argv[2])
