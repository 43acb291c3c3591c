// The tutorial hints against a scripted game: conditions, actions, dismissal, arrows by bonus
// tiles and the player's marks; and the shipped hints against the first quest level.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "core/Globals.h"
#include "datafile/TRCMFile.h"
#include "gui/GuiSounds.h"
#include "gui/TBMFont.h"
#include "gui/TButton.h"
#include "gui/TMouse.h"
#include "match3/TLevelManager.h"
#include "match3/TTile.h"
#include "match3/TTileCatalog.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "screens/TTutorial.h"

namespace {

// Every answer the tutorial asks for is a plain field the test assigns, and every call it makes is
// recorded in a field as a count or a string. A test drives conditions by setting fields and
// checks the tutorial's actions by reading them back.
class ScriptedWorld : public ITutorialWorld {
 public:
  // Returned for every screen; the timing test shows that a hint waits while this is 0.5 and can
  // appear on the first frame after it drops to 0.
  float fadeNow = 0;
  // start answers startTime and is overwritten by restartClocks, so a test can see whether and
  // when the tutorial restarted the clocks; level answers questLevel.
  int start = 0, level = 1;
  // The player's marks, handed out through hintFlags; after hint id 1 is done the tests expect
  // exactly {1}, and marks set here beforehand make a hint count as already seen.
  std::vector<int> flags;
  bool match = false, put = false, picked = false;
  int holds = 0, lights = 0, darks = 0;
  std::string move;
  // One optional tile answers isBonus, tileWithBonus and tileOfKind alike: while it is set, every
  // id finds this tile; once it is reset, none do.
  std::optional<TutorialTile> bonusTile;
  std::string playButton;
  int products = 1;

  float fade(TutorialScreen) const override { return fadeNow; }
  int startTime(TutorialScreen) const override { return start; }
  void restartClocks(int now) override { start = now; }
  int questLevel() const override { return level; }
  bool player = true;
  // With player false this returns null, and the tests show that no hint activates until it turns
  // true again.
  std::vector<int>* hintFlags() override { return player ? &flags : nullptr; }
  bool eventMatch() const override { return match; }
  bool eventSpecTileMatch() const override { return false; }
  bool eventChainMatch() const override { return false; }
  bool isBonus(int) const override { return bonusTile.has_value(); }
  bool levelDrawn() const override { return true; }
  // Joins the four coordinates and the direction into one string, so 3, 2, 3, 4 with the direction
  // gives "3234PRAWO"; the test writes "prawo", so the tutorial hands the direction over in upper
  // case.
  void showMove(int r1, int c1, int r2, int c2, const std::string& kier) override {
    move = std::to_string(r1) + std::to_string(c1) + std::to_string(r2) + std::to_string(c2) + kier;
  }
  // Counts each frame on which the tutorial holds back the board's own move hint.
  void holdMoveHint() override { ++holds; }
  void lightUp() override { ++lights; }
  void lightDown() override { ++darks; }
  std::optional<TutorialTile> tileWithBonus(int) const override { return bonusTile; }
  std::optional<TutorialTile> tileOfKind(const std::shared_ptr<TTileData>&) const override {
    return bonusTile;
  }
  bool treePut() const override { return put; }
  bool playerPicked() const override { return picked; }
  // Records both numbers as digits, so a call with 0 and 1 reads "01".
  void setPlayButton(int v, int a) override { playButton = std::to_string(v) + std::to_string(a); }
  // Starts at 1, so a call that sets 0 is visible.
  void setProductsActive(int a) override { products = a; }
};

// Counts click sounds; the killer test expects exactly one for each OK press.
class CountedClicks : public IGuiSounds {
 public:
  int clicks = 0;
  void playClick() override { ++clicks; }
};

class TutorialTest : public ::testing::Test {
 protected:
  // Headless 800x600 graphics and a 60x24 OK button at the origin, which clickOk aims at.
  void SetUp() override {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    delta = 1.0f;
    tutorial.okButton = std::make_shared<TButton>();
    tutorial.okButton->dim = createDim(0, 0, 60, 24);
  }
  // One hint from data-file lines inside "hint1 { ... }".
  TTutorialHint& load(const std::string& body) {
    // Every load rewrites the same file, but loadHints appends, so a second load adds a second
    // hint rather than replacing the first.
    const std::string path = ::testing::TempDir() + "/tutorial_hint.dat";
    // Each hint is written with id 1; tests that need other ids set them on the returned hint
    // after loading.
    std::ofstream(path) << "tutorial {\n hints = 1\n hint1 {\n id = 1\n" << body << "\n}\n}\n";
    TRCMFile file(path);
    tutorial.loadHints(file);
    return *tutorial.tutorialHints.back();
  }
  // One tutorial update and one Flip per frame, on the main game screen unless another screen is
  // given.
  void frames(int n, TutorialScreen screen = TutorialScreen::MainGame) {
    for (int i = 0; i < n; ++i) {
      tutorial.updateTutorialHints(screen);
      platform::Flip(-1);
    }
  }
  int framesUntilActive(int limit) {
    for (int n = 0; n < limit; ++n) {
      if (tutorial.activeHint) return n;
      frames(1);
    }
    return -1;
  }
  // Puts the mouse on the button's top-left corner and holds the left button for exactly one
  // frame, so a single press is seen.
  void clickOk() {
    const TDim& d = *tutorial.okButton->dim;
    mouse.x = int(d.x);
    mouse.y = int(d.y);
    mouse.leftPressed = 1;
    frames(1);
    mouse.leftPressed = 0;
  }

  ScriptedWorld world;
  TMouse mouse;
  CountedClicks sounds;
  // Declared after world, mouse and sounds, so those members are already constructed when the
  // tutorial takes them.
  TTutorial tutorial{world, mouse, sounds};
};

TEST_F(TutorialTest, EachKillerEndsItsHintAndOnlyThenMarksItDone) {
  const struct {
    const char* killer;
    // Names the ScriptedWorld flag whose event ends the hint.
    bool ScriptedWorld::*event;  // null: the OK button
  } cases[] = {{"CLICK", nullptr},
               {"MATCH", &ScriptedWorld::match},
               {"PICK", &ScriptedWorld::picked},
               {"PLAYER_TREE_PUT", &ScriptedWorld::put}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.killer);
    // Fresh world and empty hint list for each case, so marks from the case before cannot keep
    // this hint hidden.
    world = ScriptedWorld{};
    tutorial.tutorialHints.clear();
    tutorial.activeHint = nullptr;
    TTutorialHint& hint = load(std::string("killer = \"") + c.killer + "\"");
    frames(40);
    ASSERT_EQ(tutorial.activeHint, &hint);
    if (c.event) {
      // For an event killer, OK is pressed first: the hint must stay active and not done, which
      // shows that a click only fades it.
      clickOk();  // a click only fades it
      frames(40);
      EXPECT_EQ(tutorial.activeHint, &hint);
      EXPECT_EQ(hint.wykonany, 0);
      // The event is true for exactly one frame, which must be enough to end the hint.
      world.*c.event = true;
      frames(1);
      world.*c.event = false;
    } else {
      clickOk();
    }
    // Both paths press OK exactly once, so each case hears one click.
    EXPECT_EQ(sounds.clicks, 1) << "OK clicks as every button does";
    sounds.clicks = 0;
    frames(40);
    EXPECT_EQ(tutorial.activeHint, nullptr);
    EXPECT_EQ(hint.wykonany, 1);
    // The done hint leaves its id in the player's marks.
    EXPECT_EQ(world.flags, std::vector<int>{1});
    frames(40);
    EXPECT_EQ(tutorial.activeHint, nullptr) << "shown once";
  }
}

TEST_F(TutorialTest, BoardMoveHintIsHeldBackExceptForTheSwapHint) {
  // Only hint 6 leaves the board's move hint alone; hints 5 and 7 hold it back on 9 of the 10
  // frames.
  for (const int id : {5, 6, 7}) {
    world = ScriptedWorld{};
    tutorial.tutorialHints.clear();
    tutorial.activeHint = nullptr;
    TTutorialHint& hint = load("killer = \"MATCH\"");
    hint.id = id;
    frames(10);
    EXPECT_EQ(world.holds, id == 6 ? 0 : 9) << "hint " << id;
  }
}

TEST_F(TutorialTest, BonusArrowFollowsItsTileAndFadesWhenTheTileIsGone) {
  world.bonusTile = TutorialTile{200, 100, std::make_shared<TTileData>()};
  // Arrow at bonus id 101: with the tile at y 100 the arrow sits 40 below it at 140 and points
  // with r 0.
  TTutorialHint& hint =
      load("actions = 1\n action1 = \"MAKE_ARROW\", \"BONUS\", \"101\"\n killer = \"CLICK\"");
  frames(1);
  ASSERT_EQ(hint.strzalki.size(), 1u);
  EXPECT_EQ(hint.strzalki[0].y, 140.0f);
  EXPECT_EQ(hint.strzalki[0].r, 0);
  // At y 400 the arrow moves to 40 above, 360, and turns to r 180.
  world.bonusTile->y = 400;  // lower half: the arrow stands above
  frames(30);
  EXPECT_EQ(hint.strzalki[0].y, 360.0f);
  EXPECT_EQ(hint.strzalki[0].r, 180);
  EXPECT_GT(hint.strzalki[0].a, 0.5f);
  // Once the tile is gone, 30 frames fade the arrow's alpha to 0 while the hint stays active.
  world.bonusTile.reset();
  frames(30);
  EXPECT_EQ(hint.strzalki[0].a, 0.0f);
  EXPECT_EQ(tutorial.activeHint, &hint) << "the hint itself stays";
}

TEST_F(TutorialTest, MissingBonusTileShowsTheHintWithoutAnArrow) {
  // No bonus tile exists, so no arrow is made, yet the hint shows at its given position and fades
  // in.
  TTutorialHint& hint = load(
      "position = 120, 80\n actions = 1\n"
      "action1 = \"MAKE_ARROW\", \"BONUS\", \"105\"\n killer = \"CLICK\"");
  frames(30);
  EXPECT_EQ(tutorial.activeHint, &hint);
  EXPECT_TRUE(hint.strzalki.empty());
  EXPECT_EQ(hint.dim->x, 120.0f);
  EXPECT_GT(hint.a, 0.0f);
}

TEST_F(TutorialTest, NewQuestLetsEveryHintShowAgain) {
  TTutorialHint& hint = load("killer = \"CLICK\"");
  world.flags = {1};
  frames(5);
  EXPECT_EQ(tutorial.activeHint, nullptr) << "the player has seen it";
  // Clears the player's marks, so the next frame shows the hint again.
  tutorial.resetTutorialHints();
  EXPECT_TRUE(world.flags.empty());
  frames(1);
  EXPECT_EQ(tutorial.activeHint, &hint);
}

TEST_F(TutorialTest, NoHintsWithoutAPlayer) {
  TTutorialHint& hint = load("killer = \"CLICK\"");
  world.player = false;
  frames(5);
  EXPECT_EQ(tutorial.activeHint, nullptr);
  world.player = true;
  frames(1);
  EXPECT_EQ(tutorial.activeHint, &hint);
}

// Counts far beyond what a damaged file holds read only what is there, and a hint whose id is
// far out is shown and dismissed without its mark filling memory.
TEST_F(TutorialTest, HugeCountsAndIdsReadOnlyWhatTheFileHolds) {
  const std::string path = ::testing::TempDir() + "/tutorial_huge.dat";
  // Counts of 10000000000 are clamped to 2147483647, as the log shows, and reading stops at the
  // entries present. Hint2's negative text count gives no texts, and its condition waits on a hint
  // 9 that does not exist.
  std::ofstream(path) << "tutorial {\n hints = 10000000000\n"
                      << " hint1 {\n id = 10000000000\n txts = 10000000000\n txt1 = \"Hi\"\n"
                      << " conditions = 10000000000\n cond1 = \"MAIN_GAME_SCREEN\"\n"
                      << " actions = 10000000000\n action1 = \"LIGHT_UP\"\n"
                      << " arrows = 10000000000\n arrow1 = 1, 2, 180\n killer = \"CLICK\"\n }\n"
                      << " hint2 {\n id = 2\n txts = -5\n conditions = 1\n cond1 = "
                         "\"HINT_EXECUTED\", \"9\"\n }\n}\n";
  TRCMFile file(path);
  testing::internal::CaptureStdout();
  tutorial.loadHints(file);
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_EQ(tutorial.tutorialHints.size(), 2u);
  const TTutorialHint& far = *tutorial.tutorialHints[0];
  EXPECT_EQ(far.teksty, std::vector<std::string>{"Hi"});
  EXPECT_EQ(far.warunki.size(), 1u);
  EXPECT_EQ(far.akcje.size(), 1u);
  EXPECT_EQ(far.strzalki.size(), 1u);
  EXPECT_TRUE(tutorial.tutorialHints[1]->teksty.empty());
  EXPECT_NE(log.find("tutorial::hints = 2147483647, but only 2 present"), std::string::npos) << log;

  frames(5);
  ASSERT_EQ(tutorial.activeHint, &far);
  clickOk();
  frames(40);
  EXPECT_EQ(far.wykonany, 1);
  EXPECT_EQ(tutorial.activeHint, nullptr);
  // The far-out id is marked done on the hint itself, but no entry is added to the player's marks.
  EXPECT_TRUE(world.flags.empty()) << "no mark kept for an id that far out";
}

TEST_F(TutorialTest, HintExecutedHoldsOnlyForADoneHintThatExists) {
  TTutorialHint& first = load("killer = \"CLICK\"");
  TTutorialHint& waiting = load("conditions = 1\n cond1 = \"HINT_EXECUTED\", \"1\"");
  TTutorialHint& orphan = load("conditions = 1\n cond1 = \"HINT_EXECUTED\", \"9\"");
  // Ids are set after loading because load always writes id 1; waiting needs hint 1 done, orphan
  // needs the absent hint 9.
  waiting.id = 2;
  orphan.id = 3;
  frames(5);
  ASSERT_EQ(tutorial.activeHint, &first);
  clickOk();
  frames(40);
  EXPECT_EQ(first.wykonany, 1);
  EXPECT_EQ(tutorial.activeHint, &waiting);
  EXPECT_EQ(orphan.wykonany, 0);
}

// A hint waits for its level, for the screen to finish fading in, and for its time, counted
// from the screen's start or from the end of the hint before it.
TEST_F(TutorialTest, TimeElapsedCountsFromTheStartOnceTheFadeIsOver) {
  // The hint needs quest level 3 and 2000 ms counted from start, checked only once the fade is
  // over.
  TTutorialHint& hint = load(
      "conditions = 2\n cond1 = \"MAIN_GAME\", \"3\"\n cond2 = \"TIME_ELAPSED\", \"2000\"\n"
      "killer = \"CLICK\"");
  world.level = 2;
  world.start = platform::MilliSecs();
  // On level 2 the time passes but the level condition keeps the hint back.
  frames(200);
  EXPECT_EQ(tutorial.activeHint, nullptr) << "another level";
  world.level = 3;
  world.start = platform::MilliSecs();
  world.fadeNow = 0.5f;
  frames(150);
  EXPECT_EQ(tutorial.activeHint, nullptr) << "still fading";
  world.fadeNow = 0;
  frames(1);
  EXPECT_EQ(tutorial.activeHint, &hint) << "2.5 s after the start";
  frames(30);
  const int clicked = platform::MilliSecs();
  clickOk();
  frames(40);
  EXPECT_EQ(tutorial.activeHint, nullptr);
  // Ending the hint calls restartClocks with a time after the click, so the next hint counts from
  // there.
  EXPECT_GT(world.start, clicked) << "the clocks restart when the hint ends";
  EXPECT_LE(world.start, platform::MilliSecs());
}

TEST_F(TutorialTest, ADelayedHintStaysInvisibleAndInertUntilItsTime) {
  // DELAY sets activateTime to the activation moment plus 1500. Until then the hint stays at alpha
  // 0 and an OK press leaves da at 1; afterwards it fades in over 20 frames, and a press sets da
  // to 0.
  TTutorialHint& hint = load("actions = 1\n action1 = \"DELAY\", \"1500\"\n killer = \"CLICK\"");
  const int shown = platform::MilliSecs();
  frames(1);
  ASSERT_EQ(tutorial.activeHint, &hint);
  EXPECT_EQ(hint.activateTime, shown + 1500);
  frames(60);
  clickOk();
  EXPECT_EQ(hint.a, 0.0f);
  EXPECT_EQ(hint.da, 1.0f) << "the button is inert";
  while (platform::MilliSecs() < hint.activateTime) frames(1);
  frames(20);
  EXPECT_GT(hint.a, 0.9f);
  clickOk();
  EXPECT_EQ(hint.da, 0.0f);
}

TEST_F(TutorialTest, ActionsReachTheBoardAndTheTreeScreen) {
  // Each action reaches the world on the first active frame: the swap becomes showMove
  // "3234PRAWO", LIGHT_UP is one call, the play state is "01" and products become 0.
  TTutorialHint& hint = load(
      "actions = 4\n action1 = \"SET_TILE_MATCH\", \"3\", \"2\", \"3\", \"4\", \"prawo\"\n"
      "action2 = \"LIGHT_UP\"\n action3 = \"SET_TREE_BUTTON_PLAY_STATE\", \"0\", \"1\"\n"
      "action4 = \"SET_TREE_PRODUCT_STATE\", \"0\"\n killer = \"MATCH\"");
  frames(1);
  ASSERT_EQ(tutorial.activeHint, &hint);
  EXPECT_EQ(world.move, "3234PRAWO");
  EXPECT_EQ(world.lights, 1);
  EXPECT_EQ(world.playButton, "01");
  EXPECT_EQ(world.products, 0);
  world.match = true;
  frames(1);
  // The match that ends the hint also calls lightDown once.
  EXPECT_EQ(world.darks, 1) << "the plates go dark with the hint";
}

// The tree screen's buttons wait for the first hint where it is due, and no hint locks them
// for good: neither a first hint whose level the player has passed, nor a board hint that
// waits unseen for a match after the level was left.
TEST_F(TutorialTest, TreeButtonsAreNeverLockedForGood) {
  // First waits on the tree screen at level 1 for 800 ms; while it is due, treeGuiAllowed is
  // false, and at level 4 it is true.
  TTutorialHint& first = load(
      "conditions = 2\n cond1 = \"TREE_SCREEN\", \"1\"\n cond2 = \"TIME_ELAPSED\", \"800\"\n"
      "killer = \"CLICK\"");
  TTutorialHint& board = load("conditions = 1\n cond1 = \"MAIN_GAME_SCREEN\"\n killer = \"MATCH\"");
  board.id = 6;
  world.start = platform::MilliSecs();
  EXPECT_FALSE(tutorial.treeGuiAllowed()) << "the first hint is due on this visit";
  world.level = 4;
  EXPECT_TRUE(tutorial.treeGuiAllowed()) << "a player past the first level";

  world.level = 1;
  world.flags = {1};
  // Mark 1 makes first count as done within one frame, so the board hint (id 6) becomes active
  // instead.
  frames(1);
  EXPECT_EQ(first.wykonany, 1);
  ASSERT_EQ(tutorial.activeHint, &board);  // shown on the board, then the level was left
  frames(30, TutorialScreen::Tree);
  EXPECT_FALSE(tutorial.treeGuiAllowed()) << "while it can be seen";
  clickOk();
  frames(40, TutorialScreen::Tree);
  EXPECT_EQ(tutorial.activeHint, &board) << "still waiting for its match";
  // After OK, the board hint stays active waiting for its match, yet the tree buttons are no
  // longer locked.
  EXPECT_TRUE(tutorial.treeGuiAllowed());
}

// The hints the game ships: every name is one the tutorial knows, every number is read as one,
// every text fits its panel, and the first level's swap hint shows the move that makes lines
// on that level's board.
TEST(ShippedTutorial, HintsAreWellFormedAndTheFirstSwapIsTheLevelsMove) {
  ScriptedWorld world;
  TMouse mouse;
  NullGuiSounds sounds;
  TTutorial tutorial{world, mouse, sounds};
  // The shipped data file from the asset directory, read with silent sounds.
  TRCMFile file(std::string(GLIMMERFIR_ASSET_DIR) + "/data/tutorial.dat");
  tutorial.loadHints(file);
  ASSERT_GE(tutorial.tutorialHints.size(), 20u);
  const std::set<std::string> conditions = {
      "MAIN_GAME",       "MAIN_GAME_SCREEN",       "TREE_SCREEN",
      "PLAYER_TREE_PUT", "SPEC_TILE_MATCH",        "CHAIN_MATCH",
      "TIME_ELAPSED",    "LEVEL_DRAWED",           "HINT_EXECUTED",
      "BONUS_SHOWED",    "ANY_BONUS_HINT_EXECUTED"};
  const std::set<std::string> numbered = {"MAIN_GAME", "TREE_SCREEN", "TIME_ELAPSED",
                                          "HINT_EXECUTED", "BONUS_SHOWED"};
  const std::set<std::string> killers = {"MATCH", "CLICK", "PICK", "PLAYER_TREE_PUT", ""};
  // Non-empty and digits only, so "" or "-5" fail.
  auto isNumber = [](const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
  };
  std::set<int> ids;
  // Keeps the last SET_TILE_MATCH found, in hint order; it points into a hint's akcje, which
  // nothing changes afterwards.
  const TAkcja* swap = nullptr;
  for (const auto& hint : tutorial.tutorialHints) {
    SCOPED_TRACE(hint->id);
    EXPECT_TRUE(ids.insert(hint->id).second) << "ids are unique";
    EXPECT_TRUE(killers.count(hint->killer)) << hint->killer;
    for (const TWarunek& w : hint->warunki) {
      EXPECT_TRUE(conditions.count(w.name)) << w.name;
      if (numbered.count(w.name)) {
        EXPECT_TRUE(isNumber(w.param)) << w.name << " " << w.param;
      }
    }
    for (const TAkcja& a : hint->akcje) {
      if (a.name == "SET_TILE_MATCH") swap = &a;
      if (a.name == "MAKE_ARROW") {
        EXPECT_TRUE(isNumber(a.p2)) << a.p2;
      }
      if (a.name == "DELAY") {
        EXPECT_TRUE(isNumber(a.p1)) << a.p1;
      }
    }
  }
  EXPECT_EQ(*ids.begin(), 1);
  // With unique ids, smallest 1 and largest equal to the count, the ids are exactly 1 to N with no
  // gaps.
  EXPECT_EQ(*ids.rbegin(), int(ids.size()));
  ASSERT_NE(swap, nullptr);

  // Every text fits its panel: three lines at most (the OK button sits under them), each
  // narrower than the panel with a margin.
  platform::InitHeadless();
  // Graphics must exist before the font and panel image are loaded.
  platform::Graphics(800, 600, 0, 60, 0);
  const std::string assets = GLIMMERFIR_ASSET_DIR;
  const auto font = TBMFont::Create(assets + "/gfx/fonts/", "tutorial.fnt");
  const platform::Image panel = platform::LoadImage(assets + "/gfx/gui/tutorial/panel.png");
  ASSERT_TRUE(font && panel);
  for (const auto& hint : tutorial.tutorialHints) {
    EXPECT_LE(hint->teksty.size(), 3u) << "hint " << hint->id;
    for (const std::string& line : hint->teksty)
      EXPECT_LE(font->TextWidth(line), float(platform::ImageWidth(panel) - 24)) << line;
  }

  // The move that the quest levels' test proves to make lines on the first level's plates.
  EXPECT_EQ(swap->p1 + swap->p2 + swap->p3 + swap->p4 + swap->p5, "3334PRAWO");
}

}  // namespace
