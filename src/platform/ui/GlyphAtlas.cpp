/*
 * Hands out glyph areas left to right along a shelf, then on a new shelf, then on a new page;
 * earlier shelves and pages are not revisited.
 */
#include "platform/ui/GlyphAtlas.h"

namespace ail::ui {

bool GlyphAtlas::Allocate(int w, int h, Slot& out) {
  constexpr int kGap = 1;  // keeps bilinear sampling from bleeding between glyphs
  if (w + kGap > pageSize_ || h + kGap > pageSize_) return false;
  if (pages_.empty() || cursorX_ + w + kGap > pageSize_) {
    // Next shelf.
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  if (pages_.empty() || shelfY_ + h + kGap > pageSize_) {
    auto page = std::make_unique<ail::Image>(pageSize_, pageSize_);
    for (size_t i = 0; i < page->rgba.size(); i += 4) page->rgba[i] = page->rgba[i + 1] = page->rgba[i + 2] = 255;
    pages_.push_back(std::move(page));
    shelfY_ = shelfHeight_ = cursorX_ = 0;
  }
  out.page = pages_.back().get();
  // The gap lies left of and above the glyph: a first 10 × 12 glyph sits at (1, 1) and the next at
  // x = 12.
  out.x = cursorX_ + kGap;
  out.y = shelfY_ + kGap;
  cursorX_ += w + kGap;
  if (h + kGap > shelfHeight_) shelfHeight_ = h + kGap;
  return true;
}

}  // namespace ail::ui
