#include "platform/window/sdl/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace ail {

#if defined(__SANITIZE_ADDRESS__)

// Mesa 22.3's DRI driver (swrast_dri.so under Xvfb) keeps a 128-byte array and two 56-byte blocks
// from screen set-up for the life of the process, referenced from its own data: unmapped at
// display close, they read as a 240-byte leak; mapped, they are simply reachable.
void KeepGlDriverForLeakCheck() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(out)->emplace_back(name);
        return 0;
      },
      &drivers);
  // Outside the iteration, which holds the loader's lock. The handle is never closed on purpose.
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace ail

// The leak check's built-in suppressions (what LSAN_OPTIONS=suppressions=FILE would add), so every
// sanitizer run of the program and of the tests has them. Each names one library we cannot fix.
extern "C" const char* __lsan_default_suppressions() {
  // SDL 2.26 closes its D-Bus connection on SDL_Quit but never calls dbus_shutdown() (it leaves
  // that process-wide teardown to the program, and loads libdbus privately), so libdbus's read
  // buffer (1032 bytes) stays allocated and unreferenced.
  return "leak:libdbus-1.so\n";
}

#else

void KeepGlDriverForLeakCheck() {}

}  // namespace ail

#endif
