/*
 * Encodes finished stereo tracks as Ogg Vorbis and hands the bytes to the Output together with a
 * one-line note, and can also mirror each one into a 16-bit WAV. saveEffect trims, fades and
 * peak-normalises its own copy of an effect before the shared save step. saveMusic passes the
 * track through unchanged. save derives the Ogg stream serial from a hash of the relative path, so
 * one path gets the same serial throughout a run. It reports a failure when encoding yields no
 * bytes, and only writes the WAV after a successful save.
 */
#include "audio/AudioOut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "audio/OggWriter.h"

namespace assetgen::audio {

namespace {

std::string describe(const Track& track, bool withLoudness) {
  char text[128];
  // The peak is floored at 1e-9 so that a silent track gives 20·log10(1e-9) = -180 dB instead of
  // the log of zero.
  double peakDb = 20.0 * std::log10(std::max(1e-9f, peak(track)));
  if (withLoudness)
    std::snprintf(text, sizeof text, "ogg %.2f s, peak %.1f dBFS, %.1f LUFS", track.seconds(),
                  peakDb, loudnessLufs(track));
  else
    std::snprintf(text, sizeof text, "ogg %.2f s, peak %.1f dBFS", track.seconds(), peakDb);
  return text;
}

// Little-endian, as RIFF requires: the low byte goes first, and put32 writes its low 16 bits
// before its high 16 bits.
void put16(std::ofstream& file, uint16_t v) { file.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& file, uint32_t v) {
  put16(file, uint16_t(v & 0xFFFF));
  put16(file, uint16_t(v >> 16));
}

void save(Output& out, const std::string& relative, const Track& track, bool music) {
  // The hash is cut to 32 bits, so different paths may share a serial.
  uint32_t serial = static_cast<uint32_t>(std::hash<std::string>{}(relative));
  std::vector<uint8_t> bytes = encodeOgg(track, kVorbisQuality, serial);
  if (bytes.empty()) {
    out.fail("cannot encode " + relative);
    return;
  }
  // Only music gets the loudness figure in its note, because effects are levelled by peak.
  out.saveBytes(relative, bytes, describe(track, music));
  maybeSaveWav(relative, track);
}

}  // namespace

void saveEffect(Output& out, const std::string& relative, Track track, double peakDb) {
  trimTail(track, 0.02);
  // A ringing bell cut at the end of its buffer fades instead of stopping dead.
  fadeEdges(track, 0.0005, std::min(0.25, 0.2 * track.seconds()));
  // Levelling runs after trimming and fading, so the stated peak is the peak of the sound as it is
  // written.
  normalizePeak(track, peakDb);
  save(out, relative, track, false);
}

void saveMusic(Output& out, const std::string& relative, const Track& track) {
  save(out, relative, track, true);
}

void maybeSaveWav(const std::string& relative, const Track& track) {
  const char* dir = std::getenv("GLIMMERFIR_AUDIO_WAV_DIR");
  // An unset or empty variable turns the WAV copy off.
  if (dir == nullptr || *dir == '\0') return;
  std::filesystem::path path = std::filesystem::path(dir) / relative;
  path.replace_extension(".wav");
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Each frame holds two channels of 2 bytes, so block align is 4 and the byte rate is kRate × 4.
  // The RIFF size field counts the 36 header bytes after it plus the data.
  uint32_t dataBytes = static_cast<uint32_t>(track.frames() * 4);
  file.write("RIFF", 4);
  put32(file, 36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(file, 16);
  put16(file, 1);
  put16(file, 2);
  put32(file, kRate);
  put32(file, kRate * 4);
  put16(file, 4);
  put16(file, 16);
  file.write("data", 4);
  put32(file, dataBytes);
  auto sample = [](float x) {
    // Clamps to ±1 and scales by 32767, then passes the two's-complement bits to put16: -1.0 gives
    // -32767, written as 0x8001.
    return static_cast<uint16_t>(
        static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)));
  };
  // Samples are interleaved, left then right, frame by frame.
  for (size_t i = 0; i < track.frames(); ++i) {
    put16(file, sample(track.left[i]));
    put16(file, sample(track.right[i]));
  }
}

}  // namespace assetgen::audio
