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


def write(build, name, text_name):
    m, settings, objectives, children = build
    # The template keeps the English texts too; a message list's length says how many lines the
    # objective takes from the text file.
    authored = [o["fields"] | {"texts": o["en"][0]} | ({"msgs": o["en"][1:]} if len(o["en"]) > 1 else {})
                for o in objectives]
    mission = {"type": "Mission", "skyID": 0, **settings, "objectives": authored, "texts": f"Missions/{text_name}_en"}
    doc = {"objects": [{"name": m, "components": [mission], "children": [THEATRE] + children}]}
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


if __name__ == "__main__":
    main()
