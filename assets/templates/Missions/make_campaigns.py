#!/usr/bin/env python3
"""Writes the two full campaigns' mission templates, Coastline01..20 (campaign 1, "Operation
Coastline") and Thunderhead01..20 (campaign 2, "Operation Thunderhead"), their English and Chinese
texts, the circuit meshes their ships sail, and the menu's mission descriptions (lines 10 to 49 of
text/Menu/Missions_*.txt).

Each kind of mission is written once below (patrol, strike, fighter sweep, interception, shipping
and torpedo strikes, convoys, bridges, flak suppression, escort, base defence, recon under a
ceiling, the ace); the table at the end gives each mission its theatre, kind, forces and texts.
Campaign 1 starts on the coral atoll and moves to the channel coast (open after its mission 6) and
the winter front (after mission 14); campaign 2 starts on the atoll and moves to the desert coast,
the mediterranean coast and a jungle river. Forces grow and get sharper through each campaign.

Every mission runs: place the player (on the runway or in the air), a briefing (message sequence),
often a look at the enemy (cinematic), the kind's objectives, sometimes the way home and a landing,
a last word, complete. A text file holds per objective its headline and one line per objective
message, then the failure text (the reason shown when something the mission protects is lost).

Things standing on the land take their height from LAND below: the height of each theatre's land
at that point as the game generates it from the relief settings of ../Theatres/*.json
(Terrain::HeightAt). Run after changing a table row: python3 make_campaigns.py; it names any point
without a height and stops. The campaign test (tests/app/CampaignAutopilotTest.cpp) loads every
mission and reports each target that no longer stands on the land, with the land's height there,
so a change of a theatre's relief shows which heights to take over.
"""
import importlib.util
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.dirname(HERE)
ASSETS = os.path.dirname(TEMPLATES)
sys.path.insert(0, HERE)
import make_training as T  # noqa: E402  (the shared objective and marker helpers)

THEATRE_NAMES = ["Atoll", "Channel", "Desert", "Front", "Riviera", "Jungle"]


def generator(folder, name):
    spec = importlib.util.spec_from_file_location(name, os.path.join(TEMPLATES, folder, name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


THEATRES = {t["name"]: t for t in generator("Theatres", "make_theatres").THEATRES}
PLANE_SPEC = generator("Planes", "make_planes").SPEC  # each aircraft's (power, agility, durability, guns)


def light_guns(plane, guns):
    """The aircraft's own specification with weaker guns: attackers that wear a target down
    over several passes instead of in one."""
    return list(PLANE_SPEC[plane][:3]) + [guns]

# Height of the land at (x, z), per theatre: the points where targets stand.
LAND = {
    "Atoll": {
        (-2850, 1530): 54.4, (-2820, 1530): 55.1, (-2820, 1590): 55.5, (-2790, 1560): 56.0, (-2790, 1575): 55.9,
        (-2790, 1620): 55.0, (-2760, 1530): 54.7, (-2760, 1560): 55.5, (-2760, 1620): 54.7, (-300, -3205): 9.0,
        (250, -3205): 9.0, (2390, 2340): 181.0, (2450, 2280): 185.5, (2480, 2250): 185.5, (2510, 2220): 183.8,
    },
    "Channel": {
        (-1200, 2700): 35.4, (-600, 2100): 34.4, (-300, 2400): 37.1, (0, 2400): 39.6, (300, 2400): 36.6,
        (600, 3300): 42.9, (900, 3300): 47.2, (1050, -2800): 52.4, (1200, 2100): 37.8, (1200, 2700): 46.1,
        (1450, -2550): 49.4, (1500, 2400): 39.9,
    },
    "Desert": {
        (-2580, 690): 43.0, (-2520, 660): 44.4, (-2460, 630): 44.3, (-2400, 600): 44.2, (-900, 2400): 37.4,
        (-600, 2200): 44.5, (-600, 2500): 44.0, (-300, 2400): 48.2, (1800, -300): 36.6, (2450, 1500): 163.3,
        (2500, 1650): 152.3, (2600, 1500): 155.6, (2660, 1710): 154.2, (2700, 1450): 165.0, (2700, 1600): 154.8,
        (2750, 1750): 161.3,
    },
    "Front": {
        (-700, 1050): 50.4, (-600, 900): 55.2, (-450, 800): 57.7, (-450, 1000): 49.0, (900, -330): 56.7,
        (900, -260): 56.4, (900, -230): 56.0, (900, -200): 56.0, (900, -170): 55.3, (900, -140): 53.9,
        (921, -1854): 58.0, (950, -700): 50.9, (1000, -1200): 48.5, (1150, -1800): 52.5, (1300, 200): 48.6,
        (1463, -1950): 58.0, (1500, -400): 58.2, (1700, -200): 58.8,
    },
    "Jungle": {
        (-250, -200): 44.4, (250, 150): 50.0,
    },
}

MISSING = []


def land(theatre, x, z):
    h = LAND.get(theatre, {}).get((x, z))
    if h is None:
        MISSING.append((theatre, x, z))
        return 0.0
    return h


# ---- forces -------------------------------------------------------------------------------------

class Build:
    """One mission being written: its objects, objectives and texts."""

    def __init__(self, name, theatre):
        self.name, self.theatre = name, theatre
        self.children, self.objectives, self.criticals = [], [], []
        self.fail = ("", "")
        self.count = {}

    def ref(self, path):
        return {"ref": f"{self.name}/{path}"}

    def refs(self, names):
        return [self.ref(n) for n in names]

    def unique(self, stem):
        k = self.count.get(stem, 0)
        self.count[stem] = k + 1
        return f"{stem}{k}"

    def add(self, obj):
        self.children.append(obj)
        return obj["name"]

    def objective(self, fields, en, zh, en_msgs=(), zh_msgs=()):
        self.objectives.append(T.objective(fields, en, list(en_msgs), zh, list(zh_msgs)))

    def marker(self, stem, at, heading=0, speed=None):
        extra = {"scale": [1, 1, speed]} if speed else {}
        return self.add(T.marker(self.unique(stem), [round(c, 1) for c in at], (0, round(heading, 1), 0), **extra))

    def ground(self, stem, template, x, z, heading=0, tag="DotR", sink=0.3, active=True, components=None):
        """A target standing on the land (its origin at ground level)."""
        y = land(self.theatre, x, z) - sink
        o = {"name": self.unique(stem), "template": template, "position": [x, round(y, 2), z],
             "rotation": [0, heading, 0], "tag": tag}
        if not active:
            o["active"] = False
        if components:
            o["components"] = components
        return self.add(o)

    def vehicle(self, stem, template, x, z, heading, goal=None, circuit=None, tag="DotR"):
        """A road vehicle set down on the land, driving for `goal`, or along a `circuit` (its
        mesh's name and the index of the point it drives to first)."""
        car = {"component": "Car"}
        if goal:
            car["target"] = self.ref(goal)
        if circuit:
            car.update({"AI_mesh": "Circuits/" + circuit[0], "AI_index": circuit[1]})
        return self.ground(stem, template, x, z, heading, tag, sink=-1.0, components=[car])

    def ship(self, stem, template, x, z, heading, circuit=None, drive=0.3, tag="ShipR", guns=True):
        comp = {"component": "TargetShip", "isTurret": guns}
        if circuit:
            comp.update({"AI_mesh": "Circuits/" + circuit[0], "AI_index": circuit[1], "addForce": [0, 0, drive]})
        else:
            comp.update({"isKinematic": True, "addForce": [0, 0, 0]})
        return self.add({"name": self.unique(stem), "template": "Ground/" + template, "position": [x, 0, z],
                         "rotation": [0, round(heading, 1), 0], "tag": tag, "components": [comp]})

    def aircraft(self, stem, plane, at, heading, route, state=3, skill=0.3, speed=60, tag="AirR", spec=None,
                 enemy=None, active=False, turrets=False):
        """An AI aircraft: `route` markers (a patrol or a flight plan), chasing `enemy` (a name,
        default the player) when its state is 3."""
        comp = {"type": "Airplane", "isAI": True, "ai_state": state, "ai_strenthR": skill,
                "ai_strenthP": round(0.7 * skill, 3), "ai_initSpeed": speed, "waypoint": self.refs(route)}
        if spec:
            comp["spec"] = list(spec)
        if enemy:
            comp["enemy"] = self.ref(enemy)
        o = {"name": self.unique(stem), "template": f"Planes/Plane{plane}", "position": [round(c, 1) for c in at],
             "rotation": [0, round(heading, 1), 0], "tag": tag, "layer": 0, "components": [comp]}
        if turrets:
            comp["isTurret"] = True
        if not active:
            o["active"] = False
        return self.add(o)


def heading_to(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[-1] - a[-1]))


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def oval(name, centre, half, points=16):
    """A closed sea lane round `centre` (half-widths along x and z), sailed clockwise seen from
    above. Circuit meshes store a world point (x, y, z) as (-x, z, y)."""
    cx, cz = centre
    pts = [(cx + half[0] * math.sin(2 * math.pi * k / points), cz + half[1] * math.cos(2 * math.pi * k / points))
           for k in range(points)]
    path = os.path.join(ASSETS, "meshes", "Circuits", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"positions": [[round(-x, 1), round(z, 1), 0] for x, z in pts]}, f)
        f.write("\n")
    return pts


def on_oval(pts, k):
    """The pose of a ship at point k of a lane: there, heading for the next point (its index)."""
    a, b = pts[k % len(pts)], pts[(k + 1) % len(pts)]
    return a, heading_to(a, b), (k + 1) % len(pts)


# ---- the parts every mission shares ----------------------------------------------------------------

def start(b, row):
    """Objective 0: on the runway, or in the air at the row's start point."""
    if row.get("runway"):
        b.objective({"type": 100, "initTrans": b.ref("Theatre/RunwayStart"), "gearState": 2, "throttle": 0,
                     "countdown": 30}, "", "")
        return
    x, y, z, heading = row["start"]
    name = b.marker("Start", (x, y, z), heading)
    b.objective({"type": 100, "initTrans": b.ref(name), "initVel": [0, 0, 75], "throttle": 0.8, "gearState": 1,
                 "countdown": 30}, "", "")


def briefing(b, lines):
    b.objective({"type": 4, "countdown": 110}, "", "", [en for en, _ in lines], [zh for _, zh in lines])


def look(b, at, subject, text, drift=(0, 0, 15), seconds=4):
    """A few seconds' look at the enemy before the fight (also activates them)."""
    name = b.marker("View", at)
    b.objective({"type": 3, "initTrans": b.ref(name), "radius": 45, "initVel": list(drift), "enemy": b.refs(subject),
                 "countdown": 30 * seconds}, text[0], text[1])


def fly(b, points, goal, ceiling_ft=0, time_limit=0, head=("", "")):
    """A route of rings, the goal line on each."""
    for k, p in enumerate(points):
        name = b.add(T.waypoint(b.unique("Ring"), [round(c, 1) for c in p]))
        fields = {"type": 0, "waypoint": b.ref(name), "targets": [b.ref(name)], "radius": 300}
        if ceiling_ft:
            fields["initVel"] = [0, ceiling_ft, 0]
        if time_limit:
            fields["timeLimit"] = time_limit
        en_head, zh_head = head if k == 0 else ("", "")
        b.objective(fields, en_head, zh_head, [goal[0]], [goal[1]])


def destroy(b, enemies, goal, head, time_limit=0, survivors=0, shown=None):
    fields = {"type": 1, "enemy": b.refs(enemies), "targets": b.refs(shown if shown is not None else enemies)}
    if time_limit:
        fields["timeLimit"] = time_limit
    if survivors:
        fields["gearState"] = survivors
    b.objective(fields, head[0], head[1], [goal[0]], [goal[1]])


def land_home(b, head=("Return to the airfield and land", "返回机场降落")):
    b.objective({"type": 10, "waypoint": b.ref("Theatre/Airfield"), "targets": [b.ref("Theatre/Airfield")], "radius": 400},
                head[0], head[1], ["Land on the runway and roll to a stop"], ["降落在跑道上并滑行停稳"])


def debrief(b, line):
    b.objective({"type": 4, "countdown": 120}, "", "", [line[0]], [line[1]])


def airfield(b):
    af = THEATRES[b.theatre]["airfield"]
    return af["at"][0], af["height"], af["at"][1], af["angle"]


def beside_runway(b, along, side=95):
    """A point on the airfield's flat, `along` m from the runway's middle and `side` m off its line
    (opposite the theatre's own hangars)."""
    x, _, z, angle = airfield(b)
    a = math.radians(angle)
    return (round(x + math.sin(a) * along - math.cos(a) * side), round(z + math.cos(a) * along + math.sin(a) * side))


# ---- mission kinds ------------------------------------------------------------------------------

def patrol(b, row):
    """Fly a route (under a ceiling when the row has one), maybe land back home."""
    fly(b, row["route"], row["goal"], row.get("ceiling", 0), row.get("limit", 0), row["head"])


def strike(b, row):
    """Ground targets, maybe with light guns and flak beside them, to be destroyed."""
    names = [b.ground(t[0], "Targets/" + t[0], t[1], t[2], t[3] if len(t) > 3 else 0) for t in row["targets"]]
    guns = [b.ground(g[0], "Ground/" + g[0], g[1], g[2]) for g in row.get("guns", [])]
    enemies = names + (guns if row.get("guns_count") else [])
    if row.get("view"):
        look(b, row["view"], enemies[:1], row["look"])
    destroy(b, enemies, row["goal"], row["head"], row.get("limit", 0), shown=enemies + (guns if not row.get("guns_count") else []))


def fighters(b, row, key="fighters"):
    """Enemy fighters in the air: (plane, x, y, z, heading, skill) each, patrolling round a point;
    the row's `enemy_guns` (a gun strength) lightens their guns."""
    names = []
    for f in row[key]:
        plane, x, y, z, heading, skill = f[:6]
        leg = b.marker("Patrol", (x + 1500 * math.sin(math.radians(heading)), y, z + 1500 * math.cos(math.radians(heading))),
                       speed=60)
        spec = light_guns(plane, row["enemy_guns"]) if row.get("enemy_guns") else None
        names.append(b.aircraft("Bandit", plane, (x, y, z), heading, [leg], skill=skill, spec=spec))
    return names


def sweep(b, row):
    names = fighters(b, row)
    if row.get("view"):
        look(b, row["view"], names[:1], row["look"], drift=(0, 0, 20))
    destroy(b, names, row["goal"], row["head"], row.get("limit", 0))


def raiders(b, row):
    """Bombers or transports flying a plan towards `aim` (then circling there), gunners manned."""
    names = []
    for k, (plane, x, y, z) in enumerate(row["raiders"]):
        aim = row["aim"]
        leg = b.marker("Plan", (aim[0] + 60 * k, aim[1], aim[2]), speed=row.get("raid_speed", 55))
        names.append(b.aircraft("Raider", plane, (x, y, z), heading_to((x, z), (aim[0], aim[2])), [leg], state=2,
                                speed=row.get("raid_speed", 55), spec=row.get("raider_spec"), turrets=True))
    return names


def intercept(b, row):
    names = raiders(b, row)
    escorts = fighters(b, row) if row.get("fighters") else []
    if row.get("view"):
        look(b, row["view"], names[:1], row["look"], drift=(0, 0, 20))
    destroy(b, names + escorts, row["goal"], row["head"], row.get("limit", 0))


def lane(b, row):
    """Ships: anchored (no lane) or sailing a lane round the row's `oval`."""
    names = []
    pts = oval(b.name, row["oval"][0], row["oval"][1]) if row.get("oval") else None
    for s in row["ships"]:
        template = s[0]
        if pts:
            at, heading, nxt = on_oval(pts, s[1])
            names.append(b.ship(template, template, round(at[0]), round(at[1]), heading, (b.name, nxt), row.get("drive", 0.3)))
        else:
            names.append(b.ship(template, template, s[1], s[2], s[3]))
    return names


def shipping(b, row):
    names = lane(b, row)
    guns = [b.ground(g[0], "Ground/" + g[0], g[1], g[2]) for g in row.get("guns", [])]
    if row.get("view"):
        look(b, row["view"], names[:1], row["look"], drift=(0, 0, 10))
    destroy(b, names, row["goal"], row["head"], row.get("limit", 0), shown=names + guns)


def road_circuit(b, path):
    """A circuit along one of the theatre's roads (x, z points), a metre over the land; returns
    the points with their heights."""
    pts = [(x, land(b.theatre, x, z) + 1, z) for x, z in path]
    with open(os.path.join(ASSETS, "meshes", "Circuits", b.name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"positions": [[-x, z, round(y, 1)] for x, y, z in pts]}, f)
        f.write("\n")
    return pts


def convoy(b, row):
    """Vehicles in a column driving across the land for a goal marker, or down one of the
    theatre's roads (the row's `road`: its index, and `reverse` to drive it from its far end)."""
    names = []
    if row.get("road") is not None:
        path = THEATRES[b.theatre]["roads"]["paths"][row["road"]]
        path = path[::-1] if row.get("reverse") else path
        road_circuit(b, path)
        (x0, z0), (x1, z1) = path[0], path[1]
        length = math.hypot(x1 - x0, z1 - z0)
        for k, template in enumerate(row["column"]):
            # Nose to tail along the road's first stretch, driving for its second point.
            t = 30 * k / length
            x, z = round(x0 + (x1 - x0) * t), round(z0 + (z1 - z0) * t)
            names.append(b.vehicle(template, "Ground/" + template, x, z, heading_to((x0, z0), (x1, z1)), circuit=(b.name, 1)))
        names.reverse()  # the head of the column first
    else:
        gx, gz = row["goal_at"]
        goal = b.marker("Goal", (gx, land(b.theatre, gx, gz) + 2, gz))
        for template, x, z in row["column"]:
            names.append(b.vehicle(template, "Ground/" + template, x, z, heading_to((x, z), (gx, gz)), goal=goal))
    guns = [b.ground(g[0], "Ground/" + g[0], g[1], g[2]) for g in row.get("guns", [])]
    if row.get("view"):
        look(b, row["view"], names[:1], row["look"], drift=(0, 0, 8))
    destroy(b, names, row["goal"], row["head"], row.get("limit", 0), shown=names + guns)


def bridge(b, row):
    """A bridge to drop, its deck on the land either side; guns guarding it."""
    template, x, y, z, heading = row["bridge"]
    span = b.add({"name": "Bridge", "template": "Ground/" + template, "position": [x, y, z], "rotation": [0, heading, 0],
                  "tag": "DotR"})
    guns = [b.ground(g[0], "Ground/" + g[0], g[1], g[2]) for g in row.get("guns", [])]
    if row.get("view"):
        look(b, row["view"], [span], row["look"], drift=(0, 0, 10))
    destroy(b, [span], row["goal"], row["head"], row.get("limit", 0), shown=[span] + guns)


def flak(b, row):
    """The guns themselves are the targets."""
    guns = [b.ground(g[0], "Ground/" + g[0], g[1], g[2]) for g in row["guns"]]
    if row.get("view"):
        look(b, row["view"], guns[:1], row["look"], drift=(0, 0, 10))
    destroy(b, guns, row["goal"], row["head"], row.get("limit", 0))


def friendly_base(b, row):
    """What the mission protects: buildings beside the home runway, or ships; losing one fails."""
    names = []
    for template, along in row.get("base", []):
        x, z = beside_runway(b, along)
        names.append(b.ground("Base", "Targets/" + template, x, z, airfield(b)[3], tag="DotG"))
    for template, x, z, heading in row.get("fleet", []):
        names.append(b.ship("Fleet", template, x, z, heading, tag="ShipG", guns=True))
    b.criticals = names
    b.fail = row["lost"]
    return names


def defence(b, row):
    """Waves against the base: each wave its own fight, fighters hunting the player and attackers
    going for the base (over the row's `centre`, default the home airfield), their guns at the
    row's `attack_guns` so that they wear the base down over several passes."""
    base = friendly_base(b, row)
    cx, cz = row.get("centre") or (airfield(b)[0], airfield(b)[2])
    over = b.marker("Over", (cx, 600, cz), speed=60)
    for k, wave in enumerate(row["waves"]):
        names = []
        for plane, x, y, z, skill, job in wave:
            if job == "attack":
                # Ground attack along what the mission protects, then on over it.
                names.append(b.aircraft("Attacker", plane, (x, y, z), heading_to((x, z), (cx, cz)), base + [over], state=4,
                                        skill=skill, spec=light_guns(plane, row.get("attack_guns", 0.08))))
            else:
                spec = light_guns(plane, row["enemy_guns"]) if row.get("enemy_guns") else None
                names.append(b.aircraft("Bandit", plane, (x, y, z), heading_to((x, z), (cx, cz)), [over], skill=skill,
                                        spec=spec))
        en, zh = row["wave_heads"][k]
        destroy(b, names, row["goal"], (en, zh), shown=names + base)


def escort(b, row):
    """Friendly aircraft flying a plan (then circling its last point); the enemy goes for them;
    enough of them must live."""
    plan = [b.marker("Leg", p, speed=row.get("escort_speed", 55)) for p in row["plan"]]
    friends = []
    for k, (plane, x, y, z) in enumerate(row["friends"]):
        friends.append(b.aircraft("Friend", plane, (x, y, z), heading_to((x, z), (row["plan"][0][0], row["plan"][0][2])),
                                  plan, state=2, speed=row.get("escort_speed", 55), tag="AirG", active=True))
    bandits = []
    for k, (plane, x, y, z, skill) in enumerate(row["bandits"]):
        leg = b.marker("Patrol", row["plan"][-1], speed=60)
        bandits.append(b.aircraft("Bandit", plane, (x, y, z), heading_to((x, z), (row["plan"][0][0], row["plan"][0][2])),
                                  [leg], skill=skill, enemy=friends[k % len(friends)], spec=light_guns(plane, 0.1)))
    b.objective({"type": 2, "enemy": b.refs(bandits), "friendly": b.refs(friends), "targets": b.refs(bandits + friends),
                 "gearState": row["must_live"]}, row["head"][0], row["head"][1],
                [row["goal"][0], row["lost"][0]], [row["goal"][1], row["lost"][1]])


def ace(b, row):
    """The boss: an ace and his wingmen; the ace's marker is the larger one."""
    names = fighters(b, row, "wingmen") if row.get("wingmen") else []
    plane, x, y, z, heading = row["ace"]
    leg = b.marker("Patrol", (x, y, z + 1200), speed=70)
    boss = b.aircraft("Ace", plane, (x, y, z), heading, [leg], skill=row.get("ace_skill", 0.8), spec=row.get("ace_spec"))
    look(b, (x - 120, y + 20, z - 200), [boss], row["look"], drift=(0, 0, 25))
    b.objective({"type": 11, "enemy": b.refs([boss] + names), "targets": b.refs([boss] + names)}, row["head"][0],
                row["head"][1], [row["goal"][0]], [row["goal"][1]])


KINDS = {"patrol": patrol, "strike": strike, "sweep": sweep, "intercept": intercept, "shipping": shipping,
         "convoy": convoy, "bridge": bridge, "flak": flak, "defence": defence, "escort": escort, "ace": ace}


def build(name, row):
    b = Build(name, THEATRE_NAMES[row["theatre"]])
    start(b, row)
    briefing(b, row["brief"])
    for kind in row["kinds"]:
        KINDS[kind](b, row | row.get("parts", {}).get(kind, {}))
    if row.get("bomb_bay"):
        # The rest of the load goes down in one long stick, seen from the bombing camera (the
        # cut-scene hides the message box, so it has no headline).
        b.objective({"type": 13, "countdown": 170}, "", "")
    if row.get("land"):
        land_home(b)
    debrief(b, row["done"])
    b.objective({"type": 101}, "", "")
    return b


def write(name, row):
    b = build(name, row)
    authored = [o["fields"] | {"texts": o["en"][0]} | ({"msgs": o["en"][1:]} if len(o["en"]) > 1 else {})
                for o in b.objectives]
    mission = {"type": "Mission", "skyID": row.get("sky", 0), "sec_weapon": row["weapon"], "objectives": authored,
               "texts": f"Missions/{name}_en"}
    if b.criticals:
        mission["criticals"] = b.refs(b.criticals)
    if row.get("time"):
        mission["timeLimit"] = row["time"]
    doc = {"objects": [{"name": name, "components": [mission],
                        "children": [{"name": "Theatre", "template": f"Theatres/{b.theatre}"}] + b.children}]}
    write_json(os.path.join(HERE, f"{name}.json"), doc)
    for lang, fail in (("en", b.fail[0]), ("zh", b.fail[1])):
        lines = [line for o in b.objectives for line in o[lang]]
        with open(os.path.join(ASSETS, "text", "Missions", f"{name}_{lang}.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines + [fail]) + "\n")


def descriptions(rows, first):
    """The menu's mission descriptions: lines `first` .. of both tables."""
    for k, lang in enumerate(("en", "zh")):
        path = os.path.join(ASSETS, "text", "Menu", f"Missions_{lang}.txt")
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for i, row in enumerate(rows):
            lines[first + i] = row["card"][k]
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


# ---- the campaigns ------------------------------------------------------------------------------
# Each row: theatre, sky, the player's secondary weapon (0 guns, 1 rockets, 2 torpedo, 3 bomb,
# 4 unarmed), the start (runway, or x, y, z, heading in the air), the briefing lines, the kinds
# with their forces, whether to land at the end, the last word, and the menu card's text.

GUNS = ("Shoot", "开火")
COASTLINE = [
    dict(theatre=0, weapon=0, runway=True, kinds=["patrol"], land=True,
         brief=[("Welcome to the atoll, pilot. Enemy boats have been seen among the outer islands",
                 "欢迎来到环礁，飞行员。外围岛屿间发现了敌方船只"),
                ("Fly the reef patrol: three rings round the lagoon, then bring her home",
                 "执行礁盘巡逻：绕潟湖飞过三个圆环，然后返航")],
         route=[(1800, 300, -2200), (2600, 380, 600), (-600, 320, 2600)],
         head=("Take off and begin the patrol", "起飞，开始巡逻"), goal=("Fly through the next patrol ring", "飞过下一个巡逻圆环"),
         done=("Quiet today. It will not stay that way", "今天很平静，但不会一直这样"),
         card=("Reef patrol: take off, fly three rings round the atoll's lagoon and land back at the strip",
               "礁盘巡逻：起飞，绕环礁潟湖飞过三个圆环后返回跑道降落")),
    dict(theatre=0, weapon=1, start=(-3200, 300, -2600, 20), kinds=["strike"],
         brief=[("Recon found an enemy supply dump on the north-west island", "侦察发现西北岛上有一处敌方补给站"),
                ("No guns guard it yet. Strafe the crates, the tents and the fuel tank", "那里还没有防空火力。扫射木箱、帐篷和油罐")],
         targets=[("Crates", -2790, 1560), ("Crates", -2820, 1590), ("Tent", -2760, 1560), ("Tent", -2820, 1530),
                  ("FuelTank", -2790, 1620)],
         view=(-2600, 120, 1350), look=("The supply dump", "敌方补给站"),
         head=("Attack the dump", "攻击补给站"), goal=("Destroy the supply dump", "摧毁补给站"),
         done=("The dump is burning. They will know we are here now", "补给站在燃烧。现在他们知道我们来了"),
         card=("Supply dump: strafe an undefended enemy dump on the atoll's north-west island",
               "补给站：扫射环礁西北岛上一处没有防御的敌方补给站")),
    dict(theatre=0, weapon=1, start=(-2000, 420, -2600, 30), kinds=["sweep"],
         brief=[("Two enemy fighters are patrolling over the lagoon", "两架敌方战斗机正在潟湖上空巡逻"),
                ("Get on their tails and shoot them down before they find our strip", "咬住它们的尾巴，在它们发现我们的跑道前击落它们")],
         fighters=[(1, 200, 500, 200, 90, 0.15), (1, 400, 520, -100, 270, 0.15)], enemy_guns=0.06,
         view=(60, 520, 0), look=("Enemy fighters over the lagoon", "潟湖上空的敌机"),
         head=("Bandits ahead!", "前方发现敌机！"), goal=("Shoot down the enemy fighters", "击落敌方战斗机"),
         done=("Two down. The sky over the atoll is ours, for now", "击落两架。环礁上空暂时属于我们了"),
         card=("First contact: two enemy fighters patrol the lagoon; shoot them both down",
               "首次交战：两架敌方战斗机在潟湖上空巡逻，把它们全部击落")),
    dict(theatre=0, weapon=1, start=(-1500, 400, -3000, 0), kinds=["intercept"],
         brief=[("Transports loaded with paratroopers are heading for our airfield", "满载伞兵的运输机正飞向我们的机场"),
                ("You have two minutes. Bring them down over the lagoon", "你只有两分钟。在潟湖上空把它们击落")],
         raiders=[(12, 300, 450, 1200), (12, 600, 470, 1400)], aim=(0, 400, -3000), raider_spec=(0.05, 0.05, 0.3, 0),
         limit=130, head=("Intercept the transports!", "拦截运输机！"),
         goal=("Shoot down both transports", "击落两架运输机"),
         done=("No one jumps on our runway today", "今天没人能空降到我们的跑道上"),
         card=("Paratroopers: intercept two transports before they reach the airfield, against the clock",
               "伞兵来袭：在限定时间内拦截两架飞向机场的运输机")),
    dict(theatre=0, weapon=1, start=(-2400, 380, -2400, 45), kinds=["shipping"],
         brief=[("The enemy has slipped boats into the lagoon to land troops", "敌人把船只偷偷开进潟湖，准备登陆"),
                ("Sink the two patrol boats and the cargo ship at anchor. Their gunners will shoot back",
                 "击沉停泊的两艘巡逻艇和一艘货船。它们的炮手会还击")],
         ships=[("PatrolBoat", -400, 700, 80), ("PatrolBoat", 300, 900, 250), ("CargoShip", -100, 1300, 100)],
         view=(-600, 60, 400), look=("Boats in the lagoon", "潟湖里的敌船"),
         head=("Attack the ships", "攻击敌船"), goal=("Sink the enemy ships in the lagoon", "击沉潟湖中的敌船"),
         done=("The landing is off. Good shooting", "登陆被挫败了。打得好"),
         card=("Lagoon raid: sink two patrol boats and a cargo ship anchored in the lagoon",
               "潟湖突袭：击沉停泊在潟湖中的两艘巡逻艇和一艘货船")),
    dict(theatre=0, weapon=1, runway=True, kinds=["defence"],
         brief=[("They are coming for the atoll in force. Get airborne", "敌人大举来犯环礁。立即起飞"),
                ("Keep the attackers off the buildings beside the runway: if they burn, we lose the atoll",
                 "别让敌机攻击跑道旁的建筑：它们被烧毁，我们就失去了环礁")],
         base=[("Building", -300), ("Building", 250)],
         lost=("The base was destroyed: the atoll is lost", "基地被摧毁：环礁失守"),
         waves=[[(1, -2500, 500, 1500, 0.25, "attack"), (0, -2800, 550, 1800, 0.25, "fight")],
                [(1, 2500, 500, 1800, 0.3, "attack"), (1, 2800, 520, 1500, 0.3, "attack"), (0, 3000, 560, 2000, 0.3, "fight")]],
         wave_heads=[("First wave, from the north-west!", "第一波，来自西北！"), ("Second wave, from the north-east!", "第二波，来自东北！")],
         goal=("Shoot down the attackers", "击落来袭敌机"),
         done=("The atoll holds. The way to the coast is open", "环礁守住了。通往海岸的道路已经打开"),
         card=("Hold the atoll: two waves of fighters go for the base beside the runway; keep them off",
               "坚守环礁：两波敌机袭击跑道旁的基地，把它们挡住")),
    # The channel coast: our strip on the southern downs, the enemy across the strait.
    dict(theatre=1, weapon=1, start=(-900, 450, -1500, 10), kinds=["escort"],
         brief=[("Our bombers cross the strait to hit the enemy coast", "我方轰炸机将穿越海峡轰炸敌方海岸"),
                ("Stay with them. Enemy fighters will try to pick them off", "紧跟它们。敌方战斗机会设法击落它们")],
         friends=[(11, -600, 560, -700), (11, -350, 580, -800)], plan=[(-300, 500, 1200), (200, 520, 3300), (1800, 520, 3600)],
         bandits=[(3, 1500, 600, 2800, 0.3), (3, -1000, 620, 3000, 0.3), (3, 300, 650, 3600, 0.35)], must_live=1,
         head=("Protect the bombers", "保护轰炸机"), goal=("Shoot down the bombers' attackers", "击落攻击轰炸机的敌机"),
         lost=("The bombers were shot down", "轰炸机被击落了"),
         done=("The bombers are home. Well flown", "轰炸机平安返回。飞得好"),
         card=("Across the strait: escort two bombers over the channel against three enemy fighters",
               "穿越海峡：护送两架轰炸机飞越海峡，对抗三架敌方战斗机")),
    dict(theatre=1, weapon=1, start=(-2500, 400, -800, 40), kinds=["flak"],
         brief=[("Guns on the northern cliffs shoot at everything that crosses the strait", "北岸悬崖上的火炮向每一架穿越海峡的飞机开火"),
                ("Silence the light guns and the heavy battery. Come in low and fast", "摧毁轻型高炮和重型炮台。低空高速进入")],
         guns=[("LightAA", -300, 2400), ("LightAA", 0, 2400), ("LightAA", 300, 2400), ("FlakBattery", 600, 3300)],
         view=(-150, 120, 2150), look=("The cliff guns", "悬崖上的炮位"),
         head=("Attack the guns", "攻击炮位"), goal=("Destroy the coastal guns", "摧毁海岸炮位"),
         done=("The cliffs are quiet. The strait is open to our bombers", "悬崖安静了。海峡向我们的轰炸机敞开"),
         card=("Cliff guns: silence three light guns and a flak battery on the enemy's cliffs",
               "悬崖炮位：摧毁敌方悬崖上的三座轻型高炮和一座高射炮台")),
    dict(theatre=1, weapon=3, start=(-3500, 450, -1200, 60), kinds=["shipping"],
         brief=[("An enemy convoy is sailing up the strait with a destroyer as escort", "一支敌方船队在驱逐舰护航下驶入海峡"),
                ("Bomb the two cargo ships and the patrol boat. Leave the destroyer if you can", "轰炸两艘货船和巡逻艇。尽量避开驱逐舰")],
         oval=((0, 750), (3000, 280)), ships=[("CargoShip", 4), ("CargoShip", 3), ("PatrolBoat", 5), ("Destroyer", 2)],
         view=(1500, 80, 300), look=("The convoy in the strait", "海峡中的船队"),
         head=("Attack the convoy", "攻击船队"), goal=("Sink the cargo ships and their escort", "击沉货船和巡逻艇"),
         done=("The convoy is scattered. Their coast will go hungry", "船队被打散了。他们的海岸要挨饿了"),
         card=("Convoy in the strait: bomb two cargo ships and a patrol boat sailing with a destroyer",
               "海峡船队：轰炸与驱逐舰同行的两艘货船和一艘巡逻艇")),
    dict(theatre=1, weapon=0, runway=True, kinds=["patrol"], land=True,
         brief=[("We need pictures of the enemy coast, and their radar must not see you", "我们需要敌方海岸的照片，而且不能被雷达发现"),
                ("Stay under 600 feet all the way over the rings, then come home", "飞过所有圆环时保持在600英尺以下，然后返航")],
         route=[(-1500, 120, 900), (-1200, 130, 2500), (600, 130, 2700), (1800, 120, 1000)], ceiling=600,
         head=("Low and quiet", "低空静默"), goal=("Below 600 ft, fly through the ring", "保持在600英尺以下飞过圆环"),
         done=("Good pictures. They never saw you", "照片很好。他们根本没发现你"),
         card=("Coast recon: photograph the enemy coast from under 600 feet and come home unseen",
               "海岸侦察：在600英尺以下拍摄敌方海岸，悄然返航")),
    dict(theatre=1, weapon=3, start=(-1500, 400, -3800, 70), kinds=["bridge"],
         brief=[("Enemy armour has landed east of us and will cross the river bridge tonight", "敌方装甲部队已在我们东面登陆，今晚将通过河上的大桥"),
                ("Drop the bridge. Light guns cover both banks", "炸毁大桥。两岸都有轻型高炮掩护")],
         bridge=("RoadBridge", 1260, 51, -2700, 75.6), guns=[("LightAA", 1050, -2800), ("LightAA", 1450, -2550)],
         view=(1000, 90, -2950), look=("The river bridge", "河上的大桥"),
         head=("Bomb the bridge", "轰炸大桥"), goal=("Destroy the river bridge", "摧毁大桥"),
         done=("The bridge is in the river. Their tanks are going nowhere", "大桥掉进了河里。他们的坦克哪儿也去不了"),
         card=("River bridge: drop the bridge the enemy's armour must cross; guns guard both banks",
               "河上大桥：炸毁敌方装甲部队必经的大桥，两岸有高炮守卫")),
    dict(theatre=1, weapon=4, runway=True, kinds=["patrol"], land=True,
         brief=[("The courier flies medicine and spare parts round our coastal posts", "运输机为我们的海岸哨所运送药品和零件"),
                ("It carries no guns: keep under 1,000 feet, drop by each post, and land back here", "它没有武器：保持在1000英尺以下，飞经每个哨所后返回降落")],
         route=[(300, 200, -1800), (2400, 200, -2600), (1200, 220, -3600)], ceiling=1000,
         head=("Deliver the supplies", "运送补给"), goal=("Below 1,000 ft, fly over the post", "保持在1000英尺以下飞过哨所"),
         done=("Every post has what it needs. Thank you, courier", "每个哨所都拿到了物资。谢谢你，运输机"),
         card=("Supply run: fly the unarmed courier low over three coastal posts and land it back home",
               "补给航线：驾驶无武装运输机低空飞过三个海岸哨所并返航降落")),
    dict(theatre=1, weapon=1, start=(-3000, 500, 0, 45), kinds=["strike"],
         brief=[("The enemy's forward depot sits on the downs behind their coast", "敌方前进仓库位于海岸后方的丘陵上"),
                ("Hit the hangar and the fuel with rockets. Two light guns defend it", "用火箭弹攻击机库和油料。两门轻型高炮在防守")],
         targets=[("Hangar", 600, 3300, 90), ("FuelTank", 900, 3300), ("FuelTank", 1200, 2100), ("Building", 1500, 2400)],
         guns=[("LightAA", 300, 2400), ("LightAA", 1200, 2700)],
         view=(700, 130, 2950), look=("The forward depot", "前进仓库"),
         head=("Attack the depot", "攻击仓库"), goal=("Destroy the depot", "摧毁前进仓库"),
         done=("Their depot is gone. The coast is ripe for landing", "他们的仓库没了。可以登陆了"),
         card=("Forward depot: rocket a hangar, fuel tanks and stores defended by two light guns",
               "前进仓库：用火箭弹攻击两门轻型高炮守卫的机库、油罐和库房")),
    dict(theatre=1, weapon=3, start=(-3000, 600, -1500, 40), kinds=["strike"], bomb_bay=True,
         brief=[("Tonight the heavy bombers go for the harbour warehouses", "今晚重型轰炸机将攻击港口仓库"),
                ("Fly level over each warehouse and release just before it passes under the nose", "在每座仓库上空平飞，在它经过机头下方之前投弹")],
         targets=[("Building", -600, 2100), ("Building", -1200, 2700, 30), ("Building", 0, 2400)],
         guns=[("FlakBattery", -300, 2400)],
         view=(-500, 160, 1800), look=("The harbour warehouses", "港口仓库"),
         head=("Bombing run", "轰炸航路"), goal=("Bomb the harbour warehouses", "轰炸港口仓库"),
         done=("The harbour burns. The coast is ours: on to the winter front", "港口在燃烧。海岸已归我们：向冬季前线进发"),
         card=("Heavy raid: the big bomber's load on three harbour warehouses under flak",
               "重型空袭：顶着高射炮火，用重型轰炸机轰炸三座港口仓库")),
    # The winter front: our strip in the valley, the enemy beyond the river and the mountains.
    dict(theatre=3, weapon=1, start=(2500, 600, -2500, -30), kinds=["sweep"],
         brief=[("Enemy fighters own the sky over the frozen valley", "敌方战斗机控制着冰封山谷的天空"),
                ("Four of them. Keep your speed up and watch the mountains", "一共四架。保持速度，小心山峰")],
         fighters=[(3, 500, 700, -300, 90, 0.3), (3, 800, 720, -600, 270, 0.3), (3, 1800, 700, 0, 180, 0.35),
                   (1, 2000, 740, -400, 0, 0.35)], enemy_guns=0.12,
         view=(700, 720, -900), look=("Fighters over the valley", "山谷上空的敌机"),
         head=("Clear the sky", "肃清天空"), goal=("Shoot down the enemy fighters", "击落敌方战斗机"),
         done=("The valley sky is clear", "山谷上空已经肃清"),
         card=("Winter sweep: four enemy fighters over the frozen valley; shoot them all down",
               "冬季扫荡：冰封山谷上空有四架敌机，将它们全部击落")),
    dict(theatre=3, weapon=3, start=(-1800, 550, 300, 95), kinds=["convoy"],
         brief=[("Tanks landed at the river wharf are driving down the valley road to our airfield", "在河边码头登陆的坦克正沿山谷公路驶向我们的机场"),
                ("Our guns cannot stop them. Your bombs can: you have four minutes", "我们的火炮挡不住它们，你的炸弹可以：你有四分钟")],
         column=["Tank", "Truck", "Tank", "Truck", "Tank"], road=0, reverse=True,
         limit=240, view=(1100, 90, -250), look=("The armoured column", "装甲纵队"),
         head=("Stop the column", "阻止纵队"), goal=("Destroy the column in time", "及时摧毁纵队"),
         done=("The column is burning wrecks", "纵队成了燃烧的残骸"),
         card=("Tank column: bomb three tanks and two trucks driving down the valley, against the clock",
               "坦克纵队：在限定时间内轰炸沿山谷行进的三辆坦克和两辆卡车")),
    dict(theatre=3, weapon=3, start=(-2000, 500, 700, 100), kinds=["bridge"],
         brief=[("Everything the enemy brings to the front crosses the river on one railway bridge", "敌人运往前线的一切都要经过河上的一座铁路桥"),
                ("Drop it. A flak battery and light guns sit beside it", "炸掉它。旁边有一座高射炮台和轻型高炮")],
         bridge=("RailBridge", 1500, 39, 6, 3.6), guns=[("FlakBattery", 1500, -400), ("LightAA", 1300, 200), ("LightAA", 1700, -200)],
         view=(1300, 100, -250), look=("The railway bridge", "铁路桥"),
         head=("Bomb the bridge", "轰炸铁路桥"), goal=("Destroy the railway bridge", "摧毁铁路桥"),
         done=("No train will cross that river again", "再也没有火车能过那条河了"),
         card=("Railway bridge: drop the one rail bridge across the river, under flak and light guns",
               "铁路桥：顶着高炮炸毁河上唯一的铁路桥")),
    dict(theatre=3, weapon=1, runway=True, kinds=["defence"],
         brief=[("They are throwing everything at our airfield. Scramble!", "敌人倾巢而出攻击我们的机场。紧急起飞！"),
                ("Three waves. Keep them off the buildings beside the runway", "三波敌机。别让它们接近跑道旁的建筑")],
         base=[("Building", -300), ("Hangar", 250)],
         lost=("The airfield was destroyed", "机场被摧毁了"),
         waves=[[(3, -2500, 600, -500, 0.35, "attack"), (3, -2700, 650, -300, 0.35, "fight")],
                [(3, 2500, 650, 500, 0.4, "attack"), (3, 2700, 620, 800, 0.4, "attack"), (9, 2900, 700, 300, 0.35, "fight")],
                [(3, 0, 700, 1400, 0.45, "attack"), (9, 300, 740, 1500, 0.45, "fight"), (9, -300, 760, 1600, 0.45, "fight")]],
         wave_heads=[("First wave, from the west!", "第一波，来自西面！"), ("Second wave, from the east!", "第二波，来自东面！"),
                     ("Last wave, over the mountains!", "最后一波，越过山峰而来！")],
         goal=("Shoot down the attackers", "击落来袭敌机"),
         done=("The airfield stands. They will not try that again", "机场屹立不倒。他们不会再试了"),
         card=("Scramble: three waves go for the airfield on the winter front; keep them off the buildings",
               "紧急起飞：三波敌机袭击冬季前线的机场，保护好建筑")),
    dict(theatre=3, weapon=1, start=(3500, 300, -2800, -50), kinds=["patrol", "strike"],
         brief=[("Their headquarters hides in a bunker across the river, ringed by radar", "他们的指挥部藏在河对岸的地堡里，周围布满雷达"),
                ("Follow the rings under 1,200 feet, then rocket the bunker", "在1200英尺以下沿圆环飞行，然后用火箭弹攻击地堡")],
         route=[(2400, 200, -1200), (1200, 200, 500)], ceiling=1200,
         head=("Under the radar", "躲开雷达"), goal=("Below 1,200 ft, fly through the ring", "保持在1200英尺以下飞过圆环"),
         parts={"strike": dict(targets=[("Bunker", -600, 900), ("RadioMast", -450, 1000)], guns=[("LightAA", -700, 1050), ("LightAA", -450, 800)],
                     head=("The bunker!", "地堡！"), goal=("Destroy the bunker and its radio mast", "摧毁地堡和无线电塔"))},
         done=("Their headquarters is silent", "他们的指挥部沉默了"),
         card=("Headquarters: slip under the radar to the enemy's bunker and rocket it and its radio mast",
               "指挥部：躲过雷达飞到敌方地堡，用火箭弹摧毁它和无线电塔")),
    dict(theatre=3, weapon=1, start=(2500, 700, -2400, -20), kinds=["ace"], land=True,
         brief=[("Their best pilot is up today, with his wingmen", "他们最好的飞行员今天带着僚机出动了"),
                ("Bring him down and the front is ours. Then come home", "击落他，前线就是我们的了。然后返航")],
         wingmen=[(3, 300, 760, 200, 180, 0.45), (3, 700, 780, 100, 180, 0.45)], ace=(9, 500, 800, 400, 180),
         ace_skill=0.85, ace_spec=(0.6, 0.6, 0.5, 0.4), look=("The enemy ace", "敌方王牌"),
         head=("Duel with the ace", "与王牌对决"), goal=("Shoot down the ace and his wingmen", "击落王牌和他的僚机"),
         done=("Operation Coastline is won. Well done, pilot", "海岸线行动胜利了。干得好，飞行员"),
         card=("The ace: the enemy's best pilot and two wingmen over the front; win the duel and land",
               "王牌：前线上空敌方最好的飞行员和两架僚机，赢得对决后返航降落")),
]

THUNDERHEAD = [
    dict(theatre=0, weapon=0, runway=True, kinds=["patrol"], land=True,
         brief=[("Operation Thunderhead begins at sea. First, learn the waters round the atoll", "雷暴行动从海上开始。首先熟悉环礁周围的海域"),
                ("Fly the rings over the outer reef and land back at the strip", "飞过外礁上空的圆环，然后返回跑道降落")],
         route=[(3200, 300, -2000), (3000, 320, 2400), (-2400, 300, 2800)],
         head=("Take off and fly the reef", "起飞，沿礁盘飞行"), goal=("Fly through the next reef ring", "飞过礁盘上空的下一个圆环"),
         done=("You know the waters now", "现在你熟悉这片海域了"),
         card=("Dawn patrol: fly the rings over the atoll's outer reef and land back at the strip",
               "黎明巡逻：飞过环礁外礁上空的圆环，返回跑道降落")),
    dict(theatre=0, weapon=0, start=(1000, 350, -3000, 90), kinds=["shipping"],
         brief=[("Two enemy picket boats are watching the atoll from the south-east", "两艘敌方哨艇正在东南方监视环礁"),
                ("Sink them before they report us. They carry a light gun each", "在它们报告我们的位置前击沉它们。它们各有一门轻型炮")],
         oval=((2900, -3950), (800, 250)), ships=[("PatrolBoat", 0), ("PatrolBoat", 8)], drive=0.25,
         view=(2600, 60, -3500), look=("The picket boats", "敌方哨艇"),
         head=("Sink the pickets", "击沉哨艇"), goal=("Sink the two picket boats", "击沉两艘哨艇"),
         done=("Their eyes are shut", "他们的眼睛被蒙上了"),
         card=("Picket boats: sink two armed patrol boats circling south-east of the atoll",
               "敌方哨艇：击沉在环礁东南方巡航的两艘武装巡逻艇")),
    dict(theatre=0, weapon=0, start=(-2000, 450, -2800, 40), kinds=["sweep"],
         brief=[("Enemy fighters are coming to see where their pickets went", "敌方战斗机前来查看它们的哨艇去哪儿了"),
                ("Three of them. Meet them over the lagoon", "一共三架。在潟湖上空迎击它们")],
         fighters=[(0, 0, 500, 600, 180, 0.25), (0, 300, 520, 900, 180, 0.25), (1, -300, 540, 1000, 180, 0.25)],
         enemy_guns=0.1,
         view=(0, 520, 200), look=("Fighters over the lagoon", "潟湖上空的敌机"),
         head=("Bandits over the lagoon!", "潟湖上空发现敌机！"), goal=("Shoot down the enemy fighters", "击落敌方战斗机"),
         done=("Three down. Good hunting", "击落三架。干得漂亮"),
         card=("Top cover: three enemy fighters come looking for their pickets; meet them over the lagoon",
               "空中掩护：三架敌机前来寻找哨艇，在潟湖上空迎击它们")),
    dict(theatre=0, weapon=2, start=(-2600, 150, -1600, 60), kinds=["shipping"],
         brief=[("A cargo ship is unloading in the lagoon under a patrol boat's guard", "一艘货船在巡逻艇的守护下正在潟湖中卸货"),
                ("Your torpedo: fly low and level, line up on the ship's side and release within a kilometre",
                 "你的鱼雷：低空平飞，对准船舷，在一公里内投放")],
         ships=[("CargoShip", -300, 800, 100), ("PatrolBoat", 200, 500, 60)],
         view=(-700, 40, 400), look=("The cargo ship", "货船"),
         head=("Torpedo run", "鱼雷攻击"), goal=("Sink the cargo ship and its guard", "击沉货船和护卫艇"),
         done=("Straight into her side. She is going down", "正中船舷。她正在下沉"),
         card=("First torpedo: sink a cargo ship unloading in the lagoon and the patrol boat guarding it",
               "第一枚鱼雷：击沉在潟湖卸货的货船和守护它的巡逻艇")),
    dict(theatre=0, weapon=1, start=(-3400, 350, -1500, 10), kinds=["strike"],
         brief=[("The enemy runs seaplanes from a base on the north-west island", "敌人在西北岛上有一座水上飞机基地"),
                ("Rocket the hangar and the fuel. A light gun guards them", "用火箭弹攻击机库和油料。有一门轻型高炮守卫")],
         targets=[("Hangar", -2790, 1575, 60), ("FuelTank", -2850, 1530), ("Tent", -2760, 1530)], guns=[("LightAA", -2760, 1620)],
         view=(-2600, 120, 1350), look=("The seaplane base", "水上飞机基地"),
         head=("Attack the base", "攻击基地"), goal=("Destroy the seaplane base", "摧毁水上飞机基地"),
         done=("No more seaplanes from that island", "那座岛上再也飞不出水上飞机了"),
         card=("Seaplane base: rocket a hangar, fuel and tents on the north-west island under a light gun",
               "水上飞机基地：顶着轻型高炮，用火箭弹攻击西北岛上的机库、油料和帐篷")),
    dict(theatre=0, weapon=3, start=(-3500, 600, -1500, 50), kinds=["strike"], bomb_bay=True,
         brief=[("The heavy bomber is yours today: its target, the fuel on the east hill", "今天由你驾驶重型轰炸机：目标是东山上的油料"),
                ("Fly level, line up on each tank and release before it passes under the nose", "平飞，对准每个油罐，在它经过机头下方前投弹")],
         targets=[("FuelTank", 2450, 2280), ("FuelTank", 2510, 2220), ("FuelTank", 2390, 2340)], guns=[("FlakBattery", 2480, 2250)],
         view=(2250, 300, 2000), look=("The fuel on the hill", "山上的油料"),
         head=("Bombing run", "轰炸航路"), goal=("Bomb the fuel tanks on the hill", "轰炸山上的油罐"),
         done=("The atoll is clear. Next: the desert coast", "环礁已经肃清。下一站：沙漠海岸"),
         card=("Heavy bomber: take the big bomber over the east hill and bomb three fuel tanks under flak",
               "重型轰炸机：驾驶重型轰炸机飞越东山，顶着高炮轰炸三个油罐")),
    # The desert coast: our strip by the shore, the oasis and the ridge beyond.
    dict(theatre=2, weapon=1, start=(-3000, 400, -2500, 30), kinds=["convoy"],
         brief=[("A supply column is driving across the desert to the enemy's front", "一支补给纵队正穿越沙漠开往敌方前线"),
                ("Trucks and a staff car: strafe them before they reach the oasis road", "卡车和一辆指挥车：在它们到达绿洲公路前扫射它们")],
         column=[("Truck", -2400, 600), ("Truck", -2460, 630), ("StaffCar", -2520, 660), ("Truck", -2580, 690)],
         goal_at=(1800, -300), limit=360, view=(-2200, 50, 400), look=("The supply column", "补给纵队"),
         head=("Hit the column", "攻击纵队"), goal=("Destroy the supply column", "摧毁补给纵队"),
         done=("The column will never arrive", "这支纵队永远到不了了"),
         card=("Desert column: strafe three trucks and a staff car crossing the desert",
               "沙漠纵队：扫射穿越沙漠的三辆卡车和一辆指挥车")),
    dict(theatre=2, weapon=1, start=(-500, 450, -2000, 40), kinds=["strike"],
         brief=[("The enemy stores its fuel at the oasis on the eastern plateau", "敌人把油料储存在东部高原的绿洲"),
                ("Destroy the tanks and the store. Light guns protect them", "摧毁油罐和仓库。有轻型高炮保护")],
         targets=[("FuelTank", 2600, 1500), ("FuelTank", 2700, 1600), ("FuelTank", 2500, 1650), ("Building", 2660, 1710)],
         guns=[("LightAA", 2450, 1500), ("LightAA", 2750, 1750)],
         view=(2400, 230, 1200), look=("The oasis depot", "绿洲仓库"),
         head=("Attack the oasis", "攻击绿洲"), goal=("Destroy the oasis fuel depot", "摧毁绿洲油料仓库"),
         done=("The oasis burns. Their tanks will run dry", "绿洲在燃烧。他们的坦克要断油了"),
         card=("Oasis depot: destroy three fuel tanks and a store on the eastern plateau, under light guns",
               "绿洲仓库：顶着轻型高炮摧毁东部高原上的三个油罐和一座仓库")),
    dict(theatre=2, weapon=1, start=(-2600, 500, -2400, 60), kinds=["escort"],
         brief=[("Two transports fly supplies along the coast to our forward troops", "两架运输机沿海岸为我方前线部队运送补给"),
                ("Enemy fighters are waiting. At least one transport must get through", "敌方战斗机在等着。至少一架运输机必须通过")],
         friends=[(12, -1900, 560, -2450), (12, -1800, 580, -2650)], plan=[(-600, 500, -2700), (1500, 500, -2600), (3000, 520, -1200)],
         bandits=[(1, 1500, 650, -1000, 0.35), (3, 2500, 650, -2000, 0.35), (3, 0, 700, -800, 0.35)], must_live=1,
         head=("Protect the transports", "保护运输机"), goal=("Shoot down the transports' attackers", "击落攻击运输机的敌机"),
         lost=("The transports were shot down", "运输机被击落了"),
         done=("The supplies are through", "补给送到了"),
         card=("Coast run: escort two transports along the desert coast past three enemy fighters",
               "沿岸航线：护送两架运输机沿沙漠海岸飞行，突破三架敌机的拦截")),
    dict(theatre=2, weapon=2, start=(600, 150, -3700, 100), kinds=["shipping"],
         brief=[("Enemy freighters lie at anchor in the bay east of the harbour", "敌方货轮停泊在港口东面的海湾里"),
                ("Torpedo both, and their patrol boat. Keep low: the gunners are awake", "用鱼雷击沉两艘货轮和巡逻艇。保持低空：炮手醒着")],
         ships=[("CargoShip", 3100, -4250, 60), ("CargoShip", 3700, -4050, 40), ("PatrolBoat", 3500, -3800, 150)],
         view=(2700, 40, -3900), look=("Freighters off the coast", "海岸外的货轮"),
         head=("Torpedo run", "鱼雷攻击"), goal=("Sink the freighters and their escort", "击沉货轮和巡逻艇"),
         done=("Two freighters on the bottom", "两艘货轮沉入了海底"),
         card=("Eastern bay: torpedo two freighters and their patrol boat anchored off the desert coast",
               "东部海湾：用鱼雷击沉停泊在沙漠海岸外的两艘货轮和巡逻艇")),
    dict(theatre=2, weapon=3, sky=1, start=(-3500, 600, -2000, 60), kinds=["strike"], bomb_bay=True,
         brief=[("At dusk the heavy bomber goes for the barracks at the foot of the ridge", "黄昏时分，重型轰炸机将攻击山脊脚下的营房"),
                ("Three buildings and a flak battery. Line up and release", "三座建筑和一座高射炮台。对准后投弹")],
         targets=[("Building", -900, 2400, 10), ("Building", -600, 2500, 10), ("Building", -300, 2400, 10)],
         guns=[("FlakBattery", -600, 2200)],
         view=(-800, 200, 2000), look=("The barracks at dusk", "黄昏中的营房"),
         head=("Bombing run", "轰炸航路"), goal=("Bomb the barracks", "轰炸营房"),
         done=("The barracks are rubble", "营房成了废墟"),
         card=("Dusk raid: take the heavy bomber over three barracks below the ridge, against flak",
               "黄昏空袭：驾驶重型轰炸机顶着高炮轰炸山脊下的三座营房")),
    dict(theatre=2, weapon=1, start=(-1500, 500, -1500, 45), kinds=["flak"],
         brief=[("The oasis is ringed with guns again. Our bombers cannot go in until they are gone", "绿洲又被火炮包围了。在它们被清除前我们的轰炸机无法进入"),
                ("Two flak batteries and two light guns. Go for the light guns first", "两座高射炮台和两门轻型高炮。先打轻型高炮")],
         guns=[("LightAA", 2450, 1500), ("LightAA", 2750, 1750), ("FlakBattery", 2500, 1650), ("FlakBattery", 2700, 1450)],
         view=(2400, 220, 1200), look=("The guns round the oasis", "绿洲周围的炮位"),
         head=("Flak alley", "高炮走廊"), goal=("Destroy the guns round the oasis", "摧毁绿洲周围的炮位"),
         done=("The oasis is open to our bombers", "绿洲向我们的轰炸机敞开了"),
         card=("Flak alley: destroy two flak batteries and two light guns round the oasis",
               "高炮走廊：摧毁绿洲周围的两座高射炮台和两门轻型高炮")),
    dict(theatre=2, weapon=0, sky=2, runway=True, kinds=["patrol"], land=True,
         brief=[("A sandstorm hides us from their radar, if we stay low", "只要保持低空，沙暴能让我们躲过雷达"),
                ("Fly the rings north under 800 feet and come home before it clears", "在800英尺以下向北飞过圆环，在沙暴散去前返航")],
         route=[(-1500, 150, 300), (-2400, 160, 2400), (900, 150, 2700), (1800, 140, 600)], ceiling=800,
         head=("Into the storm", "飞入沙暴"), goal=("Below 800 ft, fly through the ring", "保持在800英尺以下飞过圆环"),
         done=("We know where they are now", "现在我们知道他们在哪儿了"),
         card=("Sandstorm recon: fly low through the storm over the enemy's side of the desert and back",
               "沙暴侦察：在沙暴中低空飞越敌方一侧的沙漠后返航")),
    dict(theatre=2, weapon=1, start=(0, 700, -2500, 10), kinds=["ace"],
         brief=[("The desert's ace is hunting over the plateau with two wingmen", "沙漠王牌带着两架僚机在高原上空狩猎"),
                ("He has shot down eleven of ours. End it", "他已经击落了我们十一架飞机。结束这一切")],
         wingmen=[(3, -300, 700, 800, 180, 0.45), (3, 300, 720, 800, 180, 0.45)], ace=(9, 0, 750, 1100, 180),
         ace_skill=0.8, ace_spec=(0.55, 0.55, 0.45, 0.4), look=("The desert ace", "沙漠王牌"),
         head=("Duel with the ace", "与王牌对决"), goal=("Shoot down the ace and his wingmen", "击落王牌和他的僚机"),
         done=("The desert is ours. On to the mediterranean", "沙漠是我们的了。向地中海进发"),
         card=("Desert ace: the enemy's desert ace and two wingmen over the plateau; bring them down",
               "沙漠王牌：高原上空的敌方沙漠王牌和两架僚机，将它们击落")),
    # The mediterranean coast: the harbour town, the hills and the open sea to the south.
    dict(theatre=4, weapon=3, start=(-3500, 450, -1200, 110), kinds=["shipping"],
         brief=[("Their warships lie at anchor off the southern shore", "他们的军舰停泊在南岸外"),
                ("Bomb the destroyer and the two freighters. Flak is waiting on the shore", "轰炸驱逐舰和两艘货船。岸上有高射炮在等着")],
         ships=[("Destroyer", -300, -2500, 90), ("CargoShip", 500, -2700, 80), ("CargoShip", -1100, -2600, 100)],
         view=(-800, 80, -2200), look=("Warships at anchor", "停泊的军舰"),
         head=("Attack the anchorage", "攻击锚地"), goal=("Sink the ships at anchor", "击沉停泊的舰船"),
         done=("The anchorage is a graveyard", "锚地成了坟场"),
         card=("Anchorage: bomb a destroyer and two freighters at anchor off the southern shore",
               "锚地：轰炸南岸外停泊的一艘驱逐舰和两艘货船")),
    dict(theatre=4, weapon=2, start=(-3800, 120, -3600, 90), kinds=["shipping"],
         brief=[("Two destroyers and a freighter are steaming across the southern sea", "两艘驱逐舰和一艘货船正在南方海域航行"),
                ("Torpedo the destroyers. Lead them: they will not wait for you", "用鱼雷攻击驱逐舰。要有提前量：它们不会等你")],
         oval=((0, -3400), (2600, 500)), ships=[("Destroyer", 3), ("Destroyer", 2), ("CargoShip", 1)], drive=0.35,
         view=(-1800, 60, -3400), look=("Destroyers at sea", "海上的驱逐舰"),
         head=("Torpedo run", "鱼雷攻击"), goal=("Sink the two destroyers", "击沉两艘驱逐舰"),
         done=("Both destroyers are gone", "两艘驱逐舰都沉了"),
         card=("Torpedo run: sink two destroyers steaming across the southern sea with a freighter",
               "鱼雷攻击：击沉与一艘货船同行、穿越南方海域的两艘驱逐舰")),
    dict(theatre=4, weapon=1, start=(1000, 500, -2600, 90), kinds=["defence"],
         brief=[("Our fleet is anchored in the eastern sea and they know it", "我们的舰队停泊在东部海域，敌人知道了"),
                ("Keep their attackers off the supply ships beside the carrier", "别让敌方攻击机接近航母旁的补给船")],
         fleet=[("Carrier", 3700, -2900, 0), ("CargoShip", 3500, -3300, 0), ("CargoShip", 3950, -3300, 0)],
         centre=(3700, -3100), attack_guns=0.2,
         lost=("The supply ships were sunk", "补给船被击沉了"),
         waves=[[(3, 800, 500, -800, 0.4, "attack"), (3, 600, 550, -600, 0.4, "fight")],
                [(7, 3500, 500, 800, 0.4, "attack"), (3, 3000, 550, 1000, 0.45, "attack"), (9, 3700, 600, 900, 0.4, "fight")]],
         wave_heads=[("Attackers from the west!", "攻击机来自西面！"), ("Attackers from the north!", "攻击机来自北面！")],
         goal=("Shoot down the attackers", "击落来袭敌机"),
         done=("The fleet is safe", "舰队安全了"),
         card=("Defend the fleet: two waves of attackers go for the supply ships beside our carrier",
               "保卫舰队：两波攻击机袭击我方航母旁的补给船")),
    dict(theatre=5, weapon=3, start=(-3000, 450, -3000, 45), kinds=["bridge"],
         brief=[("Far to the east, their supply road crosses a jungle river on one bridge", "在遥远的东方，他们的补给公路经由一座桥跨过丛林河流"),
                ("Drop the bridge. Watch the hills, and the guns on both banks", "炸掉大桥。注意山丘和两岸的高炮")],
         bridge=("RoadBridge", 0, 51.5, -39, 12.7), guns=[("LightAA", -250, -200), ("LightAA", 250, 150)],
         view=(-250, 90, -300), look=("The jungle bridge", "丛林大桥"),
         head=("Bomb the bridge", "轰炸大桥"), goal=("Destroy the jungle bridge", "摧毁丛林大桥"),
         done=("The road is cut", "公路被切断了"),
         card=("Jungle bridge: drop the bridge that carries the enemy's supply road over a jungle river",
               "丛林大桥：炸毁敌方补给公路跨越丛林河流的大桥")),
    dict(theatre=4, weapon=2, start=(-3800, 150, -3000, 100), kinds=["shipping"],
         brief=[("Their flagship, a carrier, is at sea with two destroyers", "他们的旗舰——一艘航母——在两艘驱逐舰护卫下出海了"),
                ("Only torpedoes will sink her. Several of them", "只有鱼雷能击沉她。需要好几枚")],
         oval=((0, -3300), (2400, 600)), ships=[("Carrier", 0), ("Destroyer", 15), ("Destroyer", 1)], drive=0.12,
         view=(-1000, 80, -2600), look=("The enemy flagship", "敌方旗舰"),
         head=("Sink the flagship", "击沉旗舰"), goal=("Sink the enemy carrier", "击沉敌方航母"),
         done=("Their flagship is on the bottom", "他们的旗舰沉入了海底"),
         card=("The flagship: torpedo the enemy's carrier at sea, screened by two destroyers",
               "旗舰：用鱼雷攻击两艘驱逐舰护卫下的敌方航母")),
    dict(theatre=4, weapon=1, start=(-1000, 700, -2500, 20), kinds=["ace"], land=True,
         brief=[("Everything they have left is in the air over the coast, led by their ace", "他们剩下的一切都在海岸上空，由他们的王牌带领"),
                ("This is Thunderhead's last fight. Win it and come home", "这是雷暴行动的最后一战。赢下它，然后返航")],
         wingmen=[(9, -300, 750, 600, 180, 0.5), (9, 300, 760, 600, 180, 0.5), (3, 0, 780, 400, 180, 0.5)],
         ace=(9, 0, 800, 900, 180), ace_skill=0.9, ace_spec=(0.65, 0.65, 0.55, 0.45), look=("The last ace", "最后的王牌"),
         head=("The last fight", "最后一战"), goal=("Shoot down the ace and his wingmen", "击落王牌和他的僚机"),
         done=("Operation Thunderhead is won. Well done, pilot", "雷暴行动胜利了。干得好，飞行员"),
         card=("Thunderhead: the enemy's last ace and three wingmen over the coast; win and land",
               "雷暴：海岸上空敌方最后的王牌和三架僚机，获胜后返航降落")),
]


def main():
    for prefix, rows in (("Coastline", COASTLINE), ("Thunderhead", THUNDERHEAD)):
        for i, row in enumerate(rows):
            write(f"{prefix}{i + 1:02d}", row)
    if MISSING:
        print("no height for these points (add them to LAND):")
        for t, x, z in sorted(set(MISSING)):
            print(t, x, z)
        sys.exit(1)
    descriptions(COASTLINE, 10)
    descriptions(THUNDERHEAD, 30)


if __name__ == "__main__":
    main()
