// Feeds arbitrary bytes to the level set readers: the first byte chooses the quest's list of
// sets or the first set's file, the rest is its text; the other files are the game's own. No
// list is longer than its file holds, every level of a set is found by its position and none
// past the end, and the first level of the first set loads.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "datafile/AssetNames.h"
#include "datafile/TRCMFile.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "match3/TLevel.h"
#include "match3/TLevelManager.h"
#include "match3/TTileCatalog.h"
#include "platform/platform.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::ItemsIn;

struct Ready {
  std::shared_ptr<TTileCatalog> catalog = std::make_shared<TTileCatalog>();
  fuzzsupport::FileSet files{{assets::DATA_QUEST_SETS, "data/levels/zestaw1.dat"}};
};

Ready& Services() {
  static Ready* ready = [] {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    auto* made = new Ready();
    // The other sets' files and every level file, as the game ships them.
    for (const char* name : {"zestaw1", "zestaw2", "zestaw3", "zestaw4", "zestaw5"}) {
      fuzzsupport::LinkAsset(std::string("data/levels/") + name);
      if (std::string(name) != "zestaw1")
        fuzzsupport::LinkAsset(std::string("data/levels/") + name + ".dat");
    }
    const fuzzsupport::InFolder assets(fuzzsupport::AssetFolder());
    made->catalog->loadAll();
    return made;
  }();
  return *ready;
}

void CheckSets(const TLevelManager& manager) {
  TRCMFile list(assets::DATA_QUEST_SETS);
  Check(manager.zestawyQuest.size() <= ItemsIn(list, "zestawy"));
  for (const auto& set : manager.zestawyQuest) {
    TRCMFile file(set->url);
    Check(set->levels.size() <= ItemsIn(file, "levels"));
    // Lookups go by id: only the first set with an id is found by it.
    if (manager.getZestaw(-1, set->id) != set) continue;
    const int count = static_cast<int>(set->levels.size());
    for (int n = 1; n <= count; ++n)
      Check(manager.getLevelDataFromSet(-1, set->id, n) == set->levels[size_t(n - 1)]);
    Check(!manager.getLevelDataFromSet(-1, set->id, 0));
    Check(!manager.getLevelDataFromSet(-1, set->id, count + 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ready& ready = Services();
  if (ready.files.write(data, size) < 0) return 0;
  const fuzzsupport::InFolder scratch(fuzzsupport::ScratchDir());
  if (!scratch.entered()) return 0;
  TLevelManager manager(ready.catalog);
  manager.setup();
  CheckSets(manager);
  if (!manager.zestawyQuest.empty()) {
    const auto& first = manager.zestawyQuest.front();
    if (const auto level = manager.QUEST_loadLevel(first->id, 1))
      Check(level->rows >= 0 && level->rows <= TLevel::kMaxGrid);
  }
  return 0;
}
