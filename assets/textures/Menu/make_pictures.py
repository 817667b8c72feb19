#!/usr/bin/env python3
"""Renders the menu's theatre pictures (Theatres/NAME.png, 800 x 450) from the game itself, and the
locked picture (Theatres/Locked.png, with a padlock, for the cards) and the locked backdrop
(Theatres/LockedBackdrop.png, without, for behind the mission page's card) from the first of them.

  python3 make_pictures.py BUILD_DIR

Each theatre is its free flight started from the theatre's AirStart marker, in flight, in a scratch
copy of the assets whose mission scene has no HUD; the game's own --screenshot under Xvfb renders
it at 1600 x 900, and the picture is that frame halved (each pixel the mean of four). The menu's
pages use them for the mission cards, the mission page's backdrop and the theatre carousels
(../../templates/Menu/make_pages.py).
"""
import importlib.machinery
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
THEATRES = ["Atoll", "Channel", "Desert", "Front", "Riviera", "Jungle"]
HUD = ("Controls", "Replay", "Messages", "End")  # the mission scene's canvases
RENDER = (1600, 900)

# The PNG reader of the theatre screenshot check (8-bit RGB or RGBA, as the game writes).
read_png = importlib.machinery.SourceFileLoader(
    "theatre_screenshots", os.path.join(ROOT, "tests", "scripts", "theatre-screenshots")).load_module().read_png


def write_png(path, rows):
    """8-bit RGB; each row filtered by its difference from the row above."""
    width, height = len(rows[0]), len(rows)
    raw, prev = bytearray(), bytes(width * 3)
    for row in rows:
        line = bytes(v for pixel in row for v in pixel)
        raw.append(2)
        raw += bytes((a - b) & 255 for a, b in zip(line, prev))
        prev = line

    def chunk(kind, body):
        return len(body).to_bytes(4, "big") + kind + body + zlib.crc32(kind + body).to_bytes(4, "big")
    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


def halve(rows):
    out = []
    for y in range(0, len(rows) - 1, 2):
        a, b = rows[y], rows[y + 1]
        out.append([tuple((a[x][k] + a[x + 1][k] + b[x][k] + b[x + 1][k] + 2) // 4 for k in range(3))
                    for x in range(0, len(a) - 1, 2)])
    return out


def locked(rows, padlock=True):
    """The picture grey, dark and blurred (block means of 16 x 16 pixels, blended), with a lock."""
    h, w, step = len(rows), len(rows[0]), 16
    small = [[sum(sum(rows[yy][xx]) for yy in range(y, min(h, y + step), 2) for xx in range(x, min(w, x + step), 2)) /
              (3 * len(range(y, min(h, y + step), 2)) * len(range(x, min(w, x + step), 2)))
              for x in range(0, w, step)] for y in range(0, h, step)]
    sh, sw = len(small), len(small[0])

    def soft(x, y):  # bilinear between the small picture's samples
        fx = min(max(0.0, (x - step / 2) / step), sw - 1.001)
        fy = min(max(0.0, (y - step / 2) / step), sh - 1.001)
        x0, y0 = int(fx), int(fy)
        tx, ty = fx - x0, fy - y0
        top = small[y0][x0] * (1 - tx) + small[y0][x0 + 1] * tx
        bottom = small[y0 + 1][x0] * (1 - tx) + small[y0 + 1][x0 + 1] * tx
        return top * (1 - ty) + bottom * ty

    cx, cy, unit = w / 2, h / 2, h / 9  # the lock: a body of 2 x 1.6 units under a shackle

    def lock(x, y):
        dx, dy = x - cx, y - (cy + 0.35 * unit)
        if abs(dx) < unit and abs(dy) < 0.8 * unit:
            hole = (dx * dx + (dy + 0.1 * unit) ** 2) ** 0.5 < 0.22 * unit or (abs(dx) < 0.08 * unit and 0 < dy < 0.45 * unit)
            return 0.35 if hole else 1.0
        sy = y - (cy - 0.45 * unit)
        r = (dx * dx + sy * sy) ** 0.5
        if sy < 0.01 * unit and 0.5 * unit < r < 0.75 * unit:
            return 1.0
        if 0 <= sy < 0.8 * unit and 0.5 * unit < abs(dx) < 0.75 * unit:
            return 1.0
        return 0.0

    out = []
    for y in range(h):
        line = []
        for x in range(w):
            v = 0.32 * soft(x, y) + 10
            if padlock and abs(x - cx) < 1.2 * unit and abs(y - cy) < 1.6 * unit:
                v = v + (225 - v) * lock(x, y)
            g = int(min(255, v))
            line.append((g, g, min(255, g + 8)))
        out.append(line)
    return out


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    game = os.path.join(sys.argv[1], "src", "app", "aileron")
    scratch = tempfile.mkdtemp(prefix="menu-pictures-")
    assets = os.path.join(scratch, "assets")
    shutil.copytree(os.path.join(ROOT, "assets"), assets)
    scene_file = os.path.join(assets, "scenes", "Mission.json")
    scene = json.load(open(scene_file))
    for o in scene["objects"]:
        if o.get("name") in HUD:  # the controller shows its canvases; without a canvas they draw nothing
            o["components"] = [c for c in o["components"] if c.get("type") != "Canvas"]
    json.dump(scene, open(scene_file, "w"))
    out_dir = os.path.join(HERE, "Theatres")
    os.makedirs(out_dir, exist_ok=True)
    first = None
    try:
        for n, name in enumerate(THEATRES):
            path = os.path.join(assets, "templates", "Missions", f"Free{name}.json")
            mission = json.load(open(path))
            start = mission["objects"][0]["components"][0]["objectives"][0]
            start.update({"initTrans": {"ref": f"Free{name}/Theatre/AirStart"}, "gearState": 1,
                          "initVel": [0, 0, 80], "throttle": 0.7})
            json.dump(mission, open(path, "w"))
            shot = os.path.join(scratch, f"{name}.png")
            subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {RENDER[0]}x{RENDER[1]}x24", game, "--assets", assets,
                            "--data-dir", os.path.join(scratch, "data"), "--mission", f"20:{n}",
                            "--window", f"{RENDER[0]}x{RENDER[1]}", "--screenshot", shot, "--frames", "90"],
                           check=True, capture_output=True, timeout=300)
            picture = halve(read_png(shot))
            write_png(os.path.join(out_dir, f"{name}.png"), picture)
            first = first or picture
            print("wrote", name)
        write_png(os.path.join(out_dir, "Locked.png"), locked(first))
        write_png(os.path.join(out_dir, "LockedBackdrop.png"), locked(first, padlock=False))
        print("wrote Locked and LockedBackdrop")
    finally:
        shutil.rmtree(scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
