#include "game/HeapCounter.h"

#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace ail::test::heap {

namespace {
constexpr int kMaxFrames = 24;

std::atomic<bool> armed{false};
std::atomic<long long> count{0};
void* frames[kMaxFrames];
int frameCount = 0;
thread_local bool inside = false;  // backtrace itself may allocate

void Count() {
  if (!armed.load(std::memory_order_relaxed) || inside) return;
  inside = true;
  if (count.fetch_add(1, std::memory_order_relaxed) == 0) frameCount = backtrace(frames, kMaxFrames);
  inside = false;
}
}  // namespace

void Arm() {
  void* warm[2];
  backtrace(warm, 2);  // loads the unwinder now rather than inside the first counted allocation
  frameCount = 0;
  count = 0;
  armed = true;
}

long long Disarm() {
  armed = false;
  return count.load();
}

}  // namespace ail::test::heap

#if defined(__SANITIZE_ADDRESS__)

#include <sanitizer/common_interface_defs.h>

#include <string_view>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace ail::test::heap {
namespace {
void OnMalloc(const volatile void*, size_t) { Count(); }
void OnFree(const volatile void*) {}  // the sanitizer installs a pair or nothing
[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace

std::string FirstAllocationStack() {
  std::string out;
  for (int k = 0; k < frameCount; ++k) {
    char line[512];
    // Return addresses point after the call; one byte back lands on the calling line.
    __sanitizer_symbolize_pc(static_cast<char*>(frames[k]) - 1, "%F %L", line, sizeof line);
    std::string_view frame(line);
    if (frame.find("testing::") != std::string_view::npos) break;  // the test runner from here on
    if (frame.find("libsanitizer") == std::string_view::npos && frame.find("HeapCounter") == std::string_view::npos)
      out.append(frame).append("\n");
  }
  return out;
}
}  // namespace ail::test::heap

#else

namespace ail::test::heap {
std::string FirstAllocationStack() {
  std::string out;
  if (frameCount == 0) return out;
  char** names = backtrace_symbols(frames, frameCount);
  for (int k = 1; names && k < frameCount; ++k) out += std::string(names[k]) + '\n';
  std::free(names);
  return out;
}
}  // namespace ail::test::heap

// GCC cannot see that these deletes pair with the malloc-based news right above them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ail::test::heap::Count();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ail::test::heap::Count();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#endif
