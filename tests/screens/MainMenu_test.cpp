// The main menu, the mode question and the credits, driven frame by frame with injected input
// over the virtual clock: what each choice returns, the greeting, the first player's name entry,
// the idle credits and the credits' own motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Paths.h"
#include "core/Globals.h"
#include "gui/TButton.h"
#include "gui/TDim.h"
#include "gui/TGui.h"
#include "match3/TLevel.h"
#include "match3/TLevelManager.h"
#include "match3/TTileCatalog.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "player/TGlobalSnd.h"
#include "player/TOptions.h"
#include "player/TProfileManager.h"
#include "screens/TCredits.h"
#include "screens/TEnterText.h"
#include "screens/TMainMenu.h"
#include "screens/TPickMode.h"
#include "support/AppFixture.h"
#include "support/TestScreenContext.h"
#include "tree/TTreeScreen.h"

namespace {

// A script still running at this frame is taken to be stuck. The test fails and the menu exits, so
// a broken script cannot hang the run.
constexpr int kGiveUpFrame = 3000;

// Input by frame. Frames are counted where the menu's opening animation runs, which is every
// frame of the menu and of the credits and dialogs over it.
class InputScript {
 public:
  // Holds one action per frame. A later call for the same frame replaces the earlier action.
  std::map<int, std::function<void()>> steps;
  // When set, this runs before that frame's scripted action.
  std::function<void()> everyFrame;
  int frames = 0;
  // Runs the hooks for the current count and then advances it, so the first step handles frame 0.
  void step() {
    if (everyFrame) everyFrame();
    if (auto s = steps.find(frames); s != steps.end()) s->second();
    ++frames;
  }
  void at(int frame, std::function<void()> action) { steps[frame] = std::move(action); }
  // Presses on the given frame and releases on the next one. The pointer is moved first so the
  // press lands on the point. Any step already set on the next frame is replaced.
  void clickAt(int frame, float x, float y) {
    steps[frame] = [x, y] {
      platform::InjectMouseMove(int(x), int(y));
      platform::InjectMouseButton(1, true);
    };
    steps[frame + 1] = [] { platform::InjectMouseButton(1, false); };
  }
  void keyAt(int frame, int key) {
    steps[frame] = [key] { platform::InjectKey(key, true); };
    steps[frame + 1] = [key] { platform::InjectKey(key, false); };
  }
  // Characters go two frames apart: text typed at 150 lands on 150, 152 and 154. Each byte is read
  // as unsigned, so bytes above 127 do not become negative codes.
  void typeAt(int frame, const std::string& text) {
    for (const char ch : text) {
      const int code = static_cast<unsigned char>(ch);
      steps[frame] = [code] { platform::InjectChar(code); };
      frame += 2;
    }
  }
};

class ScriptedMenu : public TMainMenu {
 public:
  using TMainMenu::TMainMenu;
  InputScript script;
  // At the give-up frame, goExit ends the menu's loop, so mainLoop returns and the failure is
  // reported instead of looping on.
  void _updateAnims() override {
    script.step();
    if (script.frames == kGiveUpFrame) {
      ADD_FAILURE() << "the menu did not end";
      goExit();
    }
    TMainMenu::_updateAnims();
  }
  // The menu buttons rest at x 157, as ButtonsSlideInAndRest checks. The y is the button's middle,
  // read when the click is scheduled.
  void clickButton(int frame, const std::string& buttonId) {
    auto button = Gui->getItem(buttonId);
    ASSERT_TRUE(button && button->dim) << buttonId;
    // Where the button rests once the menu has slid in.
    script.clickAt(frame, 157, button->dim->y + button->dim->h / 2);
  }
};

// The mode question with its own input, and how often it was asked.
class ScriptedPickMode : public TPickMode {
 public:
  using TPickMode::TPickMode;
  InputScript script;
  int opened = 0;
  // Resetting the count on each opening makes the question's script count from its own opening, so
  // keyAt(10, ...) means ten frames after the question appears.
  void prepare(TEkran* behind) override {
    ++opened;
    script.frames = 0;
    TPickMode::prepare(behind);
  }
  // The script steps before the base update, so injected input is in place for that frame.
  void update() override {
    script.step();
    TPickMode::update();
  }
};

// The credits, with the virtual times at which they opened and closed.
class RecordedCredits : public TCredits {
 public:
  using TCredits::TCredits;
  std::vector<int> opened, closed;
  // Clock times taken around the base loop let tests measure the idle delay before an opening and
  // the gap after a closing.
  int mainLoop(TMainMenu& menu) override {
    opened.push_back(platform::MilliSecs());
    const int result = TCredits::mainLoop(menu);
    closed.push_back(platform::MilliSecs());
    return result;
  }
};

class MainMenuTest : public testsupport::AppFixture {
 protected:
  // The menu is built over the scripted question and the recorded credits, so tests drive and
  // observe the very objects the menu calls.
  void SetUp() override {
    AppFixture::SetUp();
    // After a fatal failure in the base setup there is no app to prepare, so setup stops.
    if (HasFatalFailure()) return;
    App& app = App::get();
    testing::internal::CaptureStdout();
    app.globalSnd().setup();
    app.options().setup();
    app.tileCatalog()->loadAll();
    app.levelManager().setup();
    app.treeScreen().setup();
    app.enterText().setup();
    app.profiles().setup();
    app.profiles().loadProfiles();
    pickMode = std::make_unique<ScriptedPickMode>(app);
    pickMode->setup();
    credits = std::make_unique<RecordedCredits>(app);
    credits->setup();
    menu = std::make_unique<ScriptedMenu>(MainMenuServices{app, app.treeScreen(), app.profiles(),
                                                           app.options(), app.globalSnd(),
                                                           *pickMode, *credits});
    menu->setup();
    const std::string setupLog = testing::internal::GetCapturedStdout();
    EXPECT_EQ(setupLog.find("BLAD"), std::string::npos) << setupLog;
  }
  // The menu is reset before the credits and question it was built over.
  void TearDown() override {
    menu.reset();
    credits.reset();
    pickMode.reset();
    AppFixture::TearDown();
  }

  // Makes the profile current and adds its list entry. The url comes from createProfileData, so a
  // save writes to the file the entry names.
  TProfile& givePlayer(const std::string& name) {
    auto profile = std::make_shared<TProfile>(App::get());
    profile->name = name;
    auto entry = createProfileData(name, profile->getMyID());
    profile->url = entry->url;
    App::get().profiles().profiles.push_back(entry);
    App::get().profiles().profile = profile;
    return *profile;
  }
  // Stdout from the whole loop lands in log, which tests search for PICKED MODE lines.
  std::string runMenu() {
    testing::internal::CaptureStdout();
    std::string result = menu->mainLoop();
    log = testing::internal::GetCapturedStdout();
    return result;
  }

  std::string log;
  std::unique_ptr<ScriptedPickMode> pickMode;
  std::unique_ptr<RecordedCredits> credits;
  std::unique_ptr<ScriptedMenu> menu;
};

// Frames by which the menu has slid in (100 frames at the nominal rate) and the idle credits
// have not yet started (480 frames).
constexpr int kMenuIn = 110;

// With no player the greeting is txtHello[2]. With one, it is txtHello[0] + name + txtHello[1],
// and prepare measures the button again for the longer text.
TEST_F(MainMenuTest, GreetingNamesThePlayerOrInvitesOne) {
  menu->prepare();
  auto button = menu->Gui->getItemAs<TButton>("manager");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->_txt, menu->txtHello[2]);
  EXPECT_FALSE(menu->txtHello[2].empty());

  givePlayer("Holly");
  menu->prepare();
  EXPECT_EQ(button->_txt, menu->txtHello[0] + "Holly" + menu->txtHello[1]);
  EXPECT_NE(button->_txt.find("Holly"), std::string::npos);
  EXPECT_GT(button->dim->w, 100) << "the button is measured for its new text";
}

TEST_F(MainMenuTest, QuestChoices) {
  struct Case {
    const char* what;
    bool resumable;
    int modeBefore;
    int answerKey;  // key pressed in the mode question, 0 when it must not open
    const char* result;
    int modeAfter;
  };
  // A new quest asks for the mode: Enter picks relaxed (1), and a click on timed picks 0, shown by
  // answerKey −1. A quest to resume skips the question and keeps mode 1.
  const Case cases[] = {
      {"a new quest, Enter: relaxed", false, 0, platform::key::ENTER, "NEW-QUEST", 1},
      {"a new quest, the timed button", false, 1, -1, "NEW-QUEST", 0},
      {"a quest to resume keeps its mode", true, 1, 0, "RESUME-QUEST", 1},
  };
  for (const Case& c : cases) {
    TProfile& player = givePlayer("Ivy");
    player.mode = c.modeBefore;
    // A quest level on the profile is what makes the quest resumable.
    if (c.resumable) player.questLevel = std::make_shared<TLevel>(nullptr);
    pickMode->opened = 0;
    pickMode->script = {};
    if (c.answerKey > 0) pickMode->script.keyAt(10, c.answerKey);
    if (c.answerKey < 0) {
      auto timed = pickMode->gui->getItem("timed");
      ASSERT_TRUE(timed && timed->dim);
      pickMode->script.clickAt(10, timed->dim->x + timed->dim->w / 2,
                               timed->dim->y + timed->dim->h / 2);
    }
    menu->script = {};
    menu->clickButton(kMenuIn, "PLAYQUEST");
    EXPECT_EQ(runMenu(), c.result) << c.what;
    // The question closes on the press, so the release scripted for the next frame never runs.
    // This release keeps the button from staying down into the next case.
    platform::InjectMouseButton(1, false);  // the question closed on the press
    EXPECT_EQ(player.mode, c.modeAfter) << c.what;
    // answerKey is non-zero in both new-quest cases, so the question opens once there and never
    // for a resume.
    EXPECT_EQ(pickMode->opened, c.answerKey ? 1 : 0) << c.what;
    if (c.answerKey) {
      EXPECT_NE(log.find("PICKED MODE : " + std::to_string(c.modeAfter)), std::string::npos)
          << c.what << log;
    }
    EXPECT_TRUE(menu->fadedOut()) << c.what;
  }
}

TEST_F(MainMenuTest, EscapeOnTheModeQuestionGoesBackToTheMenuWithoutChoosing) {
  TProfile& player = givePlayer("Ivy");
  player.mode = 1;
  pickMode->script = {};
  pickMode->script.keyAt(10, platform::key::ESCAPE);
  menu->script = {};
  menu->clickButton(kMenuIn, "PLAYQUEST");
  // The question closed on the key going down; it comes up in the menu, then the menu's own
  // Escape.
  menu->script.at(kMenuIn + 20, [] { platform::InjectKey(platform::key::ESCAPE, false); });
  menu->script.keyAt(kMenuIn + 30, platform::key::ESCAPE);
  EXPECT_EQ(runMenu(), "END");
  EXPECT_EQ(pickMode->opened, 1);
  EXPECT_EQ(player.mode, 1);
  // No PICKED MODE line shows the question returned without setting a mode.
  EXPECT_EQ(log.find("PICKED MODE"), std::string::npos) << log;
}

TEST_F(MainMenuTest, PickModeAnswers) {
  struct Case {
    const char* what;
    std::function<void(InputScript&)> input;
    int answer;
  };
  // Returns a script writer that clicks the middle of the named question button five frames in.
  auto click = [&](const char* id) {
    return [this, id](InputScript& s) {
      auto button = pickMode->gui->getItem(id);
      ASSERT_TRUE(button && button->dim);
      s.clickAt(5, button->dim->x + button->dim->w / 2, button->dim->y + button->dim->h / 2);
    };
  };
  const Case cases[] = {
      {"Enter is relaxed", [](InputScript& s) { s.keyAt(5, platform::key::ENTER); }, 1},
      {"Escape is no answer", [](InputScript& s) { s.keyAt(5, platform::key::ESCAPE); },
       TPickMode::kBack},
      {"the relaxed button", click("relaxed"), 1},
      {"the timed button", click("timed"), 0},
  };
  for (const Case& c : cases) {
    pickMode->script = {};
    c.input(pickMode->script);
    EXPECT_EQ(pickMode->mainLoop(menu.get()), c.answer) << c.what;
    platform::InjectMouseButton(1, false);
    // KeyHit 0 shows the question leaves no pending Escape for the menu behind it.
    EXPECT_EQ(platform::KeyHit(platform::key::ESCAPE), 0) << c.what << ": no key left over";
  }
}

TEST_F(MainMenuTest, ExitAndEscapeLeaveWithASave) {
  for (const bool escape : {false, true}) {
    givePlayer("Noel");
    menu->script = {};
    if (escape)
      menu->script.keyAt(kMenuIn, platform::key::ESCAPE);
    else
      menu->clickButton(kMenuIn, "EXIT");
    EXPECT_EQ(runMenu(), "END");
    // FileType 1 means a regular file: leaving saved the profile to its url. It is then deleted so
    // the next pass starts without it.
    EXPECT_TRUE(platform::FileType(App::get().profiles().profile->url) == 1)
        << (escape ? "Escape" : "EXIT") << " saved the profile";
    platform::DeleteFile(App::get().profiles().profile->url);
  }
}

TEST_F(MainMenuTest, CreditsAfterEightIdleSecondsAndAgainAfterClosing) {
  givePlayer("Bell");
  // Nobody touches anything: the credits come by themselves; a click closes them; nothing
  // again for eight seconds brings them back; then Escape leaves.
  constexpr int kIdleFrames = 8000 * 60 / 1000;
  // 8000 ms at 60 frames a second is 480 frames. The click 60 frames after the credits open closes
  // the first showing.
  menu->script.clickAt(kIdleFrames + 60, 400, 300);
  menu->script.keyAt(2 * kIdleFrames + 200, platform::key::ESCAPE);
  const int start = platform::MilliSecs();
  // Leaving the second showing by the Escape means a click first: the credits take no keys.
  menu->script.clickAt(2 * kIdleFrames + 150, 400, 300);
  EXPECT_EQ(runMenu(), "END");
  ASSERT_EQ(credits->opened.size(), 2u);
  // A frame is 1000/60 ms rounded up to 17. Three frames of slack cover rounding at each end.
  const int frameMs = 1000 / 60 + 1;
  EXPECT_NEAR(credits->opened[0] - start, 8000, 3 * frameMs);
  EXPECT_NEAR(credits->opened[1] - credits->closed[0], 8000, 3 * frameMs)
      << "the idle time starts again when the credits close";
}

TEST_F(MainMenuTest, AnyInputRestartsTheIdleTime) {
  // Twenty seconds of a player using the menu without choosing anything, then nothing: the
  // credits wait for eight quiet seconds after the last touch.
  struct Case {
    const char* what;
    std::function<void(int i)> touch;  // the i-th touch, on its frame
    std::function<void()> untouch;     // the frame after
  };
  const Case cases[] = {
      {"the pointer moves", [](int i) { platform::InjectMouseMove(600, 200 + 40 * (i % 2)); },
       [] {}},
      {"a key is pressed", [](int) { platform::InjectKey('A', true); },
       [] { platform::InjectKey('A', false); }},
      {"the right button is pressed", [](int) { platform::InjectMouseButton(2, true); },
       [] { platform::InjectMouseButton(2, false); }},
  };
  // Touches fall on frames 10, 130, …, 1090, and kQuiet = 10 + 120 × 9 + 480 = 1570 is when the
  // credits are due.
  constexpr int kEvery = 120, kTouches = 10, kFirst = 10;
  constexpr int kQuiet = kFirst + kEvery * (kTouches - 1) + 8000 * 60 / 1000;
  for (const Case& c : cases) {
    givePlayer("Holly");
    credits->opened.clear();
    menu->script = {};
    int lastTouch = 0;
    for (int i = 0; i < kTouches; ++i) {
      // lastTouch reads the clock on the touch's own frame, so the eight seconds are measured from
      // the last input.
      menu->script.at(kFirst + kEvery * i, [&, i] {
        c.touch(i);
        lastTouch = platform::MilliSecs();
      });
      menu->script.at(kFirst + kEvery * i + 1, c.untouch);
    }
    menu->script.clickAt(kQuiet + 60, 400, 300);
    menu->script.keyAt(kQuiet + 120, platform::key::ESCAPE);
    EXPECT_EQ(runMenu(), "END") << c.what;
    ASSERT_EQ(credits->opened.size(), 1u) << c.what;
    const int frameMs = 1000 / 60 + 1;
    EXPECT_NEAR(credits->opened[0] - lastTouch, 8000, 3 * frameMs) << c.what;
  }
}

TEST_F(MainMenuTest, CreditsButtonOpensThemAtOnce) {
  givePlayer("Star");
  menu->clickButton(kMenuIn, "CREDITS");
  menu->script.clickAt(kMenuIn + 60, 400, 300);
  menu->script.keyAt(kMenuIn + 120, platform::key::ESCAPE);
  const int start = platform::MilliSecs();
  EXPECT_EQ(runMenu(), "END");
  ASSERT_EQ(credits->opened.size(), 1u);
  // Opened by the button, the credits start within 3000 ms, well before the eight idle seconds.
  EXPECT_LT(credits->opened[0] - start, 3000);
}

TEST_F(MainMenuTest, ClickDuringTheCreditsFadeInFadesThemOutFromThere) {
  givePlayer("Snow");
  menu->prepare();
  float highest = 0, previous = 0;
  bool fell = false;
  // highest keeps the peak opacity and fell records whether it ever dropped, with both sampled
  // each frame.
  menu->script.everyFrame = [&] {
    highest = std::max(highest, credits->alpha);
    fell = fell || credits->alpha < previous;
    previous = credits->alpha;
  };
  // The Escape at frame 2 arrives while the credits run and must be dropped. The click at frame 5
  // cuts the fade-in short.
  menu->script.keyAt(2, platform::key::ESCAPE);
  menu->script.clickAt(5, 400, 300);
  credits->mainLoop(*menu);
  EXPECT_GT(highest, 0.1f);
  // A peak under 0.6 shows the fade-out began from the opacity reached at the click, not from
  // full.
  EXPECT_LT(highest, 0.6f) << "the fade-out starts from the opacity reached";
  EXPECT_TRUE(fell);
  EXPECT_FLOAT_EQ(credits->alpha, 0);
  EXPECT_EQ(platform::KeyHit(platform::key::ESCAPE), 0) << "keys hit meanwhile are dropped";
  // leftPressed 0 shows the closing click is not left over for the menu.
  EXPECT_EQ(App::get().mouse().leftPressed, 0);
}

TEST_F(MainMenuTest, FirstStartAsksTheNameOnceTheMenuIsIn) {
  ASSERT_FALSE(App::get().profiles().profile);
  // A click on PLAY while there is no player does nothing; the name entry opens by itself
  // as soon as the menu has slid in; the typed name makes the player and the greeting.
  menu->clickButton(60, "PLAYQUEST");
  // At frame 95 the menu has not yet slid in. Buttons are shown but inactive, so the click at 60
  // did nothing.
  menu->script.at(95, [this] {
    for (const char* id : {"PLAYQUEST", "SETTINGS", "CREDITS", "EXIT"}) {
      auto button = menu->Gui->getItem(id);
      EXPECT_TRUE(button->_v && !button->_a) << id << " is shown but not clickable";
    }
  });
  // The name is typed 40 frames after the menu is in, then confirmed with Enter. The mode question
  // must not open, since the PLAY click was ignored.
  menu->script.typeAt(kMenuIn + 40, "Ann");
  menu->script.keyAt(kMenuIn + 50, platform::key::ENTER);
  menu->script.keyAt(kMenuIn + 90, platform::key::ESCAPE);
  EXPECT_EQ(runMenu(), "END");
  EXPECT_EQ(pickMode->opened, 0);
  ASSERT_TRUE(App::get().profiles().profile);
  EXPECT_EQ(App::get().profiles().profile->name, "Ann");
  EXPECT_NE(menu->Gui->getItemAs<TButton>("manager")->_txt.find("Ann"), std::string::npos);
}

TEST_F(MainMenuTest, ButtonsSlideInAndRest) {
  givePlayer("Fir");
  menu->prepare();
  auto play = menu->Gui->getItem("PLAYQUEST");
  auto strip = menu->Gui->getItem("TLO");
  auto bar = menu->Gui->getItem("PASEK");
  auto manager = menu->Gui->getItem("manager");
  ASSERT_TRUE(play && strip && bar && manager);
  // One update places the buttons at their start, before any slide.
  menu->update();
  EXPECT_LT(play->dim->x, 157 - 250) << "the buttons start off to the left";
  EXPECT_GT(manager->dim->y, 575 + 80) << "the greeting starts below the screen";
  // 120 updates with a flip after each run past the 100 frames of the slide.
  for (int i = 0; i < 120; ++i) {
    menu->update();
    platform::Flip(-1);
  }
  EXPECT_FLOAT_EQ(menu->lPer, 1.0f);
  EXPECT_FLOAT_EQ(play->dim->x, 157);
  EXPECT_FLOAT_EQ(strip->dim->x, 48);
  EXPECT_FLOAT_EQ(bar->dim->y, 558);
  EXPECT_FLOAT_EQ(manager->dim->y, 575);
  EXPECT_FLOAT_EQ(strip->_alpha, 0.65f);
  EXPECT_FLOAT_EQ(play->_alpha, 1.0f);
  EXPECT_TRUE(play->_a) << "clickable with a player";
}

// ---- The credits' lines ----------------------------------------------------------------------

class CreditsLinesTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
};

// The file declares three lines. The first has a place and side 1, the second has font 1 and side
// 0, and the third only has font 7.
TEST_F(CreditsLinesTest, LinesSlideFromTheirSideOntoTheirPlace) {
  const std::string path = dir.path() + "/credits.dat";
  std::ofstream(path)
      << "credits {\n\tlines = 3\n"
         "\ttxt1 {\n\t\tx = 100\n\t\ty = 20\n\t\tkier = 1\n\t\ttxt = \"Right\"\n\t}\n"
         "\ttxt2 {\n\t\tx = 300\n\t\ty = 40\n\t\tkier = 0\n\t\tfont = 1\n\t}\n"
         "\ttxt3 {\n\t\tfont = 7\n\t}\n}\n";
  // The lines are copied out so they outlive the credits and the screen context used for loading.
  TCreditsTxt lines[3];
  {
    testing::internal::CaptureStdout();
    testsupport::TestScreenContext context;
    TCredits credits(context);
    credits.loadLines(path);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(credits.creditsList.size(), 3u);
    std::copy(credits.creditsList.begin(), credits.creditsList.end(), lines);
  }
  EXPECT_EQ(lines[0].txt, "Right");
  EXPECT_EQ(lines[1].fontN, 1);
  EXPECT_EQ(lines[2].fontN, 1) << "a font index beyond the two fonts is held to the last";
  EXPECT_FLOAT_EQ(lines[2].dx, 50) << "a line without a place rests at (50, 50)";

  // delta is the global frame step. At 0 nothing moves, so start positions can be read, and it is
  // restored at the end.
  const float oldDelta = delta;
  delta = 0;
  for (auto& line : lines) line.update();
  // A line rests at its x and y plus 50 (100, 20 gives 150, 70). Side 1 starts 400 to the right
  // and side 0 400 to the left.
  EXPECT_FLOAT_EQ(lines[0].x, 150 + 400) << "from the right";
  EXPECT_FLOAT_EQ(lines[0].y, 70);
  EXPECT_FLOAT_EQ(lines[0].per, 0) << "invisible at the start";
  EXPECT_FLOAT_EQ(lines[1].x, 350 - 400) << "from the left";
  delta = 1;
  // At delta 1, 105 updates bring per to 1 and each slide to within 1e-3 of its resting place.
  for (int i = 0; i < 105; ++i)
    for (auto& line : lines) line.update();
  EXPECT_FLOAT_EQ(lines[0].per, 1);
  EXPECT_NEAR(lines[0].x, 150, 1e-3);
  EXPECT_NEAR(lines[1].x, 350, 1e-3);
  // reset puts per back to 0, so the line can show again from invisible.
  lines[0].reset();
  EXPECT_FLOAT_EQ(lines[0].per, 0);
  delta = oldDelta;
}

TEST_F(CreditsLinesTest, MissingFileGivesNoLines) {
  testing::internal::CaptureStdout();
  testsupport::TestScreenContext context;
  TCredits credits(context);
  credits.loadLines(dir.path() + "/none.dat");
  testing::internal::GetCapturedStdout();
  // A missing file leaves the list empty instead of failing the load.
  EXPECT_TRUE(credits.creditsList.empty());
}

}  // namespace
