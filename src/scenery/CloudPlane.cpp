/*
 * Shows a flat, tiled cloud sheet whose opacity follows the height gap between it and a target,
 * normally the main camera. Creation makes a noise texture, a material and a quad, unless the
 * object already brings its own; scene start picks the target; each frame then writes the tint
 * into the shared material. Without a target or material the frame step does nothing.
 */
#include "scenery/CloudPlane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace ail {

namespace {
constexpr int kTexture = 128;  // texels per side
constexpr int kLattice = 8;    // noise cells per side of the tile

// Soft blotches that tile: value noise on a wrapping lattice, two octaves.
std::shared_ptr<Image> CloudTexture() {
  Random random(97);
  // Sized for the finer octave: 16 x 16 = 256 values. The coarse octave reads the first 64 of the
  // same values.
  std::vector<float> lattice(kLattice * kLattice * 4);
  for (float& v : lattice) v = random.Value();
  auto at = [&](int octave, int i, int j) {
    const int n = kLattice * (octave + 1);
    // Wrapping both indices makes opposite edges meet: in octave 0, column 8 reads column 0 again,
    // so the repeated texture has no seam.
    return lattice[static_cast<size_t>(((j % n + n) % n) * n + (i % n + n) % n) % lattice.size()];
  };
  auto noise = [&](int octave, float u, float v) {
    const float n = kLattice * (octave + 1.0f), x = u * n, y = v * n;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    float fx = x - i, fy = y - j;
    // Smoothstep flattens the slope at cell borders; plain linear weights would show the lattice
    // as creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float a = at(octave, i, j), b = at(octave, i + 1, j), c = at(octave, i, j + 1), d = at(octave, i + 1, j + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
  };
  auto image = std::make_shared<Image>(kTexture, kTexture);
  for (int y = 0; y < kTexture; ++y)
    for (int x = 0; x < kTexture; ++x) {
      const float u = static_cast<float>(x) / kTexture, v = static_cast<float>(y) / kTexture;
      const float n = 0.65f * noise(0, u, v) + 0.35f * noise(1, u, v);
      // Noise up to 0.45 is clear sky and from 0.85 up fully opaque; 0.65 gives about 0.5.
      const float a = std::clamp((n - 0.45f) * 2.5f, 0.0f, 1.0f);
      uint8_t* p = &image->rgba[static_cast<size_t>(y * kTexture + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(a * 255);
    }
  return image;
}
}  // namespace

AIL_REGISTER_COMPONENT(CloudPlane, Behaviour) {
  f.Add("target", &CloudPlane::target);
  f.Add("cloudColor", &CloudPlane::cloudColor);
  f.Add("size", &CloudPlane::size, FieldRange{1, 1e6});
  f.Add("tiling", &CloudPlane::tiling, FieldRange{0.01, 1e4});
}

void CloudPlane::OnCreate() {
  if (!cloudMat) {
    cloudMat = std::make_shared<Material>(ShaderKind::Particle, BlendMode::Alpha);
    cloudMat->mainTexture.image = CloudTexture();
    cloudMat->mainTexture.scale = glm::vec2(tiling);
    cloudMat->doubleSided = true;
  }
  // An object with its own renderer keeps that mesh and material.
  if (GetComponent<MeshRenderer>()) return;
  auto* renderer = gameObject().AddComponent<MeshRenderer>();
  // Flat in the xz plane, seen from above and below.
  renderer->mesh = MeshBuilder().AddQuad({size, size}, {{0, 0, 0}, {90, 0, 0}}).BuildShared();
  renderer->material = cloudMat;
}

void CloudPlane::OnSceneStart() {
  if (target) return;
  auto* renderer = engine().system<RenderSystem>();
  if (Camera* camera = renderer ? renderer->mainCamera() : nullptr) target = &camera->gameObject();
}

void CloudPlane::OnFrame() {
  GameObject* camera = target.get();
  if (!camera || !cloudMat) return;
  const float distance = std::fabs(camera->transform().position().y - transform().position().y);
  // Invisible within about 167 units of height, then rising to 0.25 from about 583; a gap of 400
  // gives 0.24 - 0.1 = 0.14.
  const float alpha = std::clamp(0.0006f * distance, 0.1f, 0.35f) - 0.1f;
  cloudMat->SetColor("_TintColor", {cloudColor.r, cloudColor.g, cloudColor.b, alpha});
  // From below, the sheet lies beyond the land (it is higher than any ground) and whatever flies
  // under it; an aircraft above it, seen from below, goes without its faint veil.
  if (auto* renderer = GetComponent<MeshRenderer>())
    renderer->backdrop = camera->transform().position().y < transform().position().y;
  cloudStrenth = alpha;
  // Overwritten each frame, so only the red, green and blue set in content affect the look.
  cloudColor.a = alpha;
}

}  // namespace ail
