#!/usr/bin/env python3
"""Writes the plain mission targets: buildings, a hangar, a bunker and a fuel tank (kind 5, each
with an intact and a wrecked model), a gun site, and neutral objects (crates, a tent, a radio mast).

Models are primitive shapes (ProceduralModel); ground level is y = 0 and the front faces -z.
Run from anywhere: python3 make_targets.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = {"X": "Sounds/explosion", "H": "Sounds/hit"}
CHAR = [0.17, 0.16, 0.15]   # burnt material
ASH = [0.3, 0.28, 0.26]


def box(size, at, color, rot=(0, 0, 0)):
    return {"kind": "box", "size": list(size), "at": list(at), "rot": list(rot), "color": color}


def cyl(radius, height, at, color, rot=(0, 0, 0), kind="cylinder"):
    return {"kind": kind, "radius": radius, "height": height, "at": list(at), "rot": list(rot), "color": color}


def gable(width, height, depth, base, color):
    """A pitched roof with its ridge along x, eaves at y = base."""
    y = base + height / 2
    return [{"kind": "wedge", "size": [width, height, depth / 2], "at": [0, y, -depth / 4], "rot": [0, 180, 0], "color": color},
            {"kind": "wedge", "size": [width, height, depth / 2], "at": [0, y, depth / 4], "color": color}]


def rubble(width, depth, height, color=CHAR):
    """A burnt heap roughly width x depth, a few chunks tilted every way."""
    w, d, h = width, depth, height
    return [box((w * 0.9, h * 0.35, d * 0.9), (0, h * 0.17, 0), ASH),
            box((w * 0.45, h * 0.6, d * 0.4), (-w * 0.2, h * 0.35, d * 0.15), color, (6, 18, 9)),
            box((w * 0.35, h * 0.5, d * 0.35), (w * 0.25, h * 0.3, -d * 0.2), color, (-8, -25, 4)),
            box((w * 0.3, h, d * 0.08), (w * 0.3, h * 0.5, d * 0.42), color, (0, 5, -6)),  # a wall left standing
            box((w * 0.2, h * 0.3, d * 0.25), (-w * 0.32, h * 0.2, -d * 0.3), ASH, (12, 40, -10))]


def target(name, size, blood, threshold, kind, big, intact, wreck=None, smoke=True):
    w, h, d = size
    comp = {"component": "Target", "type": kind, "fullblood": blood, "blood": blood, "threshold": threshold}
    comp.update(SOUNDS)
    if smoke:
        comp["smoke"] = "Effects/SmokeColumn"
    comp["bigExp"] = big
    children = [{"name": "Intact", "components": [{"type": "ProceduralModel", "shapes": intact}]}]
    if wreck:
        comp["live"] = {"ref": name + "/Intact"}
        comp["dead"] = {"ref": name + "/Wreck"}
        children.append({"name": "Wreck", "active": False, "components": [{"type": "ProceduralModel", "shapes": wreck}]})
    root = {"name": name,
            "components": [{"type": "BoxCollider", "size": [w, h, d], "center": [0, h / 2, 0]}, comp],
            "children": children}
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")


def windows(width, depth, y, count, color=(0.16, 0.2, 0.26)):
    c = list(color)
    out = []
    for k in range(count):
        x = -width / 2 + width * (k + 0.5) / count
        out.append(box((1.6, 1.8, 0.2), (x, y, -depth / 2 - 0.05), c))
        out.append(box((1.6, 1.8, 0.2), (x, y, depth / 2 + 0.05), c))
    return out


def main():
    wall, roof = [0.74, 0.68, 0.56], [0.58, 0.26, 0.18]
    target("Building", (20, 12, 16), 1500, 0, 5, "Effects/BigExplosion",
           [box((20, 8.5, 16), (0, 4.25, 0), wall)] + gable(21, 3.5, 17, 8.5, roof) +
           windows(20, 16, 3, 5) + windows(20, 16, 6.4, 5) +
           [box((2.4, 3, 0.2), (0, 1.5, -8.1), [0.35, 0.22, 0.14]),
            box((1.2, 2.5, 1.2), (6, 11, 3), [0.5, 0.3, 0.25])],  # chimney
           rubble(22, 17, 4))

    metal, door = [0.46, 0.5, 0.44], [0.25, 0.27, 0.25]
    target("Hangar", (40, 14, 30), 3000, 20, 5, "Effects/BigExplosion",
           [box((40, 9, 30), (0, 4.5, 0), metal), box((26, 8, 0.3), (0, 4, -15.1), door)] +
           gable(41, 5, 31, 9, [0.38, 0.42, 0.37]),
           rubble(44, 32, 5))

    concrete = [0.56, 0.56, 0.52]
    target("Bunker", (12, 4, 12), 4000, 60, 5, "Effects/BigExplosion",
           [box((12, 3, 12), (0, 1.5, 0), concrete), box((13, 1, 13), (0, 3.5, 0), [0.5, 0.5, 0.47]),
            box((6, 0.5, 0.2), (0, 2.2, -6.05), [0.08, 0.08, 0.08])],
           [box((12, 1.2, 12), (0, 0.6, 0), ASH), box((6, 1, 7), (-3, 1.4, 2), CHAR, (10, 12, 14)),
            box((5, 0.9, 6), (3.2, 1.3, -2.5), CHAR, (-12, -8, -9))])

    steel = [0.78, 0.79, 0.8]
    target("FuelTank", (10, 8, 10), 600, 0, 5, "Effects/BigExplosion",
           [cyl(5, 7, (0, 3.5, 0), steel), {"kind": "sphere", "radius": 5, "scale": [1, 0.22, 1], "at": [0, 7, 0], "color": steel},
            cyl(5.05, 0.5, (0, 2.5, 0), [0.7, 0.2, 0.15]), box((0.6, 7.6, 0.3), (0, 3.8, -5.1), [0.3, 0.3, 0.3])],
           [cyl(5, 1.4, (0, 0.7, 0), CHAR), box((4, 3, 0.4), (-2, 1.8, -4.2), ASH, (0, 20, 25)),
            box((3.5, 2.5, 0.4), (2.5, 1.4, 3.5), CHAR, (0, -30, -35))])

    sand, gun = [0.6, 0.54, 0.38], [0.22, 0.24, 0.22]
    target("GunSite", (8, 2, 8), 400, 0, 9, "Effects/Explosion",
           [cyl(4, 1.4, (0, 0.7, 0), sand), cyl(3.1, 1.45, (0, 0.74, 0), [0.42, 0.38, 0.27]),
            cyl(0.5, 1.6, (0, 0.8, 0), gun), box((1.4, 0.8, 1.6), (0, 1.8, 0), gun),
            cyl(0.12, 3.6, (-0.3, 3, -1.2), gun, (-60, 0, 0)), cyl(0.12, 3.6, (0.3, 3, -1.2), gun, (-60, 0, 0))])

    wood = [0.55, 0.4, 0.22]
    target("Crates", (4, 2, 4), 60, 0, 10, "Effects/Explosion",
           [box((1.8, 1.8, 1.8), (-1, 0.9, -1), wood), box((1.8, 1.8, 1.8), (1, 0.9, -0.8), [0.5, 0.36, 0.2], (0, 12, 0)),
            box((1.6, 1.6, 1.6), (0.2, 0.8, 1.1), [0.6, 0.45, 0.26], (0, -8, 0))], smoke=False)

    canvas = [0.56, 0.52, 0.36]
    target("Tent", (6, 3, 6), 100, 0, 10, "Effects/Explosion", gable(6, 3, 6, 0, canvas), smoke=False)

    red, white = [0.72, 0.16, 0.14], [0.9, 0.9, 0.88]
    mast = [cyl(0.35, 5, (0, 2.5 + 5 * k, 0), red if k % 2 == 0 else white) for k in range(6)]
    target("RadioMast", (2, 30, 2), 300, 0, 10, "Effects/Explosion",
           mast + [box((2, 0.2, 2), (0, 30.1, 0), red), box((3, 2.4, 2.5), (2.5, 1.2, 0), [0.5, 0.5, 0.45])], smoke=False)


if __name__ == "__main__":
    main()
