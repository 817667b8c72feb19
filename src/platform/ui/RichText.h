#pragma once
// Rich-text markup: "<color=#RRGGBBAA>", "<color=#RRGGBB>", "<color=name>", "<size=N>" and "<b>",
// each closed by "</color>", "</size>", "</b>". Tags nest. A tag that is malformed, unknown, never
// closed, or closed out of order is not markup: its characters are shown as written, as the usual
// engines do, so a typo in a text table stays visible instead of swallowing the line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace ail::ui {

struct TextStyle {
  Color color{1.0f};
  float size = 14.0f;  // canvas units
  bool bold = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  std::string text;  // UTF-8, markup removed
  TextStyle style;
};

// Splits `markup` into runs of one style each, starting from `base`; adjacent runs always differ in
// style and none is empty. `out` is replaced.
void ParseRichText(std::string_view markup, const TextStyle& base, std::vector<TextRun>& out);

// The same with reusable buffers, for labels that change every frame: once warm it reuses the
// runs' storage and allocates nothing.
class RichTextParser {
 public:
  RichTextParser();
  ~RichTextParser();
  void Parse(std::string_view markup, const TextStyle& base, std::vector<TextRun>& out);

  struct Token;  // a piece of markup: text, or an opening or closing tag

 private:
  std::vector<Token> tokens_;
  std::vector<size_t> open_;
  std::vector<TextStyle> styles_;
};

// The text without markup (what ParseRichText's runs spell, joined).
std::string StripRichText(std::string_view markup);

}  // namespace ail::ui
