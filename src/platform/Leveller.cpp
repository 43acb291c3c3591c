#include "platform/Leveller.h"

#include <cmath>

#include "platform/Mixer.h"

namespace platform {

namespace {
float perFrame(float seconds) { return 1.0f - std::exp(-1.0f / (seconds * float(kSampleRate))); }
// The loudness rises with a sound in 100 ms and falls in 300 ms; the gain follows it
// down in 5 ms and back up in 300 ms.
const float kLoudnessRise = perFrame(0.1f), kLoudnessFall = perFrame(0.3f);
const float kGainDown = perFrame(0.005f), kGainUp = perFrame(0.3f);
constexpr float kThresholdSquare = Leveller::kThresholdRms * Leveller::kThresholdRms;
}  // namespace

void Leveller::process(int32_t* samples, size_t frames) {
  for (size_t i = 0; i < frames; ++i) {
    const float left = float(samples[2 * i]), right = float(samples[2 * i + 1]);
    const float square = 0.5f * (left * left + right * right);
    meanSquare_ += (square - meanSquare_) * (square > meanSquare_ ? kLoudnessRise : kLoudnessFall);
    const float wanted =
        meanSquare_ > kThresholdSquare ? std::sqrt(kThresholdSquare / meanSquare_) : 1.0f;
    gain_ += (wanted - gain_) * (wanted < gain_ ? kGainDown : kGainUp);
    if (gain_ > 0.999f) gain_ = 1.0f;
    if (gain_ == 1.0f) continue;
    samples[2 * i] = int32_t(std::lround(left * gain_));
    samples[2 * i + 1] = int32_t(std::lround(right * gain_));
  }
}

}  // namespace platform
