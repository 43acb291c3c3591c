// The finished frame scaled once to the window: where it lands (a letterbox that keeps its
// shape), which frame pixel the pointer is over, and the bilinear scaling itself. Every output
// pixel is sampled from its own position in the frame, never from a neighbour's, so any part
// of the output can be redrawn alone and still meet the rest without a seam.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // in output pixels

  // The largest frameW x frameH shape that fits outW x outH, centred.
  static Letterbox fit(int outW, int outH, int frameW, int frameH);
  bool unscaled(int frameW, int frameH) const { return width == frameW && height == frameH; }
};

// A 32-bit picture in memory: pixels 0x??RRGGBB, `pitch` in pixels.
struct PixelView {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

class FrameScaler {
 public:
  // The frame pixel under output point (x, y); outside the letterbox it is the nearest edge.
  static void toFrame(const Letterbox& box, int frameW, int frameH, int x, int y, int& frameX,
                      int& frameY);

  // The output pixels (inside the letterbox, relative to the output) that frame rectangle
  // `changed` can affect.
  static PixelRect affected(const Letterbox& box, int frameW, int frameH, const PixelRect& changed);

  // Draws the part `region` of the scaled frame (output pixels, inside `box`) into `out`.
  void scale(const PixelView& frame, const Letterbox& box, const PixelView& out,
             const PixelRect& region);

 private:
  // For each output column (or row) of the letterbox: the first frame pixel it samples and
  // the weight (0-256) of the one after it.
  struct Axis {
    int frameSize = 0, outSize = 0;
    std::vector<int> first;
    std::vector<uint32_t> weight;
    void build(int frame, int out);
  };
  void horizontal(const uint32_t* row, int x0, int x1, uint32_t* into) const;

  Axis across_, down_;
  std::vector<uint32_t> upper_, lower_;  // the two frame rows of an output row, scaled across
  int upperRow_ = -1, lowerRow_ = -1;
};

}  // namespace platform
