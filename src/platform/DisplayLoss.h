// A display that goes away under the game (the X server crashes or the session ends without a
// signal first): nothing can be drawn any more, so the game saves what it can and ends.
#pragma once

#include <functional>

namespace platform {

// The exit status of a run whose display was lost.
inline constexpr int kDisplayLostStatus = 3;

// What to save when the display is lost: profiles and settings. It must not draw.
void OnDisplayLost(std::function<void()> save);
// Arms the watch on the connection of the window just opened (X11; other displays end the
// game through their own close request).
void WatchDisplay();
// True while the game is ending because its display is gone.
bool DisplayLost();
// Logs the loss, saves without drawing and ends the program with kDisplayLostStatus.
[[noreturn]] void EndOnDisplayLost();

}  // namespace platform
