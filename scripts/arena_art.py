#!/usr/bin/python3
"""Writes the fight's arena drawings: the paved floor with its rails, the front rail, and the
meadow scene around the arena.

    scripts/arena_art.py [--dest content/art]

The drawings are SVG in design units (3200 across the screen); the build rasterises them into
every display profile like any other picture. The stones and the grass are placed by a seeded
random generator, so the same drawings come out every run; run this again after changing it
and commit what it writes:

- 2_fight_back.svg (3200 x 7040): the floor, paved with slabs in a running bond, and the side
  and top rails; transparent around them, so the scene shows. Its centre is the arena's.
- 2_fight_bottom.svg (3200 x 480): the floor rail drawn over the bodies, transparent elsewhere.
- 2_fight_scene.svg (3200 x 7040): the meadow the arena stands on, far hills and sky above
  it, nearer and darker grass below, so that the eye reads depth; it covers any window.
"""

import argparse
import os
import random

W, H = 3200, 7040
# The floor inside the rails, and the rails' outer edge.
FLOOR = (320, 1380, 2880, 5660)
RAIL = (240, 1300, 2960, 5744)

STONE_TINTS = ["#E8EEF5", "#EEF2F7", "#E2E9F1", "#EAF0F6", "#DFE7F0"]
JOINT = "#C3CFDC"
STONE_SHADE = "#CCD7E3"


def slab(out, x, y, w, h, rnd):
    """One paving slab: its face, a shade at the lower right and a light edge at the top left."""
    tint = rnd.choice(STONE_TINTS)
    r = 22
    out.append(f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="{r}" fill="{STONE_SHADE}"/>')
    out.append(f'<rect x="{x + 8}" y="{y + 8}" width="{w - 22}" height="{h - 22}" rx="{r}" fill="{tint}"/>')
    out.append(f'<path d="M{x + 26} {y + 16} H{x + w - 40}" stroke="#FFFFFF" stroke-width="8" '
               f'stroke-linecap="round" opacity="0.7"/>')
    # A few worn speckles, and now and then a crack.
    for _ in range(rnd.randint(0, 2)):
        cx, cy = x + rnd.randint(40, w - 40), y + rnd.randint(40, h - 40)
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{rnd.randint(6, 12)}" fill="{STONE_SHADE}" opacity="0.8"/>')
    if rnd.random() < 0.12:
        cx, cy = x + rnd.randint(60, w - 120), y + rnd.randint(50, h - 60)
        out.append(f'<path d="M{cx} {cy} l{rnd.randint(20, 40)} {rnd.randint(10, 30)} l{rnd.randint(20, 50)} '
                   f'{rnd.randint(-20, 10)}" stroke="{JOINT}" stroke-width="6" fill="none" '
                   f'stroke-linecap="round"/>')


def tuft(out, x, y, size, colour, rnd):
    """A tuft of three blades of grass rising from (x, y)."""
    blades = []
    for dx, lean in ((-0.35, -0.5), (0.0, 0.1), (0.35, 0.55)):
        bx = x + dx * size
        tip_x = bx + lean * size * 0.6
        tip_y = y - size * (0.8 + 0.3 * rnd.random())
        blades.append(f'M{bx - size * 0.12:.0f} {y} Q{bx:.0f} {y - size * 0.5:.0f} {tip_x:.0f} {tip_y:.0f} '
                      f'Q{bx + size * 0.05:.0f} {y - size * 0.4:.0f} {bx + size * 0.14:.0f} {y} Z')
    out.append(f'<path d="{" ".join(blades)}" fill="{colour}"/>')


def rails(out):
    out.append('<rect x="320" y="1380" width="2560" height="40" fill="#1B2F52" opacity="0.10"/>')
    out.append('<rect x="320" y="1380" width="34" height="4280" fill="#1B2F52" opacity="0.10"/>')
    for x in (240, 2880):
        out.append(f'<rect x="{x}" y="1300" width="80" height="4440" rx="30" fill="#5B3516"/>')
        out.append(f'<rect x="{x}" y="1300" width="62" height="4430" rx="28" fill="#A8692F"/>')
        out.append(f'<path d="M{x + 18} 1360 V5680" stroke="#F2D2A0" stroke-width="10" '
                   f'stroke-linecap="round" opacity="0.45"/>')
    out.append('<rect x="240" y="1300" width="2720" height="80" rx="30" fill="#5B3516"/>')
    out.append('<rect x="240" y="1300" width="2710" height="62" rx="28" fill="#A8692F"/>')
    out.append('<path d="M320 1318 H2840" stroke="#F2D2A0" stroke-width="10" stroke-linecap="round" opacity="0.6"/>')
    for cx in (280, 2920):
        out.append(f'<circle cx="{cx}" cy="1340" r="70" fill="#5B3516"/>')
        out.append(f'<circle cx="{cx - 6}" cy="1334" r="58" fill="#7A4A22"/>')
        out.append(f'<circle cx="{cx - 22}" cy="1318" r="16" fill="#F2D2A0" opacity="0.5"/>')


def back():
    rnd = random.Random(18)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           '  <!-- The arena: a floor paved with light slabs in a running bond, framed by wooden rails\n'
           '       where its walls stand; transparent around it, where the scene shows. Its centre\n'
           '       is the arena\'s centre. Written by scripts/arena_art.py. -->',
           # The arena's own shadow on the meadow, a little down and to the right.
           f'<rect x="{RAIL[0] + 30}" y="{RAIL[1] + 50}" width="{RAIL[2] - RAIL[0]}" height="{RAIL[3] - RAIL[1]}" '
           'rx="60" fill="#000000" opacity="0.18"/>',
           f'<rect x="{FLOOR[0]}" y="{FLOOR[1]}" width="{FLOOR[2] - FLOOR[0]}" height="{FLOOR[3] - FLOOR[1]}" '
           f'fill="{JOINT}"/>',
           f'<clipPath id="floor"><rect x="{FLOOR[0]}" y="{FLOOR[1]}" width="{FLOOR[2] - FLOOR[0]}" '
           f'height="{FLOOR[3] - FLOOR[1]}"/></clipPath>',
           '<g clip-path="url(#floor)">']
    row_h = 320
    widths = (400, 480, 560)
    y = FLOOR[1]
    row = 0
    while y < FLOOR[3]:
        x = FLOOR[0] - (0 if row % 2 == 0 else 240)
        while x < FLOOR[2]:
            w = rnd.choice(widths)
            slab(out, x, y, w, row_h, rnd)
            x += w
        y += row_h
        row += 1
    # A little grass in the joints near the rails.
    for _ in range(26):
        side = rnd.random() < 0.5
        x = rnd.randint(FLOOR[0] + 10, FLOOR[0] + 90) if side else rnd.randint(FLOOR[2] - 90, FLOOR[2] - 10)
        y = rnd.randint(FLOOR[1] + 200, FLOOR[3] - 100)
        tuft(out, x, y, rnd.randint(34, 50), "#43B05C", rnd)
    # Light from the top left: a soft wash over the floor, darker towards the lower right.
    out.append('<defs><linearGradient id="light" x1="0" y1="0" x2="1" y2="1">'
               '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.25"/>'
               '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#1B2F52" stop-opacity="0.08"/></linearGradient></defs>')
    out.append(f'<rect x="{FLOOR[0]}" y="{FLOOR[1]}" width="{FLOOR[2] - FLOOR[0]}" '
               f'height="{FLOOR[3] - FLOOR[1]}" fill="url(#light)"/>')
    out.append('</g>')
    rails(out)
    out.append('</svg>')
    return "\n".join(out) + "\n"


def bottom():
    return """<svg xmlns="http://www.w3.org/2000/svg" width="3200" height="480" viewBox="0 0 3200 480">
  <!-- The floor rail in front of the arena, with its shadow on the meadow; transparent above
       and below it, so nothing that stands on the floor is hidden and the scene shows under it.
       Written by scripts/arena_art.py. -->
  <rect x="270" y="214" width="2720" height="84" rx="30" fill="#000000" opacity="0.18"/>
  <rect x="240" y="180" width="2720" height="84" rx="30" fill="#5B3516"/>
  <rect x="240" y="180" width="2710" height="66" rx="28" fill="#A8692F"/>
  <path d="M300 198 H2900" stroke="#F2D2A0" stroke-width="10" stroke-linecap="round" opacity="0.6"/>
  <circle cx="280" cy="222" r="70" fill="#5B3516"/>
  <circle cx="274" cy="216" r="58" fill="#7A4A22"/>
  <circle cx="258" cy="200" r="16" fill="#F2D2A0" opacity="0.5"/>
  <circle cx="2920" cy="222" r="70" fill="#5B3516"/>
  <circle cx="2914" cy="216" r="58" fill="#7A4A22"/>
  <circle cx="2898" cy="200" r="16" fill="#F2D2A0" opacity="0.5"/>
</svg>
"""


def hill(out, base_y, height, colour, rnd, bumps):
    """A row of rounded hills along base_y, `height` high, as one path closed below."""
    step = W / bumps
    d = [f"M-200 {base_y + 400} L-200 {base_y}"]
    x = -200.0
    while x < W + 200:
        h = height * (0.6 + 0.4 * rnd.random())
        d.append(f"Q{x + step / 2:.0f} {base_y - 2 * h:.0f} {x + step:.0f} {base_y}")
        x += step
    d.append(f"L{W + 200} {base_y + 400} Z")
    out.append(f'<path d="{" ".join(d)}" fill="{colour}"/>')


def tree(out, x, y, size, crown, shade):
    """A round tree standing at (x, y): a trunk, a crown with a shade and a highlight."""
    out.append(f'<ellipse cx="{x}" cy="{y}" rx="{size * 0.55:.0f}" ry="{size * 0.14:.0f}" fill="#000000" opacity="0.15"/>')
    out.append(f'<rect x="{x - size * 0.09:.0f}" y="{y - size * 0.55:.0f}" width="{size * 0.18:.0f}" '
               f'height="{size * 0.55:.0f}" rx="{size * 0.06:.0f}" fill="#7A4A22"/>')
    out.append(f'<circle cx="{x}" cy="{y - size * 0.95:.0f}" r="{size * 0.55:.0f}" fill="{shade}"/>')
    out.append(f'<circle cx="{x - size * 0.06:.0f}" cy="{y - size:.0f}" r="{size * 0.49:.0f}" fill="{crown}"/>')
    out.append(f'<circle cx="{x - size * 0.22:.0f}" cy="{y - size * 1.18:.0f}" r="{size * 0.14:.0f}" '
               f'fill="#FFFFFF" opacity="0.25"/>')


def scene():
    rnd = random.Random(1818)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           '  <!-- Around the arena: the meadow it stands on, far hills and sky above, nearer and\n'
           '       darker grass below. Its centre is the arena\'s; stretched evenly it covers any\n'
           '       window. Written by scripts/arena_art.py. -->',
           '<defs>',
           '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#3D8BE0"/><stop offset="1" stop-color="#A8D8F5"/></linearGradient>',
           '<linearGradient id="meadow" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#5CBF6E"/><stop offset="0.55" stop-color="#43B05C"/>'
           '<stop offset="1" stop-color="#2E7D40"/></linearGradient>',
           '<radialGradient id="vignette" cx="0.5" cy="0.5" r="0.75">'
           '<stop offset="0.6" stop-color="#1B2F52" stop-opacity="0"/>'
           '<stop offset="1" stop-color="#1B2F52" stop-opacity="0.35"/></radialGradient>',
           '</defs>',
           f'<rect width="{W}" height="{H}" fill="url(#meadow)"/>',
           f'<rect width="{W}" height="1200" fill="url(#sky)"/>']
    # Clouds in the sky, faint.
    for cx, cy, r in ((520, 420, 120), (640, 380, 150), (780, 430, 110), (2350, 250, 100), (2480, 210, 140),
                      (2620, 260, 105)):
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFFFFF" opacity="0.55"/>')
    # Far hills, pale, then nearer and greener ones: depth by colour and size.
    hill(out, 1020, 140, "#A8DDB5", rnd, 5)
    hill(out, 1130, 120, "#7CCB8C", rnd, 7)
    for i in range(9):
        tree(out, 120 + i * 370 + rnd.randint(-60, 60), 1200 + rnd.randint(-20, 30), 120 + rnd.randint(0, 40),
             "#5CBF6E", "#43B05C")
    hill(out, 1240, 60, "#5CBF6E", rnd, 9)
    # The meadow: tufts, lighter far up, darker and larger near the bottom; a few flowers.
    for _ in range(160):
        y = rnd.randint(1300, H - 40)
        depth = (y - 1300) / (H - 1300)
        x = rnd.randint(0, W)
        if FLOOR[0] - 140 < x < FLOOR[2] + 140 and RAIL[1] - 80 < y < RAIL[3] + 150:
            continue
        colour = "#2E7D40" if depth > 0.45 or rnd.random() < 0.4 else "#3B9A50"
        tuft(out, x, y, 40 + depth * 90, colour, rnd)
    for _ in range(40):
        y = rnd.randint(1400, H - 200)
        x = rnd.randint(20, W - 20)
        if FLOOR[0] - 160 < x < FLOOR[2] + 160 and RAIL[1] - 100 < y < RAIL[3] + 160:
            continue
        petal = rnd.choice(["#FFFFFF", "#FFC42E", "#FF8A7A"])
        r = 10 + int(12 * (y / H))
        for dx, dy in ((-r, 0), (r, 0), (0, -r), (0, r)):
            out.append(f'<circle cx="{x + dx}" cy="{y + dy}" r="{r}" fill="{petal}"/>')
        out.append(f'<circle cx="{x}" cy="{y}" r="{r * 0.8:.0f}" fill="#E6A100"/>')
    # Near bushes at the bottom, the darkest and largest.
    for i in range(7):
        cx = 60 + i * 520 + rnd.randint(-80, 80)
        cy = H - 120 + rnd.randint(-40, 40)
        r = 260 + rnd.randint(0, 80)
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#26683A"/>')
        out.append(f'<circle cx="{cx - 30}" cy="{cy - 30}" r="{r - 40}" fill="#2E7D40"/>')
        out.append(f'<circle cx="{cx - r * 0.4:.0f}" cy="{cy - r * 0.5:.0f}" r="{r * 0.18:.0f}" fill="#43B05C" opacity="0.6"/>')
    out.append(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dest", default=os.path.join(os.path.dirname(__file__), "..", "content", "art"))
    args = parser.parse_args()
    for name, text in (("2_fight_back.svg", back()), ("2_fight_bottom.svg", bottom()),
                       ("2_fight_scene.svg", scene())):
        with open(os.path.join(args.dest, name), "w", encoding="utf-8") as f:
            f.write(text)
        print(f"arena_art: wrote {name}")


if __name__ == "__main__":
    main()
