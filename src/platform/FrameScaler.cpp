/*
 * Fits the frame into the output as a centred letterbox, maps output points back to frame pixels,
 * and scales the frame into the output bilinearly. fit gives the box that toFrame, affected and
 * scale all take, and affected gives the output area for scale to redraw after part of the frame
 * changed. scale keeps sample tables for the box's size while the sizes stay, and the last two
 * frame rows already scaled across.
 */
#include "platform/FrameScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// p + (q - p) * w / 256 on all three channels at once, two of them in one word.
inline uint32_t mix(uint32_t p, uint32_t q, uint32_t w) {
  // Each channel sits in its own 16-bit lane and keep + w = 256, so no product spills into the
  // next lane. w = 0 returns p exactly, and the top byte of the result is 0. With p = 0, q = 0xFF
  // and w = 128 the low lane gives (255 * 128) >> 8 = 127.
  const uint32_t keep = 256 - w;
  const uint32_t rb = (((p & 0xFF00FFu) * keep + (q & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const uint32_t g = (((p & 0x00FF00u) * keep + (q & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return rb | g;
}

}  // namespace

Letterbox Letterbox::fit(int outW, int outH, int frameW, int frameH) {
  Letterbox box;
  // Any size of zero or less gives an all-zero box, which toFrame passes through and affected and
  // scale treat as nothing to draw.
  if (outW <= 0 || outH <= 0 || frameW <= 0 || frameH <= 0) return box;
  // Compared as whole numbers, so a window of exactly the frame's shape has no bars.
  if (int64_t{outW} * frameH <= int64_t{outH} * frameW) {
    box.width = outW;
    box.height = int(std::lround(double(outW) * frameH / frameW));
  } else {
    // Output wider than the frame's shape: for 1920x1080 and 640x480, 921600 > 691200, so height
    // 1080, width 1440, x 240, y 0.
    box.height = outH;
    box.width = int(std::lround(double(outH) * frameW / frameH));
  }
  box.width = std::clamp(box.width, 1, outW);
  box.height = std::clamp(box.height, 1, outH);
  box.x = (outW - box.width) / 2;
  box.y = (outH - box.height) / 2;
  return box;
}

void FrameScaler::toFrame(const Letterbox& box, int frameW, int frameH, int x, int y, int& frameX,
                          int& frameY) {
  if (box.width <= 0 || box.height <= 0) {
    frameX = x;
    frameY = y;
    return;
  }
  // Points left of or above the box map to -1 and clamp to 0; with the box above, x = 960 gives
  // 720 * 640 / 1440 = 320, and x = 1900 gives 737, clamped to 639.
  const auto map = [](int at, int start, int size, int frame) {
    const int64_t inside = int64_t{at} - start;
    const int64_t mapped = inside >= 0 ? inside * frame / size : -1;
    return int(std::clamp<int64_t>(mapped, 0, frame - 1));
  };
  frameX = map(x, box.x, box.width, frameW);
  frameY = map(y, box.y, box.height, frameH);
}

PixelRect FrameScaler::affected(const Letterbox& box, int frameW, int frameH,
                                const PixelRect& changed) {
  if (changed.empty() || box.width <= 0 || box.height <= 0) return {};
  if (box.unscaled(frameW, frameH))
    return {box.x + changed.x, box.y + changed.y, changed.width, changed.height};
  // A frame pixel reaches the output pixels whose sample lies less than one pixel from it.
  const auto range = [](int start, int end, int frame, int out, int& from, int& to) {
    // With k = 1440 / 640 = 2.25, frame columns 10..20 give floor(9 * 2.25) = 20 to ceil(21 *
    // 2.25) = 48, relative to the box until box.x is added.
    const double k = double(out) / frame;
    from = std::max(0, int(std::floor((start - 1) * k)));
    to = std::min(out, int(std::ceil((end + 1) * k)));
  };
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  range(changed.x, changed.x + changed.width, frameW, box.width, x0, x1);
  range(changed.y, changed.y + changed.height, frameH, box.height, y0, y1);
  return {box.x + x0, box.y + y0, x1 - x0, y1 - y0};
}

void FrameScaler::Axis::build(int frame, int out) {
  if (frame == frameSize && out == outSize) return;
  frameSize = frame;
  outSize = out;
  first.resize(size_t(out));
  weight.resize(size_t(out));
  for (int o = 0; o < out; ++o) {
    // The centre of output pixel o, in frame pixels, measured from the first pixel's centre.
    const double at = std::max(0.0, (o + 0.5) * frame / out - 0.5);
    // For frame 640 and out 1440, o = 10 gives at ≈ 4.17: index 4, weight round(0.17 * 256) = 43.
    // A weight that rounds to 256 moves to the next pixel, and the last pixel is taken alone.
    int index = int(at);
    uint32_t w = uint32_t(std::lround((at - index) * 256));
    if (w == 256) {
      ++index;
      w = 0;
    }
    if (index >= frame - 1) {
      index = frame - 1;
      w = 0;
    }
    first[size_t(o)] = index;
    weight[size_t(o)] = w;
  }
}

void FrameScaler::horizontal(const uint32_t* row, int x0, int x1, uint32_t* into) const {
  // o counts columns from the box's left edge; the neighbour is clamped to the row's last pixel.
  const int last = across_.frameSize - 1;
  for (int o = x0; o < x1; ++o) {
    const int i = across_.first[size_t(o)];
    *into++ = mix(row[i], row[std::min(i + 1, last)], across_.weight[size_t(o)]);
  }
}

void FrameScaler::scale(const PixelView& frame, const Letterbox& box, const PixelView& out,
                        const PixelRect& region) {
  // Only what lies in the letterbox and the output.
  const int left = std::max({region.x, box.x, 0});
  const int top = std::max({region.y, box.y, 0});
  const int right = std::min({region.x + region.width, box.x + box.width, out.width});
  const int bottom = std::min({region.y + region.height, box.y + box.height, out.height});
  if (left >= right || top >= bottom || !frame.pixels || !out.pixels) return;
  const int x0 = left - box.x, x1 = right - box.x;
  if (box.unscaled(frame.width, frame.height)) {
    for (int y = top; y < bottom; ++y)
      std::memcpy(out.pixels + size_t(y) * size_t(out.pitch) + size_t(left),
                  frame.pixels + size_t(y - box.y) * size_t(frame.pitch) + size_t(x0),
                  size_t(right - left) * sizeof(uint32_t));
    return;
  }
  across_.build(frame.width, box.width);
  down_.build(frame.height, box.height);
  const size_t span = size_t(x1 - x0);
  upper_.resize(span);
  lower_.resize(span);
  // The cached rows are dropped on each call, since the frame's pixels may have changed since the
  // last.
  upperRow_ = lowerRow_ = -1;
  const auto rowOf = [&](int index) { return frame.pixels + size_t(index) * size_t(frame.pitch); };
  for (int y = top; y < bottom; ++y) {
    const int o = y - box.y;
    const int r0 = down_.first[size_t(o)];
    const int r1 = std::min(r0 + 1, frame.height - 1);
    // Neighbouring output rows share frame rows: scale each frame row across once.
    if (upperRow_ != r0) {
      // Scaling down, the row that was below becomes the upper one, so a swap saves scaling it
      // again; scaling up, r0 often repeats and nothing is scaled again.
      if (lowerRow_ == r0) {
        std::swap(upper_, lower_);
        std::swap(upperRow_, lowerRow_);
      } else {
        horizontal(rowOf(r0), x0, x1, upper_.data());
        upperRow_ = r0;
      }
    }
    if (lowerRow_ != r1) {
      horizontal(rowOf(r1), x0, x1, lower_.data());
      lowerRow_ = r1;
    }
    const uint32_t w = down_.weight[size_t(o)];
    uint32_t* into = out.pixels + size_t(y) * size_t(out.pitch) + size_t(left);
    const uint32_t* a = upper_.data();
    const uint32_t* b = lower_.data();
    for (size_t i = 0; i < span; ++i) into[i] = mix(a[i], b[i], w);
  }
}

}  // namespace platform
