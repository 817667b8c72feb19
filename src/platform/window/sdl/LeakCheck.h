#pragma once
// Sanitizer builds: keeps what the GL driver and SDL's D-Bus connection hold for the life of the
// process (libraries we cannot fix) out of the leak check at exit, so it reports only ours.
// Outside sanitizer builds this does nothing.
namespace ail {

// Keeps the GL driver that opening a window loaded mapped until the process ends. Mesa unloads it
// when SDL closes the display, which leaves the blocks it keeps for the process unreferenced (a
// leak report from an unknown module). Window::Open calls it once the window exists.
void KeepGlDriverForLeakCheck();

}  // namespace ail
