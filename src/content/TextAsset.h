#pragma once
// A text resource loaded by name ("My/lang" is assets/text/My/lang.txt), UTF-8.
#include <string>

namespace ail {

struct TextAsset {
  std::string text;
};

}  // namespace ail
