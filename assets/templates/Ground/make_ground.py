#!/usr/bin/env python3
"""Writes the air-defence templates: a light anti-aircraft gun, a heavy flak battery, the gunner
turret that bombers carry on their mounts, and the flak burst.

Each gun is a Gun object (AntiAir) directly under its carrier (the site's Target, or the aircraft),
holding a Rotor that turns about the vertical and a Barrel that takes the full aim, with a muzzle
flash at its tip. Sites are kind 5 targets: on death the gun gives way to a burnt wreck.
Models are primitive shapes (ProceduralModel); ground level is y = 0. Run: python3 make_ground.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CHAR, ASH = [0.17, 0.16, 0.15], [0.3, 0.28, 0.26]
FLAK_HEIGHT = 350  # m above a flak battery: the middle of the layer its bursts fill (200 m deep)


def box(size, at, color, rot=(0, 0, 0)):
    return {"kind": "box", "size": list(size), "at": list(at), "rot": list(rot), "color": color}


def cyl(radius, height, at, color, rot=(0, 0, 0), kind="cylinder"):
    return {"kind": kind, "radius": radius, "height": height, "at": list(at), "rot": list(rot), "color": color}


def sphere(radius, at, color, scale=(1, 1, 1)):
    return {"kind": "sphere", "radius": radius, "at": list(at), "scale": list(scale), "color": color}


def barrel(radius, length, x, y, color):
    """A barrel along +z from its pivot, with a muzzle ring."""
    return [cyl(radius, length, (x, y, length / 2), color, (90, 0, 0)),
            cyl(radius * 1.6, radius * 3, (x, y, length - radius * 1.5), color, (90, 0, 0))]


def model(shapes):
    return {"type": "ProceduralModel", "shapes": shapes}


def gun(name, at, gun_fields, rotor_shapes, barrel_shapes, muzzle, rotation=(0, 0, 0), barrel_at=(0, 0, 0)):
    """The Gun object: AntiAir with its mount, barrel and muzzle flash, all found relative to it."""
    fields = {"type": "AntiAir", "rotor": {"ref": "./Rotor"}, "turret": {"ref": "./Rotor/Barrel"},
              "GunFire": {"ref": "./Rotor/Barrel/Flash"}, "bullet": "Weapons/Bullet", "G": "Sounds/gun"}
    fields.update(gun_fields)
    return {"name": name, "position": list(at), "rotation": list(rotation), "components": [fields],
            "children": [{"name": "Rotor", "components": [model(rotor_shapes)], "children": [
                {"name": "Barrel", "position": list(barrel_at), "components": [model(barrel_shapes)], "children": [
                    {"name": "Flash", "template": "Effects/MuzzleFlash", "position": list(muzzle)}]}]}]}


def site(name, size, blood, threshold, base, gun_object, wreck):
    w, h, d = size
    target = {"component": "Target", "type": 5, "fullblood": blood, "blood": blood, "threshold": threshold,
              "isTurret": True, "live": {"ref": name + "/Gun"}, "dead": {"ref": name + "/Wreck"},
              "X": "Sounds/explosion", "H": "Sounds/hit", "smoke": "Effects/SmokeColumn",
              "bigExp": "Effects/Explosion"}
    root = {"name": name,
            "components": [{"type": "BoxCollider", "size": [w, h, d], "center": [0, h / 2, 0]}, target,
                           model(base)],
            "children": [gun_object, {"name": "Wreck", "active": False, "components": [model(wreck)]}]}
    write(name, root)


def write(name, root):
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")


def light_aa():
    """A twin 20 mm gun in a ring of sandbags: quick, short-reaching, olive drab."""
    sand, olive, steel = [0.62, 0.55, 0.38], [0.33, 0.37, 0.22], [0.2, 0.21, 0.2]
    bags = [cyl(3.2, 1.2, (0, 0.6, 0), sand), cyl(2.5, 1.25, (0, 0.64, 0), [0.45, 0.4, 0.28])]
    bags += [sphere(0.55, (3.0 * c, 1.25, 3.0 * s), [0.58, 0.5, 0.34], (1.4, 0.6, 1.0))
             for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7))]
    rotor = [cyl(0.35, 1.3, (0, -0.65, 0), steel), cyl(0.9, 0.2, (0, -1.2, 0), olive),
             box((1.6, 0.9, 0.25), (0, 0.1, 0.55), olive), box((0.5, 0.6, 0.6), (-0.9, -0.2, -0.2), olive)]
    guns = barrel(0.07, 2.3, -0.22, 0, steel) + barrel(0.07, 2.3, 0.22, 0, steel) + \
        [box((0.7, 0.35, 0.9), (0, 0, 0.1), olive), box((0.15, 0.45, 0.3), (0, -0.35, -0.1), steel)]
    wreck = [cyl(1.0, 0.6, (0, 0.3, 0), CHAR), box((0.2, 0.2, 2.2), (0.4, 0.5, 0.3), CHAR, (10, 30, 15)),
             box((1.5, 0.8, 0.2), (-0.6, 0.4, -0.5), ASH, (40, -20, 10))]
    site("LightAA", (6.4, 2.4, 6.4), 300, 0, bags,
         gun("Gun", (0, 1.9, 0), {"interval": 3, "range": 600, "strength": 2, "accuracy": 1.0, "aimSpeed": 0.4},
             rotor, guns, (0, 0, 2.4)),
         wreck)


def flak_battery():
    """An 88 mm-class gun on a cruciform mount in a concrete pit: slow, far-reaching, and it fills
    the sky with flak bursts."""
    concrete, grey, dark = [0.55, 0.55, 0.52], [0.42, 0.44, 0.45], [0.22, 0.23, 0.24]
    pit = [box((11, 1.6, 1.2), (0, 0.8, 5), concrete), box((11, 1.6, 1.2), (0, 0.8, -5), concrete),
           box((1.2, 1.6, 8.8), (5, 0.8, 0), concrete), box((1.2, 1.6, 8.8), (-5, 0.8, 0), concrete),
           box((9, 0.2, 9), (0, 0.1, 0), [0.4, 0.38, 0.33]),
           box((8, 0.35, 0.6), (0, 0.4, 0), dark), box((0.6, 0.35, 8), (0, 0.4, 0), dark),
           box((1.2, 0.8, 0.8), (3.8, 0.6, 3.8), [0.35, 0.33, 0.22]), box((1.2, 0.8, 0.8), (-3.8, 0.6, 3.6), [0.35, 0.33, 0.22])]
    rotor = [cyl(0.7, 1.6, (0, -0.8, 0), dark), cyl(1.4, 0.3, (0, -1.6, 0), grey),
             box((2.6, 1.8, 0.12), (0, 0.2, 1.4), grey), box((0.5, 1.2, 1.8), (-0.8, -0.1, 0), grey),
             box((0.5, 1.2, 1.8), (0.8, -0.1, 0), grey)]
    guns = barrel(0.16, 6.5, 0, 0, dark) + [box((0.7, 0.6, 2.6), (0, 0, -0.4), grey), cyl(0.22, 1.6, (0, 0.35, 0.6), dark, (90, 0, 0))]
    wreck = [cyl(1.6, 0.8, (0, 0.4, 0), CHAR), box((0.35, 0.35, 6), (0.5, 0.7, 1), CHAR, (6, 25, 12)),
             box((2.6, 1.6, 0.15), (-1.2, 0.7, -1.4), ASH, (60, 15, 5))]
    battery = gun("Gun", (0, 2.3, 0), {"interval": 25, "range": 1000, "strength": 30, "accuracy": 0.85, "aimSpeed": 0.15},
                  rotor, guns, (0, 0, 6.8))
    # The bursts fill a layer of sky where aircraft fly, and stop with the gun.
    battery["children"].append({"name": "FlakSky", "position": [0, FLAK_HEIGHT, 0],
                                "components": [{"type": "AntiAirFlak", "explosion": "Ground/FlakBurst"}]})
    site("FlakBattery", (11, 2.5, 11), 1500, 10, pit, battery, wreck)


def gunner_turret():
    """A bomber's twin machine-gun turret under a glazed dome; the mount's forward is the middle of
    its field of fire."""
    glass, dark = [0.55, 0.7, 0.8], [0.15, 0.15, 0.16]
    rotor = [cyl(0.6, 0.25, (0, 0, 0), dark), sphere(0.5, (0, 0.2, 0), glass, (1, 0.8, 1))]
    guns = barrel(0.045, 1.3, -0.14, 0, dark) + barrel(0.045, 1.3, 0.14, 0, dark)
    root = gun("GunnerTurret", (0, 0, 0), {"range": 500, "strength": 2, "accuracy": 0.9, "aimSpeed": 0.3,
                                            "angleLimit": -0.2}, rotor, guns, (0, 0, 1.4), barrel_at=(0, 0.2, 0))
    write("GunnerTurret", root)


def flak_burst():
    """A flak shell bursting: a flash, a ball of black smoke that hangs, and a far thump."""
    root = {"name": "FlakBurst", "components": [
        {"type": "ParticleEmitter", "preset": "flakPuff", "startSize": [12, 18], "startLifetime": [6, 9.5],
         "maxParticles": 24, "burstCount": 20},
        {"type": "AudioSource", "clip": "Sounds/explosion", "volume": 0.35, "spatialBlend": 1, "maxDistance": 1500,
         "playOnAwake": True, "pitch": 0.7}],
        "children": [{"name": "Flash", "components": [
            {"type": "ParticleEmitter", "preset": "explosion", "maxParticles": 12, "burstCount": 10,
             "startSize": [3, 5], "startLifetime": [0.15, 0.35]}]}]}
    write("FlakBurst", root)


def main():
    light_aa()
    flak_battery()
    gunner_turret()
    flak_burst()


if __name__ == "__main__":
    main()
