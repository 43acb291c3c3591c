#include "platform/DisplayLoss.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/Log.h"

namespace platform {

namespace {
bool g_lost = false;

std::function<void()>& saveHook() {
  static std::function<void()> save;
  return save;
}

// Xlib calls this once the connection is broken. It must not return: Xlib would end the
// program itself, without a save, or leave it spinning on a dead connection.
int onDisplayIOError(Display* /*display*/) { EndOnDisplayLost(); }
}  // namespace

void OnDisplayLost(std::function<void()> save) { saveHook() = std::move(save); }

void WatchDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  // The libX11 that SDL has loaded already; it stays loaded as long as the program runs.
  static void* lib = SDL_LoadObject("libX11.so.6");
  if (!lib) return;
  using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
  auto setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(lib, "XSetIOErrorHandler"));
  if (setHandler) setHandler(onDisplayIOError);
}

bool DisplayLost() { return g_lost; }

void EndOnDisplayLost() {
  // A save that broke the connection again ends here instead of going round.
  if (g_lost) _exit(kDisplayLostStatus);
  g_lost = true;
  Log("The connection to the display was lost : saving and quitting");
  if (saveHook()) saveHook()();
  std::fflush(stdout);
  _exit(kDisplayLostStatus);
}

}  // namespace platform
