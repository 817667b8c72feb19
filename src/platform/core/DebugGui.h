#pragma once
// The immediate-mode pass behaviours use for debug labels: each frame they add labels, the UI
// draws them over everything, and the list is cleared.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace ail {

class DebugGui {
 public:
  struct Label {
    glm::vec2 position;  // window pixels from the top left
    std::string text;
    uint32_t color;  // RGBA8, r in the lowest byte
  };
  void AddLabel(glm::vec2 position, std::string text, uint32_t color = 0xFFFFFFFFu) {
    labels_.push_back({position, std::move(text), color});
  }
  const std::vector<Label>& labels() const { return labels_; }
  void Clear() { labels_.clear(); }

 private:
  std::vector<Label> labels_;
};

}  // namespace ail
