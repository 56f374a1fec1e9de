#!/usr/bin/env python3
"""Checks benchmark headline lines against the bars they carry; scripts/bench feeds it.

Each line on standard input is one headline, `NAME: FIGURES (bar OP B)` or, for several
figures, `NAME: FIGURES (bars OP B1, OP B2)`: the k-th bar holds the k-th number of the
figures (numbers inside words such as 1440x2560 are not figures). Prints each line with
`ok`, `OVER` or `UNREADABLE`, then the lines over their bars again; exit status 1 when any
line is over its bar or cannot be read, else 0.
"""
import re
import sys

BARS = re.compile(r"\((?:bar|bars) ((?:[<>]=\s*-?\d+(?:\.\d+)?(?:,\s*)?)+)\)\s*$")
BAR = re.compile(r"([<>]=)\s*(-?\d+(?:\.\d+)?)")
FIGURE = re.compile(r"(?<![\w.])-?\d+(?:\.\d+)?(?![\w.])")


def verdict(line):
    """'ok', 'OVER: why' or 'UNREADABLE: why' for one headline line."""
    name, colon, rest = line.partition(":")
    if not colon or not name.strip():
        return "UNREADABLE: no 'NAME:' in front"
    found = BARS.search(rest)
    if not found:
        return "UNREADABLE: no '(bar <= B)' or '(bar >= B)' at the end"
    bars = BAR.findall(found.group(1))
    figures = FIGURE.findall(rest[: found.start()])
    if len(figures) < len(bars):
        return "UNREADABLE: %d bars but %d figures" % (len(bars), len(figures))
    over = []
    for (op, bar), figure in zip(bars, figures):
        value, limit = float(figure), float(bar)
        if (op == "<=" and value > limit) or (op == ">=" and value < limit):
            over.append("%s is not %s %s" % (figure, op, bar))
    return "OVER: " + "; ".join(over) if over else "ok"


def main():
    failed = []
    for raw in sys.stdin:
        line = raw.strip()
        if not line:
            continue
        result = verdict(line)
        print("%s  [%s]" % (line, result))
        if result != "ok":
            failed.append("%s (%s)" % (line.partition(":")[0], result))
    if failed:
        print("bench: over the bar or unreadable: " + ", ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
