#!/usr/bin/env python3
"""Writes the menu's hangar, campaign, mission, theatre and statistics pages (Menu/*.json).

Each page is one template whose root fills its canvas. The controller's fields that point into a
page, and the page's static labels with their English and Chinese texts, are listed by
`python3 make_pages.py --wiring PREFIX FIRST` (PREFIX: where the scene places the pages; FIRST: the
static table's first line for the pages' labels, after the shell's), for the menu scene and the
menu's static text tables.

Palette (as the mission HUD): dark translucent panels, amber accents, white values.
"""
import json
import os
import sys

PANEL = [0.04, 0.06, 0.08, 0.62]
PANEL_LIGHT = [0.10, 0.13, 0.17, 0.78]
PANEL_SOLID = [0.06, 0.08, 0.11, 0.94]  # cards that stand in front of the display aircraft
PANEL_HANGAR = [0.06, 0.08, 0.11, 0.86]  # the hangar's panels beside the display aircraft
AMBER = [1, 0.72, 0.2, 1]
CAPTION = [1, 0.78, 0.3, 1]
WHITE = [1, 1, 1, 1]
MUTED = [0.62, 0.66, 0.7, 1]
GREEN = [0.36, 0.78, 0.42, 1]
BLUE = [0.35, 0.62, 0.95, 1]
BAR_BACK = [1, 1, 1, 0.14]
BAR_NEXT = [0.36, 0.78, 0.42, 0.75]

labels = []   # (page, path, English, Chinese): static labels, in table order
fields = {}   # controller field -> list of (page, path)
pager = {}    # MenuMission field -> list of paths relative to the mission page


def rect(pos=(0, 0), size=(100, 40), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill(inset=0):
    return rect((0, 0), (-2 * inset, -2 * inset), (0, 0), (1, 1))


def image(sprite="UI/roundedRect", color=PANEL, sliced=True, raycast=False, aspect=False):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = 1
    if aspect:
        c["preserveAspect"] = True
    return c


def text(size=22, color=WHITE, align=4, bold=False, wrap=False, best=False):
    c = {"type": "Text", "fontSize": size, "alignment": align, "color": color, "wrap": wrap, "raycastTarget": False}
    if bold:
        c["bold"] = True
    if best:
        c.update({"bestFit": True, "bestFitMinSize": 12, "bestFitMaxSize": size})
    return c


def action(name, arg=None, on=None, release=None):
    """Binds the object's button, toggle or scroll view to a controller operation (MenuAction.h).
    One per object: `release` is the operation run when the finger lifts or the drag ends."""
    c = {"type": "MenuAction", "action": name}
    if arg is not None:
        c["arg"] = arg
    if on:
        c["on"] = on
    if release:
        c["release"] = release
    return c


def node(name, components, children=(), active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


class Page:
    """Collects the paths of the fields and labels of one page while its tree is written."""

    def __init__(self, name):
        self.name = name

    def field(self, field, path, pager_field=False):
        (pager if pager_field else fields).setdefault(field, []).append((self.name, path))

    def label(self, path, en, zh):
        labels.append((self.name, path, en, zh))


def button(name, pos, size, act, caption=None, color=AMBER, argument=None, amin=(0.5, 0.5), pivot=(0.5, 0.5),
           page=None, path=None, en=None, zh=None, children=()):
    """A rounded button; a caption label (static text) when en/zh are given."""
    kids = list(children)
    if en is not None:
        kids.append(node("Label", [fill(6), text(22, [0.08, 0.08, 0.08, 1], 4, True, best=True)]))
        page.label(path + "/Label", en, zh)
    return node(name, [rect(pos, size, amin, None, pivot), image(color=color, raycast=True),
                       {"type": "Button", "pressedColor": [0.75, 0.75, 0.75, 1], "disabledColor": [1, 1, 1, 0.4]},
                       action(act, argument)], kids)


def price_button(name, pos, act, icon, argument=None, size=(150, 48), color=AMBER):
    """A button that shows a price beside its currency icon; the price text is the field."""
    return node(name, [rect(pos, size), image(color=color, raycast=True),
                       {"type": "Button", "pressedColor": [0.75, 0.75, 0.75, 1], "disabledColor": [1, 1, 1, 0.4]},
                       action(act, argument)],
                [node("Icon", [rect((10, 0), (30, 30), (0, 0.5), None, (0, 0.5)), image(icon, WHITE, False, aspect=True)]),
                 node("Price", [rect((20, 0), (-50, 0), (0, 0), (1, 1)), text(22, [0.08, 0.08, 0.08, 1], 4, True)])])


CAMPAIGN_PICTURES = ["Menu/splash0", "Menu/splash1", "Menu/splash2"]
# The theatres' pictures, rendered from the game (../../textures/Menu/make_pictures.py), 16:9.
THEATRE_NAMES = ["Atoll", "Channel", "Desert", "Front", "Riviera", "Jungle"]
THEATRE_PICTURES = [f"Menu/Theatres/{name}" for name in THEATRE_NAMES]
LOCKED_PICTURE = "Menu/Theatres/Locked"
LOCKED_BACKDROP = "Menu/Theatres/LockedBackdrop"  # behind the card: a padlock there would peek out above it
MISSION_COUNTS = (10, 20, 20)  # missions of the training and the two campaigns

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))


def theatre_of(template):
    """The theatre a mission template is flown over (the copy of a Theatres/ template in it), or None."""
    try:
        tree = json.load(open(os.path.join(ASSETS, "templates", template + ".json"), encoding="utf-8"))
    except (OSError, ValueError):
        return None
    todo = list(tree.get("objects", []))
    while todo:
        o = todo.pop()
        name = o.get("template", "")
        if name.startswith("Theatres/"):
            return name[len("Theatres/"):]
        todo += o.get("children", [])
    return None


def mission_pictures():
    """Per campaign, each mission's picture: the picture of its theatre, read from the mission template
    the mission scene names for it (GameControl.mapStrings). A mission with no template yet, or over a
    theatre without a picture (the test field), shows the atoll."""
    scene = json.load(open(os.path.join(ASSETS, "scenes", "Mission.json"), encoding="utf-8"))
    rows = next(c["mapStrings"] for o in scene["objects"] for c in o.get("components", [])
                if c.get("type") == "GameControl")
    out = []
    for campaign, count in enumerate(MISSION_COUNTS):
        names = rows[campaign]["names"] if campaign < len(rows) else []
        theatres = [theatre_of("Missions/" + names[i]) if i < len(names) else None for i in range(count)]
        out.append([THEATRE_PICTURES[THEATRE_NAMES.index(t)] if t in THEATRE_NAMES else THEATRE_PICTURES[0]
                    for t in theatres])
    return out


MISSION_PICTURES = mission_pictures()
SPEC_NAMES = [("Engine", "引擎"), ("Agility", "机动"), ("Armour", "装甲"), ("Guns", "火力")]
BAR_SCALE = 260  # canvas units per unit of a specification value


def hangar():
    p = Page("Hangar")
    root = "Hangar"

    # The specification panel: four bars, the stage of each, the power value.
    rows = []
    for i, (en, zh) in enumerate(SPEC_NAMES):
        y = 32 - 36 * i
        row = f"Row{i}"
        p.label(f"{root}/Spec/{row}/Name", en, zh)
        p.field("uiSpec", f"{root}/Spec/{row}/Bars/Value")
        p.field("uiDelta", f"{root}/Spec/{row}/Bars/Next")
        p.field("textStage", f"{root}/Spec/{row}/Stage")
        rows.append(node(row, [rect((0, y), (-24, 32), (0, 0.5), (1, 0.5))], [
            node("Name", [rect((14, 0), (110, 30), (0, 0.5), None, (0, 0.5)), text(20, CAPTION, 3)]),
            # Bar widths are specification values; the holder's scale makes 1.0 the full bar.
            node("Bars", [rect((130, 0), (1, 14), (0, 0.5), None, (0, 0.5))], [
                node("Back", [rect((0, 0), (1, 14), (0, 0.5), None, (0, 0.5)), image("UI/white", BAR_BACK, False)]),
                node("Next", [rect((0, 0), (0, 14), (0, 0.5), None, (0, 0.5)), image("UI/white", BAR_NEXT, False)]),
                node("Value", [rect((0, 0), (0, 14), (0, 0.5), None, (0, 0.5)), image("UI/white", AMBER, False)])]),
            node("Stage", [rect((-14, 0), (100, 32), (1, 0.5), None, (1, 0.5)), text(30, WHITE, 5, True)])]))
    for r in rows:
        r["children"][1]["scale"] = [BAR_SCALE, 1, 1]
    p.label(f"{root}/Spec/PowerName", "Power", "战力")
    p.field("textPV", f"{root}/Spec/Power")
    # Pivot a little above the middle: at the upgrade page's height the panel stays under the
    # title, at the hangar's above the page dots.
    spec = node("Spec", [rect((-300, -215), (500, 184), pivot=(0.5, 0.58)), image(color=PANEL_HANGAR)], rows + [
        node("PowerName", [rect((14, -4), (120, 28), (0, 1), None, (0, 1)), text(20, CAPTION, 3)]),
        node("Power", [rect((-14, -2), (200, 30), (1, 1), None, (1, 1)), text(26, WHITE, 5, True)])])
    p.field("panelSpec", f"{root}/Spec")

    # The aircraft view: name, arrows, dots and the panels of the aircraft's state.
    A = f"{root}/Aircraft"
    p.field("groupAircraft", A)
    p.field("textModel", f"{A}/Model")
    p.field("buttonLeft", f"{A}/Left")
    p.field("buttonRight", f"{A}/Right")
    p.field("hangerDots", f"{A}/Dots")

    def side_panel(name, children, height=150):
        return node(name, [rect((-30, 150), (360, height), (1, 0), None, (1, 0)), image(color=PANEL_HANGAR)], children)

    p.field("panelStart", f"{A}/Start")
    p.field("upgradeEnabled", f"{A}/Start/Upgrade")
    p.field("upgradeDisabled", f"{A}/Start/NoUpgrade")
    p.field("textStageTotal", f"{A}/Start/Total")
    start = side_panel("Start", [
        button("Go", (0, -14), (320, 60), "ButtonStart", amin=(0.5, 1), pivot=(0.5, 1), color=GREEN,
               page=p, path=f"{A}/Start/Go", en="Start", zh="出发"),
        button("Upgrade", (20, 16), (200, 48), "ButtonUpgrade", amin=(0, 0), pivot=(0, 0),
               page=p, path=f"{A}/Start/Upgrade", en="Upgrade", zh="改装"),
        node("NoUpgrade", [rect((20, 16), (200, 48), (0, 0), None, (0, 0)), image(color=[0.3, 0.3, 0.3, 0.8])],
             [node("Label", [fill(6), text(20, MUTED, 4, best=True)])]),
        node("Total", [rect((-20, 16), (100, 48), (1, 0), None, (1, 0)), text(24, WHITE, 5, True)])])
    p.label(f"{A}/Start/NoUpgrade/Label", "Fixed fit", "不可改装")

    p.field("panelUpgrade", f"{A}/Visit")
    p.field("upgradeEnabled", f"{A}/Visit/Upgrade")
    p.field("upgradeDisabled", f"{A}/Visit/NoUpgrade")
    p.field("textStageTotal", f"{A}/Visit/Total")
    visit = side_panel("Visit", [
        button("Upgrade", (20, 0), (200, 56), "ButtonUpgrade", amin=(0, 0.5), pivot=(0, 0.5),
               page=p, path=f"{A}/Visit/Upgrade", en="Upgrade", zh="改装"),
        node("NoUpgrade", [rect((20, 0), (200, 56), (0, 0.5), None, (0, 0.5)), image(color=[0.3, 0.3, 0.3, 0.8])],
             [node("Label", [fill(6), text(20, MUTED, 4, best=True)])]),
        node("Total", [rect((-20, 0), (100, 48), (1, 0.5), None, (1, 0.5)), text(24, WHITE, 5, True)])], 90)
    p.label(f"{A}/Visit/NoUpgrade/Label", "Fixed fit", "不可改装")

    p.field("panelTraining", f"{A}/Training")
    training = side_panel("Training", [
        node("Note", [rect((0, -12), (-30, 50), (0, 1), (1, 1), (0.5, 1)), text(18, MUTED, 4, wrap=True)]),
        button("Go", (0, 16), (320, 60), "ButtonStart", amin=(0.5, 0), pivot=(0.5, 0), color=GREEN,
               page=p, path=f"{A}/Training/Go", en="Start", zh="出发")])
    p.label(f"{A}/Training/Note", "Training aircraft", "训练机")

    p.field("panelBuy", f"{A}/Buy")
    p.field("textPlanePrice", f"{A}/Buy/Buy/Price")
    buy = side_panel("Buy", [
        node("Caption", [rect((20, -14), (200, 30), (0, 1), None, (0, 1)), text(20, CAPTION, 3)]),
        price_button("Buy", (0, 40), "ButtonBuyPlane", "Menu/coin", size=(320, 56)),
        button("Advert", (0, 14), (320, 34), "ButtonFreePlane", amin=(0.5, 0), pivot=(0.5, 0), color=BLUE,
               page=p, path=f"{A}/Buy/Advert", en="Free aircraft", zh="免费飞机")], 170)
    buy["children"][1]["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                "anchoredPosition": [0, 58]})
    p.label(f"{A}/Buy/Caption", "Not in your hangar", "尚未拥有")

    p.field("panelDelivery", f"{A}/Delivery")
    p.field("textDelivery", f"{A}/Delivery/Time")
    p.field("textFinishPrice", f"{A}/Delivery/Finish/Price")
    delivery = side_panel("Delivery", [
        node("Time", [rect((0, -16), (-30, 40), (0, 1), (1, 1), (0.5, 1)), text(24, WHITE, 4, True, best=True)]),
        price_button("Finish", (0, 0), "ButtonBuyFin", "Menu/gem", size=(320, 56), color=BLUE)])
    delivery["children"][1]["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                     "anchoredPosition": [0, 18]})
    delivery["children"][1]["children"].append(node("Caption", [rect((-14, 0), (120, 0), (1, 0), (1, 1), (1, 0.5)),
                                                                text(16, [0.08, 0.08, 0.08, 1], 5)]))
    p.label(f"{A}/Delivery/Finish/Caption", "Finish now", "立即完成")

    p.field("panelInfo", f"{A}/Info")
    p.field("textMissionCost", f"{A}/Info/Cost")
    p.field("textMissionPV", f"{A}/Info/Needed")
    info = node("Info", [rect((-30, 314), (360, 76), (1, 0), None, (1, 0)), image(color=PANEL_HANGAR)], [
        node("Cost", [rect((16, -6), (-32, 30), (0, 1), (1, 1), (0.5, 1)), text(20, WHITE, 3)]),
        node("Needed", [rect((16, 6), (-32, 30), (0, 0), (1, 0), (0.5, 0)), text(20, WHITE, 3)])])

    aircraft = node("Aircraft", [fill()], [
        node("Model", [rect((0, -96), (600, 44), (0.5, 1), None, (0.5, 1)), text(34, WHITE, 4, True)]),
        button("Left", (40, 80), (64, 96), "ButtonLeft", amin=(0, 0.5), pivot=(0, 0.5), color=PANEL_LIGHT,
               children=[node("Arrow", [rect((0, 0), (34, 34)), image("Menu/left", AMBER, False, aspect=True)])]),
        button("Right", (-40, 80), (64, 96), "ButtonRight", amin=(1, 0.5), pivot=(1, 0.5), color=PANEL_LIGHT,
               children=[node("Arrow", [rect((0, 0), (34, 34)), image("Menu/right", AMBER, False, aspect=True)])]),
        node("Dots", [rect((0, 12), (0, 20), (0.5, 0), None, (0.5, 0))]),
        start, visit, training, buy, delivery, info])
    # The left arrow points left.

    # The upgrade view: one row per value with its clock and the one offer that applies.
    U = f"{root}/Upgrade"
    p.field("groupUpgrade", U)
    urows = []
    for i, (en, zh) in enumerate(SPEC_NAMES):
        row = f"{U}/Row{i}"
        p.label(f"{row}/Name", en, zh)
        p.field("textUTime", f"{row}/Time")
        p.field("buttonUpgradeBuy", f"{row}/Buy")
        p.field("textUPrice", f"{row}/Buy/Price")
        p.field("buttonUpgradeBuyGold", f"{row}/BuyGold")
        p.field("textUPriceGold", f"{row}/BuyGold/Price")
        p.field("buttonUpgradeFin", f"{row}/Finish")
        p.field("textUFPrice", f"{row}/Finish/Price")
        urows.append(node(f"Row{i}", [rect((0, 30 - 62 * i), (820, 54)), image(color=PANEL_HANGAR)], [
            node("Name", [rect((18, 0), (140, 40), (0, 0.5), None, (0, 0.5)), text(22, CAPTION, 3)]),
            node("Time", [rect((170, 0), (300, 40), (0, 0.5), None, (0, 0.5)), text(20, WHITE, 3, best=True)]),
            price_button("Buy", (300, 0), "ButtonBuyUpgrade", "Menu/coin", i, (170, 44)),
            price_button("BuyGold", (300, 0), "ButtonBuyUpgradeGold", "Menu/gem", i, (170, 44), BLUE),
            price_button("Finish", (300, 0), "ButtonUpgradeFin", "Menu/gem", i, (170, 44), GREEN)]))
    upgrade = node("Upgrade", [rect((0, -110), (860, 300))], urows, active=False)
    p.field("canvasHanger", root)
    return node("Hangar", [fill()], [aircraft, upgrade, spec], active=False)


def campaigns():
    p = Page("Campaigns")
    root = "Campaigns"
    names = [("Flight School", "飞行学校", "Learn to fly, shoot and land", "学习飞行、射击与降落"),
             ("Operation Coastline", "海岸线行动", "Defend the coast from the invasion fleet", "保卫海岸，击退入侵舰队"),
             ("Operation Thunderhead", "雷霆行动", "Strike deep into enemy skies", "深入敌方空域实施打击")]
    cards = []
    for c, (en, zh, den, dzh) in enumerate(names):
        path = f"{root}/Card{c}"
        p.label(f"{path}/Name", en, zh)
        p.label(f"{path}/About", den, dzh)
        p.field("textPercent", f"{path}/Percent")
        cards.append(node(f"Card{c}", [rect((-360 + 360 * c, -10), (320, 400)), image(color=PANEL_SOLID, raycast=True),
                                       {"type": "Button", "pressedColor": [0.75, 0.75, 0.75, 1]},
                                       action("ButtonCampaign", c)], [
            node("Picture", [rect((0, -14), (-28, 200), (0, 1), (1, 1), (0.5, 1)), image(CAMPAIGN_PICTURES[c], WHITE, False)]),
            node("Name", [rect((0, -226), (-28, 40), (0, 1), (1, 1), (0.5, 1)), text(28, WHITE, 4, True, best=True)]),
            node("About", [rect((0, -270), (-40, 50), (0, 1), (1, 1), (0.5, 1)), text(18, MUTED, 4, wrap=True)]),
            node("Percent", [rect((0, 18), (-28, 44), (0, 0), (1, 0), (0.5, 0)), text(32, AMBER, 4, True)])]))
    p.field("canvasCampaign", root)
    return node("Campaigns", [fill()], cards, active=False)


def mission_card(p, index, root):
    path = f"{root}/Cards/Card0" + ("/Card1" if index else "")
    for field, child in [("textMissionTitle", "Title"), ("textMissionDescp", "Brief"), ("textMissionReward", "Reward/Value"),
                         ("textMissionCost", "Cost"), ("textMissionPV", "Needed"), ("PicsMission", "Picture"),
                         ("imageCompleted", "Stamp")]:
        p.field(field, f"{path}/{child}", pager_field=True)
    p.field("pages", path, pager_field=True)
    p.label(f"{path}/Reward/Caption", "Reward", "奖励")
    kids = [
        node("Picture", [rect((24, 0), (480, 270), (0, 0.5), None, (0, 0.5)), image("UI/white", WHITE, False, aspect=True)]),
        node("Title", [rect((530, -20), (-554, 44), (0, 1), (1, 1), (0, 1)), text(32, WHITE, 3, True)]),
        node("Brief", [rect((530, -74), (-554, 150), (0, 1), (1, 1), (0, 1)), text(19, WHITE, 0, wrap=True)]),
        node("Cost", [rect((530, 74), (240, 30), (0, 0), None, (0, 0)), text(20, WHITE, 3)]),
        node("Needed", [rect((530, 40), (240, 30), (0, 0), None, (0, 0)), text(20, WHITE, 3)]),
        node("Reward", [rect((-24, 40), (200, 64), (1, 0), None, (1, 0))], [
            node("Caption", [rect((0, 0), (0, 26), (0, 1), (1, 1), (0.5, 1)), text(18, CAPTION, 5)]),
            node("Icon", [rect((-120, 0), (28, 28), (1, 0), None, (1, 0)), image("Menu/coin", WHITE, False, aspect=True)]),
            node("Value", [rect((0, 0), (110, 32), (1, 0), None, (1, 0)), text(26, AMBER, 5, True)])]),
        node("Stamp", [rect((264, 60), (220, 80), (0, 0.5), None, (0.5, 0.5)), image("UI/roundedRect", [0.85, 0.2, 0.15, 0.85])],
             [node("Label", [fill(6), text(30, WHITE, 4, True)])], active=False)]
    p.label(f"{path}/Stamp/Label", "COMPLETED", "已完成")
    # The incoming card waits one slide (MenuMission::kSlide) to the right of the visible one.
    card = node(f"Card{index}", [rect((0, 0) if index == 0 else (1800, 0), (1040, 360) if index == 0 else (0, 0),
                                      (0.5, 0.5) if index == 0 else (0, 0), (0.5, 0.5) if index == 0 else (1, 1)),
                                 image(color=PANEL_SOLID)], kids)
    return card


def missions():
    p = Page("Missions")
    root = "Missions"
    card0 = mission_card(p, 0, root)
    card1 = mission_card(p, 1, root)
    card0["children"].append(card1)
    p.field("menuMission", root)
    p.field("rewardHide", f"{root}/Cards")
    p.field("rewardHide", f"{root}/Bottom")
    p.field("rewardHide", f"{root}/Left")
    p.field("rewardHide", f"{root}/Right")
    p.field("imageCompleted", f"{root}/Cards/Card0/Stamp")
    p.field("missionDots", f"{root}/Bottom/Dots")
    p.field("textPercent", f"{root}/Bottom/Percent")
    p.field("groupMissionOpen", f"{root}/Bottom/Open")
    p.field("groupMissionLocked", f"{root}/Bottom/Locked")
    p.field("textUnlockPrice", f"{root}/Bottom/Locked/Unlock/Price")
    # A swipe over the card pages it: the holder takes the finger.
    swipe = node("Swipe", [fill(), image("UI/white", [0, 0, 0, 0], False, raycast=True),
                           {"type": "Button"}, action("MissionDragBegin", on="down", release="MissionDragEnd")])
    cards = node("Cards", [rect((0, 40), (1040, 360))], [swipe, card0])
    bottom = node("Bottom", [rect((0, 30), (1040, 110), (0.5, 0), None, (0.5, 0))], [
        node("Dots", [rect((0, -10), (0, 20), (0.5, 1), None, (0.5, 1))]),
        node("Percent", [rect((0, 10), (200, 40), (0, 0), None, (0, 0)), text(26, AMBER, 3, True)]),
        node("Open", [rect((0, 0), (0, 0), (0, 0), (1, 1))], [
            button("Go", (0, 8), (300, 60), "ButtonMission", amin=(1, 0), pivot=(1, 0), color=GREEN,
                   page=p, path=f"{root}/Bottom/Open/Go", en="Fly", zh="出击")]),
        node("Locked", [rect((0, 0), (0, 0), (0, 0), (1, 1))], [
            node("Note", [rect((-320, 8), (300, 60), (1, 0), None, (1, 0)), text(20, MUTED, 5, wrap=True)]),
            price_button("Unlock", (0, 8), "ButtonUnlockMission", "Menu/gem", size=(300, 60), color=BLUE)])])
    bottom["children"][3]["children"][1]["components"][0].update(
        {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [0, 8]})
    p.label(f"{root}/Bottom/Locked/Note", "Locked: finish the mission before, or unlock it now", "未解锁：完成上一关，或立即解锁")
    left = button("Left", (30, 40), (64, 96), "ButtonMissionL", amin=(0, 0.5), pivot=(0, 0.5), color=PANEL_LIGHT,
                  children=[node("Arrow", [rect((0, 0), (34, 34)), image("Menu/left", AMBER, False, aspect=True)])])
    right = button("Right", (-30, 40), (64, 96), "ButtonMissionR", amin=(1, 0.5), pivot=(1, 0.5), color=PANEL_LIGHT,
                   children=[node("Arrow", [rect((0, 0), (34, 34)), image("Menu/right", AMBER, False, aspect=True)])])
    pager_component = {"type": "MenuMission", "picsLocked": LOCKED_PICTURE, "picsTrain": MISSION_PICTURES[0],
                       "picsCamp01": MISSION_PICTURES[1], "picsCamp02": MISSION_PICTURES[2]}
    for field, refs in pager.items():
        pager_component[field] = [{"ref": "./" + path.split("/", 1)[1]} for _, path in refs]
    # First-flight hints of the training campaign (the controller's tutorial hints 2 and 3).
    p.field("tutorialHints", f"{root}/Hints/Swipe")
    p.field("tutorialHints", f"{root}/Hints/Fly")
    p.label(f"{root}/Hints/Swipe/Label", "Swipe the card or use the arrows to choose a mission", "滑动卡片或点击箭头选择任务")
    p.label(f"{root}/Hints/Fly/Label", "Then choose your aircraft", "然后选择你的飞机")
    hints = node("Hints", [fill()], [
        node("Swipe", [rect((0, 250), (560, 44), (0.5, 0.5)), image("UI/pill", PANEL_SOLID)],
             [node("Label", [fill(6), text(20, WHITE, 4, best=True)])], active=False),
        # Over the Fly button, which sits at the right of the bottom bar (1040 wide, centred).
        node("Fly", [rect((370, 108), (300, 44), (0.5, 0), None, (0.5, 0)), image("UI/pill", AMBER)],
             [node("Label", [fill(6), text(20, [0.08, 0.08, 0.08, 1], 4, True, best=True)])], active=False)])
    page_root = node("Missions", [fill(), pager_component], [cards, bottom, left, right, hints], active=False)
    p.field("canvasMission", root)
    return page_root


THEATRES = [("Atoll", "环礁", [0.2, 0.55, 0.7, 1]), ("Channel", "海峡", [0.3, 0.45, 0.6, 1]),
            ("Desert", "沙漠", [0.75, 0.6, 0.35, 1]), ("Front", "前线", [0.45, 0.5, 0.35, 1]),
            ("Riviera", "里维埃拉", [0.3, 0.6, 0.75, 1]), ("Jungle", "丛林", [0.25, 0.5, 0.3, 1])]
THEATRE_NAME_LABELS = []  # where the theatres' names sit among the labels: the unlock dialog names them too
SKIES = [("Day", "白天"), ("Evening", "傍晚"), ("Overcast", "阴天")]  # the theatres' sky variants 0, 1, 2


def theatres():
    p = Page("Theatres")
    root = "Theatres"
    width, gap = 640, 40
    pictures = []
    for i, (en, zh, colour) in enumerate(THEATRES):
        path = f"{root}/Carousel/Content/Theatre{i}"
        p.field("imagesScene", f"{path}/Picture")
        THEATRE_NAME_LABELS.append(len(labels))
        p.label(f"{path}/Name", en, zh)
        pictures.append(node(f"Theatre{i}", [rect((320 + (width + gap) * i, 0), (width, 360), (0, 0.5), None, (0, 0.5))], [
            node("Back", [fill(), image("UI/roundedRect", colour)]),
            # The picture fills the frame, the name on a strip across its foot; a locked theatre
            # shows the locked picture.
            node("Picture", [fill(6), image("UI/white", WHITE, False, raycast=True, aspect=True),
                             {"type": "Button"}, action("ButtonScene", i)]),
            node("Strip", [rect((0, 6), (-12, 56), (0, 0), (1, 0), (0.5, 0)), image("UI/white", [0.04, 0.06, 0.08, 0.62], False)]),
            node("Name", [rect((0, 12), (-40, 44), (0, 0), (1, 0), (0.5, 0)), text(30, WHITE, 4, True)])]))
    content_width = 320 * 2 + width * 6 + gap * 5
    carousel = node("Carousel", [rect((0, 20), (1280, 360)), image("UI/white", [0, 0, 0, 0], False, raycast=True),
                                 # Not clipped: on a screen wider than the carousel the neighbours
                                 # show to the screen's edges (its snapping is for 1280 units).
                                 {"type": "ScrollRect", "content": {"ref": "./Content"}, "vertical": False,
                                  "movementType": 1, "decelerationRate": 0.2, "clip": False},
                                 action("SceneDragBegin", on="down", release="SceneDragEnd")],
                    [node("Content", [rect((0, 0), (content_width, 360), (0, 0.5), None, (0, 0.5))], pictures)])
    p.field("sceneScroll", f"{root}/Carousel")
    p.field("sceneDots", f"{root}/Dots")
    p.field("panelSceneOpen", f"{root}/Open")
    p.field("panelSceneLocked", f"{root}/Locked")
    skies = []
    for s, (en, zh) in enumerate(SKIES):
        path = f"{root}/Open/Skies/Sky{s}"
        p.field("toggleSky", path)
        p.label(f"{path}/Label", en, zh)
        skies.append(node(f"Sky{s}", [rect((-130 + 130 * s, 0), (120, 44)), image(color=PANEL_LIGHT, raycast=True),
                                      {"type": "Toggle", "group": {"ref": ".."}, "graphic": {"ref": "./Check"}},
                                      action("ToggleSky", s)], [
            node("Check", [fill(3), image(color=[1, 0.72, 0.2, 0.9])]),
            node("Label", [fill(4), text(20, WHITE, 4, True)])]))
    p.label(f"{root}/Open/Go/Label", "Fly", "出击")
    open_panel = node("Open", [rect((0, 30), (1040, 70), (0.5, 0), None, (0.5, 0))], [
        node("Skies", [rect((-300, 0), (400, 50), (0.5, 0.5)), {"type": "ToggleGroup"}], skies),
        button("Go", (0, 0), (300, 60), "ButtonTheatre", amin=(1, 0.5), pivot=(1, 0.5), color=GREEN,
               page=p, path=f"{root}/Open/Go", en="Fly", zh="出击")])
    labels.pop()  # the Go label was listed twice
    locked = node("Locked", [rect((0, 30), (1040, 70), (0.5, 0), None, (0.5, 0))], [
        node("Note", [rect((-300, 0), (480, 60)), text(22, MUTED, 4, wrap=True)]),
        button("Advert", (0, 0), (300, 60), "unlocklevel", amin=(1, 0.5), pivot=(1, 0.5), color=BLUE,
               page=p, path=f"{root}/Locked/Advert", en="Unlock with a video", zh="观看视频解锁")])
    p.label(f"{root}/Locked/Note", "Theatre locked", "战区未解锁")
    p.field("canvasScene", root)
    return node("Theatres", [fill()], [carousel, node("Dots", [rect((0, 122), (0, 20), (0.5, 0), None, (0.5, 0))]),
                                       open_panel, locked], active=False)


STATS = [("Campaign progress", "战役进度"), ("Time in the air", "飞行时间"), ("Distance flown", "飞行距离"),
         ("Missions completed", "完成任务"), ("Missions failed", "失败任务"), ("Missions started", "开始任务"),
         ("Aircraft shot down", "击落飞机"), ("Ships sunk", "击沉舰船"), ("Vehicles destroyed", "摧毁车辆"),
         ("Buildings destroyed", "摧毁建筑"), ("Times shot down", "被击落次数"), ("Best survival kills", "生存模式最多击杀"),
         ("Best survival waves", "生存模式最多波次"), ("Survival kills", "生存模式总击杀"), ("Survival waves", "生存模式总波次"),
         ("Funds earned", "获得资金"), ("Funds spent", "花费资金"), ("Diamonds earned", "获得钻石"), ("Diamonds spent", "花费钻石")]


def stats():
    p = Page("Stats")
    root = "Stats"
    lines = "\\n".join(en for en, _ in STATS)
    p.label(f"{root}/Panel/Labels", lines, "\\n".join(zh for _, zh in STATS))
    p.field("textStats", f"{root}/Panel/Values")
    panel = node("Panel", [rect((-120, -30), (760, 560)), image(color=PANEL_SOLID)], [
        node("Labels", [rect((30, -24), (440, -48), (0, 0), (0, 1), (0, 1)), text(21, CAPTION, 0, wrap=False)]),
        node("Values", [rect((-30, -24), (260, -48), (1, 0), (1, 1), (1, 1)), text(21, WHITE, 2, wrap=False)])])
    for child in panel["children"]:
        child["components"][1]["lineSpacing"] = 1.12
    side = node("Side", [rect((-40, 0), (220, 160), (1, 0.5), None, (1, 0.5))], [
        button("Achievements", (0, 40), (220, 60), "ButtonAchievement", page=p, path=f"{root}/Side/Achievements",
               en="Achievements", zh="成就"),
        button("Leaderboard", (0, -40), (220, 60), "ButtonLeaderboard", page=p, path=f"{root}/Side/Leaderboard",
               en="Leaderboards", zh="排行榜")])
    p.field("canvasStats", root)
    return node("Stats", [fill()], [panel, side], active=False)


def reward_gold():
    """The diamond reward's figures, inside the dialog's reward button set (above its button)."""
    p = Page("RewardGold")
    root = "Dialog/Box/DialReward/Rewards"
    p.field("imageRewardCampaign", f"{root}/Campaign")
    p.field("textRewardGold", f"{root}/Gold")
    p.field("textRewardPercent", f"{root}/Percent")
    return node("Rewards", [rect((0, 78), (600, 170), (0.5, 0), None, (0.5, 0))], [
        node("Campaign", [rect((20, 0), (200, 112), (0, 0.5), None, (0, 0.5)), image(CAMPAIGN_PICTURES[0], WHITE, False, aspect=True)]),
        node("Gem", [rect((250, 16), (56, 56), (0, 0.5), None, (0, 0.5)), image("Menu/gem", WHITE, False, aspect=True)]),
        node("Gold", [rect((318, 16), (240, 64), (0, 0.5), None, (0, 0.5)), text(56, BLUE, 3, True)]),
        node("Percent", [rect((250, -40), (330, 34), (0, 0.5), None, (0, 0.5)), text(22, CAPTION, 3, best=True)])])


def theatre_unlocked():
    """The opened theatre's picture with its name under it, inside the dialog's unlock button set
    (between the title and its button)."""
    p = Page("TheatreUnlocked")
    p.field("imageSceneUnlocked", "Dialog/Box/DialUnlock/Unlocked/Picture")
    p.field("textSceneUnlocked", "Dialog/Box/DialUnlock/Unlocked/Name")
    return node("Unlocked", [rect((0, 86), (600, 190), (0.5, 0), None, (0.5, 0))], [
        node("Picture", [rect((0, -14), (224, 126), (0.5, 1), None, (0.5, 1)),
                         image(THEATRE_PICTURES[1], WHITE, False, aspect=True)]),
        node("Name", [rect((0, 0), (-20, 40), (0, 0), (1, 0), (0.5, 0)), text(30, WHITE, 4, True, best=True)])])


def dot():
    return node("Dot", [rect((0, 0), (18, 18)), image("UI/circle", WHITE, False, aspect=True)])


# Controller fields that hold a list of references.
LISTS = {"upgradeEnabled", "upgradeDisabled", "uiSpec", "uiDelta", "textStage", "textUTime", "textUPrice",
         "textUPriceGold", "textUFPrice", "buttonUpgradeBuy", "buttonUpgradeBuyGold", "buttonUpgradeFin",
         "textStageTotal", "imagesScene", "toggleSky", "rewardHide", "textPercent", "buttonCloud", "tutorialHints"}

PAGES = {"Hangar": hangar, "Campaigns": campaigns, "Missions": missions, "Theatres": theatres, "Stats": stats,
         "PageDot": dot, "RewardGold": reward_gold, "TheatreUnlocked": theatre_unlocked}


def main():
    trees = {name: make() for name, make in PAGES.items()}
    if len(sys.argv) == 4 and sys.argv[1] == "--wiring":
        prefix, first = sys.argv[2].rstrip("/"), int(sys.argv[3])
        def ref(path):
            return {"ref": f"{prefix}/{path}"}
        # The static table starts with the shell's FIRST labels; each page label takes a line after them
        # (menuTexts[k] shows line k, so a line shared with another widget would leave one blank).
        menu_texts = {first + k: {"ref": f"{prefix}/{path}"} for k, (_, path, _, _) in enumerate(labels)}
        new_lines = [[en, zh] for _, _, en, zh in labels]
        wiring = {f: [ref(path) for _, path in refs] if f in LISTS else ref(refs[0][1]) for f, refs in fields.items()}
        wiring.update({"hangerDot": "Menu/PageDot", "sceneDot": "Menu/PageDot",
                       "dotSprite": ["UI/ring", "UI/softDisc", "UI/circle"],  # locked or not owned, open or coming, done or owned
                       "picsLocked": LOCKED_PICTURE, "picsScene": THEATRE_PICTURES,
                       "picsCampaign": CAMPAIGN_PICTURES,
                       "sceneNameLines": [first + k for k in THEATRE_NAME_LABELS]})
        out = {"MenuControl": wiring, "missionPictures": MISSION_PICTURES, "lockedPicture": LOCKED_BACKDROP,
               "menuTexts": menu_texts, "newLines": new_lines}
        json.dump(out, sys.stdout, ensure_ascii=False, indent=1)
        return
    for name, tree in trees.items():
        with open(f"{name}.json", "w", encoding="utf-8") as f:
            json.dump({"objects": [tree]}, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
