/*
 * Lays out a label's string and adds one textured quad to the mesh for each glyph that is not
 * fully transparent. Draw compares the text, settings, rect size and canvas scale with those of
 * the last build and calls Rebuild only when one differs. The tint is multiplied in per quad, so
 * changing it needs no new layout.
 */
#include "platform/ui/Text.h"

#include "platform/core/Fields.h"
#include "platform/ui/UiMeshBuilder.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Text, Graphic) {
  f.Add("text", &Text::text);
  f.Add("fontSize", &Text::fontSize);
  f.Add("bold", &Text::bold);
  f.Add("alignment", &Text::alignment);
  f.Add("lineSpacing", &Text::lineSpacing);
  f.Add("wrap", &Text::wrap);
  f.Add("richText", &Text::richText);
  f.Add("bestFit", &Text::bestFit);
  f.Add("bestFitMinSize", &Text::bestFitMinSize);
  f.Add("bestFitMaxSize", &Text::bestFitMaxSize);
}

void Text::Rebuild(Font& font, const Rect& rect, float pixelsPerUnit) {
  const TextStyle base{color, fontSize, bold};
  if (richText) {
    parser_.Parse(text, base, runs_);
  } else {
    runs_.resize(1);
    runs_[0].text.assign(text);
    runs_[0].style = base;
  }

  TextLayoutSettings s;
  s.size = rect.size;
  s.pixelsPerUnit = pixelsPerUnit;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.wrap = wrap;
  shownSize_ = fontSize;
  // The size test also keeps the division below from dividing by zero. With a maximum of 12.5 and
  // a minimum of 10, the sizes tried are 12.5, 11.5, 10.5 and 10.
  if (bestFit && fontSize > 0.0f) {
    // Whole sizes from the largest down; the smallest is kept even if it still overflows.
    for (float size = bestFitMaxSize; ; size -= 1.0f) {
      if (size <= bestFitMinSize) size = bestFitMinSize;
      s.sizeScale = size / fontSize;
      layout_.Build(runs_, font, s);
      const bool fits = layout_.extent().y <= rect.size.y && (wrap || layout_.extent().x <= rect.size.x);
      shownSize_ = size;
      if (fits || size <= bestFitMinSize) break;
    }
  } else {
    layout_.Build(runs_, font, s);
  }
}

void Text::Draw(DrawContext& ctx, const Rect& rect) {
  if (!ctx.font || text.empty()) return;
  // A new setting that affects the layout must join Key, or changing it leaves the old glyphs on
  // screen. Only the rect's size counts, since glyphs are stored relative to its corner.
  const Key key{fontSize, lineSpacing, bestFitMinSize, bestFitMaxSize, ctx.pixelsPerUnit, rect.size, color,
                alignment, bold, wrap, richText, bestFit};
  if (!built_ || key != builtKey_ || text != builtText_) {
    Rebuild(*ctx.font, rect, ctx.pixelsPerUnit);
    builtKey_ = key;
    builtText_ = text;
    built_ = true;
  }
  const Color t = tint();
  for (const PlacedGlyph& g : layout_.glyphs()) {
    const uint32_t c = PackColor(g.color * t);
    if ((c >> 24) == 0) continue;
    ctx.mesh.AddQuad(g.page, rect.min + g.min, rect.min + g.max, g.uvTopLeft, g.uvBottomRight, c);
  }
}

}  // namespace ail::ui
