#!/usr/bin/env python3
"""Draws a contact sheet of the pictures of one profile folder, to look at them side by side.

  art_sheet.py PNG_FOLDER OUT.png [--zoom Z] [--only PREFIX] [--columns N]

Each picture is shown at Z times its pixel size (default 4, so the smallest profile's details
can be judged) on a light checker, with its name below. Made with rsvg-convert only.
"""

import argparse
import base64
import os
import struct
import subprocess
import sys
from xml.sax.saxutils import escape


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("out")
    parser.add_argument("--zoom", type=float, default=4.0)
    parser.add_argument("--only", default="")
    parser.add_argument("--columns", type=int, default=12)
    args = parser.parse_args(argv)

    files = []
    for root, _dirs, names in os.walk(args.folder):
        for name in names:
            if name.endswith(".png"):
                rel = os.path.relpath(os.path.join(root, name), args.folder)
                if rel.startswith(args.only):
                    files.append(rel)
    files.sort()
    if not files:
        print(f"art_sheet: no pictures under {args.folder}", file=sys.stderr)
        return 1
    sizes = [png_size(os.path.join(args.folder, f)) for f in files]
    cell = max(max(w, h) for w, h in sizes) * args.zoom + 16
    cell = max(cell, 110)
    label = 22
    cols = min(args.columns, len(files))
    rows = (len(files) + cols - 1) // cols
    width, height = cols * cell, rows * (cell + label)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width:.0f}" height="{height:.0f}">',
             '<defs><pattern id="c" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#FFFFFF"/><rect width="8" height="8" fill="#E8EEF5"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#E8EEF5"/></pattern></defs>',
             f'<rect width="{width:.0f}" height="{height:.0f}" fill="url(#c)"/>']
    for k, (rel, (w, h)) in enumerate(zip(files, sizes)):
        x, y = (k % cols) * cell, (k // cols) * (cell + label)
        iw, ih = w * args.zoom, h * args.zoom
        with open(os.path.join(args.folder, rel), "rb") as f:
            href = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")
        parts.append(f'<rect x="{x + (cell - iw) / 2:.1f}" y="{y + (cell - ih) / 2:.1f}" width="{iw:.1f}" '
                     f'height="{ih:.1f}" fill="none" stroke="#3D8BE0" stroke-width="1" stroke-dasharray="3 3"/>')
        parts.append(f'<image x="{x + (cell - iw) / 2:.1f}" y="{y + (cell - ih) / 2:.1f}" width="{iw:.1f}" '
                     f'height="{ih:.1f}" xlink:href="{escape(href)}" style="image-rendering:pixelated"/>')
        name = rel[:-4]
        parts.append(f'<text x="{x + cell / 2:.1f}" y="{y + cell + 14:.1f}" font-family="sans-serif" '
                     f'font-size="11" text-anchor="middle" fill="#2A3A4A">{escape(name.rsplit("/", 1)[-1][-20:])}</text>')
    parts.append("</svg>")
    sheet_svg = args.out + ".svg"
    with open(sheet_svg, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    try:
        done = subprocess.run(["rsvg-convert", "--format=png", "--output", args.out, sheet_svg],
                              capture_output=True, text=True)
    finally:
        os.remove(sheet_svg)
    if done.returncode != 0:
        reason = done.stderr.strip().splitlines()[0] if done.stderr.strip() else "failed"
        print(f"art_sheet: rsvg-convert could not draw a {width:.0f} x {height:.0f} sheet: {reason} "
              "(fewer pictures with --only, or a smaller --zoom)", file=sys.stderr)
        return 1
    print(f"art_sheet: {len(files)} pictures -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
