#!/usr/bin/env python3
"""scripts/check-layers on a small tree: it passes the tree as built, and each kind of violation
fails it with a message naming the file and the rule."""
import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = sys.argv[1]

TREE = {
    "CMakeLists.txt": "",
    "src/platform/core/CMakeLists.txt": "aileron_module(platform_core SOURCES Engine.cpp)\n",
    "src/platform/core/Engine.h": "#pragma once\n",
    "src/platform/core/Engine.cpp": '#include "platform/core/Engine.h"\n',
    "src/platform/physics/CMakeLists.txt":
        "aileron_module(platform_physics SOURCES Body.cpp DEPS aileron_platform_core PRIVATE_DEPS aileron_bullet)\n",
    "src/platform/physics/Body.h": '#pragma once\n#include "platform/core/Engine.h"\n',
    "src/platform/physics/Body.cpp": '#include "platform/physics/Body.h"\n#include "platform/physics/bullet/Shape.h"\n',
    "src/platform/physics/bullet/Shape.h": "#pragma once\n#include <LinearMath/btVector3.h>\n",
    "src/weapons/CMakeLists.txt": "aileron_module(weapons SOURCES Gun.cpp WeaponsComponentTypes.cpp DEPS aileron_platform_core)\n",
    "src/weapons/Gun.h": '#pragma once\n#include "platform/core/Engine.h"\n',
    "src/weapons/Gun.cpp": '#include "weapons/Gun.h"\n\nAIL_REGISTER_COMPONENT(Gun, Behaviour) {}\n',
    "src/weapons/WeaponsComponentTypes.cpp": "void RegisterWeaponsComponents() {\n  RegisterComponent<Gun>();\n}\n",
    "src/app/CMakeLists.txt": "aileron_module(app SOURCES AllComponents.cpp DEPS aileron_weapons aileron_platform_physics)\n",
    "src/app/AllComponents.cpp": "void RegisterAllComponents() {\n  RegisterWeaponsComponents();\n}\n",
    "tests/CMakeLists.txt": "aileron_test(weapons SOURCES GunTest.cpp DEPS aileron_weapons)\n",
    "tests/GunTest.cpp": '#include "weapons/Gun.h"\n',
}

# (what is wrong, file, text appended to it (a new file if it does not exist), expected message)
CASES = [
    ("platform includes the game", "src/platform/core/Engine.cpp", '#include "weapons/Gun.h"\n',
     'src/platform/core/Engine.cpp:2: includes "weapons/Gun.h": src/platform/ never includes the game'),
    ("a game header includes SDL", "src/weapons/Gun.h", "#include <SDL.h>\n",
     "src/weapons/Gun.h:3: includes <SDL.h>: only src/platform/ uses SDL"),
    ("the game includes a back end header", "src/weapons/Gun.cpp", '#include "platform/physics/bullet/Shape.h"\n',
     'includes "platform/physics/bullet/Shape.h", which includes a platform library: only the .cpp files of platform/physics may'),
    ("a module it does not depend on", "src/weapons/Gun.cpp", '#include "platform/physics/Body.h"\n',
     "of platform/physics, which weapons does not depend on (add aileron_platform_physics to DEPS in src/weapons/CMakeLists.txt)"),
    ("a .cpp in no list", "src/weapons/Extra.cpp", "\n",
     "src/weapons/Extra.cpp:1: is in no source list"),
    ("a .cpp in two lists", "tests/CMakeLists.txt", "aileron_test(more SOURCES GunTest.cpp)\n",
     "tests/GunTest.cpp:1: is listed 2 times"),
    ("a listed .cpp that is missing", "src/app/CMakeLists.txt", "aileron_module(tools SOURCES Gone.cpp)\n",
     "src/app/CMakeLists.txt:1: lists src/app/Gone.cpp, which does not exist"),
    ("a component type nobody registers", "src/weapons/Gun.cpp", "AIL_REGISTER_COMPONENT(Cannon, Gun) {}\n",
     "src/weapons/Gun.cpp:4: component type Cannon is not registered"),
    ("a registration function nobody calls", "src/weapons/WeaponsComponentTypes.cpp",
     "void RegisterArmourComponents() {}\n",
     "RegisterArmourComponents() is not called by RegisterAllComponents()"),
]


def run(root):
    return subprocess.run([sys.executable, CHECK, str(root)], capture_output=True, text=True)


def make_tree(root):
    for path, text in TREE.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text)


failures = []
with tempfile.TemporaryDirectory() as tmp:
    root = Path(tmp) / "clean"
    make_tree(root)
    result = run(root)
    if result.returncode != 0:
        failures.append(f"the clean tree fails:\n{result.stderr}")
    for n, (what, path, text, expected) in enumerate(CASES):
        root = Path(tmp) / f"case{n}"
        make_tree(root)
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        with open(root / path, "a") as f:
            f.write(text)
        result = run(root)
        if result.returncode == 0 or expected not in result.stderr:
            failures.append(f"{what}: expected a failure with\n  {expected}\ngot (exit {result.returncode}):\n{result.stderr}")

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print(f"check-layers: the clean tree passes and {len(CASES)} violations fail with their message")
