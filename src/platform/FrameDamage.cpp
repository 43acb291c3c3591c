/*
 * Works out which parts of a frame must be drawn again by comparing its list of draws with the
 * previous frame's. match pairs equal draws of the two lists in order, using a hash to find
 * candidates and same to confirm them. compute takes the boxes of every unpaired draw from either
 * list, and settle merges the boxes that overlap and takes in whole any draw that cannot be
 * clipped exactly. compute returns false when the result has too many rectangles or covers too
 * much of the frame. byHash_ and the two match vectors are reused from call to call.
 */
#include "platform/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/ImageData.h"

namespace platform {

namespace {

// Past this many places, or this share of the frame, drawing it all is as cheap.
constexpr size_t kMostRects = 48;
constexpr double kMostShare = 0.6;

size_t mixHash(size_t seed, size_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// Folds the bytes into one number as a base-131 polynomial, then mixes that into the seed.
size_t hashBytes(size_t seed, const void* data, size_t size) {
  size_t value = 0;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) value = value * 131 + bytes[i];
  return mixHash(seed, value);
}

// Covers only part of what same compares (not angle, version, centre or points); draws that differ
// only there share a bucket, and same tells them apart.
size_t hashOf(const DrawCommand& c) {
  size_t h = std::hash<const void*>{}(c.image.get());
  h = mixHash(h, size_t(c.kind) | size_t(c.blend) << 8 | size_t(c.flip) << 16);
  h = hashBytes(h, &c.dst, sizeof c.dst);
  h = hashBytes(h, &c.src, sizeof c.src);
  h = hashBytes(h, &c.color, sizeof c.color);
  return mixHash(h, size_t(c.frame));
}

// Overlap with positive area only: {0,0,10,10} and {10,0,5,5} share an edge but do not meet, since
// 10 < 10 fails.
bool meets(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

bool samePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

bool FrameDamage::same(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || a.blend != b.blend || a.flip != b.flip || a.image != b.image ||
      a.frame != b.frame || a.version != b.version || a.angle != b.angle ||
      std::memcmp(&a.color, &b.color, sizeof a.color) != 0 ||
      std::memcmp(&a.src, &b.src, sizeof a.src) != 0)
    return false;
  if (a.dst.x != b.dst.x || a.dst.y != b.dst.y || a.dst.w != b.dst.w || a.dst.h != b.dst.h ||
      !samePoint(a.center, b.center))
    return false;
  for (int i = 0; i < 4; ++i)
    if (!samePoint(a.points[i], b.points[i])) return false;
  return true;
}

bool FrameDamage::clipSafe(const DrawCommand& c) {
  switch (c.kind) {
    // A clear or a filled rectangle gives every pixel it covers the same value, so a clip only
    // leaves pixels out.
    case DrawCommand::Kind::Clear:
    case DrawCommand::Kind::FillRect:
      return true;
    case DrawCommand::Kind::Texture:
      // One source pixel to one screen pixel: the clip only leaves some out.
      return c.angle == 0 && c.flip == SDL_FLIP_NONE && int(c.dst.w) == c.src.w &&
             int(c.dst.h) == c.src.h;
    default:
      return false;
  }
}

SDL_Rect FrameDamage::bounds(const DrawCommand& c, int width, int height) {
  float left = 0, top = 0, right = float(width), bottom = float(height);
  switch (c.kind) {
    case DrawCommand::Kind::Clear:
      break;
    case DrawCommand::Kind::Texture:
    case DrawCommand::Kind::FillRect:
      left = c.dst.x;
      top = c.dst.y;
      right = c.dst.x + c.dst.w;
      bottom = c.dst.y + c.dst.h;
      // For a 10x4 dst at (20,30) turned about centre (5,2), reach = hypot(5,2) ≈ 5.39, giving
      // 19.61..30.39 across and 26.61..37.39 down, and 18..32 and 25..39 after the widening below.
      if (c.angle != 0) {
        // Turned about its centre point: within the circle that reaches its farthest corner.
        const float reach = std::hypot(std::max(c.center.x, c.dst.w - c.center.x),
                                       std::max(c.center.y, c.dst.h - c.center.y));
        left = c.dst.x + c.center.x - reach;
        right = c.dst.x + c.center.x + reach;
        top = c.dst.y + c.center.y - reach;
        bottom = c.dst.y + c.center.y + reach;
      }
      break;
    case DrawCommand::Kind::Quad:
    case DrawCommand::Kind::Line: {
      const int corners = c.kind == DrawCommand::Kind::Quad ? 4 : 2;
      left = right = c.points[0].x;
      top = bottom = c.points[0].y;
      for (int i = 1; i < corners; ++i) {
        left = std::min(left, c.points[i].x);
        right = std::max(right, c.points[i].x);
        top = std::min(top, c.points[i].y);
        bottom = std::max(bottom, c.points[i].y);
      }
      right += 1;  // a line's last pixel
      bottom += 1;
      break;
    }
  }
  if (!(left < right && top < bottom)) return SDL_Rect{0, 0, 0, 0};  // NaN or empty
  // A pixel more on every side: the renderer's own rounding stays inside.
  const int x0 = std::max(0, int(std::floor(std::max(left, -1e6f))) - 1);
  const int y0 = std::max(0, int(std::floor(std::max(top, -1e6f))) - 1);
  // The ±1e6 limits keep huge or infinite coordinates in int range before the casts; a box wholly
  // outside the frame then fails the test below.
  const int x1 = std::min(width, int(std::ceil(std::min(right, 1e6f))) + 1);
  const int y1 = std::min(height, int(std::ceil(std::min(bottom, 1e6f))) + 1);
  if (x0 >= x1 || y0 >= y1) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void FrameDamage::match(std::span<const DrawCommand> before, std::span<const DrawCommand> now) {
  for (auto& [hash, indices] : byHash_) indices.clear();
  // Indices go in ascending order, so every bucket is sorted, as upper_bound needs.
  for (size_t i = 0; i < before.size(); ++i) byHash_[hashOf(before[i])].push_back(int(i));
  matchedBefore_.assign(before.size(), 0);
  matchedNow_.assign(now.size(), 0);
  // last is the before-index of the latest pair; each new pair must lie after it, so the pairs
  // keep their order in both lists. Each draw of now takes the earliest equal draw of before past
  // last.
  int last = -1;
  for (size_t i = 0; i < now.size(); ++i) {
    const auto found = byHash_.find(hashOf(now[i]));
    if (found == byHash_.end()) continue;
    const std::vector<int>& candidates = found->second;
    auto at = std::upper_bound(candidates.begin(), candidates.end(), last);
    for (; at != candidates.end(); ++at)
      if (same(before[size_t(*at)], now[i])) break;
    if (at == candidates.end()) continue;
    last = *at;
    matchedBefore_[size_t(last)] = 1;
    matchedNow_[i] = 1;
  }
}

void FrameDamage::settle(std::span<const DrawCommand> now, int width, int height,
                         std::vector<SDL_Rect>& rects) const {
  // Repeats until a full pass neither merges two rectangles nor adds a draw's box.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (meets(rects[i], rects[j])) {
          rects[i] = unite(rects[i], rects[j]);
          rects.erase(rects.begin() + std::ptrdiff_t(j));
          j = i;  // the grown rectangle may meet earlier ones now
          changed = true;
        }
    for (const DrawCommand& command : now) {
      if (clipSafe(command)) continue;
      const SDL_Rect box = bounds(command, width, height);
      if (box.w <= 0) continue;
      // After the merges no two rectangles overlap, so a box inside one rectangle touches only
      // that one and needs nothing more; a box that touches none is left out.
      size_t touching = 0, inside = 0;
      for (const SDL_Rect& r : rects)
        if (meets(r, box)) {
          ++touching;
          inside += contains(r, box);
        }
      if (touching == 0 || (touching == 1 && inside == 1)) continue;
      rects.push_back(box);  // merged with what it touches on the next pass
      changed = true;
    }
  }
}

bool FrameDamage::compute(std::span<const DrawCommand> before, std::span<const DrawCommand> now,
                          int width, int height, std::vector<SDL_Rect>& rects) {
  rects.clear();
  const auto clears = [](std::span<const DrawCommand> list) {
    return !list.empty() && list.front().kind == DrawCommand::Kind::Clear;
  };
  // Without the same clear at the start of both lists, the previous frame is no common ground to
  // draw over, so all of it is drawn.
  if (!clears(before) || !clears(now) || !same(before.front(), now.front())) return false;
  match(before, now);
  const auto add = [&](const DrawCommand& command) {
    const SDL_Rect box = bounds(command, width, height);
    if (box.w > 0 && box.h > 0) rects.push_back(box);
  };
  // A draw of before with no partner is gone and its place must be repainted; a draw of now with
  // no partner is new.
  for (size_t i = 0; i < before.size(); ++i)
    if (!matchedBefore_[i]) add(before[i]);
  for (size_t i = 0; i < now.size(); ++i)
    if (!matchedNow_[i]) add(now[i]);
  // More than 4 * 48 = 192 boxes means a full redraw without paying for settle's pairwise merging.
  if (rects.size() > 4 * kMostRects) return false;
  settle(now, width, height, rects);
  double area = 0;
  for (const SDL_Rect& r : rects) area += double(r.w) * double(r.h);
  // At most 48 rectangles; for a 640x480 frame they may cover at most 0.6 * 307200 = 184320
  // pixels.
  return rects.size() <= kMostRects && area <= kMostShare * width * height;
}

}  // namespace platform
