#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "datafile/TRCMFile.h"
#include "player/ProfileFixture.h"
#include "player/SavedFile.h"

namespace {

using profiletest::ProfileFixture;
using testsupport::ReadFile;

class ProfileManagerTest : public ProfileFixture {
 protected:
  // A manager as a fresh start of the game has it, with its list read.
  // With `quiet`, what it prints is dropped (a test that reads it captures it itself).
  std::unique_ptr<TProfileManager> start(bool quiet = true) {
    auto m = std::make_unique<TProfileManager>(context, *this, dialogs);
    if (quiet) ::testing::internal::CaptureStdout();
    m->loadProfiles();
    if (quiet) ::testing::internal::GetCapturedStdout();
    return m;
  }
  // Adds players through the dialog's NEW and confirms with OK.
  void addPlayers(TProfileManager& m, std::initializer_list<const char*> names) {
    m.prepare();
    for (const char* n : names) {
      dialogs.names.push_back(n);
      m.goNEW();
    }
    m.goOK();
  }
  // Makes the file one the game cannot read: without any permission, or, for a user whom
  // permissions do not stop, a folder in its place.
  static void makeUnreadable(const std::string& path) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
      fs::permissions(path, fs::perms::none);
      return;
    }
    fs::remove_all(path);
    fs::create_directory(path);
  }
  static void makeReadable(const std::string& path, const std::string& bytes) {
    std::filesystem::remove_all(path);
    testsupport::WriteFile(path, bytes);
  }
  // A message as one line: wrapping turns blanks into line breaks.
  static std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  std::vector<std::string> savedNames() {
    TRCMFile list(profilesFile);
    std::vector<std::string> names;
    for (int k = 1; k <= int(list.getFloat("Profiles::i")); ++k)
      names.push_back(list.getString("Profiles::Profile" + std::to_string(k)));
    return names;
  }
};

TEST_F(ProfileManagerTest, AQuitBeforeTheListIsReadLeavesItAlone) {
  addPlayers(*start(), {"Holly", "Ivy"});
  const std::string before = ReadFile(profilesFile);
  // The game closed while it was still loading: the manager has not read the list yet.
  TProfileManager loading(context, *this, dialogs);
  EXPECT_TRUE(loading.saveAll());
  EXPECT_EQ(ReadFile(profilesFile), before);
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Holly", "Ivy"}));
}

TEST_F(ProfileManagerTest, APlayerWhoseProfileFileIsLostStaysTheCurrentPlayer) {
  addPlayers(*start(), {"Holly"});
  auto m = start();
  ASSERT_TRUE(m->profile);
  const std::string url = m->profile->url;
  std::filesystem::remove(url);
  std::filesystem::remove(url + ".bak");
  // The list still names her: her name stays with her, and a save keeps her the current one.
  auto lost = start();
  ASSERT_TRUE(lost->profile);
  EXPECT_EQ(lost->profile->name, "Holly");
  EXPECT_TRUE(lost->saveAll());
  auto next = start();
  ASSERT_TRUE(next->profile);
  EXPECT_EQ(next->profile->name, "Holly");
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Holly"}));
}

TEST_F(ProfileManagerTest, AListEntryWithoutANameIsNoPlayer) {
  addPlayers(*start(), {"Holly"});
  // A damaged list: the current player's id is lost and an unnamed entry comes first.
  testsupport::WriteFile(profilesFile,
                         "Profiles {\n\ti = 2\n\tActProfile = \"1-\"\n\tProfile1 = \"\", \"\"\n"
                         "\tProfile2 = \"Holly\", \"72-79-76-76-89-\"\n}\n");
  auto m = start();
  ASSERT_EQ(m->profiles.size(), 1u);
  ASSERT_TRUE(m->profile) << "the first real player becomes the current one";
  EXPECT_EQ(m->profile->name, "Holly");
  EXPECT_TRUE(m->saveAll());
  auto next = start();
  ASSERT_TRUE(next->profile);
  EXPECT_EQ(next->profile->name, "Holly");
}

TEST_F(ProfileManagerTest, FirstStartWritesAnEmptyListThenAsksForTheFirstPlayer) {
  auto m = start();
  EXPECT_FALSE(m->profile);
  TRCMFile list(profilesFile);
  EXPECT_EQ(list.getFloat("Profiles::i"), 0.0f);
  EXPECT_NE(ReadFile(profilesFile).find("i = 0"), std::string::npos);
  EXPECT_EQ(list.getString("Profiles::ActProfile"), "NULL");

  // Escape on the name entry of a first start cannot leave the game without a player.
  dialogs.names = {"//", "Ann"};
  m->createNewProfile(nullptr, {});
  EXPECT_EQ(dialogs.asked, 2);
  ASSERT_TRUE(m->profile);
  EXPECT_EQ(m->profile->stars, 10);
  EXPECT_EQ(m->profile->nrZestawuQuest, 1);
  EXPECT_EQ(m->profile->nrLeveluQuest, 1);
  EXPECT_EQ(m->profile->canResumeQuest(), 0);
  TRCMFile saved(profilesFile);
  EXPECT_EQ(saved.getString("Profiles::ActProfile"), "65-78-78-");
  EXPECT_EQ(saved.getString("Profiles::Profile1", 1), "65-78-78-");
  EXPECT_EQ(platform::FileType(profilesFolder + "65-78-78-/profile.dat"), 1);

  // The next start finds Ann again.
  auto next = start();
  ASSERT_TRUE(next->profile);
  EXPECT_EQ(next->profile->name, "Ann");
  EXPECT_EQ(next->profile->stars, 10);
}

TEST_F(ProfileManagerTest, RowsScrollWithinTheList) {
  auto m = start();
  addPlayers(*m, {"A", "B", "C", "D"});
  m->prepare();
  m->UP();
  EXPECT_EQ(m->startN, 0);  // four players fit
  addPlayers(*m, {"E", "F"});
  m->prepare();
  const int expected[] = {1, 2, 2};
  for (int e : expected) {
    m->UP();
    EXPECT_EQ(m->startN, e);
  }
  m->DOWN();
  m->DOWN();
  m->DOWN();
  EXPECT_EQ(m->startN, 0);
  // The rows under the pointer: row r is 24 pixels from y 200.
  EXPECT_EQ(m->rowAt(310, 200), 0);
  EXPECT_EQ(m->rowAt(578, 295), 3);
  EXPECT_EQ(m->rowAt(308, 200), -1);
  EXPECT_EQ(m->rowAt(400, 296), -1);
}

TEST_F(ProfileManagerTest, DeletingThePickedPlayerPicksTheFirstAndOkSavesTheList) {
  auto m = start();
  addPlayers(*m, {"Ann", "Bob", "Cid"});
  EXPECT_EQ(m->profile->name, "Cid");
  m->prepare();
  ASSERT_EQ(m->clicked, m->_profile);
  m->goDELETE();
  ASSERT_TRUE(m->_profile);
  EXPECT_EQ(m->_profile->name, "Ann");
  EXPECT_EQ(m->clicked, m->_profile);
  m->goOK();
  EXPECT_EQ(m->profile->name, "Ann");
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ann", "Bob"}));
  // The deleted player's files stay on disk.
  EXPECT_EQ(platform::FileType(profilesFolder + "67-73-68-/profile.dat"), 1);

  // The last player cannot be deleted.
  m->prepare();
  m->goDELETE();
  m->goDELETE();
  EXPECT_EQ(m->_profilesList.size(), 1u);
}

TEST_F(ProfileManagerTest, RenameKeepsThePlayersProgressAndCancelKeepsTheOldNames) {
  auto m = start();
  addPlayers(*m, {"Ann"});
  m->profile->stars = 77;
  m->saveAll();

  m->prepare();
  dialogs.names = {};  // the name entry cancelled (its button or Escape)
  m->goRENAME();
  EXPECT_EQ(dialogs.lastNoCancel, 0) << "renaming can be cancelled";
  EXPECT_EQ(m->_profilesList[0]->name, "Ann");

  dialogs.names = {"Anna"};
  m->goRENAME();
  m->goCANCEL();
  EXPECT_EQ(savedNames(), std::vector<std::string>{"Ann"});

  m->prepare();
  dialogs.names = {"Anna"};
  m->goRENAME();
  m->goOK();
  EXPECT_EQ(savedNames(), std::vector<std::string>{"Anna"});
  auto next = start();
  ASSERT_TRUE(next->profile);
  EXPECT_EQ(next->profile->name, "Anna");
  EXPECT_EQ(next->profile->stars, 77);  // still read from the folder made for Ann
}

TEST_F(ProfileManagerTest, ColoursTellTheRowsApartAndReadOnTheDialog) {
  auto m = start();
  addPlayers(*m, {"Ann", "Bob", "Cid"});
  m->prepare();
  const TProfileData* picked = m->_profile.get();
  const TProfileData* other = m->_profilesList[0].get();
  std::vector<TProfileManager::Colour> seen;
  auto colourOf = [&](const TProfileData* row) {
    const auto c = m->rowColour(row);
    // Contrast with the dialog's night blue (11, 22, 51): at least 7 to 1.
    auto lum = [](int r, int g, int b) {
      auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    };
    EXPECT_GE((lum(c.r, c.g, c.b) + 0.05) / (lum(11, 22, 51) + 0.05), 7.0)
        << c.r << " " << c.g << " " << c.b;
    for (const auto& s : seen)
      EXPECT_FALSE(s.r == c.r && s.g == c.g && s.b == c.b) << "two states share a colour";
    seen.push_back(c);
  };
  m->clicked = nullptr;
  colourOf(picked);  // the current player
  m->clicked = m->_profile;
  colourOf(picked);  // current and chosen
  m->over = m->_profilesList[0];
  colourOf(other);  // under the pointer only
  m->clicked = m->over;
  colourOf(other);  // under the pointer and chosen
  m->over = nullptr;
  colourOf(other);                      // chosen only
  colourOf(m->_profilesList[1].get());  // any other
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ProfileManagerTest, NewPlayerStaysOnTheListWhenTheDialogIsCancelled) {
  auto m = start();
  addPlayers(*m, {"Ann"});
  m->prepare();
  dialogs.names = {"Bob"};
  m->goNEW();
  m->goCANCEL();
  EXPECT_EQ(m->profile->name, "Bob");
  EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(ProfileManagerTest, NamesDifferingOnlyInCaseAreRefused) {
  auto m = start();
  addPlayers(*m, {"Ann", "Bob"});
  m->prepare();
  ::testing::internal::CaptureStdout();
  dialogs.names = {"ANN"};
  m->goNEW();
  m->clicked = m->_profilesList[1];  // Bob
  dialogs.names = {"ann"};
  m->goRENAME();
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(m->_profilesList.size(), 2u);
  EXPECT_EQ(m->_profilesList[1]->name, "Bob");
  EXPECT_NE(said.find("There is a player called Ann already"), std::string::npos) << said;
  // A player may change the case of their own name.
  m->clicked = m->_profilesList[0];
  dialogs.names = {"ANN"};
  m->goRENAME();
  EXPECT_EQ(m->_profilesList[0]->name, "ANN");
}

TEST_F(ProfileManagerTest, DamagedListIsReadFromItsKeptCopy) {
  auto m = start();
  addPlayers(*m, {"Ann", "Bob"});
  m->saveAll();  // the list of two is now also the kept copy
  testsupport::WriteFile(profilesFile, "Profiles {\n\ti = 2");  // cut short
  auto next = start();
  ASSERT_EQ(next->profiles.size(), 2u);
  ASSERT_TRUE(next->profile);
  EXPECT_EQ(next->profile->name, "Bob");
}

TEST_F(ProfileManagerTest, FailedSaveIsReportedOnce) {
  auto m = start();
  addPlayers(*m, {"Ann"});
  // A folder where the list file should be: nothing can replace it.
  std::filesystem::remove(profilesFile);
  platform::CreateDir(profilesFile);
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(m->saveAll());
  EXPECT_FALSE(m->saveAll());
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Napotkano problem : could not save the list of players"), std::string::npos)
      << out;
  // One message to the player, however often it fails.
  size_t notices = 0;
  for (size_t at = out.find("could not be saved"); at != std::string::npos;
       at = out.find("could not be saved", at + 1))
    ++notices;
  EXPECT_EQ(notices, 1u) << out;
}

// A renamed player keeps their files through every later opening of the list, every restart
// and every player added after them, whatever name the new one takes.
TEST_F(ProfileManagerTest, ARenamedPlayerKeepsTheirFilesForGood) {
  auto m = start();
  makeAnn(*m);
  const std::string annFolder = profilesFolder + "65-78-78-/";
  m->prepare();
  dialogs.names = {"Bob"};
  m->goRENAME();
  m->goOK();
  for (int opening = 0; opening < 2; ++opening) {
    m->prepare();
    m->goOK();
    EXPECT_EQ(m->profile->name, "Bob");
    expectAnnsProgress(m->profile.get());
  }
  auto restarted = start();
  EXPECT_EQ(restarted->profile->name, "Bob");
  expectAnnsProgress(restarted->profile.get());
  EXPECT_EQ(restarted->profile->url, annFolder + "profile.dat");

  // A new Ann gets a folder of her own; Bob's files, copies included, stay his.
  restarted->prepare();
  dialogs.names = {"Ann"};
  restarted->goNEW();
  restarted->goOK();
  EXPECT_EQ(restarted->profile->name, "Ann");
  EXPECT_NE(restarted->profile->url, annFolder + "profile.dat");
  for (const char* file : {"profile.dat", "profile.dat.bak"}) {
    TRCMFile bobs(annFolder + file);
    EXPECT_EQ(bobs.getFloat("Profile::stars"), 5.0f) << file;
    EXPECT_EQ(bobs.getFloat("Profile::choinka::i"), 1.0f) << file;
  }

  auto again = start();
  ASSERT_EQ(again->profiles.size(), 2u);
  EXPECT_EQ(again->profile->name, "Ann");
  EXPECT_EQ(again->profile->stars, 0);
  again->prepare();
  again->clicked = again->_profilesList[0];
  again->goOK();
  EXPECT_EQ(again->profile->name, "Bob");
  expectAnnsProgress(again->profile.get());

  // Deleting the new Ann leaves Bob with his files.
  again->prepare();
  again->clicked = again->_profilesList[1];
  again->goDELETE();
  again->goOK();
  auto last = start();
  ASSERT_EQ(last->profiles.size(), 1u);
  EXPECT_EQ(last->profile->name, "Bob");
  expectAnnsProgress(last->profile.get());
}

// Every kind of damage to the list: the kept copy stands in, the damaged file never takes
// the copy's place, and no one is asked for a name.
TEST_F(ProfileManagerTest, ADamagedListIsReadFromItsCopyAndNeverReplacesIt) {
  auto first = start();
  makeAnn(*first);
  first->prepare();
  dialogs.names = {"Bob"};
  first->goNEW();
  first->clicked = first->_profilesList[0];
  first->goOK();
  ASSERT_TRUE(first->saveAll());  // the list of Ann (current) and Bob is also the kept copy
  const std::string good = ReadFile(profilesFile);
  ASSERT_EQ(ReadFile(profilesFile + ".bak"), good);
  const auto replace = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* damage;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"missing", [&] { std::filesystem::remove(profilesFile); }},
      {"count nan", [&] { testsupport::WriteFile(profilesFile, replace("i = 2", "i = nan")); }},
      {"count -1e40", [&] { testsupport::WriteFile(profilesFile, replace("i = 2", "i = -1e40")); }},
      {"count 2 -> 0", [&] { testsupport::WriteFile(profilesFile, replace("i = 2", "i = 0")); }},
      {"count 2 -> 3", [&] { testsupport::WriteFile(profilesFile, replace("i = 2", "i = 3")); }},
      {"brace", [&] { testsupport::WriteFile(profilesFile, replace("}", "|")); }},
      {"key", [&] { testsupport::WriteFile(profilesFile, replace("Profile1", "Profilm1")); }},
      {"equals",
       [&] { testsupport::WriteFile(profilesFile, replace("Profile2 =", "Profile2 <")); }},
      {"current", [&] { testsupport::WriteFile(profilesFile, replace("\"65-78", "\"64-78")); }},
      {"cut short", [&] { testsupport::WriteFile(profilesFile, good.substr(0, 30)); }},
      {"empty", [&] { testsupport::WriteFile(profilesFile, ""); }},
      {"unreadable", [&] { makeUnreadable(profilesFile); }},
      {"folder",
       [&] {
         std::filesystem::remove(profilesFile);
         std::filesystem::create_directory(profilesFile);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    std::filesystem::remove_all(profilesFile);
    testsupport::WriteFile(profilesFile, good);
    c.make();
    dialogs.asked = 0;
    ::testing::internal::CaptureStdout();
    auto m = start(false);
    m->saveAll();
    m->saveAll();
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(m->profiles.size(), 2u);
    if (m->profiles.size() != 2u) continue;
    EXPECT_EQ(m->profiles[1]->name, "Bob");
    EXPECT_EQ(m->profile ? m->profile->name : "", "Ann");
    if (m->profile) expectAnnsProgress(m->profile.get());
    EXPECT_EQ(dialogs.asked, 0);
    EXPECT_EQ(ReadFile(profilesFile + ".bak"), good);
    if (std::string(c.damage) != "missing") {
      EXPECT_NE(said.find("The list of players"), std::string::npos) << said;
    }
  }
}

// Without a good list or copy, the players come back from their folders.
TEST_F(ProfileManagerTest, WithoutAnyGoodListThePlayersComeBackFromTheirFolders) {
  auto first = start();
  makeAnn(*first);
  first->prepare();
  dialogs.names = {"Bob"};
  first->goNEW();
  first->goOK();
  for (const char* damaged : {"", "Profiles {\n\ti = nan\n\tActProfile = \"66-79-66-\"\n}\n"}) {
    SCOPED_TRACE(damaged);
    std::filesystem::remove(profilesFile + ".bak");
    testsupport::WriteFile(profilesFile, damaged);
    if (*damaged == 0) std::filesystem::remove(profilesFile);
    dialogs.asked = 0;
    auto m = start();
    ASSERT_EQ(m->profiles.size(), 2u);
    EXPECT_EQ(m->profiles[0]->name, "Ann");
    EXPECT_EQ(m->profiles[1]->name, "Bob");
    ASSERT_TRUE(m->profile);
    EXPECT_EQ(dialogs.asked, 0);
    // The mended list is written whole again.
    EXPECT_NE(ReadFile(profilesFile).find("\ti = 2\n"), std::string::npos);
  }
}

// A profile that cannot be read is said aloud; the kept copy stands in when there is one,
// and an empty profile never takes the unreadable file's place.
TEST_F(ProfileManagerTest, AnUnreadableProfileIsSaidAndNeverOverwritten) {
  auto first = start();
  makeAnn(*first);
  const std::string url = first->profile->url;
  const std::string bytes = ReadFile(url);
  makeUnreadable(url);
  ::testing::internal::CaptureStdout();
  auto m = start(false);
  m->saveAll();
  std::string said = ::testing::internal::GetCapturedStdout();
  expectAnnsProgress(m->profile.get());
  EXPECT_NE(said.find("The profile of Ann cannot be read"), std::string::npos) << said;

  // No copy to stand in: the file is left alone, and saves say so.
  std::filesystem::remove(url + ".bak");
  ::testing::internal::CaptureStdout();
  auto lost = start(false);
  EXPECT_FALSE(lost->saveAll());
  lost->profile->stars = 99;
  EXPECT_FALSE(lost->saveAll());
  said = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(oneLine(said).find("It is left as it is"), std::string::npos) << said;
  EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
  makeReadable(url, bytes);
  expectAnnsProgress(start()->profile.get());
}

// Saves leave every file readable and writable by its owner, whatever mode it had.
TEST_F(ProfileManagerTest, SavedFilesAreAlwaysTheirOwnersToReadAndWrite) {
  namespace fs = std::filesystem;
  auto m = start();
  makeAnn(*m);
  const std::string files[] = {profilesFile, profilesFile + ".bak", m->profile->url,
                               m->profile->url + ".bak"};
  for (const std::string& file : files) fs::permissions(file, fs::perms::group_read);
  ASSERT_TRUE(m->saveAll());
  const fs::perms ownerRw = fs::perms::owner_read | fs::perms::owner_write;
  for (const std::string& file : files) {
    EXPECT_EQ(fs::status(file).permissions() & ownerRw, ownerRw) << file;
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::group_read, fs::perms::group_read);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none);
  }
}

// A damaged profile read from its copy is told once, however often it is read.
TEST_F(ProfileManagerTest, AProfileReadFromItsCopyIsToldOnce) {
  auto first = start();
  makeAnn(*first);
  testsupport::WriteFile(first->profile->url, "Profile {\n\tname = \"Ann\"\n\tstars = 5");
  ::testing::internal::CaptureStdout();
  auto m = start(false);
  m->prepare();
  m->goOK();
  const std::string said = ::testing::internal::GetCapturedStdout();
  expectAnnsProgress(m->profile.get());
  const std::string told = "The profile of Ann is damaged";
  const size_t at = said.find(told);
  ASSERT_NE(at, std::string::npos) << said;
  EXPECT_EQ(said.find(told, at + 1), std::string::npos) << said;
}

// The message of a failed save fits the message box: short lines, a short path.
TEST_F(ProfileManagerTest, AFailedSaveIsToldInLinesThatFit) {
  auto m = start();
  makeAnn(*m);
  std::filesystem::remove(profilesFile);
  platform::CreateDir(profilesFile);
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(m->saveAll());
  const std::string out = ::testing::internal::GetCapturedStdout();
  const size_t at = out.find("The list of players could not be saved");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string message = out.substr(at, out.find("profiles.dat.", at) + 13 - at);
  EXPECT_NE(message.find("/Profiles/profiles.dat"), std::string::npos) << message;
  size_t start = 0;
  for (size_t end = message.find('\n'); start < message.size(); end = message.find('\n', start)) {
    if (end == std::string::npos) end = message.size();
    EXPECT_LE(end - start, savedfile::kMessageWidth) << message;
    start = end + 1;
  }
}
}  // namespace

namespace {

// The dialog over the title card's night sky, as a player sees it, kept in the preview folder.
TEST_F(ProfileManagerTest, DialogShowsTheRowsInTheirColours) {
  auto m = start();
  addPlayers(*m, {"Ann", "Bob", "Cid", "Dora", "Eve"});
  ::testing::internal::CaptureStdout();
  m->setup();
  ::testing::internal::GetCapturedStdout();
  m->prepare();
  m->clicked = m->_profilesList[1];
  platform::SetAlwaysRender(true);
  for (int f = 0; f < 40; ++f) {
    platform::SetClsColor(0x14, 0x26, 0x4F);
    platform::Cls();
    m->update();
    m->draw();
    platform::Flip(-1);
  }
  EXPECT_EQ(m->alpha, 1.0f);
  // Somewhere along each of the four rows the name's letters show.
  for (int r = 0; r < TProfileManager::kRows; ++r) {
    int lit = 0;
    for (int x = 400; x < 490; ++x)
      for (int y = 204 + 24 * r; y < 220 + 24 * r; ++y) {
        const uint32_t c = platform::ScreenPixel(x, y);
        lit += std::max({c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF}) > 0xC0 ? 1 : 0;
      }
    EXPECT_GT(lit, 10) << "row " << r;
  }
  std::filesystem::create_directories(GLIMMERFIR_PREVIEW_DIR);
  platform::SaveScreenshot(std::string(GLIMMERFIR_PREVIEW_DIR) + "/profile-manager-rows.png");
  platform::SetAlwaysRender(false);
}

}  // namespace
