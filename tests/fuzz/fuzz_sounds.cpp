// Feeds arbitrary bytes to the sound catalogue reader as its file, then plays every effect and
// music it read. No list is longer than the file holds, and every name finds an entry of
// that name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Globals.h"
#include "datafile/TRCMFile.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "player/TGlobalSnd.h"
#include "support/TestScreenContext.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::ItemsIn;

constexpr int kMusicParts = 7;  // the loading screen reads one music in each of its steps

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static testsupport::TestScreenContext* screen = [] {
    platform::InitHeadless();
    delta = 1.0f;
    return new testsupport::TestScreenContext();
  }();
  const std::string path = fuzzsupport::WriteScratch("data/globalSnd.dat", data, size);
  if (path.empty()) return 0;
  TRCMFile file(path);
  const size_t held = ItemsIn(file, "globalSnd");

  TGlobalSnd sounds(*screen);
  sounds.catalogueFile = path;
  sounds.setup();
  Check(sounds.sounds.size() <= held);
  sounds._setupMusic();
  Check(sounds.musics.size() <= held);
  sounds.musics.clear();
  for (int n = 1; n <= kMusicParts; ++n) sounds.loadMusicPart(n);
  Check(sounds.musics.size() == size_t(kMusicParts));

  for (const auto& sound : sounds.sounds) {
    const TSoundDataPtr found = sounds.getSoundData(sound->id);
    Check(found && platform::SameText(found->id, sound->id));
    sounds.playMySound(found);
  }
  for (const auto& music : sounds.musics) {
    const TMusicDataPtr found = sounds.getMusicData(music->id);
    Check(found && platform::SameText(found->id, music->id));
    sounds.playMyMusic(found);
    sounds.update();
  }
  sounds.stopMusic();
  return 0;
}
