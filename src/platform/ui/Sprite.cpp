#include "platform/ui/Sprite.h"

#include <algorithm>

namespace ail::ui {

std::shared_ptr<Sprite> Sprite::FromImage(std::shared_ptr<ail::Image> image, glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = glm::vec4(0.0f, 0.0f, static_cast<float>(image->width), static_cast<float>(image->height));
  sprite->border = border;
  sprite->image = std::move(image);
  return sprite;
}

namespace {
constexpr int kCellTexels = 8;
constexpr int kMostCells = 16;
constexpr float kWorthwhile = 0.85f;  // a cover of more than this share of the area is not kept
}  // namespace

void FindCover(Sprite& sprite) {
  sprite.cover.clear();
  const ail::Image* image = sprite.image.get();
  if (!image || sprite.border != glm::vec4(0.0f)) return;
  const int x0 = static_cast<int>(sprite.rect.x), y0 = static_cast<int>(sprite.rect.y);
  const int w = static_cast<int>(sprite.rect.z), h = static_cast<int>(sprite.rect.w);
  if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > image->width || y0 + h > image->height) return;
  const int columns = std::clamp(w / kCellTexels, 1, kMostCells), rows = std::clamp(h / kCellTexels, 1, kMostCells);
  if (columns * rows < 4) return;
  // Cell edges in texels, and whether any texel of a cell or next to it has opacity.
  auto edge = [](int cells, int size, int k) { return size * k / cells; };
  std::vector<char> used(static_cast<size_t>(columns * rows), 0);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const int xa = std::max(edge(columns, w, i) - 1, 0), xb = std::min(edge(columns, w, i + 1) + 1, w);
      const int ya = std::max(edge(rows, h, j) - 1, 0), yb = std::min(edge(rows, h, j + 1) + 1, h);
      bool any = false;
      for (int y = ya; y < yb && !any; ++y)
        for (int x = xa; x < xb && !any; ++x)
          any = image->rgba[(static_cast<size_t>(y0 + y) * image->width + static_cast<size_t>(x0 + x)) * 4 + 3] != 0;
      used[static_cast<size_t>(j * columns + i)] = any;
    }
  // Runs of used cells along each row (row 0 is the image's top); a run that repeats one under the
  // same columns in the row above grows that rectangle instead.
  struct Run {
    int first, last, top, bottom;  // columns [first, last), rows [top, bottom)
  };
  std::vector<Run> runs;
  int usedCells = 0;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns;) {
      if (!used[static_cast<size_t>(j * columns + i)]) {
        ++i;
        continue;
      }
      int end = i;
      while (end < columns && used[static_cast<size_t>(j * columns + end)]) ++end;
      usedCells += end - i;
      auto above = std::find_if(runs.begin(), runs.end(),
                                [&](const Run& r) { return r.first == i && r.last == end && r.bottom == j; });
      if (above != runs.end()) above->bottom = j + 1;
      else runs.push_back({i, end, j, j + 1});
      i = end;
    }
  if (usedCells > kWorthwhile * static_cast<float>(columns * rows)) return;
  for (const Run& r : runs) {
    const float left = static_cast<float>(edge(columns, w, r.first)) / static_cast<float>(w);
    const float right = static_cast<float>(edge(columns, w, r.last)) / static_cast<float>(w);
    const float top = 1.0f - static_cast<float>(edge(rows, h, r.top)) / static_cast<float>(h);
    const float bottom = 1.0f - static_cast<float>(edge(rows, h, r.bottom)) / static_cast<float>(h);
    sprite.cover.emplace_back(left, bottom, right, top);
  }
}

}  // namespace ail::ui
