// A player renamed in the real game keeps their progress: through the next openings of the
// list, the next start, and a new player given their old name.
#include <gtest/gtest.h>

#include <string>

#include "datafile/TRCMFile.h"
#include "e2e/GameRun.h"
#include "player/ProfileFixture.h"

namespace {

// The player list's link at the foot of the main menu, and the dialog's buttons.
std::string click(int frame, int x, int y) {
  return e2e::shifted(
      "0 move " + std::to_string(x) + " " + std::to_string(y) + "\n1 press 1\n3 release 1\n",
      frame);
}
std::string openList(int frame) { return click(frame, 400, 575); }
std::string pressOk(int frame) { return click(frame, 370, 405); }
// The name entry opened at `frame`: the name shown is cleared and `name` typed and confirmed.
std::string typeName(int frame, const std::string& name, int erase) {
  std::string script;
  for (int k = 0; k < erase; ++k) script += std::to_string(40 + 2 * k) + " key 8\n";
  script += "60 char \"" + name + "\"\n70 key 13\n";
  return e2e::shifted(script, frame);
}

class ProfileRenameTest : public profiletest::ProfileFixture {
 protected:
  std::unique_ptr<TProfileManager> startGame() {
    auto m = std::make_unique<TProfileManager>(context, *this, dialogs);
    ::testing::internal::CaptureStdout();
    m->loadProfiles();
    ::testing::internal::GetCapturedStdout();
    return m;
  }
};

TEST_F(ProfileRenameTest, ARenamedPlayerKeepsTheirProgressInTheRealGame) {
  e2e::GameRun run;
  profilesFolder = run.path("xdg") + "/Glimmerfir/Profiles/";
  profilesFile = profilesFolder + "profiles.dat";
  platform::CreateDir(profilesFolder);
  makeAnn(*startGame());
  const std::string annFolder = profilesFolder + "65-78-78-/";

  // RENAME Ann to Bob, OK; then the list once more, OK.
  const std::string renamed =
      run.run("", 520,
              openList(110) + click(170, 443, 335) + typeName(170, "Bob", 3) + pressOk(300) +
                  openList(380) + pressOk(440));
  EXPECT_EQ(run.exitCode(), 0) << renamed;
  {
    auto m = startGame();
    ASSERT_EQ(m->profiles.size(), 1u) << renamed;
    EXPECT_EQ(m->profile->name, "Bob") << renamed;
    EXPECT_EQ(m->profile->url, annFolder + "profile.dat");
    expectAnnsProgress(m->profile.get());
  }

  // The next start: a new player called Ann, OK; Bob's files stay his.
  const std::string added = run.run(
      "", 400, openList(110) + click(170, 327, 335) + typeName(170, "Ann", 0) + pressOk(300));
  EXPECT_EQ(run.exitCode(), 0) << added;
  for (const char* file : {"profile.dat", "profile.dat.bak"}) {
    TRCMFile bobs(annFolder + file);
    EXPECT_EQ(bobs.getString("Profile::name"), "Bob") << file;
    EXPECT_EQ(bobs.getFloat("Profile::stars"), 5.0f) << file;
    EXPECT_EQ(bobs.getFloat("Profile::choinka::i"), 1.0f) << file;
  }
  auto m = startGame();
  ASSERT_EQ(m->profiles.size(), 2u) << added;
  EXPECT_EQ(m->profile->name, "Ann") << added;
  EXPECT_NE(m->profile->url, annFolder + "profile.dat");
  EXPECT_EQ(m->profile->stars, 0);
  m->prepare();
  m->clicked = m->_profilesList[0];
  m->goOK();
  EXPECT_EQ(m->profile->name, "Bob");
  expectAnnsProgress(m->profile.get());
}

}  // namespace
