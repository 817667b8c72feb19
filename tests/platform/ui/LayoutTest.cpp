/*
 * Builds widgets on a test canvas, runs engine frames and compares the resulting screen corners
 * with positions worked out by hand. A table of anchors, offsets and scales is run at several
 * window sizes; its expected edges are in canvas units and become pixels through the canvas's
 * scale. The other tests cover that scale by itself, a child under a turned parent, corners read
 * ahead of the layout pass, and a page switched off. After changing a widget, the hit-test and
 * draw-list checks run a frame first, since they look at what that frame produced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ail::ui::test {
namespace {

// An edge of an expected rect: offset + fraction × the canvas extent (canvas units).
struct Edge {
  float offset;
  float fraction = 0.0f;
  // With an extent of 1280, {-30, 1} gives 1250, an inset from the far edge, while {10} keeps
  // fraction 0 and stays at 10.
  float At(float extent) const { return offset + fraction * extent; }
};

struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot;
  glm::vec2 offsetMin, offsetMax;  // set through the offset setters
  glm::vec2 scale;
  // Expected edges after scaling about the pivot. The throttle is 120 wide and 360 high: with
  // pivot x at 1 its right edge stays at -15 and the width becomes 96, while vertically it shrinks
  // about its middle, 210, to 210 ± 144.
  Edge left, bottom, right, top;
};

// Each case is checked at three window sizes: the reference, 1.5 times it, and a 19.5:9 phone.
const LayoutCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -25}, {50, 25}, {1, 1},
     {-50, 0.5f}, {-25, 0.5f}, {50, 0.5f}, {25, 0.5f}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, {1, 1},
     {10}, {20}, {-30, 1}, {-40, 1}},
    {"throttle at the right edge, scaled 0.8 about its pivot", {1, 0}, {1, 0}, {1, 0.5f}, {-135, 30}, {-15, 390},
     {0.8f, 0.8f}, {-15 - 96, 1}, {210 - 144}, {-15, 1}, {210 + 144}},
    {"gun button right-anchored", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-325, 142}, {-135, 332}, {1, 1},
     {-325, 1}, {142}, {-135, 1}, {332}},
    {"gear indicator top right", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-460, -80}, {-340, -20}, {1, 1},
     {-460, 1}, {-80, 1}, {-340, 1}, {-20, 1}},
    {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {20, -70}, {-20, -10}, {1, 1},
     {20}, {-70, 1}, {-20, 1}, {-10, 1}},
};

class AnchorLayout : public UiScene {};

TEST_F(AnchorLayout, ResolvesToPixelRectsAtEveryWindowSize) {
  for (glm::vec2 size : {glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(1560, 720)}) {
    window = size;
    std::vector<RectTransform*> rects;
    for (const LayoutCase& c : kCases) {
      GameObject* o = Widget(c.name, nullptr, c.anchorMin, c.anchorMax, glm::vec2(0.0f), glm::vec2(0.0f), c.pivot);
      auto* rt = o->GetComponent<RectTransform>();
      // Position and size were created as zero, so these two setters alone decide the rect.
      rt->SetOffsetMin(c.offsetMin);
      rt->SetOffsetMax(c.offsetMax);
      // Read back after both setters have run, so a max setter that disturbed the min edge would
      // show here.
      EXPECT_EQ(rt->offsetMin(), c.offsetMin);
      EXPECT_EQ(rt->offsetMax(), c.offsetMax);
      o->transform().SetLocalScale(glm::vec3(c.scale, 1.0f));
      rects.push_back(rt);
    }
    Frame();
    const float s = canvas->GetComponent<Canvas>()->ScaleFor(size);
    // Dividing the window by the scale gives the canvas extent. At 1920x1080 the scale is 1.5 and
    // the canvas 1280x720, so the gear indicator's left edge, -460 + 1280 = 820, is expected at
    // pixel 1230.
    const glm::vec2 canvasSize = size / s;
    for (size_t i = 0; i < rects.size(); ++i) {
      const LayoutCase& c = kCases[i];
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
      const auto corners = rects[i]->ScreenCorners();  // pixels, bottom-left origin
      EXPECT_NEAR(corners[0].x, c.left.At(canvasSize.x) * s, 0.01f);
      EXPECT_NEAR(corners[0].y, c.bottom.At(canvasSize.y) * s, 0.01f);
      EXPECT_NEAR(corners[2].x, c.right.At(canvasSize.x) * s, 0.01f);
      EXPECT_NEAR(corners[2].y, c.top.At(canvasSize.y) * s, 0.01f);
    }
    // All window sizes share the fixture's canvas, so each round removes its widgets before the
    // next builds its own.
    for (RectTransform* rt : rects) engine.Destroy(&rt->gameObject());
  }
}

TEST(CanvasScale, BlendsWidthAndHeightLogarithmically) {
  struct Row {
    glm::vec2 window;
    float match, scale;
  } rows[] = {
      {{1280, 720}, 0.5f, 1.0f},   {{2560, 1440}, 0.5f, 2.0f},         {{2560, 720}, 0.0f, 2.0f},
      {{2560, 720}, 1.0f, 1.0f},   {{2560, 720}, 0.5f, std::sqrt(2.0f)}, {{0, 0}, 0.5f, 1.0f},
  };
  // At 2560x720 the width is 2 times the reference and the height 1 times. Match 0 takes the
  // width, 1 the height, and 0.5 averages the logarithms: 2^0.5, not 1.5. An empty window must
  // give 1, as its logarithm has no finite value.
  for (const Row& r : rows) {
    Canvas c;
    c.matchWidthOrHeight = r.match;
    EXPECT_NEAR(c.ScaleFor(r.window), r.scale, 1e-5f) << r.window.x << "x" << r.window.y << " match " << r.match;
  }
}

TEST_F(AnchorLayout, ChildrenFollowTheirParentsRectRotationAndScale) {
  GameObject* radar = Widget("radar", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  // A blip 50 units to the right of the disc's centre, 20 × 10.
  GameObject* blip = Widget("blip", radar, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {20, 10});
  radar->transform().SetLocalEulerAngles(glm::vec3(0, 0, 90));  // heading-up turn
  Frame();
  auto corners = blip->GetComponent<RectTransform>()->ScreenCorners();
  // After a turn corner 0 need not be the bottom left one, so the bounds are gathered over all the
  // corners.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 p : corners) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Turned a quarter counter-clockwise about the disc's centre (640, 360): now above it, upright.
  EXPECT_NEAR(lo.x, 635, 0.01f);
  EXPECT_NEAR(hi.x, 645, 0.01f);
  EXPECT_NEAR(lo.y, 400, 0.01f);
  EXPECT_NEAR(hi.y, 420, 0.01f);

  // Hit testing uses the same transform: the turned blip is hit where it is drawn.
  blip->AddComponent<Image>();
  Frame();
  EXPECT_TRUE(ui->IsPointerOverUi({640, 410}));
  // (690, 360) is where the blip would be without the turn; the radar has no graphic that could be
  // hit there.
  EXPECT_FALSE(ui->IsPointerOverUi({690, 360}));
}

// Reads its widget's corners in its frame hook, which runs before the UI's layout pass, after
// moving the widget by `move` from the second frame on.
class CornerReader : public Behaviour {
 public:
  RectTransform* widget = nullptr;
  glm::vec2 move{0.0f};
  std::vector<glm::vec2> bottomLeft;
  void OnFrame() override {
    // The empty list marks the first frame, which must read the widget unmoved.
    if (!bottomLeft.empty()) widget->anchoredPosition += move;
    bottomLeft.push_back(widget->ScreenCorners()[0]);
  }
};

TEST_F(AnchorLayout, AWidgetReadBeforeTheFramesLayoutIsLaidOutWhereThisFrameShowsIt) {
  window = {2560, 1440};  // two pixels per canvas unit
  GameObject* box = Box("stick", {60, 60}, {200, 200});
  auto* reader = engine.CreateObject("reader")->AddComponent<CornerReader>();
  reader->widget = box->GetComponent<RectTransform>();
  reader->move = {10, 0};
  Frame();
  Frame();
  ASSERT_EQ(reader->bottomLeft.size(), 2u);
  // 60 canvas units are 120 pixels here, and the move of 10 units adds 20.
  EXPECT_EQ(reader->bottomLeft[0], glm::vec2(120, 120)) << "the first frame, before any layout pass";
  EXPECT_EQ(reader->bottomLeft[1], glm::vec2(140, 120)) << "a move made earlier in the frame shows";
}

TEST_F(AnchorLayout, InactiveSubtreesAreNeitherDrawnNorHit) {
  GameObject* page = Widget("page", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  GameObject* label = Box("label", {100, 100}, {50, 50}, page);
  label->AddComponent<Image>();
  Frame();
  EXPECT_TRUE(ui->IsPointerOverUi({120, 120}));
  EXPECT_FALSE(ui->drawList().batches.empty());
  // Only the parent is switched off; the label must disappear through it.
  page->SetActive(false);
  Frame();
  EXPECT_FALSE(ui->IsPointerOverUi({120, 120}));
  EXPECT_TRUE(ui->drawList().batches.empty());
}

}  // namespace
}  // namespace ail::ui::test
