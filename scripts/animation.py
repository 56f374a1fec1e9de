#!/usr/bin/python3
"""Assembles numbered frame pictures into one animated picture for the README.

    scripts/animation.py OUT.gif FRAME.png... [--width 360] [--fps 15] [--colours 128]

OUT ends in .gif or .png (an animated PNG). The frames are scaled to the width asked for,
keeping their shape, and shown in the order given, each for 1/fps seconds; the animation
loops. Pillow (Debian's python3-pil, installed by scripts/setup) does the work, which is why
this runs on Debian's own Python.
"""

import argparse
import os
import sys

from PIL import Image


def sample(frames, count=8):
    """Up to `count` frames spread over the animation, side by side in one picture."""
    step = max(1, len(frames) // count)
    picked = frames[::step][:count]
    width, height = picked[0].size
    strip = Image.new("RGB", (width * len(picked), height))
    for i, frame in enumerate(picked):
        strip.paste(frame, (i * width, 0))
    return strip


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", help="the animation to write: .gif, or .png for an animated PNG")
    parser.add_argument("frames", nargs="+", help="the frame pictures, in order")
    parser.add_argument("--width", type=int, default=360, help="width in pixels (default 360)")
    parser.add_argument("--fps", type=float, default=15.0, help="frames a second (default 15)")
    parser.add_argument("--colours", type=int, default=128,
                        help="colours of a GIF's one palette, 2 to 256 (default 128)")
    args = parser.parse_args()

    kind = os.path.splitext(args.out)[1].lower()
    if kind not in (".gif", ".png"):
        parser.error(f"{args.out}: the animation must be a .gif or a .png")
    if args.width < 1 or args.fps <= 0:
        parser.error("--width and --fps must be positive")
    if not 2 <= args.colours <= 256:
        parser.error("--colours must be from 2 to 256")

    frames = []
    for path in args.frames:
        try:
            with Image.open(path) as picture:
                picture = picture.convert("RGB")
                height = max(1, round(picture.height * args.width / picture.width))
                frames.append(picture.resize((args.width, height), Image.LANCZOS))
        except OSError as error:
            sys.exit(f"animation: cannot read the frame {path}: {error}")
    if any(frame.size != frames[0].size for frame in frames):
        sys.exit("animation: the frames are not all of one size")

    duration = round(1000 / args.fps)
    if kind == ".gif":
        # A GIF counts its delays in hundredths of a second.
        duration = max(10, round(duration, -1))
        # One palette for the whole animation, so the flat colours do not flicker between frames,
        # taken from frames all along it, so what shows up late (coins, numbers) has its colours.
        palette = sample(frames).quantize(colors=args.colours, method=Image.Quantize.MEDIANCUT)
        frames = [frame.quantize(palette=palette, dither=Image.Dither.NONE) for frame in frames]
        frames[0].save(args.out, save_all=True, append_images=frames[1:], duration=duration, loop=0,
                       optimize=True, disposal=1)
    else:
        frames[0].save(args.out, save_all=True, append_images=frames[1:], duration=duration, loop=0,
                       optimize=True, disposal=0, blend=0)
    print(f"animation: wrote {args.out} ({len(frames)} frames of {frames[0].width}x{frames[0].height}, "
          f"{duration} ms each, {os.path.getsize(args.out) // 1024} KB)")


if __name__ == "__main__":
    main()
