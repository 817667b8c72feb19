#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteFactory.h"

namespace ail::ui::test {
namespace {

// Area and bounds of everything in the draw list (window pixels, y down).
struct Coverage {
  double area = 0.0;
  glm::vec2 lo{1e9f}, hi{-1e9f};
};

Coverage Measure(const DrawList2D& dl) {
  Coverage c;
  for (size_t i = 0; i + 2 < dl.indices.size(); i += 3) {
    const glm::vec2 a = dl.vertices[dl.indices[i]].position, b = dl.vertices[dl.indices[i + 1]].position,
                    d = dl.vertices[dl.indices[i + 2]].position;
    c.area += std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5;
  }
  for (const Vertex2D& v : dl.vertices) {
    c.lo = glm::min(c.lo, v.position);
    c.hi = glm::max(c.hi, v.position);
  }
  return c;
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  double area;        // of the 100 × 100 image at (100, 100)..(200, 200) in y-down pixels
  glm::vec2 lo, hi;   // bounds
};

const FillCase kFills[] = {
    {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 3000, {100, 100}, {130, 200}},
    {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 3000, {170, 100}, {200, 200}},
    {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.25f, 2500, {100, 175}, {200, 200}},
    {"radial quarter clockwise from the top", FillMethod::Radial360, 2, true, 0.25f, 2500, {150, 100}, {200, 150}},
    {"radial quarter counter-clockwise from the top", FillMethod::Radial360, 2, false, 0.25f, 2500, {100, 100},
     {150, 150}},
    {"radial eighth clockwise from the bottom", FillMethod::Radial360, 0, true, 0.125f, 1250, {100, 150}, {150, 200}},
    // The angle is what fills evenly (a circle sprite shows an even arc): 216 degrees from the top end
    // 36 degrees past the bottom, 50 × tan 36° = 36.33 px left of the centre.
    {"radial three fifths", FillMethod::Radial360, 2, true, 0.6f, 5000 + 1250 * 0.7265425, {150 - 36.32713f, 100},
     {200, 200}},
    {"radial full", FillMethod::Radial360, 3, true, 1.0f, 10000, {100, 100}, {200, 200}},
};

class ImageFill : public UiScene {};

TEST_F(ImageFill, FillAmountCoversTheExpectedPart) {
  GameObject* o = Box("reload", {100, 520}, {100, 100});  // y up: top edge at 620, i.e. 100 px from the top
  auto* image = o->AddComponent<Image>();
  image->imageType = ImageType::Filled;
  for (const FillCase& c : kFills) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    Frame();
    const Coverage cov = Measure(ui->drawList());
    EXPECT_NEAR(cov.area, c.area, 1.0);
    EXPECT_NEAR(cov.lo.x, c.lo.x, 0.01f);
    EXPECT_NEAR(cov.lo.y, c.lo.y, 0.01f);
    EXPECT_NEAR(cov.hi.x, c.hi.x, 0.01f);
    EXPECT_NEAR(cov.hi.y, c.hi.y, 0.01f);
  }
  image->fillAmount = 0.0f;
  Frame();
  EXPECT_TRUE(ui->drawList().indices.empty());
}

TEST_F(ImageFill, PreserveAspectAndNineSliceKeepTheSpriteShape) {
  GameObject* o = Box("icon", {100, 520}, {200, 100});
  auto* image = o->AddComponent<Image>();
  image->sprite = MakeCircle(32);
  image->preserveAspect = true;
  Frame();
  Coverage cov = Measure(ui->drawList());
  EXPECT_NEAR(cov.hi.x - cov.lo.x, 100.0f, 0.01f);  // square sprite, centred in the wide rect
  EXPECT_NEAR(cov.lo.x, 150.0f, 0.01f);

  image->preserveAspect = false;
  image->sprite = MakeRoundedRect(64, 64, 16);
  image->imageType = ImageType::Sliced;
  image->color = Color(0.2f, 0.4f, 0.6f, 0.5f);
  Frame();
  const DrawList2D& dl = ui->drawList();
  EXPECT_EQ(dl.vertices.size(), 9u * 4u);
  EXPECT_NEAR(Measure(dl).area, 200.0 * 100.0, 1.0);
  // The bottom-left corner piece keeps its 16-pixel size.
  EXPECT_NEAR(dl.vertices[1].position.x - dl.vertices[0].position.x, 16.0f, 0.01f);
  EXPECT_EQ(dl.vertices[0].color, PackColor(image->color));
  EXPECT_EQ(dl.batches.size(), 1u);
  EXPECT_EQ(dl.batches[0].image, image->sprite->image.get());
}

// Whether the pixel centre p lies inside one of the draw list's triangles.
bool Drawn(const DrawList2D& dl, glm::vec2 p) {
  auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (size_t i = 0; i + 2 < dl.indices.size(); i += 3) {
    const glm::vec2 a = dl.vertices[dl.indices[i]].position, b = dl.vertices[dl.indices[i + 1]].position,
                    c = dl.vertices[dl.indices[i + 2]].position;
    const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

TEST_F(ImageFill, SpritesWithClearPartsAreDrawnOnlyWhereTheyHaveCover) {
  // Texel for pixel: a 128-unit box whose top left is window pixel (100, 72).
  auto* image = Box("shape", {100, 520}, {128, 128})->AddComponent<Image>();
  const struct {
    const char* name;
    std::shared_ptr<Sprite> sprite;
    double mostArea;  // share of the box the drawn triangles may cover
  } cases[] = {{"ring", MakeRing(128, 8), 0.5}, {"radar grid", MakeRadarGrid(128), 0.7},
               {"stick base", MakeStickBase(128), 0.6}, {"crosshair", MakeCrosshair(128), 0.5},
               {"disc", MakeCircle(128), 1.0}, {"solid square", MakeRoundedRect(128, 128, 0), 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FindCover(*c.sprite);
    image->sprite = c.sprite;
    for (const ImageType type : {ImageType::Simple, ImageType::Filled}) {
      image->imageType = type;
      image->fillMethod = FillMethod::Horizontal;
      image->fillAmount = 0.5f;
      Frame();
      const DrawList2D& dl = ui->drawList();
      const float right = type == ImageType::Filled ? 64.0f : 128.0f;
      // Every texel with any opacity is drawn, none outside the fill; the texture stays laid as one quad.
      const ail::Image& texels = *c.sprite->image;
      for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
          if (texels.pixel(x, y)[3] != 0 && x + 0.5f < right) {
            ASSERT_TRUE(Drawn(dl, {100.5f + x, 72.5f + y})) << "texel " << x << ", " << y;
          }
      for (const Vertex2D& v : dl.vertices) {
        EXPECT_LE(v.position.x, 100.0f + right + 1e-3f);
        EXPECT_NEAR(v.uv.x, (v.position.x - 100.0f) / 128.0f, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y - 72.0f) / 128.0f, 1e-5f);
      }
      EXPECT_LE(Measure(dl).area, c.mostArea * 128.0 * right + 1e-3) << (type == ImageType::Filled ? "filled" : "");
    }
  }
  EXPECT_TRUE(cases[5].sprite->cover.empty());  // nothing to spare: one quad
}

TEST(SpriteFactory, ShapesHaveSoftEdgesAndEmptyCorners) {
  auto ring = MakeRing(64, 8);
  const ail::Image& img = *ring->image;
  EXPECT_EQ(img.pixel(32, 32)[3], 0);    // hole
  EXPECT_EQ(img.pixel(32, 3)[3], 255);   // on the ring
  EXPECT_EQ(img.pixel(0, 0)[3], 0);      // corner
  auto arrow = MakeArrow(32);
  EXPECT_EQ(arrow->image->pixel(16, 2)[3] > 0, true);   // tip at the top
  EXPECT_EQ(arrow->image->pixel(1, 2)[3], 0);
  EXPECT_EQ(arrow->image->pixel(1, 30)[3] > 0, true);   // wide base at the bottom
}

}  // namespace
}  // namespace ail::ui::test
