/*
 * Opens a font face through FreeType and turns code points into atlas glyphs and sizes into
 * metrics, both kept in maps so repeated requests skip FreeType. HasGlyph, Metrics and GetGlyph
 * need the face that Open sets up. The face holds one pixel size at a time, so Metrics and
 * GetGlyph go through SelectSize before reading from it.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>

namespace ail::ui {

namespace {
constexpr int kMaxPixelSize = 512;  // larger requests are drawn at this size
}

std::unique_ptr<Font> Font::Open(const std::string& path, std::string& error) {
  std::unique_ptr<Font> font(new Font());
  if (FT_Init_FreeType(&font->library_) != 0) {
    error = "FreeType could not start";
    return nullptr;
  }
  if (FT_New_Face(font->library_, path.c_str(), 0, &font->face_) != 0) {
    error = "cannot read font \"" + path + "\"";
    return nullptr;
  }
  if (FT_Select_Charmap(font->face_, FT_ENCODING_UNICODE) != 0) {
    error = "font \"" + path + "\" has no Unicode character map";
    return nullptr;
  }
  font->family_ = font->face_->family_name ? font->face_->family_name : "";
  return font;
}

Font::~Font() {
  // The face belongs to the library, so it goes first. Either is null when Open failed part way.
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

bool Font::HasGlyph(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }

void Font::SelectSize(int pixelSize) {
  if (selectedSize_ == pixelSize) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  selectedSize_ = pixelSize;
}

FontMetrics Font::Metrics(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto it = metrics_.find(pixelSize);
  if (it != metrics_.end()) return it->second;
  SelectSize(pixelSize);
  const FT_Size_Metrics& m = face_->size->metrics;
  FontMetrics fm{m.ascender / 64.0f, -m.descender / 64.0f, m.height / 64.0f};
  metrics_.emplace(pixelSize, fm);
  return fm;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The code point takes bits 0 to 20, the size (at most 512) starts at bit 21 and bold is bit 40,
  // so the parts do not overlap: 'A' (65) at 32 pixels gives 65 + 32 × 2097152 = 67108929.
  const uint64_t key = uint64_t{codePoint} | uint64_t(pixelSize) << 21 | uint64_t{bold} << 40;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  // Stored before loading, so a glyph that fails stays cached as it is and is not tried again. The
  // reference survives later inserts, as unordered_map does not move its elements.
  Glyph& glyph = glyphs_[key];
  SelectSize(pixelSize);
  if (FT_Load_Char(face_, codePoint, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return glyph;
  FT_GlyphSlot slot = face_->glyph;
  if (bold) FT_GlyphSlot_Embolden(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  // FreeType counts 64 units per pixel. Read after emboldening, which widens the advance.
  glyph.advance = slot->advance.x / 64.0f;
  const FT_Bitmap& bm = slot->bitmap;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  GlyphAtlas::Slot where;
  if (w == 0 || h == 0 || !atlas_.Allocate(w, h, where)) return glyph;

  for (int y = 0; y < h; ++y) {
    const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < w; ++x) where.page->pixel(where.x + x, where.y + y)[3] = src[x];
  }
  ++where.page->version;
  const float inv = 1.0f / static_cast<float>(atlas_.pageSize());
  glyph.page = where.page;
  glyph.uvMin = glm::vec2(where.x, where.y) * inv;
  glyph.uvMax = glm::vec2(where.x + w, where.y + h) * inv;
  glyph.size = glm::vec2(w, h);
  glyph.bearing = glm::vec2(slot->bitmap_left, slot->bitmap_top);
  return glyph;
}

}  // namespace ail::ui
