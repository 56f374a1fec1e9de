#!/usr/bin/env python3
"""Makes pictures and animation frames, as SVG, from the drawings of the art folder.

A motion is one drawing transformed frame by frame: a turn, a squash, a fade, a bob. The
drawing names its moving parts with ids (<g id="body">); a motion gives, per part, expressions
of the frame's time for its scale, rotation, offset and opacity. A look is one drawing at one
size and the pictures and animations made of it. Both live in a TOML file (see
content/README.md, "Frame generator").

  art_frames.py ANIMATIONS --list                     one line per look: out,deps...|outputs...
  art_frames.py ANIMATIONS --look OUT --dest DIR      writes that look's SVG files under DIR
  art_frames.py ANIMATIONS --dest DIR                 writes every look

Files are written only when their text changes, so the rasteriser reruns only for them.
"""

import argparse
import ast
import copy
import math
import os
import sys
import tomllib
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

# Part properties a motion may animate; each is an expression (or a number).
PART_KEYS = ("sx", "sy", "scale", "rotate", "dx", "dy", "skewx", "opacity", "pivot")
MOTION_KEYS = ("frames", "parts", "segments", "source", "variant")


class AnimationFileError(Exception):
    pass


# ---- expressions -------------------------------------------------------------------------------

def _smooth(x):
    x = min(max(x, 0.0), 1.0)
    return x * x * (3.0 - 2.0 * x)


def _pulse(x, at, width):
    """1 at `at`, falling linearly to 0 at `width` either side."""
    return max(0.0, 1.0 - abs(x - at) / width)


FUNCTIONS = {
    "sin": math.sin, "cos": math.cos, "abs": abs, "min": min, "max": max, "sqrt": math.sqrt,
    "clamp": lambda x, lo, hi: min(max(x, lo), hi), "smooth": _smooth, "pulse": _pulse,
    "floor": math.floor,
}
CONSTANTS = {"pi": math.pi, "tau": math.tau}
_ALLOWED = (ast.Expression, ast.BinOp, ast.UnaryOp, ast.Constant, ast.Name, ast.Load, ast.Call,
            ast.IfExp, ast.Compare, ast.BoolOp, ast.Add, ast.Sub, ast.Mult, ast.Div, ast.Pow,
            ast.Mod, ast.USub, ast.UAdd, ast.Lt, ast.LtE, ast.Gt, ast.GtE, ast.Eq, ast.NotEq,
            ast.And, ast.Or)


class Expr:
    """An arithmetic expression of the frame variables t, u, i, n; nothing else can run."""

    def __init__(self, text):
        self.text = str(text)
        try:
            tree = ast.parse(self.text, mode="eval")
        except SyntaxError as e:
            raise AnimationFileError(f"bad expression '{self.text}': {e.msg}") from None
        for node in ast.walk(tree):
            if not isinstance(node, _ALLOWED):
                raise AnimationFileError(f"'{self.text}': {type(node).__name__} is not allowed")
            if isinstance(node, ast.Call) and not (
                    isinstance(node.func, ast.Name) and node.func.id in FUNCTIONS):
                raise AnimationFileError(f"'{self.text}': unknown function")
        self.code = compile(tree, "<expr>", "eval")

    def __call__(self, frame_vars):
        names = dict(CONSTANTS)
        names.update(FUNCTIONS)
        names.update(frame_vars)
        try:
            return float(eval(self.code, {"__builtins__": {}}, names))
        except NameError as e:
            raise AnimationFileError(f"'{self.text}': {e}") from None


def number_or_expr(value):
    if isinstance(value, (int, float)):
        return lambda _vars, v=float(value): v
    return Expr(value)


# ---- drawings ----------------------------------------------------------------------------------

class Drawing:
    def __init__(self, path):
        self.path = path
        try:
            self.tree = ET.parse(path)
        except (OSError, ET.ParseError) as e:
            raise AnimationFileError(f"{path}: {e}") from None
        root = self.tree.getroot()
        box = root.get("viewBox")
        if box:
            self.box = [float(v) for v in box.replace(",", " ").split()]
        else:
            self.box = [0.0, 0.0, float(root.get("width")), float(root.get("height"))]

    def render(self, size, parts, variant):
        """The drawing at `size` design units with the parts transformed. Elements marked
        data-variant="a b" are drawn only when `variant` (names apart by spaces; "" stands for
        "default") names one of theirs; unmarked elements are always drawn."""
        root = copy.deepcopy(self.tree.getroot())
        root.set("width", fmt(size[0]))
        root.set("height", fmt(size[1]))
        root.set("viewBox", " ".join(fmt(v) for v in self.box))
        shown = set((variant or "default").split())
        for el in root.iter():
            marks = el.attrib.pop("data-variant", None)
            if marks is not None and not shown.intersection(marks.split()):
                el.set("display", "none")
        for part_id, props in parts.items():
            target = root if part_id == "*" else find_id(root, part_id)
            if target is None:
                raise AnimationFileError(f"{self.path}: no part with id '{part_id}'")
            if part_id == "*":
                group = ET.Element(f"{{{SVG_NS}}}g")
                for child in list(root):
                    root.remove(child)
                    group.append(child)
                root.append(group)
                target = group
            apply_transform(target, props, self.box)
        return ET.tostring(root, encoding="unicode") + "\n"


def find_id(root, part_id):
    for el in root.iter():
        if el.get("id") == part_id:
            return el
    return None


def fmt(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def apply_transform(el, props, box):
    x0, y0, w, h = box
    px, py = props.get("pivot", (0.5, 0.5))
    px, py = x0 + px * w, y0 + py * h
    sx = props.get("sx", 1.0) * props.get("scale", 1.0)
    sy = props.get("sy", 1.0) * props.get("scale", 1.0)
    dx = props.get("dx", 0.0) * w
    dy = props.get("dy", 0.0) * h
    steps = [f"translate({fmt(px + dx)} {fmt(py + dy)})"]
    if props.get("rotate", 0.0):
        steps.append(f"rotate({fmt(props['rotate'])})")
    if props.get("skewx", 0.0):
        steps.append(f"skewX({fmt(props['skewx'])})")
    if sx != 1.0 or sy != 1.0:
        steps.append(f"scale({fmt(sx)} {fmt(sy)})")
    steps.append(f"translate({fmt(-px)} {fmt(-py)})")
    old = el.get("transform")
    el.set("transform", " ".join(steps) + (f" {old}" if old else ""))
    if "opacity" in props:
        o = min(max(props["opacity"], 0.0), 1.0)
        el.set("opacity", fmt(o * float(el.get("opacity", "1"))))


# ---- animation file --------------------------------------------------------------------------------------

class Segment:
    def __init__(self, name, table):
        self.frames = int(table.get("frames", 1))
        if self.frames < 1:
            raise AnimationFileError(f"motion {name}: frames must be at least 1")
        self.source = table.get("source")
        self.variant = table.get("variant", "")
        self.parts = {}
        for part_id, props in table.get("parts", {}).items():
            unknown = set(props) - set(PART_KEYS)
            if unknown:
                raise AnimationFileError(f"motion {name}, part {part_id}: unknown {sorted(unknown)}")
            self.parts[part_id] = {
                k: (tuple(v) if k == "pivot" else number_or_expr(v)) for k, v in props.items()}

    def evaluate(self, frame_vars):
        out = {}
        for part_id, props in self.parts.items():
            out[part_id] = {k: (v if k == "pivot" else v(frame_vars)) for k, v in props.items()}
        return out


class Motion:
    def __init__(self, name, table):
        unknown = set(table) - set(MOTION_KEYS)
        if unknown:
            raise AnimationFileError(f"motion {name}: unknown {sorted(unknown)}")
        tables = table["segments"] if "segments" in table else [table]
        self.segments = [Segment(name, t) for t in tables]
        self.frames = sum(s.frames for s in self.segments)

    def frame_list(self):
        """(segment, variables) per frame. t runs over [0, 1) through the whole motion (a loop
        returns to its start), u over [0, 1] (a one-shot ends on its last pose); k and m are the
        frame's index and count within its segment, su its progress there."""
        out = []
        i = 0
        for seg in self.segments:
            for k in range(seg.frames):
                v = {"i": i, "n": self.frames, "t": i / self.frames,
                     "u": i / (self.frames - 1) if self.frames > 1 else 1.0,
                     "k": k, "m": seg.frames, "su": k / (seg.frames - 1) if seg.frames > 1 else 1.0}
                out.append((seg, v))
                i += 1
        return out


# What a look's picture may say besides its name: another drawing, a variant, another size.
PICTURE_KEYS = ("source", "variant", "size")

# Names a motion's expressions see besides a look's own `vars`.
FRAME_VARS = ("t", "u", "i", "n", "k", "m", "su")


class AnimationRef:
    """One animation of a look: a motion, optionally from another drawing, with the motion's
    variant replaced and extra variables for its expressions (one motion serves a walk to the
    left and, with `side = 1`, to the right)."""

    KEYS = ("motion", "source", "variant", "vars")

    def __init__(self, look, name, ref, motions):
        table = {"motion": ref} if isinstance(ref, str) else ref
        unknown = set(table) - set(self.KEYS)
        if unknown:
            raise AnimationFileError(f"look {look}, animation {name}: unknown {sorted(unknown)}")
        if table.get("motion") not in motions:
            raise AnimationFileError(f"look {look}: no motion '{table.get('motion')}'")
        self.motion = motions[table["motion"]]
        self.source = table.get("source")
        self.variant = table.get("variant")
        self.vars = {}
        for var, value in table.get("vars", {}).items():
            if var in FRAME_VARS or var in FUNCTIONS or var in CONSTANTS:
                raise AnimationFileError(f"look {look}, animation {name}: '{var}' is a built-in name")
            if not isinstance(value, (int, float)):
                raise AnimationFileError(f"look {look}, animation {name}: '{var}' must be a number")
            self.vars[var] = float(value)


class Look:
    def __init__(self, table, motions, art_dir):
        self.out = table["out"]
        self.source = table["source"]
        self.size = table["size"]
        self.art_dir = art_dir
        self.pictures = {}
        for name, value in table.get("pictures", {"main": ""}).items():
            value = value if isinstance(value, dict) else {"variant": value}
            unknown = set(value) - set(PICTURE_KEYS)
            if unknown:
                raise AnimationFileError(f"look {self.out}, picture {name}: unknown {sorted(unknown)}")
            self.pictures[name] = value
        self.animations = {}
        for name, ref in table.get("animations", {}).items():
            self.animations[name] = AnimationRef(self.out, name, ref, motions)

    def source_path(self, rel):
        return os.path.join(self.art_dir, rel or self.source)

    def sources(self):
        rels = {self.source}
        for value in self.pictures.values():
            if value.get("source"):
                rels.add(value["source"])
        for ref in self.animations.values():
            rels.add(ref.source or self.source)
            rels.update(s.source for s in ref.motion.segments if s.source)
        return sorted(self.source_path(r) for r in rels)

    def outputs(self):
        files = [f"{self.out}/{name}.svg" for name in self.pictures]
        for name, ref in self.animations.items():
            files += [f"{self.out}/{name}_{k:04d}.svg" for k in range(1, ref.motion.frames + 1)]
        return files

    def render(self):
        """(relative file name, SVG text) of every picture and frame of the look."""
        drawings = {}

        def drawing(path):
            if path not in drawings:
                drawings[path] = Drawing(path)
            return drawings[path]

        for name, value in self.pictures.items():
            d = drawing(self.source_path(value.get("source")))
            size = value.get("size", self.size)
            yield f"{self.out}/{name}.svg", d.render(size, {}, value.get("variant", ""))
        for name, ref in self.animations.items():
            for k, (seg, frame_vars) in enumerate(ref.motion.frame_list(), start=1):
                d = drawing(self.source_path(seg.source or ref.source))
                frame_vars.update(ref.vars)
                variant = seg.variant if ref.variant is None else ref.variant
                text = d.render(self.size, seg.evaluate(frame_vars), variant)
                yield f"{self.out}/{name}_{k:04d}.svg", text


def load_animation_file(path):
    try:
        with open(path, "rb") as f:
            data = tomllib.load(f)
    except (OSError, tomllib.TOMLDecodeError) as e:
        raise AnimationFileError(f"{path}: {e}") from None
    art_dir = os.path.join(os.path.dirname(os.path.abspath(path)), data.get("sources", "."))
    motions = {name: Motion(name, t) for name, t in data.get("motions", {}).items()}
    looks = [Look(t, motions, art_dir) for t in data.get("looks", [])]
    seen = set()
    for look in looks:
        if look.out in seen:
            raise AnimationFileError(f"{path}: look {look.out} twice")
        seen.add(look.out)
    return looks


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)
    return True


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("animations")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--look")
    parser.add_argument("--dest")
    args = parser.parse_args(argv)
    try:
        looks = load_animation_file(args.animations)
        if args.look:
            looks = [l for l in looks if l.out == args.look]
            if not looks:
                raise AnimationFileError(f"{args.animations}: no look {args.look}")
        if args.list:
            for look in looks:
                print(",".join([look.out] + look.sources()) + "|" + ",".join(look.outputs()))
            return 0
        if not args.dest:
            raise AnimationFileError("--dest is needed to write")
        for look in looks:
            for rel, text in look.render():
                write_if_changed(os.path.join(args.dest, rel), text)
        return 0
    except AnimationFileError as e:
        print(f"art_frames: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
