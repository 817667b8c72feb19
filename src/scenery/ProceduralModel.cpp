/*
 * Reads a list of primitive shapes from JSON and merges them into one mesh. FieldCodec checks each
 * shape as it is loaded, and OnCreate later turns the checked list into geometry. The two are tied
 * by the shape kinds: a new kind needs both an entry in the codec's list and a branch in OnCreate.
 */
#include "scenery/ProceduralModel.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/SharedMaterials.h"

namespace ail {

namespace {
constexpr int kSegments = 12;  // round shapes: enough to read as round at flying distance
// A missing key counts as success and leaves `out` at its default. On failure the key is put
// before the error text, so the message tells which value was wrong.
template <class T>
bool Optional(const nlohmann::json& j, const char* key, T& out, FieldReadContext& ctx) {
  if (!j.contains(key)) return true;
  if (FieldCodec<T>::Read(j[key], out, ctx)) return true;
  ctx.error = std::string(key) + ": " + ctx.error;
  return false;
}
}  // namespace

AIL_REGISTER_COMPONENT(ProceduralModel, Behaviour) {
  f.Add("shapes", &ProceduralModel::shapes);
  f.Add("decalLayer", &ProceduralModel::decalLayer);
}

// Fills a local shape and copies it to `out` only at the end, so a failed read leaves `out`
// untouched. The first bad key stops the chain, and its error is the one reported.
bool FieldCodec<ModelShape>::Read(const nlohmann::json& j, ModelShape& out, FieldReadContext& ctx) {
  if (!j.is_object()) {
    ctx.error = "expected a shape {\"kind\", ...}";
    return false;
  }
  ModelShape s;
  glm::vec3 rgb{1.0f};
  if (!Optional(j, "kind", s.kind, ctx) || !Optional(j, "size", s.size, ctx) || !Optional(j, "at", s.at, ctx) ||
      !Optional(j, "rot", s.rot, ctx) || !Optional(j, "scale", s.scale, ctx) || !Optional(j, "color", rgb, ctx) ||
      !Optional(j, "radius", s.radius, ctx) || !Optional(j, "height", s.height, ctx) ||
      !Optional(j, "root", s.root, ctx) || !Optional(j, "tip", s.tip, ctx) || !Optional(j, "span", s.span, ctx) ||
      !Optional(j, "thickness", s.thickness, ctx) || !Optional(j, "sweep", s.sweep, ctx) ||
      !Optional(j, "dihedral", s.dihedral, ctx) || !Optional(j, "mirrored", s.mirrored, ctx))
    return false;
  // Unknown kinds must be turned away here, because OnCreate builds a wing from any kind it has no
  // branch for.
  static const char* const kKinds[] = {"box", "wedge", "cylinder", "cone", "sphere", "wing", "ring"};
  bool known = false;
  for (const char* k : kKinds) known = known || s.kind == k;
  if (!known) {
    ctx.error = "unknown shape kind \"" + s.kind + "\"";
    return false;
  }
  // Colours have three parts in the content, so alpha is fixed at 1.
  s.color = glm::vec4(rgb, 1.0f);
  out = s;
  return true;
}

// Writes every value whatever the kind, under the keys Read looks for. Alpha is left out, as Read
// sets it itself.
nlohmann::json FieldCodec<ModelShape>::Write(const ModelShape& v, const FieldWriteContext&) {
  return {{"kind", v.kind}, {"size", {v.size.x, v.size.y, v.size.z}}, {"at", {v.at.x, v.at.y, v.at.z}},
          {"rot", {v.rot.x, v.rot.y, v.rot.z}}, {"scale", {v.scale.x, v.scale.y, v.scale.z}},
          {"color", {v.color.r, v.color.g, v.color.b}}, {"radius", v.radius}, {"height", v.height},
          {"root", v.root}, {"tip", v.tip}, {"span", v.span}, {"thickness", v.thickness}, {"sweep", v.sweep},
          {"dihedral", v.dihedral}, {"mirrored", v.mirrored}};
}

void ProceduralModel::OnCreate() {
  // An object that already has a renderer is left as it is, and its shapes are not built.
  if (shapes.empty() || GetComponent<MeshRenderer>()) return;
  MeshBuilder b;
  for (const ModelShape& s : shapes) {
    // The placement is shared by all kinds, so "scale" works on each of them, not just on spheres.
    MeshPlacement at{s.at, s.rot, s.scale};
    if (s.kind == "box") b.AddBox(s.size, at, s.color);
    else if (s.kind == "wedge") b.AddWedge(s.size, at, s.color);
    else if (s.kind == "cylinder") b.AddCylinder(s.radius, s.height, kSegments, at, s.color);
    else if (s.kind == "cone") b.AddCone(s.radius, s.height, kSegments, at, s.color);
    else if (s.kind == "sphere") b.AddSphere(s.radius, kSegments, kSegments / 2, at, s.color);
    else if (s.kind == "ring") b.AddRing(s.radius - s.thickness, s.radius, kSegments * 2, at, s.color);
    else b.AddWing({s.root, s.tip, s.span, s.thickness, s.sweep, s.dihedral}, at, s.color, s.mirrored);
  }
  auto* renderer = gameObject().AddComponent<MeshRenderer>();
  renderer->mesh = b.BuildShared();
  renderer->material = scenery::VertexColourMaterial(engine().assets());
  renderer->decalLayer = decalLayer;
}

}  // namespace ail
