// The tree screen's shop and hand, played through the screen's own update parts with the
// pointer set by hand: buying, the star's replacement, chains, the bin, paging, day and night.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "datafile/AssetNames.h"
#include "effects/TParticle.h"
#include "platform/files.h"
#include "support/TestScreenContext.h"
#include "tree/DecorationFactory.h"
#include "tree/ITreeMenu.h"
#include "tree/ITreeProfile.h"
#include "tree/ITreeSounds.h"
#include "tree/TDekorData.h"
#include "tree/TShopCatalogue.h"
#include "tree/TTreeScreen.h"
#include "tree/TreeFixture.h"
#include "tree/TreeScreenContext.h"

namespace {

class FakeProfile : public ITreeProfile {
 public:
  std::vector<TElementChoinkiPtr> tree;
  int starCount = 100;
  int level = 1;
  int saves = 0;
  bool hasPlayer() const override { return true; }
  std::vector<TElementChoinkiPtr>& decorations() override { return tree; }
  int stars() const override { return starCount; }
  void addStars(int amount) override { starCount += amount; }
  int levelNumber() const override { return level; }
  void saveProfile() override { ++saves; }
};

class CountingSounds : public ITreeSounds {
 public:
  int overs = 0, puts = 0;
  void overSound() override { ++overs; }
  void playPut() override { ++puts; }
  void playMyMusic(const std::string&) override {}
};

// The pause menu, answering what the test says.
class ScriptedMenu : public ITreeMenu {
 public:
  std::string answer = "RESUME";
  int opened = 0;
  std::string pauseMenu(TTreeScreen&) override {
    ++opened;
    return answer;
  }
};

class TreeScreenTest : public ::testing::Test, public TreeScreenContext {
 protected:
  void SetUp() override {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    oldDir_ = platform::CurrentDir();
    ASSERT_TRUE(platform::ChangeDir(GLIMMERFIR_ASSET_DIR));
    ::testing::internal::CaptureStdout();
    screen.setup();
    screen.prepare();
    ::testing::internal::GetCapturedStdout();
    screen.fade = 0;
  }
  void TearDown() override {
    globalParticles.clear();
    platform::ChangeDir(oldDir_);
  }
  TTreeStage& treeStage() override { return stage; }
  TShopCatalogue& shop() override { return catalogue; }
  ITreeProfile& treeProfile() override { return profile; }
  ITreeSounds& treeSounds() override { return sounds; }
  ITreeMenu& treeMenu() override { return menu; }

  // A frame with the left button held (or let go) at (x, y): a drag.
  void dragFrame(int x, int y, bool down, bool pressed = false) {
    context.pointer.leftDown = down;
    frame(x, y, pressed);
    context.pointer.leftDown = 0;
  }

  // One frame of the screen's shop and hand with the pointer at (x, y).
  void frame(int x, int y, bool left = false, bool right = false) {
    TMouse& mouse = context.pointer;
    mouse.x = x;
    mouse.y = y;
    mouse.leftPressed = left;
    mouse.rightPressed = right;
    ::testing::internal::CaptureStdout();
    screen._updatePer();
    screen._updateKategorie();
    screen._updateProdukty();
    screen._updateChoinka(1);
    screen._updatePicked();
    screen._updateKosz();
    screen._controlMOUSE();
    ::testing::internal::GetCapturedStdout();
  }
  // Frames until the shop panel has slid all the way in (or out).
  void slidePanel() {
    for (int i = 0; i < 200 && screen.per != screen._dper * screen.dHidePer; ++i) frame(300, 300);
  }
  void choose(int tab) { screen.pickCategory(catalogue.kategorie[size_t(tab)]); }
  TElementDataPtr product(int tab, int index) {
    return catalogue.kategorie[size_t(tab)]->produkty[size_t(index)];
  }
  // A point on the tree's needles.
  static constexpr int kTreeX = 458, kTreeY = 330;

  testsupport::TestScreenContext context;
  TZBuffer zbuffer;
  TTreeStage stage{zbuffer, context.pointer};
  TShopCatalogue catalogue{stage};
  FakeProfile profile;
  CountingSounds sounds;
  ScriptedMenu menu;
  TTreeScreen screen{context, *this};

 private:
  std::string oldDir_;
};

TEST_F(TreeScreenTest, ProductsTooDearAreNeitherHoveredNorTaken) {
  choose(0);
  slidePanel();
  profile.starCount = 0;
  frame(50, 127, true);
  EXPECT_FALSE(screen.over);
  EXPECT_FALSE(screen.picked);
  profile.starCount = 1000;
  frame(50, 127, true);
  EXPECT_EQ(screen.picked, product(0, 0));
  EXPECT_EQ(screen.EVENT_PLAYER_PICKED, 1);
  EXPECT_EQ(sounds.overs, 1);
}

TEST_F(TreeScreenTest, BaubleIsPaidWhenItIsHungOnTheTree) {
  screen.pickProduct(product(0, 0));
  frame(20, 20, true);  // off the tree: nothing happens
  EXPECT_TRUE(screen.picked);
  EXPECT_EQ(profile.starCount, 100);
  frame(kTreeX, kTreeY, true);
  EXPECT_FALSE(screen.picked);
  ASSERT_EQ(profile.tree.size(), 1u);
  EXPECT_EQ(profile.starCount, 100 - product(0, 0)->cena);
  EXPECT_EQ(sounds.puts, 1);
  EXPECT_EQ(screen.EVENT_TREE_PUT, 1);
}

TEST_F(TreeScreenTest, SecondStarReplacesTheFirstAndRefundsIt) {
  std::vector<TElementDataPtr> stars;
  for (const auto& p : catalogue.catalogueOzdobki)
    if (p->isStar()) stars.push_back(p);
  ASSERT_GE(stars.size(), 2u);
  profile.starCount = 500;
  screen.pickProduct(stars[0]);
  frame(screen.czubekX + 10, screen.czubekY - 10, true);
  ASSERT_EQ(profile.tree.size(), 1u);
  EXPECT_FLOAT_EQ(profile.tree[0]->x, float(screen.czubekX));  // snapped to the top
  screen.pickProduct(stars[1]);
  frame(screen.czubekX, screen.czubekY, true);
  ASSERT_EQ(profile.tree.size(), 1u);
  EXPECT_EQ(profile.tree[0]->data, stars[1]);
  EXPECT_EQ(profile.starCount, 500 - stars[1]->cena);
}

TEST_F(TreeScreenTest, ChainIsPaidOnItsSecondClickAndMovedForFree) {
  const auto chain = catalogue.catalogueLancuchy.front();
  screen.pickProduct(chain);
  EXPECT_EQ(screen.chainStep, 1);
  frame(kTreeX - 40, kTreeY, true);
  EXPECT_EQ(profile.starCount, 100);  // the first end costs nothing
  frame(kTreeX + 150, kTreeY, true);  // more than 100 pixels away: cannot end there
  EXPECT_TRUE(profile.tree.empty());
  frame(kTreeX + 40, kTreeY + 10, true);
  ASSERT_EQ(profile.tree.size(), 1u);
  EXPECT_EQ(profile.starCount, 100 - chain->cena);

  // Taken off the tree and hung again: free. The old one stays until the new one is hung.
  screen.pickObjectFromTree(profile.tree[0]);
  EXPECT_EQ(profile.tree.size(), 1u);
  EXPECT_EQ(screen.picked, chain);
  frame(kTreeX - 30, kTreeY, true);
  EXPECT_EQ(profile.tree.size(), 1u);
  frame(kTreeX + 30, kTreeY, true);
  ASSERT_EQ(profile.tree.size(), 1u);
  EXPECT_EQ(profile.tree[0]->getPosString(), "428.000000 330.000000 488.000000 330.000000");
  EXPECT_EQ(profile.starCount, 100 - chain->cena);

  // Taken off and thrown away: refunded. A new chain binned between its clicks: nothing.
  screen.pickObjectFromTree(profile.tree[0]);
  screen.wyrzuc();
  EXPECT_EQ(profile.starCount, 100);
  screen.pickProduct(chain);
  frame(kTreeX - 30, kTreeY, true);
  screen.wyrzuc();
  EXPECT_EQ(profile.starCount, 100);
  EXPECT_TRUE(profile.tree.empty());
}

TEST_F(TreeScreenTest, RightClickDropsOnlyAHeldProduct) {
  screen.pickProduct(product(0, 1));
  frame(kTreeX, kTreeY, true);
  ASSERT_EQ(profile.tree.size(), 1u);
  const int stars = profile.starCount;
  // Moving a bauble: a right click changes nothing.
  screen.pickObjectFromTree(profile.tree[0]);
  frame(kTreeX + 5, kTreeY, false, true);
  EXPECT_EQ(screen.pickedOb, profile.tree[0]);
  frame(kTreeX + 10, kTreeY + 5, true);
  EXPECT_FALSE(screen.pickedOb);
  EXPECT_FLOAT_EQ(profile.tree[0]->x, float(kTreeX + 10));
  // A chain taken off the tree and dropped with a right click goes back where it was.
  screen.pickProduct(catalogue.catalogueLancuchy.front());
  frame(kTreeX - 30, kTreeY, true);
  frame(kTreeX + 30, kTreeY, true);
  const int paid = profile.starCount;
  EXPECT_LT(paid, stars);
  const TElementChoinkiPtr chain = profile.tree.back();
  const std::string ends = chain->getPosString();
  screen.pickObjectFromTree(chain);
  frame(0, 0, false, true);
  EXPECT_FALSE(screen.picked);
  ASSERT_EQ(profile.tree.size(), 2u);
  EXPECT_EQ(profile.tree.back()->getPosString(), ends);
  EXPECT_EQ(profile.starCount, paid);
}

// Whatever the hand holds, the player's tree keeps the decoration at the place it was taken
// from until it is put somewhere else: a save at any moment (a quit included) finds it there.
TEST_F(TreeScreenTest, ADecorationInTheHandStaysWhereItWasUntilItIsPut) {
  choose(4);
  const auto productOf = [&](const std::string& typ) {
    for (const auto& tab : catalogue.kategorie)
      for (const auto& p : tab->produkty)
        if (p->typ == typ && !p->isStar()) return p;
    return TElementDataPtr{};
  };
  TElementDataPtr star;
  for (const auto& p : catalogue.catalogueOzdobki)
    if (p->isStar()) star = p;
  ASSERT_TRUE(star);
  const struct {
    TElementDataPtr product;
    int x, y;
  } kinds[] = {{productOf("BOMBKA"), kTreeX, kTreeY},  {productOf("OZDOBA"), kTreeX, kTreeY},
               {star, screen.czubekX, screen.czubekY}, {productOf("LAMPKA"), kTreeX, kTreeY},
               {productOf("DEKOR"), kTreeX, 560},      {productOf("LANCUCH"), kTreeX - 30, kTreeY}};
  enum class End { RightClick, RefusedPlace, Play, Bin };
  for (const auto& kind : kinds) {
    for (End end : {End::RightClick, End::RefusedPlace, End::Play, End::Bin}) {
      ASSERT_TRUE(kind.product);
      SCOPED_TRACE(kind.product->typ + (kind.product->isStar() ? " star" : "") + " ending " +
                   std::to_string(int(end)));
      profile.tree.clear();
      profile.starCount = 1000;
      screen.prepare();
      screen.fade = 0;
      screen.pickProduct(kind.product);
      frame(kind.x, kind.y, true);
      if (screen.picked) frame(kind.x + 60, kind.y, true);  // a chain's second end
      ASSERT_EQ(profile.tree.size(), 1u);
      const TElementChoinkiPtr hung = profile.tree[0];
      const std::string place = hung->getPosString();
      const int stars = profile.starCount;
      const int saves = profile.saves;

      screen.pickObjectFromTree(hung);
      frame(kind.x + 15, kind.y - 15);  // carried about
      ASSERT_EQ(profile.tree.size(), 1u);
      EXPECT_EQ(profile.tree[0]->getPosString(), place);
      switch (end) {
        case End::RightClick:
          frame(kind.x + 15, kind.y - 15, false, true);
          break;
        case End::RefusedPlace:
          frame(790, 20, true);
          break;
        case End::Play:
          screen.goExit();
          break;
        case End::Bin:
          screen.wyrzuc();
          break;
      }
      if (end == End::Bin) {
        EXPECT_TRUE(profile.tree.empty());
        EXPECT_EQ(profile.starCount, stars + kind.product->cena);
        continue;
      }
      ASSERT_EQ(profile.tree.size(), 1u);
      EXPECT_EQ(profile.tree[0]->getPosString(), place);
      EXPECT_EQ(profile.starCount, stars);
      if (end == End::Play) {
        EXPECT_EQ(profile.saves, saves + 1);
        EXPECT_FALSE(screen.picked || screen.pickedOb);
      }
      // The next visit begins with an empty hand.
      screen.prepare();
      EXPECT_FALSE(screen.picked || screen.pickedOb);
      EXPECT_EQ(profile.tree[0]->getPosString(), place);
    }
  }
}

TEST_F(TreeScreenTest, PresentsStandOnlyOnTheGroundWhereTheTreeHidesNoneOfThem) {
  choose(4);
  const auto present = product(4, 0);
  // Off to the side of the tree, on the ground between y 490 and 580.
  for (const auto& [y, put] : {std::pair{489, false}, {490, true}, {580, true}, {581, false}}) {
    SCOPED_TRACE(y);
    screen.pickProduct(present);
    EXPECT_EQ(screen.getChoinkaOVer(200, y), put);
    screen.picked = nullptr;
  }
  // Up to y 520 a present stands behind the tree: not where the tree would hide it. Lower
  // down it stands in front.
  const struct {
    int x, y;
    bool put;
  } places[] = {{kTreeX, 495, false}, {kTreeX, 520, false}, {kTreeX - 100, 505, false},
                {kTreeX, 521, true},  {kTreeX, 560, true},  {200, 505, true}};
  for (const auto& place : places) {
    SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
    screen.pickProduct(present);
    EXPECT_EQ(screen.getChoinkaOVer(place.x, place.y), place.put);
    screen.picked = nullptr;
    // A present moved about the ground follows the same rule.
    screen.pickedOb = createDekor(std::dynamic_pointer_cast<TDekorData>(present), 200, 560);
    EXPECT_EQ(screen.getChoinkaOVer2(place.x, place.y), place.put);
    screen.pickedOb = nullptr;
  }
}

TEST_F(TreeScreenTest, SevenProductsPageOnce) {
  TKategoriaPtr tab = catalogue.kategorie[0];
  tab->produkty.resize(7);
  screen.pickCategory(tab);
  EXPECT_TRUE(screen.canBeNext());
  EXPECT_FALSE(screen.canBePrev());
  screen.goNext();
  EXPECT_FALSE(screen.canBeNext());
  EXPECT_TRUE(screen.canBePrev());
  const auto shown = screen.getVisibleProductsList();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown.front(), tab->produkty[1]);
  EXPECT_EQ(shown.back(), tab->produkty[6]);
  screen.goPrev();
  EXPECT_EQ(screen.getVisibleProductsList().front(), tab->produkty[0]);
}

TEST_F(TreeScreenTest, DayTreeBeforeEveryFourthLevel) {
  for (const auto& [level, day] : {std::pair{4, true}, {8, true}, {3, false}, {1, false}}) {
    SCOPED_TRACE(level);
    profile.level = level;
    screen.prepare();
    EXPECT_EQ(screen.gfx == screen.gfxDay, day);
    EXPECT_EQ(stage.layers().images()[0], day ? screen.choinkaDay[0] : screen.choinkaNight[0]);
    // The chimney smoke is pale against the day sky and grey against the night.
    screen.smokeList.clear();
    screen.smokeTime = -1;
    screen._updateSmoke();
    ASSERT_FALSE(screen.smokeList.empty());
    screen.smokeList.forEach([day = day](TParticle& puff) {
      EXPECT_EQ(puff.rgb.r, puff.rgb.b);
      if (day) {
        EXPECT_GE(puff.rgb.r, 215);
      } else {
        EXPECT_LE(puff.rgb.r, 150);
      }
    });
  }
}

TEST_F(TreeScreenTest, EyeHidesThePanelUntilTheNextClick) {
  screen.goEye();
  EXPECT_EQ(screen.dHidePer, 0);
  EXPECT_EQ(screen.dKoszPer, 0);
  frame(300, 300);
  EXPECT_EQ(screen.dHidePer, 0);
  frame(300, 300, true);
  EXPECT_EQ(screen.dHidePer, 1.0f);
}

TEST_F(TreeScreenTest, NothingOfAHiddenShopCanBeTaken) {
  choose(0);
  slidePanel();
  ASSERT_EQ(screen.per, 1.0f);
  frame(50, 127);
  EXPECT_EQ(screen.over, product(0, 0));
  // The eye slides the panel away: where the products stood there is only the landscape.
  screen.goEye();
  slidePanel();
  ASSERT_EQ(screen.per, 0.0f);
  for (const auto& tab : {catalogue.kategorie[1], catalogue.kategorie[2]}) {
    frame(int(tab->dim->x) + 5, int(tab->dim->y) + 5, true);
    EXPECT_EQ(screen.pickedCat, catalogue.kategorie[0]);
    screen.dHidePer = 0;
  }
  frame(50, 127, true);
  EXPECT_FALSE(screen.over);
  EXPECT_FALSE(screen.picked);
  EXPECT_EQ(profile.starCount, 100);
}

// Press on a product or a hung decoration, let go over the tree: hung (or moved) there, as a
// second click would. A press let go where it was taken is a click: the hand keeps it.
TEST_F(TreeScreenTest, DraggingHangsAndMovesWhatAClickWould) {
  choose(0);
  slidePanel();
  dragFrame(50, 127, true, true);  // pressed on the first bauble
  ASSERT_EQ(screen.picked, product(0, 0));
  dragFrame(52, 128, false);  // let go at once: a click
  EXPECT_EQ(screen.picked, product(0, 0));
  EXPECT_TRUE(profile.tree.empty());
  frame(300, 300, false, true);  // a right click empties the hand

  slidePanel();
  dragFrame(50, 127, true, true);
  dragFrame(200, 250, true);
  dragFrame(20, 20, false);  // let go off the tree: still in the hand, nothing paid
  EXPECT_EQ(screen.picked, product(0, 0));
  EXPECT_EQ(profile.starCount, 100);
  frame(300, 300, false, true);  // a right click empties the hand

  slidePanel();
  dragFrame(50, 127, true, true);
  dragFrame(300, 300, true);
  dragFrame(kTreeX, kTreeY, false);  // let go on the tree
  EXPECT_FALSE(screen.picked);
  ASSERT_EQ(profile.tree.size(), 1u);
  EXPECT_FLOAT_EQ(profile.tree[0]->x, float(kTreeX));
  EXPECT_EQ(profile.starCount, 100 - product(0, 0)->cena);

  // The hung bauble pressed, dragged and let go further down: moved there.
  context.pointer.leftDown = 1;
  screen.pickObjectFromTree(profile.tree[0]);
  dragFrame(kTreeX + 10, kTreeY + 30, true);
  dragFrame(kTreeX + 20, kTreeY + 40, false);
  EXPECT_FALSE(screen.pickedOb);
  EXPECT_FLOAT_EQ(profile.tree[0]->x, float(kTreeX + 20));
  EXPECT_FLOAT_EQ(profile.tree[0]->y, float(kTreeY + 40));

  // A chain dragged onto the tree: the drop is its first end; the second is a click.
  const auto chain = catalogue.catalogueLancuchy.front();
  context.pointer.leftDown = 1;
  screen.pickProduct(chain);
  dragFrame(kTreeX - 40, kTreeY, false);
  EXPECT_EQ(screen.chainStep, 0);
  EXPECT_EQ(profile.tree.size(), 1u);
  frame(kTreeX + 40, kTreeY, true);
  EXPECT_EQ(profile.tree.size(), 2u);
}

TEST_F(TreeScreenTest, EscapeOpensThePauseMenuWhichCanLeaveForTheMainMenu) {
  menu.answer = "RESUME";
  platform::InjectKey(platform::key::ESCAPE, true);
  platform::InjectKey(platform::key::ESCAPE, false);
  screen._controlKEYBOARD();
  EXPECT_EQ(menu.opened, 1);
  EXPECT_FALSE(screen.leaving());
  EXPECT_EQ(profile.saves, 0);

  menu.answer = "MAIN-MENU";
  screen.goMenu();
  EXPECT_EQ(menu.opened, 2);
  EXPECT_TRUE(screen.leaving());
  EXPECT_EQ(screen.wynik, "MAIN-MENU");
  EXPECT_EQ(profile.saves, 1);
  for (int i = 0; i < 200 && screen.dFade < 1.0f; ++i) frame(300, 300);
  EXPECT_EQ(screen.dFade, 1.0f);
  screen.goMenu();  // on the way out the menu does not open again
  EXPECT_EQ(menu.opened, 2);
}

TEST_F(TreeScreenTest, LeavingSavesTheProfileAndFadesOut) {
  screen.goExit();
  EXPECT_EQ(profile.saves, 1);
  EXPECT_EQ(screen.wynik, "MAIN-GAME");
  for (int i = 0; i < 200 && screen.dFade < 1.0f; ++i) frame(300, 300);
  EXPECT_EQ(screen.dFade, 1.0f);
}

}  // namespace

namespace {

// The whole screen as a player sees it, by day and by night, with decorations of every kind;
// the pictures go to the build's preview folder.
TEST_F(TreeScreenTest, DayAndNightScreensShowTheirSkyAndTheShop) {
  const int hang[][2] = {{420, 200}, {500, 260}, {400, 330}, {520, 380}, {450, 430}};
  int i = 0;
  for (const auto& tab : catalogue.kategorie) {
    if (tab->id == 4 || tab->id == 5) continue;
    for (size_t p = 0; p < 2 && p < tab->produkty.size(); ++p) {
      screen.pickProduct(tab->produkty[p]);
      profile.starCount = 1000;
      frame(hang[i % 5][0] + 7 * int(p), hang[i % 5][1] + 11 * int(p), true);
      ++i;
    }
  }
  ASSERT_GE(profile.tree.size(), 5u);
  platform::SetAlwaysRender(true);
  std::filesystem::create_directories(GLIMMERFIR_PREVIEW_DIR);
  for (const auto& [level, name] :
       {std::pair{4, "tree-screen-day.png"}, {5, "tree-screen-night.png"}}) {
    SCOPED_TRACE(name);
    profile.level = level;
    screen.prepare();
    // A few seconds: the screen fades in and the panel slides out.
    for (int f = 0; f < 150; ++f) {
      ::testing::internal::CaptureStdout();
      platform::Cls();
      screen.update();
      screen.draw();
      platform::Flip(-1);
      ::testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(screen.per, 1.0f);
    const uint32_t sky = platform::ScreenPixel(370, 70) & 0xFFFFFF;
    const uint32_t tree = platform::ScreenPixel(458, 300) & 0xFFFFFF;
    EXPECT_NE(sky, tree);
    platform::SaveScreenshot(std::string(GLIMMERFIR_PREVIEW_DIR) + "/" + name);
  }
  platform::SetAlwaysRender(false);
}

}  // namespace
