#!/usr/bin/env python3
"""No code of the game calls the C library's transcendental functions, whose last bit may differ
between CPUs (and would make a replay recorded on a phone play otherwise on a desktop): it calls
engine::portable's sin, cos, tan and atan2 instead. Drawing through SDL2 (engine/render/sdl), which
only colours pixels, is the one exception."""
import os
import re
import sys
import unittest

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
FOLDERS = ["src", "engine", "desktop", "tools"]
ALLOWED = [os.path.join("engine", "render", "sdl"), os.path.join("engine", "base", "PortableMath.")]
NAMES = ("sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|exp|exp2|expm1|log|"
         "log2|log10|log1p|pow|hypot|cbrt|erf|erfc|tgamma|lgamma")
QUALIFIED = re.compile(r"\bstd::(?:%s)[fl]?\s*\(" % NAMES)
# The C names alone (not a member, not another namespace's): sinf(x), atan2(y, x), ...
BARE = re.compile(r"(?<![\w:.>])(?:sin|cos|tan|asin|acos|atan|atan2|pow|hypot|cbrt)[fl]?\s*\(|"
                  r"(?<![\w:.>])(?:exp|log)[fl]\s*\(")


def offences():
    found = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, ROOT)
                if any(rel.startswith(a) for a in ALLOWED):
                    continue
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        code = line.split("//", 1)[0]
                        if QUALIFIED.search(code) or BARE.search(code):
                            found.append(f"{rel}:{number}: {line.strip()}")
    return found


class PortableMaths(unittest.TestCase):
    def test_the_game_calls_no_transcendental_function_of_the_c_library(self):
        self.assertEqual(offences(), [], "use engine::portable (engine/base/PortableMath.h)")

    def test_the_scan_finds_what_it_looks_for(self):
        for line in ["float a = std::atan2(y, x);", "double s = sin(t);", "x = std::pow(a, 2.0);",
                     "y = cosf(z);", "q = std::hypot(a, b);", "v = expf(w);"]:
            self.assertTrue(QUALIFIED.search(line) or BARE.search(line), line)
        for line in ["float a = engine::portable::atan2(y, x);", "failure.log(\"x\");",
                     "exp(heroExp)", "std::sqrt(x)", "std::fmod(a, b)", "v.getAngle()"]:
            self.assertFalse(QUALIFIED.search(line) or BARE.search(line), line)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
