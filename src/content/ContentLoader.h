#pragma once
// Reads object trees from JSON content files under assets/.
//
// A template file:
//   { "objects": [ OBJECT, ... ] }            one or more root objects (a scene has many)
// OBJECT:
//   { "name": "Body", "tag": "AirR", "layer": 10, "active": true,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or {"quat": [x, y, z, w]},
//     "scale": [x, y, z] or a number,
//     "template": "Planes/Fighter",            optional: this object is a copy of that template's
//                                              first root (its own fields above override the root's)
//     "components": [ { "type": "Airplane", "blood": 100, "CoM": {"ref": "Fighter/CoM"} } ],
//                                              a class with a field called "type" is named with
//                                              "component" instead: {"component": "Target", "type": 5}
//     "children": [ OBJECT, ... ] }
// References are {"ref": PATH} (optionally "index": k for the k-th component of the field's type):
// PATH is a path of object names from a root ("Fighter/Gear/Wheel"), or starts with "./" or "../"
// to go from the object that holds the component. Assets (templates, meshes, sounds, text) are
// named by strings; their loaders are installed on the engine's asset library.
//
// Files nest at most 64 levels of JSON and 16 levels of templates; numbers must fit their fields
// (some fields declare a narrower range). References to live objects ({"object": ...}, written
// when live objects are copied) are not accepted in files.
//
// Every problem is reported as "FILE: OBJECT/PATH: Type.field: what is wrong".
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Template.h"

namespace ail {

class Engine;

namespace content {

// Parses a template description; `source` names it in messages. Field values are checked against
// the component types (names and value types) without building anything.
std::optional<ObjectTemplate> ParseTemplate(const nlohmann::json& description, const std::string& source,
                                            AssetLibrary& assets, std::string& error);
std::optional<ObjectTemplate> LoadTemplateFile(const std::filesystem::path& file, const std::string& name,
                                               AssetLibrary& assets, std::string& error);

// Installs loaders for templates ("Missions/Name" is templates/Missions/Name.json), text assets
// ("My/lang" is text/My/lang.txt), meshes ("Circuits/Road" is meshes/Circuits/Road.json, the form
// above ReadMeshFile in the .cpp) under `assetsRoot`, the synthesised sounds ("Sounds/engine") and
// the sprites drawn in code ("UI/circle", ui/SpriteFactory.h).
void InstallLoaders(AssetLibrary& assets, const std::filesystem::path& assetsRoot);

// Registers the scenes listed in scenes/index.json (["Splash", "MainMenu", ...], in index order),
// each built from scenes/NAME.json. Returns false with `error` set when the list cannot be read.
bool RegisterScenes(Engine& engine, const std::filesystem::path& assetsRoot, std::string& error);

// The assets folder: --assets, else AILERON_ASSETS, else ./assets or the one beside the program.
std::filesystem::path FindAssetsRoot(const std::optional<std::string>& commandLine);

}  // namespace content
}  // namespace ail
