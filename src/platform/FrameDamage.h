// Where a frame differs from the one before, told from the two lists of draws that made them.
// Draws that appear in both lists in the same order paint the same pixels; only the places of
// the others (the snow that moved, the digit that turned) are drawn again, clipped. A clipped
// software draw is exact only when it copies pixels one to one, so every scaled, turned or
// mirrored picture, line and shape that touches a place to redraw is taken into it whole.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/DrawCommand.h"

namespace platform {

class FrameDamage {
 public:
  // Fills `rects` with the places of a width x height frame that `now` must draw again over
  // what `before` drew. Returns false when all of it must be drawn (lists that do not begin
  // with a clear, or changes spread over most of the frame).
  bool compute(std::span<const DrawCommand> before, std::span<const DrawCommand> now, int width,
               int height, std::vector<SDL_Rect>& rects);

  // The pixels a draw can change: its bounding box within the frame (empty when none).
  static SDL_Rect bounds(const DrawCommand& command, int width, int height);
  // Whether a draw clipped to any rectangle paints exactly what it paints unclipped there.
  static bool clipSafe(const DrawCommand& command);
  // Whether two draws paint the same pixels (the same picture, unchanged, drawn alike).
  static bool same(const DrawCommand& a, const DrawCommand& b);

 private:
  // Marks the draws of `now` that match draws of `before` in order.
  void match(std::span<const DrawCommand> before, std::span<const DrawCommand> now);
  // Merges until no two rectangles meet and no unsafe draw of `now` straddles one.
  void settle(std::span<const DrawCommand> now, int width, int height,
              std::vector<SDL_Rect>& rects) const;

  std::unordered_map<size_t, std::vector<int>> byHash_;
  std::vector<char> matchedBefore_, matchedNow_;
};

}  // namespace platform
