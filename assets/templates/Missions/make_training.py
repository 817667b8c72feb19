#!/usr/bin/env python3
"""Writes the training campaign's mission templates (Training*.json) and their texts.

Each mission is described once below; the touch-stick versions of the first two missions are the
same flights with their own texts. The missions fly over theatre 0, the coral atoll: its airfield's
runway runs east (+x) from x = -750 to 750 at z = -3300, on a flat at y = 9 that reaches 110 m
either side of the centre line; the lagoon lies north of it, a 190 m hill at (2500, 2300).

Text files hold, per objective, its headline and then one line per objective message, and a last
line for the failure text (empty here). Run from anywhere: python3 make_training.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "text", "Missions")
FIELD = 9.0  # the airfield flat's height
EAST = (0, 90, 0)  # along the runway

# The ground the missions fly over.
THEATRE = {"name": "Theatre", "template": "Theatres/Atoll"}
RING = {"type": "ProceduralModel", "shapes": [
    {"kind": "cylinder", "radius": 30, "height": 4, "rot": [90, 0, 0], "color": [1.0, 0.8, 0.2]},
    {"kind": "cylinder", "radius": 24, "height": 5, "rot": [90, 0, 0], "color": [0.3, 0.3, 0.3]}]}
BOMB_RING = {"type": "ProceduralModel", "shapes": [
    {"kind": "cylinder", "radius": 40, "height": 4, "rot": [90, 0, 0], "color": [1.0, 0.3, 0.2]},
    {"kind": "cylinder", "radius": 33, "height": 5, "rot": [90, 0, 0], "color": [0.3, 0.3, 0.3]}]}


def ref(mission, name):
    return {"ref": f"{mission}/{name}"}


def marker(name, at, rot=(0, 0, 0), **extra):
    o = {"name": name, "position": list(at), "rotation": list(rot)}
    o.update(extra)
    return o


def waypoint(name, at, ring=RING, tag="WP"):
    return marker(name, at, tag=tag, active=False, components=[ring])


# Each objective: (fields, english headline, english messages, chinese headline, chinese messages).
def objective(fields, en, en_msgs, zh, zh_msgs):
    assert len(en_msgs) == len(zh_msgs)
    return {"fields": fields, "en": [en] + en_msgs, "zh": [zh] + zh_msgs}


def place_on_runway(m):
    return objective({"type": 100, "initTrans": ref(m, "Theatre/RunwayStart"), "gearState": 2, "throttle": 0, "countdown": 30},
                     "", [], "", [])


def place_in_air(m, speed=70, throttle=0.8):
    return objective({"type": 100, "initTrans": ref(m, "Start"), "initVel": [0, 0, speed], "throttle": throttle,
                      "gearState": 1, "countdown": 30}, "", [], "", [])


def messages(en, zh, countdown=100, hands_off=False):
    fields = {"type": 4, "countdown": countdown}
    if hands_off:
        fields["gearState"] = 10
    return objective(fields, "", en, "", zh)


def fly_to(m, wp, en, zh, radius=250, ceiling_ft=0, time_limit=0, en_head="", zh_head=""):
    fields = {"type": 0, "waypoint": ref(m, wp), "targets": [ref(m, wp)], "radius": radius}
    if ceiling_ft:
        fields["initVel"] = [0, ceiling_ft, 0]
    if time_limit:
        fields["timeLimit"] = time_limit
    return objective(fields, en_head, [en], zh_head, [zh])


def complete():
    return objective({"type": 101}, "", [], "", [])


def steering(touch):
    if touch:
        return ("Steer with the stick on the left: push it to the right to roll right, pull it down to raise the nose",
                "用左侧摇杆操纵：向右推向右滚转，向下拉抬起机头")
    return ("Steer by tilting the device: tilt it right to roll right, tilt it towards you to raise the nose",
            "倾斜设备操纵：向右倾斜向右滚转，向自己倾斜抬起机头")


def take_off_mission(name, touch):
    m = name
    steer_en, steer_zh = steering(touch)
    objectives = [
        place_on_runway(m),
        messages(["Welcome to flight school. Today: take off, fly a circuit and land",
                  steer_en,
                  "Slide the throttle on the right all the way up and lift off at about 75 knots",
                  "Tap the gear button once you are climbing"],
                 ["欢迎来到飞行学校。今天：起飞、绕场一周并降落",
                  steer_zh,
                  "把右侧油门推到底，约75节时拉起离地",
                  "爬升后点击起落架按钮收起起落架"]),
        fly_to(m, "Climb", "Take off and climb to the first ring", "起飞并爬升到第一个圆环", radius=300,
               en_head="Full throttle, take off!", zh_head="油门全开，起飞！"),
        fly_to(m, "Crosswind", "Turn right to the second ring", "右转飞向第二个圆环", radius=300),
        fly_to(m, "Downwind", "Fly the downwind leg to the third ring", "沿顺风边飞向第三个圆环", radius=300),
        objective({"type": 10, "waypoint": ref(m, "Theatre/Airfield"), "targets": [ref(m, "Theatre/Airfield")],
                   "radius": 400},
                  "Line up with the runway, lower the gear and land",
                  ["Land on the runway and roll to a stop"],
                  "对准跑道，放下起落架并降落", ["降落在跑道上并滑行停稳"]),
        complete(),
    ]
    children = [
        waypoint("Climb", (600, 250, -3300)),
        waypoint("Crosswind", (2000, 320, -2000)),
        waypoint("Downwind", (-1500, 320, -1800)),
    ]
    return m, {"sec_weapon": 0}, objectives, children


def gunnery_mission(name, touch):
    m = name
    steer_en, steer_zh = steering(touch)
    tents = ["Crates0", "Crates1", "Tent0"]
    objectives = [
        place_in_air(m),
        messages(["Gunnery practice: three targets stand on the range ahead",
                  steer_en,
                  "Dive at a target, put the gunsight on it and hold the fire button"],
                 ["射击训练：前方靶场上有三个目标",
                  steer_zh,
                  "俯冲接近目标，把瞄准镜对准它并按住开火按钮"]),
        objective({"type": 3, "initTrans": ref(m, "RangeView"), "radius": 40, "initVel": [6, 0, 0],
                   "enemy": [ref(m, t) for t in tents], "countdown": 150},
                  "The gunnery range", [], "射击靶场", []),
        objective({"type": 1, "enemy": [ref(m, t) for t in tents], "targets": [ref(m, t) for t in tents],
                   "timeLimit": 420},
                  "Destroy the targets", ["Destroy all targets on the range"], "摧毁目标", ["摧毁靶场上的所有目标"]),
        complete(),
    ]
    children = [
        marker("Start", (-3000, 300, -3300), EAST),
        marker("RangeView", (300, 60, -3380)),
        marker("Crates0", (500, FIELD, -3225), template="Targets/Crates", active=False),
        marker("Crates1", (540, FIELD, -3210), template="Targets/Crates", active=False),
        marker("Tent0", (590, FIELD, -3225), template="Targets/Tent", active=False),
    ]
    return m, {"sec_weapon": 0}, objectives, children


def ceiling_mission(name):
    m = name
    objectives = [
        place_in_air(m, speed=65),
        messages(["Navigation: enemy radar watches the sky above 1,000 feet",
                  "Fly through every ring and stay below the ceiling shown on the left"],
                 ["导航训练：敌方雷达监视着1000英尺以上的天空",
                  "飞过每个圆环，并保持在左侧显示的高度限制以下"]),
        fly_to(m, "Ring0", "Stay below 1,000 ft and reach the first ring", "保持在1000英尺以下，飞到第一个圆环",
               ceiling_ft=1000, time_limit=150),
        fly_to(m, "Ring1", "Stay low and reach the second ring", "保持低空，飞到第二个圆环",
               ceiling_ft=1000, time_limit=150),
        fly_to(m, "Ring2", "Stay low and reach the last ring", "保持低空，飞到最后一个圆环",
               ceiling_ft=1000, time_limit=150),
        complete(),
    ]
    children = [
        marker("Start", (-2400, 160, -3000), EAST),
        waypoint("Ring0", (-1800, 170, -600)),
        waypoint("Ring1", (0, 170, 1800)),
        waypoint("Ring2", (1800, 170, -400)),
    ]
    return m, {"sec_weapon": 0}, objectives, children


def dogfight_mission(name):
    m = name
    bandits = ["Bandit0"]
    objectives = [
        place_in_air(m, speed=75, throttle=0.9),
        messages(["Your first dogfight: an enemy trainer is on patrol ahead",
                  "Get behind it and fire when the gunsight turns red"],
                 ["你的第一次空战：前方有一架敌方教练机在巡逻",
                  "绕到它的后方，瞄准镜变红时开火"]),
        objective({"type": 20, "enemy": [ref(m, b) for b in bandits], "countdown": 2}, "", [], "", []),
        objective({"type": 3, "initTrans": ref(m, "BanditView"), "radius": 45, "initVel": [0, 0, 20],
                   "enemy": [ref(m, b) for b in bandits], "countdown": 120},
                  "Enemy aircraft sighted", [], "发现敌机", []),
        objective({"type": 1, "enemy": [ref(m, b) for b in bandits], "targets": [ref(m, b) for b in bandits]},
                  "Shoot it down!", ["Shoot down the enemy aircraft"], "击落它！", ["击落敌机"]),
        complete(),
    ]
    children = [
        marker("Start", (-2500, 420, -2000), EAST),
        marker("BanditView", (-500, 440, -1900)),
        marker("Bandit0", (-300, 430, -2000), EAST, template="Planes/Plane0", tag="AirR", layer=0, active=False,
               components=[{"type": "Airplane", "isAI": True, "ai_state": 3, "ai_strenthR": 0.1, "ai_strenthP": 0.05,
                            "ai_initSpeed": 55, "waypoint": [ref(m, "BanditPatrol")]}]),
        marker("BanditPatrol", (1500, 430, -1000), scale=[1, 1, 55]),
    ]
    return m, {"sec_weapon": 0}, objectives, children


def bombing_mission(name):
    m = name
    objectives = [
        place_in_air(m, speed=70),
        messages(["Bombing: one bomb hangs under your wings",
                  "Fly level over the gun site and tap the bomb button just before it passes under your nose"],
                 ["轰炸训练：你的机翼下挂着一枚炸弹",
                  "在炮位上空平飞，在它从机头下方经过之前点击投弹按钮"]),
        objective({"type": 0, "waypoint": ref(m, "RunIn"), "targets": [ref(m, "RunIn")], "radius": 200,
                   "initTrans": ref(m, "GunSite")},
                  "Begin the bombing run", ["Fly to the start of the bombing run"], "开始轰炸航路", ["飞到轰炸航路起点"]),
        objective({"type": 1, "enemy": [ref(m, "GunSite")], "targets": [ref(m, "GunSite")], "timeLimit": 240},
                  "Bombs away!", ["Bomb the gun site"], "投弹！", ["轰炸炮位"]),
        # A bomb run flown for the player, seen from the bombing camera: what a full load looks like.
        # (The cut-scene hides the message box, so it has no headline.)
        objective({"type": 13, "countdown": 170}, "", [], "", []),
        complete(),
    ]
    children = [
        marker("Start", (-3000, 260, -2000), EAST),
        waypoint("RunIn", (-1600, 160, -3225), ring=BOMB_RING, tag="bombR"),
        marker("GunSite", (-450, FIELD, -3225), template="Targets/GunSite"),
    ]
    return m, {"sec_weapon": 3}, objectives, children


def theatre(name):
    return {"name": "Theatre", "template": f"Theatres/{name}"}


def heading(frm, to):
    """Degrees about world up from +z towards +x, from one (x, z) point to another."""
    return round(math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1])), 1)


def aircraft(m, name, plane, at, rot, tag, **fields):
    """An AI aircraft of the mission, inactive until an objective prepares it (friendlies flying
    from the start are made active by the caller)."""
    return marker(name, at, rot, template=f"Planes/Plane{plane}", tag=tag, layer=0, active=False,
                  components=[{"type": "Airplane", "isAI": True, **fields}])


def bandit(m, name, plane, at, rot, route, **fields):
    """A hostile fighter that chases the player (or `enemy`) at a trainee's level: slow to turn,
    light guns (engine, agility, durability and guns below a front-line pilot's)."""
    skill = {"ai_state": 3, "ai_strenthR": 0.1, "ai_strenthP": 0.05, "ai_initSpeed": 60,
             "spec": [0.16, 0.18, 0.14, 0.1], "waypoint": [ref(m, route)]}
    return aircraft(m, name, plane, at, rot, "AirR", **(skill | fields))


def cinematic(m, view, enemies, en, zh, fov=45, drift=(0, 0, 20), countdown=150):
    return objective({"type": 3, "initTrans": ref(m, view), "radius": fov, "initVel": list(drift),
                      "enemy": [ref(m, e) for e in enemies], "countdown": countdown}, en, [], zh, [])


def destroy(m, enemies, en_head, en, zh_head, zh, time_limit=0, friendly=(), shown=()):
    fields = {"type": 1, "enemy": [ref(m, e) for e in enemies], "targets": [ref(m, t) for t in list(enemies) + list(shown)]}
    if friendly:
        fields["friendly"] = [ref(m, f) for f in friendly]
    if time_limit:
        fields["timeLimit"] = time_limit
    return objective(fields, en_head, [en], zh_head, [zh])


def anti_shipping_mission(name):
    """Channel coast: two patrol boats steam west along the strait for the harbour on its south
    shore; rockets (or guns) sink them before the time it takes them to get there runs out."""
    m = name
    harbour = (-1000, 420)
    boats = {"Boat0": (3200, 900), "Boat1": (3420, 760)}
    objectives = [
        place_in_air(m),
        messages(["Anti-shipping: two enemy patrol boats are making for the harbour on the south shore",
                  "Rockets hang under your wings: tap the weapon button to fire one straight along the nose",
                  "Dive at a boat from behind, fire inside 600 metres, aim a little ahead of its bow, and pull up",
                  "Your guns work on boats too: hold the fire button on the way down"],
                 ["反舰训练：两艘敌方巡逻艇正驶向南岸的港口",
                  "你的机翼下挂着火箭弹：点击武器按钮，火箭弹会沿机头方向直线射出",
                  "从艇尾方向俯冲，在600米内开火，瞄准船头稍前方，然后拉起",
                  "机炮同样能打船：俯冲时按住开火按钮"]),
        cinematic(m, "BoatView", list(boats), "Patrol boats heading for the harbour", "驶向港口的巡逻艇",
                  fov=40, drift=(-12, 0, 0)),
        destroy(m, list(boats), "Sink them before they reach the harbour!", "Sink both patrol boats",
                "在它们进港之前击沉它们！", "击沉两艘巡逻艇", time_limit=210, shown=["Harbour"]),
        complete(),
    ]
    # The boats' gunners hold fire: the lesson is the attack run, not dodging.
    children = [
        marker("Start", (-500, 320, -900), (0, 60, 0)),
        marker("BoatView", (2980, 26, 1060)),
        waypoint("Harbour", (harbour[0], 30, harbour[1]), tag="WP") | {"rotation": [0, heading(boats["Boat0"], harbour), 0]},
    ] + [marker(b, (x, 0, z), (0, heading((x, z), harbour), 0), template="Ground/PatrolBoat", tag="ShipR", active=False,
                components=[{"component": "TargetShip", "isTurret": False}]) for b, (x, z) in boats.items()]
    return m, {"sec_weapon": 1}, objectives, children


def depot_mission(name):
    """Desert coast: a supply depot (two fuel tanks and a store house) on the coastal flat, under a
    sky of flak bursts and guarded by a light gun; one bomb at a time, a new run for each."""
    m = name
    depot = (-1300, -2400)  # on the flat south-west of the airfield, clear of the oasis mesa
    objectives = [
        place_in_air(m),
        messages(["Today's target: the enemy's supply depot on the coastal flat",
                  "Flak bursts fill the sky over it and a light gun guards it: don't circle overhead",
                  "Fly level at about 500 feet, drop, and turn away while the next bomb is loaded"],
                 ["今天的目标：沿海平原上的敌方补给站",
                  "补给站上空布满高射炮弹的爆炸，还有一门轻型高射炮守卫：不要在上空盘旋",
                  "在约500英尺高度平飞投弹，然后转弯离开，等待下一枚炸弹装好"]),
        cinematic(m, "DepotView", ["Tank0", "Tank1", "Store"], "The supply depot", "补给站", fov=40, drift=(6, 0, 0)),
        destroy(m, ["Tank0", "Tank1", "Store"], "Bomb the depot!", "Destroy the fuel tanks and the store house",
                "轰炸补给站！", "摧毁油罐和仓库", time_limit=300),
        complete(),
    ]
    children = [
        marker("Start", (1500, 300, -1500), (0, heading((1500, -1500), depot), 0)),
        marker("DepotView", (-1420, 75, -2300)),
        # Heights of the ground under each, a little sunk so that no corner stands in the air.
        marker("Tank0", (-1340, 32.8, -2400), template="Targets/FuelTank", active=False),
        marker("Tank1", (-1300, 31.8, -2360), template="Targets/FuelTank", active=False),
        marker("Store", (-1180, 32.3, -2440), (0, 40, 0), template="Targets/Building", active=False),
        marker("Gun", (-1380, 32.8, -2480), template="Ground/LightAA"),
        marker("FlakHigh", (-1280, 253, -2380), components=[{"type": "AntiAirFlak", "explosion": "Ground/FlakBurst"}]),
        marker("FlakLow", (-1340, 193, -2440), components=[{"type": "AntiAirFlak", "explosion": "Ground/FlakBurst"}]),
    ]
    return m, {"sec_weapon": 3, "skyID": 0}, objectives, children


def escort_mission(name):
    """Mediterranean coast: two supply ships steam east across the bay south of the coast; two
    fighter-bombers come down from the hills to strafe them. Losing both ships fails the mission."""
    m = name
    ships = ["Cargo0", "Cargo1"]
    raiders = ["Raider0", "Raider1"]
    course = 94  # degrees: east along the bay, clear of the island
    objectives = [
        place_in_air(m, speed=65),
        messages(["Escort: two of our supply ships are crossing the bay below you",
                  "Enemy fighter-bombers will dive on them. If both ships are lost, the mission fails",
                  "Go after whichever raider is closest to the ships: a hit makes it turn on you"],
                 ["护航任务：我们的两艘补给船正在你下方穿越海湾",
                  "敌方战斗轰炸机会俯冲攻击它们。两艘船都被击沉，任务就失败了",
                  "先攻击离船最近的袭击者：打中它，它就会转而对付你"]),
        cinematic(m, "RaiderView", raiders, "Raiders coming down from the hills", "袭击者从山上俯冲而来", countdown=120),
        objective({"type": 2, "enemy": [ref(m, r) for r in raiders], "friendly": [ref(m, c) for c in ships],
                   "gearState": 1, "targets": [ref(m, t) for t in raiders + ships]},
                  "Protect the convoy!", ["Shoot down the raiders before they sink the ships", "The convoy was sunk"],
                  "保护船队！", ["在袭击者击沉船只之前击落它们", "船队被击沉了"]),
        complete(),
    ]
    # The ships' hulls are made light enough for the raiders' guns to matter. Each raider dives on
    # its own ship first: two diving on one ship fly into each other.
    cargo = [{"component": "TargetShip", "fullblood": 800, "blood": 800}]
    def raid(first, second):
        return {"ai_state": 4, "waypoint": [ref(m, first), ref(m, second), ref(m, "RaidEnd")]}
    children = [
        marker("Start", (-3700, 320, -3300), (0, 60, 0)),
        marker("RaiderView", (-1900, 660, -1150)),
        marker("Cargo0", (-3000, 0, -2950), (0, course, 0), template="Ground/CargoShip", tag="ShipG", components=cargo),
        marker("Cargo1", (-3420, 0, -2920), (0, course, 0), template="Ground/CargoShip", tag="ShipG", components=cargo),
        marker("RaidEnd", (-1000, 500, -1500), scale=[1, 1, 60]),
        bandit(m, "Raider0", 1, (-1600, 650, -500), (0, 200, 0), "RaidEnd", **raid("Cargo0", "Cargo1")),
        bandit(m, "Raider1", 1, (-2000, 670, -450), (0, 200, 0), "RaidEnd", **raid("Cargo1", "Cargo0")),
    ]
    return m, {"sec_weapon": 0, "skyID": 1}, objectives, children


def hold_the_line_mission(name):
    """Jungle river: two fighter-bombers come in from the east to strafe the airfield's hangars,
    then two fighters from the west come for the player."""
    m = name
    wave1, wave2 = ["Raider0", "Raider1"], ["Bandit0", "Bandit1"]
    hangars = ["Hangar0", "Hangar1"]
    objectives = [
        place_in_air(m),
        messages(["Hold the line: enemy aircraft are coming for our airfield",
                  "The first two will dive on the hangars: hit them and they turn on you instead",
                  "Both hangars must still stand when the raid is over"],
                 ["守住防线：敌机正扑向我们的机场",
                  "最先来的两架会俯冲扫射机库：打中它们，它们就会转而对付你",
                  "空袭结束时两座机库都必须完好"]),
        cinematic(m, "EastView", wave1, "Raiders from the east", "东面来了袭击者"),
        objective({"type": 2, "enemy": [ref(m, r) for r in wave1], "friendly": [ref(m, h) for h in hangars],
                   "gearState": len(hangars), "targets": [ref(m, t) for t in wave1 + hangars]},
                  "Defend the hangars!", ["Shoot down the raiders", "A hangar was destroyed"],
                  "保卫机库！", ["击落袭击者", "一座机库被摧毁了"]),
        messages(["The raid is broken. Two fighters are coming in from the west",
                  "They are after you: watch your tail and take them one at a time"],
                 ["空袭被打退了。两架战斗机正从西面飞来",
                  "它们是冲你来的：注意你的后方，一架一架地解决"]),
        cinematic(m, "WestView", wave2, "Fighters from the west", "西面来了战斗机"),
        destroy(m, wave2, "Second wave!", "Shoot down the fighters", "第二波！", "击落战斗机"),
        complete(),
    ]
    # The hangars stand on the airfield's flat, beside the runway (it runs at 80 degrees through
    # (300, -2300), its flat 40 m high), their armour made light enough for the raiders' guns.
    runway, right = (math.sin(math.radians(80)), math.cos(math.radians(80))), (math.cos(math.radians(80)), -math.sin(math.radians(80)))
    def beside(along, off):
        return (round(300 + runway[0] * along + right[0] * off, 1), 40, round(-2300 + runway[1] * along + right[1] * off, 1))
    raid = {"ai_state": 4, "waypoint": [ref(m, h) for h in hangars] + [ref(m, "FieldPatrol")]}
    children = [
        marker("Start", (-1500, 380, -2600), (0, 80, 0)),
        marker("FieldPatrol", (300, 450, -2300), scale=[1, 1, 60]),
        marker("EastView", (2100, 520, -1550)),
        marker("WestView", (-2150, 520, -1850)),
        marker("Hangar0", beside(260, 95), (0, 80, 0), template="Targets/Hangar",
               components=[{"component": "Target", "fullblood": 600, "blood": 600}]),
        marker("Hangar1", beside(330, 95), (0, 80, 0), template="Targets/Hangar",
               components=[{"component": "Target", "fullblood": 600, "blood": 600}]),
        bandit(m, "Raider0", 1, (2600, 500, -1400), (0, 240, 0), "FieldPatrol", **raid),
        bandit(m, "Raider1", 1, (2750, 520, -1250), (0, 240, 0), "FieldPatrol", **raid),
        bandit(m, "Bandit0", 1, (-2700, 500, -1800), (0, 100, 0), "FieldPatrol"),
        bandit(m, "Bandit1", 0, (-2850, 520, -1650), (0, 100, 0), "FieldPatrol"),
    ]
    return m, {"sec_weapon": 0, "skyID": 2}, objectives, children


def final_exam_mission(name):
    """The atoll again: take off, fly out to the patrol ring, shoot down two intruders over the
    lagoon and land back on the runway, all in one flight."""
    m = name
    bandits = ["Bandit0", "Bandit1"]
    objectives = [
        place_on_runway(m),
        messages(["Final exam: everything you have learnt, in one flight",
                  "Take off, fly out to the patrol ring, shoot down the intruders and land back here",
                  "Good luck, pilot"],
                 ["毕业考核：在一次飞行中用上你学到的一切",
                  "起飞，飞到巡逻圆环，击落入侵者，然后飞回这里降落",
                  "祝你好运，飞行员"]),
        fly_to(m, "Climb", "Take off and climb to the first ring", "起飞并爬升到第一个圆环", radius=300,
               en_head="Take off!", zh_head="起飞！"),
        fly_to(m, "Patrol", "Fly out to the patrol ring over the lagoon", "飞到潟湖上空的巡逻圆环", radius=300),
        cinematic(m, "BanditView", bandits, "Intruders over the lagoon", "潟湖上空发现入侵者", countdown=120),
        destroy(m, bandits, "Shoot them down!", "Shoot down both intruders", "击落它们！", "击落两架入侵者"),
        objective({"type": 10, "waypoint": ref(m, "Theatre/Airfield"), "targets": [ref(m, "Theatre/Airfield")],
                   "radius": 400},
                  "Now bring it home: gear down and land",
                  ["Land on the runway and roll to a stop"],
                  "现在返航：放下起落架并降落", ["降落在跑道上并滑行停稳"]),
        complete(),
    ]
    children = [
        waypoint("Climb", (600, 250, -3300)),
        waypoint("Patrol", (1200, 420, -800)),
        marker("BanditView", (-200, 470, 1050)),
        marker("Lagoon", (0, 450, 0), scale=[1, 1, 55]),
        bandit(m, "Bandit0", 0, (-400, 450, 1500), (0, 160, 0), "Lagoon"),
        bandit(m, "Bandit1", 1, (-250, 470, 1650), (0, 160, 0), "Lagoon"),
    ]
    return m, {"sec_weapon": 0}, objectives, children


def write(build, name, text_name, theatre=THEATRE):
    m, settings, objectives, children = build
    # The template keeps the English texts too; a message list's length says how many lines the
    # objective takes from the text file.
    authored = [o["fields"] | {"texts": o["en"][0]} | ({"msgs": o["en"][1:]} if len(o["en"]) > 1 else {})
                for o in objectives]
    mission = {"type": "Mission", "skyID": 0, **settings, "objectives": authored, "texts": f"Missions/{text_name}_en"}
    doc = {"objects": [{"name": m, "components": [mission], "children": [theatre] + children}]}
    with open(os.path.join(HERE, f"{name}.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    for lang in ("en", "zh"):
        lines = [line for o in objectives for line in o[lang]]
        # The last line is the failure text: empty, the game's own reason is shown.
        with open(os.path.join(TEXTS, f"{text_name}_{lang}.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def main():
    # Touch versions keep the root's name, so the same objects are referred to in both.
    write(take_off_mission("Training0", False), "Training0", "Training0")
    write(take_off_mission("Training0", True), "Training0Touch", "Training0Touch")
    write(gunnery_mission("Training1", False), "Training1", "Training1")
    write(gunnery_mission("Training1", True), "Training1Touch", "Training1Touch")
    write(ceiling_mission("Training2"), "Training2", "Training2")
    write(dogfight_mission("Training3"), "Training3", "Training3")
    write(bombing_mission("Training4"), "Training4", "Training4")
    write(anti_shipping_mission("Training5"), "Training5", "Training5", theatre("Channel"))
    write(depot_mission("Training6"), "Training6", "Training6", theatre("Desert"))
    write(escort_mission("Training7"), "Training7", "Training7", theatre("Riviera"))
    write(hold_the_line_mission("Training8"), "Training8", "Training8", theatre("Jungle"))
    write(final_exam_mission("Training9"), "Training9", "Training9")


if __name__ == "__main__":
    main()
