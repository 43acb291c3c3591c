// The levels every sound of the game is made to.
#pragma once

namespace assetgen::audio {

// Effects peak at this level; music is normalised by loudness instead.
constexpr double kEffectPeakDb = -6.0;
// The whoosh of a flying star: noise is dense, so at the peak of a bell it would sound far
// louder than one, and a board throws dozens of stars at once. Soft, so a shower of them
// stays a shower.
constexpr double kWhooshPeakDb = -22.0;
constexpr double kMusicLufs = -14.0;
constexpr double kMusicCeilingDb = -1.5;
constexpr float kVorbisQuality = 0.35f;

}  // namespace assetgen::audio
