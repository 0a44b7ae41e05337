#!/usr/bin/env python3
"""Replays random voyages through two builds of voyage-transcript and compares
their transcripts byte for byte.

    scripts/replay-compare.py REFERENCE NEW [--count N] [--seed S] [--jobs J]

REFERENCE and NEW are voyage-transcript executables, say one built from main
before a change and one built from the change. Each case is a folder with a
random ship file (valid, damaged, cut short or missing), a font that is there
or not, a random key script (ship entry, crew, date, then many watches with
{Screen} marks often) and random answers for the error boxes. A case that
differs is kept in a folder whose name is printed, with both transcripts, so
that it can be replayed by hand. Exit status 0 when every case agrees.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

FONT = "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf"

LABELS = [
    "Ship name", "Size value", "Sail grade", "Rig",
    "Seamanship port watch", "Seamanship starboard watch",
    "Shipwright port watch", "Shipwright starboard watch",
    "Hazardrating port watch", "Hazardrating starboard watch",
    "Hull factor maximum", "Hull damage", "Tightness maximum",
    "Tightness damage", "Rigging maximum", "Rigging damage",
]


def number(rng, low, high):
    """A number text as a person might write it in the ship file."""
    kind = rng.random()
    if kind < 0.6:
        return str(rng.randint(low, high))
    if kind < 0.75:
        return "%.*f" % (rng.randint(1, 3), rng.uniform(low, high))
    if kind < 0.8:
        return "-" + str(rng.randint(0, high))
    if kind < 0.85:
        return rng.choice(["", " ", "abc", "1e3", "2.5E1", "&H1F", "1D2", "\"42\"", "9" * 40])
    return str(rng.randint(0, 2000))


def ship_values(rng):
    name = rng.choice(["Seawolf", "Kestrel", "Pinda", "Sea, Lion", "X", ""])
    if rng.random() < 0.8:
        name += " " + str(rng.randint(10, 99))
    if "," in name or rng.random() < 0.1:
        name = '"' + name + '"'
    values = [name, number(rng, 2, 19),
              rng.choice(["A", "B", "C", "D", "E", "a", "F", ""]),
              rng.choice(["Square", "Mixed", "Venyn", "square", "Junk"])]
    for _ in range(6):
        values.append(number(rng, 20, 100))
    for _ in range(3):
        values.append(number(rng, 20, 2000))
        values.append(number(rng, 0, 30) if rng.random() < 0.5 else "0")
    return values


def ship_file(rng):
    """The bytes of a ship file, or None for no file."""
    kind = rng.random()
    if kind < 0.05:
        return None
    values = ship_values(rng)
    end = rng.choice(["\r\n", "\n", "\r\n", "\n\r", "\r"])
    lines = [LABELS[i] + "," + values[i] for i in range(16)]
    data = end.join(lines) + (end if rng.random() < 0.8 else "")
    data = data.encode("latin-1")
    if kind < 0.15:
        data = data[: rng.randint(0, len(data))]
    elif kind < 0.22:
        data = bytearray(data)
        for _ in range(rng.randint(1, 6)):
            data[rng.randrange(len(data))] = rng.randrange(256)
        data = bytes(data)
    elif kind < 0.25:
        data = bytes(rng.randrange(256) for _ in range(rng.randint(0, 400)))
    return data


def typed(rng, choices):
    """One typed entry: mostly a plain number, sometimes keys that make no number."""
    kind = rng.random()
    if kind < 0.75:
        text = str(rng.choice(choices))
    elif kind < 0.85:
        text = ""
    elif kind < 0.9:
        text = "-" + str(rng.choice(choices))
    else:
        keys = list("0123456789.-+eEdD&Hx ") + ["{Backspace}", "{{", "{Left}", "{Esc}"]
        text = "".join(rng.choice(keys) for _ in range(rng.randint(1, 6)))
    if rng.random() < 0.05:
        text += "{Backspace}" + str(rng.randint(0, 9))
    return text + "\n"


def key_script(rng):
    screen = rng.choice([0.1, 0.4, 0.9])
    out = []

    def mark():
        if rng.random() < screen:
            out.append("{Screen}")

    mark()
    out.append(typed(rng, list(range(0, 46)) + [0, 0, 1.5, 2.5]))
    mark()
    for _ in range(6):
        out.append(typed(rng, [0, 0, 30, 55, 62, 80, 95, 100, 200]))
        mark()
    out.append(typed(rng, list(range(0, 14))))
    mark()
    out.append(typed(rng, list(range(0, 32))))
    mark()
    out.append(typed(rng, list(range(0, 8))))
    mark()
    watch_keys = "0123456789AaGg"
    end_keys = "IiSsRrOo"
    for _ in range(rng.randint(0, 400)):
        if rng.random() < 0.1:
            out.append(rng.choice(["x", "{Esc}", "{F1}", "{Up}", "!", " "]))
        out.append(rng.choice(watch_keys if rng.random() < 0.9 else watch_keys + "A" * 10 + "G" * 10))
        mark()
        if rng.random() < 0.05:
            out.append(rng.choice("xZ9.!"))
        out.append(rng.choice(end_keys))
        mark()
    if rng.random() < 0.5:
        out.append(rng.choice(["x", "{Screen}x", "{Screen}"]))
    return "".join(out)


def answers(rng):
    if rng.random() < 0.5:
        return None
    return "".join("n" if rng.random() < 0.1 else "y" for _ in range(rng.randint(0, 20)))


def make_case(folder, seed):
    rng = random.Random(seed)
    data = ship_file(rng)
    if data is not None:
        with open(os.path.join(folder, "ship.dat"), "wb") as f:
            f.write(data)
    fonts = os.path.join(folder, "systemroot", "fonts")
    os.makedirs(fonts)
    if rng.random() < 0.9:
        os.symlink(FONT, os.path.join(fonts, "DroidSansMono.ttf"))
    with open(os.path.join(folder, "script.txt"), "w", encoding="latin-1") as f:
        f.write(key_script(rng))
    return answers(rng)


def run(exe, folder, ans):
    args = [exe] + (["--answers", ans] if ans is not None else [])
    env = dict(os.environ, SYSTEMROOT=os.path.join(folder, "systemroot"))
    with open(os.path.join(folder, "script.txt"), "rb") as script:
        done = subprocess.run(args, cwd=folder, stdin=script, capture_output=True, env=env, timeout=120)
    return done.returncode, done.stdout, done.stderr


def compare(reference, new, seed, root):
    folder = tempfile.mkdtemp(prefix="case-%d-" % seed, dir=root)
    ans = make_case(folder, seed)
    a = run(reference, folder, ans)
    b = run(new, folder, ans)
    if a == b:
        shutil.rmtree(folder)
        return seed, None, len(a[1])
    with open(os.path.join(folder, "reference.out"), "wb") as f:
        f.write(a[1])
    with open(os.path.join(folder, "new.out"), "wb") as f:
        f.write(b[1])
    with open(os.path.join(folder, "answers"), "w") as f:
        f.write(ans if ans is not None else "")
    return seed, folder, len(a[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("reference")
    parser.add_argument("new")
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--keep", default=None, help="folder for cases that differ")
    options = parser.parse_args()
    reference = os.path.abspath(options.reference)
    new = os.path.abspath(options.new)
    root = options.keep or tempfile.mkdtemp(prefix="replay-compare-")
    os.makedirs(root, exist_ok=True)

    seeds = range(options.seed, options.seed + options.count)
    differ = []
    total = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        for seed, folder, size in pool.map(lambda s: compare(reference, new, s, root), seeds):
            total += size
            if folder:
                differ.append(folder)
                print("differs: seed %d, kept in %s" % (seed, folder), flush=True)
    print("%d cases, %d differ, %.1f MB of transcript compared" % (options.count, len(differ), total / 1e6))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
