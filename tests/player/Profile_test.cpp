#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "datafile/TRCMFile.h"
#include "match3/TLevel.h"
#include "player/ProfileFixture.h"
#include "tree/DecorationFactory.h"
#include "tree/TBombkaData.h"
#include "tree/TOzdobkaData.h"

namespace {

using profiletest::ProfileFixture;
using testsupport::ReadFile;
using testsupport::WriteFile;

class ProfileTest : public ProfileFixture {
 protected:
  TProfilePtr freshProfile(const std::string& name) {
    auto entry = createProfileData(name, TProfileData(name, "").getMyID());
    auto profile = std::make_shared<TProfile>(*this);
    profile->name = name;
    profile->url = entry->url;
    return profile;
  }
  TProfilePtr reload(const TProfile& profile) {
    ::testing::internal::CaptureStdout();
    auto again = loadProfile(TProfileData(profile.name, profile.url), *this);
    log = ::testing::internal::GetCapturedStdout();
    return again;
  }
  std::string log;
};

TEST_F(ProfileTest, IdSpellsTheUpperCasedNameInCodeUnits) {
  const struct {
    const char* name;
    const char* id;
  } cases[] = {{"Ann", "65-78-78-"}, {"ann", "65-78-78-"}, {"Bob7", "66-79-66-55-"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TProfileData(c.name, "").getMyID(), c.id) << c.name;
  // A damaged list cannot send a profile's folder elsewhere: the id is taken from the name.
  const auto entry = createProfileData("Ann", "../../elsewhere");
  EXPECT_EQ(entry->url, profilesFolder + "65-78-78-/profile.dat");
  EXPECT_EQ(platform::FileType(profilesFolder + "65-78-78-"), 2);
}

TEST_F(ProfileTest, EveryHintOfTheTutorialHasItsLineDoneOrNot) {
  hintCount = 4;
  auto profile = freshProfile("Ann");
  profile->hintsDone = {0, 1};
  ASSERT_TRUE(profile->save());
  const std::string saved = ReadFile(profile->url);
  for (const char* line : {"hint1 = 0\n", "hint2 = 1\n", "hint3 = 0\n", "hint4 = 0\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
  EXPECT_EQ(saved.find("hint5"), std::string::npos) << saved;
  EXPECT_EQ(reload(*profile)->hintsDone, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(ProfileTest, SavedProfileReadsBackWithItsLevelAndEveryKindOfDecoration) {
  auto profile = freshProfile("Ann");
  profile->QUEST_startNew();
  profile->QUEST_getLevelAndZestaw();
  ASSERT_TRUE(profile->questLevel);
  profile->questLevel->czas = 123;  // the seconds left
  profile->stars = 37;
  profile->score = 1234;
  profile->mode = 1;
  profile->hintsDone = {1, 0, 1};
  profile->addObject(createBombka(shopCatalogue.getBombkaData(3), 345, 210));
  profile->addObject(createOzdobka(shopCatalogue.getOzdobkaData(9), 458, 100));
  profile->addObject(createLampka(shopCatalogue.getLampkaData(2), 400.75f, 300));
  profile->addObject(createDekor(shopCatalogue.getDekorData(5), 520, 545));
  profile->addObject(createLancuch(shopCatalogue.getLancuchData(1), 380, 250, 470, 262));
  ASSERT_TRUE(profile->save());
  EXPECT_NE(ReadFile(profile->url).find("elm1 = \"3\", \"BOMBKA\", \"345.000000 210.000000\""),
            std::string::npos)
      << ReadFile(profile->url);

  const auto again = reload(*profile);
  EXPECT_EQ(again->name, "Ann");
  EXPECT_EQ(again->stars, 37);
  EXPECT_EQ(again->score, 1234);
  EXPECT_EQ(again->mode, 1);
  EXPECT_EQ(again->hintsDone, profile->hintsDone);
  EXPECT_EQ(again->nrZestawuQuest, 1);
  EXPECT_EQ(again->nrLeveluQuest, 1);
  ASSERT_TRUE(again->questLevel);
  EXPECT_FLOAT_EQ(again->questLevel->czas, 123);
  EXPECT_EQ(again->canResumeQuest(), 1);
  ASSERT_EQ(again->all.size(), 5u);
  const char* kinds[] = {"BOMBKA", "OZDOBA", "LAMPKA", "DEKOR", "LANCUCH"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(again->all[i]->data, profile->all[i]->data) << kinds[i];
    EXPECT_EQ(again->all[i]->data->typ, kinds[i]);
  }
  EXPECT_FLOAT_EQ(again->all[0]->x, 345);
  EXPECT_FLOAT_EQ(again->all[0]->y, 210);
  EXPECT_FLOAT_EQ(again->all[2]->x, 400);  // positions come back as whole pixels
  EXPECT_EQ(again->all[4]->getPosString(), profile->all[4]->getPosString());
}

TEST_F(ProfileTest, QuestRunsThroughTheSetsAndStartsOverAfterTheLast) {
  auto profile = freshProfile("Ann");
  profile->QUEST_startNew();
  EXPECT_EQ(profile->stars, 10);
  EXPECT_EQ(profile->canResumeQuest(), 0);
  profile->QUEST_getLevelAndZestaw();
  ASSERT_TRUE(profile->zestawQuest);
  const int levelsInSet = int(profile->zestawQuest->levels.size());
  profile->nrLeveluQuest = levelsInSet;
  profile->QUEST_nextLevel();
  EXPECT_EQ(profile->nrZestawuQuest, 2);
  EXPECT_EQ(profile->nrLeveluQuest, 1);
  ASSERT_TRUE(profile->questLevel);

  const int sets = int(levelManager.zestawyQuest.size());
  profile->nrZestawuQuest = sets;
  profile->QUEST_getLevelAndZestaw();
  profile->nrLeveluQuest = int(profile->zestawQuest->levels.size());
  profile->stars = 500;
  profile->score = 90000;
  profile->addObject(createBombka(shopCatalogue.getBombkaData(1), 300, 300));
  profile->QUEST_nextLevel();
  EXPECT_EQ(profile->nrZestawuQuest, 1);
  EXPECT_EQ(profile->nrLeveluQuest, 1);
  EXPECT_EQ(profile->stars, 10);
  EXPECT_EQ(profile->score, 0);
  EXPECT_TRUE(profile->all.empty());
  EXPECT_TRUE(profile->questLevel);
}

TEST_F(ProfileTest, DamagedFilesReadAsFarAsTheyGo) {
  auto profile = freshProfile("Ann");
  profile->stars = 21;
  ASSERT_TRUE(profile->save());  // the first save has nothing to keep
  profile->stars = 22;
  ASSERT_TRUE(profile->save());  // keeps the file of the first as the good copy
  EXPECT_NE(ReadFile(profile->url + ".bak").find("stars = 21"), std::string::npos);

  // A profile file cut short: the kept copy is read instead, and the log says so.
  WriteFile(profile->url, "profile {\n\tname = \"An");
  EXPECT_EQ(reload(*profile)->stars, 21);
  EXPECT_NE(log.find("damaged"), std::string::npos) << log;

  // With no whole save to prefer, a damaged file is read as far as it goes: a tree with an
  // unknown kind, an id no product has, a count beyond the list and a position that is not
  // numbers.
  std::filesystem::remove(profile->url + ".bak");
  WriteFile(profile->url,
            "profile {\n\tname = \"Ann\"\n\tstars = 5.00000000\n\tchoinka {\n\t\ti = 1e10\n"
            "\t\telm1 = \"1\", \"BOMBKA\", \"10.000000 20.000000\"\n"
            "\t\telm2 = \"1\", \"ROCKET\", \"10.000000 20.000000\"\n"
            "\t\telm3 = \"999\", \"LAMPKA\", \"10.000000 20.000000\"\n"
            "\t\telm4 = \"2\", \"bombka\", \"x y\"\n"
            "\t\telm5 = l\"1\", \"LANCUCH\", \"1 2 3 4\"\n"
            "\t}\n}\n");
  const auto tree = reload(*profile);
  EXPECT_EQ(tree->stars, 5);
  ASSERT_EQ(tree->all.size(), 2u);
  EXPECT_FLOAT_EQ(tree->all[0]->y, 20);
  EXPECT_FLOAT_EQ(tree->all[1]->x, 0);
  EXPECT_NE(log.find("LAMPKA 999"), std::string::npos) << log;
  // What it could not show, the damaged entry among it, is saved in a file that reads back
  // the same.
  ASSERT_TRUE(tree->save());
  const auto treeAgain = reload(*tree);
  EXPECT_EQ(treeAgain->stars, 5);
  EXPECT_EQ(treeAgain->all.size(), 2u);
  EXPECT_EQ(TRCMFile(profile->url).getFloat("Profile::choinka::i"), 5.0f);

  // A name line whose quotes are out of place (no name entry can type one) reads without
  // them, so the name a save writes is the name read back.
  WriteFile(profile->url, "profile {\n\tname =OBAnn\", \"Lee\n\tstars = 3\n}\n");
  const auto quoted = reload(*profile);
  EXPECT_EQ(quoted->name.find('"'), std::string::npos) << quoted->name;
  ASSERT_TRUE(quoted->save());
  EXPECT_EQ(reload(*quoted)->name, quoted->name);

  // No file at all: an empty profile.
  const auto none =
      loadProfile(TProfileData("Zed", profilesFolder + "90-69-68-/profile.dat"), *this);
  EXPECT_EQ(none->stars, 0);
  EXPECT_TRUE(none->all.empty());
  EXPECT_FALSE(none->questLevel);
}

}  // namespace

namespace {

class ProfileSaveTest : public ProfileTest {
 protected:
  // Two saves of the same player with different boards: stars and the clock tell them apart.
  void twoSaves() {
    profile = freshProfile("Ann");
    profile->QUEST_startNew();
    profile->QUEST_getLevelAndZestaw();
    profile->stars = 11;
    profile->questLevel->czas = 111;
    ASSERT_TRUE(profile->save());
    profile->stars = 22;
    profile->questLevel->czas = 222;
    ASSERT_TRUE(profile->save());
    level = profile->folder() + "/questlevel.lvl";
  }
  void expectState(int stars, float czas) {
    const auto again = reload(*profile);
    EXPECT_EQ(again->stars, stars);
    ASSERT_TRUE(again->questLevel) << log;
    EXPECT_FLOAT_EQ(again->questLevel->czas, czas);
  }
  TProfilePtr profile;
  std::string level;
};

TEST_F(ProfileSaveTest, AProfileIsNeverReadWithTheBoardOfAnotherSave) {
  twoSaves();
  expectState(22, 222);
  const std::string newLevel = ReadFile(level), oldLevel = ReadFile(level + ".bak");
  const std::string newProfile = ReadFile(profile->url),
                    oldProfile = ReadFile(profile->url + ".bak");

  // Stopped after the board was written beside its file, before the profile: the old save.
  WriteFile(level + ".next", newLevel);
  WriteFile(level, oldLevel);
  WriteFile(profile->url, oldProfile);
  expectState(11, 111);
  // Stopped after the profile, before the board took its place: the new save.
  WriteFile(profile->url, newProfile);
  expectState(22, 222);
  // The profile file lost: its kept copy, with the board of that save.
  std::filesystem::remove(level + ".next");
  WriteFile(level, newLevel);
  WriteFile(profile->url, "");
  expectState(11, 111);
  // No board of that save anywhere: the level starts afresh from its level file.
  std::filesystem::remove(level + ".bak");
  const auto fresh = reload(*profile);
  ASSERT_TRUE(fresh->questLevel);
  EXPECT_EQ(fresh->questLevel->czas, fresh->questLevel->maxCzas);
  EXPECT_NE(log.find("starts afresh"), std::string::npos) << log;
}

}  // namespace

namespace {

// Ann, saved twice at set 1 level 4 with a bauble on her tree: the kept copies beside her
// files hold the first save (4 stars, 44 s left), her files the second (5 stars, 55 s left).
class AnnTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    profile = freshProfile("Ann");
    profile->QUEST_startNew();
    profile->nrLeveluQuest = 4;
    profile->QUEST_getLevelAndZestaw();
    ASSERT_TRUE(profile->questLevel);
    profile->addObject(createBombka(shopCatalogue.getBombkaData(1), 345, 210));
    profile->stars = 4;
    profile->questLevel->czas = 44;
    ASSERT_TRUE(profile->save());
    profile->stars = 5;
    profile->questLevel->czas = 55;
    ASSERT_TRUE(profile->save());
    for (const char* name : {"profile.dat", "questlevel.lvl"})
      for (const char* copy : {"", ".bak"}) files[std::string(name) + copy] = "";
    for (auto& [name, text] : files) text = ReadFile(path(name));
  }
  std::string path(const std::string& name) const { return profile->folder() + "/" + name; }
  // Every file as the two saves left it.
  void restore() {
    for (const auto& [name, text] : files) {
      std::filesystem::remove_all(path(name));
      WriteFile(path(name), text);
    }
  }
  // The saved profile file with `from` replaced by `to`.
  void editProfile(const std::string& from, const std::string& to) {
    std::string text = files["profile.dat"];
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    WriteFile(profile->url, text.replace(at, from.size(), to));
  }
  TProfilePtr profile;
  std::map<std::string, std::string> files;
};

// A board that cannot be read costs that board and nothing more: the stars, the tree and the
// quest position stay, and the level of that position starts afresh, so it is still resumed.
// Its kept copy never stands in: it belongs to the save before.
TEST_F(AnnTest, AnUnreadableBoardCostsOnlyThatBoard) {
  const int freshCzas = levelManager.QUEST_loadLevel(1, 4)->czas;
  ASSERT_NE(freshCzas, 55);
  const struct {
    const char* damage;
    std::function<void(const std::string&)> apply;
  } cases[] = {
      {"empty", [](const std::string& file) { WriteFile(file, ""); }},
      {"cut short",
       [](const std::string& file) {
         const std::string text = ReadFile(file);
         WriteFile(file, text.substr(0, text.size() / 2));
       }},
      {"missing", [](const std::string& file) { std::filesystem::remove(file); }},
      {"its size lost",
       [](const std::string& file) {
         std::string text = ReadFile(file);
         text.replace(text.find("rows = "), 7, "rowz = ");
         WriteFile(file, text);
       }},
      {"a folder",
       [](const std::string& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    restore();
    c.apply(path("questlevel.lvl"));
    const auto again = reload(*profile);
    EXPECT_EQ(again->stars, 5);
    EXPECT_EQ(again->all.size(), 1u);
    EXPECT_EQ(again->nrZestawuQuest, 1);
    EXPECT_EQ(again->nrLeveluQuest, 4);
    EXPECT_EQ(again->canResumeQuest(), 1);
    ASSERT_TRUE(again->questLevel) << log;
    EXPECT_EQ(again->questLevel->czas, freshCzas);
    EXPECT_NE(log.find("the level starts afresh"), std::string::npos) << log;
  }

  // A free-play board has no level to start afresh (nothing fills the free-play sets): only
  // it is lost.
  restore();
  profile->freePlayLevel = levelManager.QUEST_loadLevel(1, 2);
  ASSERT_TRUE(profile->save());
  WriteFile(path("FreePlayLevel.lvl"), "");
  const auto again = reload(*profile);
  EXPECT_FALSE(again->freePlayLevel);
  EXPECT_EQ(again->stars, 5);
  ASSERT_TRUE(again->questLevel);
  EXPECT_EQ(again->questLevel->czas, 55);
}

// Of a profile file and its kept copy, the one that holds a whole, sane save is read, with the
// board of that save.
TEST_F(AnnTest, TheCopyThatHoldsAWholeSaveIsRead) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {
      {"saveStamp = 2", "saveStamp = nan"},
      {"nrLeveluQuest", "nrLeveluQuesu"},  // a flipped byte in a key
      {"nrZestawuQuest", "nrZestawuQuesx"},
      {"stars = 5", "stars = 5O"},
      {"stars = 5", "stars = -5"},
      {"score = 0", "score = 1e999"},
      {"mode = 0", "mode = 8"},
      {"questLevel = 1", "questLevel = 1.5"},
      {"i = 1", "i = 2"},  // a tree count beyond its entries
      {"\tname = \"Ann\"\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    restore();
    editProfile(c.from, c.to);
    const auto again = reload(*profile);
    EXPECT_EQ(again->stars, 4);
    EXPECT_EQ(again->nrLeveluQuest, 4);
    ASSERT_TRUE(again->questLevel) << log;
    EXPECT_EQ(again->questLevel->czas, 44);
  }
  restore();
  const auto whole = reload(*profile);
  EXPECT_EQ(whole->stars, 5);
  EXPECT_EQ(whole->questLevel->czas, 55);
}

// With no whole copy, what is sane is read and the quest position stays one the quest has,
// never level 0; a profile written before saves were numbered still loads with its board.
TEST_F(AnnTest, WithoutAWholeCopyTheQuestPositionStaysValid) {
  const int sets = int(levelManager.zestawyQuest.size());
  const int levelsInSet1 = int(levelManager.getZestaw(-1, 1)->levels.size());
  const int levelsInLastSet = int(levelManager.getZestaw(-1, sets)->levels.size());
  const struct {
    const char* from;
    const char* to;
    int set, level;
  } cases[] = {
      {"nrLeveluQuest", "nrLeveluQuesu", 1, 1},
      {"nrZestawuQuest", "nrZestawuQuesx", 1, 4},
      {"nrZestawuQuest = 1", "nrZestawuQuest = 99", sets, std::min(4, levelsInLastSet)},
      {"nrLeveluQuest = 4", "nrLeveluQuest = 40", 1, levelsInSet1},
      {"nrLeveluQuest = 4", "nrLeveluQuest = -4", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    restore();
    std::filesystem::remove(profile->url + ".bak");
    editProfile(c.from, c.to);
    const auto again = reload(*profile);
    EXPECT_EQ(again->nrZestawuQuest, c.set);
    EXPECT_EQ(again->nrLeveluQuest, c.level);
    EXPECT_EQ(again->stars, 5);
    ASSERT_TRUE(again->questLevel);
    EXPECT_EQ(again->questLevel->czas, 55);  // the board of this save
    EXPECT_NE(log.find("which the quest does not have"), std::string::npos) << log;
  }

  // Written before saves were numbered: no stamp in the profile or its board, no copies.
  restore();
  for (const char* copy : {"profile.dat.bak", "questlevel.lvl.bak"})
    std::filesystem::remove(path(copy));
  editProfile("\tsaveStamp = 2\n", "");
  std::string board = ReadFile(path("questlevel.lvl"));
  const size_t stamp = board.find("\tsaveStamp = 2\n");
  ASSERT_NE(stamp, std::string::npos);
  WriteFile(path("questlevel.lvl"), board.erase(stamp, 15));
  const auto old = reload(*profile);
  EXPECT_EQ(old->stars, 5);
  EXPECT_EQ(old->nrLeveluQuest, 4);
  EXPECT_EQ(old->all.size(), 1u);
  ASSERT_TRUE(old->questLevel);
  EXPECT_EQ(old->questLevel->czas, 55);
}

size_t occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// A damaged shop catalogue cannot show some decorations: they stay in the player's file as
// they are, in their place among the others, through every save, and show again once the
// catalogue is whole. The broken file is said once a run.
TEST_F(AnnTest, DecorationsTheShopCannotShowStayOnTheTree) {
  profile->all.clear();
  profile->addObject(createBombka(shopCatalogue.getBombkaData(1), 10, 20));
  profile->addObject(createLampka(shopCatalogue.getLampkaData(2), 30, 40));
  profile->addObject(createBombka(shopCatalogue.getBombkaData(3), 50, 60));
  ASSERT_TRUE(profile->save());
  // And an entry of a kind no shop sells.
  std::string text = ReadFile(profile->url);
  text.replace(text.find("i = 3"), 5, "i = 4");
  const std::string rocket = "\t\telm4 = \"1\", \"ROCKET\", \"1.000000 2.000000\"\n";
  text.insert(text.find('\n', text.find("elm3 =")) + 1, rocket);
  WriteFile(profile->url, text);
  std::filesystem::remove(profile->url + ".bak");

  const auto lights = shopCatalogue.catalogueLampki;
  const auto tabs = shopCatalogue.kategorie;
  const auto mendShop = [&] {
    shopCatalogue.catalogueLampki = lights;
    shopCatalogue.kategorie = tabs;
  };
  const struct {
    const char* damage;
    std::function<void(TShopCatalogue&)> apply;
    const char* file;
  } cases[] = {
      {"lights lost from their file", [](TShopCatalogue& shop) { shop.catalogueLampki.clear(); },
       "data/elementy_lampki.dat"},
      {"the lights tab lost",
       [](TShopCatalogue& shop) {
         shop.catalogueLampki.clear();
         std::erase_if(shop.kategorie, [](const auto& tab) { return tab->id == 3; });
       },
       "data/kategorie.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    WriteFile(profile->url, text);
    mendShop();
    c.apply(shopCatalogue);
    damagedData = DamagedDataNotice();  // a new run
    const auto damaged = reload(*profile);
    ASSERT_EQ(damaged->all.size(), 2u);
    EXPECT_EQ(occurrences(log, std::string("Napotkano problem : ") + c.file + " is damaged"), 1u)
        << log;
    EXPECT_EQ(occurrences(log, std::string("The game's file ") + c.file + " is damaged"), 1u)
        << log;

    // The player bins the first bauble and hangs a new one.
    damaged->removeObject(damaged->all[0].get());
    damaged->addObject(createBombka(shopCatalogue.getBombkaData(2), 70, 80));
    ASSERT_TRUE(damaged->save());
    TRCMFile saved(profile->url);
    EXPECT_EQ(saved.getFloat("Profile::choinka::i"), 4.0f);
    const std::vector<std::string> expected = {
        "2 LAMPKA 30.0000000 40.0000000", "3 BOMBKA 50.0000000 60.0000000",
        "1 ROCKET 1.000000 2.000000", "2 BOMBKA 70.0000000 80.0000000"};
    for (int k = 1; k <= 4; ++k) {
      const std::string key = "Profile::choinka::elm" + std::to_string(k);
      EXPECT_EQ(
          saved.getString(key, 0) + " " + saved.getString(key, 1) + " " + saved.getString(key, 2),
          expected[size_t(k - 1)]);
    }
    // Read again in the same run: said already.
    reload(*profile);
    EXPECT_EQ(log.find("is damaged"), std::string::npos) << log;

    mendShop();
    const auto mended = reload(*profile);
    ASSERT_EQ(mended->all.size(), 3u);
    EXPECT_EQ(mended->all[0]->data->typ, "LAMPKA");
    EXPECT_FLOAT_EQ(mended->all[0]->x, 30);
  }
}

// A board whose tile kinds the catalogue lacks (a damaged tiles.dat) is saved as it was read,
// numbered with each save, so it is resumed whole once the catalogue is mended.
TEST_F(AnnTest, ABoardTheCatalogueCannotReadIsKeptThroughSaves) {
  TRCMFile before(path("questlevel.lvl"));
  ::testing::internal::CaptureStdout();
  catalog->loadTiles(dir.path() + "/no-tiles.dat");
  ::testing::internal::GetCapturedStdout();
  const auto damaged = reload(*profile);
  ASSERT_TRUE(damaged->questLevel);
  EXPECT_EQ(damaged->questLevel->czas, 55);
  EXPECT_EQ(occurrences(log, "Napotkano problem : data/tiles.dat is damaged"), 1u) << log;
  damaged->questLevel->czas = 12;
  damaged->stars = 6;
  ASSERT_TRUE(damaged->save());
  ASSERT_TRUE(damaged->save());

  ::testing::internal::CaptureStdout();
  catalog->loadTiles();
  ::testing::internal::GetCapturedStdout();
  const auto mended = reload(*damaged);
  EXPECT_EQ(mended->stars, 6);
  ASSERT_TRUE(mended->questLevel) << log;
  EXPECT_EQ(mended->questLevel->czas, 55);
  EXPECT_TRUE(mended->questLevel->catalogueGaps.empty());
  TRCMFile after(path("questlevel.lvl"));
  for (int row = 1; row <= mended->questLevel->rows; ++row) {
    const std::string key = "level::tiles::row" + std::to_string(row);
    EXPECT_EQ(after.getString(key, 2), before.getString(key, 2)) << key;
  }
}

}  // namespace
