/*
 * Tests TLevel loading, geometry, creation and saving against the catalogue that CatalogFixture
 * provides. quietLoad reads level files through loadLevel with their printed notes captured, and
 * helpers turn a grid property or the creator list into plain ints so whole rows compare at once.
 * The save tests write to temporary paths and read the result back two ways: through TRCMFile
 * keys, and through loadLevel, checking both the stored text and the rebuilt board. The
 * damaged-input tests check that sizes, counts and clock values are clamped, and that ids the
 * catalogue lacks are kept off the board but noted in catalogueGaps.
 */
#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "datafile/TRCMFile.h"
#include "match3/TLevel.h"
#include "platform/platform.h"

namespace {

using LevelTest = CatalogFixture;

// A null kind becomes -1, so a missing kind shows up in the comparison instead of crashing.
std::vector<int> ids(const std::vector<std::shared_ptr<TTileData>>& kinds) {
  std::vector<int> out;
  out.reserve(kinds.size());
  for (const auto& kind : kinds) out.push_back(kind ? kind->id : -1);
  return out;
}

// One row of a grid property, as ints, for compact comparisons.
template <typename Get>
std::vector<int> rowOf(const TLevel& level, int row, Get get) {
  std::vector<int> out;
  out.reserve(static_cast<size_t>(level.cols));
  // tileAt must return a tile for every column of the row, since get dereferences it.
  for (int col = 0; col < level.cols; ++col) out.push_back(get(*level.tileAt(row, col)));
  return out;
}

// Gives the row and column of each creator, in list order.
std::vector<std::pair<int, int>> creatorCells(const TLevel& level) {
  std::vector<std::pair<int, int>> out;
  out.reserve(level.tileCreators.size());
  for (const auto& tile : level.tileCreators)
    out.emplace_back(static_cast<int>(tile->r), static_cast<int>(tile->c));
  return out;
}

// Hides the loader's printed notes so test output stays readable; the returned level is
// unaffected.
std::shared_ptr<TLevel> quietLoad(const std::string& path,
                                  const std::shared_ptr<TTileCatalog>& catalog) {
  std::shared_ptr<TLevel> level;
  capturedStdout([&] { level = loadLevel(path, catalog); });
  return level;
}

// The basic fixture without the kinds the catalogue lacks: a board read whole, which saves as
// it stands.
std::string wholeLevel(const std::string& basicPath) {
  // Removes kind 9 and bonus 999, the ids the catalogue lacks. Each pattern must be present: find
  // would return npos, and replace then throws std::out_of_range.
  std::string text = testsupport::ReadFile(basicPath);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"2 9 1", "2 1"}, {"105 999 100", "105 100"}})
    text.replace(text.find(from), from.size(), to);
  return text;
}

// A grid of plain cells, placed by the geometry step.
std::shared_ptr<TLevel> plainLevel(int rows, int cols,
                                   const std::shared_ptr<TTileCatalog>& catalog) {
  // Every cell gets a default tile whose parent is the level; countMaths then places the cells,
  // and the later test shows mX equals the 200 passed in.
  auto level = std::make_shared<TLevel>(catalog);
  level->rows = rows;
  level->cols = cols;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col)
      level->gameField[row][col] = std::make_shared<TTile>(level.get());
  level->countMaths(200, 120);
  return level;
}

}  // namespace

TEST_F(LevelTest, LoadsTheBoardKindsCreatorsAndClock) {
  const auto level = quietLoad(data("level-basic.lvl"), catalog);
  // Keys and the type text are case-free on reading.
  EXPECT_EQ(level->typ, "MATCH-3");
  EXPECT_EQ(level->id, 4);
  EXPECT_EQ(level->url, "data/levels/basic.lvl");
  EXPECT_EQ(level->musicID, "level2");
  EXPECT_EQ(level->backGroundId, 1);
  EXPECT_EQ(level->backGround, catalog->getBackground(1));
  EXPECT_EQ(level->czas, 200);
  EXPECT_EQ(level->maxCzas, 240);
  // A level left part-way keeps what it had won.
  EXPECT_EQ(level->starsCollected, 9);
  EXPECT_EQ(level->scoreCollected, 500);
  // Kinds in file order; the unknown kind 9 and bonus 999 are left out, and noted.
  EXPECT_EQ(ids(level->availableTiles), (std::vector<int>{2, 1}));
  EXPECT_EQ(ids(level->availableBonuses), (std::vector<int>{105, 100}));
  EXPECT_EQ(level->catalogueGaps, (std::map<std::string, std::set<int>>{
                                      {"data/tiles.dat", {9}}, {"data/bonusy.dat", {999}}}));

  ASSERT_EQ(level->rows, 5);
  ASSERT_EQ(level->cols, 6);
  auto available = [](const TTile& t) { return t.available; };
  auto kind = [](const TTile& t) { return t.tileId(); };
  auto plate = [](const TTile& t) { return t.tileBackId(); };
  auto chain = [](const TTile& t) { return t._lancuch; };
  auto matches = [](const TTile& t) { return t.matches; };
  EXPECT_EQ(rowOf(*level, 0, available), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rowOf(*level, 1, available), (std::vector<int>{0, 1, 1, 1, 1, 0}));
  EXPECT_EQ(rowOf(*level, 3, available), (std::vector<int>{0, 1, 1, 1, 0, 0}));
  // 105 in row 1 is a bonus; the next check shows that cell's td is the catalogue's bonus 105.
  EXPECT_EQ(rowOf(*level, 1, kind), (std::vector<int>{0, 1, 2, 1, 105, 0}));
  // A kind on a no-cell is dropped; 0 is an empty cell.
  EXPECT_EQ(rowOf(*level, 3, kind), (std::vector<int>{0, 1, 2, 1, 0, 0}));
  EXPECT_EQ(rowOf(*level, 2, kind), (std::vector<int>{0, 2, 0, 2, 1, 0}));
  EXPECT_EQ(level->tileAt(1, 4)->td, catalog->getBonus(105));
  // Every cell gets its tileset, the no-cell one included.
  EXPECT_EQ(rowOf(*level, 1, plate), (std::vector<int>{0, 1, 2, 4, 1, 0}));
  EXPECT_EQ(level->tileAt(0, 0)->tileBack, catalog->getTileBack(0));
  EXPECT_EQ(rowOf(*level, 1, matches), (std::vector<int>{0, 0, 1, 2, 0, 0}));
  EXPECT_EQ(rowOf(*level, 1, chain), (std::vector<int>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(rowOf(*level, 2, chain), (std::vector<int>{0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(level->tileAt(2, 3)->_parent, level.get());
  EXPECT_EQ(level->tileAt(2, 3)->size, 2);
  // Creators keep file order rather than grid order: (1,4) comes before (1,1).
  EXPECT_EQ(creatorCells(*level), (std::vector<std::pair<int, int>>{{1, 4}, {1, 1}, {2, 3}}));
  // The creators list holds the board's own tile objects, not copies.
  EXPECT_EQ(level->tileCreators[1], level->tileAt(1, 1));
  // The frame rule reads the loaded playing area.
  EXPECT_EQ(framePieces(level->cellMask(), 3, 3, FramePass::Outer),
            (std::vector<TFramePiece>{{3, 3, 4}, {4, 4, 3}, {7, 4, 4}}));
}

TEST_F(LevelTest, GeometryOfTenColumnsAndNineRows) {
  const auto level = plainLevel(9, 10, catalog);
  // The 42 px pitch gives 9 × 42 = 378 for levelW and levelH. levelX is 400 − 378/2 = 211 and
  // levelY is 340 − 378/2 = 151.
  EXPECT_FLOAT_EQ(level->levelW, 378.0f);
  EXPECT_FLOAT_EQ(level->levelH, 378.0f);
  EXPECT_FLOAT_EQ(level->levelX, 211.0f);
  EXPECT_FLOAT_EQ(level->levelY, 151.0f);
  EXPECT_EQ(level->WWW, 640);
  EXPECT_EQ(level->HHH, 576);
  EXPECT_EQ(level->screenW, 768);
  EXPECT_EQ(level->screenH, 704);
  EXPECT_FLOAT_EQ(level->mX, 200.0f);

  const TTile& first = *level->tileAt(0, 0);
  // A tile's x is its centre, and x1 is half a pitch to the left: 211 − 21 = 190. Likewise y2 is
  // 151 + 21 = 172.
  EXPECT_FLOAT_EQ(first.x, 211.0f);
  EXPECT_FLOAT_EQ(first.constY, 151.0f);
  EXPECT_FLOAT_EQ(first.x1, 190.0f);
  EXPECT_FLOAT_EQ(first.y2, 172.0f);
  EXPECT_FLOAT_EQ(first.constS, 1.0f);
  const TTile& last = *level->tileAt(8, 9);
  // The last column's centre is 211 + 9 × 42 = 589, and the last row's is 151 + 8 × 42 = 487.
  EXPECT_FLOAT_EQ(last.constX, 589.0f);
  EXPECT_FLOAT_EQ(last.y, 487.0f);
  EXPECT_FLOAT_EQ(last.w, 42.0f);

  const auto dim = level->_countSingleTilePosition(*level->tileAt(2, 3));
  // The single-tile rectangle starts at the cell's top-left corner: centre minus half a pitch.
  EXPECT_FLOAT_EQ(dim->x, 211 + 3 * 42 - 21);
  EXPECT_FLOAT_EQ(dim->y, 151 + 2 * 42 - 21);
  EXPECT_FLOAT_EQ(dim->w, 42);
  EXPECT_FLOAT_EQ(dim->h, 42);
}

TEST_F(LevelTest, CellPitchComesFromTileKindOne) {
  auto wide = std::make_shared<TTileCatalog>();
  // Kind 1 in this file sets the pitch to 50 across and 46 down.
  capturedStdout([&] { wide->loadTiles(data("tiles-wide.dat")); });
  // Its 42 px picture is 50 x 46.
  const auto level = plainLevel(9, 10, wide);
  EXPECT_FLOAT_EQ(level->levelW, 9 * 50.0f);
  EXPECT_FLOAT_EQ(level->levelH, 9 * 46.0f);
  // levelX = 400 − 9 × 50 / 2 = 175 and levelY = 340 − 9 × 46 / 2 = 133.
  EXPECT_FLOAT_EQ(level->levelX, 400.0f - 225.0f);
  EXPECT_FLOAT_EQ(level->levelY, 340.0f - 207.0f);
  // Column 1's centre is 175 + 50, and x2 adds half a pitch, 25.
  EXPECT_FLOAT_EQ(level->tileAt(1, 1)->x2, 175.0f + 50.0f + 25.0f);
}

TEST_F(LevelTest, NewLevelIsABorderedPlainBoard) {
  // 12 columns plus a border on each side gives 14. 5 rows plus two gives 7, which is raised to
  // the minimum of 10.
  const auto level = newLevel(5, 12, 10, 20, catalog);
  ASSERT_EQ(level->rows, 10);
  ASSERT_EQ(level->cols, 14);
  for (int row = 0; row < level->rows; ++row)
    for (int col = 0; col < level->cols; ++col) {
      const auto tile = level->tileAt(row, col);
      ASSERT_NE(tile, nullptr);
      const bool border = row == 0 || col == 0 || row == 9 || col == 13;
      EXPECT_EQ(tile->available, border ? 0 : 1) << row << ", " << col;
      EXPECT_EQ(tile->tileBackId(), border ? 0 : 1) << row << ", " << col;
      EXPECT_FLOAT_EQ(tile->backS, 1.0f);
      EXPECT_EQ(tile->td, nullptr);
    }
  // A new level sets both clocks to 360.
  EXPECT_EQ(level->czas, 360);
  EXPECT_EQ(level->maxCzas, 360);
  ASSERT_EQ(level->backGround, catalog->getBackground(1));
  EXPECT_NE(level->backGround->img, nullptr);

  struct Case {
    int rows, cols, gotRows, gotCols;
  };
  // 8 + 2 is exactly 10. 0 and 7 both rise to 10. 60 and 90 stop at 52.
  for (const Case& c : {Case{8, 8, 10, 10}, Case{0, 7, 10, 10}, Case{60, 90, 52, 52}}) {
    const auto sized = newLevel(c.rows, c.cols, 0, 0, catalog);
    EXPECT_EQ(sized->rows, c.gotRows) << c.rows;
    EXPECT_EQ(sized->cols, c.gotCols) << c.cols;
  }
}

TEST_F(LevelTest, SaveAndLoadKeepTheBoard) {
  auto level = quietLoad(writeTemp("whole.lvl", wholeLevel(data("level-basic.lvl"))), catalog);
  // No gaps means wholeLevel removed every unknown id, so save writes the board as it stands.
  ASSERT_TRUE(level->catalogueGaps.empty());
  level->czas = 123;
  level->starsCollected = 7;
  level->scoreCollected = 250;
  const std::string path = temp("saved.lvl");
  ASSERT_TRUE(level->save(path));
  // A folder that does not exist makes save return false.
  EXPECT_FALSE(level->save(temp("no-such-folder/saved.lvl")));

  TRCMFile file;
  file.Load(path);
  // The id is written as the text "QUEST-4", which reads back as 0 on reload.
  EXPECT_EQ(file.getString("level::id", 0), "QUEST-4");
  EXPECT_EQ(file.getString("level::typ", 0), "MATCH-3");
  EXPECT_EQ(file.getString("level::availableTiles", 0), "2 1");
  EXPECT_EQ(file.getString("level::availableBonuses", 0), "105 100");
  EXPECT_FLOAT_EQ(file.getFloat("level::starsCollected", 0, 0), 7.0f);
  // The current clock, czas, is stored under actTime.
  EXPECT_FLOAT_EQ(file.getFloat("level::actTime", 0, 0), 123.0f);

  const auto again = quietLoad(path, catalog);
  EXPECT_EQ(again->rows, level->rows);
  EXPECT_EQ(again->cols, level->cols);
  for (int row = 0; row < level->rows; ++row)
    for (int col = 0; col < level->cols; ++col) {
      SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(col));
      const auto a = level->tileAt(row, col);
      const auto b = again->tileAt(row, col);
      EXPECT_EQ(b->available, a->available);
      EXPECT_EQ(b->td, a->td);
      EXPECT_EQ(b->tileBack, a->tileBack);
      EXPECT_EQ(b->_lancuch, a->_lancuch);
    }
  EXPECT_EQ(ids(again->availableTiles), ids(level->availableTiles));
  EXPECT_EQ(ids(again->availableBonuses), ids(level->availableBonuses));
  EXPECT_EQ(creatorCells(*again), creatorCells(*level));
  EXPECT_EQ(again->backGround, level->backGround);
  EXPECT_EQ(again->musicID, "level2");
  // The clock resumes where it stood; the url is not written and the id text is no number.
  EXPECT_EQ(again->czas, 123);
  EXPECT_EQ(again->maxCzas, 240);
  EXPECT_EQ(again->url, "");
  EXPECT_EQ(again->id, 0);
  EXPECT_EQ(again->starsCollected, 7);
  EXPECT_EQ(again->scoreCollected, 250);
}

// Tile kinds, bonus kinds and plates the catalogue lacks (a damaged tiles.dat, bonusy.dat or
// tileBacks.dat) are not on the board; saving it writes its file back as it was read, so the
// cells come back once the catalogue is whole, instead of a board saved without them.
TEST_F(LevelTest, ABoardTheCatalogueCannotReadWholeIsSavedAsItWasRead) {
  // Tiles 33 and 77 and plate 9 are unknown. Bonus 444 is listed as a bonus, and 555, though it
  // sits in the tiles grid, is noted as a missing bonus, as 105 is a bonus.
  const std::string text =
      "level {\n\ttyp = \"MATCH-3\"\n\tbackground = 1\n\trows = 2\n\tcols = 3\n"
      "\tactTime = 50\n\tavailableTiles = \"1 2 33\"\n\tavailableBonuses = \"105 444\"\n"
      "\tfield {\n\t\trow1 = 1, 9, 1\n\t\trow2 = 1, 1, 1\n\t}\n\n"
      "\ttiles {\n\t\trow1 = 77, 1, 2\n\t\trow2 = 2, 1, 555\n\t}\n\n}\n";
  auto level = quietLoad(writeTemp("gaps.lvl", text), catalog);
  EXPECT_EQ(level->catalogueGaps,
            (std::map<std::string, std::set<int>>{{"data/tiles.dat", {33, 77}},
                                                  {"data/bonusy.dat", {444, 555}},
                                                  {"data/tileBacks.dat", {9}}}));
  // The game plays what it can: an empty cell, a plain plate, the kinds it knows.
  EXPECT_EQ(level->tileAt(0, 0)->td, nullptr);
  EXPECT_EQ(level->tileAt(0, 1)->tileBackId(), 1);
  EXPECT_EQ(ids(level->availableTiles), (std::vector<int>{1, 2}));
  level->czas = 12;
  level->scoreCollected = 40;
  ASSERT_TRUE(level->save(temp("gaps-saved.lvl")));
  // The saved text matches the original byte for byte, even after czas and the score were changed,
  // because a board with gaps is written back as it was read.
  EXPECT_EQ(testsupport::ReadFile(temp("gaps-saved.lvl")), text);
}

TEST_F(LevelTest, SavedIdAndBoardDependOnTheType) {
  struct Case {
    std::string typ, idText;
    int rowsBack;
  };
  // The type decides both the id text and whether the board survives. MATCH-3 saves QUEST-4 and
  // reloads 5 rows. An empty type saves QUEST-4 but reloads no rows. HIDDEN-OBJECT saves STAGE-4
  // and reloads no rows.
  for (const Case& c : {Case{"MATCH-3", "QUEST-4", 5}, Case{"", "QUEST-4", 0},
                        Case{"HIDDEN-OBJECT", "STAGE-4", 0}}) {
    SCOPED_TRACE(c.typ);
    auto level = quietLoad(writeTemp("whole.lvl", wholeLevel(data("level-basic.lvl"))), catalog);
    level->typ = c.typ;
    const std::string path = temp("typed.lvl");
    level->save(path);
    TRCMFile file;
    file.Load(path);
    EXPECT_EQ(file.getString("level::id", 0), c.idText);
    EXPECT_EQ(quietLoad(path, catalog)->rows, c.rowsBack);
  }
}

TEST_F(LevelTest, EmptyMusicIsSavedAsTheDefault) {
  auto level = newLevel(8, 8, 0, 0, catalog);
  level->typ = "MATCH-3";
  // Saving with no music writes "game1" and also sets musicID on the level itself.
  level->save(temp("music.lvl"));
  EXPECT_EQ(level->musicID, "game1");
  TRCMFile file;
  file.Load(temp("music.lvl"));
  EXPECT_EQ(file.getString("level::music", 0), "game1");
}

TEST_F(LevelTest, MissingBackgroundIsReportedWithNineDigitsAndLeftNull) {
  // The id is printed with nine significant digits: 3 becomes 3.00000000 and 12.5 becomes
  // 12.5000000.
  EXPECT_EQ(missingBackgroundMessage(3.0f), "Nie znalazlem tla: 3.00000000");
  EXPECT_EQ(missingBackgroundMessage(12.5f), "Nie znalazlem tla: 12.5000000");
  const std::string path =
      writeTemp("noback.lvl",
                "level {\n\ttyp = \"MATCH-3\"\n\tbackground = 3\n\trows = 1\n\tcols = 1\n"
                "\tfield {\n\t\trow1 = 1\n\t}\n\n}\n");
  std::shared_ptr<TLevel> level;
  const std::string out = capturedStdout([&] { level = loadLevel(path, catalog); });
  EXPECT_NE(out.find("Nie znalazlem tla: 3.00000000"), std::string::npos) << out;
  EXPECT_EQ(level->backGround, nullptr);
  EXPECT_EQ(level->backGroundId, 3);
  EXPECT_EQ(level->rows, 1);
  // Showing the level skips the background it does not have.
  ASSERT_TRUE(platform::Graphics(800, 600));
  platform::SetAlwaysRender(true);
  platform::SetClsColor(0, 0, 0);
  platform::Cls();
  level->loadBackGround();
  level->drawBackGround();
  // Without a background nothing is drawn, so the pixel stays black.
  EXPECT_EQ(platform::ScreenPixel(10, 10) & 0xFFFFFFu, 0u);
  const auto shown = newLevel(8, 8, 0, 0, catalog);
  shown->drawBackGround();
  // newLevel uses background 1, whose picture shows 0x3366CC at 10,10.
  EXPECT_EQ(platform::ScreenPixel(10, 10) & 0xFFFFFFu, 0x3366CCu);
  // Saving keeps the id the file named.
  level->save(temp("noback-saved.lvl"));
  TRCMFile file;
  file.Load(temp("noback-saved.lvl"));
  // Background id 3 is written back even though no such background was found.
  EXPECT_FLOAT_EQ(file.getFloat("level::background", 0, 0), 3.0f);
}

TEST_F(LevelTest, OversizedShortAndOutsideDataStaysInsideTheGrid) {
  struct Case {
    std::string rows, cols;
    int gotRows, gotCols;
  };
  // Rows of 60 and columns of 99 stop at 52, and rows of -2 become 0. In every case only the 2×2
  // cells the file wrote are available.
  for (const Case& c : {Case{"60", "3", 52, 3}, Case{"-2", "4", 0, 4}, Case{"2", "99", 2, 52},
                        Case{"3", "5", 3, 5}}) {
    SCOPED_TRACE(c.rows + " x " + c.cols);
    // Row entries of two values, a tile kind the catalogue lacks, creators off the board.
    const std::string path = writeTemp(
        "bad.lvl", "level {\n\trows = " + c.rows + "\n\tcols = " + c.cols +
                       "\n\ttileCreators = 3\n\ttileC1 = 70, 1\n\ttileC2 = -1, 0\n"
                       "\ttileC3 = 1, 1\n\tfield {\n\t\trow1 = 1, 1\n\t\trow2 = 1, 4\n\t}\n\n"
                       "\ttiles {\n\t\trow1 = 1, 77\n\t\trow2 = 2, 2\n\t}\n\n}\n");
    std::shared_ptr<TLevel> level;
    const std::string out = capturedStdout([&] { level = loadLevel(path, catalog); });
    EXPECT_NE(out.find("Napotkano problem : "), std::string::npos);
    ASSERT_EQ(level->rows, c.gotRows);
    ASSERT_EQ(level->cols, c.gotCols);
    for (int row = 0; row < level->rows; ++row)
      for (int col = 0; col < level->cols; ++col) {
        const auto tile = level->tileAt(row, col);
        ASSERT_NE(tile, nullptr);
        const bool written = row < 2 && col < 2;
        EXPECT_EQ(tile->available, written ? 1 : 0) << row << ", " << col;
      }
    // With the -2 row count there are no cells to inspect.
    if (level->rows >= 2) {
      EXPECT_EQ(level->tileAt(0, 0)->tileId(), 1);
      // Kind 77 names nothing: the cell is empty, not holding a null kind.
      EXPECT_EQ(level->tileAt(0, 1)->td, nullptr);
      EXPECT_EQ(level->tileAt(1, 1)->tileId(), 2);
      EXPECT_EQ(creatorCells(*level), (std::vector<std::pair<int, int>>{{1, 1}}));
    }
  }
}

TEST_F(LevelTest, MissingFileGivesAnEmptyBoard) {
  const auto level = quietLoad(temp("absent.lvl"), catalog);
  EXPECT_EQ(level->rows, 0);
  EXPECT_EQ(level->cols, 0);
  EXPECT_TRUE(level->availableTiles.empty());
  EXPECT_TRUE(level->tileCreators.empty());
  EXPECT_EQ(level->tileAt(0, 0), nullptr);
  // An empty board still has size 2.
  EXPECT_EQ(level->size, 2);
}

// Counts and clock values from a damaged or hand-edited file: a count reads no further than
// the creators actually present (stopping at the first gap), and the clock stays in range.
TEST_F(LevelTest, DamagedCountsAndClockValuesStayWithinTheFile) {
  // The points won so far are read as the clock is: a damaged value stays in range.
  struct Case {
    std::string creators, actTime, maxTime;
    size_t gotCreators;
    int gotCzas, gotMaxCzas, gotScore;
  };
  // Creator counts stop at the first missing entry. There is no tileC3, so 1e10, 2147483647 and 3
  // all give 2; -7 gives 0 and 1 gives 1. Clocks lie between 0 and 86400: 1e40 gives 86400 and nan
  // gives 0. The score reads the actTime text and stops at 100000000.
  const Case cases[] = {
      {"1e10", "-1e10", "1e10", 2, 0, 86400, 0},
      {"2147483647", "1e40", "-1", 2, 86400, 0, 100000000},
      {"3", "90", "120", 2, 90, 120, 90},
      {"1", "nan", "-0.5", 1, 0, 0, 0},
      {"-7", "-2147483648", "2147483647", 0, 0, 86400, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.creators + " creators, " + c.actTime + " / " + c.maxTime + " s");
    // tileC4 is written after the gap at tileC3, and it is never reached.
    const std::string path = writeTemp(
        "counts.lvl", "level {\n\trows = 2\n\tcols = 2\n\tactTime = " + c.actTime +
                          "\n\tmaxTime = " + c.maxTime + "\n\tscoreCollected = " + c.actTime +
                          "\n\ttileCreators = " + c.creators +
                          "\n\ttileC1 = 0, 0\n\ttileC2 = 0, 1\n\ttileC4 = 1, 1\n"
                          "\tfield {\n\t\trow1 = 1, 1\n\t\trow2 = 1, 1\n\t}\n\n}\n");
    const auto level = quietLoad(path, catalog);
    EXPECT_EQ(level->tileCreators.size(), c.gotCreators);
    EXPECT_EQ(level->czas, c.gotCzas);
    EXPECT_EQ(level->maxCzas, c.gotMaxCzas);
    EXPECT_EQ(level->scoreCollected, c.gotScore);
  }
}
