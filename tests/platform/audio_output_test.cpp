// The real sound device on a machine that may have none: one line says so, the audio library
// prints nothing, and the device is looked for again only now and then.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/AudioOutput.h"

namespace {

// Counts the lines of a captured stream that contain `what`.
int linesWith(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(AudioOutputTest, AMissingDeviceIsSaidOnceAndLookedForOnceAMinute) {
  // The ALSA driver, which is the one that prints, on whatever this machine has.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string kept = before ? before : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  platform::Mixer mixer;
  bool opened = false;
  std::string out, err;
  {
    platform::AudioOutput output(mixer);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Three minutes of frames.
    for (int now = 0; now <= 180000 && !opened; now += 16) opened = output.ensureDevice(now);
    err = testing::internal::GetCapturedStderr();
    out = testing::internal::GetCapturedStdout();
    if (!opened) {
      EXPECT_LE(output.attempts(), 4);
    }
    output.closeDevice();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (before)
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  if (opened) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(linesWith(out, "No sound device"), 1) << out;
  EXPECT_EQ(linesWith(err, "\n"), 0) << err;
}

}  // namespace
