#!/usr/bin/env python3
"""The animation assembler: numbered frames made into a GIF or an animated PNG, through its
command line."""

import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageSequence

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "animation.py")

# Flat colours, as the game's art has them; the last one shows up only at the end.
COLOURS = [(40, 90, 160), (250, 200, 40), (60, 170, 80), (230, 60, 60)]


class AnimationTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.frames = []
        for i, colour in enumerate(COLOURS):
            picture = Image.new("RGB", (72, 128), (245, 245, 250))
            picture.paste(colour, (8 * i, 10, 8 * i + 30, 40))  # a block that moves and changes
            path = os.path.join(self.folder.name, f"frame-{4 * (i + 1):06d}.png")
            picture.save(path)
            self.frames.append(path)

    def tearDown(self):
        self.folder.cleanup()

    def run_script(self, *args):
        return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)

    def test_frames_are_scaled_kept_in_order_and_loop(self):
        for name, delay in (("turn.gif", 70), ("turn.png", 67)):
            with self.subTest(name=name):
                out = os.path.join(self.folder.name, name)
                run = self.run_script(out, *self.frames, "--width", "36", "--fps", "15")
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertIn(f"4 frames of 36x64, {delay} ms each", run.stdout)
                with Image.open(out) as animation:
                    self.assertEqual(animation.n_frames, 4)
                    self.assertEqual(animation.size, (36, 64))
                    self.assertEqual(animation.info.get("loop"), 0)
                    shown = [frame.convert("RGB") for frame in ImageSequence.Iterator(animation)]
                    self.assertEqual(shown[0].info.get("duration", delay), delay)
                # Each frame is its own, with its block where it was drawn and in its colour, the
                # one seen only in the last frame included.
                for i, frame in enumerate(shown):
                    r, g, b = frame.getpixel((4 * i + 7, 12))
                    want = COLOURS[i]
                    self.assertTrue(all(abs(a - w) < 24 for a, w in zip((r, g, b), want)),
                                    f"frame {i}: {(r, g, b)} is not {want}")

    def test_bad_input_says_why_and_writes_nothing(self):
        odd = os.path.join(self.folder.name, "odd.png")
        Image.new("RGB", (50, 50)).save(odd)
        cases = [
            (["turn.webp", *self.frames], "must be a .gif or a .png"),
            (["turn.gif", self.frames[0], os.path.join(self.folder.name, "missing.png")],
             "cannot read the frame"),
            (["turn.gif", self.frames[0], odd], "not all of one size"),
            (["turn.gif", *self.frames, "--width", "0"], "must be positive"),
            (["turn.gif", *self.frames, "--colours", "300"], "from 2 to 256"),
        ]
        for args, message in cases:
            with self.subTest(message=message):
                out = os.path.join(self.folder.name, args[0])
                run = self.run_script(out, *args[1:])
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
