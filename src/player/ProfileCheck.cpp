#include "player/ProfileCheck.h"

#include <charconv>
#include <cmath>
#include <string>

#include "datafile/FileValues.h"
#include "datafile/TRCMFile.h"
#include "platform/strings.h"

namespace {

// The largest whole count a saved number holds exactly enough to read back as an int.
constexpr double kMaxCount = 2147483520.0;

// The entry holds one value whose whole text is a whole number within [low, high]: a save writes
// whole numbers only, and a flipped byte in one mostly leaves text that is no number at all.
bool wholeNumberIn(const std::string& text, double low, double high) {
  const std::string trimmed = platform::Trim(text);
  double value = 0.0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  return error == std::errc() && stop == end && std::isfinite(value) &&
         value == std::trunc(value) && value >= low && value <= high;
}

bool wholeNumber(TRCMFile& file, const std::string& key, double low, double high) {
  return valueCount(file, key) == 1 && wholeNumberIn(file.getString(key, 0), low, high);
}

bool wholeTree(TRCMFile& file) {
  if (!wholeNumber(file, "Profile::choinka::i", 0, kMaxCount)) return false;
  const int count = readInt(file, "Profile::choinka::i");
  for (int k = 1; k <= count; ++k)
    if (valueCount(file, "Profile::choinka::elm" + std::to_string(k)) != 3) return false;
  return true;
}

}  // namespace

bool isWholeNumberText(const std::string& text) {
  return wholeNumberIn(text, -kMaxCount, kMaxCount);
}

bool isWholeProfile(TRCMFile& file) {
  if (valueCount(file, "Profile::name") != 1) return false;
  for (const char* key : {"Profile::nrLeveluQuest", "Profile::nrZestawuQuest"})
    if (!wholeNumber(file, key, 0, kMaxCount)) return false;
  // A quest in progress has a position.
  const bool started =
      readInt(file, "Profile::nrLeveluQuest") > 0 && readInt(file, "Profile::nrZestawuQuest") > 0;
  return wholeNumber(file, "Profile::stars", 0, kMaxCount) &&
         wholeNumber(file, "Profile::score", 0, kMaxCount) &&
         wholeNumber(file, "Profile::mode", 0, 1) &&
         wholeNumber(file, "Profile::questLevel", 0, 1) &&
         (started || readInt(file, "Profile::questLevel") == 0) &&
         wholeNumber(file, "Profile::saveStamp", 1, kMaxSaveStamp) && wholeTree(file);
}
