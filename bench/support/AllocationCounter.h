#pragma once
// Counts heap allocations of the whole benchmark program, for the `allocs_per_step` counter.
// Include from exactly one .cpp of a benchmark program and write AILERON_COUNT_ALLOCATIONS() there.
#include <atomic>
#include <cstdlib>
#include <new>

namespace ail::bench {
inline std::atomic<long long> allocations{0};
}

// GCC cannot see that these deletes pair with the malloc-based news right above them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#define AILERON_COUNT_ALLOCATIONS()                                                 \
  void* operator new(std::size_t size) {                                            \
    ::ail::bench::allocations.fetch_add(1, std::memory_order_relaxed);              \
    if (void* p = std::malloc(size ? size : 1)) return p;                           \
    throw std::bad_alloc();                                                         \
  }                                                                                 \
  void* operator new[](std::size_t size) { return ::operator new(size); }           \
  void operator delete(void* p) noexcept { std::free(p); }                          \
  void operator delete[](void* p) noexcept { std::free(p); }                        \
  void operator delete(void* p, std::size_t) noexcept { std::free(p); }             \
  void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
