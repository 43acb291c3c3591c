// The real game on damaged data: a level or a settings file that once hung or broke the
// game must now let it run and quit as usual, well inside the harness's time limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <string>

#include "datafile/TRCMFile.h"
#include "e2e/GameRun.h"

namespace {

constexpr int kLimitSeconds = 120;  // far beyond a normal run of these few frames

size_t occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(BadDataRun, ALevelWithAHugeCreatorCountAndANegativeClockPlaysOn) {
  e2e::GameRun run;
  run.timeoutSeconds = kLimitSeconds;
  std::string level =
      testsupport::ReadFile(std::string(GLIMMERFIR_ASSET_DIR) + "/data/levels/zestaw1/level01.lvl");
  ASSERT_NE(level.find("tileCreators"), std::string::npos);
  level = std::regex_replace(level, std::regex("tileCreators = [0-9]+"), "tileCreators = 1e10");
  level = std::regex_replace(level, std::regex("actTime = [0-9]+"), "actTime = -1e10");
  run.writeFile("damaged.lvl", level);
  const std::string out = run.run(run.path("damaged.lvl"), 200);
  EXPECT_EQ(run.exitCode(), 0) << out;
  EXPECT_NE(out.find("Napotkano problem : level::tileCreators = 2147483647, but only"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Napotkano problem : level::actTime = -2147483648 (allowed 0..86400)"),
            std::string::npos)
      << out;
}

TEST(BadDataRun, AFifoInPlaceOfTheSettingsNeitherHangsNorFailsSilently) {
  e2e::GameRun run;
  run.timeoutSeconds = kLimitSeconds;
  const std::string data = run.path("xdg") + "/Glimmerfir/Data";
  std::filesystem::create_directories(data);
  ASSERT_EQ(mkfifo((data + "/settings.dat").c_str(), 0600), 0);
  // A save that a crash cut short, left from an earlier run.
  testsupport::WriteFile(data + "/settings.dat.tmp.Ab12Cd", "settings {\n\tfullScr");
  const std::string out = run.run("", 30);
  EXPECT_EQ(run.exitCode(), 0) << out;
  EXPECT_NE(out.find("settings.dat : is not a regular file"), std::string::npos) << out;
  EXPECT_GE(occurrences(out, "Cannot save " + data + "/settings.dat : is not a regular file"), 1u)
      << out;
  EXPECT_EQ(occurrences(out, "Your settings could not be saved (is not a regular file)."), 1u)
      << out;
  EXPECT_TRUE(std::filesystem::is_fifo(data + "/settings.dat"));
  EXPECT_FALSE(std::filesystem::exists(data + "/settings.dat.tmp.Ab12Cd"));
}

// Ann has 5 stars, a bauble and a light on her tree and set 1 level 4 in progress; the file
// of her board is empty, its kept copy belongs to the save before, and the shop's bauble file
// is cut short. PLAY resumes her quest at level 4 afresh, the bauble the shop cannot show
// stays in her file, and the broken file is said once.
TEST(BadDataRun, AnUnreadableBoardAndADamagedShopCostNothingButThatBoard) {
  namespace fs = std::filesystem;
  e2e::GameRun run;
  run.timeoutSeconds = kLimitSeconds;
  const std::string assets = GLIMMERFIR_ASSET_DIR;
  const fs::path data = fs::path(run.work()) / "data";
  fs::remove(data);
  fs::create_directory(data);
  for (const auto& entry : fs::directory_iterator(assets + "/data"))
    fs::create_symlink(entry.path(), data / entry.path().filename());
  const std::string bombki = testsupport::ReadFile(assets + "/data/elementy_bombki.dat");
  fs::remove(data / "elementy_bombki.dat");
  testsupport::WriteFile(data / "elementy_bombki.dat", bombki.substr(0, bombki.size() / 2));

  const std::string folder = run.path("xdg") + "/Glimmerfir/Profiles/";
  const std::string ann = folder + "65-78-78-/";
  fs::create_directories(ann);
  testsupport::WriteFile(folder + "profiles.dat",
                         "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n"
                         "\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n");
  testsupport::WriteFile(
      ann + "profile.dat",
      "Profile {\n\tname = \"Ann\"\n\tnrLeveluQuest = 4\n\tnrZestawuQuest = 1\n"
      "\tnrLeveluFree = 0\n\tnrZestawuFree = 0\n\tnrFolderuFree = 0\n\tstars = 5\n"
      "\tscore = 0\n\tmode = 0\n\tquestLevel = 1\n\tFreePlayLevel = 0\n\tsaveStamp = 3\n"
      "\tchoinka {\n\t\ti = 2\n\t\telm1 = \"1\", \"BOMBKA\", \"345.000000 210.000000\"\n"
      "\t\telm2 = \"2\", \"LAMPKA\", \"400.000000 300.000000\"\n\t}\n\n}\n");
  testsupport::WriteFile(ann + "questlevel.lvl", "");
  testsupport::WriteFile(ann + "questlevel.lvl.bak",
                         testsupport::ReadFile(assets + "/data/levels/zestaw1/level02.lvl"));

  const std::string out = run.run("", 300, "110 move 157 232\n111 press 1\n113 release 1\n");
  EXPECT_EQ(run.exitCode(), 0) << out;
  EXPECT_NE(out.find("WHERE : RESUME-QUEST"), std::string::npos) << out;
  EXPECT_EQ(out.find("WHERE : NEW-QUEST"), std::string::npos) << out;
  EXPECT_NE(out.find("the level starts afresh"), std::string::npos) << out;
  EXPECT_EQ(occurrences(out, "Napotkano problem : data/elementy_bombki.dat is damaged"), 1u) << out;
  EXPECT_EQ(occurrences(out, "The game's file data/elementy_bombki.dat is damaged"), 1u) << out;

  TRCMFile saved(ann + "profile.dat");
  EXPECT_EQ(saved.getFloat("Profile::stars"), 5.0f);
  EXPECT_EQ(saved.getFloat("Profile::nrZestawuQuest"), 1.0f);
  EXPECT_EQ(saved.getFloat("Profile::nrLeveluQuest"), 4.0f);
  EXPECT_EQ(saved.getFloat("Profile::questLevel"), 1.0f);
  EXPECT_EQ(saved.getFloat("Profile::choinka::i"), 2.0f);
  EXPECT_EQ(saved.getString("Profile::choinka::elm1", 1), "BOMBKA");
  EXPECT_EQ(saved.getString("Profile::choinka::elm1", 2), "345.000000 210.000000");
  EXPECT_EQ(saved.getString("Profile::choinka::elm2", 1), "LAMPKA");
  // The level of her position, afresh, saved as the board of this save.
  TRCMFile board(ann + "questlevel.lvl");
  TRCMFile level4(assets + "/data/levels/zestaw1/level04.lvl");
  EXPECT_EQ(board.getFloat("level::maxTime"), level4.getFloat("level::maxTime"));
  EXPECT_EQ(board.getString("level::tiles::row3"), level4.getString("level::tiles::row3"));
  EXPECT_EQ(board.getFloat("Level::saveStamp"), saved.getFloat("Profile::saveStamp"));
}

}  // namespace
