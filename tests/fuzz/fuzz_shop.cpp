// Feeds arbitrary bytes to the shop readers: the first byte chooses the tab list or one of the
// five product files, the rest is its text; the other files are the game's own. No list read
// is longer than its file holds, every product offered has its picture, and each is found
// again by its kind and id.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "datafile/TRCMFile.h"
#include "effects/TZBuffer.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "platform/platform.h"
#include "support/TestScreenContext.h"
#include "tree/TBombkaData.h"
#include "tree/TOzdobkaData.h"
#include "tree/TShopCatalogue.h"
#include "tree/TTreeStage.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::ItemsIn;

// Tab id -> the group of its product file (index = id; 0 unused).
const char* const kGroups[] = {"", "bombki", "ozdobki", "lampki", "lancuchy", "dekoracje"};
const char* const kFiles[] = {"",
                              "data/elementy_bombki.dat",
                              "data/elementy_ozdobki.dat",
                              "data/elementy_lampki.dat",
                              "data/elementy_lancuchy.dat",
                              "data/elementy_dekoracje.dat"};

const fuzzsupport::FileSet& Files() {
  static const fuzzsupport::FileSet* files = [] {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    fuzzsupport::LinkAsset("gfx");  // the products' pictures, where the asset folder has them
    return new fuzzsupport::FileSet(
        {"data/kategorie.dat", kFiles[1], kFiles[2], kFiles[3], kFiles[4], kFiles[5]});
  }();
  return *files;
}

TElementDataPtr FindAgain(const TShopCatalogue& shop, int kind, int id) {
  switch (kind) {
    case 1:
      return shop.getBombkaData(id);
    case 2:
      return shop.getOzdobkaData(id);
    case 3:
      return shop.getLampkaData(id);
    case 4:
      return shop.getLancuchData(id);
    default:
      return shop.getDekorData(id);
  }
}

void CheckShop(const TShopCatalogue& shop) {
  TRCMFile tabs("data/kategorie.dat");
  Check(shop.kategorie.size() <= ItemsIn(tabs, "kategorie"));
  size_t listed = 0;
  std::map<int, size_t> held;  // by tab id: items its product file holds (each file read once)
  for (const auto& tab : shop.kategorie) {
    listed += tab->produkty.size();
    if (tab->id < 1 || tab->id > 5) {
      Check(tab->produkty.empty());
      continue;
    }
    if (!held.count(tab->id)) {
      TRCMFile products(kFiles[tab->id]);
      held[tab->id] = ItemsIn(products, kGroups[tab->id]);
    }
    Check(tab->produkty.size() <= held[tab->id]);
    for (const auto& product : tab->produkty) {
      Check(product && product->gfx);
      const TElementDataPtr found = FindAgain(shop, tab->id, product->id);
      Check(found && found->id == product->id);
    }
  }
  const size_t catalogued = shop.catalogueBombki.size() + shop.catalogueOzdobki.size() +
                            shop.catalogueLampki.size() + shop.catalogueLancuchy.size() +
                            shop.catalogueDekoracje.size();
  Check(listed == catalogued && int(listed) == shop.productCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzsupport::FileSet& files = Files();
  if (files.write(data, size) < 0) return 0;
  const fuzzsupport::InFolder scratch(fuzzsupport::ScratchDir());
  if (!scratch.entered()) return 0;
  testsupport::TestScreenContext screen;
  TZBuffer zbuffer;
  TTreeStage stage{zbuffer, screen.pointer};
  TShopCatalogue shop{stage};
  shop.load("data/kategorie.dat");
  CheckShop(shop);
  return 0;
}
