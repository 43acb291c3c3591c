#include "platform/Renderer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/ImageData.h"
#include "platform/Log.h"

namespace platform {

namespace {

unsigned g_liveGeneration = 0;  // read by texture caches, which may outlive everything
unsigned g_nextGeneration = 0;

SDL_BlendMode sdlBlend(int blend, bool textured) {
  switch (blend) {
    case MASKBLEND:
      return textured ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    case SOLIDBLEND:
      return SDL_BLENDMODE_NONE;
    case LIGHTBLEND:
      return SDL_BLENDMODE_ADD;
    case SHADEBLEND:
      return SDL_BLENDMODE_MOD;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

// Where the X server really put the window. SDL takes a full-screen request as done even when
// no window manager carries it out, so its own idea of the size cannot be trusted. libX11 is
// the one SDL has already loaded; nothing extra is linked.
bool realX11Rect(SDL_Window* window, SDL_Rect& rect) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  void* lib = SDL_LoadObject("libX11.so.6");
  if (!lib) return false;
  using Attributes = Status (*)(Display*, Window, XWindowAttributes*);
  using Translate = Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*);
  auto getAttributes = reinterpret_cast<Attributes>(SDL_LoadFunction(lib, "XGetWindowAttributes"));
  auto translate = reinterpret_cast<Translate>(SDL_LoadFunction(lib, "XTranslateCoordinates"));
  XWindowAttributes attributes{};
  Window child = 0;
  const bool ok = getAttributes && translate &&
                  getAttributes(info.info.x11.display, info.info.x11.window, &attributes) &&
                  translate(info.info.x11.display, info.info.x11.window, attributes.root, 0, 0,
                            &rect.x, &rect.y, &child);
  rect.w = attributes.width;
  rect.h = attributes.height;
  SDL_UnloadObject(lib);
  return ok;
}

// A full-screen window that does not cover its display shows a cut, shifted picture.
// Window managers take a moment to carry the request out, so give them that moment.
bool coversDisplay(SDL_Window* window) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return true;
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    SDL_PumpEvents();
    SDL_Rect real;
    if (!realX11Rect(window, real)) return true;  // no way to tell: trust SDL
    if (real.x <= bounds.x && real.y <= bounds.y && real.x + real.w >= bounds.x + bounds.w &&
        real.y + real.h >= bounds.y + bounds.h)
      return true;
    if (SDL_GetTicks() - start >= 1000) return false;
    SDL_Delay(10);
  }
}

// Adds what `command` blends to the frame's counts; the calls are counted by the batch.
void countArea(const DrawCommand& command, DrawStats& stats) {
  if (command.blend == SOLIDBLEND || command.blend == MASKBLEND) return;
  switch (command.kind) {
    case DrawCommand::Kind::Texture:
    case DrawCommand::Kind::FillRect:
      stats.blendedArea += double(command.dst.w) * double(command.dst.h);
      break;
    case DrawCommand::Kind::Quad: {
      // The shoelace formula over the four corners.
      double twice = 0;
      for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& a = command.points[i];
        const SDL_FPoint& b = command.points[(i + 1) % 4];
        twice += double(a.x) * double(b.y) - double(b.x) * double(a.y);
      }
      stats.blendedArea += std::fabs(twice) / 2;
      break;
    }
    case DrawCommand::Kind::Line:
      stats.blendedArea += std::hypot(double(command.points[1].x - command.points[0].x),
                                      double(command.points[1].y - command.points[0].y));
      break;
    case DrawCommand::Kind::Clear:
      break;
  }
}

// Without a graphics device the accelerated renderer is OpenGL on a software rasteriser: about
// twice the CPU per frame of SDL's own software renderer and some 90 MiB more memory (the
// rasteriser's compiler and its copies of every texture). A renderer the player names in
// SDL_RENDER_DRIVER is left to SDL, but for "software", which is the offscreen frame.
bool preferSoftwareRenderer() {
  if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
    return SDL_strcasecmp(named, "software") == 0;
  std::error_code error;
  for (const char* device : {"/dev/dri", "/dev/nvidia0"})
    if (std::filesystem::exists(device, error)) return false;
  return true;
}

}  // namespace

Renderer::~Renderer() { close(); }

unsigned Renderer::liveGeneration() { return g_liveGeneration; }

bool Renderer::createFrameSurface() {
  if (frame_) return true;
  // No alpha in the frame: it is what a monitor would show.
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
  if (!frame_) {
    platform::Logf("Cannot create the offscreen frame: %s", SDL_GetError());
    return false;
  }
  SDL_FillRect(frame_, nullptr, 0);
  return true;
}

bool Renderer::createAccelerated() {
  renderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) return false;
  // The window side: the frame lands in a letterbox, and the pointer is mapped back from it.
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_,
                              height_);
  if (target_ && SDL_SetRenderTarget(renderer_, target_) == 0) {
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    return true;
  }
  platform::Logf("Cannot draw into a frame texture (%s); drawing in software", SDL_GetError());
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  target_ = nullptr;
  return false;
}

bool Renderer::createRenderer(bool software) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (window_ && !software && !createAccelerated()) software_ = true;
  if (!renderer_ && createFrameSurface()) renderer_ = SDL_CreateSoftwareRenderer(frame_);
  if (!renderer_) {
    platform::Logf("Cannot create a renderer: %s", SDL_GetError());
    return false;
  }
  configureBatches();
  generation_ = ++g_nextGeneration;
  g_liveGeneration = generation_;
  vsync_ = -1;
  return true;
}

void Renderer::destroyRenderer() {
  pending_.clear();
  held_.clear();
  counted_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);  // with its textures, the frame target too
  renderer_ = nullptr;
  target_ = nullptr;
  g_liveGeneration = 0;
  generation_ = 0;
}

bool Renderer::openWindow(const std::string& title, int width, int height, bool fullScreen) {
  if (window_ && renderer_ && width == width_ && height == height_) {
    // Switching mode keeps the renderer, so every texture stays valid.
    if (fullScreen != fullScreen_) {
      SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      fullScreen_ = fullScreen && confirmFullScreen();
      if (!fullScreen) restoreWindowed();
      presenter_.invalidate();
    }
    return true;
  }
  close();
  SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, "1");
  // A window should not switch the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  software_ = preferSoftwareRenderer();
  // The software frame is shown through the window's own framebuffer, not through OpenGL.
  if (software_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* stats = SDL_getenv("GLIMMERFIR_FRAME_STATS");
  logStats_ = stats && SDL_strcmp(stats, "1") == 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    platform::Logf("Cannot start the video system: %s", SDL_GetError());
    return false;
  }
  width_ = width;
  height_ = height;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_ && fullScreen) {
    platform::Logf("Cannot open a full-screen window (%s); trying a window", SDL_GetError());
    fullScreen = false;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (!window_) {
    platform::Logf("Cannot open a window: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  applyIcon();
  fullScreen_ = fullScreen && confirmFullScreen();
  SDL_StartTextInput();  // typed characters arrive as text events
  if (!createRenderer(software_)) {
    close();
    return false;
  }
  return true;
}

bool Renderer::confirmFullScreen() {
  if (coversDisplay(window_)) return true;
  platform::Log("The full-screen window does not cover the display; using a window");
  SDL_SetWindowFullscreen(window_, 0);
  restoreWindowed();
  return false;
}

void Renderer::restoreWindowed() {
  SDL_SetWindowSize(window_, width_, height_);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool Renderer::openHeadless(int width, int height) {
  if (isHeadless() && renderer_ && width == width_ && height == height_) return true;
  close();
  width_ = width;
  height_ = height;
  if (!createRenderer(true)) {
    close();
    return false;
  }
  return true;
}

void Renderer::close() {
  destroyRenderer();
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (frame_) {
    SDL_FreeSurface(frame_);
    frame_ = nullptr;
  }
  presenter_ = WindowPresenter{};
  fullScreen_ = false;
  deferred_ = false;
}

void Renderer::setTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void Renderer::setIcon(Pixmap icon) {
  icon_ = std::move(icon);
  applyIcon();
}

void Renderer::applyIcon() {
  if (!window_ || !icon_) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon_->pixels.data(), icon_->width, icon_->height, 32,
                                         icon_->width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    platform::Logf("Cannot set the window icon: %s", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Renderer::recreate() {
  if (!window_) return;
  destroyRenderer();
  createRenderer(software_);
}

void Renderer::setDeferred(bool deferred) {
  if (!deferred) rasterisePending();
  deferred_ = deferred && isHeadless();
}

void Renderer::configureBatches() {
  // The frame is drawn unscaled; the software renderer keeps every pixel only where
  // rectangles are whole pixels.
  const bool wholePixels = frame_ != nullptr;
  held_.configure(batching_, wholePixels);
  counted_.configure(batching_, wholePixels);
}

void Renderer::setBatching(bool on) {
  flushHeld();
  batching_ = on;
  configureBatches();
}

void Renderer::submit(DrawCommand command) {
  if (!renderer_) return;
  if (command.kind == DrawCommand::Kind::Clear) {
    counted_.clear();
  } else {
    countArea(command, drawn_);
    if (!counted_.accepts(command)) counted_.clear();
    if (command.kind != DrawCommand::Kind::Texture || !counted_.add(command)) ++drawn_.calls;
  }
  if (!deferred_) {
    execute(command);
    return;
  }
  // A clear hides everything recorded before it.
  if (command.kind == DrawCommand::Kind::Clear) pending_.clear();
  pending_.push_back(std::move(command));
}

void Renderer::endFrame() {
  flushHeld();
  counted_.clear();
  lastFrame_ = drawn_;
  drawn_ = DrawStats{};
}

void Renderer::rasterisePending() {
  if (!renderer_) return;
  for (const DrawCommand& command : pending_) execute(command);
  pending_.clear();
  flushHeld();
}

void Renderer::setDrawState(const DrawCommand& command) {
  SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(command.blend, false));
  SDL_SetRenderDrawColor(renderer_, command.color.r, command.color.g, command.color.b,
                         command.effectiveAlpha());
}

void Renderer::clear(SDL_Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
  SDL_RenderClear(renderer_);
}

void Renderer::execute(const DrawCommand& command) {
  if (command.kind == DrawCommand::Kind::Texture) {
    if (!held_.accepts(command)) flushHeld();
    held_.add(command);
    return;
  }
  flushHeld();
  switch (command.kind) {
    case DrawCommand::Kind::Clear:
      clear(command.color);
      break;
    case DrawCommand::Kind::Texture:  // held above
      break;
    case DrawCommand::Kind::FillRect:
      setDrawState(command);
      SDL_RenderFillRectF(renderer_, &command.dst);
      break;
    case DrawCommand::Kind::Line:
      setDrawState(command);
      SDL_RenderDrawLineF(renderer_, command.points[0].x, command.points[0].y, command.points[1].x,
                          command.points[1].y);
      break;
    case DrawCommand::Kind::Quad: {
      setDrawState(command);
      SDL_Color c = command.color;
      c.a = command.effectiveAlpha();
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{command.points[i], c, SDL_FPoint{0, 0}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
      break;
    }
  }
}

void Renderer::flushHeld() {
  if (held_.empty()) return;
  for (const SpriteBatch::Group& group : held_.groups()) {
    if (group.draws.size() == 1)
      drawTexture(group.draws.front());
    else
      drawGroup(group);
  }
  held_.clear();
}

SDL_Texture* Renderer::textureFor(const DrawCommand& command) {
  ImageData& image = *command.image;
  if (!image.validFrame(command.frame)) return nullptr;
  const bool masked = command.blend == MASKBLEND;
  PictureData& picture = *image.picture;
  const auto frame = size_t(command.frame);
  SDL_Texture* texture = picture.textures[frame].current(generation_, masked);
  if (texture) return texture;
  const Pixmap& pixels = picture.pixels(frame);
  if (!pixels) return nullptr;
  texture = picture.textures[frame].get(renderer_, generation_, *pixels, masked, image.filtered());
  picture.release(frame);
  return texture;
}

void Renderer::drawTexture(const DrawCommand& command) {
  SDL_Texture* texture = textureFor(command);
  if (!texture) return;
  // An opaque picture blended at full alpha covers what is under it: a copy, pixel for pixel
  // the same, without reading the screen.
  const bool covers = command.blend == ALPHABLEND && command.color.a == 255 &&
                      command.image->picture->textures[size_t(command.frame)].opaque();
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : sdlBlend(command.blend, true));
  SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
  SDL_SetTextureAlphaMod(texture, command.effectiveAlpha());
  SDL_RenderCopyExF(renderer_, texture, &command.src, &command.dst, command.angle, &command.center,
                    SDL_RendererFlip(command.flip));
}

// Every picture of the group comes from one texture, unturned, in one geometry call.
void Renderer::drawGroup(const SpriteBatch::Group& group) {
  const DrawCommand& first = group.draws.front();
  SDL_Texture* texture = textureFor(first);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, sdlBlend(first.blend, true));
  const PictureData& picture = *first.image->picture;
  held_.buildQuads(group, picture.width, picture.height, vertices_, indices_);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
}

void Renderer::present() {
  flushHeld();
  if (!renderer_ || !window_) return;
  int64_t sent = 0;
  if (frame_) {
    SDL_RenderFlush(renderer_);
    sent = presenter_.present(window_, frame_);
  } else {
    // The one scaling of the frame: filtered, into the letterbox the logical size gives.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    sent = int64_t{w} * h;
  }
  if (logStats_) logFrameStats(sent);
}

void Renderer::logFrameStats(int64_t sentPixels) {
  ++framesDrawn_;
  if (sentPixels > 0) ++framesSent_;
  pixelsSent_ += sentPixels;
  const Uint32 now = SDL_GetTicks();
  if (now - statsSince_ < 1000) return;
  statsSince_ = now;
  platform::Logf("FRAME STATS : %u ms %lld frames %lld sent %lld kpx", now,
                 static_cast<long long>(framesDrawn_), static_cast<long long>(framesSent_),
                 static_cast<long long>(pixelsSent_ / 1000));
}

bool Renderer::setVSync(bool on) {
  // The software frame has no display to wait for.
  if (!renderer_ || !window_ || frame_) return false;
  if (vsync_ != int(on)) {
    vsyncWorks_ = SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0;
    vsync_ = int(on);
  }
  return on && vsyncWorks_;
}

void Renderer::mapPointer(SDL_Event& event) const {
  // The accelerated renderer maps the pointer through its logical size itself.
  if (!window_ || !frame_) return;
  if (event.type == SDL_MOUSEMOTION)
    presenter_.toFrame(window_, width_, height_, event.motion.x, event.motion.y);
  else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
    presenter_.toFrame(window_, width_, height_, event.button.x, event.button.y);
}

Pixmap Renderer::readPixels(int x, int y, int width, int height) {
  auto result = std::make_shared<PixmapData>(std::max(width, 0), std::max(height, 0));
  if (!renderer_ || width <= 0 || height <= 0) return result;
  rasterisePending();
  SDL_RenderFlush(renderer_);
  if (frame_) {
    // The offscreen frame is the logical screen itself.
    for (int ly = 0; ly < height; ++ly)
      for (int lx = 0; lx < width; ++lx) {
        const int sx = x + lx, sy = y + ly;
        uint32_t value = 0xFF000000u;
        if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_)
          value |= static_cast<const uint32_t*>(
              frame_->pixels)[size_t(sy) * size_t(frame_->pitch / 4) + size_t(sx)];
        result->pixels[size_t(ly) * size_t(width) + size_t(lx)] = value;
      }
    return result;
  }
  // The frame texture is the target: read the part of it that lies in the frame.
  const SDL_Rect frame{0, 0, width_, height_};
  const SDL_Rect wanted{x, y, width, height};
  SDL_Rect inside{};
  std::fill(result->pixels.begin(), result->pixels.end(), 0xFF000000u);
  if (!SDL_IntersectRect(&frame, &wanted, &inside)) return result;
  std::vector<uint32_t> read(size_t(inside.w) * size_t(inside.h), 0u);
  if (SDL_RenderReadPixels(renderer_, &inside, SDL_PIXELFORMAT_ARGB8888, read.data(),
                           inside.w * 4) != 0)
    return result;
  for (int ly = 0; ly < inside.h; ++ly)
    for (int lx = 0; lx < inside.w; ++lx)
      result->pixels[size_t(inside.y - y + ly) * size_t(width) + size_t(inside.x - x + lx)] =
          0xFF000000u | read[size_t(ly) * size_t(inside.w) + size_t(lx)];
  return result;
}

}  // namespace platform
