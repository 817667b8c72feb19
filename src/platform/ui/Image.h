#pragma once
// A sprite (or a plain colour when there is none) drawn in the widget's rect.
//   Simple  the sprite stretched over the rect (or fitted, keeping its aspect, with preserveAspect)
//   Sliced  nine-slice: the sprite's borders keep their size (1 image pixel = 1 canvas unit)
//   Filled  only the fillAmount (0..1) part: Horizontal (origin 0 left, 1 right), Vertical
//           (0 bottom, 1 top) or Radial360 (0 bottom, 1 right, 2 top, 3 left; clockwise or not),
//           as the reload circle and the health bars use
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace ail::ui {

enum class ImageType {
  Simple,  // 0
  Sliced,  // 1
  Filled,  // 2
};

enum class FillMethod {
  Horizontal,  // 0
  Vertical,    // 1
  Radial360,   // 2
};

class Image : public Graphic {
  AIL_COMPONENT(Image)
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void Draw(DrawContext& ctx, const Rect& rect) override;

 private:
  void DrawSliced(DrawContext& ctx, const Rect& rect, uint32_t color);
  void DrawRadial(DrawContext& ctx, const Rect& rect, uint32_t color, float amount);
};

}  // namespace ail::ui
