#pragma once
// A model made of primitive shapes listed with the object (box, cylinder, cone, sphere, wedge,
// wing), built into one mesh and drawn with a shared vertex-coloured material when the object is
// created. Aircraft and ground props are made of it; every aircraft part that moves on its own
// (control surfaces, gear struts, wheels) carries its own model so that it moves with its object.
//
// Shape form in content files, lengths in metres, angles in degrees:
//   {"kind": "box" | "wedge", "size": [x, y, z], "at": [x, y, z], "rot": [x, y, z], "color": [r, g, b]}
//   {"kind": "cylinder" | "cone", "radius": r, "height": h, ...}   axis along y before "rot"
//   {"kind": "sphere", "radius": r, "scale": [x, y, z], ...}
//   {"kind": "ring", "radius": outer r, "thickness": width, ...}   flat in the xz plane, facing up
//   {"kind": "wing", "root": chord, "tip": chord, "span": m, "thickness": m, "sweep": deg,
//    "dihedral": deg, "mirrored": true, ...}                       panel out along +x
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace ail {

struct ModelShape {
  std::string kind = "box";
  glm::vec3 size{1.0f};
  glm::vec3 at{0.0f};
  glm::vec3 rot{0.0f};
  glm::vec3 scale{1.0f};
  glm::vec4 color{1.0f};
  float radius = 0.5f, height = 1;
  float root = 2, tip = 1, span = 5, thickness = 0.3f, sweep = 0, dihedral = 0;
  bool mirrored = false;
};

template <>
struct FieldCodec<ModelShape> {
  static bool Read(const nlohmann::json& j, ModelShape& out, FieldReadContext& ctx);
  static nlohmann::json Write(const ModelShape& v, const FieldWriteContext& ctx);
};

class ProceduralModel : public Behaviour {
  AIL_COMPONENT(ProceduralModel)

 public:
  std::vector<ModelShape> shapes;
  int decalLayer = 0;  // passed to its MeshRenderer: runway, markings and roads lie on the ground

  void OnCreate() override;
};

}  // namespace ail
