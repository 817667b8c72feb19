#pragma once
// .NET composite formatting: "{0}", "{1:#,##0}", "{0,5:D2}" items in literal text, "{{" and "}}"
// for braces. Each item formats the argument at its index with the number formats of
// NumberFormat.h (strings ignore the format); a negative alignment pads on the right. A malformed
// item or a missing argument is copied through as written instead of failing, so a bad text
// table shows its mistake on screen.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ail {

class FormatArg {
 public:
  template <typename T>
    requires std::integral<T> && (!std::same_as<T, bool>)
  FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const char* v) : value_(std::string(v)) {}
  FormatArg(std::string v) : value_(std::move(v)) {}

  std::string Format(std::string_view format) const;

 private:
  std::variant<int64_t, double, float, std::string> value_;
};

std::string FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string FormatComposite(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg("")};  // the extra entry keeps the array non-empty
  return FormatCompositeArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace ail
