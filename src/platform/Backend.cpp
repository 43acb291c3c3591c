/*
 * Holds the single platform backend that ties the renderer, input, audio, clock, random source,
 * input script and recorder to a RunConfig read from the environment. applyConfig sets these up
 * from that config at construction, and again when startHeadless restarts the run headless. Each
 * frame, poll pumps events, applies scripted input and keeps the audio device. flip then presents,
 * takes configured screenshots, advances the clock and, when headless, mixes audio up to the
 * virtual time. appTerminate reports a quit signal, a reached frame limit or a close request.
 */
#include "platform/Backend.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/DisplayLoss.h"
#include "platform/ImageFontData.h"
#include "platform/ImageLoader.h"
#include "platform/Log.h"
#include "platform/QuitRequest.h"

namespace platform {

namespace {
// A run that ignores its frame limit this long is stuck; end it rather than hang a test.
constexpr int kFrameLimitGrace = 600;
}  // namespace

// Made on first use as a function-local static, so the environment is read at that first call, and
// the recording is written when the static is destroyed at exit.
Backend& Backend::get() {
  static Backend backend;
  return backend;
}

Backend::Backend() {
  config = RunConfig::fromEnvironment();
  applyConfig();
}

Backend::~Backend() {
  audio.writeRecording();
  audio.setRecording("");
}

// With no seed configured the random source is seeded with 1, so unseeded runs repeat the same
// sequence.
void Backend::applyConfig() {
  clock.setVirtual(config.headless);
  clock.reset();
  random.setSalt(config.seed);
  random.seed(config.seed.value_or(1));
  script = config.inputScript.empty() ? InputScript{} : InputScript::load(config.inputScript);
  audio.writeRecording();  // a restart keeps what the previous run mixed
  audio.resetVirtual();
  // Only headless runs record a WAV; a windowed run clears the path, so writeRecording then
  // returns false without writing.
  audio.setRecording(config.headless ? config.wavPath : "");
  recorder.close();
  if (!config.recordPath.empty()) recorder.open(config.recordPath);
  recorder.setFrame(0);
  // Input feeds the recorder only while a record file is open.
  input.setRecorder(recorder.isOpen() ? &recorder : nullptr);
}

void Backend::requestClose() {
  closeRequested_ = true;
  recorder.closeRequest();
}

// Restarting headless drops images, sounds, input and collisions, and counts frames from 0. The
// screen keeps the open renderer's size, or else 800 x 600, and a black draw command is submitted
// first.
void Backend::startHeadless() {
  config = RunConfig::fromEnvironment();
  config.headless = true;
  applyConfig();
  state = GraphicsState{};
  input.reset();
  mixer.stopAll();
  collisions.reset(0);
  images.clear();
  frames_ = 0;
  closeRequested_ = false;
  alwaysRender_ = false;
  if (!renderer.isHeadless()) renderer.close();
  openScreen(renderer.isOpen() ? renderer.width() : 800,
             renderer.isOpen() ? renderer.height() : 600, false);
  DrawCommand black;
  black.color = SDL_Color{0, 0, 0, 255};
  renderer.submit(std::move(black));
}

bool Backend::openScreen(int width, int height, bool fullScreen) {
  const bool ok = config.headless ? renderer.openHeadless(width, height)
                                  : renderer.openWindow(title, width, height, fullScreen);
  if (!ok) return false;
  // Display watching applies only to a real window.
  if (!config.headless) WatchDisplay();
  input.setBounds(width, height);
  collisions.setSize(width, height);
  updateDeferral();
  return true;
}

void Backend::closeScreen() {
  renderer.close();
  audio.closeDevice();
  audio.writeRecording();  // again at exit when the run goes on
}

void Backend::updateDeferral() { renderer.setDeferred(config.headless && !alwaysRender_); }

void Backend::setAlwaysRender(bool on) {
  alwaysRender_ = on;
  updateDeferral();
}

bool Backend::saveScreenshot(const std::string& path) {
  if (!renderer.isOpen()) return false;
  Pixmap pixels = renderer.readPixels(0, 0, renderer.width(), renderer.height());
  return ImageLoader::savePNG(*pixels, path);
}

void Backend::flip(int sync) {
  // Frames are counted from 1, so a screenshot set for frame 1 is taken at the first flip, before
  // the present.
  const int shown = frames_ + 1;
  const auto shot = config.shots.find(shown);
  if (shot != config.shots.end() && !saveScreenshot(shot->second))
    platform::Logf("Cannot take the screenshot of frame %d", shown);
  if (!renderer.isHeadless() && renderer.isOpen()) {
    // sync above 0 always asks for vsync, sync below 0 only in full screen, and 0 never.
    const bool waits = renderer.setVSync(sync > 0 || (sync < 0 && renderer.isFullScreen()));
    renderer.present();
    // A present that does not wait for the display is held to the 60 Hz tick instead.
    if (sync != 0 && !waits) clock.paceFrame();
  }
  renderer.dropPending();
  renderer.endFrame();
  frames_ = shown;
  recorder.setFrame(frames_);
  clock.advanceFrame();
  if (config.headless)
    audio.mixUntil(clock.virtualUnits() * kSampleRate / (int64_t{1000} * Clock::kFrameRate));
  // Example: with a frame limit of 100, appTerminate returns true from frame 100, and the process
  // exits with status 2 only at frame 701.
  if (config.frameLimit >= 0 && frames_ > config.frameLimit + kFrameLimitGrace) {
    platform::Logf("The run ignored its frame limit of %d; stopping", config.frameLimit);
    std::exit(2);
  }
}

void Backend::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      requestClose();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) requestClose();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        renderer.windowExposed();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        loseFocus();
      break;
    case SDL_AUDIODEVICEREMOVED:
      // Only playback devices are handled; removing a capture device is ignored.
      if (!event.adevice.iscapture) audio.deviceLost(event.adevice.which);
      break;
    case SDL_RENDER_DEVICE_RESET:
      renderer.recreate();
      break;
    default: {
      // Other events go to input on a copy whose pointer coordinates the renderer has mapped.
      SDL_Event mapped = event;
      renderer.mapPointer(mapped);
      input.handle(mapped);
    }
  }
}

void Backend::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
  // Minimised: nothing to draw, so wait for events instead of spinning.
  SDL_Window* window = renderer.window();
  while (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) && !closeRequested_ &&
         QuitSignal() == 0) {
    if (SDL_WaitEventTimeout(&event, 100)) handleEvent(event);
    // Channels keep running by real time while minimised, so sounds end as they would.
    if (audioWanted_) audio.keepTime(clock.millis());
  }
}

void Backend::poll() {
  if (!config.headless && SDL_WasInit(SDL_INIT_VIDEO)) pumpEvents();
  // When applyDue returns true, the run is asked to close.
  if (script.applyDue(frames_, input)) requestClose();
  if (!config.headless && audioWanted_) {
    // A windowed run looks for a device only after the first sound; ensureDevice then retries at
    // most once a minute.
    audio.ensureDevice(clock.millis());
    audio.keepTime(clock.millis());
  }
}

bool Backend::appTerminate() {
  // A quit signal stays asked: no screen can take it and go on.
  if (TakeQuitSignal()) return true;
  // The frame limit returns true on every later call, unlike a close request, which is cleared
  // once reported.
  if (config.frameLimit >= 0 && frames_ >= config.frameLimit) return true;
  const bool asked = closeRequested_;
  closeRequested_ = false;
  return asked;
}

void Backend::notify(const std::string& text) {
  platform::Log(text);
  // A game that is ending with its session has no one to click the box away.
  if (!config.headless && QuitSignal() == 0 && !DisplayLost())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                             renderer.window());
}

Channel Backend::play(const Sound& sound) {
  if (!sound) return nullptr;
  // The first sound in a windowed run opens the device; headless runs never open one and mix in
  // flip instead.
  if (!config.headless && !audioWanted_) {
    audioWanted_ = true;
    audio.ensureDevice(clock.millis());
    audio.keepTime(clock.millis());
  }
  return mixer.play(sound);
}

const ImageFont& Backend::font() {
  if (state.font) return state.font;
  // The built-in font is made once and used whenever the graphics state has no font.
  if (!builtInFont_) builtInFont_ = ImageFontData::builtIn();
  return builtInFont_;
}

}  // namespace platform
