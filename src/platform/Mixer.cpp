/*
 * Keeps the channels that play, sums them into 16-bit stereo and limits how many copies of one
 * sound play at once. The game side calls play and the controls, the audio side calls mix or skip,
 * all under mutex_. mixLocked sends each channel through mixChannel to mixDecoded or mixStreamed,
 * then drops the channels that have stopped.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

Channel Mixer::play(const Sound& sound) {
  if (!sound) return nullptr;
  auto channel = std::make_shared<ChannelData>();
  channel->sound = sound;
  if (sound->encoded) {
    std::string error;
    channel->stream = VorbisStream::open(sound->encoded, error);
  }
  // A channel that cannot play (no stream, no samples) is still returned, but it is not added to
  // active_.
  channel->playing = channel->stream || sound->frames() > 0;
  std::lock_guard lock(mutex_);
  if (channel->playing) {
    makeRoomFor(sound);
    active_.push_back(channel);
  }
  return channel;
}

void Mixer::makeRoomFor(const Sound& sound) {
  const auto isCopy = [&](const Channel& c) {
    return c->sound == sound && c->playing && c->releaseLeft < 0;
  };
  // The new copy is not counted yet: with four playing, the oldest starts its fade, and after the
  // push four play on beside the one fading.
  if (std::count_if(active_.begin(), active_.end(), isCopy) < kMaxCopies) return;
  // The oldest copy is the first: channels are kept in the order they started.
  const auto oldest = std::find_if(active_.begin(), active_.end(), isCopy);
  (*oldest)->releaseLeft = kReleaseFrames;
}

bool Mixer::playing(const Channel& channel) {
  if (!channel) return false;
  std::lock_guard lock(mutex_);
  return channel->playing && channel->releaseLeft < 0;  // a replaced copy is only fading out
}

void Mixer::setVolume(const Channel& channel, float volume) {
  if (!channel) return;
  std::lock_guard lock(mutex_);
  channel->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void Mixer::stop(const Channel& channel) {
  if (!channel) return;
  std::lock_guard lock(mutex_);
  // The channel stays in active_ until the next mix or skip removes it.
  channel->playing = false;
}

void Mixer::stopAll() {
  std::lock_guard lock(mutex_);
  for (const Channel& channel : active_) channel->playing = false;
  active_.clear();
}

void Mixer::mixLocked(int32_t* effects, int32_t* music, size_t frames) {
  for (const Channel& channel : active_)
    if (channel->playing) mixChannel(*channel, channel->sound->loop ? music : effects, frames);
  std::erase_if(active_, [](const Channel& c) { return !c->playing; });
}

// A replaced copy plays on under a falling gain until its fade-out ends, so it stops without
// a click.
void Mixer::mixChannel(ChannelData& channel, int32_t* accumulator, size_t frames) {
  if (channel.releaseLeft < 0) {
    if (channel.stream)
      mixStreamed(channel, accumulator, frames);
    else
      mixDecoded(channel, accumulator, frames);
    return;
  }
  const float volume = channel.volume;
  constexpr size_t kStep = 32;
  for (size_t done = 0; done < frames && channel.playing; done += kStep) {
    const size_t run = std::min(kStep, frames - done);
    // The fade steps every 32 frames: from 441 the first run plays at full volume, the next at
    // 409/441, and after 14 runs releaseLeft is -7 and the channel stops.
    channel.volume = volume * float(std::max(channel.releaseLeft, 0)) / float(kReleaseFrames);
    int32_t* at = accumulator ? accumulator + done * 2 : nullptr;
    if (channel.stream)
      mixStreamed(channel, at, run);
    else
      mixDecoded(channel, at, run);
    channel.releaseLeft -= int(run);
    if (channel.releaseLeft <= 0) channel.playing = false;
  }
  // Restored so the next call fades from the level setVolume set, not from the faded one.
  channel.volume = volume;
}

namespace {

void addScaled(int32_t* out, const int16_t* in, size_t frames, float volume) {
  // Volume 0.5 gives gain 128, so a sample of 1000 adds 500; a volume under 1/512 rounds to 0 and
  // adds nothing.
  const int32_t gain = int32_t(std::lround(volume * 256.0f));
  if (!out || gain <= 0) return;
  for (size_t i = 0; i < frames * 2; ++i) out[i] += (int32_t(in[i]) * gain) >> 8;
}

}  // namespace

void Mixer::mixDecoded(ChannelData& channel, int32_t* accumulator, size_t frames) {
  const SoundData& sound = *channel.sound;
  const size_t length = sound.frames();
  size_t done = 0;
  while (done < frames && channel.playing) {
    // A looping sound wraps to its start within the same call; a one-shot stops at its end and
    // leaves the rest of the accumulator as it was.
    const size_t run = std::min(frames - done, length - channel.position);
    if (accumulator)
      addScaled(accumulator + done * 2, sound.samples.data() + channel.position * 2, run,
                channel.volume);
    done += run;
    channel.position += run;
    if (channel.position >= length) {
      channel.position = 0;
      channel.playing = sound.loop;
    }
  }
}

// Decoded even when nothing is heard, so the music is where it should be when it is.
void Mixer::mixStreamed(ChannelData& channel, int32_t* accumulator, size_t frames) {
  streamed_.resize(frames * 2);
  const size_t got = channel.stream->read(streamed_.data(), frames, channel.sound->loop);
  if (accumulator) addScaled(accumulator, streamed_.data(), got, channel.volume);
  channel.position += got;
  if (got < frames || channel.stream->finished()) channel.playing = false;
}

void Mixer::mix(int16_t* out, size_t frames) {
  std::lock_guard lock(mutex_);
  // Music sums into accumulator_ and effects into effects_; only the effects pass the leveller
  // before the two are added and go to the limiter.
  accumulator_.assign(frames * 2, 0);
  effects_.assign(frames * 2, 0);
  mixLocked(effects_.data(), accumulator_.data(), frames);
  leveller_.process(effects_.data(), frames);
  for (size_t i = 0; i < frames * 2; ++i) accumulator_[i] += effects_[i];
  limiter_.process(accumulator_.data(), out, frames);
}

void Mixer::skip(size_t frames) {
  std::lock_guard lock(mutex_);
  mixLocked(nullptr, nullptr, frames);
}

}  // namespace platform
