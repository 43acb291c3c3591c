/*
 * Tests the settings file of TOptions: the defaults written at first start, hand-edited files read
 * with clamping, saves that fail, recovery from the .bak copy kept at a good save, volumes clamped
 * to 0–10, and switching between full screen and window. OptionsTest points XDG_DATA_HOME at a
 * temporary folder before setupFolders, so settingsFile resolves inside it. TearDown restores or
 * removes the variable. Most cases build a fresh TOptions over the shared screen and sound player
 * and call loadOptions before saveOptions.
 */
#include "player/TOptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Paths.h"
#include "core/Globals.h"
#include "platform/files.h"
#include "player/SoundFixture.h"

namespace {

// Options and catalogue with the data folder in a fresh temporary XDG_DATA_HOME.
class OptionsTest : public ::testing::Test, public soundtest::CatalogueTest {
 protected:
  // setupFolders runs after the variable is changed, so the folders it prepares follow the
  // temporary home.
  void SetUp() override {
    const char* old = std::getenv("XDG_DATA_HOME");
    oldXdg = old ? old : "";
    // hadXdg separates an unset variable from one set to an empty string, so TearDown can unset it
    // instead of restoring an empty value.
    hadXdg = old != nullptr;
    setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
    setupFolders();
  }
  void TearDown() override {
    if (hadXdg)
      setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  std::string settingsText() { return testsupport::ReadFile(TOptions::settingsFile()); }

  testsupport::TempDir home;
  std::string oldXdg;
  bool hadXdg = false;
};

TEST_F(OptionsTest, FirstStartWritesTheDefaultsAndReadsThem) {
  // FileType 0 means nothing exists at the path yet.
  ASSERT_EQ(platform::FileType(TOptions::settingsFile()), 0);
  options.loadOptions();
  // The file lies under the temporary share folder. Both volumes default to 5, and music step 5
  // reaches the sound player as 0.5.
  EXPECT_EQ(TOptions::settingsFile(), home.path() + "/share/Glimmerfir/Data/settings.dat");
  EXPECT_EQ(settingsText(),
            "settings {\n\tfullScreen = 1\n\tmusicVolume = 5\n\tsoundVolume = 5\n}\n\n");
  EXPECT_EQ(options.fullScreen, 1);
  EXPECT_EQ(options.musicVol, 5);
  EXPECT_EQ(options.soundVol, 5);
  EXPECT_FLOAT_EQ(snd.musicVol, 0.5f);
}

TEST_F(OptionsTest, AHandEditedFileIsClampedAndMissingSettingsKeepTheirValues) {
  struct Case {
    const char* text;
    int fullScreen, musicVol, soundVol;
  };
  // Values are cut toward zero (7.9 gives 7) and clamped: volumes to 0–10, fullScreen to 0 or 1
  // (1e40 gives 1, −1 gives 0). Names match regardless of case, an absent setting keeps its
  // default, and text with no settings section leaves every default.
  const Case cases[] = {
      {"settings {\n\tfullScreen = 0\n\tmusicVolume = 7.9\n\tsoundVolume = 12\n}\n", 0, 7, 10},
      {"Settings {\n\tFULLSCREEN = 0\n\tsoundvolume = -2\n}\n", 0, 5, 0},
      {"settings {\n\tfullScreen = 1e40\n\tmusicVolume = -3\n\tsoundVolume = 11\n}\n", 1, 0, 10},
      {"settings {\n\tfullScreen = -1\n\tmusicVolume = -1e40\n\tsoundVolume = 1e10\n}\n", 0, 0, 10},
      {"nothing here", 1, 5, 5},
      // Cut short: what is there is read.
      {"settings {\n\tfullScreen = 0\n\tmusicVolume = 3\n", 0, 3, 5},
  };
  for (const Case& c : cases) {
    // No kept copy: each file is read as far as it goes.
    std::filesystem::remove(TOptions::settingsFile() + ".bak");
    testsupport::WriteFile(TOptions::settingsFile(), c.text);
    TOptions fresh(screen, snd);
    fresh.loadOptions();
    EXPECT_EQ(fresh.fullScreen, c.fullScreen) << c.text;
    EXPECT_EQ(fresh.musicVol, c.musicVol) << c.text;
    EXPECT_EQ(fresh.soundVol, c.soundVol) << c.text;
    // During loading, the music step reaches the sound player as step/10: 7 gives 0.7.
    EXPECT_FLOAT_EQ(snd.musicVol, float(c.musicVol) / 10.0f) << c.text;
    // What was read is what goes back to the file.
    fresh.saveOptions();
    EXPECT_EQ(settingsText(), "settings {\n\tfullScreen = " + std::to_string(c.fullScreen) +
                                  "\n\tmusicVolume = " + std::to_string(c.musicVol) +
                                  "\n\tsoundVolume = " + std::to_string(c.soundVol) + "\n}\n\n")
        << c.text;
  }
}

// Something that is no file where the settings belong: every failed save is logged with its
// reason, the player is told once, and the thing itself is left as it was.
TEST_F(OptionsTest, FailedSavesAreLoggedAndShownOnce) {
  // Each save that fails logs "Cannot save <path> : <reason>". So two saves must log twice, while
  // the message to the player appears only once.
  const std::string path = TOptions::settingsFile();
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"folder", [&] { std::filesystem::create_directory(path); }, "is a folder"},
      {"fifo", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    // remove_all runs first so each case starts with nothing at the path. The FIFO case also
    // asserts that mkfifo succeeded.
    c.make();
    TOptions fresh(screen, snd);
    testing::internal::CaptureStdout();
    fresh.loadOptions();  // reading gives up at once instead of waiting on a FIFO
    fresh.saveOptions();
    fresh.saveOptions();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string logged = "Cannot save " + path + " : " + c.reason;
    const size_t first = out.find(logged);
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find(logged, first + 1), std::string::npos) << out;
    const std::string shown = "Your settings could not be saved (" + std::string(c.reason) + ")";
    const size_t once = out.find(shown);
    ASSERT_NE(once, std::string::npos) << out;
    EXPECT_EQ(out.find(shown, once + 1), std::string::npos) << out;
    // Loading from a folder or a FIFO reads nothing, so fullScreen keeps its default of 1.
    EXPECT_EQ(fresh.fullScreen, 1);  // the defaults stand
    EXPECT_NE(platform::FileType(path), 0);
    EXPECT_FALSE(std::filesystem::is_regular_file(path));
  }
  std::filesystem::remove_all(path);
}

// Every kind of damage: the copy kept at the last good save stands in, the player is told,
// and the damaged file never takes the copy's place.
TEST_F(OptionsTest, DamagedSettingsAreReadFromTheirCopy) {
  // Two saves are made before checking that .bak equals the saved text, which every damage case
  // below relies on.
  const std::string path = TOptions::settingsFile();
  options.fullScreen = 0;
  options.musicVol = 2;
  options.soundVol = 9;
  options.saveOptions();
  options.saveOptions();
  const std::string good = settingsText();
  ASSERT_EQ(testsupport::ReadFile(path + ".bak"), good);
  struct Case {
    const char* damage;
    std::function<void()> make;
  };
  const auto write = [&path](const char* text) { testsupport::WriteFile(path, text); };
  // Here .bak exists, so a file cut short or missing a setting counts as damage and the copy is
  // read. In the hand-edited cases, where .bak was removed, the same files kept defaults instead.
  // Every case must load 0, 2 and 9.
  const Case cases[] = {
      {"missing", [&] { std::filesystem::remove(path); }},
      {"empty", [&] { write(""); }},
      {"cut short", [&] { write("settings {\n\tfullScreen = 0\n\tmusicVol"); }},
      {"a setting lost", [&] { write("settings {\n\tfullScreen = 0\n\tmusicVolume = 2\n}\n"); }},
      {"not a number",
       [&] { write("settings {\n\tfullScreen = 0\n\tmusicVolume = nan\n\tsoundVolume = 9\n}\n"); }},
      {"garbage line",
       [&] {
         write("settings {\n\tfullScreen = 1\n\tmusicVolume = 8\nxx\n\tsoundVolume = 1\n}\n");
       }},
      {"folder",
       [&] {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // Each case starts from the good file and then damages it.
    std::filesystem::remove_all(path);
    testsupport::WriteFile(path, good);
    c.make();
    TOptions fresh(screen, snd);
    testing::internal::CaptureStdout();
    fresh.loadOptions();
    fresh.saveOptions();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(fresh.fullScreen, 0);
    EXPECT_EQ(fresh.musicVol, 2);
    EXPECT_EQ(fresh.soundVol, 9);
    // The save after a damaged load must leave .bak as the good text.
    EXPECT_EQ(testsupport::ReadFile(path + ".bak"), good);
    // The message to the player is checked for every damage except a missing file.
    if (std::string(c.damage) != "missing") {
      EXPECT_NE(out.find("The settings file"), std::string::npos) << out;
    }
  }
  std::filesystem::remove_all(path);
}

TEST_F(OptionsTest, SavedSettingsReadBack) {
  options.fullScreen = 0;
  options.musicVol = 2;
  options.soundVol = 9;
  options.saveOptions();
  TOptions other(screen, snd);
  other.loadOptions();
  EXPECT_EQ(other.fullScreen, 0);
  EXPECT_EQ(other.musicVol, 2);
  EXPECT_EQ(other.soundVol, 9);
  EXPECT_FLOAT_EQ(other.soundVolFloat(), 0.9f);
  EXPECT_FLOAT_EQ(other.musicVolFloat(), 0.2f);
}

// checkSoundStuff clamps both steps to 0–10 and passes the music step on as step/10. For example,
// 25 becomes 10 and 1.0.
TEST_F(OptionsTest, VolumesAreClampedToTheScale) {
  struct Case {
    int music, sound, expectMusic, expectSound;
  };
  const Case cases[] = {
      {-1, 11, 0, 10},  // minus at 0, plus at 10
      {0, 10, 0, 10},
      {3, 7, 3, 7},
      {25, -4, 10, 0},  // a hand-edited file, clamped when the dialog changes it
  };
  for (const Case& c : cases) {
    options.musicVol = c.music;
    options.soundVol = c.sound;
    options.checkSoundStuff();
    EXPECT_EQ(options.musicVol, c.expectMusic);
    EXPECT_EQ(options.soundVol, c.expectSound);
    EXPECT_FLOAT_EQ(snd.musicVol, float(c.expectMusic) / 10.0f);
  }
}

// Each switchScreen flips fullScreen, and graphics are open after either direction.
TEST_F(OptionsTest, SwitchingTheScreenFlipsTheModeAndKeepsAWindowOpen) {
  options.fullScreen = 1;
  options.openScreen();
  options.switchScreen();
  EXPECT_EQ(options.fullScreen, 0);
  EXPECT_TRUE(platform::GraphicsOpen());
  options.switchScreen();
  EXPECT_EQ(options.fullScreen, 1);
  EXPECT_TRUE(platform::GraphicsOpen());
}

}  // namespace
