#include "platform/QuitRequest.h"

#include <SDL.h>

#include <csignal>

#include "platform/Log.h"

namespace {
volatile std::sig_atomic_t g_quitSignal = 0;
bool g_quitLogged = false;
}  // namespace

// Runs between any two instructions of the game: it only records which signal came.
extern "C" void glimmerfirOnQuitSignal(int number) { g_quitSignal = number; }

namespace platform {

namespace {
const char* signalName(int number) {
  switch (number) {
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    case SIGINT:
      return "SIGINT";
    default:
      return "a signal";
  }
}
}  // namespace

void CatchQuitSignals() {
  // SDL would otherwise turn SIGINT and SIGTERM into its own quit event, and only while its
  // video is up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction old {};
    if (sigaction(number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = glimmerfirOnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

int QuitSignal() { return g_quitSignal; }

bool TakeQuitSignal() {
  const int number = g_quitSignal;
  if (number == 0) return false;
  if (!g_quitLogged) {
    g_quitLogged = true;
    Logf("%s : quitting, as on closing the window", signalName(number));
  }
  return true;
}

}  // namespace platform
