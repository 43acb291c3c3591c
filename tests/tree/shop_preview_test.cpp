// The whole shop as the game loads it from the asset folder: what it offers, a contact sheet
// of every product, and the tree by night and by day with thirty decorations hung through the
// game's own classes. The pictures are written to the build's preview folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "datafile/AssetNames.h"
#include "platform/files.h"
#include "tree/DecorationFactory.h"
#include "tree/TBombkaData.h"
#include "tree/TOzdobkaData.h"
#include "tree/TShopCatalogue.h"
#include "tree/TreeDrawing.h"
#include "tree/TreeFixture.h"

namespace {

// These are opaque ARGB sky colours. clear uses only their red, green and blue bytes, and differs
// compares only the low 24 bits.
constexpr uint32_t kNightSky = 0xFF14264F;
constexpr uint32_t kDaySky = 0xFFA9CBEA;

class ShopPreviewTest : public treetest::TreeFixture {
 protected:
  // Working from the asset folder lets catalogue.load find the data by relative name. What loading
  // prints is kept in log, so a test can look for problem messages in it.
  void SetUp() override {
    TreeFixture::SetUp();
    oldDir = platform::CurrentDir();
    ASSERT_TRUE(platform::ChangeDir(GLIMMERFIR_ASSET_DIR));
    testing::internal::CaptureStdout();
    catalogue.load(assets::DATA_CATEGORIES);
    log = testing::internal::GetCapturedStdout();
    std::filesystem::create_directories(GLIMMERFIR_PREVIEW_DIR);
    platform::SetAlwaysRender(true);
  }
  void TearDown() override {
    // Returns to the directory SetUp started in, so later tests resolve relative paths as before.
    platform::ChangeDir(oldDir);
    TreeFixture::TearDown();
  }
  static std::string previewPath(const std::string& name) {
    return std::string(GLIMMERFIR_PREVIEW_DIR) + "/" + name;
  }
  static void clear(uint32_t argb) {
    // Splits the colour into red, green and blue bytes and drops alpha.
    platform::SetClsColor(int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255));
    platform::Cls();
  }
  static bool differs(int x, int y, uint32_t argb) {
    // Only RGB is compared, so the screen pixel's alpha byte never counts.
    return (platform::ScreenPixel(x, y) & 0xFFFFFF) != (argb & 0xFFFFFF);
  }
  void useTree(const TTreeLayers::Paths& paths) {
    // Fails at the first layer picture that did not load, naming its path, before the stage is
    // given the images.
    const auto images = TTreeLayers::loadImages(paths);
    for (size_t n = 0; n < images.size(); ++n) ASSERT_TRUE(images[n]) << paths[n];
    stage.layers().setImages(images);
  }
  // A point on the tree's needles, picked by a fixed walk so every run hangs the same tree.
  bool onTree(int x, int y) const {
    // Five tree layers are checked. A point is on the tree when any of them covers it.
    for (int n = 0; n < 5; ++n)
      if (stage.layers().covers(n, x, y)) return true;
    return false;
  }
  std::pair<int, int> spotOnTree(int i) const {
    // For decoration i, try t uses k = 37 i + 11 t, y = 150 + 53 k mod 340 and x = 288 + 97 k mod
    // 340. Example: i 0 tries (288, 150), then k 11 gives (335, 393). After 400 misses it falls
    // back to (458, 300).
    for (int tries = 0; tries < 400; ++tries) {
      const int k = i * 37 + tries * 11;
      const int y = 150 + (k * 53) % 340;
      const int x = 458 - 170 + (k * 97) % 340;
      if (onTree(x, y)) return {x, y};
    }
    return {458, 300};
  }
  std::vector<TElementChoinkiPtr> thirtyDecorations() {
    std::vector<TElementChoinkiPtr> all;
    int spot = 0;
    // Hangs count decorations and takes the next walk spot for each. It goes round the list again
    // when the list is shorter than count, and an empty list adds nothing.
    auto place = [&](auto make, const std::vector<TElementDataPtr>& list, int count) {
      for (int i = 0; i < count && !list.empty(); ++i) {
        const auto [x, y] = spotOnTree(spot++);
        all.push_back(make(list[size_t(i) % list.size()], x, y));
      }
    };
    // The first star found hangs at the tip, (458, 100). The other ornaments, with every star left
    // out, fill the ordinary ornament places.
    auto star = std::find_if(catalogue.catalogueOzdobki.begin(), catalogue.catalogueOzdobki.end(),
                             [](const auto& p) { return p->isStar(); });
    if (star != catalogue.catalogueOzdobki.end())
      all.push_back(createOzdobka(std::static_pointer_cast<TOzdobkaData>(*star), 458, 100));
    std::vector<TElementDataPtr> ornaments;
    for (const auto& p : catalogue.catalogueOzdobki)
      if (!p->isStar()) ornaments.push_back(p);
    // 1 star, 9 lights, 8 baubles, 6 ornaments, 3 chains and 3 presents make the 30 the test
    // expects.
    place(
        [](const TElementDataPtr& p, int x, int y) -> TElementChoinkiPtr {
          return createLampka(std::static_pointer_cast<TLampkaData>(p), float(x), float(y));
        },
        catalogue.catalogueLampki, 9);
    place(
        [](const TElementDataPtr& p, int x, int y) -> TElementChoinkiPtr {
          return createBombka(std::static_pointer_cast<TBombkaData>(p), float(x), float(y));
        },
        catalogue.catalogueBombki, 8);
    place(
        [](const TElementDataPtr& p, int x, int y) -> TElementChoinkiPtr {
          return createOzdobka(std::static_pointer_cast<TOzdobkaData>(p), float(x), float(y));
        },
        ornaments, 6);
    // Each row holds x1, y1, x2, y2 of one chain.
    const int chainEnds[3][4] = {{380, 250, 470, 262}, {330, 360, 430, 372}, {470, 420, 580, 410}};
    for (int i = 0; i < 3 && !catalogue.catalogueLancuchy.empty(); ++i)
      all.push_back(createLancuch(
          std::static_pointer_cast<TLancuchData>(catalogue.catalogueLancuchy[size_t(i)]),
          float(chainEnds[i][0]), float(chainEnds[i][1]), float(chainEnds[i][2]),
          float(chainEnds[i][3])));
    // Presents stand on the ground below the tree, between y 515 and 570, and use every second
    // product of the list.
    const int presents[3][2] = {{400, 515}, {520, 545}, {330, 570}};
    for (int i = 0; i < 3 && i < int(catalogue.catalogueDekoracje.size()); ++i)
      all.push_back(createDekor(
          std::static_pointer_cast<TDekorData>(catalogue.catalogueDekoracje[size_t(i) * 2]),
          float(presents[i][0]), float(presents[i][1])));
    return all;
  }
  void renderTree(uint32_t sky, const std::vector<TElementChoinkiPtr>& decorations) {
    clear(sky);
    // The sky is painted first. The decorations are queued, then the tree and decorations are
    // drawn over the sky.
    queueDecorations(decorations);
    drawTreeAndDecorations(stage, decorations);
  }

  std::string oldDir, log;
  TShopCatalogue catalogue{stage};
};

TEST_F(ShopPreviewTest, EveryTabOffersARealChoice) {
  ASSERT_EQ(catalogue.kategorie.size(), 5u);
  // Minimum product counts for the five tabs, in tab order.
  const size_t least[5] = {10, 10, 8, 6, 8};
  std::set<int> starPrices;
  for (size_t k = 0; k < 5; ++k) {
    const auto& tab = *catalogue.kategorie[k];
    EXPECT_EQ(tab.id, int(k) + 1);
    EXPECT_GE(tab.produkty.size(), least[k]) << tab.tytul;
    for (const auto& p : tab.produkty) {
      SCOPED_TRACE(p->tytul);
      EXPECT_GE(p->cena, 5);
      EXPECT_LE(p->cena, 150);
      // Lights are drawn at twice their size so that the shop shows them large; they hang at
      // half of it.
      const bool light = dynamic_cast<TLampkaData*>(p.get()) != nullptr;
      // Lights must be near scale 0.5 and every other product near 1, each within 0.25.
      EXPECT_NEAR(p->scale, light ? 0.5f : 1.0f, 0.25f);
      // The hanging point lies on the picture.
      EXPECT_LT(p->hx, platform::ImageWidth(p->gfx));
      EXPECT_LT(p->hy, platform::ImageHeight(p->gfx));
      // At least two different star prices show that the shop offers more than one star.
      if (p->isStar()) starPrices.insert(p->cena);
      if (auto* bulb = dynamic_cast<TLampkaData*>(p.get())) {
        EXPECT_TRUE(bulb->light);
      }
    }
  }
  EXPECT_GE(starPrices.size(), 2u);
  // The loading log must not contain the catalogue's problem message. When it does, the whole log
  // is printed with the failure.
  EXPECT_EQ(log.find("Napotkano problem"), std::string::npos) << log;
}

TEST_F(ShopPreviewTest, ContactSheetShowsEveryProduct) {
  // Products are laid out ten to a row in 80-pixel cells. Each is drawn at its cell's centre, and
  // chains are drawn 60 px wide, 20 px above the centre.
  constexpr int kCell = 80;
  clear(kNightSky);
  int cell = 0;
  std::vector<std::pair<int, int>> centres;
  for (const auto& tab : catalogue.kategorie) {
    for (const auto& p : tab->produkty) {
      const int cx = kCell / 2 + (cell % 10) * kCell, cy = kCell / 2 + (cell / 10) * kCell;
      // Scale is set to 1 before each product, so every product is drawn at its own size.
      platform::SetScale(1, 1);
      if (auto* chain = dynamic_cast<TLancuchData*>(p.get()))
        chain->drawMe(float(cx - 30), float(cy - 20), float(cx + 30), float(cy - 20));
      else
        p->draw(cx, cy);
      centres.emplace_back(cx, cy);
      ++cell;
    }
  }
  ASSERT_FALSE(centres.empty());
  for (size_t i = 0; i < centres.size(); ++i) {
    int lit = 0;
    // Counts the pixels in the 70 by 70 square around each centre that differ from the sky. More
    // than 40 means the product was seen.
    for (int y = -35; y < 35; ++y)
      for (int x = -35; x < 35; ++x)
        lit += differs(centres[i].first + x, centres[i].second + y, kNightSky);
    EXPECT_GT(lit, 40) << "product " << i << " is nearly invisible";
  }
  platform::SaveScreenshot(previewPath("shop-catalogue.png"));
}

TEST_F(ShopPreviewTest, TreeByNightAndByDayWithThirtyDecorations) {
  struct Scene {
    const char* name;
    const TTreeLayers::Paths& layers;
    uint32_t sky;
  };
  const Scene scenes[] = {{"tree-night.png", assets::TREE_LAYERS_NIGHT, kNightSky},
                          {"tree-day.png", assets::TREE_LAYERS_DAY, kDaySky}};
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    useTree(scene.layers);
    // The tree alone: its needles reach from the top down to the ground.
    renderTree(scene.sky, {});
    // With no decorations, (458, 140) and (458, 480) must be tree, while (120, 300), far to the
    // left, stays sky.
    EXPECT_TRUE(differs(458, 140, scene.sky));
    EXPECT_TRUE(differs(458, 480, scene.sky));
    EXPECT_FALSE(differs(120, 300, scene.sky));
    const auto decorations = thirtyDecorations();
    EXPECT_EQ(decorations.size(), 30u);
    // Each decoration is updated once before drawing, so every one has run a first frame.
    for (const auto& d : decorations) d->update();
    renderTree(scene.sky, decorations);
    // The star crowns the tree above its tip.
    EXPECT_TRUE(differs(458, 80, scene.sky));
    // Each scene is saved under its own name in the preview folder.
    platform::SaveScreenshot(previewPath(scene.name));
  }
}

}  // namespace
