// The effects' own stage before they meet the music: a shower of effects is held near the
// loudness of one loud effect, so twenty blasts and a rain of stars sound busy, not louder.
// It follows the short-term loudness (mean square over about a tenth of a second) of the sum
// and brings it down when it passes the threshold; a single effect passes nearly untouched.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

class Leveller {
 public:
  // Short-term loudness above which the sum is brought down: about -17.7 dBFS RMS, near the level
  // of the loudest single effect over a second.
  static constexpr float kThresholdRms = 0.13f * 32768.0f;

  // Scales `frames` interleaved stereo sums in place.
  void process(int32_t* samples, size_t frames);
  float gain() const { return gain_; }

 private:
  float meanSquare_ = 0.0f;
  float gain_ = 1.0f;
};

}  // namespace platform
