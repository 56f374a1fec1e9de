#!/usr/bin/env python3
"""The same fight on every CPU.

ReplayFixtures: each replay of tests/fixtures/replays plays back, on this build, to the end it
recorded (status 0).

SameFightOnBothCpus: this build (x86-64) and another (ARM64, run under qemu-aarch64-static) play
the same fights, and everything they print or write must be the same bytes: the headless demo's
scripted fights (its lines, its recorded replay with the end's position hash, its analytics
record and its saved progress), the replay fixtures (verdict and position hash) and a simulator
run for a fixed seed. The hashes of both builds are printed side by side.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import unittest

ARGS = None

SCRIPTED_LEVELS = ["loc1.tutorial", "loc1.level03", "loc1.level07"]
SIM_ARGS = ["--level", "loc1.level04", "--level", "loc1.level09", "--aim", "lowest",
            "--aim", "random", "--aim", "best:2", "--runs", "2", "--seed", "5489",
            "--threads", "2", "--format", "json"]


class Build:
    def __init__(self, name, arena, sim, emulator):
        self.name, self.arena, self.sim = name, arena, sim
        self.prefix = [emulator] if emulator else []

    def run(self, program, args, home):
        env = dict(os.environ)
        for key in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(key, None)
        env["TMPDIR"] = home
        env["XDG_DATA_HOME"] = os.path.join(home, "xdg")
        os.makedirs(env["XDG_DATA_HOME"], exist_ok=True)
        done = subprocess.run(self.prefix + [program] + args, env=env, capture_output=True,
                              text=True, timeout=900)
        return done.returncode, done.stdout, done.stderr


def fixtures():
    folder = ARGS.fixtures
    files = sorted(f for f in os.listdir(folder) if f.endswith(".json"))
    return [os.path.join(folder, f) for f in files]


def replay(build, fixture, home):
    status, out, err = build.run(build.arena, ["--headless", "--replay", fixture], home)
    found = re.search(r"position hash ([0-9a-f]{16})", out)
    return status, out, err, found.group(1) if found else None


def read(path):
    with open(path, "rb") as f:
        return f.read()


class ReplayFixtures(unittest.TestCase):
    def test_every_fixture_plays_back_to_its_recorded_end(self):
        build = Build("this build", ARGS.arena, ARGS.sim, ARGS.emulator)
        self.assertGreaterEqual(len(fixtures()), 3, "three replay fixtures at least")
        for fixture in fixtures():
            with self.subTest(fixture=os.path.basename(fixture)), tempfile.TemporaryDirectory() as home:
                status, out, err, found = replay(build, fixture, home)
                self.assertEqual(status, 0, f"{out}{err}(recorded on other content? "
                                            "scripts/record-replay-fixtures records them again)")
                self.assertIn("replay: the same end as the recording", out)
                self.assertIsNotNone(found, out)


class SameFightOnBothCpus(unittest.TestCase):
    def setUp(self):
        if not ARGS.other_arena:
            self.skipTest("no other build given (--other-arena)")
        self.builds = [Build("x86-64", ARGS.arena, ARGS.sim, ARGS.emulator),
                       Build("arm64", ARGS.other_arena, ARGS.other_sim, ARGS.other_emulator)]

    def test_the_scripted_fights_print_write_and_hash_the_same(self):
        for level in SCRIPTED_LEVELS:
            with self.subTest(level=level):
                seen = []
                for build in self.builds:
                    with tempfile.TemporaryDirectory() as home:
                        data = os.path.join(home, "data")
                        os.mkdir(data)
                        status, out, err = build.run(
                            build.arena, ["--headless", "--level", level, "--data", data,
                                          "--record", os.path.join(data, "fight.json")], home)
                        self.assertEqual(status, 0, f"{build.name}: {out}{err}")
                        files = {name: read(os.path.join(data, name)) for name in
                                 ("fight.json", "analytics.jsonl", "GameObjects/PlayerProgress.json")}
                        found = re.search(rb'"hash": "([0-9a-f]{16})"', files["fight.json"])
                        self.assertIsNotNone(found, f"{build.name}: no end hash in the replay")
                        seen.append((build.name, out.replace(data, "DATA"), files, found.group(1).decode()))
                print(f"scripted fight {level}: " +
                      ", ".join(f"{name} hash {h}" for name, _, _, h in seen), flush=True)
                (_, out_a, files_a, hash_a), (_, out_b, files_b, hash_b) = seen
                self.assertEqual(hash_a, hash_b, "the position hashes")
                self.assertEqual(out_a, out_b, "the lines printed")
                for name in files_a:
                    self.assertEqual(files_a[name], files_b[name], name)

    def test_every_replay_fixture_has_the_same_verdict_and_hash(self):
        self.assertGreaterEqual(len(fixtures()), 3, "three replay fixtures at least")
        for fixture in fixtures():
            with self.subTest(fixture=os.path.basename(fixture)):
                seen = []
                for build in self.builds:
                    with tempfile.TemporaryDirectory() as home:
                        status, out, err, found = replay(build, fixture, home)
                        self.assertEqual(status, 0, f"{build.name}: {out}{err}")
                        self.assertIsNotNone(found, f"{build.name}: {out}")
                        seen.append((build.name, out, found))
                print(f"replay {os.path.basename(fixture)}: " +
                      ", ".join(f"{name} hash {h}" for name, _, h in seen), flush=True)
                self.assertEqual(seen[0][2], seen[1][2], "the position hashes")
                self.assertEqual(seen[0][1], seen[1][1], "the lines printed")

    def test_the_simulator_prints_the_same_numbers_for_a_fixed_seed(self):
        printed = []
        for build in self.builds:
            with tempfile.TemporaryDirectory() as home:
                status, out, err = build.run(build.sim, SIM_ARGS, home)
                self.assertEqual(status, 0, f"{build.name}: {out}{err}")
                self.assertEqual(len(out.splitlines()), 6, out)
                printed.append(out)
        self.assertEqual(printed[0], printed[1])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--arena", required=True)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--emulator")
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--other-arena")
    parser.add_argument("--other-sim")
    parser.add_argument("--other-emulator")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
