// Feeds arbitrary bytes to the credits reader as its file, then runs every line it read to
// its resting place and draws it with the credits' font. No more lines than the file holds;
// each uses one of the two fonts and comes to rest exactly where the file puts it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Globals.h"
#include "datafile/TRCMFile.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "gui/TBMFont.h"
#include "platform/platform.h"
#include "screens/TCredits.h"
#include "support/TestScreenContext.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::ItemsIn;

struct Ready {
  testsupport::TestScreenContext screen;
  std::shared_ptr<TBMFont> font;
};

Ready& Services() {
  static Ready* ready = [] {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    delta = 1.0f;
    auto* made = new Ready();
    made->font = TBMFont::Create(fuzzsupport::AssetFolder() + "/gfx/fonts/", "tutorial.fnt");
    return made;
  }();
  return *ready;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 0.01f + std::fabs(b) * 1e-6f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ready& ready = Services();
  const std::string path = fuzzsupport::WriteScratch("data/credits.dat", data, size);
  if (path.empty()) return 0;
  TCredits credits(ready.screen);
  credits.creditsFonts.fill(ready.font);
  credits.loadLines(path);
  TRCMFile file(path);
  Check(credits.creditsList.size() <= ItemsIn(file, "credits"));
  credits.prepare();
  for (auto& line : credits.creditsList) {
    Check(line.fontN >= 0 && line.fontN < int(credits.creditsFonts.size()));
    for (int frame = 0; frame < 101; ++frame) line.update();
    Check(line.per == 1.0f && Near(line.x, line.dx) && line.y == line.dy);
    line.draw(credits.creditsFonts[size_t(line.fontN)].get(), 1.0f);
  }
  platform::Flip(-1);
  return 0;
}
