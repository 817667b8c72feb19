#include "platform/audio/openal/AlsaMessages.h"

#include <fmt/format.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace ail {

#if defined(__linux__)
namespace {

// libasound's own declarations (alsa/error.h, alsa/control.h); it is opened at run time, as
// OpenAL Soft opens it, so the game starts on machines without it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(AlsaErrorHandler);
using StrError = const char* (*)(int);
using CardNext = int (*)(int*);

struct Collected {
  std::mutex mutex;  // OpenAL's mixer thread may report too
  std::vector<std::string> messages;
  StrError strerror = nullptr;
};

Collected& State() {
  static Collected state;
  return state;
}

// Words as libasound's default handler writes them, so a reported line reads as usual.
void Collect(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Collected& state = State();
  std::string message = fmt::format("ALSA lib {}:{}:({}) {}", file, line, function, text);
  if (err != 0 && state.strerror) message += fmt::format(": {}", state.strerror(err));
  std::lock_guard lock(state.mutex);
  state.messages.push_back(std::move(message));
}

template <class F>
F Symbol(void* library, const char* name) {
  return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

}  // namespace

AlsaMessages::AlsaMessages() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
  auto set = Symbol<SetErrorHandler>(library_, "snd_lib_error_set_handler");
  if (!set) return;
  State().strerror = Symbol<StrError>(library_, "snd_strerror");
  set(&Collect);
}

AlsaMessages::~AlsaMessages() {
  if (auto set = Symbol<SetErrorHandler>(library_, "snd_lib_error_set_handler")) set(nullptr);  // the default again
  Take();
  if (library_) dlclose(library_);  // OpenAL Soft holds its own reference
}

std::vector<std::string> AlsaMessages::Take() {
  Collected& state = State();
  std::lock_guard lock(state.mutex);
  return std::exchange(state.messages, {});
}

bool AlsaMessages::HasCard() const {
  auto next = Symbol<CardNext>(library_, "snd_card_next");
  int card = -1;
  return next && next(&card) == 0 && card >= 0;
}

#else

AlsaMessages::AlsaMessages() = default;
AlsaMessages::~AlsaMessages() = default;
std::vector<std::string> AlsaMessages::Take() { return {}; }
bool AlsaMessages::HasCard() const { return false; }

#endif

}  // namespace ail
