#!/usr/bin/env python3
"""scripts/bench --check: each headline against its bar, a non-zero exit naming what is over."""
import os
import subprocess
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def check(*lines):
    result = subprocess.run([os.path.join(ROOT, "scripts", "bench"), "--check"], input="\n".join(lines) + "\n",
                            capture_output=True, text=True, cwd=ROOT, timeout=60)
    return result.returncode, result.stdout


class BenchGate(unittest.TestCase):
    def test_each_form_within_and_over_its_bar(self):
        cases = [
            ("fight: ratio 1.21 (bar <= 1.3)", 0),
            ("fight: ratio 1.31 (bar <= 1.3)", 1),
            ("sim: ratio 3.83 (bar <= 1.5)", 1),
            ("markup: median 150.0 us (bar <= 200)", 0),
            ("fightframe6xl: median 4100 us (bar <= 4000)", 1),
            ("window: 60.1 fps at 1440x2560, 30 % of one core (bar >= 59)", 0),
            ("window: 31.6 fps at 1440x2560, 99 % of one core (bar >= 59)", 1),
            ("mapopen: 120 ms, 90 MB (bars <= 150, <= 100)", 0),
            ("mapopen: 120 ms, 209 MB (bars <= 150, <= 100)", 1),
            ("lookups: 130935 (bar <= 2000)", 1),
            ("templates: ratio 1.60 (bar <= 1.6)", 0),
        ]
        for line, status in cases:
            with self.subTest(line=line):
                code, out = check(line)
                self.assertEqual(code, status, out)

    def test_names_the_lines_over_their_bars_among_good_ones(self):
        code, out = check("actions: ratio 1.10 (bar <= 1.5)", "sim: ratio 3.83 (bar <= 1.5)",
                          "lookups: 1200 (bar <= 2000)", "mapopen: 200 ms, 90 MB (bars <= 150, <= 100)")
        self.assertEqual(code, 1)
        last = out.strip().splitlines()[-1]
        self.assertIn("sim", last)
        self.assertIn("mapopen", last)
        self.assertIn("200 is not <= 150", last)
        self.assertNotIn("actions", last)
        self.assertNotIn("lookups", last)

    def test_a_failed_or_unreadable_line_fails(self):
        for line in ["fight: FAILED (exit 1)", "fight: ratio 1.0", "no colon here (bar <= 2)"]:
            with self.subTest(line=line):
                code, out = check(line)
                self.assertEqual(code, 1, out)
                self.assertIn("UNREADABLE", out)


if __name__ == "__main__":
    unittest.main()
