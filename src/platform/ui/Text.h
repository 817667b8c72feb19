#pragma once
// A text label: font size (canvas units), colour, bold, alignment, line spacing, word wrap, rich
// text markup (RichText.h) and optional best fit (the largest size from bestFitMaxSize down to
// bestFitMinSize at which the text fits the rect). The layout is kept until the text, a setting,
// the rect or the canvas scale changes, so an unchanged label costs nothing per frame.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace ail::ui {

class Text : public Graphic {
  AIL_COMPONENT(Text)
 public:
  std::string text;
  float fontSize = 14.0f;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool wrap = true;
  bool richText = true;
  bool bestFit = false;
  float bestFitMinSize = 10.0f;
  float bestFitMaxSize = 40.0f;

  void Draw(DrawContext& ctx, const Rect& rect) override;

  // The layout of the last draw (for measuring).
  const TextLayout& layout() const { return layout_; }
  // The size used by the last draw (differs from fontSize with best fit).
  float shownFontSize() const { return shownSize_; }

 private:
  struct Key {
    float fontSize, lineSpacing, bestFitMin, bestFitMax, pixelsPerUnit;
    glm::vec2 rectSize;
    Color color;
    TextAnchor alignment;
    bool bold, wrap, richText, bestFit;
    friend bool operator==(const Key&, const Key&) = default;
  };
  void Rebuild(Font& font, const Rect& rect, float pixelsPerUnit);

  std::string builtText_;
  Key builtKey_{};
  bool built_ = false;
  RichTextParser parser_;
  std::vector<TextRun> runs_;
  TextLayout layout_;
  float shownSize_ = 0.0f;
};

}  // namespace ail::ui
