#!/usr/bin/env python3
"""Writes the ground forces: road vehicles (a staff car, a truck, a tank), a locomotive and a wagon,
ships (a patrol boat, a destroyer, a cargo ship, a carrier with arrester wires), a road bridge and a
rail bridge, the ships' gun salvo, the arrester wire's mesh, and the test field's forces (circuits,
roads, railway, sea, traffic, trains, a convoy and a carrier under way).

Models are primitive shapes (ProceduralModel) with the nose along +z. Vehicles stand with their
wheels 0.5 m below their origin (so the shadow probe starts above the ground); ships float with
their origin on the waterline; a bridge's origin is on its deck. Circuit meshes list their points as
circuits are modelled: a world point (x, y, z) is stored as (-x, z, y).
Run from anywhere: python3 make_forces.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
SOUNDS = {"X": "Sounds/explosion", "H": "Sounds/hit"}
CHAR, ASH = [0.17, 0.16, 0.15], [0.3, 0.28, 0.26]
BLACK, STEEL = [0.1, 0.1, 0.11], [0.2, 0.21, 0.22]
FIELD_TOP = 10  # the test field's ground (the sea is y = 0)


def box(size, at, color, rot=(0, 0, 0)):
    return {"kind": "box", "size": list(size), "at": list(at), "rot": list(rot), "color": color}


def cyl(radius, height, at, color, rot=(0, 0, 0), kind="cylinder"):
    return {"kind": kind, "radius": radius, "height": height, "at": list(at), "rot": list(rot), "color": color}


def sphere(radius, at, color, scale=(1, 1, 1)):
    return {"kind": "sphere", "radius": radius, "at": list(at), "scale": list(scale), "color": color}


def model(shapes, decal=0):
    m = {"type": "ProceduralModel", "shapes": shapes}
    if decal:
        m["decalLayer"] = decal
    return m


def lowered(shapes, dy):
    out = []
    for s in shapes:
        s = dict(s)
        s["at"] = [s["at"][0], s["at"][1] + dy, s["at"][2]]
        out.append(s)
    return out


def wheels(xs, zs, radius, width, color=BLACK, y=None):
    y = radius if y is None else y
    return [cyl(radius, width, (x, y, z), color, (0, 0, 90)) for x in xs for z in zs]


def shadow(width, length, opacity=0.5):
    """The flat shadow the code lays under a vehicle or ship; its disc lies in the code's plane."""
    return {"name": "Shadow", "children": [{"name": "Disc", "rotation": [90, 0, 0], "components": [
        {"type": "BlobShadow", "size": [width, length], "opacity": opacity, "lift": 0.1}]}]}


def write(folder, name, root):
    with open(os.path.join(ASSETS, "templates", folder, name + ".json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")


def write_mesh(name, positions, indices=None, color=None):
    body = {"positions": [[round(v, 3) for v in p] for p in positions]}
    if indices:
        body["indices"] = indices
    if color:
        body["color"] = color
    path = os.path.join(ASSETS, "meshes", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(body, f)
        f.write("\n")


# ---- road and rail vehicles ----------------------------------------------------------------------

def vehicle(name, kind, size, mass, drag, blood, threshold, shapes, fields, axles, track, angular_drag=3):
    """A vehicle rides on suspension wheels without grip (its own push, drift cancel and drag set
    its speed and line), so no edge of the ground catches its body, which rides 0.25 m clear.
    Its wheels are `track` m apart on axles at the given z."""
    w, h, d = size
    comp = {"component": kind, "type": 2, "fullblood": blood, "blood": blood, "threshold": threshold,
            "smoke": "Effects/SmokeColumn", "bigExp": "Effects/Explosion", "shadow": {"ref": "./Shadow"}}
    comp.update(SOUNDS)
    comp.update(fields)
    n = 2 * len(axles)
    spring = mass * 9.81 / n / 0.1  # 0.1 m of sag at rest
    slick = {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8, "asymptoteValue": 0.5, "stiffness": 0}
    wheel_objects = [{"name": "Wheel%d" % k, "position": [x, 0, z], "components": [
        {"type": "WheelCollider", "radius": 0.4, "suspensionDistance": 0.3, "mass": mass / n / 20,
         "suspensionSpring": {"spring": round(spring), "damper": round(1.4 * math.sqrt(spring * mass / n)),
                              "targetPosition": 0.5},
         "forwardFriction": slick, "sidewaysFriction": slick}]}
        for k, (x, z) in enumerate((x, z) for z in axles for x in (-track / 2, track / 2))]
    root = {"name": name, "components": [
        {"type": "BoxCollider", "size": [w, h - 0.2, d], "center": [0, (h - 0.2) / 2 - 0.3, 0], "friction": 0},
        {"type": "Rigidbody", "mass": mass, "drag": drag, "angularDrag": angular_drag},
        comp],
        "children": [{"name": "Body", "components": [model(lowered(shapes, -0.5))]}, shadow(w * 1.3, d * 1.2)] +
        wheel_objects}
    write("Ground", name, root)


def staff_car():
    """An open four-seater in olive drab with black wings and a folded tan hood: small and quick."""
    olive, tan = [0.36, 0.38, 0.24], [0.62, 0.55, 0.38]
    shapes = [box((1.7, 0.6, 4.2), (0, 0.85, 0), olive), box((1.6, 0.45, 1.4), (0, 1.35, 1.2), olive),
              box((1.5, 0.5, 0.08), (0, 1.45, 0.45), [0.6, 0.7, 0.75]),  # windscreen
              box((1.6, 0.5, 0.8), (0, 1.35, -1.6), tan), box((1.75, 0.15, 4.3), (0, 0.55, 0), BLACK),
              box((0.5, 0.4, 0.6), (0.45, 1.3, -0.4), [0.3, 0.22, 0.15]), box((0.5, 0.4, 0.6), (-0.45, 1.3, -0.4), [0.3, 0.22, 0.15]),
              cyl(0.38, 0.2, (0, 1.0, -2.2), BLACK, (90, 0, 0)), box((1.2, 0.3, 0.1), (0, 0.9, 2.12), [0.7, 0.7, 0.6])]
    shapes += wheels((-0.85, 0.85), (-1.3, 1.3), 0.38, 0.28)
    vehicle("StaffCar", "Car", (1.8, 1.7, 4.4), 1400, 1.2, 80, 0, shapes, {"speed": 0.4, "steer": 1.2}, (-1.3, 1.3), 1.7)


def truck():
    """A cargo truck: a snub cab and a long bed under a canvas tilt, on six wheels."""
    olive, canvas = [0.3, 0.33, 0.2], [0.55, 0.5, 0.34]
    shapes = [box((2.2, 1.6, 1.9), (0, 1.55, 2.2), olive), box((2.0, 0.9, 1.2), (0, 1.2, 3.6), olive),
              box((1.9, 0.6, 0.08), (0, 2.0, 3.16), [0.55, 0.65, 0.7]), box((2.3, 0.25, 7.2), (0, 0.8, 0), BLACK),
              box((2.3, 0.5, 4.6), (0, 1.2, -1.3), olive), box((2.35, 1.8, 4.5), (0, 2.3, -1.3), canvas),
              box((2.1, 0.2, 0.1), (0, 0.9, 4.22), [0.6, 0.6, 0.55])]
    shapes += wheels((-1.05, 1.05), (-2.4, -1.2, 2.6), 0.5, 0.35)
    vehicle("Truck", "Car", (2.4, 3.2, 7.4), 6000, 1.4, 160, 0, shapes, {"speed": 0.47, "steer": 2.5}, (-2.4, 2.6), 2.1)


def tank():
    """A medium tank: a low hull on two tracks, a round turret and a long gun. Armoured."""
    hull, dark = [0.3, 0.34, 0.28], [0.14, 0.14, 0.13]
    shapes = [box((0.8, 1.2, 6.4), (-1.45, 0.6, 0), dark), box((0.8, 1.2, 6.4), (1.45, 0.6, 0), dark),
              box((2.2, 1.1, 6.0), (0, 1.15, 0), hull), box((3.7, 0.15, 6.0), (0, 1.3, 0), hull),
              {"kind": "wedge", "size": [2.2, 0.7, 1.2], "at": [0, 1.35, 3.4], "color": hull},
              cyl(1.3, 0.9, (0, 2.15, -0.3), hull), box((1.5, 0.7, 1.4), (0, 2.1, -1.5), hull),
              cyl(0.12, 4.2, (0, 2.2, 2.9), dark, (90, 0, 0)), cyl(0.2, 0.6, (0, 2.2, 1.2), hull, (90, 0, 0)),
              cyl(0.35, 0.35, (0.5, 2.75, -0.6), hull)]
    shapes += wheels((-1.45, 1.45), (-2.4, -1.2, 0, 1.2, 2.4), 0.45, 0.85, [0.24, 0.24, 0.22], y=0.5)
    vehicle("Tank", "Car", (3.6, 2.6, 6.4), 30000, 1.6, 700, 15, shapes, {"speed": 0.53, "steer": 2.5}, (-2.4, 2.4), 2.9)


def locomotive():
    """A steam locomotive: black boiler and cab, red wheels and buffer beam, a tall chimney."""
    red = [0.62, 0.12, 0.08]
    shapes = [box((2.6, 0.5, 13.0), (0, 1.0, 0), BLACK), cyl(1.2, 8.0, (0, 2.4, 2.0), BLACK, (90, 0, 0)),
              cyl(0.45, 1.4, (0, 4.0, 5.0), BLACK), cyl(0.55, 0.7, (0, 3.7, 2.0), [0.35, 0.3, 0.1]),
              box((2.8, 2.6, 3.0), (0, 3.0, -3.6), BLACK), box((3.0, 0.2, 3.4), (0, 4.4, -3.6), [0.2, 0.2, 0.2]),
              box((1.0, 0.8, 0.1), (0.7, 3.4, -2.05), [0.8, 0.75, 0.5]), box((1.0, 0.8, 0.1), (-0.7, 3.4, -2.05), [0.8, 0.75, 0.5]),
              box((2.8, 0.6, 0.3), (0, 0.9, 6.55), red), cyl(0.3, 0.1, (0, 2.5, 6.05), [0.95, 0.9, 0.7], (90, 0, 0))]
    shapes += wheels((-1.2, 1.2), (-1.0, 1.2, 3.4), 0.8, 0.25, red, y=0.8)
    vehicle("Locomotive", "Train", (3.0, 4.6, 13.2), 80000, 0.8, 900, 10, shapes, {"speed": 0.35, "steer": 4},
            (-4.5, 0, 4.5), 2.4, 2)


def wagon():
    """A covered goods wagon in oxide brown with a grey roof."""
    brown = [0.45, 0.24, 0.14]
    shapes = [box((2.7, 2.6, 11.0), (0, 2.4, 0), brown), box((2.9, 0.25, 11.2), (0, 3.8, 0), [0.45, 0.45, 0.44]),
              box((2.6, 0.4, 11.6), (0, 0.9, 0), BLACK), box((1.4, 2.0, 0.1), (1.36, 2.3, 0), [0.38, 0.2, 0.12]),
              box((1.4, 2.0, 0.1), (-1.36, 2.3, 0), [0.38, 0.2, 0.12])]
    shapes += wheels((-1.1, 1.1), (-4.0, -2.8, 2.8, 4.0), 0.5, 0.2, y=0.5)
    vehicle("Wagon", "Train", (2.9, 3.9, 11.6), 30000, 0.8, 400, 5, shapes, {"speed": 0.35, "steer": 4},
            (-3.4, 3.4), 2.2, 2)


# ---- ships ---------------------------------------------------------------------------------------

def hull(length, beam, draft, freeboard, bow, color, boot=None):
    """A box hull with a pointed bow, from `draft` below the waterline to `freeboard` above."""
    h = draft + freeboard
    y = (freeboard - draft) / 2
    mid = length - bow
    out = [box((beam, h, mid), (0, y, -bow / 2), color)]
    out += [{"kind": "wedge", "size": [h, beam / 2, bow], "at": [side * beam / 4, y, mid / 2], "rot": [0, 0, -90 * side],
             "color": color} for side in (1, -1)]
    if boot:  # the painted band at the waterline
        out.append(box((beam + 0.1, 0.8, mid + 0.1), (0, 0.1, -bow / 2), boot))
    return out


def turret(name, at, color, barrels=1, length=6):
    """A gun house with its barrels and a muzzle where the salvos leave."""
    x, y, z = at
    shapes = [box((3.6, 2.0, 4.2), (0, 1.0, 0), color)]
    for k in range(barrels):
        bx = (k - (barrels - 1) / 2) * 0.8
        shapes.append(cyl(0.18, length, (bx, 1.2, 2.1 + length / 2), STEEL, (90, 0, 0)))
    return {"name": name, "position": [x, y, z], "components": [model(shapes)],
            "children": [{"name": "Muzzle", "position": [0, 1.2, 2.1 + length]}]}


def aa_gun(name, at):
    """An anti-aircraft mount on deck: the air defence's gunner turret, served while the ship lives."""
    return {"name": name, "template": "Ground/GunnerTurret", "position": list(at)}


def ship(name, length, beam, draft, mass, blood, threshold, drive, parts, children, colliders, upper,
         canons=(), turret_carrier=False, wake_width=None, angular_drag=1.0):
    comp = {"component": "TargetShip", "type": 1, "fullblood": blood, "blood": blood, "threshold": threshold,
            "isTurret": turret_carrier, "addForce": [0, 0, drive], "shadow": {"ref": "./Shadow"},
            "fadeObjects": [{"ref": "./Wake"}, {"ref": "./Upper"}],
            "canons": [{"ref": "./" + c + "/Muzzle"} for c in canons], "canonExp": "Ground/ShipSalvo",
            "C": "Sounds/explosion", "B": "Sounds/burning", "BAudio": {"ref": name},
            "smoke": "Effects/SmokeColumn", "bigExp": "Effects/BigExplosion"}
    comp.update(SOUNDS)
    wake_width = wake_width or beam * 1.1
    # One collider per object (a file lists at most one component of a type on an object): the hull
    # on the ship itself, further parts on children; all belong to the ship's body.
    parts_colliders = [{"name": "Part%d" % k, "components": [c]} for k, c in enumerate(colliders[1:])]
    root = {"name": name, "components": [
        colliders[0],
        {"type": "Rigidbody", "mass": mass, "drag": 0.6, "angularDrag": angular_drag, "useGravity": False},
        {"type": "AudioSource", "loop": True, "playOnAwake": False, "spatialBlend": 1, "maxDistance": 1500, "volume": 0.6},
        comp],
        "children": [{"name": "Hull", "components": [model(parts)]},
                     {"name": "Upper", "components": [model(upper)]},
                     {"name": "Wake", "components": [model([
                         box((wake_width, 0.1, length * 0.5), (0, 0.15, -length * 0.75), [0.5, 0.68, 0.76]),
                         box((wake_width * 0.45, 0.1, length * 0.35), (0, 0.17, -length * 0.68), [0.78, 0.86, 0.9])])]},
                     shadow(beam * 1.3, length * 1.05, 0.35)] + parts_colliders + children}
    write("Ground", name, root)


def collider(size, center):
    return {"type": "BoxCollider", "size": list(size), "center": list(center)}


def patrol_boat():
    grey = [0.62, 0.64, 0.66]
    parts = hull(28, 5.5, 1.5, 2.0, 8, grey, [0.45, 0.12, 0.1])
    upper = [box((3.4, 2.4, 6), (0, 3.2, -2), [0.74, 0.76, 0.78]), box((3.0, 0.6, 0.1), (0, 3.9, 1.0), [0.3, 0.4, 0.5]),
             cyl(0.12, 5, (0, 6.5, -2.5), STEEL), box((0.15, 1.6, 0.4), (0, 8, -2.5), STEEL)]
    ship("PatrolBoat", 28, 5.5, 1.5, 120000, 400, 0, 0.35, parts,
         [turret("Gun0", (0, 2.0, 6), grey, 1, 3), aa_gun("AA0", (0, 4.6, -4))],
         [collider((5.5, 5.5, 28), (0, 1.2, 0))], upper, canons=("Gun0",), turret_carrier=True)


def destroyer():
    grey, deck = [0.5, 0.53, 0.56], [0.4, 0.38, 0.34]
    parts = hull(110, 11, 3.5, 5, 22, grey, [0.4, 0.1, 0.09]) + [box((10.8, 0.2, 86), (0, 5.05, -11), deck)]
    upper = [box((8, 5, 14), (0, 7.5, 18), [0.6, 0.63, 0.66]), box((6, 3, 8), (0, 11.5, 20), [0.6, 0.63, 0.66]),
             box((5.5, 0.8, 0.1), (0, 12.3, 24.05), [0.3, 0.38, 0.45]),
             cyl(2.0, 9, (0, 9.5, 2), [0.45, 0.47, 0.5]), cyl(2.0, 9, (0, 9.5, -12), [0.45, 0.47, 0.5]),
             cyl(2.05, 1.2, (0, 13.4, 2), BLACK), cyl(2.05, 1.2, (0, 13.4, -12), BLACK),
             box((4, 2.5, 10), (0, 6.2, -30), [0.6, 0.63, 0.66]), cyl(0.25, 14, (0, 18, 16), STEEL)]
    ship("Destroyer", 110, 11, 3.5, 2.2e6, 3000, 20, 0.4, parts,
         [turret("Gun0", (0, 5.1, 34), grey, 2), turret("Gun1", (0, 7.2, 27), grey, 2),
          turret("Gun2", (0, 5.1, -40), grey, 2), aa_gun("AA0", (3.8, 5.2, -3)), aa_gun("AA1", (-3.8, 5.2, -22))],
         [collider((11, 8.5, 110), (0, 0.75, 0)), collider((8, 8, 14), (0, 9, 18))], upper,
         canons=("Gun0", "Gun1", "Gun2"), turret_carrier=True)


def cargo_ship():
    hullc, boot, white = [0.14, 0.14, 0.15], [0.55, 0.12, 0.1], [0.9, 0.9, 0.86]
    parts = hull(120, 17, 6, 7, 20, hullc, boot) + [box((16.8, 0.2, 98), (0, 7.05, -10), [0.42, 0.32, 0.22])]
    hatches = [box((10, 1.2, 10), (0, 7.7, z), [0.36, 0.28, 0.2]) for z in (32, 16, 0, -16)]
    cranes = [cyl(0.4, 14, (0, 14, z), [0.55, 0.45, 0.2]) for z in (24, 8, -8)] + \
             [box((0.3, 0.3, 14), (0, 19, z + 4), [0.55, 0.45, 0.2], (-20, 0, 0)) for z in (24, 8, -8)]
    upper = hatches + cranes + [box((15, 8, 14), (0, 11, -44), white), box((10, 3, 10), (0, 16.5, -44), white),
                                box((14, 0.8, 0.1), (0, 13, -36.95), [0.3, 0.35, 0.4]),
                                cyl(2.4, 8, (0, 19, -50), [0.6, 0.15, 0.1]), cyl(2.45, 1.4, (0, 22.3, -50), BLACK)]
    ship("CargoShip", 120, 17, 6, 5e6, 2500, 0, 0.3, parts, [],
         [collider((17, 13, 120), (0, 0.5, 0)), collider((15, 8, 14), (0, 11, -44))], upper)


def carrier():
    """A fleet carrier: a long flight deck with arrester wires aft, an island to starboard, AA guns
    along the deck edge. Aircraft land from astern, towards the bow (+z)."""
    grey, deckc = [0.42, 0.44, 0.46], [0.3, 0.3, 0.29]
    deck_y = 16
    parts = hull(210, 28, 8, 8, 30, grey, [0.4, 0.1, 0.09]) + \
        [box((32, 8, 196), (0, 12, -4), grey), box((36, 0.8, 224), (0, deck_y - 0.4, 0), deckc)]
    markings = [box((0.8, 0.05, 200), (0, deck_y + 0.03, -2), [0.85, 0.85, 0.8])] + \
        [box((30, 0.05, 1.2), (0, deck_y + 0.03, z), [0.85, 0.8, 0.3]) for z in (-107, 107)] + \
        [box((6, 0.05, 4), (x, deck_y + 0.03, -100), [0.85, 0.85, 0.8]) for x in (-9, 9)]
    island = [box((8, 12, 32), (15, deck_y + 6, 20), [0.5, 0.52, 0.55]), box((6, 5, 16), (15, deck_y + 14.5, 22), [0.5, 0.52, 0.55]),
              box((5.6, 0.8, 0.1), (15, deck_y + 15, 30.05), [0.3, 0.38, 0.45]),
              cyl(3.5, 10, (15, deck_y + 16, 8), [0.38, 0.4, 0.42]), cyl(3.55, 1.2, (15, deck_y + 21.6, 8), BLACK),
              cyl(0.3, 14, (15, deck_y + 24, 24), STEEL)]
    wires = [{"name": "Wire%d" % k, "tag": "hook", "position": [0, deck_y, z], "rotation": [0, 90, 0], "components": [
        {"type": "BoxCollider", "size": [3, 3, 30], "center": [0, 1.5, 0], "isTrigger": True},
        {"type": "MeshRenderer", "mesh": "Wires/ArrestWire"},
        {"type": "Cable"}]} for k, z in enumerate((-78, -68, -58, -48))]
    guns = [aa_gun("AA%d" % k, (x, deck_y - 0.6, z)) for k, (x, z) in
            enumerate(((-17.5, 60), (-17.5, 0), (-17.5, -60), (17.5, -40), (17.5, 70)))]
    ship("Carrier", 224, 36, 8, 4e7, 20000, 40, 0.12, parts + markings, wires + guns,
         [collider((36, 24, 224), (0, 4, 0)), collider((8, 12, 32), (15, deck_y + 6, 20))], island,
         turret_carrier=True, wake_width=30, angular_drag=0.15)


def ship_salvo():
    """A ship's gun firing: a short flash and a puff of smoke, a second on screen."""
    write("Ground", "ShipSalvo", {"name": "ShipSalvo", "components": [
        {"type": "ParticleEmitter", "preset": "explosion", "maxParticles": 16, "burstCount": 12,
         "startSize": [2, 3.5], "startLifetime": [0.12, 0.3]},
        {"type": "EffectTimer", "life": 2}],
        "children": [{"name": "Smoke", "components": [{"type": "ParticleEmitter", "preset": "impactDust",
                                                        "startSize": [3, 5]}]}]})


def arrest_wire():
    """The wire across the deck along local z, 30 m, as a thin ribbon seen from both sides; vertices
    1 and 3 are its middle, drawn along by a caught hook."""
    half, lo, hi = 15, 0.08, 0.3
    positions = [(0, lo, -half), (0, lo, 0), (0, lo, half), (0, hi, 0), (0, hi, -half), (0, hi, half)]
    front = [0, 1, 3, 0, 3, 4, 1, 2, 5, 1, 5, 3]
    back = [i for t in range(0, len(front), 3) for i in (front[t], front[t + 2], front[t + 1])]
    write_mesh("Wires/ArrestWire", positions, front + back, [0.72, 0.72, 0.68])


# ---- bridges -------------------------------------------------------------------------------------

def bridge(name, width, span, blood, threshold, deck, sides, wreck):
    comp = {"component": "Bridge", "type": 5, "fullblood": blood, "blood": blood, "threshold": threshold,
            "live": {"ref": name + "/Intact"}, "dead": {"ref": name + "/Wreck"}, "B": "Sounds/explosion",
            "BAudio": {"ref": name}, "smoke": "Effects/SmokeColumn", "bigExp": "Effects/BigExplosion"}
    comp.update(SOUNDS)
    root = {"name": name, "components": [
        {"type": "Rigidbody", "mass": 400000, "isKinematic": True},
        {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "maxDistance": 2000},
        comp],
        "children": [
            {"name": "Intact", "components": [dict(collider((width, 1.0, span), (0, -0.5, 0)), friction=0), model(deck + sides)]},
            {"name": "Wreck", "active": False, "components": [collider((width, 3, span * 0.4), (0, -1.5, 0)), model(wreck)]}]}
    write("Ground", name, root)


def piers(span, width, color):
    return [box((width + 2, 12, 4), (0, -6.5, z), color) for z in (-span / 4, span / 4)]


def truss(span, width, height, color):
    """Steel girders down both sides with their diagonals."""
    out = []
    for side in (-1, 1):
        x = side * (width / 2 + 0.2)
        out += [box((0.4, 0.5, span), (x, height, 0), color), box((0.4, 0.5, span), (x, 0.3, 0), color)]
        n = int(span / 10)
        for k in range(n):
            z = -span / 2 + (k + 0.5) * span / n
            out.append(box((0.3, height * 1.15, 0.3), (x, height / 2, z), color, (35 if k % 2 else -35, 0, 0)))
    return out


def road_bridge():
    concrete, rail = [0.6, 0.6, 0.57], [0.5, 0.5, 0.48]
    span, width = 220, 10
    deck = [box((width, 1.0, span), (0, -0.5, 0), concrete), box((width - 2, 0.05, span), (0, 0.02, 0), [0.3, 0.3, 0.31]),
            box((0.4, 1.0, span), (width / 2 - 0.2, 0.5, 0), rail), box((0.4, 1.0, span), (-width / 2 + 0.2, 0.5, 0), rail)]
    arches = [box((0.8, 2.5, span / 2), (side * (width / 2 - 0.5), -2.2, 0), concrete) for side in (-1, 1)]
    wreck = [box((width, 1.0, span * 0.22), (0, -0.6, -span * 0.1), CHAR, (8, 3, -4)),
             box((width, 1.0, span * 0.2), (0.5, -0.9, span * 0.1), ASH, (-10, -4, 6)),
             box((0.4, 1.0, span * 0.3), (width / 2, 0.2, 0), CHAR, (4, 2, 20))]
    bridge("RoadBridge", width, span, 2500, 60, deck + piers(span, width, concrete), arches, wreck)


def rail_bridge():
    steel, sleepers = [0.36, 0.24, 0.2], [0.3, 0.24, 0.18]
    span, width = 220, 6
    deck = [box((width, 1.0, span), (0, -0.5, 0), [0.45, 0.45, 0.45]), box((3.2, 0.1, span), (0, 0.05, 0), sleepers),
            box((0.15, 0.2, span), (0.72, 0.2, 0), STEEL), box((0.15, 0.2, span), (-0.72, 0.2, 0), STEEL)]
    wreck = [box((width, 1.2, span * 0.2), (0, -0.6, -span * 0.1), CHAR, (12, 5, -8)),
             box((width, 1.2, span * 0.2), (0, -0.9, span * 0.1), ASH, (-14, -6, 10)),
             box((0.5, 6, span * 0.3), (width / 2, 2, 0), steel, (30, 5, 40))]
    bridge("RailBridge", width, span, 2000, 50, deck + piers(span, width, [0.5, 0.48, 0.45]),
           truss(span, width, 7, steel), wreck)


# ---- the test field's forces ---------------------------------------------------------------------
# The sea lies east of x = 3000 and in a channel along z = 2075 from x = 1000 to the coast
# (FlightSession cuts the ground to match); the road and the railway cross it on bridges.

COAST_X, CHANNEL_END_X, CHANNEL_Z = 3000, 1000, 2075
SEA, SAND = [0.1, 0.3, 0.42], [0.66, 0.6, 0.44]


def loop(x0, x1, z0, z1, radius, step):
    """A rounded rectangle: up the east side (+z), west along the north, down the west side, east
    along the south. Points every `step` m on the straights, 30 degrees apart on the corners."""
    pts = []

    def straight(a, b):
        n = max(1, int(math.dist(a, b) / step))
        pts.extend((a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n))

    def corner(cx, cz, start):
        pts.extend((cx + radius * math.cos(math.radians(start + a)), cz + radius * math.sin(math.radians(start + a)))
                   for a in (0, 30, 60))

    straight((x1, z0 + radius), (x1, z1 - radius)); corner(x1 - radius, z1 - radius, 0)
    straight((x1 - radius, z1), (x0 + radius, z1)); corner(x0 + radius, z1 - radius, 90)
    straight((x0, z1 - radius), (x0, z0 + radius)); corner(x0 + radius, z0 + radius, 180)
    straight((x0 + radius, z0), (x1 - radius, z0)); corner(x1 - radius, z0 + radius, 270)
    return pts


def circuit(name, points, height):
    write_mesh("Circuits/" + name, [(-x, z, height) for x, z in points])


def placed(points, at):
    """The index of the point after the one nearest `at`, and the heading from `at` to it."""
    near = min(range(len(points)), key=lambda k: math.dist(points[k], at))
    nxt = (near + 1) % len(points)
    dx, dz = points[nxt][0] - at[0], points[nxt][1] - at[1]
    return nxt, math.degrees(math.atan2(dx, dz))


def on_circuit(name, template, kind, points, mesh, at, y, extra=None):
    index, heading = placed(points, at)
    comp = {"component": kind, "AI_mesh": "Circuits/" + mesh, "AI_index": index}
    comp.update(extra or {})
    return {"name": name, "template": "Ground/" + template, "position": [at[0], y, at[1]],
            "rotation": [0, round(heading, 2), 0], "components": [comp]}


def strips(points, width, y, color, gaps=()):
    """Flat strips along a closed path, left out over the spans in `gaps` ((x0, x1, z0, z1) boxes)."""
    out = []
    for k, a in enumerate(points):
        b = points[(k + 1) % len(points)]
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        if any(g[0] <= mid[0] <= g[1] and g[2] <= mid[1] <= g[3] for g in gaps):
            continue
        length = math.dist(a, b) + width * 0.5
        heading = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        out.append(box((width, 0.1, length), (mid[0], y, mid[1]), color, (0, heading, 0)))
    return out


def slope(length, along_x, at, tilt):
    size = (length, 0.6, 54) if along_x else (54, 0.6, length)
    rot = (tilt, 0, 0) if along_x else (0, 0, tilt)
    return box(size, at, SAND, rot)


def water(name, size, at):
    w, _, d = size
    return {"name": name, "tag": "water", "layer": 4, "position": list(at), "components": [
        {"type": "BoxCollider", "size": [w, 10, d], "center": [0, -5, 0]},
        model([box((w, 0.1, d), (0, -0.05, 0), SEA)])]}


def test_field():
    top = FIELD_TOP
    road = loop(650, 1500, 1300, 2800, 120, 100)
    rail = loop(400, 2300, 900, 3300, 400, 100)
    convoy = list(reversed(loop(6500, 10500, -5000, 5000, 1200, 400)))
    carrier_loop = list(reversed(loop(3700, 5400, -7000, 7000, 800, 500)))
    circuit("TestRoad", road, top)
    circuit("TestRail", rail, top)
    circuit("TestConvoy", convoy, 0)
    circuit("TestCarrier", carrier_loop, 0)

    bridges_z = (CHANNEL_Z - 75, CHANNEL_Z + 75)  # the roads run on to the bridges' ends, flush
    road_gap = [(1400, 1600) + bridges_z]
    rail_gap = [(2200, 2400) + bridges_z]
    shapes = strips(road, 7, top - 0.04, [0.32, 0.31, 0.3], road_gap)
    railway = strips(rail, 3.6, top - 0.04, [0.42, 0.38, 0.33], rail_gap)
    rails = strips([(x + 0.72, z) for x, z in rail], 0.15, top - 0.02, STEEL, rail_gap) + \
        strips([(x - 0.72, z) for x, z in rail], 0.15, top - 0.02, STEEL, rail_gap)
    banks = [slope(48000, False, (COAST_X + 25, 0, 0), -21.8),
             slope(COAST_X - CHANNEL_END_X + 50, True, ((COAST_X + CHANNEL_END_X) / 2, 0, CHANNEL_Z - 50), 21.8),
             slope(COAST_X - CHANNEL_END_X + 50, True, ((COAST_X + CHANNEL_END_X) / 2, 0, CHANNEL_Z + 50), -21.8),
             box((54, 0.6, 150), (CHANNEL_END_X - 25, 0, CHANNEL_Z), SAND, (0, 0, 21.8))]

    y_car = top + 0.55
    traffic = [on_circuit("StaffCar", "StaffCar", "Car", road, "TestRoad", (1500, 1500), y_car),
               on_circuit("Truck0", "Truck", "Car", road, "TestRoad", (1100, 2800), y_car),
               on_circuit("Tank", "Tank", "Car", road, "TestRoad", (650, 2100), y_car),
               on_circuit("Truck1", "Truck", "Car", road, "TestRoad", (1000, 1300), y_car)]
    train = [on_circuit("Locomotive", "Locomotive", "Train", rail, "TestRail", (2300, 1500), y_car)] + \
        [on_circuit("Wagon%d" % k, "Wagon", "Train", rail, "TestRail", (2300, 1500 - 28 * (k + 1)), y_car) for k in range(3)]
    drive = {"addForce": [0, 0, 0.3]}
    fleet = [on_circuit("Destroyer", "Destroyer", "TargetShip", convoy, "TestConvoy", (6500, -1000), 0, drive),
             on_circuit("CargoShip0", "CargoShip", "TargetShip", convoy, "TestConvoy", (6500, -1400), 0, drive),
             on_circuit("CargoShip1", "CargoShip", "TargetShip", convoy, "TestConvoy", (6500, -1800), 0, drive),
             on_circuit("PatrolBoat", "PatrolBoat", "TargetShip", convoy, "TestConvoy", (6500, -2150), 0, drive),
             on_circuit("Carrier", "Carrier", "TargetShip", carrier_loop, "TestCarrier", (3700, -4000), 0,
                        {"addForce": [0, 0, 0.03], "isTurret": False})]  # a friendly deck: its guns hold fire
    deck = top + 0.02  # flush with the roads and the track
    bridges = [{"name": "RoadBridge", "template": "Ground/RoadBridge", "position": [1500, deck, CHANNEL_Z]},
               {"name": "RailBridge", "template": "Ground/RailBridge", "position": [2300, deck, CHANNEL_Z]}]
    root = {"name": "Forces", "children": [
        {"name": "Roads", "components": [model(shapes, 1)]},
        {"name": "Railway", "components": [model(railway, 1)], "children": [
            {"name": "Rails", "components": [model(rails, 2)]}] },
        {"name": "Banks", "components": [model(banks)]},
        water("Sea", (21000, 10, 48000), (COAST_X + 10500, 0, 0)),
        water("Channel", (COAST_X - CHANNEL_END_X + 100, 10, 150), ((COAST_X + CHANNEL_END_X) / 2, 0, CHANNEL_Z)),
    ] + bridges + traffic + train + fleet}
    write("Ground", "TestFieldForces", root)


def main():
    staff_car()
    truck()
    tank()
    locomotive()
    wagon()
    patrol_boat()
    destroyer()
    cargo_ship()
    carrier()
    ship_salvo()
    arrest_wire()
    road_bridge()
    rail_bridge()
    test_field()


if __name__ == "__main__":
    main()
