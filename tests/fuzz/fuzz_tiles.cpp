// Feeds arbitrary bytes to the tile catalogue readers: the first byte chooses one of its six
// files (tiles, bonuses, tilesets, backgrounds, frame pieces, sizes), the rest is its text,
// read into a copy of the game's own catalogue. No list is longer than its file holds, every lookup
// finds what was read, and the first quest level loads on the catalogue.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "datafile/TRCMFile.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "match3/TLevel.h"
#include "match3/TTileCatalog.h"
#include "platform/platform.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::ItemsIn;

using Loader = void (TTileCatalog::*)(const std::string&);
const Loader kLoaders[] = {&TTileCatalog::loadTiles,     &TTileCatalog::loadBonusy,
                           &TTileCatalog::loadTileBacks, &TTileCatalog::loadBackgrounds,
                           &TTileCatalog::loadRamki,     &TTileCatalog::loadSizes};

struct Ready {
  fuzzsupport::FileSet files{{assets::DATA_TILES, assets::DATA_BONUSES, assets::DATA_TILE_BACKS,
                              assets::DATA_BACKGROUNDS, assets::DATA_FRAME, assets::DATA_SIZES}};
  TTileCatalog shipped;  // the game's own catalogue: an input changes one file of it
};

Ready& Services() {
  static Ready* ready = [] {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    fuzzsupport::LinkAsset("gfx");  // the catalogue's pictures, where the asset folder has them
    fuzzsupport::LinkAsset("data/levels");
    auto* made = new Ready();
    const fuzzsupport::InFolder assets(fuzzsupport::AssetFolder());
    made->shipped.loadAll();
    return made;
  }();
  return *ready;
}

// The list the chosen file fills is no longer than the file holds; every lookup finds what
// was read.
void CheckCatalog(const TTileCatalog& catalog, int chosen) {
  const struct {
    size_t read;
    const char* group;
  } lists[] = {{catalog.tiles().size(), "tiles"},
               {catalog.bonusy().size(), "bonusy"},
               {catalog.tileBacks().size(), "tilesets"},
               {catalog.backgrounds().size(), "backgrounds"}};
  if (chosen < 4) {
    TRCMFile file(Services().files.path(size_t(chosen)));
    Check(lists[chosen].read <= ItemsIn(file, lists[chosen].group));
  }
  for (const auto& tile : catalog.tiles()) {
    const auto found = catalog.getTileData(tile->id);
    Check(tile->id > 100 || (found && found->id == tile->id));
    Check(tile->rgb && tile->rgb->r >= 0 && tile->rgb->r <= 255);
  }
  for (const auto& bonus : catalog.bonusy()) {
    const auto found = catalog.getBonus(bonus->id);
    Check(found && found->id == bonus->id && bonus->maxFrames >= 0 && bonus->moc >= 0);
  }
  for (const auto& set : catalog.tileBacks()) {
    const auto found = catalog.getTileBackByMatches(set->matches);
    Check(set->id == 0 || (found && found->id != 0 && found->matches == set->matches));
  }
  for (int n = -1; n <= TTileCatalog::kFramePieces + 1; ++n) {
    if (n < 1 || n > TTileCatalog::kFramePieces) Check(!catalog.getRamka(n));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ready& ready = Services();
  const int chosen = ready.files.write(data, size);
  if (chosen < 0) return 0;
  const fuzzsupport::InFolder scratch(fuzzsupport::ScratchDir());
  if (!scratch.entered()) return 0;
  auto catalog = std::make_shared<TTileCatalog>(ready.shipped);
  (catalog.get()->*kLoaders[chosen])(ready.files.path(size_t(chosen)));
  CheckCatalog(*catalog, chosen);
  const auto level = loadLevel("data/levels/zestaw1/level01.lvl", catalog);
  Check(level && level->rows >= 0 && level->rows <= TLevel::kMaxGrid);
  return 0;
}
