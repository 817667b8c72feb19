/*
 * Assembles three models by adding coloured primitives to a MeshBuilder, each placed by position,
 * rotation in degrees and sometimes scale. The two aircraft share the Fuselage helper and then add
 * wings, tail and glass; the boat is stacked from boxes and a wedge. Parts simply overlap, so
 * moving one means checking its neighbours by hand.
 */
#include "devtools/renderdemo/DemoModels.h"

#include "platform/render/MeshBuilder.h"

namespace ail::app {

namespace {
using C = glm::vec4;
constexpr C kDark{0.12f, 0.12f, 0.13f, 1.0f};
constexpr C kGlass{0.35f, 0.5f, 0.6f, 1.0f};

// Fuselage: a cylinder lying along z (rotated 90° about x), a cone nose and a cone tail.
void Fuselage(MeshBuilder& b, float length, float radius, float z, const C& colour) {
  // Shapes are centred on their position, so the offsets make the ends meet. For a length of 10
  // the cylinder covers -2.75 to 2.75, the nose 2.75 to 4.25 and the tail -5.75 to -2.75.
  b.AddCylinder(radius, length * 0.55f, 12, {{0, 0, z}, {90, 0, 0}}, colour);
  b.AddCone(radius, length * 0.15f, 12, {{0, 0, z + length * 0.35f}, {90, 0, 0}}, colour);
  b.AddCone(radius, length * 0.3f, 12, {{0, 0, z - length * 0.425f}, {-90, 0, 0}, {1, 1, 1}}, colour);
}
}  // namespace

Mesh BuildFighterMesh() {
  const C body{0.42f, 0.48f, 0.36f, 1.0f}, belly{0.62f, 0.66f, 0.7f, 1.0f};
  MeshBuilder b;
  Fuselage(b, 9.0f, 0.7f, 0.0f, body);
  // The 5.5 is one side's span; the final true adds the other side, 11 m in all.
  b.AddWing({2.2f, 1.1f, 5.5f, 0.35f, 6.0f, 5.0f}, {{0, -0.35f, 0.6f}}, body, true);
  b.AddWing({1.1f, 0.6f, 2.0f, 0.15f, 10.0f, 0.0f}, {{0, 0.1f, -3.6f}}, body, true);
  // The fin is a single wing without its mirror half, turned a quarter about z to stand upright.
  b.AddWing({1.3f, 0.6f, 1.6f, 0.15f, 25.0f, 0.0f}, {{0, 0.3f, -3.6f}, {0, 0, -90}}, body);
  b.AddSphere(0.55f, 10, 6, {{0, 0.55f, 0.4f}, {0, 0, 0}, {1, 0.8f, 2.0f}}, kGlass);
  b.AddBox({1.0f, 0.3f, 2.0f}, {{0, -0.6f, 1.0f}}, belly);
  for (float angle : {0.0f, 120.0f, 240.0f})  // three propeller blades
    b.AddBox({0.18f, 1.5f, 0.05f}, {{0, 0, 4.75f}, {0, 0, angle}, {1, 1, 1}}, kDark);

  b.AddCylinder(0.12f, 0.9f, 8, {{1.2f, -1.1f, 0.8f}}, kDark);
  b.AddCylinder(0.12f, 0.9f, 8, {{-1.2f, -1.1f, 0.8f}}, kDark);
  return b.Build();
}

Mesh BuildBomberMesh() {
  const C body{0.55f, 0.57f, 0.6f, 1.0f}, engine{0.3f, 0.32f, 0.34f, 1.0f};
  MeshBuilder b;
  Fuselage(b, 16.0f, 1.1f, 0.0f, body);
  b.AddWing({3.6f, 1.6f, 11.0f, 0.6f, 4.0f, 3.0f}, {{0, 0, 1.5f}}, body, true);
  b.AddWing({2.0f, 1.0f, 4.0f, 0.25f, 8.0f, 0.0f}, {{0, 0.3f, -6.8f}}, body, true);
  // The side's sign mirrors an engine and a fin across the middle. The engine's cylinder ends at
  // 2.4 + 2 = 4.4, where its 1 m cone begins.
  for (float side : {-1.0f, 1.0f}) {
    b.AddCylinder(0.75f, 4.0f, 12, {{side * 4.2f, -0.2f, 2.4f}, {90, 0, 0}}, engine);
    b.AddCone(0.75f, 1.0f, 12, {{side * 4.2f, -0.2f, 4.9f}, {90, 0, 0}}, engine);
    b.AddWing({1.6f, 1.0f, 2.2f, 0.2f, 20.0f, 0.0f}, {{side * 3.0f, 0.4f, -6.9f}, {0, 0, -90}}, body);
  }
  b.AddSphere(0.9f, 10, 6, {{0, 0.2f, 6.6f}, {0, 0, 0}, {1, 0.9f, 1.2f}}, kGlass);
  b.AddSphere(0.6f, 10, 6, {{0, 1.0f, 3.5f}, {0, 0, 0}, {1, 0.7f, 1.6f}}, kGlass);
  return b.Build();
}

Mesh BuildBoatMesh() {
  const C hull{0.38f, 0.4f, 0.43f, 1.0f}, deck{0.5f, 0.45f, 0.38f, 1.0f};
  MeshBuilder b;
  // The box covers z from -10 to 6 and the wedge goes on from 6 to 14.
  b.AddBox({4.0f, 2.0f, 16.0f}, {{0, 0, -2}}, hull);
  b.AddWedge({4.0f, 2.0f, 8.0f}, {{0, 0, 10}, {0, 0, 180}}, hull);  // bottom rising to the bow
  // The deck's underside is at 0.95, just inside the hull's top at 1.0, so the two faces do not
  // coincide and flicker.
  b.AddBox({3.6f, 0.2f, 22.0f}, {{0, 1.05f, 0}}, deck);
  b.AddBox({2.4f, 2.2f, 4.0f}, {{0, 2.2f, 1}}, hull);
  b.AddCylinder(0.5f, 2.5f, 10, {{0, 3.5f, -2}}, kDark);
  b.AddCylinder(0.15f, 3.0f, 6, {{0, 2.5f, 6}, {80, 0, 0}}, kDark);
  return b.Build();
}

}  // namespace ail::app
