/*
 * Shows a 32-bit frame surface in a window by comparing it with a copy of the frame shown last, in
 * 32-pixel squares, and scaling only the squares that differ into the window's letterbox through
 * FrameScaler. When the window surface is not plain xRGB, the scaled pixels go through converted_
 * and SDL_ConvertPixels. present forces a whole send when the window surface or its size changed,
 * after invalidate(), or after a failed window update. A whole send blacks out the window and
 * updates it as one rectangle.
 */
#include "platform/WindowPresenter.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Frames are compared in squares of this many pixels: small enough that falling snow sends
// little, large enough that a frame that changed all over sends few rectangles.
constexpr int kTile = 32;

// Only the colour masks are checked, so xRGB and ARGB window surfaces are both written directly.
bool plainXrgb(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000u && format.Gmask == 0x00FF00u &&
         format.Bmask == 0x0000FFu;
}

// SDL gives the pitch in bytes; dividing by 4 gives it in 32-bit pixels, as PixelView expects.
PixelView viewOf(SDL_Surface* surface) {
  return PixelView{static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                   surface->pitch / 4};
}

}  // namespace

void WindowPresenter::collectChanges(const PixelView& frame, std::vector<uint32_t>& shown,
                                     std::vector<PixelRect>& changes) {
  changes.clear();
  const size_t width = size_t(frame.width);
  // An empty or differently sized copy is refilled from the whole frame, and the whole frame is
  // reported as one change.
  if (shown.size() != width * size_t(frame.height)) {
    shown.assign(width * size_t(frame.height), 0u);
    changes.push_back({0, 0, frame.width, frame.height});
    for (int y = 0; y < frame.height; ++y)
      std::memcpy(&shown[size_t(y) * width], frame.pixels + size_t(y) * size_t(frame.pitch),
                  width * sizeof(uint32_t));
    return;
  }
  for (int top = 0; top < frame.height; top += kTile) {
    // The last band may be shorter; for a 600-row frame the band at top 576 has 24 rows.
    const int rows = std::min(kTile, frame.height - top);
    int runStart = -1;
    // The step where left equals the width compares nothing, so a run still open there is closed.
    for (int left = 0; left <= frame.width; left += kTile) {
      bool changed = false;
      if (left < frame.width) {
        const size_t bytes = size_t(std::min(kTile, frame.width - left)) * sizeof(uint32_t);
        for (int y = top; y < top + rows; ++y) {
          uint32_t* was = &shown[size_t(y) * width + size_t(left)];
          const uint32_t* now = frame.pixels + size_t(y) * size_t(frame.pitch) + size_t(left);
          // The rows above y already match, so copying from y to the band's end brings the whole
          // square up to date.
          if (std::memcmp(was, now, bytes) != 0) {
            // The rest of the square is copied too, as it is sent whole.
            for (int r = y; r < top + rows; ++r)
              std::memcpy(&shown[size_t(r) * width + size_t(left)],
                          frame.pixels + size_t(r) * size_t(frame.pitch) + size_t(left), bytes);
            changed = true;
            break;
          }
        }
      }
      if (changed && runStart < 0) runStart = left;
      if (!changed && runStart >= 0) {
        // Neighbouring changed squares merge into one rectangle: if only the squares at 64 and 96
        // changed in band 64, the unchanged square at 128 emits {64, 64, 64, 32}.
        changes.push_back({runStart, top, std::min(left, frame.width) - runStart, rows});
        runStart = -1;
      }
    }
  }
}

// The black fill paints the letterbox bars, which scaling never touches. Clearing shown_ makes
// collectChanges copy the whole frame.
void WindowPresenter::sendWhole(SDL_Surface* out, const PixelView& frame) {
  SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  shown_.clear();
  collectChanges(frame, shown_, changes_);  // takes the whole frame as shown
  rects_.assign(1, SDL_Rect{0, 0, out->w, out->h});
  changes_.assign(1, PixelRect{0, 0, frame.width, frame.height});
}

int64_t WindowPresenter::present(SDL_Window* window, SDL_Surface* frameSurface) {
  SDL_Surface* out = window && frameSurface ? SDL_GetWindowSurface(window) : nullptr;
  if (!out || out->w <= 0 || out->h <= 0) return 0;
  const PixelView frame = viewOf(frameSurface);
  const Letterbox box = Letterbox::fit(out->w, out->h, frame.width, frame.height);
  // A new or resized window surface holds none of the frame shown before.
  if (out != lastSurface_ || out->w != lastW_ || out->h != lastH_) whole_ = true;
  lastSurface_ = out;
  lastW_ = out->w;
  lastH_ = out->h;
  // A failed lock returns before shown_ is touched, so the same changes are found on the next
  // call.
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return 0;
  const bool direct = plainXrgb(*out->format);
  if (!direct) converted_.resize(size_t(out->w) * size_t(out->h));
  const PixelView target =
      direct ? viewOf(out) : PixelView{converted_.data(), out->w, out->h, out->w};
  // Taken before the loop because whole_ is reset at once.
  const bool whole = whole_;
  if (whole) {
    sendWhole(out, frame);
    whole_ = false;
  } else {
    collectChanges(frame, shown_, changes_);
    rects_.clear();
  }
  int64_t sent = 0;
  for (const PixelRect& change : changes_) {
    const PixelRect region = FrameScaler::affected(box, frame.width, frame.height, change);
    scaler_.scale(frame, box, target, region);
    if (!direct) {
      const size_t offset = size_t(region.y) * size_t(out->w) + size_t(region.x);
      SDL_ConvertPixels(region.width, region.height, SDL_PIXELFORMAT_RGB888, &converted_[offset],
                        out->w * 4, out->format->format,
                        static_cast<uint8_t*>(out->pixels) + ptrdiff_t{region.y} * out->pitch +
                            ptrdiff_t{region.x} * out->format->BytesPerPixel,
                        out->pitch);
    }
    // A whole send keeps the single window rectangle set by sendWhole.
    if (!whole) rects_.push_back(SDL_Rect{region.x, region.y, region.width, region.height});
    sent += int64_t{region.width} * region.height;
  }
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  // An empty rects_ means the frame did not change, so the window is not updated at all.
  if (rects_.empty()) return 0;
  // A whole send counts every window pixel, bars included.
  if (whole) sent = int64_t{out->w} * out->h;
  // If the update fails, the next call sends everything again.
  if (SDL_UpdateWindowSurfaceRects(window, rects_.data(), int(rects_.size())) != 0) whole_ = true;
  return sent;
}

void WindowPresenter::toFrame(SDL_Window* window, int frameW, int frameH, int& x, int& y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  int frameX = 0, frameY = 0;
  // The letterbox is computed from the window size that SDL_GetWindowSize reports, not from the
  // window surface.
  FrameScaler::toFrame(Letterbox::fit(w, h, frameW, frameH), frameW, frameH, x, y, frameX, frameY);
  x = frameX;
  y = frameY;
}

}  // namespace platform
