// The signals that end a desktop session (SIGTERM, SIGHUP) and Ctrl+C in a terminal (SIGINT)
// become the game's own quit request, the same as closing its window: every screen sees it at
// its next frame and the game saves and ends normally.
#pragma once

namespace platform {

// Installs the handlers (and keeps SDL from installing its own). A signal the game was started
// with ignored (nohup) stays ignored. A broken log pipe no longer ends the game either, so a
// session that takes its terminal away with it still gets its save.
void CatchQuitSignals();
// The signal that asked the game to quit, 0 while none has.
int QuitSignal();
// True once a quit signal has arrived; the first call that sees it writes it to the log.
bool TakeQuitSignal();

}  // namespace platform
