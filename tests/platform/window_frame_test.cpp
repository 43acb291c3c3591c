// The frame scaled once to the window: where it lands, where the pointer maps, that pictures
// which meet in the frame still meet on any screen, and that only what changed is sent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/FrameScaler.h"
#include "platform/ImageData.h"
#include "platform/Renderer.h"
#include "platform/WindowPresenter.h"
#include "platform/platform.h"

namespace {

using namespace platform;

struct Screen {
  int width, height;
  Letterbox box;
};

// The screens the game meets: its own window and three common monitors.
const Screen kScreens[] = {
    {800, 600, {0, 0, 800, 600}},
    {1920, 1080, {240, 0, 1440, 1080}},
    {1366, 768, {171, 0, 1024, 768}},
    {1280, 1024, {0, 32, 1280, 960}},
};

TEST(WindowFrameTest, TheFrameKeepsItsShapeCentredAndThePointerMapsToThePixelUnderIt) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const Letterbox box = Letterbox::fit(s.width, s.height, 800, 600);
    EXPECT_EQ(box.x, s.box.x);
    EXPECT_EQ(box.y, s.box.y);
    EXPECT_EQ(box.width, s.box.width);
    EXPECT_EQ(box.height, s.box.height);
    struct Case {
      int x, y, frameX, frameY;
    };
    const Case cases[] = {
        {box.x, box.y, 0, 0},
        {box.x + box.width - 1, box.y + box.height - 1, 799, 599},
        {box.x + box.width / 2, box.y + box.height / 2, 400, 300},
        {0, 0, 0, 0},                           // in a bar: the nearest edge
        {s.width - 1, s.height - 1, 799, 599},  // likewise
    };
    for (const Case& c : cases) {
      int fx = -1, fy = -1;
      FrameScaler::toFrame(box, 800, 600, c.x, c.y, fx, fy);
      EXPECT_EQ(fx, c.frameX) << c.x << "," << c.y;
      EXPECT_EQ(fy, c.frameY) << c.x << "," << c.y;
    }
  }
  // In a window of the frame's own size every point is its own pixel.
  const Letterbox own = Letterbox::fit(800, 600, 800, 600);
  for (int x = 0; x < 800; x += 7) {
    int fx = -1, fy = -1;
    FrameScaler::toFrame(own, 800, 600, x, x % 600, fx, fy);
    EXPECT_EQ(fx, x);
    EXPECT_EQ(fy, x % 600);
  }
}

std::vector<uint32_t> noise(int width, int height, uint32_t seed) {
  std::vector<uint32_t> pixels(size_t(width) * size_t(height));
  for (uint32_t& p : pixels) {
    seed = seed * 1664525u + 1013904223u;
    p = seed >> 8;
  }
  return pixels;
}

TEST(WindowFrameTest, ScalingOnlyWhatChangedGivesTheSamePictureAsScalingTheWhole) {
  constexpr int kW = 800, kH = 600;
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    std::vector<uint32_t> pixels = noise(kW, kH, 7);
    const PixelView frame{pixels.data(), kW, kH, kW};
    std::vector<uint32_t> shown, partial(size_t(s.width) * size_t(s.height)), whole = partial;
    const PixelView partialView{partial.data(), s.width, s.height, s.width};
    const PixelView wholeView{whole.data(), s.width, s.height, s.width};
    std::vector<PixelRect> changes;
    FrameScaler scaler;
    WindowPresenter::collectChanges(frame, shown, changes);
    for (const PixelRect& c : changes)
      scaler.scale(frame, s.box, partialView, FrameScaler::affected(s.box, kW, kH, c));
    // A few small changes, one on the frame's edge, as falling snow would make.
    for (const PixelRect& r : {PixelRect{5, 7, 3, 3}, PixelRect{400, 300, 20, 1},
                               PixelRect{797, 590, 3, 10}, PixelRect{0, 0, 1, 1}})
      for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) pixels[size_t(y) * kW + size_t(x)] ^= 0x5A5A5Au;
    WindowPresenter::collectChanges(frame, shown, changes);
    ASSERT_FALSE(changes.empty());
    int64_t area = 0;
    for (const PixelRect& c : changes) {
      area += int64_t{c.width} * c.height;
      scaler.scale(frame, s.box, partialView, FrameScaler::affected(s.box, kW, kH, c));
    }
    EXPECT_LT(area, kW * kH / 20);
    scaler.scale(frame, s.box, wholeView, PixelRect{0, 0, s.width, s.height});
    EXPECT_TRUE(partial == whole);
    WindowPresenter::collectChanges(frame, shown, changes);
    EXPECT_TRUE(changes.empty());
  }
}

// Pictures that meet in the frame meet on the screen: a wall of opaque tiles drawn one by one
// shows no pixel of the black behind them, whatever the window's size.
TEST(WindowFrameTest, TilesThatMeetInTheFrameShowNoSeamInAnyWindow) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");  // the software frame, GPU or not
  {
    Renderer renderer;
    if (!renderer.openWindow("seams", 800, 600, false)) {
      GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
    }
    Pixmap tilePixels = CreatePixmap(42, 42);
    ClearPixels(tilePixels, 0xFFC8B428u);
    const Image tile = LoadImageFromPixmap(tilePixels, ImageFlags::Filtered);
    constexpr int kLeft = 106, kTop = 91, kCount = 10;
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
      SDL_SetWindowSize(renderer.window(), s.width, s.height);
      renderer.windowExposed();
      DrawCommand clear;
      clear.color = SDL_Color{0, 0, 0, 255};
      renderer.submit(clear);
      for (int row = 0; row < kCount; ++row)
        for (int col = 0; col < kCount; ++col) {
          DrawCommand draw;
          draw.kind = DrawCommand::Kind::Texture;
          draw.image = tile;
          draw.src = SDL_Rect{0, 0, 42, 42};
          draw.dst = SDL_FRect{float(kLeft + 42 * col), float(kTop + 42 * row), 42, 42};
          renderer.submit(draw);
        }
      renderer.present();
      renderer.endFrame();
      SDL_Surface* out = SDL_GetWindowSurface(renderer.window());
      ASSERT_TRUE(out);
      ASSERT_EQ(out->w, s.width);
      ASSERT_EQ(out->format->BytesPerPixel, 4);
      // Inside the wall, two pixels clear of its edge where the black behind is filtered in.
      const double k = double(s.box.width) / 800;
      const int x0 = s.box.x + int(kLeft * k) + 2, x1 = s.box.x + int((kLeft + 420) * k) - 2;
      const int y0 = s.box.y + int(kTop * k) + 2, y1 = s.box.y + int((kTop + 420) * k) - 2;
      int wrong = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          uint32_t p = 0;
          SDL_GetRGB(static_cast<const uint32_t*>(
                         out->pixels)[size_t(y) * size_t(out->pitch / 4) + size_t(x)],
                     out->format, reinterpret_cast<Uint8*>(&p), reinterpret_cast<Uint8*>(&p) + 1,
                     reinterpret_cast<Uint8*>(&p) + 2);
          wrong += p != 0x28B4C8u;  // r, g, b in memory order
        }
      EXPECT_EQ(wrong, 0);
    }
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
  if (saved.empty())
    unsetenv("SDL_VIDEODRIVER");
  else
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}

}  // namespace
