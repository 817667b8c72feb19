#!/usr/bin/env python3
"""Writes the splash scene (Splash.json), the menu scene (MainMenu.json) and the menu's static text
tables (text/Menu/Static_en.txt, Static_zh.txt).

The menu scene is the shell (top bar with title, back button and counters; home page; settings;
credits; the modal dialog with its button sets; loading screen; fade) around the hangar, campaign,
mission, theatre and statistics pages of ../templates/Menu (make_pages.py), whose controller fields
and labels that script lists with --wiring. The static table is the shell's labels, then the pages'
new ones; menuTexts[k] shows line k.

Palette (shared with the pages and the mission HUD): dark translucent panels, amber accents, white
values, green for go, blue for diamonds.

Run it after changing the pages or the shell: python3 make_menu.py
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
PAGES_DIR = os.path.join(ASSETS, "templates", "Menu")
TEXT_DIR = os.path.join(ASSETS, "text", "Menu")

sys.path.insert(0, PAGES_DIR)
# One palette and one set of widget helpers for the shell and its pages.
from make_pages import (AMBER, BLUE, CAPTION, GREEN, MUTED, PANEL, PANEL_LIGHT, PANEL_SOLID, WHITE,  # noqa: E402
                        action, fill, image, rect)

RED = [0.95, 0.36, 0.3, 1]
COLOURED_ICONS = {"Menu/coin", "Menu/gem", "Menu/fuel"}
# A 16:9 picture over the whole screen, unstretched: 1.25 times the 16:9 screen (cropped round its
# edges there), as wide as a 20:9 one.
COVER = (1600, 900)
INK = [0.08, 0.08, 0.08, 1]
PRESSED = [0.75, 0.75, 0.75, 1]

CANVAS = "Canvas"
SHELL_LINES = 0  # lines of the static table the shell's labels take; the pages' follow
STORE_LINK = "https://play.google.com/store/apps/details?id=com.aileron.flight"
SOCIAL_LINK = "https://www.facebook.com/aileronflight"

# ---- the shell's static labels (English, Chinese), in table order ----
CREDITS_EN = ["AILERON", "", "Design and programming", "The Aileron team", "", "Flight model",
              "Aerodynamics by hand, thirty times a second", "", "Art", "Every sprite and aircraft drawn in code", "",
              "Sound", "Synthesised engines, guns and music", "", "Testing", "Pilots everywhere", "", "Built with",
              "SDL2, OpenGL, Bullet Physics, OpenAL Soft", "FreeType, GLM, nlohmann-json, stb, fmt", "GoogleTest, WenQuanYi fonts",
              "", "Thank you for flying!"]
CREDITS_ZH = ["AILERON", "", "设计与编程", "Aileron 团队", "", "飞行模型", "每秒三十次的手工空气动力学", "",
              "美术", "所有图标与飞机均由代码绘制", "", "音效", "合成的引擎、机枪与音乐", "", "测试", "各地的飞行员", "",
              "技术支持", "SDL2、OpenGL、Bullet Physics、OpenAL Soft", "FreeType、GLM、nlohmann-json、stb、fmt",
              "GoogleTest、文泉驿字体", "", "感谢你的飞行！"]
labels = []  # (path, en, zh)


def label(path, en, zh):
    labels.append((path, en, zh))


# ---- widget helpers (rect, fill, image and action are the pages') ----
def text(size=22, color=WHITE, align=4, bold=False, wrap=False, best=False, value=""):
    c = {"type": "Text", "fontSize": size, "alignment": align, "color": color, "wrap": wrap, "raycastTarget": False}
    if value:
        c["text"] = value
    if bold:
        c["bold"] = True
    if best:
        c.update({"bestFit": True, "bestFitMinSize": 12, "bestFitMaxSize": size})
    return c


def node(name, components, children=(), active=True, tag=None, position=None, rotation=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if position is not None:
        n["position"] = position
    if rotation is not None:
        n["rotation"] = rotation
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = list(children)
    return n


def selectable(kind="Button"):
    return {"type": kind, "pressedColor": PRESSED, "disabledColor": [1, 1, 1, 0.4]}


def button(name, path, pos, size, act, en=None, zh=None, color=AMBER, arg=None, amin=(0.5, 0.5), pivot=(0.5, 0.5),
           icon=None, ink=INK, font=24):
    """A rounded button with an optional icon at its left and a caption from the static table."""
    kids = []
    if icon:
        tint = WHITE if icon in COLOURED_ICONS else ink  # the coin and the gem keep their own colours
        kids.append(node("Icon", [rect((14, 0), (34, 34), (0, 0.5), None, (0, 0.5)), image(icon, tint, False, aspect=True)]))
    if en is not None:
        left = 54 if icon else 8
        kids.append(node("Label", [rect((left / 2, 0), (-left - 8, -8), (0, 0), (1, 1)), text(font, ink, 4, True, best=True)]))
        label(path + "/Label", en, zh)
    return node(name, [rect(pos, size, amin, None, pivot), image(color=color, raycast=True), selectable(), action(act, arg)], kids)


def round_button(name, path, pos, act, icon, en=None, zh=None, amin=(0.5, 0.5), size=96, arg=None):
    """A dark disc with a white icon and, below it, a caption: the home page's secondary buttons."""
    kids = [node("Rim", [fill(0), image("UI/ring", [1, 0.72, 0.2, 0.85], False)]),
            node("Icon", [rect((0, 0), (size * 0.5, size * 0.5)), image(icon, WHITE, False, aspect=True)])]
    if en is not None:
        kids.append(node("Label", [rect((0, -10), (size + 60, 30), (0.5, 0), None, (0.5, 1)), text(20, WHITE, 4, True, best=True)]))
        label(path + "/Label", en, zh)
    return node(name, [rect(pos, (size, size), amin), image("UI/circle", PANEL_SOLID, False, raycast=True), selectable(),
                       action(act, arg)], kids)


def group_toggle(name, path, pos, size, act, group_path, en, zh, on=False, icon=None):
    """One choice of a toggle group: a dark pill that turns amber with dark ink while chosen."""
    kids = [node("On", [fill(0), image(color=AMBER)])]
    if icon:
        kids.append(node("Icon", [rect((14, 0), (30, 30), (0, 0.5), None, (0, 0.5)), image(icon, WHITE, False, aspect=True)]))
    left = 50 if icon else 6
    kids.append(node("Label", [rect((left / 2, 0), (-left - 6, -6), (0, 0), (1, 1)), text(22, WHITE, 4, True, best=True)]))
    label(path + "/Label", en, zh)
    comps = [rect(pos, size), image(color=PANEL_LIGHT, raycast=True),
             {"type": "Toggle", "isOn": on, "graphic": {"ref": path + "/On"}, "group": {"ref": group_path},
              "pressedColor": PRESSED},
             action(act)]
    return node(name, comps, kids)


def switch(name, path, pos, act, en, zh, width=560):
    """A labelled on/off switch: caption at the left, a track with a knob at the right."""
    label(path + "/Label", en, zh)
    return node(name, [rect(pos, (width, 56)), image("UI/white", [0, 0, 0, 0], False, raycast=True),
                       {"type": "Toggle", "graphic": {"ref": path + "/Track/On"}, "pressedColor": PRESSED,
                        "targetGraphic": {"ref": path + "/Track"}},
                       action(act)],
                [node("Label", [rect((16, 0), (-140, 0), (0, 0), (1, 1), (0, 0.5)), text(24, WHITE, 3, False, best=True)]),
                 node("Track", [rect((-12, 0), (96, 44), (1, 0.5), None, (1, 0.5)), image("Menu/switchOff", WHITE, False)],
                      [node("On", [fill(0), image("Menu/switchOn", WHITE, False)])])])


def section(name, pos, en, zh, path, width=560):
    label(path, en, zh)
    return node(name, [rect(pos, (width, 30)), text(20, CAPTION, 3, True)])


# ---- the 3D part: a hangar apron at dusk behind the display aircraft ----
def world():
    apron = [
        {"kind": "box", "size": [4000, 0.1, 4000], "at": [0, -0.1, 0], "color": [0.23, 0.3, 0.22]},
        {"kind": "box", "size": [120, 0.1, 120], "at": [0, -0.04, 0], "color": [0.36, 0.37, 0.38]},
        {"kind": "box", "size": [0.25, 0.1, 50], "at": [-9, -0.02, -10], "color": [0.95, 0.78, 0.3]},
        {"kind": "box", "size": [0.25, 0.1, 50], "at": [9, -0.02, -10], "color": [0.95, 0.78, 0.3]},
    ]
    hangars = []
    for k, x in enumerate([-190, -125, 125, 190]):
        hangars += [{"kind": "box", "size": [50, 22, 36], "at": [x, 11, -230], "color": [0.52, 0.55, 0.58]},
                    {"kind": "cylinder", "radius": 25, "height": 36, "at": [x, 20, -230], "rot": [90, 0, 0],
                     "color": [0.6, 0.63, 0.66]},
                    {"kind": "box", "size": [40, 18, 0.3], "at": [x, 9, -211.9], "color": [0.12, 0.13, 0.15]}]
    return [
        node("Sun", [{"type": "Light", "intensity": 1.05, "color": [1, 0.9, 0.78, 1]}], rotation=[35, -40, 0]),
        node("Apron", [{"type": "ProceduralModel", "shapes": apron}]),
        node("Hangars", [{"type": "ProceduralModel", "shapes": hangars}]),
        node("InitTrans", [], position=[0, 0, 0], rotation=[0, 0, 0]),
        # Two aircraft parked on the apron behind the one on display, as in a working hangar.
        *[{"name": name, "template": template, "position": position, "rotation": [0, heading, 0],
           "components": [{"type": "Airplane", "isMenu": True}]}
          for name, template, position, heading in [("ParkedLeft", "Planes/Plane6", [-38, 2.2, -46], 30),
                                                    ("ParkedRight", "Planes/Plane8", [40, 2.2, -52], -35)]],
        node("Orbit", [], [node("CamPos", [], position=[0, 0, -30])], position=[0, 1.5, 0]),
        node("MenuCam", [{"type": "Camera", "fieldOfView": 32, "nearClipPlane": 0.5, "farClipPlane": 3000,
                          "backgroundColor": [0.42, 0.5, 0.62, 1]},
                         {"type": "AudioListener"}], position=[0, 5, -30]),
    ]


# ---- the shell's pages ----
def top_bar():
    p = CANVAS + "/Top"
    counters = []
    for k, (name, icon, act, color) in enumerate([("Funds", "Menu/coin", "ShowgetjbPane", CAPTION),
                                                   ("Diamonds", "Menu/gem", "ShowgetjtPane", BLUE),
                                                   ("Fuel", "Menu/fuel", "ButtonFuel", RED)]):
        x = -24 - (2 - k) * 218
        counters.append(node(name, [rect((x, -16), (200, 48), (1, 1), None, (1, 1)), image("UI/pill", PANEL_SOLID, raycast=True),
                                    selectable(), action(act)],
                             [node("Icon", [rect((-6, 0), (52, 52), (0, 0.5), None, (0, 0.5)), image(icon, WHITE, False, aspect=True)]),
                              node("Value", [rect((6, 0), (-100, 0), (0, 0), (1, 1)), text(24, WHITE, 4, True, best=True, value="0")]),
                              node("Plus", [rect((-8, 0), (32, 32), (1, 0.5), None, (1, 0.5)), image("UI/circle", color, False)],
                                   [node("Icon", [rect((0, 0), (18, 18)), image("Menu/plus", INK, False, aspect=True)])])]))
    bar = node("Top", [rect((0, 0), (0, 96), (0, 1), (1, 1), (0.5, 1))], [
        node("Back", [rect((24, -16), (64, 64), (0, 1), None, (0, 1)), image("UI/circle", PANEL_SOLID, False, raycast=True),
                      selectable(), action("ButtonBack")],
             [node("Rim", [fill(0), image("UI/ring", [1, 0.72, 0.2, 0.85], False)]),
              node("Icon", [rect((-2, 0), (30, 30)), image("Menu/back", WHITE, False, aspect=True)])]),
        node("Title", [rect((108, -16), (600, 64), (0, 1), None, (0, 1)), text(36, CAPTION, 3, True)]),
    ] + counters)
    return bar


def home():
    p = CANVAS + "/Home"
    cards = []
    modes = [("Campaigns", "Menu/campaign", "ButtonCampaigns", None, "Campaigns", "战役",
              "Scripted missions across three campaigns", "三大战役，数十个剧情任务"),
             ("Survival", "Menu/survival", "ButtonSurvival", 10, "Survival", "生存模式",
              "Endless waves: how long can you last?", "无尽敌潮，你能坚持多久？"),
             ("FreeFlight", "Menu/freeflight", "ButtonSurvival", 20, "Free Flight", "自由飞行",
              "No fuel, no enemies, just the sky", "不耗燃料，没有敌人，只有天空")]
    for k, (name, icon, act, arg, en, zh, sub_en, sub_zh) in enumerate(modes):
        path = p + "/Modes/" + name
        cards.append(node(name, [rect((0, -k * 132), (440, 116), (0.5, 1), None, (0.5, 1)), image(color=PANEL_SOLID, raycast=True),
                                 selectable(), action(act, arg)],
                          [node("Accent", [rect((10, 0), (6, -44), (0, 0), (0, 1), (0, 0.5)), image("UI/pill", AMBER)]),
                           node("Badge", [rect((26, 0), (80, 80), (0, 0.5), None, (0, 0.5)), image("UI/circle", AMBER, False)],
                                [node("Icon", [rect((0, 0), (46, 46)), image(icon, INK, False, aspect=True)])]),
                           node("Name", [rect((126, 18), (-150, 40), (0, 0.5), (1, 0.5), (0, 0.5)), text(30, WHITE, 3, True, best=True)]),
                           node("About", [rect((126, -20), (-150, 30), (0, 0.5), (1, 0.5), (0, 0.5)), text(18, MUTED, 3, best=True)]),
                           node("Go", [rect((-22, 0), (26, 26), (1, 0.5), None, (1, 0.5)), image("Menu/right", AMBER, False, aspect=True)])]))
        label(path + "/Name", en, zh)
        label(path + "/About", sub_en, sub_zh)
    row = [round_button("Hangar", p + "/Row/Hangar", (0, 0), "ButtonHanger", "Menu/hangar", "Hangar", "机库", (0, 0.5)),
           round_button("Stats", p + "/Row/Stats", (140, 0), "ButtonStats", "Menu/stats", "Statistics", "统计", (0, 0.5)),
           round_button("Settings", p + "/Row/Settings", (280, 0), "ButtonSettings", "Menu/gear", "Settings", "设置", (0, 0.5)),
           round_button("Gift", p + "/Row/Gift", (420, 0), "ShowgetfjPane", "Menu/plane", "Free aircraft", "免费飞机", (0, 0.5)),
           round_button("Quit", p + "/Row/Quit", (560, 0), "ButtonQuit", "Menu/quit", "Quit", "退出", (0, 0.5))]
    label(p + "/Logo/Name", "AILERON", "AILERON")
    label(p + "/Logo/Motto", "Propeller aces of the open sea", "螺旋桨王牌的海空对决")
    label(p + "/Hints/Drag/Label", "Drag the aircraft to look around it", "拖动飞机可以环绕观看")
    label(p + "/Hints/Start/Label", "Start your first flight here", "从这里开始你的第一次飞行")
    return node("Home", [fill(0)], [
        node("Drag", [fill(0), image("UI/white", [0, 0, 0, 0], False, raycast=True), selectable(),
                      action("DragBegin", on="down", release="DragEnd")]),
        node("Logo", [rect((56, -120), (560, 130), (0, 1), None, (0, 1))], [
            node("Name", [rect((0, 0), (0, 84), (0, 1), (1, 1), (0, 1)), text(76, WHITE, 3, True)]),
            node("Motto", [rect((4, -86), (0, 34), (0, 1), (1, 1), (0, 1)), text(24, CAPTION, 3)])]),
        node("Modes", [rect((-40, -130), (440, 400), (1, 1), None, (1, 1))], cards),
        node("Row", [rect((96, 130), (700, 100), (0, 0), None, (0, 0.5))], row),
        node("Hints", [fill(0)], [
            node("Drag", [rect((-40, 40), (460, 44), (1, 0), None, (1, 0)), image("UI/pill", PANEL)],
                 [node("Label", [fill(6), text(20, WHITE, 4, best=True)])], active=False),
            node("Start", [rect((-496, -166), (330, 48), (1, 1), None, (1, 1)), image("UI/pill", AMBER)],
                 [node("Label", [rect((-12, 0), (-40, -8), (0, 0), (1, 1)), text(20, INK, 4, True, best=True)]),
                  node("Arrow", [rect((-10, 0), (22, 22), (1, 0.5), None, (1, 0.5)), image("Menu/right", INK, False, aspect=True)])],
                 active=False)]),
    ])


def settings():
    p = CANVAS + "/Settings"
    panel = p + "/Panel"
    tabs_path = panel + "/Tabs"
    tabs = [group_toggle(name, f"{tabs_path}/{name}", (0, -12 - 76 * k), (220, 64), act, tabs_path, en, zh, k == 0, icon)
            for k, (name, act, en, zh, icon) in enumerate([("Controls", "ToggleControl", "Controls", "操控", "Menu/stick"),
                                                             ("Audio", "ToggleAudio", "Audio", "声音", "Menu/music"),
                                                             ("Cloud", "ToggleCloud", "Cloud", "云存档", "Menu/cloud")])]
    for t in tabs:
        t["components"][0] = rect(t["components"][0]["anchoredPosition"], (220, 64), (0.5, 1), None, (0.5, 1))

    c = panel + "/Body/Controls"
    steer = c + "/Steer"
    lang = c + "/Lang"
    h1 = section("SteerCaption", (0, 150), "Steering", "操控方式", c + "/SteerCaption")
    h2 = section("LangCaption", (0, -46), "Language", "语言", c + "/LangCaption")
    sw = switch("Invert", c + "/Invert", (0, 30), "ToggleInvertY", "Invert pitch", "反转俯仰")
    controls = node("Controls", [fill(0)], [
        h1,
        node("Steer", [rect((0, 96), (560, 60)), {"type": "ToggleGroup"}], [
            group_toggle("Touch", steer + "/Touch", (-142, 0), (272, 56), "ToggleTouch", steer, "Touch stick", "触控摇杆", True, "Menu/stick"),
            group_toggle("Tilt", steer + "/Tilt", (142, 0), (272, 56), "ToggleTilt", steer, "Tilt", "重力感应", False, "Menu/tilt")]),
        sw, h2,
        node("Lang", [rect((0, -100), (560, 60)), {"type": "ToggleGroup"}], [
            group_toggle("English", lang + "/English", (-142, 0), (272, 56), "ToggleEnglish", lang, "English", "English", True, "Menu/globe"),
            group_toggle("Chinese", lang + "/Chinese", (142, 0), (272, 56), "ToggleChinese", lang, "中文", "中文", False, "Menu/globe")]),
        button("Calib", c + "/Calib", (0, -180), (300, 52), "ButtonCalibReset", "Reset tilt", "重置重力感应", PANEL_LIGHT,
               icon="Menu/tilt", ink=WHITE, font=22),
    ])
    a = panel + "/Body/Audio"

    def volume(name, y, act, icon, value):
        path = f"{a}/{name}"
        return node(name, [rect((0, y), (520, 44)), image("UI/white", [0, 0, 0, 0], False, raycast=True),
                           {"type": "Slider", "minValue": 0, "maxValue": 1, "value": value,
                            "fillRect": {"ref": path + "/Track/Fill"}, "handleRect": {"ref": path + "/Track/Handle"}},
                           action(act)],
                    [node("Icon", [rect((-34, 0), (36, 36), (0, 0.5), None, (0.5, 0.5)), image(icon, CAPTION, False, aspect=True)]),
                     node("Track", [rect((8, 0), (-24, 14), (0, 0.5), (1, 0.5)), image("UI/pill", PANEL_LIGHT)],
                          [node("Fill", [fill(0), image("UI/pill", AMBER)]),
                           node("Handle", [rect((0, 0), (40, 40)), image("Menu/knob", WHITE, False)])])])
    audio = node("Audio", [fill(0)], [
        section("SoundCaption", (0, 170), "Sound volume", "音效音量", a + "/SoundCaption"),
        volume("Sound", 124, "BarSound", "Menu/speaker", 1.0),
        section("VolumeCaption", (0, 70), "Music volume", "音乐音量", a + "/VolumeCaption"),
        volume("Volume", 24, "BarVolume", "Menu/music", 0.6),
        switch("IGM", a + "/IGM", (0, -56), "ToggleIGM", "Music in missions", "任务中播放音乐"),
        switch("RPM", a + "/RPM", (0, -126), "ToggleRPM", "Music in replays", "回放时播放音乐")], active=False)
    cl = panel + "/Body/Cloud"
    cloud = node("Cloud", [fill(0)], [
        node("About", [rect((0, 120), (540, 90)), text(22, MUTED, 4, wrap=True)]),
        button("Save", cl + "/Save", (-140, 20), (260, 60), "ButtonCloudSave", "Save to cloud", "保存到云端", AMBER, icon="Menu/cloud"),
        button("Load", cl + "/Load", (140, 20), (260, 60), "ButtonCloudLoad", "Load from cloud", "从云端读取", PANEL_LIGHT,
               icon="Menu/cloud", ink=WHITE),
        node("Status", [rect((0, -70), (540, 60)), text(22, CAPTION, 4, wrap=True)]),
    ], active=False)
    label(cl + "/About", "Keep your progress safe: save it to the cloud, or bring it to a new device.",
          "保护你的进度：保存到云端，或者在新设备上读取。")
    credits = button("Credits", panel + "/Credits", (0, 26), (220, 56), "ButtonCredit", "Credits", "制作名单", PANEL_LIGHT,
                     amin=(0.5, 0), pivot=(0.5, 0), icon="Menu/plane", ink=WHITE)
    credits["components"][0] = rect((-(900 / 2) + 140, 26), (220, 56), (0.5, 0), None, (0.5, 0))
    # The store page (to rate the game) and the social page, under the tabs.
    links = [button(name, panel + "/" + name, (-(900 / 2) + 140, y), (220, 56), act, en, zh, PANEL_LIGHT,
                    amin=(0.5, 0), pivot=(0.5, 0), icon=icon, ink=WHITE)
             for name, y, act, en, zh, icon in [("Rate", 162, "ButtonRate", "Rate us", "给我们评分", "Menu/star"),
                                                ("Follow", 94, "ButtonFacebook", "Follow us", "关注我们", "Menu/globe")]]
    body = node("Body", [rect((130, 0), (-300, -40), (0, 0), (1, 1))], [controls, audio, cloud])
    return node("Settings", [fill(0)], [
        node("Panel", [rect((0, -40), (920, 520)), image(color=PANEL_SOLID)], [
            node("Tabs", [rect((150, -24), (240, 260), (0, 1), None, (0.5, 1)), {"type": "ToggleGroup"}], tabs),
            node("Divider", [rect((276, 0), (2, -48), (0, 0), (0, 1)), image("UI/white", [1, 1, 1, 0.12], False)]),
            body, credits, *links])], active=False)


def credits_page():
    p = CANVAS + "/Credits"
    label(p + "/Clip/Frame/Roll", "\\n".join(CREDITS_EN), "\\n".join(CREDITS_ZH))
    # The roll starts just below the window (its top at 320 over a frame 320 below the window's
    # bottom) and rises through it; the scroll view only clips, it never moves the roll.
    return node("Credits", [fill(0)], [
        node("Clip", [rect((0, -40), (760, 560)), image(color=PANEL_SOLID),
                      {"type": "ScrollRect", "content": {"ref": p + "/Clip/Frame/Roll"}, "horizontal": False,
                       "vertical": False, "movementType": 0, "inertia": False}], [
            node("Frame", [rect((0, -320), (0, 0), (0, 0), (1, 0), (0.5, 0))], [
                node("Roll", [rect((0, 320), (700, 1800), (0.5, 0), None, (0.5, 1)),
                              text(30, [1, 1, 1, 0], 1, False, wrap=True)])])])], active=False)


DIALOG_SETS = [  # (field, [(name, action, en, zh, colour, icon)])
    ("buttonDialBuy", [("Buy", "ButtonDialBuy", "Buy", "购买", GREEN, "Menu/coin"), ("Cancel", "ButtonCancel", "Cancel", "取消", PANEL_LIGHT, None)]),
    ("buttonDialDiam", [("Free", "ShowgetjtPane", "Free diamonds", "免费钻石", BLUE, "Menu/play"),
                        ("OK", "ButtonCancel", "OK", "确定", PANEL_LIGHT, None)]),
    ("buttonDialFund", [("Free", "ShowgetjbPane", "Free funds", "免费资金", AMBER, "Menu/play"),
                        ("OK", "ButtonCancel", "OK", "确定", PANEL_LIGHT, None)]),
    ("buttonDialFuel", [("Refill", "ButtonRefill", "Refill: 5", "加满：5", AMBER, "Menu/gem"),
                        ("Video", "ShowRewardedAd", "Watch video", "观看视频", GREEN, "Menu/play")]),
    ("buttonDialFuelFull", [("OK", "ButtonCancel", "OK", "确定", AMBER, None)]),
    ("buttonDialQuit", [("Quit", "ButtonQuitYes", "Quit", "退出", RED, "Menu/quit"), ("Stay", "ButtonCancel", "Stay", "留下", GREEN, None)]),
    ("buttonDialOK", [("OK", "ButtonCancel", "OK", "确定", AMBER, None)]),
    ("buttonDialRate", [("Rate", "ButtonRate", "Rate now", "去评分", AMBER, "Menu/star"), ("Later", "ButtonCancel", "Later", "以后再说", PANEL_LIGHT, None)]),
    ("buttonDialUnlock", [("OK", "ButtonCancel", "OK", "确定", AMBER, None)]),
    ("buttonDialReward", [("Claim", "ButtonCancel", "Claim", "领取", GREEN, "Menu/gem")]),
]


DIALOG_HEIGHT, FUEL_DIALOG_HEIGHT = 380, 440
SET_CONTENTS = {"buttonDialReward": "Menu/RewardGold", "buttonDialUnlock": "Menu/TheatreUnlocked"}


def dialog():
    p = CANVAS + "/Dialog"
    box = p + "/Box"
    sets = []
    for field, buttons in DIALOG_SETS:
        name = field[len("button"):]
        kids = []
        n = len(buttons)
        for k, (bname, act, en, zh, colour, icon) in enumerate(buttons):
            x = (k - (n - 1) / 2) * 250
            ink = WHITE if colour is PANEL_LIGHT else INK
            kids.append(button(bname, f"{box}/{name}/{bname}", (x, 0), (230, 62), act, en, zh, colour, icon=icon, ink=ink))
        if field == "buttonDialFuel":
            # The tank and the refill count-down belong to the fuel offer, whose box is the taller
            # FUEL_DIALOG_HEIGHT: they sit between the description and the buttons.
            kids += [node("Fuel", [rect((0, 132), (300, 60), (0.5, 0), None, (0.5, 0)), text(34, WHITE, 4, True)]),
                     node("Time", [rect((0, 82), (400, 30), (0.5, 0), None, (0.5, 0)), text(22, MUTED, 4)])]
        if field in SET_CONTENTS:  # the reward's figures and the opened theatre: the hangar's templates
            kids.append({"template": SET_CONTENTS[field]})
        sets.append(node(name, [rect((0, 28), (600, 62), (0.5, 0), None, (0.5, 0))], kids, active=False))
    return node("Dialog", [fill(0), image("UI/white", [0, 0, 0, 0.55], False, raycast=True), {"type": "Dialog"}], [
        node("Box", [rect((0, 0), (660, DIALOG_HEIGHT)), image(color=PANEL_SOLID)], [
            node("Accent", [rect((0, 0), (-40, 6), (0, 1), (1, 1), (0.5, 1)), image("UI/pill", AMBER)]),
            node("Title", [rect((0, -28), (-80, 50), (0, 1), (1, 1), (0.5, 1)), text(34, CAPTION, 4, True, best=True)]),
            # Under the title whatever the box's height: a taller box makes room below it.
            node("Desc", [rect((0, -100), (-80, 120), (0, 1), (1, 1), (0.5, 1)), text(25, WHITE, 4, wrap=True)]),
            node("Close", [rect((-12, -12), (48, 48), (1, 1), None, (1, 1)), image("UI/circle", PANEL_LIGHT, False, raycast=True),
                           selectable(), action("ButtonCancel")],
                 [node("Icon", [rect((0, 0), (22, 22)), image("Menu/close", WHITE, False, aspect=True)])])] + sets)], active=False)


OFFERS = [  # (field, name, icon, amount, act, title en/zh, text en/zh): a video for diamonds, funds or an aircraft
    ("getjtpanel", "OfferDiamonds", "Menu/gem", "+20", "ButtonFreeDiamonds", "Free diamonds", "免费钻石",
     "Watch a short video and 20 diamonds are yours.", "观看一段短视频，即可获得20钻石。"),
    ("getjbpanel", "OfferFunds", "Menu/coin", "+20,000", "ButtonFreeFunds", "Free funds", "免费资金",
     "Watch a short video and 20,000 funds are yours.", "观看一段短视频，即可获得20,000资金。"),
    ("getfjpanel", "OfferAircraft", "Menu/plane", "", "getfreeplane", "Free aircraft", "免费飞机",
     "Watch a short video for an aircraft you do not have yet, delivered to your hangar.",
     "观看一段短视频，获得一架你还没有的飞机，运送到你的机库。"),
]


def offer(name, icon, amount, act, title_en, title_zh, text_en, text_zh):
    """A modal offer: what a watched video brings, with its watch button; closed by the cross."""
    p = CANVAS + "/" + name
    box = p + "/Box"
    label(box + "/Title", title_en, title_zh)
    label(box + "/Text", text_en, text_zh)
    reward = [node("Icon", [rect((0 if not amount else -110, 0), (96, 96)), image(icon, WHITE if amount else AMBER, False,
                                                                                aspect=True)])]
    if amount:
        reward.append(node("Amount", [rect((60, 0), (240, 80)), text(52, BLUE if icon == "Menu/gem" else CAPTION, 3, True,
                                                                       value=amount)]))
    return node(name, [fill(0), image("UI/white", [0, 0, 0, 0.55], False, raycast=True), {"type": "Dialog"}], [
        node("Box", [rect((0, 0), (600, 400)), image(color=PANEL_SOLID)], [
            node("Accent", [rect((0, 0), (-40, 6), (0, 1), (1, 1), (0.5, 1)), image("UI/pill", AMBER)]),
            node("Title", [rect((0, -28), (-80, 50), (0, 1), (1, 1), (0.5, 1)), text(34, CAPTION, 4, True, best=True)]),
            node("Reward", [rect((0, 48), (400, 110))], reward),
            node("Text", [rect((0, -40), (-100, 70), (0, 0.5), (1, 0.5)), text(22, WHITE, 4, wrap=True)]),
            button("Watch", box + "/Watch", (0, 28), (300, 64), act, "Watch video", "观看视频", GREEN, amin=(0.5, 0),
                   pivot=(0.5, 0), icon="Menu/play"),
            node("Close", [rect((-12, -12), (48, 48), (1, 1), None, (1, 1)), image("UI/circle", PANEL_LIGHT, False, raycast=True),
                           selectable(), action("ButtonCancel")],
                 [node("Icon", [rect((0, 0), (22, 22)), image("Menu/close", WHITE, False, aspect=True)])])])], active=False)


def offers():
    return [offer(*o[1:]) for o in OFFERS]


def loading():
    p = CANVAS + "/Loading"
    label(p + "/Band/Caption", "Loading...", "加载中……")
    return node("Loading", [fill(0)], [
        node("Picture", [rect((0, 0), COVER), image("Menu/splash0", WHITE, False)]),
        node("Band", [rect((0, 0), (0, 150), (0, 0), (1, 0), (0.5, 0)), image("UI/white", [0, 0, 0, 0.6], False)], [
            node("Tip", [rect((0, 16), (-160, 70), (0, 0.5), (1, 0.5)), text(26, WHITE, 4, wrap=True)]),
            node("Caption", [rect((-40, 20), (300, 34), (1, 0), None, (1, 0)), text(22, CAPTION, 5, True)])])], active=False)


def mission_backdrop(wiring):
    """The chosen mission's theatre behind the mission page, dimmed, cross-faded as the choice
    changes (MissionPics); 16:9 and wide enough for a 2.6:1 screen, cropped above and below, and
    raised so that the aircraft in it stays behind the card."""
    pictures = wiring["missionPictures"]
    return node("MissionPicture", [rect((0, 180), (2000, 1125)), image("UI/white", [0.36, 0.38, 0.42, 0], False),
                                   {"type": "MissionPics", "menuCtrl": {"ref": "MenuControl"},
                                    "picsLocked": wiring["lockedPicture"], "picsTrain": pictures[0],
                                    "picsCamp01": pictures[1], "picsCamp02": pictures[2]}])


def wiring_of_pages():
    out = subprocess.run([sys.executable, "make_pages.py", "--wiring", CANVAS, str(SHELL_LINES)], cwd=PAGES_DIR,
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def menu_scene(static_en, static_zh):
    c = CANVAS
    pages = [node("Campaigns", [], active=True), node("Missions", []), node("Theatres", []), node("Hangar", []),
             node("Stats", [])]
    for pnode in pages:  # the pages are the hangar helper's templates, placed as copies
        pnode.pop("components")
        pnode["template"] = "Menu/" + pnode["name"]
        pnode["active"] = False
    wiring = wiring_of_pages()
    canvas = node(CANVAS, [{"type": "Canvas", "matchWidthOrHeight": 1}, fill(0)],
                  [mission_backdrop(wiring), home(), *pages, settings(), credits_page(), top_bar(), dialog(), *offers(),
                   node("Fade", [fill(0), image("UI/white", [0, 0, 0, 1], False)]),
                   loading()])  # over the fade: it comes up once the screen is black

    page_texts = wiring["menuTexts"]
    menu_texts = [None] * len(static_en)
    for k, (path, _, _) in enumerate(labels):
        menu_texts[k] = {"ref": path}
    for line, ref in page_texts.items():
        menu_texts[int(line)] = ref

    def ref(path):
        return {"ref": path}
    controller = {
        "type": "MenuControl",
        "missionID": [0, 0, 0], "playerSpec": [0, 0, 0, 0],
        "canvasMain": ref(c + "/Home"), "canvasSetting": ref(c + "/Settings"), "canvasCredit": ref(c + "/Credits"),
        "dialog": ref(c + "/Dialog"), "dialogBox": ref(c + "/Dialog/Box"),
        "dialogHeight": DIALOG_HEIGHT, "dialogHeightFuel": FUEL_DIALOG_HEIGHT, "dialogTitle": ref(c + "/Dialog/Box/Title"), "dialogDesc": ref(c + "/Dialog/Box/Desc"),
        "settingPanels": [ref(c + "/Settings/Panel/Body/" + n) for n in ("Controls", "Audio", "Cloud")],
        "settingTabs": [ref(c + "/Settings/Panel/Tabs/" + n) for n in ("Controls", "Audio", "Cloud")],
        "toggleTouch": ref(c + "/Settings/Panel/Body/Controls/Steer/Touch"),
        "toggleTilt": ref(c + "/Settings/Panel/Body/Controls/Steer/Tilt"),
        "toggleInvertY": ref(c + "/Settings/Panel/Body/Controls/Invert"),
        "toggleEnglish": ref(c + "/Settings/Panel/Body/Controls/Lang/English"),
        "toggleChinese": ref(c + "/Settings/Panel/Body/Controls/Lang/Chinese"),
        "toggleIGM": ref(c + "/Settings/Panel/Body/Audio/IGM"),
        "toggleRPM": ref(c + "/Settings/Panel/Body/Audio/RPM"),
        "barVolume": ref(c + "/Settings/Panel/Body/Audio/Volume"),
        "barSound": ref(c + "/Settings/Panel/Body/Audio/Sound"),
        "textCloudStatus": ref(c + "/Settings/Panel/Body/Cloud/Status"),
        "buttonCloud": [ref(c + "/Settings/Panel/Body/Cloud/Save"), ref(c + "/Settings/Panel/Body/Cloud/Load")],
        "textFund": ref(c + "/Top/Funds/Value"), "textDiamond": ref(c + "/Top/Diamonds/Value"),
        "textFuel": ref(c + "/Top/Fuel/Value"), "textFuelDial": ref(c + "/Dialog/Box/DialFuel/Fuel"),
        "textTime": ref(c + "/Dialog/Box/DialFuel/Time"), "textTitle": ref(c + "/Top/Title"), "backButton": ref(c + "/Top/Back"),
        "fadeImage": ref(c + "/Fade"), "loadingScreen": ref(c + "/Loading"), "loadingPicture": ref(c + "/Loading/Picture"),
        "loadingPics": ["Menu/splash0", "Menu/splash1", "Menu/splash2"], "textTip": ref(c + "/Loading/Band/Tip"),
        "creditText": ref(c + "/Credits/Clip/Frame/Roll"),
        "initTrans": ref("InitTrans"), "Orbit": ref("Orbit"), "camPos": ref("Orbit/CamPos"), "menuCam": ref("MenuCam"),
        "airplanes": [f"Planes/Plane{k}" for k in range(14)],
        # hints 0 and 1 on the home page, then the mission page's (2 and 3)
        "tutorialHints": [ref(c + "/Home/Hints/Drag"), ref(c + "/Home/Hints/Start")] +
                         wiring["MenuControl"].pop("tutorialHints", []),
        "sndMenu": ref("MenuControl/Sound"), "sndCount": ref("MenuControl/Counter"), "BGM": ref("MenuControl/Music"),
        "clips": ["Sounds/click", "Sounds/refusal", "Sounds/stamp", "Sounds/reward"],
        "menuText": ref("MenuControl"),
        # The pages the rate and follow buttons open (web addresses only).
        "storeLink": STORE_LINK, "socialLink": SOCIAL_LINK,
    }
    for d in DIALOG_SETS:
        controller[d[0]] = ref(c + "/Dialog/Box/" + d[0][len("button"):])
    for o in OFFERS:
        controller[o[0]] = ref(c + "/" + o[1])
    for field, value in wiring["MenuControl"].items():
        controller.setdefault(field, value)
    texts = {"type": "MenuText",
             "txtStatic": ["Menu/Static_en", "Menu/Static_zh"], "txtDynamic": ["Menu/Dynamic_en", "Menu/Dynamic_zh"],
             "txtAssTips": ["Menu/Tips_en", "Menu/Tips_zh"], "txtModels": ["Menu/Models_en", "Menu/Models_zh"],
             "txtMissions": ["Menu/Missions_en", "Menu/Missions_zh"], "menuTexts": menu_texts}
    control = node("MenuControl", [controller, texts], [
        node("Sound", [{"type": "AudioSource", "playOnAwake": False, "volume": 0.8}]),
        node("Counter", [{"type": "AudioSource", "clip": "Sounds/counter", "loop": True, "playOnAwake": False, "volume": 0.5}]),
        node("Music", [{"type": "AudioSource", "clip": "Music/menu", "loop": True, "playOnAwake": False}])], tag="MenuControl")
    return {"objects": [node("JSInterface", [{"type": "JSInterface"}]), node("LayerController", [{"type": "LayerController"}]),
                        node("addbutton", [{"type": "addbutton"}]), control, *world(), canvas]}


def splash_scene():
    c = "Canvas"
    return {"objects": [
        node("JSInterface", [{"type": "JSInterface"}]), node("LayerController", [{"type": "LayerController"}]),
        node("addbutton", [{"type": "addbutton"}]),
        node("Camera", [{"type": "Camera", "backgroundColor": [0, 0, 0, 1], "clearFlags": 1}]),
        node("Splash", [{"type": "Splash", "splash": {"ref": c + "/Picture"},
                         "splashPics": ["Menu/splash0", "Menu/splash1", "Menu/splash2"], "fadeImage": {"ref": c + "/Fade"}}]),
        node(c, [{"type": "Canvas", "matchWidthOrHeight": 1}, fill(0)], [
            node("Picture", [rect((0, 0), COVER), image("Menu/splash0", WHITE, False)]),
            node("Name", [rect((0, 40), (900, 120)), text(96, WHITE, 4, True, value="AILERON")]),
            # Opaque until the splash's own fade begins, so a quick menu load shows no flash of it.
            node("Fade", [fill(0), image("UI/white", [0, 0, 0, 1], False)])])]}


def main():
    # The shell's labels are collected while its tree is written; write it once to learn them.
    global labels
    labels = []
    menu_scene_probe = [home(), settings(), credits_page(), top_bar(), dialog(), *offers(), loading()]
    del menu_scene_probe
    shell_en = [en for _, en, _ in labels]
    shell_zh = [zh for _, _, zh in labels]
    # The pages' labels take lines after the shell's.
    global SHELL_LINES
    SHELL_LINES = len(shell_en)
    new_lines = wiring_of_pages()["newLines"]
    static_en = shell_en + [en for en, _ in new_lines]
    static_zh = shell_zh + [zh for _, zh in new_lines]
    for name, lines in (("Static_en.txt", static_en), ("Static_zh.txt", static_zh)):
        with open(os.path.join(TEXT_DIR, name), "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    labels = []
    scenes = {"MainMenu.json": menu_scene(static_en, static_zh), "Splash.json": splash_scene()}
    for name, scene in scenes.items():
        with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
            json.dump(scene, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
