// The options dialog, driven frame by frame with injected input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "app/App.h"
#include "app/Paths.h"
#include "gui/TGui.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "player/TGlobalSnd.h"
#include "player/TOptions.h"
#include "player/TProfile.h"
#include "player/TProfileManager.h"
#include "support/AppFixture.h"
#include "support/TestScreenContext.h"

namespace {

// The dialog with a script of input events by frame.
class ScriptedOptions : public TOptions {
 public:
  using TOptions::TOptions;
  // Actions keyed by frame number; update runs the one for the current frame before the dialog's
  // own update, so injected input is seen in that same frame.
  std::map<int, std::function<void()>> script;
  // Counts update calls since the last reset; the tests set it back to 0 with the script so frame
  // keys start again from zero.
  int frames = 0;

  void update() override {
    if (auto step = script.find(frames); step != script.end()) step->second();
    ++frames;
    TOptions::update();
  }

  // A click spans two frames: press on `frame`, release on `frame + 1`. It overwrites any step
  // already keyed at either frame, so other steps must sit on other frames.
  void clickAt(int frame, float x, float y) {
    script[frame] = [x, y] {
      platform::InjectMouseMove(int(x), int(y));
      platform::InjectMouseButton(1, true);
    };
    script[frame + 1] = [] { platform::InjectMouseButton(1, false); };
  }
  // Escape is pressed and released the same way as a click, on two frames in a row.
  void escapeAt(int frame) {
    script[frame] = [] { platform::InjectKey(platform::key::ESCAPE, true); };
    script[frame + 1] = [] { platform::InjectKey(platform::key::ESCAPE, false); };
  }
};

class OptionsDialogTest : public testsupport::AppFixture {
 protected:
  // Stops if the fixture failed fatally. The global sound is set up before the dialog is built
  // because the dialog is given it and the tests read its click sound.
  void SetUp() override {
    AppFixture::SetUp();
    if (HasFatalFailure()) return;
    App::get().globalSnd().setup();
    dialog = std::make_unique<ScriptedOptions>(App::get(), App::get().globalSnd());
    dialog->setup();
  }
  // The dialog is dropped before the fixture tears the app down, since it holds references into
  // the app.
  void TearDown() override {
    dialog.reset();
    AppFixture::TearDown();
  }

  std::unique_ptr<ScriptedOptions> dialog;
  testsupport::TestScreenContext behindContext;
  // The screen passed to mainLoop as what runs behind the dialog.
  TEkran behind{behindContext};
};

// Press on frame 25, release on 26, count the playing clicks on 27 and close with Escape on 30.
// Lamp 7 of row 0 gives musicVol 7, which the global sound holds as 0.7.
TEST_F(OptionsDialogTest, TheSeventhMusicLampSetsSevenTenthsAndEscapeClosesAndSaves) {
  dialog->clickAt(25, TOptions::lampX(7), TOptions::lampY(0));
  int clicks = -1;
  dialog->script[27] = [&] {
    clicks = App::get().globalSnd().getSoundData("click")->playingCount();
  };
  dialog->escapeAt(30);
  int behindFrames = 0;
  dialog->mainLoop(&behind, [&] { ++behindFrames; });
  EXPECT_EQ(dialog->musicVol, 7);
  EXPECT_FLOAT_EQ(App::get().globalSnd().musicVol, 0.7f);
  EXPECT_EQ(clicks, 1) << "the lamp clicks (nothing else was pressed)";
  EXPECT_NEAR(dialog->frames, 50, 2) << "about 20 frames in and 20 out around the clicks";
  EXPECT_EQ(behindFrames, dialog->frames) << "what moves behind the dialog runs every frame";
  EXPECT_NE(testsupport::ReadFile(TOptions::settingsFile()).find("musicVolume = 7"),
            std::string::npos);
}

TEST_F(OptionsDialogTest, SoundLampsAndTheStepButtonsKeepToTheScale) {
  struct Case {
    const char* button;
    int music, sound;  // before
    int expectMusic, expectSound;
  };
  // Each step stays within 0..10: plus1 from 9 gives 10 and from 10 stays 10; minus2 from 1 gives
  // 0; minus1 at 0 stays 0.
  const Case cases[] = {
      {"minus1", 0, 5, 0, 5},  {"plus1", 9, 5, 10, 5}, {"plus1", 10, 5, 10, 5},
      {"plus2", 5, 10, 5, 10}, {"minus2", 5, 1, 5, 0},
  };
  for (const Case& c : cases) {
    // Each case is a fresh mainLoop run, so the script and the frame count are reset for the same
    // frame keys to apply.
    dialog->script.clear();
    dialog->frames = 0;
    dialog->musicVol = c.music;
    dialog->soundVol = c.sound;
    auto button = dialog->Gui->getItem(c.button);
    ASSERT_TRUE(button && button->dim) << c.button;
    // Clicks the centre of the button's dim rectangle.
    dialog->clickAt(25, button->dim->x + button->dim->w / 2, button->dim->y + button->dim->h / 2);
    dialog->escapeAt(30);
    dialog->mainLoop(&behind);
    EXPECT_EQ(dialog->musicVol, c.expectMusic) << c.button << " " << c.music;
    EXPECT_EQ(dialog->soundVol, c.expectSound) << c.button << " " << c.sound;
  }
  dialog->script.clear();
  dialog->frames = 0;
  dialog->clickAt(25, TOptions::lampX(3), TOptions::lampY(1));
  dialog->escapeAt(30);
  dialog->mainLoop(&behind);
  EXPECT_EQ(dialog->soundVol, 3);
}

TEST_F(OptionsDialogTest, TheScreenButtonShowsTheModeAndSwitchesIt) {
  dialog->fullScreen = 1;
  // Frame 24 checks the shown state before the click at 25; frame 28 checks it after the release
  // at 26.
  dialog->script[24] = [this] {
    EXPECT_TRUE(dialog->Gui->getItem("on")->_v);
    EXPECT_FALSE(dialog->Gui->getItem("off")->_v);
  };
  dialog->clickAt(25, 460, 360);
  dialog->script[28] = [this] {
    EXPECT_EQ(dialog->fullScreen, 0);
    EXPECT_FALSE(dialog->Gui->getItem("on")->_v);
    EXPECT_TRUE(dialog->Gui->getItem("off")->_v);
  };
  // The ok press closes the dialog; the checks below expect graphics still open and fullScreen 0
  // written to the settings file.
  dialog->clickAt(40, 400, 505);  // ok
  dialog->mainLoop(&behind);
  EXPECT_EQ(dialog->fullScreen, 0);
  EXPECT_TRUE(platform::GraphicsOpen());
  EXPECT_NE(testsupport::ReadFile(TOptions::settingsFile()).find("fullScreen = 0"),
            std::string::npos);
}

TEST_F(OptionsDialogTest, ThePlayersModeHasARowOnlyWithAPlayerAndItsButtonSwitchesIt) {
  TProfileManager& profiles = App::get().profiles();
  // A dialog built with the profile manager. With no current profile, the mode items stay hidden,
  // checked on frame 5 before Escape on 10.
  ScriptedOptions withPlayers(App::get(), App::get().globalSnd(), profiles);
  withPlayers.setup();
  const auto shown = [&](const char* id) { return withPlayers.Gui->getItem(id)->_v != 0; };
  withPlayers.escapeAt(10);
  withPlayers.script[5] = [&] {
    for (const char* id : {"modeLabel", "modeNote", "relaxed", "timed"})
      EXPECT_FALSE(shown(id)) << id << " without a player";
  };
  withPlayers.mainLoop(&behind);

  profiles.profile = std::make_shared<TProfile>(App::get());
  profiles.profile->mode = 0;
  withPlayers.script.clear();
  withPlayers.frames = 0;
  withPlayers.script[24] = [&] {
    EXPECT_TRUE(shown("modeLabel"));
    EXPECT_TRUE(shown("timed"));
    EXPECT_FALSE(shown("relaxed"));
  };
  // The same point toggles mode 0 to 1, and the click at 40 toggles it back to 0.
  withPlayers.clickAt(25, 460, 421);
  withPlayers.script[28] = [&] {
    EXPECT_EQ(profiles.profile->mode, 1);
    EXPECT_TRUE(shown("relaxed"));
    EXPECT_FALSE(shown("timed"));
  };
  withPlayers.clickAt(40, 460, 421);  // and back
  withPlayers.escapeAt(50);
  withPlayers.mainLoop(&behind);
  EXPECT_EQ(profiles.profile->mode, 0);
  // Clears the profile set here so it does not stay on the app's manager.
  profiles.profile = nullptr;
}

}  // namespace
