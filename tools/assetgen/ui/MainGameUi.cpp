// The main game's own interface pictures: the top bar with its four labelled counters and the
// animated marker over the selected tile.
#include <cmath>
#include <string>

#include "core/Font.h"
#include "core/Lettering.h"
#include "core/Registry.h"
#include "core/Rng.h"

namespace {

using assetgen::Canvas;
using assetgen::Rgba;

// ---- Top bar --------------------------------------------------------------------------------

constexpr int kBarWidth = 800;
// The bar body fills rows 0 to 44 and the frost fringe in snowEdge hangs into the last 7 rows, so
// icicles longer than that would be cut off.
constexpr int kBarHeight = 51;
constexpr double kBodyBottom = 44;
// The game centres the time, points, stars and level number on these x positions.
constexpr double kSlotX[4] = {111, 287, 464, 624};
// Captions are indexed like kSlotX, and slot() also uses the same index to choose its icon.
const char* const kCaptions[4] = {"TIME", "POINTS", "STARS", "LEVEL"};
constexpr double kSlotHalfWidth = 64;
// The level slot is 152 wide instead of 128, so at x 624 it spans 548 to 700.
constexpr double kLevelSlotHalfWidth = 76;  // "Set 2 · Level 3"
// The pill spans rows 5 to 29, so icons sit centred on row 17 and the caption baseline at 39 falls
// below the pill.
constexpr double kSlotTop = 5, kSlotHeight = 24;

void clockIcon(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  cairo_arc(cr, x, y, 7.5, 0, 2 * M_PI);
  c.radialGradient(
      x - 3, y - 3, 0, x, y, 8,
      {{0, Rgba::hex(0xFFFFFF)}, {0.6, Rgba::hex(0xDCE8F7)}, {1, Rgba::hex(0xB7CDE8)}});
  // Keeping the path lets the same circle be both filled and outlined; the hands then start from
  // the centre, running 5 up and then to the lower right.
  cairo_fill_preserve(cr);
  c.setColor(Rgba::hex(0xA8610B));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y - 5);
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x + 3.5, y + 1.5);
  c.setColor(Rgba::hex(0x14264F));
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void baubleIcon(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, x - 2.5, y - 9.5, 5, 3);
  c.setColor(Rgba::hex(0xFFC94D));
  cairo_fill(cr);
  // The ball path is a lambda so glossyHighlight can rebuild it; the cap is filled first so the
  // ball covers its lower part.
  auto ball = [x, y](cairo_t* t) { cairo_arc(t, x, y + 0.5, 7, 0, 2 * M_PI); };
  ball(cr);
  c.radialGradient(
      x - 2.5, y - 2, 0.5, x, y + 0.5, 7.5,
      {{0, Rgba::hex(0xFF8A8F)}, {0.45, Rgba::hex(0xE8343B)}, {1, Rgba::hex(0x8E1520)}});
  cairo_fill(cr);
  c.glossyHighlight(ball, x - 7, y - 6.5, 14, 14, 0.8);
}

void starIcon(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  auto shape = [x, y](cairo_t* t) { Canvas::star(t, x, y + 0.5, 8.5, 3.9, 5); };
  shape(cr);
  c.radialGradient(
      x - 3, y - 3, 0, x, y, 9,
      {{0, Rgba::hex(0xFFF6CC)}, {0.5, Rgba::hex(0xFFC94D)}, {1, Rgba::hex(0xE89B1E)}});
  // The preserved path lets the outline follow the star exactly.
  cairo_fill_preserve(cr);
  c.setColor(Rgba::hex(0xA8610B));
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void treeIcon(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers are 6 tall, but their tops step by only 4.5, so they overlap by 1.5; half widths grow
    // 4, 6, 8, and the bottom tier ends at y + 6, where the trunk begins.
    double top = y - 9 + tier * 4.5, half = 4 + tier * 2;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, top + 6);
    cairo_line_to(cr, x - half, top + 6);
    cairo_close_path(cr);
  }
  // All three triangles are still one path, so a single gradient fill colours the whole tree
  // evenly.
  c.linearGradient(
      x - 8, y - 9, x + 8, y + 6,
      {{0, Rgba::hex(0x6FD07A)}, {0.5, Rgba::hex(0x3FA34D)}, {1, Rgba::hex(0x23703A)}});
  cairo_fill(cr);
  cairo_rectangle(cr, x - 1.5, y + 6, 3, 3);
  c.setColor(Rgba::hex(0x8A5A35));
  cairo_fill(cr);
  Canvas::star(cr, x, y - 9.5, 2.6, 1.1, 5);
  c.setColor(Rgba::hex(0xFFE9A8));
  cairo_fill(cr);
}

void barBody(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, kBarWidth, kBodyBottom);
  c.linearGradient(0, 0, 0, kBodyBottom,
                   {{0, Rgba::hex(0x3A64A8, 0.96)},
                    {0.45, Rgba::hex(0x21407A, 0.95)},
                    {1, Rgba::hex(0x14264F, 0.95)}});
  cairo_fill(cr);
  // Frosted sheen across the upper half.
  cairo_rectangle(cr, 0, 0, kBarWidth, kBodyBottom * 0.5);
  c.linearGradient(0, 0, 0, kBodyBottom * 0.5,
                   {{0, Rgba::hex(0xFFFFFF, 0.18)}, {1, Rgba::hex(0xFFFFFF, 0.03)}});
  cairo_fill(cr);
  // Rim: light line, then the gold trim.
  cairo_rectangle(cr, 0, kBodyBottom - 3, kBarWidth, 1.2);
  c.setColor(Rgba::hex(0xB7CDE8, 0.55));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kBodyBottom - 1.8, kBarWidth, 1.8);
  c.linearGradient(
      0, 0, kBarWidth, 0,
      {{0, Rgba::hex(0xE89B1E)}, {0.5, Rgba::hex(0xFFE9A8)}, {1, Rgba::hex(0xE89B1E)}});
  cairo_fill(cr);
}

// Frost hanging from the lower edge: small soft drifts and a few icicles, blue-shadowed.
void snowEdge(Canvas& c) {
  cairo_t* cr = c.cr();
  auto fringe = [&](cairo_t* t, double dy) {
    // Seeding inside the lambda makes both calls draw the same bumps and icicles, so the shadow
    // pass lines up with the white pass under it.
    assetgen::Rng rng(51);
    for (double x = -3; x < kBarWidth + 6;) {
      double r = rng.range(2.8, 4.8);
      cairo_new_sub_path(t);
      // With y pointing down, the arc from 0 to pi sweeps through the bottom, giving a half disc
      // that hangs below the body edge.
      cairo_arc(t, x + r, kBodyBottom + dy, r, 0, M_PI);
      cairo_close_path(t);
      if (rng.uniform() < 0.22) {
        // About 22 percent of bumps get an icicle; with length at most 6.5, the icicle tip on the
        // white pass ends no lower than row 50.5.
        double len = rng.range(3.5, kBarHeight - kBodyBottom - 0.5),
               ix = x + r * rng.range(0.6, 1.4);
        cairo_move_to(t, ix - 1.6, kBodyBottom + dy);
        cairo_line_to(t, ix, kBodyBottom + dy + len);
        cairo_line_to(t, ix + 1.6, kBodyBottom + dy);
        cairo_close_path(t);
      }
      x += r * rng.range(1.5, 2.1);
    }
    // This thin strip fills the seam between the body edge and the tops of the half discs.
    cairo_rectangle(t, 0, kBodyBottom - 1.2 + dy, kBarWidth, 1.5);
  };
  // The first pass is shifted 0.8 down and filled in translucent blue, so after the white pass
  // only a thin shadow shows below each drift.
  fringe(cr, 0.8);
  c.setColor(Rgba::hex(0x7E98C0, 0.7));
  cairo_fill(cr);
  fringe(cr, 0);
  c.linearGradient(
      0, kBodyBottom - 1, 0, kBarHeight,
      {{0, Rgba::hex(0xFFFFFF)}, {0.4, Rgba::hex(0xF4F8FF)}, {1, Rgba::hex(0xB7CDE8)}});
  cairo_fill(cr);
}

void slot(Canvas& c, double cx, int index) {
  cairo_t* cr = c.cr();
  // Index 3 is the level slot, the only one given the wider pill.
  const double half = index == 3 ? kLevelSlotHalfWidth : kSlotHalfWidth;
  double x = cx - half, w = 2 * half;
  auto pill = [&](cairo_t* t) {
    Canvas::roundedRect(t, x, kSlotTop, w, kSlotHeight, kSlotHeight / 2);
  };
  pill(cr);
  c.linearGradient(0, kSlotTop, 0, kSlotTop + kSlotHeight,
                   {{0, Rgba::hex(0x050B1C, 0.85)},
                    {0.4, Rgba::hex(0x0B1633, 0.75)},
                    {1, Rgba::hex(0x14264F, 0.7)}});
  cairo_fill(cr);
  // Inset: a dark upper lip and a light lower rim.
  cairo_save(cr);
  pill(cr);
  cairo_clip(cr);
  // Clipped to the pill, this larger pill shifted 1.6 down only shows its stroke along the upper
  // edge, giving the dark lip.
  Canvas::roundedRect(cr, x - 1, kSlotTop + 1.6, w + 2, kSlotHeight + 2, kSlotHeight / 2);
  c.setColor(Rgba::hex(0x000000, 0.45));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  Canvas::roundedRect(cr, x + 0.5, kSlotTop + 0.5, w - 1, kSlotHeight - 1, kSlotHeight / 2);
  // The rim gradient starts fully transparent, so the light rim appears mostly along the lower
  // half.
  c.linearGradient(0, kSlotTop, 0, kSlotTop + kSlotHeight,
                   {{0, Rgba::hex(0xB7CDE8, 0.0)},
                    {0.6, Rgba::hex(0xB7CDE8, 0.1)},
                    {1, Rgba::hex(0xDCE8F7, 0.6)}});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  double ix = x + 14, iy = kSlotTop + kSlotHeight / 2;
  switch (index) {
    case 0:
      clockIcon(c, ix, iy);
      break;
    case 1:
      baubleIcon(c, ix, iy);
      break;
    case 2:
      starIcon(c, ix, iy);
      break;
    // Index 3, the level slot, lands here.
    default:
      treeIcon(c, ix, iy);
      break;
  }

  assetgen::selectFont(cr, assetgen::fonts::UI_BOLD, 11);
  assetgen::Extents e = assetgen::kernedTextExtents(cr, kCaptions[index], 1.6);
  // Subtracting e.x, the text's left bearing, centres the inked glyphs on cx rather than their
  // origin.
  double tx = cx - e.width / 2 - e.x, ty = 39;
  // The caption is drawn twice, first as a dark copy offset 0.8 down and right that shows as a
  // drop shadow.
  assetgen::kernedTextPath(cr, kCaptions[index], tx + 0.8, ty + 0.8, 1.6);
  c.setColor(Rgba::hex(0x050B1C, 0.7));
  cairo_fill(cr);
  assetgen::kernedTextPath(cr, kCaptions[index], tx, ty, 1.6);
  c.setColor(Rgba::hex(0xFFE9A8, 0.95));
  cairo_fill(cr);
}

// A sprig of holly at the left end of the bar.
void holly(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  auto leaf = [&](double angle) {
    // The leaf is built in a frame translated to the sprig's base and rotated, so its gradient
    // also follows the leaf; restore resets the transform before the next leaf.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 4, -5, 10, -5, 16, -1);
    cairo_curve_to(cr, 13, 1, 13, 3, 15, 5);
    cairo_curve_to(cr, 10, 4, 6, 6, 0, 0);
    cairo_close_path(cr);
    c.linearGradient(
        0, -5, 0, 6,
        {{0, Rgba::hex(0x6FD07A)}, {0.5, Rgba::hex(0x3FA34D)}, {1, Rgba::hex(0x123F24)}});
    cairo_fill(cr);
    cairo_restore(cr);
  };
  // Angles are in radians, fanning three leaves out from the same base point.
  leaf(-0.5);
  leaf(0.9);
  leaf(2.6);
  for (auto [bx, by] : {std::pair{0.0, -2.0}, {4.0, 1.5}, {-3.5, 2.5}}) {
    auto berry = [&](cairo_t* t) { cairo_arc(t, x + bx, y + by, 3, 0, 2 * M_PI); };
    berry(cr);
    c.radialGradient(
        x + bx - 1, y + by - 1, 0, x + bx, y + by, 3.2,
        {{0, Rgba::hex(0xFF8A8F)}, {0.5, Rgba::hex(0xE8343B)}, {1, Rgba::hex(0x6E1019)}});
    cairo_fill(cr);
  }
}

// A relaxed level has no clock, so its bar has no time slot.
void topBar(assetgen::Output& out, const char* path, bool withClock) {
  Canvas c(kBarWidth, kBarHeight);
  barBody(c);
  // Without the clock, the loop starts at 1, so the time slot is skipped and the others keep their
  // x positions.
  for (int i = withClock ? 0 : 1; i < 4; ++i) slot(c, kSlotX[i], i);
  // Holly at x 22 sits left of the first slot, which begins at 47.
  holly(c, 22, 20);
  // Snow is drawn last so the fringe overlays the gold trim.
  snowEdge(c);
  out.savePng(path, c);
}

void makeTopBar(assetgen::Output& out) {
  topBar(out, "gfx/gui/mainGame/top.png", true);
  topBar(out, "gfx/gui/mainGame/top_relaxed.png", false);
}
ASSETGEN_REGISTER("top bar", makeTopBar);

// ---- Selection marker -----------------------------------------------------------------------

constexpr int kCell = 42;
constexpr int kFrames = 25;
constexpr int kLoop = 22;  // the game loops frames 0-21

// A point on the marker's rounded-square path, t in [0, 1).
void perimeterPoint(double t, double inset, double& x, double& y) {
  // d is the distance along the four sides, moving clockwise from the top-left corner; fmod wraps
  // values at or above 1, such as t + 0.5. Example with inset 3.5: side 35, t 0.3 gives d 42, edge
  // 1, along 7, so the point is (38.5, 10.5).
  double side = kCell - 2 * inset, d = std::fmod(t, 1.0) * 4 * side;
  int edge = static_cast<int>(d / side);
  double along = d - edge * side;
  switch (edge) {
    case 0:
      x = inset + along;
      y = inset;
      break;
    case 1:
      x = kCell - inset;
      y = inset + along;
      break;
    case 2:
      x = kCell - inset - along;
      y = kCell - inset;
      break;
    default:
      x = inset;
      y = kCell - inset - along;
      break;
  }
}

void markerFrame(Canvas& c, double ox, double t) {
  cairo_t* cr = c.cr();
  // Over t from 0 to 1, pulse runs through one full sine cycle between 0 and 1, so the loop ends
  // where it began.
  double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * t);
  auto frame = [&](cairo_t* tcr) { Canvas::roundedRect(tcr, ox + 3, 3, kCell - 6, kCell - 6, 8); };
  // Warm light spilling inward from the frame, fading toward the tile's centre.
  Canvas light(c.width(), c.height());
  frame(light.cr());
  light.setColor(Rgba::hex(0xFFE9A8, 0.6 + 0.4 * pulse));
  cairo_set_line_width(light.cr(), 4);
  cairo_stroke(light.cr());
  light.blur(2.5);
  cairo_save(cr);
  frame(cr);
  cairo_clip(cr);
  c.paint(light, 0, 0);
  cairo_restore(cr);
  // The 3.6-wide dark stroke sits under the 2.0-wide gold one, leaving a 0.8 dark edge on each
  // side.
  frame(cr);
  c.setColor(Rgba::hex(0xA8610B, 0.9));
  cairo_set_line_width(cr, 3.6);
  cairo_stroke(cr);
  frame(cr);
  c.linearGradient(
      ox, 0, ox + kCell, kCell,
      {{0, Rgba::hex(0xFFFBE8)}, {0.5, Rgba::hex(0xFFC94D)}, {1, Rgba::hex(0xE89B1E)}});
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // Bright corner brackets that breathe with the pulse.
  double len = 7 + 2 * pulse;
  for (int k = 0; k < 4; ++k) {
    // k % 2 picks the right side and k / 2 the bottom; sx and sy point back toward the tile
    // centre.
    double cx = (k % 2) ? ox + kCell - 3 : ox + 3, cy = (k / 2) ? kCell - 3 : 3;
    double sx = (k % 2) ? -1 : 1, sy = (k / 2) ? -1 : 1;
    cairo_move_to(cr, cx, cy + sy * len);
    cairo_line_to(cr, cx, cy + sy * 4);
    // Each bracket runs in from len, rounds the corner with a 4-unit curve, and runs out to len
    // again; len grows from 7 to 9 with the pulse.
    cairo_curve_to(cr, cx, cy, cx, cy, cx + sx * 4, cy);
    cairo_line_to(cr, cx + sx * len, cy);
  }
  c.setColor(Rgba::hex(0xFFFFFF, 0.7 + 0.3 * pulse));
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void makeSelect(assetgen::Output& out) {
  Canvas sheet(kCell * kFrames, kCell);
  for (int f = 0; f < kFrames; ++f) {
    // Frames 22 to 24 reuse the poses of frames 0 to 2, since t wraps at kLoop.
    double t = static_cast<double>(f % kLoop) / kLoop;
    double ox = f * kCell;
    cairo_save(sheet.cr());
    cairo_rectangle(sheet.cr(), ox, 0, kCell, kCell);
    // Clipping to the cell keeps the blurred glow and glints from bleeding into neighbouring
    // frames.
    cairo_clip(sheet.cr());
    markerFrame(sheet, ox, t);
    // Two glints half a loop apart travel the perimeter on opposite sides.
    for (double phase : {0.0, 0.5}) {
      double x, y;
      perimeterPoint(t + phase, 3.5, x, y);
      sheet.glint(ox + x, y, 3.6, 1.6, 0.22, false);
    }
    cairo_restore(sheet.cr());
  }
  // Cell size and frame count are passed along with the sheet of 25 side-by-side frames.
  out.savePng("gfx/gui/mainGame/select.png", sheet, kCell, kCell, kFrames);
}
ASSETGEN_REGISTER("select marker", makeSelect);

}  // namespace
