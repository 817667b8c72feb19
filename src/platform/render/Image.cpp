/*
 * Hands out ids from an atomic counter; only uniqueness matters, so relaxed ordering suffices.
 */
#include "platform/render/Image.h"

#include <atomic>

namespace ail {

uint64_t NextRenderResourceUid() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace ail
