/*
 * Turns tagged text into styled runs in three passes: Tokenise cuts the string into literal spans
 * and well-formed tags, MatchTags marks the tags that pair up, and Parse walks the tokens with a
 * stack of styles to fill the caller's runs. Tokens hold offsets into the markup instead of
 * copies, so an unpaired tag is put back exactly as typed. ParseRichText and StripRichText go
 * through a temporary parser, while a kept RichTextParser reuses its buffers between calls.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace ail::ui {

namespace {

enum class TagKind { Color, Size, Bold };

}  // namespace

struct RichTextParser::Token {
  enum class Type { Literal, Open, Close } type = Type::Literal;
  TagKind kind = TagKind::Bold;
  // Half-open; a tag's span includes its angle brackets.
  size_t begin = 0, end = 0;  // source span
  Color color{1.0f};
  float size = 0.0f;
  bool matched = false;
};

namespace {

using Token = RichTextParser::Token;

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// Reads the tag body between '<' and '>' ("b", "/size", "color=#FF0000"); false if not markup.
bool ParseTag(std::string_view body, Token& t) {
  bool closing = !body.empty() && body[0] == '/';
  if (closing) body.remove_prefix(1);
  size_t eq = body.find('=');
  std::string_view name = body.substr(0, eq);
  std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
  // A closing tag carries no value, so "/size=3" stays text.
  if (closing && eq != std::string_view::npos) return false;
  t.type = closing ? Token::Type::Close : Token::Type::Open;
  if (name == "b") {
    t.kind = TagKind::Bold;
    return eq == std::string_view::npos;
  }
  if (name == "color") {
    t.kind = TagKind::Color;
    if (closing) return true;
    auto c = ParseColor(value);
    if (!c) return false;
    t.color = *c;
    return true;
  }
  if (name == "size") {
    t.kind = TagKind::Size;
    if (closing) return true;
    int n = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be a positive integer: "12px" stops before the end, and "0", "-3" and
    // an empty value fail too.
    if (ec != std::errc() || p != value.data() + value.size() || n <= 0) return false;
    t.size = static_cast<float>(n);
    return true;
  }
  return false;
}

void Tokenise(std::string_view s, std::vector<Token>& tokens) {
  size_t textStart = 0;
  auto flushText = [&](size_t end) {
    if (end > textStart) tokens.push_back({Token::Type::Literal, TagKind::Bold, textStart, end});
  };
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    // Stopping at either bracket means a stray '<' followed by another '<' is left as text, and
    // the scan still finds the tag that starts at the second one.
    size_t close = s.find_first_of("<>", i + 1);
    if (close == std::string_view::npos || s[close] != '>') continue;
    Token t;
    if (!ParseTag(s.substr(i + 1, close - i - 1), t)) continue;
    // The text before the tag goes in first, so the tokens stay in source order and cover the
    // markup without gaps.
    flushText(i);
    t.begin = i;
    t.end = close + 1;
    tokens.push_back(t);
    textStart = close + 1;
    i = close;
  }
  flushText(s.size());
}

// Pairs each closing tag with the innermost open tag when their kinds agree; everything left
// unpaired is shown as text.
void MatchTags(std::vector<Token>& tokens, std::vector<size_t>& open) {
  open.clear();
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    // With b opened, size opened, b closed, size closed, the b closer meets size on top and stays
    // unmatched, then size pairs up, and the opening b is left as text. An opener that is not
    // closed blocks the closers of the tags around it in the same way.
    if (t.type == Token::Type::Open) {
      open.push_back(i);
    } else if (t.type == Token::Type::Close && !open.empty() && tokens[open.back()].kind == t.kind) {
      tokens[open.back()].matched = true;
      t.matched = true;
      open.pop_back();
    }
  }
}

}  // namespace

// Defaulted here, where Token is complete, because the vector of tokens needs the full type to be
// destroyed.
RichTextParser::RichTextParser() = default;
RichTextParser::~RichTextParser() = default;

void ParseRichText(std::string_view markup, const TextStyle& base, std::vector<TextRun>& out) {
  RichTextParser().Parse(markup, base, out);
}

void RichTextParser::Parse(std::string_view markup, const TextStyle& base, std::vector<TextRun>& out) {
  tokens_.clear();
  Tokenise(markup, tokens_);
  MatchTags(tokens_, open_);

  // The base style stays at the bottom of the stack: a matched closer pops just what its own
  // opener pushed.
  styles_.assign(1, base);
  std::vector<TextStyle>& styles = styles_;
  size_t used = 0;  // runs of `out` filled so far; their strings keep their capacity
  auto append = [&](std::string_view text) {
    if (text.empty()) return;
    // Joins equal neighbours, such as an unpaired tag shown as text and the words around it.
    if (used > 0 && out[used - 1].style == styles.back()) {
      out[used - 1].text.append(text);
      return;
    }
    if (used == out.size()) out.emplace_back();
    // Overwrites strings from an earlier parse, so the markup must not point into the runs of
    // `out`.
    out[used].text.assign(text);
    out[used].style = styles.back();
    ++used;
  };
  for (const Token& t : tokens_) {
    if (t.type == Token::Type::Literal || !t.matched) {
      append(markup.substr(t.begin, t.end - t.begin));
    } else if (t.type == Token::Type::Open) {
      TextStyle s = styles.back();
      if (t.kind == TagKind::Color) s.color = t.color;
      if (t.kind == TagKind::Size) s.size = t.size;
      if (t.kind == TagKind::Bold) s.bold = true;
      styles.push_back(s);
    } else {
      styles.pop_back();
    }
  }
  // Drops the runs left over from a longer earlier result.
  out.resize(used);
}

std::string StripRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  ParseRichText(markup, TextStyle{}, runs);
  std::string plain;
  for (const TextRun& r : runs) plain += r.text;
  return plain;
}

}  // namespace ail::ui
