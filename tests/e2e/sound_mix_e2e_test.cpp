// The loudest moment the board makes: a field of bombs on two-layer plates set off at once
// (the ordinary tiles of the last row leave a move, so the board is not shuffled).
// Every blast, plate, sparkle and flying-star sound starts within a second or two: the mix
// must never clip, and the shower of effects must not drown the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/GameRun.h"
#include "player/SoundFixture.h"

namespace {

const std::string kBombField = std::string(GLIMMERFIR_TEST_DATA) + "/levels/bomb-field.lvl";
constexpr int kFireFrame = 300;
constexpr size_t kSecond = size_t{44100} * 2;

struct Recording {
  soundtest::Wav wav;
  size_t fired = 0;  // the sample at which the bomb went off
};

// The cascade at the given volume steps, recorded headless.
Recording recordCascade(int musicStep, int soundStep) {
  e2e::GameRun run;
  std::filesystem::create_directories(run.path("xdg/Glimmerfir/Data"));
  run.writeFile("xdg/Glimmerfir/Data/settings.dat",
                "settings {\n\tfullScreen = 0\n\tmusicVolume = " + std::to_string(musicStep) +
                    "\n\tsoundVolume = " + std::to_string(soundStep) + "\n}\n");
  run.recordSound("cascade.wav");
  // The bomb in the middle of the 7 x 9 board: selected, then pressed again to fire it.
  const std::string fire =
      "290 move 400 319\n291 press 1\n293 release 1\n"
      "300 press 1\n302 release 1\n";
  const std::string out = run.run(kBombField, 480, fire);
  EXPECT_EQ(run.exitCode(), 0) << out;
  Recording r{soundtest::readWav(run.path("cascade.wav")),
              kSecond * size_t(kFireFrame + run.startFrame()) / 60};
  EXPECT_EQ(r.wav.channels, 2);
  EXPECT_GT(r.wav.samples.size(), r.fired + 2 * kSecond);
  return r;
}

TEST(SoundMixEndToEnd, ABombCascadeOverPlatesNeverClips) {
  // Effects and music at full volume, as a player may set them.
  const Recording mix = recordCascade(10, 10);
  ASSERT_GT(mix.wav.samples.size(), mix.fired + 2 * kSecond);
  int clipped = 0, loudest = 0;
  for (size_t i = mix.fired; i < mix.wav.samples.size(); ++i) {
    const int sample = std::abs(int(mix.wav.samples[i]));
    loudest = std::max(loudest, sample);
    clipped += sample >= 32767 ? 1 : 0;
  }
  EXPECT_EQ(clipped, 0);
  // The loudest moment: the sum came up to where the limiter holds it.
  EXPECT_GT(loudest, int(0.5 * 32767));
}

TEST(SoundMixEndToEnd, AShowerOfEffectsStaysWithinThreeDecibelsOfTheMusic) {
  // The same cascade twice: once with the effects alone, once with the music alone.
  const Recording effects = recordCascade(0, 10);
  const Recording music = recordCascade(10, 0);
  const size_t from = effects.fired - kSecond, to = effects.wav.samples.size() - kSecond;
  ASSERT_GT(to, effects.fired + kSecond);
  ASSERT_GE(music.wav.samples.size(), to + kSecond);
  // The music's own level over the same stretch: what the player hears the effects against.
  const double musicDb = soundtest::rmsDb(music.wav.samples, from, to + kSecond);
  double loudest = -200;
  for (size_t at = from; at < to; at += kSecond / 10)
    loudest = std::max(loudest, soundtest::rmsDb(effects.wav.samples, at, at + kSecond));
  EXPECT_LE(loudest, musicDb + 3.0) << "the loudest second of effects against the music";
  EXPECT_GT(loudest, musicDb - 12.0) << "the cascade is heard";
}

}  // namespace
