#!/usr/bin/env python3
"""Writes WaveRig.json beside this script: the wave-riding boat rig, a developer scene.

The boat is the patrol boat of Ground/PatrolBoat.json as a WaveShip (its gun turret left off), on
a sea whose grid the water shader lifts by the rig's four wave numbers, under a day sky, watched
by the rig's own camera. Run it after changing the patrol boat: python3 make_wave_rig.py
"""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WAVE = [0.05, 0.03, 1.2, 0.8]  # x and z wave numbers (1/m), two heights (m)


def boat():
    with open(os.path.join(HERE, "..", "templates", "Ground", "PatrolBoat.json")) as f:
        root = copy.deepcopy(json.load(f)["objects"][0])
    root["position"] = [0, 0, 0]
    root["children"] = [c for c in root["children"] if c["name"] != "AA0"]
    for c in root["components"]:
        if c.get("component") == "TargetShip":
            c["component"] = "WaveShip"
            c["isTurret"] = False
            c["wave"] = {"ref": "Sea"}
            # Buoyancy and drive as accelerations: it floats with about 3.3 m of hull immersed, where
            # 0.33 of full grip gives about 25 m/s at full throttle.
            c.update({"hullBottom": 4.5, "hullMax": 7, "floatFactor": 3.0, "aeroPower": 15, "aeroTurn": 1.2})
    return root


def rect(anchor, pos, size):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos,
            "sizeDelta": size}


def scene():
    return {"objects": [
        {"name": "Sky", "template": "Skies/RivieraDay"},
        {"name": "Sea", "components": [{"type": "WaveTest", "target": {"ref": "PatrolBoat"}, "_wave": WAVE,
                                        "size": 900, "cells": 180}]},
        boat(),
        {"name": "Camera", "position": [0, 12, -40], "components": [
            {"type": "Camera", "fieldOfView": 40, "farClipPlane": 12000},
            {"type": "WaveCamera", "target": {"ref": "PatrolBoat"}, "rotateCam": {"ref": "Camera Pivot"},
             "ThirdCam": [0, 7, -36], "sky": {"ref": "Sky"}, "viewButton": {"ref": "Controls/View"}}]},
        {"name": "Camera Pivot"},
        {"name": "Controls", "components": [
            {"type": "Canvas"},
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [
            {"name": "View", "template": "UI/RoundButton",
             "components": [rect([1, 1], [-60, -60], [76, 76]), {"type": "Image", "sprite": "UI/buttonCamera"}]},
            {"name": "Help", "components": [
                rect([0, 0], [330, 36], [620, 40]),
                {"type": "Text", "text": "A / D steer    R / F throttle    V or the camera button: view",
                 "fontSize": 20, "alignment": 3, "color": [1, 1, 1, 0.85], "raycastTarget": False}]}]},
        {"name": "Back", "components": [{"type": "QuitOnBack"}]},
    ]}


def main():
    with open(os.path.join(HERE, "WaveRig.json"), "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
