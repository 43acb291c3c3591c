// The mix of many sounds at once: single sounds keep their level, loud sums never clip.
#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using platform::kSampleRate;

// A stereo sine of the given peak (0..1 of full scale), frequency and length.
platform::Sound sine(float peak, float hz, float seconds) {
  auto sound = std::make_shared<platform::SoundData>();
  const size_t frames = size_t(seconds * float(kSampleRate));
  for (size_t i = 0; i < frames; ++i) {
    const double phase = 2.0 * M_PI * hz * double(i) / kSampleRate;
    const auto value = int16_t(std::lround(peak * 32767.0 * std::sin(phase)));
    sound->samples.push_back(value);
    sound->samples.push_back(value);
  }
  return sound;
}

std::vector<int16_t> render(platform::Mixer& mixer, float seconds) {
  std::vector<int16_t> out(size_t(seconds * float(kSampleRate)) * 2);
  // In device-sized blocks, as the audio thread asks for them.
  for (size_t at = 0; at < out.size() / 2; at += 512)
    mixer.mix(out.data() + at * 2, std::min<size_t>(512, out.size() / 2 - at));
  return out;
}

int peakOf(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

// A plucked note: a sine that dies away in a few tens of milliseconds, as the game's short
// effects do.
platform::Sound pluck(float peak, float hz, float seconds) {
  auto sound = sine(peak, hz, seconds);
  for (size_t i = 0; i < sound->samples.size(); ++i) {
    const double t = double(i / 2) / kSampleRate;
    sound->samples[i] = int16_t(std::lround(sound->samples[i] * std::exp(-t / 0.03)));
  }
  return sound;
}

double rmsDb(const std::vector<int16_t>& samples, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return 10 * std::log10(sum / double(to - from) / (32768.0 * 32768.0) + 1e-20);
}

TEST(MixerTest, ASingleSoundAtEffectLevelPassesUnchanged) {
  platform::Mixer mixer;
  const auto sound = pluck(0.5f, 880, 0.3f);  // -6 dBFS, where the effects peak
  mixer.play(sound);
  const auto out = render(mixer, 0.3f);
  EXPECT_EQ(out, sound->samples);
}

TEST(MixerTest, AShowerOfEffectsIsHeldNearTheLoudnessOfOne) {
  // Forty different sustained effects, one every 25 ms, each at the effects' peak: alone each
  // is loud; together they would roar twenty times louder.
  platform::Mixer mixer;
  std::vector<int16_t> out;
  for (int k = 0; k < 40; ++k) {
    mixer.play(sine(0.5f, 300.0f + 37.0f * float(k), 0.6f));
    const auto part = render(mixer, 0.025f);
    out.insert(out.end(), part.begin(), part.end());
  }
  const auto tail = render(mixer, 0.5f);
  out.insert(out.end(), tail.begin(), tail.end());
  const double threshold = 20 * std::log10(platform::Leveller::kThresholdRms / 32768.0);
  const size_t second = size_t(kSampleRate) * 2;
  double loudest = -200;
  for (size_t at = 0; at + second <= out.size(); at += second / 10)
    loudest = std::max(loudest, rmsDb(out, at, at + second));
  EXPECT_LT(loudest, threshold + 2.0);
  EXPECT_GT(loudest, threshold - 3.0) << "held, not silenced";
}

TEST(MixerTest, TheMusicIsNotLevelled) {
  platform::Mixer mixer;
  auto music = sine(0.25f, 220, 1.0f);
  music->loop = true;
  mixer.play(music);
  // Effects loud enough to be levelled; with the music they stay below the limiter.
  for (const float hz : {550.0f, 770.0f}) mixer.play(sine(0.2f, hz, 0.3f));
  const auto out = render(mixer, 0.3f);
  const auto after = render(mixer, 0.3f);
  ASSERT_LT(peakOf(out), int(platform::Limiter::kThreshold));
  // The effects have ended while the levelled gain still recovers: the music is itself.
  const std::vector<int16_t> expected(music->samples.begin() + long(out.size()),
                                      music->samples.begin() + long(out.size() + after.size()));
  EXPECT_EQ(after, expected);
}

TEST(MixerTest, ManySoundsAtOnceNeverClipAndStayLoud) {
  struct Case {
    int sounds;
    float peak;
  };
  for (const Case& c : {Case{2, 0.5f}, Case{6, 0.5f}, Case{24, 0.5f}, Case{8, 1.0f}}) {
    SCOPED_TRACE(c.sounds);
    platform::Mixer mixer;
    // Sounds that start together in phase: the worst sum.
    for (int k = 0; k < c.sounds; ++k) mixer.play(sine(c.peak, 330, 0.4f));
    const auto out = render(mixer, 0.4f);
    const int peak = peakOf(out);
    EXPECT_LT(peak, 32767);
    EXPECT_LE(peak, int(platform::Limiter::kCeiling) + 1);
    // Brought down, not silenced: the sum stays at least as loud as one sound.
    EXPECT_GT(peak, int(0.6f * 32767));
  }
}

TEST(MixerTest, ASoundAfterALoudBurstIsBackAtItsOwnLevel) {
  platform::Mixer mixer;
  for (int k = 0; k < 12; ++k) mixer.play(sine(0.5f, 220, 0.3f));
  const auto burst = render(mixer, 0.3f);
  EXPECT_LT(peakOf(burst), 32767);
  // While the gain recovers a sound is quieter; five seconds later it is itself again.
  const auto sound = pluck(0.5f, 440, 0.2f);
  mixer.play(sound);
  EXPECT_LT(peakOf(render(mixer, 0.2f)), peakOf(sound->samples));
  render(mixer, 5.0f);
  mixer.play(sound);
  EXPECT_EQ(render(mixer, 0.2f), sound->samples);
}

TEST(MixerTest, ANewCopyOfASoundReplacesTheOldestBeyondTheLimit) {
  platform::Mixer mixer;
  const auto whoosh = sine(0.1f, 440, 1.0f), other = sine(0.1f, 660, 1.0f);
  const platform::Channel otherChannel = mixer.play(other);
  std::vector<platform::Channel> copies;
  for (int k = 0; k < platform::Mixer::kMaxCopies + 2; ++k) {
    copies.push_back(mixer.play(whoosh));
    render(mixer, 0.005f);
  }
  render(mixer, 0.02f);  // the replaced copies fade out
  for (size_t k = 0; k < copies.size(); ++k)
    EXPECT_EQ(mixer.playing(copies[k]), k >= 2) << "copy " << k;
  EXPECT_TRUE(mixer.playing(otherChannel)) << "another sound is not counted";
}

TEST(MixerTest, AReplacedCopyFadesOutWithoutAClick) {
  platform::Mixer mixer;
  // A constant level after a moment of silence: a cut would jump by the whole level, and the
  // new copy is silent while the old one goes.
  constexpr size_t kRelease = platform::Mixer::kReleaseFrames, kQuiet = 2 * kRelease;
  // Looping, so it plays on the music's side, which no leveller touches.
  auto held = std::make_shared<platform::SoundData>();
  held->loop = true;
  held->samples.assign(kQuiet * 2, 0);
  held->samples.resize(size_t(kSampleRate) * 2, 4000);  // four copies stay below the limiter
  for (int k = 0; k < platform::Mixer::kMaxCopies; ++k) mixer.play(held);
  const auto before = render(mixer, 0.03f);
  ASSERT_EQ(before.back(), 4 * 4000);
  mixer.play(held);  // replaces the first
  const auto after = render(mixer, 0.03f);
  int largestStep = std::abs(int(after[0]) - int(before.back()));
  for (size_t i = 2; i < kRelease * 2; ++i)
    largestStep = std::max(largestStep, std::abs(int(after[i]) - int(after[i - 2])));
  EXPECT_LT(largestStep, 800);
  EXPECT_EQ(after[(kRelease + 40) * 2], 3 * 4000) << "the replaced copy has faded out";
  EXPECT_EQ(after.back(), 4 * 4000) << "the new copy sounds";
}

}  // namespace
