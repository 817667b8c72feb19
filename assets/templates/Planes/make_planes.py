#!/usr/bin/env python3
"""Writes the aircraft templates Plane0.json ... Plane13.json beside this script.

Each aircraft is described once below by its layout (fuselage, wings, tail, engines, gear, guns)
and its handling (mass, drag, coefficients); the script turns that into the object tree the game
instantiates: hull colliders, suspension wheels, moving parts, gear and bomb-bay clips and a
procedural model. Run it after changing a description: python3 make_planes.py
"""
import json
import math
import os

G = 9.81

# Catalogue specification values (engine power, agility, durability, gun strength), aircraft 0..13.
SPEC = [
    (0.16, 0.18, 0.16, 0.14), (0.16, 0.20, 0.14, 0.14), (0.20, 0.24, 0.28, 0.24),
    (0.24, 0.34, 0.18, 0.20), (0.32, 0.26, 0.38, 0.32), (0.36, 0.32, 0.28, 0.32),
    (0.40, 0.45, 0.35, 0.40), (0.45, 0.35, 0.40, 0.40), (0.56, 0.40, 0.48, 0.48),
    (0.48, 0.58, 0.42, 0.44), (0.05, 0.05, 0.85, 0.85), (0.05, 0.05, 0.85, 0.85),
    (0.05, 0.05, 0.70, 0.0), (0.40, 0.40, 0.40, 0.40),
]

# Layout and handling. Lengths in metres, mass in kg, speeds in m/s.
#   length, span, body (fuselage width), tail: "single" or "twin"; engines: x positions of the
#   propellers (0 = nose); gear: "tail" (tail wheel is wheel 2) or "nose"; guns: (x, y, z) muzzles;
#   vmax: top speed with gear up at full throttle and the catalogue power (sets the body's drag).
PLANES = [
    dict(name="Sparrow", kind="fighter", length=8.0, span=10.0, body=1.1, tail="single", engines=[0],
         gear="tail", guns=[(-1.6, 0, 1.2), (1.6, 0, 1.2)], mass=2400, vmax=120,
         colors=((0.55, 0.6, 0.45), (0.85, 0.85, 0.8))),
    dict(name="Finch", kind="fighter", length=7.6, span=9.2, body=1.0, tail="single", engines=[0],
         gear="tail", guns=[(-0.3, 0.6, 2.5), (0.3, 0.6, 2.5)], mass=2200, vmax=122, sweep=4,
         colors=((0.7, 0.55, 0.35), (0.9, 0.85, 0.7))),
    dict(name="Falcon", kind="fighter", length=8.6, span=10.6, body=1.2, tail="single", engines=[0],
         gear="tail", guns=[(-1.8, 0, 1.0), (1.8, 0, 1.0), (-2.3, 0, 0.9), (2.3, 0, 0.9)], mass=3000,
         vmax=130, colors=((0.35, 0.45, 0.6), (0.8, 0.8, 0.85))),
    dict(name="Swift", kind="fighter", length=8.2, span=9.4, body=1.0, tail="single", engines=[0],
         gear="tail", guns=[(-1.5, 0, 1.1), (1.5, 0, 1.1)], mass=2500, vmax=140, sweep=6,
         colors=((0.75, 0.75, 0.72), (0.8, 0.2, 0.15))),
    dict(name="Kestrel", kind="fighter", length=9.0, span=11.5, body=1.3, tail="single", engines=[0],
         gear="tail", guns=[(-2.0, 0, 1.0), (2.0, 0, 1.0), (-2.5, 0, 0.9), (2.5, 0, 0.9)], mass=3400,
         vmax=140, hook=True, colors=((0.3, 0.4, 0.55), (0.85, 0.85, 0.85))),
    dict(name="Heron", kind="seaplane", length=9.2, span=11.0, body=1.2, tail="single", engines=[0],
         gear="tail", guns=[(-1.7, 0, 1.0), (1.7, 0, 1.0)], mass=3200, vmax=130,
         colors=((0.85, 0.85, 0.82), (0.2, 0.3, 0.6))),
    dict(name="Lynx", kind="heavy", length=10.5, span=14.0, body=1.3, tail="twin", engines=[-2.6, 2.6],
         gear="tail", guns=[(-0.3, 0.3, 5.0), (0.3, 0.3, 5.0), (-0.3, -0.3, 5.0), (0.3, -0.3, 5.0)],
         mass=5500, vmax=150, colors=((0.4, 0.45, 0.38), (0.75, 0.75, 0.7))),
    dict(name="Albatross", kind="torpedo", length=11.0, span=15.0, body=1.5, tail="single", engines=[0],
         gear="tail", guns=[(-2.2, 0, 1.0), (2.2, 0, 1.0)], mass=5000, vmax=135, gunner=[(0, 1.0, -1.8)],
         colors=((0.3, 0.42, 0.5), (0.8, 0.82, 0.85))),
    dict(name="Condor", kind="heavy", length=12.0, span=16.0, body=1.5, tail="twin", engines=[-3.0, 3.0],
         gear="nose", guns=[(-0.35, 0.2, 5.8), (0.35, 0.2, 5.8), (-0.35, -0.3, 5.8), (0.35, -0.3, 5.8)],
         mass=7000, vmax=165, colors=((0.25, 0.25, 0.28), (0.7, 0.7, 0.72))),
    dict(name="Peregrine", kind="fighter", length=9.6, span=11.2, body=1.2, tail="single", engines=[0],
         gear="tail", guns=[(-1.8, 0, 1.0), (1.8, 0, 1.0), (-2.2, 0, 0.9), (2.2, 0, 0.9)], mass=3800,
         vmax=165, sweep=5, colors=((0.55, 0.58, 0.6), (0.9, 0.7, 0.1))),
    dict(name="Titan", kind="bomber", length=20.0, span=30.0, body=2.4, tail="twin",
         engines=[-9.0, -4.2, 4.2, 9.0], gear="nose", guns=[(-0.3, 0.4, 9.8), (0.3, 0.4, 9.8)],
         mass=24000, vmax=105, gunner=[(0, 1.6, 3.0), (0, 1.4, -4.0), (0, -1.3, 0.0), (0, 0.3, -10.0)],
         colors=((0.5, 0.52, 0.48), (0.75, 0.75, 0.72))),
    dict(name="Atlas", kind="bomber", length=18.0, span=26.0, body=2.2, tail="twin", engines=[-4.5, 4.5],
         gear="tail", guns=[(-0.3, 0.4, 8.8), (0.3, 0.4, 8.8)], mass=18000, vmax=100,
         gunner=[(0, 1.5, 2.5), (0, 1.3, -3.5), (0, 0.3, -9.0)],
         colors=((0.42, 0.4, 0.32), (0.7, 0.68, 0.6))),
    dict(name="Courier", kind="transport", length=16.0, span=22.0, body=2.2, tail="single",
         engines=[-4.0, 4.0], gear="nose", guns=[], mass=12000, vmax=95, unarmed=True,
         colors=((0.82, 0.82, 0.8), (0.2, 0.45, 0.3))),
    dict(name="Hornet", kind="hover", length=10.0, span=10.0, body=1.4, tail="twin", engines=[-5.0, 5.0],
         gear="nose", guns=[(-0.3, -0.2, 4.8), (0.3, -0.2, 4.8)], mass=6000, vmax=150,
         colors=((0.3, 0.32, 0.36), (0.85, 0.5, 0.1))),
]

GEAR_CLIP = 2.0  # s: the gear clips' length; their movement ends by then
FLOAT_X = 1.6    # m: a seaplane's floats either side of the centre line


def v(*xs):
    return [round(float(x), 4) for x in xs]


def ref(path):
    return {"ref": path}


def part(name, pos, rot=(0, 0, 0), components=None, children=None, active=True, layer=None):
    o = {"name": name, "position": v(*pos)}
    if any(rot):
        o["rotation"] = v(*rot)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    return o


def shape(kind, at=(0, 0, 0), rot=(0, 0, 0), color=(1, 1, 1), **kw):
    d = {"kind": kind, "at": v(*at), "color": v(*color)}
    if any(rot):
        d["rot"] = v(*rot)
    for k, x in kw.items():
        d[k] = v(*x) if isinstance(x, (tuple, list)) else x
    return d


def model(*shapes):
    return {"type": "ProceduralModel", "shapes": list(shapes)}


def wing_layout(p):
    """Where the wing sits along the fuselage and its root chord."""
    L = p["length"]
    heavy = p["kind"] in ("bomber", "transport")
    wing_z = 0.1 * L if p["kind"] in ("fighter", "seaplane") else 0.05 * L
    chord = 0.2 * L if not heavy else 0.17 * L
    return wing_z, chord


def propeller_hubs(p):
    """(hub position, blade length, spin axis) of every propeller, or of the rotors of a hover type."""
    L = p["length"]
    heavy = p["kind"] in ("bomber", "transport")
    wing_z, chord = wing_layout(p)
    if p["kind"] == "hover":
        return [((x, 1.5, wing_z), 6.0, (0, 1, 0)) for x in p["engines"]]
    blade = 2.6 if not heavy else 3.6
    return [((x, 0, (0.5 * L if x == 0 else wing_z + 0.6 * chord) + 0.1), blade, (0, 0, 1)) for x in p["engines"]]


def propeller(root, name, at, blade, axis):
    """A propeller part: two crossed blades that turn about `axis`, and the disc shown when fast."""
    dark = (0.15, 0.15, 0.16)
    if axis == (0, 0, 1):
        blades = [shape("box", (0, 0, 0), (0, 0, 0), dark, size=(blade, 0.2, 0.06)),
                  shape("box", (0, 0, 0), (0, 0, 90), dark, size=(blade, 0.2, 0.06))]
        disc = shape("cylinder", (0, 0, 0), (90, 0, 0), dark, radius=blade / 2, height=0.04)
    else:
        blades = [shape("box", (0, 0, 0), (0, 0, 0), dark, size=(blade, 0.08, 0.35)),
                  shape("box", (0, 0, 0), (0, 90, 0), dark, size=(blade, 0.08, 0.35))]
        disc = shape("cylinder", (0, 0, 0), (0, 0, 0), dark, radius=blade / 2, height=0.04)
    path = root + "/" + name
    return part(name, at, components=[{"type": "Propeller", "blades": ref(path + "/Blades"), "disc": ref(path + "/Disc"),
                                       "axis": list(axis)}],
                children=[part("Blades", (0, 0, 0), components=[model(*blades)]),
                          part("Disc", (0, 0, 0), components=[model(disc)])])


def body_model(p, hull_h):
    """The fixed airframe: fuselage, nose, canopy, wings, tail, engines, floats, turrets."""
    L, S, W = p["length"], p["span"], p["body"]
    main, accent = p["colors"]
    dark = (0.15, 0.15, 0.16)
    glass = (0.55, 0.7, 0.8)
    heavy = p["kind"] in ("bomber", "transport")
    wing_z, chord = wing_layout(p)
    out = [
        shape("cylinder", (0, 0, 0), (90, 0, 0), main, radius=W / 2, height=L * 0.8),
        shape("cone", (0, 0, -0.45 * L), (-90, 0, 0), main, radius=W / 2, height=L * 0.15),
        shape("sphere", (0, W * 0.45, 0.05 * L if not heavy else 0.4 * L), (0, 0, 0), glass, radius=W * 0.4,
              scale=(0.8, 0.7, 1.8)),
        shape("wing", (W * 0.4, -0.15 * W, wing_z), (0, 0, 0), main, root=chord, tip=chord * 0.5,
              span=S / 2 - W * 0.4, thickness=0.14 * chord, sweep=p.get("sweep", 0), dihedral=4, mirrored=True),
        shape("wing", (W * 0.2, 0.1, -0.43 * L), (0, 0, 0), main, root=0.09 * L, tip=0.05 * L,
              span=0.18 * S, thickness=0.1, sweep=8, mirrored=True),
        shape("box", (0, -0.18 * W, wing_z), (0, 0, 0), accent, size=(S * 0.98, 0.05, 0.25)),
    ]
    fin_x = [-0.25 * S * 0.35, 0.25 * S * 0.35] if p["tail"] == "twin" else [0.0]
    for x in fin_x:
        out.append(shape("wing", (x, W * 0.3, -0.44 * L), (0, 0, 90), main, root=0.1 * L, tip=0.05 * L,
                         span=0.09 * L + (0.6 if heavy else 0), thickness=0.1, sweep=20))
    if p["kind"] != "hover":  # engine nacelles and spinners (a hover type's pods are parts that tilt)
        for x in p["engines"]:
            z = 0.5 * L if x == 0 else wing_z + 0.6 * chord
            if x != 0:
                out.append(shape("cylinder", (x, -0.05, wing_z + 0.2 * chord), (90, 0, 0), main, radius=0.5 + 0.2 * heavy,
                                 height=0.55 * chord + 1.0))
            out.append(shape("cone", (x, 0, z), (90, 0, 0), accent, radius=0.35 + 0.15 * heavy, height=0.7))
    if p["kind"] == "seaplane":
        for x in (-FLOAT_X, FLOAT_X):
            out.append(shape("cylinder", (x, -1.6, 0.1), (90, 0, 0), accent, radius=0.35, height=L * 0.6))
            out.append(shape("box", (x, -0.95, 0.6), (0, 0, 0), dark, size=(0.12, 1.1, 0.12)))
            out.append(shape("box", (x, -0.95, -0.9), (0, 0, 0), dark, size=(0.12, 1.1, 0.12)))
    if p["kind"] == "torpedo":
        out.append(shape("cylinder", (0, -W * 0.6, 0.1 * L), (90, 0, 0), dark, radius=0.25, height=4.5))
    if p["kind"] == "bomber":
        out.append(shape("box", (0, -hull_h * 0.2 - W * 0.3, 0), (0, 0, 0), dark, size=(1.2, 0.1, 4.0)))
    return model(*out)


def gunner_facing(at):
    """Euler degrees of a gunner mount: aft from the tail, down from the belly, up and back from
    behind the wing, straight up from the top."""
    x, y, z = at
    if z < -6:
        return (0, 180, 0)
    if y < 0:
        return (90, 0, 0)
    if z < -1:
        return (-40, 180, 0)
    return (-90, 0, 0)


def build(index, p):
    n = p["name"]
    L, S, W = p["length"], p["span"], p["body"]
    mass = p["mass"]
    power = SPEC[index][0] + 0.4
    drag = round(power * 30.0 / p["vmax"], 4)
    tail_x = [-0.25 * S * 0.35, 0.25 * S * 0.35] if p["tail"] == "twin" else [0.0]
    heavy = p["kind"] in ("bomber", "transport")
    # Gear geometry: the wheels hold the hull clear of the ground, the tail (or nose) wheel sits on
    # the centre line. Main wheels stand ahead of the centre of mass for a tail wheel, behind it
    # for a nose wheel.
    r_main = 0.45 if not heavy else 0.8
    travel = 0.35 if not heavy else 0.5
    depth = 1.2 if not heavy else 2.4  # m from the origin down to the ground at rest
    main_x = max(1.2, 0.17 * S) if p["kind"] != "heavy" else abs(p["engines"][0])
    if p["kind"] == "seaplane":  # beaching wheels under the floats, which stay clear of the ground
        depth, main_x = 2.3, FLOAT_X
    if p["gear"] == "tail":
        main_z, third_z = (0.55 if not heavy else 1.6), -0.45 * L
        r_third, travel_third = (0.22 if not heavy else 0.4), (0.2 if not heavy else 0.3)
    else:
        main_z, third_z = (-0.9 if not heavy else -1.6), 0.36 * L
        r_third, travel_third = r_main * 0.8, travel
    ground_pitch = p.get("ground_pitch", 5.0 if p["gear"] == "tail" else 4.0)  # degrees nose up at rest
    rise = (main_z - third_z) * math.tan(math.radians(ground_pitch))

    def top(d, r, t):  # suspension top for a wheel touching at depth d, 45 % compressed
        return -d + r + 0.55 * t

    wheels = [(-main_x, top(depth, r_main, travel), main_z, r_main, travel),
              (main_x, top(depth, r_main, travel), main_z, r_main, travel),
              (0.0, top(depth - rise, r_third, travel_third), third_z, r_third, travel_third)]
    main_y = wheels[0][1]
    # Load shares for the springs: the tail or nose wheel carries about a tenth.
    shares = [0.45, 0.45, 0.10] if p["gear"] == "tail" else [0.42, 0.42, 0.16]
    com_up = [0.0, 0.0, 0.0]
    com_land = [0.0, -0.6 if not heavy else -1.2, 0.0]

    hull_h = 0.9 if not heavy else 1.8  # a slab over the wing: roll inertia, and clear of the ground
    hull = {"type": "BoxCollider", "size": v(0.85 * S, hull_h, L)}
    hull_gear = dict(hull, enabled=False)
    hover = p["kind"] == "hover"
    if hover:  # no suspension: it stands on its gear, a box from the hull down to the ground
        hull_gear.update(size=v(0.85 * S, depth + hull_h / 2, L), center=v(0, (hull_h / 2 - depth) / 2, 0))
    children = [
        part("Hull", (0, 0, 0), components=[dict(hull)], layer=10),
        part("HullGear", (0, 0, 0), components=[hull_gear], layer=10),
    ]
    colliders = [ref(n + "/Hull"), ref(n + "/HullGear")]

    # Moving surfaces.
    wing_z, chord = wing_layout(p)
    accent = p["colors"][1]
    wing_y = -0.15 * W + 0.3
    surface = lambda w, d: [model(shape("box", (0, 0, -d / 2), (0, 0, 0), accent, size=(w, 0.08, d)))]
    children += [
        part("AroneL", (-0.36 * S, wing_y, wing_z - 0.45 * chord), components=surface(0.22 * S, 0.35)),
        part("AroneR", (0.36 * S, wing_y, wing_z - 0.45 * chord), components=surface(0.22 * S, 0.35)),
        part("Vator", (-0.1 * S, 0.1, -0.47 * L), components=surface(0.14 * S, 0.3)),
        part("VatorR", (0.1 * S, 0.1, -0.47 * L), components=surface(0.14 * S, 0.3)),
    ]
    for k, x in enumerate(tail_x):
        children.append(part("Rudder" if k == 0 else "RudderR", (x, W * 0.3 + 0.4, -0.5 * L),
                             components=[model(shape("box", (0, 0.45, -0.2), (0, 0, 0), accent,
                                                     size=(0.08, 0.09 * L, 0.4)))]))

    # Guns, muzzle flashes (hidden until fired), phases spread over the 5-step cycle.
    guns = p["guns"]
    for k, g in enumerate(guns):
        children.append(part("Gun%d" % k, g))
        children.append(part("GunFire%d" % k, g, active=False))
    gun_phase = [k % 5 for k in range(len(guns))]
    pod_tracks_up, pod_tracks_down = [], []
    for k, (at, blade, axis) in enumerate(propeller_hubs(p)):
        if p["kind"] != "hover":
            children.append(propeller(n, "Propeller%d" % k, at, blade, axis))
            continue
        # A rotor pod pivots at the wing tip: rotor up for hovering (gear down), tilted forward
        # into a propeller for flight (gear up).
        pod = "Pod%d" % k
        pivot = (at[0], 0.3, at[2])
        children.append(part(pod, pivot, components=[model(shape("cylinder", (0, 0, 0), (0, 0, 0), accent, radius=0.6,
                                                                    height=2.2))],
                             children=[propeller(n + "/" + pod, "Propeller", (0, at[1] - pivot[1], 0), blade, axis)]))
        pod_tracks_up.append({"part": ref(n + "/" + pod), "from": [0, 0, 0], "to": [90, 0, 0], "start": 0.0, "end": 2.0})
        pod_tracks_down.append({"part": ref(n + "/" + pod), "from": [90, 0, 0], "to": [0, 0, 0], "start": 0.0, "end": 2.0})

    # Gear struts: each carries its visible wheel; the suspension wheels are separate objects that
    # the gear animation leaves alone.
    struts = ["GearL", "GearR", "GearT" if p["gear"] == "tail" else "GearN"]
    fold = [(0, 0, -88), (0, 0, 88), (-85, 0, 0) if p["gear"] == "tail" else (85, 0, 0)]
    tracks_up, tracks_down = [], []
    for k, (x, y, z, r, t) in enumerate(wheels):
        strut = struts[k]
        leg = max(0.2, y + depth - r)  # from the strut's top down to the wheel hub
        children.append(part(strut, (x, y, z),
                             components=[model(shape("box", (0, -leg / 2, 0), (0, 0, 0), (0.2, 0.2, 0.22),
                                                     size=(0.12, leg, 0.12)))],
                             children=[part("Wheel", (0, 0, 0), children=[part("Tyre", (0, -leg, 0), components=[
                                 model(shape("cylinder", (0, 0, 0), (0, 0, 90), (0.1, 0.1, 0.1),
                                             radius=r, height=0.25 + 0.1 * heavy))])])]))
        if not hover:
            children.append(part("Suspension%d" % k, (x, y, z), layer=10, components=[{
                "type": "WheelCollider", "radius": r, "suspensionDistance": t,
                "suspensionSpring": {"spring": round(4 * mass * G * shares[k] / t),
                                     "damper": round(1.2 * math.sqrt(4 * mass * G * shares[k] / t * mass * shares[k])),
                                     "targetPosition": 0.2},
                "sidewaysFriction": {"extremumSlip": 0.3, "extremumValue": 1.0, "asymptoteSlip": 0.8,
                                     "asymptoteValue": 0.6, "stiffness": 1.0},
                "motorTorque": 0.1}]))
        tracks_up.append({"part": ref(n + "/" + strut), "from": [0, 0, 0], "to": v(*fold[k]),
                          "start": 0.2, "end": 1.8})
        tracks_down.append({"part": ref(n + "/" + strut), "from": v(*fold[k]), "to": [0, 0, 0],
                            "start": 0.2, "end": 1.8})
    clips = [{"name": "Takeoff", "length": GEAR_CLIP, "tracks": tracks_up + pod_tracks_up},
             {"name": "Land", "length": GEAR_CLIP, "tracks": tracks_down + pod_tracks_down}]
    if p["kind"] == "bomber":
        children += [part("BayL", (-0.5, -hull_h / 2, 0)), part("BayR", (0.5, -hull_h / 2, 0))]
        clips += [{"name": "Open", "length": 1.0, "tracks": [
                      {"part": ref(n + "/BayL"), "from": [0, 0, 0], "to": [0, 0, -80], "start": 0, "end": 1},
                      {"part": ref(n + "/BayR"), "from": [0, 0, 0], "to": [0, 0, 80], "start": 0, "end": 1}]},
                  {"name": "Close", "length": 1.0, "tracks": [
                      {"part": ref(n + "/BayL"), "from": [0, 0, -80], "to": [0, 0, 0], "start": 0, "end": 1},
                      {"part": ref(n + "/BayR"), "from": [0, 0, 80], "to": [0, 0, 0], "start": 0, "end": 1}]}]

    # Gunner turrets (Ground/GunnerTurret) on their mounts, each facing the middle of its field of fire.
    for k, g in enumerate(p.get("gunner", [])):
        turret = part("Turret%d" % k, g, gunner_facing(g))
        turret["template"] = "Ground/GunnerTurret"
        children.append(turret)

    children += [part("TrailL", (-0.5 * S, 0, wing_z - 0.3), active=False),
                 part("TrailR", (0.5 * S, 0, wing_z - 0.3), active=False),
                 part("Shadow", (0, -3, 0))]
    if p.get("hook"):
        children.append(part("Hook", (0, -0.5, -0.42 * L)))
    floats = []
    if p["kind"] == "seaplane":
        for k, (x, z) in enumerate([(-FLOAT_X, 1.8), (FLOAT_X, 1.8), (-FLOAT_X, -1.6), (FLOAT_X, -1.6)]):
            children.append(part("Float%d" % k, (x, -1.6, z)))
            floats.append(ref(n + "/Float%d" % k))

    a = 2 * (0.8 * SPEC[index][1] + 0.1)
    airplane = {
        "type": "Xwing" if p["kind"] == "hover" else "Airplane",
        "collisions": colliders,
        "AroneL": ref(n + "/AroneL"), "AroneR": ref(n + "/AroneR"),
        "Rudder": ref(n + "/Rudder"), "Vator": ref(n + "/Vator"), "VatorR": ref(n + "/VatorR"),
        "gunCount": gun_phase,
        "Gun": [ref(n + "/Gun%d" % k) for k in range(len(guns))],
        "GunFire": [ref(n + "/GunFire%d" % k) for k in range(len(guns))],
        "wheel": [ref(n + "/%s/Wheel" % s) for s in struts],
        "wCollider": [] if hover else [ref(n + "/Suspension%d" % k) for k in range(3)],
        "susAxis": [0, -1, 0],
        "CoM": v(*com_up), "CoMLand": v(*com_land),
        "ThirdCam": v(0, 3.5 + 0.12 * L, -15 - 0.8 * L),
        "FPCam": v(0, 0.9, 0.5) if not heavy else v(0, 1.6, 0.45 * L),
        "GroundOffset": v(-ground_pitch, depth + 0.05, 1),
        "tireOffset": v(0, -depth, main_z),
        "BombRack": v(0, -hull_h / 2 - 0.5, 0),
        "shadow": ref(n + "/Shadow"),
        "anim": ref(n), "trail": [ref(n + "/TrailL"), ref(n + "/TrailR")],
        "spec": v(*SPEC[index]),
        "EPitch": round(0.6 + 0.03 * (index % 7), 3),
        "sec_weapon": {"torpedo": 2, "bomber": 3}.get(p["kind"], 0 if p.get("unarmed") else 1),
        "isSeaplane": p["kind"] == "seaplane",
        "floats": floats,
        # Sounds from the synthesised bank; projectiles and effects from their own templates.
        "E": "Sounds/engine", "G": "Sounds/gun", "Gr": "Sounds/gear",
        "X": "Sounds/explosion", "H": "Sounds/hit", "B": "Sounds/burning",
        "bullet": "Weapons/Bullet", "bomb": "Weapons/Bomb", "rocket": "Weapons/Rocket",
        "torpedo": "Weapons/Torpedo",
        "bigExp": "Effects/BigExplosion", "smoke": "Effects/SmokeColumn",
        "splash": "Effects/WaterSplash", "tireSmoke": "Effects/TyreSmoke",
    }
    if p["tail"] == "twin":
        airplane["RudderR"] = ref(n + "/RudderR")
    if p.get("hook"):
        airplane["Hook"] = ref(n + "/Hook")
    if p.get("gunner"):
        airplane["antiAir"] = [ref(n + "/Turret%d" % k) for k in range(len(p["gunner"]))]
    airplane.update(p.get("coefficients", {}))
    root = {
        "name": n, "tag": "AirG", "layer": 10,
        "components": [
            {"type": "Rigidbody", "mass": mass, "drag": drag, "angularDrag": 0.5,
             "automaticCenterOfMass": False, "centerOfMass": v(*com_land)},
            airplane,
            {"type": "PartAnimator", "clips": clips},
            body_model(p, hull_h),
        ],
        "children": children,
    }
    return {"objects": [root]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for index, p in enumerate(PLANES):
        with open(os.path.join(here, "Plane%d.json" % index), "w") as f:
            json.dump(build(index, p), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
