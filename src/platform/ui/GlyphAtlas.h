#pragma once
// Pages of glyph bitmaps, packed in shelves (rows of the height of their tallest glyph). Pages are
// white RGBA images whose alpha is the glyph coverage, so text is tinted by the vertex colour.
// A page is added when the last one is full; pages never move, so page pointers stay valid.
#include <memory>
#include <vector>

#include "platform/render/Image.h"

namespace ail::ui {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024) : pageSize_(pageSize) {}

  struct Slot {
    ail::Image* page = nullptr;
    int x = 0, y = 0;  // top-left pixel of the reserved area
  };
  // Reserves w × h pixels (plus a 1-pixel gap); false if the area is larger than a page.
  bool Allocate(int w, int h, Slot& out);

  int pageSize() const { return pageSize_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const ail::Image& page(int i) const { return *pages_.at(static_cast<size_t>(i)); }

 private:
  int pageSize_;
  std::vector<std::unique_ptr<ail::Image>> pages_;
  int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;  // on the last page
};

}  // namespace ail::ui
