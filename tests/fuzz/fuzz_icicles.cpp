// Feeds arbitrary bytes to the icicle reader as its file, then draws every icicle. Seven are
// always read; one whose entries are missing has no picture and no offset.
#include <cstddef>
#include <cstdint>
#include <string>

#include "datafile/FileValues.h"
#include "datafile/TRCMFile.h"
#include "effects/TSopel.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "platform/platform.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    fuzzsupport::LinkAsset("gfx");  // the icicles' pictures, where the asset folder has them
    return true;
  }();
  const std::string path = fuzzsupport::WriteScratch("data/sople.dat", data, size);
  if (!ready || path.empty()) return 0;
  const fuzzsupport::InFolder scratch(fuzzsupport::ScratchDir());
  if (!scratch.entered()) return 0;
  loadSople(path);
  TRCMFile file(path);
  for (int i = 0; i < kSopelCount; ++i) {
    const auto& sopel = sople[size_t(i)];
    Check(sopel != nullptr);
    const std::string entry = "sople::sopel" + std::to_string(i);
    if (valueCount(file, entry + "::img") == 0) Check(!sopel->img);
    if (valueCount(file, entry + "::pos") == 0) Check(sopel->ax == 0 && sopel->ay == 0);
    sopel->draw(400, 300);
  }
  platform::Flip(-1);
  return 0;
}
