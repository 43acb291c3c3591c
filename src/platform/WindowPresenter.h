// Shows the finished software frame in its window: scaled once to the window's letterbox, and
// only where it differs from the frame shown before. A frame identical to the last costs one
// comparison and sends nothing to the window system.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/FrameScaler.h"

namespace platform {

class WindowPresenter {
 public:
  // Shows `frame` (32-bit xRGB) in `window`; returns the number of output pixels sent.
  int64_t present(SDL_Window* window, SDL_Surface* frame);
  // The window lost what it showed (exposed, resized, switched mode): show all of it next time.
  void invalidate() { whole_ = true; }
  // The frame pixel under window point (x, y).
  void toFrame(SDL_Window* window, int frameW, int frameH, int& x, int& y) const;

  // The frame rectangles that differ from `shown` (pitch in pixels, frame size), copied into
  // `shown` as they are found. Public for tests.
  static void collectChanges(const PixelView& frame, std::vector<uint32_t>& shown,
                             std::vector<PixelRect>& changes);

 private:
  void sendWhole(SDL_Surface* out, const PixelView& frame);

  FrameScaler scaler_;
  std::vector<uint32_t> shown_;  // the frame as shown last
  std::vector<PixelRect> changes_;
  std::vector<SDL_Rect> rects_;
  std::vector<uint32_t> converted_;  // scaled pixels for a window of another pixel format
  SDL_Surface* lastSurface_ = nullptr;
  int lastW_ = 0, lastH_ = 0;
  bool whole_ = true;
};

}  // namespace platform
