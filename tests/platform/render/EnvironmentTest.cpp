// Fog, global shader values, materials' named properties and cube-map directions.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/CubeMap.h"
#include "platform/render/Material.h"
#include "platform/render/SceneEnvironment.h"

namespace ail {
namespace {

TEST(Fog, VisibilityFallsWithDistanceAsEachModeSays) {
  struct Case {
    FogMode mode;
    float distance, expected;
  };
  // One set of parameters serves the three modes. Linear gives (end - d) / (end - start), clamped
  // to 0..1: at 200 that is 100 / 200 = 0.5. The exponential modes use density alone, with exp(-x)
  // or exp(-x²) for x = density × d. At 1000 x is 1 and both agree; only the case at 2000, with x²
  // = 4, tells the square apart.
  Fog fog;
  fog.density = 0.001f;
  fog.start = 100;
  fog.end = 300;
  const Case cases[] = {
      {FogMode::Off, 5000, 1.0f},
      {FogMode::Linear, 50, 1.0f},
      {FogMode::Linear, 200, 0.5f},
      {FogMode::Linear, 400, 0.0f},
      {FogMode::Exponential, 1000, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 1000, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 2000, std::exp(-4.0f)},
  };
  for (const Case& c : cases) {
    fog.mode = c.mode;
    EXPECT_NEAR(fog.Visibility(c.distance), c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.distance;
  }
}

TEST(SceneEnvironment, GlobalsByNameKeepTheirKindAndResetWithTheScene) {
  SceneEnvironment env;
  EXPECT_EQ(env.GetGlobalColor("GlobalColor"), glm::vec4(1.0f));  // unset colours read white
  env.SetGlobalColor("GlobalColor", {0.5f, 0.6f, 0.7f, 1.0f});
  env.SetGlobalVector("_wave", {0.1f, 0.2f, 3.0f, 4.0f});
  auto cube = std::make_shared<CubeMap>(CubeMap::FromFunction(2, [](const glm::vec3&) { return glm::vec4(1.0f); }));
  env.SetGlobalTexture("CubeMap", cube);
  EXPECT_EQ(env.GetGlobalColor("GlobalColor"), glm::vec4(0.5f, 0.6f, 0.7f, 1.0f));
  EXPECT_EQ(env.GetGlobalVector("_wave").z, 3.0f);
  EXPECT_EQ(env.GetGlobalCubeMap("CubeMap"), cube.get());
  EXPECT_EQ(env.GetGlobalCubeMap("FogMap"), nullptr);
  // Asking for a global as the wrong kind gives the caller's fallback, just as an unset name
  // would.
  EXPECT_EQ(env.GetGlobalVector("CubeMap", glm::vec4(9.0f)), glm::vec4(9.0f));  // a texture is no vector
  env.Reset();
  EXPECT_FALSE(env.HasGlobal("_wave"));
  EXPECT_EQ(env.fog.density, 0.0001f);
}

TEST(Material, NamedPropertiesAndTheMainSlots) {
  Material m;
  // _Color and _MainTex are names for the fixed slots color and mainTexture, so writing by name
  // must show in those members. Other names are kept as named properties, where a second write
  // replaces the first.
  m.SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(m.color, glm::vec4(1, 0, 0, 1));
  m.SetColor("_TintColor", {0.2f, 0.3f, 0.4f, 0.25f});
  m.SetColor("_TintColor", {0.2f, 0.3f, 0.4f, 0.1f});
  EXPECT_EQ(m.GetColor("_TintColor").a, 0.1f);
  m.SetTextureOffset("_BumpMap", {0.1f, -0.1f});
  m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
  EXPECT_EQ(m.GetTextureOffset("_BumpMap"), glm::vec2(0.1f, -0.1f));
  EXPECT_EQ(m.mainTexture.offset, glm::vec2(0.5f, 0.25f));
  // Setting an offset is enough to make the property exist; no texture was ever assigned.
  EXPECT_TRUE(m.HasProperty("_BumpMap"));
  EXPECT_FALSE(m.HasProperty("_Glossiness"));
  EXPECT_EQ(m.GetFloat("_Glossiness", 0.5f), 0.5f);
  // A copy carries the values over but gets an identity of its own.
  const Material copy = m;
  EXPECT_NE(copy.uid(), m.uid());
  EXPECT_EQ(copy.GetColor("_TintColor"), m.GetColor("_TintColor"));
}

TEST(CubeMap, SamplingFindsTheTexelADirectionWasPaintedFor) {
  // Paint each texel with its own direction; sampling along a texel's direction reads it back.
  const int size = 8;
  // Directions run from -1 to 1 and colours from 0 to 1, hence d × 0.5 + 0.5 here and × 2 - 1 when
  // reading back.
  const CubeMap cube = CubeMap::FromFunction(size, [](const glm::vec3& d) { return glm::vec4(d * 0.5f + 0.5f, 1.0f); });
  for (int face = 0; face < 6; ++face) {
    for (int y = 0; y < size; y += 3) {
      for (int x = 0; x < size; x += 3) {
        const glm::vec3 d = CubeMap::TexelDirection(face, x, y, size);
        const glm::vec3 back = glm::vec3(cube.Sample(d)) * 2.0f - 1.0f;
        // A cosine of 0.999 is about 2.6°, while neighbouring texels on a face 8 wide lie several
        // degrees apart, so reading the wrong texel fails.
        EXPECT_GT(glm::dot(glm::normalize(back), d), 0.999f) << face << " " << x << " " << y;
      }
    }
  }
  // An axis meets its face where the four middle texels join, so the value read is slightly off
  // the ideal 1 or 0 and the limits leave room for that.
  EXPECT_GT(cube.Sample({0, 1, 0}).g, 0.9f);   // up is up
  EXPECT_GT(cube.Sample({0, 0, 1}).b, 0.9f);   // forward is forward
  EXPECT_LT(cube.Sample({-1, 0, 0}).r, 0.1f);  // left is left
}

}  // namespace
}  // namespace ail
