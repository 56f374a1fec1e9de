#!/usr/bin/env python3
"""The frame generator: a small animation file made into frames, through its command line."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ET

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "art_frames.py")
SVG = "{http://www.w3.org/2000/svg}"

DRAWING = """<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <ellipse id="shadow" cx="50" cy="48" rx="30" ry="2"/>
  <g id="body" transform="translate(1 2)">
    <circle id="eyes" data-variant="default" cx="50" cy="20" r="5"/>
    <path id="closed" data-variant="blink" d="M40 20 H60"/>
    <path id="mouth" data-variant="default blink" d="M45 30 H55"/>
  </g>
</svg>
"""

ANIMATIONS = """
sources = "drawings"

[motions.turn]
frames = 4
parts.body = { rotate = "90*i", pivot = [0.5, 1.0] }

[[motions.blinking.segments]]
frames = 1
[[motions.blinking.segments]]
frames = 2
variant = "blink"
parts.shadow = { opacity = "0.5", sx = "1 + k" }

[motions.lean]
frames = 2
parts.body = { rotate = "10*side" }

[[looks]]
out = "heroes/ball"
source = "ball.svg"
size = [200, 100]
pictures = { main = "", closed = "blink" }
animations = { turn = "turn", blink = "blinking" }

[[looks]]
out = "heroes/leaning"
source = "ball.svg"
size = [200, 100]
pictures = { main = "", big = { variant = "blink", size = [400, 200] } }
animations = { lean_left = { motion = "lean", variant = "blink", vars = { side = -1 } }, lean_right = { motion = "lean", vars = { side = 1 } } }
"""


class ArtFrames(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        os.makedirs(os.path.join(self.dir, "drawings"))
        self.write("drawings/ball.svg", DRAWING)
        self.animations = self.write("animations.toml", ANIMATIONS)
        self.dest = os.path.join(self.dir, "out")

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rel, text):
        path = os.path.join(self.dir, rel)
        with open(path, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))
        return path

    def run_script(self, *args):
        return subprocess.run([sys.executable, SCRIPT, self.animations, *args], capture_output=True, text=True)

    def frame(self, rel):
        return ET.parse(os.path.join(self.dest, rel)).getroot()

    def assert_fails_with_one_line(self, done):
        self.assertEqual(done.returncode, 1, done.stdout)
        self.assertTrue(done.stderr.startswith("art_frames: "), done.stderr)
        self.assertEqual(len(done.stderr.strip().splitlines()), 1, done.stderr)

    @staticmethod
    def by_id(root, part):
        return next(el for el in root.iter() if el.get("id") == part)

    def test_list_names_every_output_and_every_drawing(self):
        done = self.run_script("--list")
        self.assertEqual(done.returncode, 0, done.stderr)
        head, outputs = done.stdout.strip().splitlines()[0].split("|")
        self.assertEqual(head.split(","), ["heroes/ball", os.path.join(self.dir, "drawings", "ball.svg")])
        self.assertEqual(outputs.split(","), [
            "heroes/ball/main.svg", "heroes/ball/closed.svg",
            "heroes/ball/turn_0001.svg", "heroes/ball/turn_0002.svg", "heroes/ball/turn_0003.svg",
            "heroes/ball/turn_0004.svg",
            "heroes/ball/blink_0001.svg", "heroes/ball/blink_0002.svg", "heroes/ball/blink_0003.svg"])

    def test_frames_turn_about_the_pivot_at_the_look_size_keeping_the_parts_own_transform(self):
        self.assertEqual(self.run_script("--dest", self.dest).returncode, 0)
        for k, angle in ((1, None), (2, "rotate(90)"), (4, "rotate(270)")):
            root = self.frame(f"heroes/ball/turn_{k:04d}.svg")
            self.assertEqual((root.get("width"), root.get("height"), root.get("viewBox")), ("200", "100", "0 0 100 50"))
            transform = self.by_id(root, "body").get("transform")
            self.assertTrue(transform.startswith("translate(50 50) "), transform)
            self.assertTrue(transform.endswith("translate(-50 -50) translate(1 2)"), transform)
            if angle:
                self.assertIn(angle, transform)
            else:
                self.assertNotIn("rotate", transform)
            self.assertIsNone(self.by_id(root, "shadow").get("transform"))

    def test_variants_draw_only_their_marked_elements(self):
        self.assertEqual(self.run_script("--dest", self.dest).returncode, 0)

        def shown(rel):
            root = self.frame(rel)
            return {el.get("id") for el in root.iter() if el.get("id") and el.get("display") != "none"}

        self.assertEqual(shown("heroes/ball/main.svg"), {"shadow", "body", "eyes", "mouth"})
        self.assertEqual(shown("heroes/ball/closed.svg"), {"shadow", "body", "closed", "mouth"})
        self.assertEqual(shown("heroes/ball/blink_0001.svg"), {"shadow", "body", "eyes", "mouth"})
        self.assertEqual(shown("heroes/ball/blink_0003.svg"), {"shadow", "body", "closed", "mouth"})
        shadow = self.by_id(self.frame("heroes/ball/blink_0003.svg"), "shadow")
        self.assertEqual(shadow.get("opacity"), "0.5")
        self.assertIn("scale(2 1)", shadow.get("transform"))

    def test_an_animation_gives_its_motion_a_variant_and_numbers_and_a_picture_its_own_size(self):
        self.assertEqual(self.run_script("--dest", self.dest).returncode, 0)
        for rel, angle, eyes in (("lean_left_0001", "rotate(-10)", "none"), ("lean_right_0002", "rotate(10)", None)):
            root = self.frame(f"heroes/leaning/{rel}.svg")
            self.assertIn(angle, self.by_id(root, "body").get("transform"), rel)
            self.assertEqual(self.by_id(root, "eyes").get("display"), eyes, rel)
        big = self.frame("heroes/leaning/big.svg")
        self.assertEqual((big.get("width"), big.get("height"), big.get("viewBox")), ("400", "200", "0 0 100 50"))
        self.assertEqual(self.by_id(big, "eyes").get("display"), "none")
        self.assertEqual(self.frame("heroes/leaning/main.svg").get("width"), "200")

    def test_bad_looks_fail_with_one_clear_line(self):
        cases = {
            "a variable that hides a frame variable": 'lean_right = { motion = "lean", vars = { t = 1 } }',
            "a variable that is no number": 'lean_right = { motion = "lean", vars = { side = "left" } }',
            "an unknown animation key": 'lean_right = { motion = "lean", mirror = true }',
            "no such motion": 'lean_right = { motion = "walk" }',
        }
        for case, ref in cases.items():
            with self.subTest(case):
                self.animations = self.write("animations.toml", ANIMATIONS.replace('lean_right = { motion = "lean", vars = { side = 1 } }', ref))
                self.assert_fails_with_one_line(self.run_script("--list"))
        self.animations = self.write("animations.toml", ANIMATIONS.replace('size = [400, 200] }', 'scale = 2 }'))
        self.assertIn("picture big: unknown ['scale']", self.run_script("--list").stderr)

    def test_a_second_run_rewrites_nothing(self):
        self.assertEqual(self.run_script("--dest", self.dest).returncode, 0)
        path = os.path.join(self.dest, "heroes/ball/turn_0002.svg")
        os.utime(path, (1000, 1000))
        self.assertEqual(self.run_script("--dest", self.dest).returncode, 0)
        self.assertEqual(os.stat(path).st_mtime, 1000)

    def test_bad_specs_fail_with_one_clear_line_and_write_nothing(self):
        cases = {
            "an expression that calls out": 'parts.body = { rotate = "__import__(\'os\').getpid()" }',
            "an attribute": 'parts.body = { rotate = "t.real" }',
            "an unknown name": 'parts.body = { rotate = "speed*t" }',
            "an unknown part key": 'parts.body = { spin = "t" }',
            "a part the drawing lacks": 'parts.wheel = { rotate = "t" }',
        }
        for case, line in cases.items():
            with self.subTest(case):
                self.animations = self.write("animations.toml", ANIMATIONS.replace('parts.body = { rotate = "90*i", pivot = [0.5, 1.0] }', line))
                dest = os.path.join(self.dir, "bad")
                self.assert_fails_with_one_line(self.run_script("--dest", dest))
                self.assertFalse(os.path.exists(os.path.join(dest, "heroes/ball/turn_0002.svg")))


if __name__ == "__main__":
    unittest.main()
