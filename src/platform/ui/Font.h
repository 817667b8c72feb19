#pragma once
// A FreeType font face with glyphs rasterised on demand into a GlyphAtlas. Sizes are whole pixels
// of the window (the UI asks for font size × canvas scale), so text stays sharp at any window size.
// Bold is synthesised by emboldening the outline.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/GlyphAtlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace ail::ui {

struct Glyph {
  const ail::Image* page = nullptr;  // null for glyphs without pixels (space)
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  glm::vec2 size{0.0f};     // bitmap pixels
  glm::vec2 bearing{0.0f};  // bitmap's left and top edge from the pen on the baseline, pixels, y up
  float advance = 0.0f;     // pixels
};

struct FontMetrics {
  float ascender = 0.0f;   // pixels above the baseline
  float descender = 0.0f;  // pixels below it (positive)
  float lineHeight = 0.0f; // baseline to baseline, pixels
};

class Font {
 public:
  // Opens face 0 of the file; null with `error` set when FreeType cannot read it.
  static std::unique_ptr<Font> Open(const std::string& path, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool HasGlyph(char32_t codePoint) const;
  // Cached after the first call for (codePoint, pixelSize, bold).
  const Glyph& GetGlyph(char32_t codePoint, int pixelSize, bool bold);
  FontMetrics Metrics(int pixelSize);
  const GlyphAtlas& atlas() const { return atlas_; }
  const std::string& familyName() const { return family_; }

 private:
  Font() = default;
  void SelectSize(int pixelSize);

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  int selectedSize_ = 0;
  std::string family_;
  GlyphAtlas atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, FontMetrics> metrics_;
};

}  // namespace ail::ui
