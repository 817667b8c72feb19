#!/usr/bin/env python3
"""Writes the survival missions: one per theatre (Missions/Survival<Theatre>.json, from the theatre
descriptions in ../Theatres/make_theatres.py) and the test field's (Missions/TestSurvival.json),
with their English and Chinese texts.

A survival mission places the player in the air before the theatre's airfield, then loops: spawn
the wave (type 7), fight it (type 6), back to the spawn. The waves are the game's standard table
(SurvivalWaves), its last 10 repeating for ever; they come in at eight markers on a ring about
the arena, facing its centre. The test field adds a range of guns to fly through.
Run after changing a theatre: python3 make_survival.py
"""
import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.dirname(HERE)
ASSETS = os.path.dirname(TEMPLATES)
REPEAT = 10        # trailing waves of the table that cycle once it runs out
RING = 1600        # m: radius of the spawn markers' ring
ALTITUDES = (600, 700)  # m above the airfield: inner and outer markers alternate


def theatres():
    spec = importlib.util.spec_from_file_location("make_theatres", os.path.join(TEMPLATES, "Theatres", "make_theatres.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.THEATRES


def marker(name, at, facing=None):
    m = {"name": name, "position": [round(c, 1) for c in at]}
    if facing is not None:
        m["rotation"] = [0, round(facing, 1), 0]
    return m


def spawn_ring(centre, ground):
    """Markers 0..7: 0-3 at the four quarters, 4-7 between them, each facing the centre."""
    cx, cz = centre
    out = []
    for k in range(8):
        a = math.radians(90 * k if k < 4 else 90 * (k - 4) + 45)
        x, z = cx + RING * math.sin(a), cz + RING * math.cos(a)
        out.append(marker(f"Spawn{k}", (x, ground + ALTITUDES[k // 4], z), math.degrees(math.atan2(cx - x, cz - z))))
    return out


def mission(name, theatre, start_ref, centre, ground, extra=()):
    objectives = [
        {"type": 100, "initTrans": {"ref": start_ref}, "initVel": [0, 0, 80], "throttle": 0.7, "gearState": 1,
         "countdown": 30},
        {"type": 7, "countdown": 150},
        {"type": 6},
    ]
    spawns = spawn_ring(centre, ground)
    return {"objects": [{
        "name": name,
        "components": [
            {"type": "Mission", "texts": f"Missions/{name}_en", "objectives": objectives, "waveRepeat": REPEAT,
             "enemyTrans": [{"ref": f"{name}/{s['name']}"} for s in spawns]},
            {"type": "SurvivalWaves", "mission": {"ref": name}},
        ],
        "children": [{"name": "Theatre", "template": f"Theatres/{theatre}"}] + spawns + list(extra),
    }]}


def gun_range(top):
    """The test field's guns beside the strip: four light guns and two flak batteries."""
    sites = [("LightAA", (-350, 700)), ("LightAA", (350, 700)), ("LightAA", (-350, 1300)), ("LightAA", (350, 1300)),
             ("FlakBattery", (-500, 1000)), ("FlakBattery", (500, 1000))]
    return [{"name": f"{kind}{k}", "template": f"Ground/{kind}", "position": [x, top, z]}
            for k, (kind, (x, z)) in enumerate(sites)]


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def texts(name, en, zh):
    # One line per objective, then the failure text (none: the game's own).
    for lang, title in (("en", en), ("zh", zh)):
        with open(os.path.join(ASSETS, "text", "Missions", f"{name}_{lang}.txt"), "w", encoding="utf-8") as f:
            f.write(title + "\n\n\n\n")


def main():
    for t in theatres():
        name = "Survival" + t["name"]
        af = t["airfield"]
        centre = (af["at"][0] / 2, af["at"][1] / 2)  # between the airfield and the middle of the map
        write(os.path.join(HERE, name + ".json"), mission(name, t["name"], f"{name}/Theatre/AirStart", centre, af["height"]))
        en, zh = t["title"]
        texts(name, f"{en}: survival. Hold out against wave after wave", f"{zh}：生存模式。抵挡一波又一波的敌机")
    test = mission("TestSurvival", "TestField", "TestSurvival/Start", (0, 0), 0, [marker("Start", (60, 510, -1700), 3)] + gun_range(10))
    write(os.path.join(HERE, "TestSurvival.json"), test)


if __name__ == "__main__":
    main()
