#pragma once
// One row of the mission scene's template-name table: the templates of one mode (a campaign's
// missions, the free-flight or survival theatres, the touch-stick training missions).
#include <string>
#include <vector>

namespace ail {

struct MAPSTRINGS {
  std::vector<std::string> names;
};

}  // namespace ail
