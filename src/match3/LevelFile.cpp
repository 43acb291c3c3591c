// Reading and writing level files, and the editor's empty board.
#include <algorithm>
#include <cstdlib>

#include "datafile/AssetNames.h"
#include "datafile/FileValues.h"
#include "datafile/TRCMFile.h"
#include "match3/TLevel.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace {

// Compared without regard to case in TLevel::save to decide whether the board is written at all.
const std::string kBoardTyp = "MATCH-3";

// Rows are 0-based here and 1-based in the file: rowKey("field", 0) gives "level::field::row1".
// Names compare without regard to case, so writeBoard's "Field" and "Tiles" keys are the ones read
// here.
std::string rowKey(const char* group, int row) {
  return std::string("level::") + group + "::row" + std::to_string(row + 1);
}

// Grids live in a fixed 52 x 52 array: larger or negative sizes are clamped, never trusted.
int readGridSize(TRCMFile& file, const std::string& key) {
  return readInt(file, key, 0, TLevel::kMaxGrid);
}

// The clock counts whole seconds down from these; a day is far beyond any level.
constexpr int kMaxLevelSeconds = 24 * 60 * 60;
// Points and stars won on one board: far beyond any level, yet they sum without overflow.
constexpr int kMaxCollected = 100000000;

// The catalogue file that should hold a tile or bonus kind.
const char* kindFile(int id) { return id > 100 ? assets::DATA_BONUSES : assets::DATA_TILES; }

// The first cols values of a row entry; a short row reads as zeros past its end, and a
// missing one (like any missing key) as zeros throughout.
std::vector<int> readRow(TRCMFile& file, const std::string& key, int cols) {
  // Only a partly present row is reported. With cols 10 and an entry of 6 values, the message says
  // "holds 6 of 10", and columns 6 to 9 stay 0. A missing row (present 0) is silent, and values
  // past cols are dropped without a report.
  const int present = std::min(valueCount(file, key), cols);
  if (present > 0 && present < cols)
    reportProblem(key + " holds " + std::to_string(present) + " of " + std::to_string(cols) +
                  " values");
  std::vector<int> values(cols, 0);
  for (int col = 0; col < present; ++col) values[col] = readInt(file, key, col);
  return values;
}

// Splits at single spaces; runs of spaces give empty parts, which are skipped. The "<=" takes the
// part after the last space, and empty text gives an empty list. strtof reads a part with no
// leading number as 0.0.
std::vector<int> splitIds(const std::string& text) {
  std::vector<int> ids;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (!part.empty()) ids.push_back(truncToInt(std::strtof(part.c_str(), nullptr)));
    start = end + 1;
  }
  return ids;
}

using Lookup = std::shared_ptr<TTileData> (TTileCatalog::*)(int) const;

// Kinds the catalogue lacks are left out: a null kind among the choices would later be
// dropped into a cell as if it were a tile.
std::vector<std::shared_ptr<TTileData>> readKinds(TRCMFile& file, const std::string& key,
                                                  TLevel& level, Lookup lookup) {
  std::vector<std::shared_ptr<TTileData>> kinds;
  // A missing key reads as "", which gives no kinds.
  for (int kindId : splitIds(file.getString(key, 0))) {
    // Gaps found through getBonus are filed under the bonus file. Gaps found through tile lookups
    // go by kindFile, so an id above 100 in availableTiles is noted under DATA_BONUSES.
    if (auto kind = (level.catalog().*lookup)(kindId))
      kinds.push_back(kind);
    else
      level
          .catalogueGaps[lookup == &TTileCatalog::getBonus ? assets::DATA_BONUSES
                                                           : kindFile(kindId)]
          .insert(kindId);
  }
  return kinds;
}

void readBackground(TRCMFile& file, TLevel& level) {
  // The value stays a float for the message, so the text shows the id as the file wrote it, before
  // truncation.
  const float value = file.getFloat("level::background", 0, 0);
  level.backGroundId = truncToInt(value);
  level.backGround = level.catalog().getBackground(level.backGroundId);
  // backGround stays null while backGroundId keeps the file's id; writeBoard writes that id back.
  if (!level.backGround) platform::Notify(missingBackgroundMessage(value));
}

struct CellCodes {
  int field = 0;
  int tile = 0;
  int chain = 0;
};

// Kinds and plates the catalogue lacks leave an empty cell and a plain one; the level notes
// them, so that its file is not saved without them.
std::shared_ptr<TTile> makeCell(TLevel& level, const CellCodes& code, int row, int col) {
  const TTileCatalog& catalog = level.catalog();
  auto cell = std::make_shared<TTile>(&level);
  // A chain level outside 0..2 is clamped and reported with its 0-based row and column. For
  // example, 5 becomes 2.
  cell->_lancuch = std::clamp(code.chain, 0, 2);
  if (cell->_lancuch != code.chain)
    reportProblem("chain level " + std::to_string(code.chain) + " at " + std::to_string(row) +
                  ", " + std::to_string(col));
  // A tile code on a field of 0 is dropped without a note, since a tile is only looked up on an
  // available field.
  cell->available = code.field != 0 ? 1 : 0;
  if (code.field != 0 && code.tile != 0) {
    cell->td = catalog.getTileData(code.tile);
    if (!cell->td) level.catalogueGaps[kindFile(code.tile)].insert(code.tile);
  }
  // A plate is looked up for field 0 too, but a missing plate 0 is not noted. A missing plate for
  // any other field is noted and replaced by plate 1.
  cell->tileBack = catalog.getTileBack(code.field);
  if (!cell->tileBack && code.field != 0) {
    level.catalogueGaps[assets::DATA_TILE_BACKS].insert(code.field);
    cell->tileBack = catalog.getTileBack(1);
  }
  return cell;
}

void readBoard(TRCMFile& file, TLevel& level) {
  // All three row sets are read first, in row order, so reports of short rows come before the
  // per-cell reports.
  std::vector<std::vector<int>> field, tiles, chains;
  for (int row = 0; row < level.rows; ++row) {
    field.push_back(readRow(file, rowKey("field", row), level.cols));
    tiles.push_back(readRow(file, rowKey("tiles", row), level.cols));
    chains.push_back(readRow(file, rowKey("chaines", row), level.cols));
  }
  // Cells are built column by column, so chain reports come in that order. Assigning
  // gameField[row][col] relies on the grid already having slots for rows x cols, which the 52
  // clamp keeps in range.
  for (int col = 0; col < level.cols; ++col)
    for (int row = 0; row < level.rows; ++row)
      level.gameField[row][col] =
          makeCell(level, {field[row][col], tiles[row][col], chains[row][col]}, row, col);
}

void readCreators(TRCMFile& file, TLevel& level) {
  level.tileCreators.clear();
  const auto creatorKey = [](int i) { return "level::tileC" + std::to_string(i); };
  const int count = readCount(file, "level::tileCreators", creatorKey);
  for (int i = 1; i <= count; ++i) {
    const std::string key = creatorKey(i);
    const int row = readInt(file, key, 0);
    const int col = readInt(file, key, 1);
    // Creators are stored as 0-based row and column, the way writeBoard writes creator->r and c.
    // tileAt gives null outside the board, so such a creator is reported and left out.
    if (auto tile = level.tileAt(row, col))
      level.tileCreators.push_back(tile);
    else
      reportProblem(key + " lies outside the board");
  }
}

}  // namespace

std::string missingBackgroundMessage(float id) {
  return "Nie znalazlem tla: " + TRCMEntry::formatFloat(id);
}

std::shared_ptr<TLevel> loadLevel(const std::string& path,
                                  std::shared_ptr<const TTileCatalog> catalog,
                                  const TBoardGeometry& geometry) {
  auto level = std::make_shared<TLevel>(std::move(catalog), geometry);
  TRCMFile file;
  file.Load(path);
  // The type is upper-cased on reading, so the later comparisons do not depend on how the file
  // spelled it.
  level->typ = platform::Upper(file.getString("level::typ", 0));
  level->url = file.getString("level::url", 0);
  level->id = readInt(file, "level::id");
  readBackground(file, *level);
  // rows and cols must be read before readBoard, which sizes its loops by them.
  level->rows = readGridSize(file, "level::rows");
  level->cols = readGridSize(file, "level::cols");
  level->musicID = file.getString("level::music", 0);
  level->czas = readInt(file, "level::actTime", 0, kMaxLevelSeconds);
  level->maxCzas = readInt(file, "level::maxTime", 0, kMaxLevelSeconds);
  // A level left part-way goes on with what it had won.
  level->starsCollected = readInt(file, "level::starsCollected", 0, kMaxCollected);
  level->scoreCollected = readInt(file, "level::scoreCollected", 0, kMaxCollected);
  level->availableTiles =
      readKinds(file, "level::availableTiles", *level, &TTileCatalog::getTileData);
  level->availableBonuses =
      readKinds(file, "level::availableBonuses", *level, &TTileCatalog::getBonus);
  // The board must exist before countMaths places its cells and before readCreators looks cells up
  // with tileAt.
  readBoard(file, *level);
  // Loaded levels are placed at a fixed 200, 120; newLevel takes the offsets from its caller.
  level->countMaths(200.0f, 120.0f);
  readCreators(file, *level);
  // The raw text Load read is kept only when some id was missing, so that save can write the file
  // back unchanged.
  if (!level->catalogueGaps.empty()) level->keptText = file._txt;
  return level;
}

namespace {

// Null kinds are skipped and the trailing space is trimmed: kinds 3 and 5 give "3 5", and an empty
// list gives "".
std::string joinIds(const std::vector<std::shared_ptr<TTileData>>& kinds) {
  std::string text;
  for (const auto& kind : kinds)
    if (kind) text += std::to_string(kind->id) + " ";
  return platform::Trim(text);
}

void writeBoard(TRCMFile& file, const TLevel& level) {
  file.setString("level::availableTiles", joinIds(level.availableTiles), 0);
  file.setString("level::availableBonuses", joinIds(level.availableBonuses), 0);
  // A level whose background was never found keeps the id its file named.
  const int background = level.backGround ? level.backGround->id : level.backGroundId;
  file.setFloat("level::background", static_cast<float>(background), 0);
  file.setFloat("level::rows", static_cast<float>(level.rows), 0);
  file.setFloat("level::cols", static_cast<float>(level.cols), 0);
  file.setFloat("level::actTime", static_cast<float>(level.czas), 0);
  file.setFloat("level::maxTime", static_cast<float>(level.maxCzas), 0);
  // The count comes first, then tileC1..tileCn, which matches readCreators' 1-based keys.
  file.setFloat("level::tileCreators", static_cast<float>(level.tileCreators.size()), 0);
  int n = 0;
  for (const auto& creator : level.tileCreators) {
    const std::string key = "level::tileC" + std::to_string(++n);
    file.setFloat(key, creator->r, 0);
    file.setFloat(key, creator->c, 1);
  }
  for (int row = 0; row < level.rows; ++row) {
    for (int col = 0; col < level.cols; ++col) {
      const auto tile = level.tileAt(row, col);
      const std::string n1 = std::to_string(row + 1);
      // A null cell writes 0 in all three rows, which reads back as an unavailable, empty,
      // unchained cell.
      file.setFloat("level::Field::row" + n1, tile ? tile->tileBackId() : 0.0f, col);
      file.setFloat("level::Tiles::row" + n1, tile ? tile->tileId() : 0.0f, col);
      file.setFloat("level::chaines::row" + n1, tile ? tile->_lancuch : 0.0f, col);
    }
  }
}

}  // namespace

bool TLevel::save(const std::string& path) {
  // With kept text, nothing changed on the level since loading is written, not even the stars,
  // score or music.
  if (!keptText.empty()) {
    // Read while the catalogue lacked some of it: written back as it was read.
    if (platform::SaveText(keptText, path)) return true;
    reportProblem("could not write " + path);
    return false;
  }
  TRCMFile file;
  // The id is written with a prefix, such as "QUEST-7", or "STAGE-7" for a HIDDEN-OBJECT level.
  const std::string prefix = platform::SameText(typ, "HIDDEN-OBJECT") ? "STAGE" : "QUEST";
  file.setString("Level::id", prefix + "-" + std::to_string(id), 0);
  file.setString("Level::typ", platform::Upper(typ), 0);
  file.setFloat("Level::starsCollected", static_cast<float>(starsCollected), 0);
  file.setFloat("Level::scoreCollected", static_cast<float>(scoreCollected), 0);
  // An empty music id is filled in on the level itself, not only in the file.
  if (musicID.empty()) musicID = "game1";
  file.setString("Level::music", musicID, 0);
  if (platform::SameText(typ, kBoardTyp)) writeBoard(file, *this);
  // TRCMFile::save replaces the file atomically, so on failure the old file is left as it was.
  if (file.save(path)) return true;
  reportProblem("could not write " + path);
  return false;
}

std::shared_ptr<TLevel> newLevel(int rows, int cols, float mX, float mY,
                                 std::shared_ptr<const TTileCatalog> catalog,
                                 const TBoardGeometry& geometry) {
  auto level = std::make_shared<TLevel>(std::move(catalog), geometry);
  constexpr int kMaxInner = TLevel::kMaxGrid - 2;
  // Requested sizes are clamped to 8..50 inner cells, and a border of 2 is added. For example,
  // rows 5 gives 10 and rows 60 gives 52. Columns below 8 give 10, the same as 8.
  level->rows = std::min(std::max(rows, 8), kMaxInner) + 2;
  level->cols = cols < 8 ? 10 : std::min(cols, kMaxInner) + 2;
  for (int row = 0; row < level->rows; ++row) {
    for (int col = 0; col < level->cols; ++col) {
      auto cell = std::make_shared<TTile>(level.get());
      // Border cells are unavailable and use plate 0; inner cells are available and use plate 1.
      const bool border = row == 0 || col == 0 || row == level->rows - 1 || col == level->cols - 1;
      cell->available = border ? 0 : 1;
      cell->backAlpha = 1.0f;
      cell->backS = 1.0f;
      cell->tileBack = level->catalog().getTileBack(border ? 0 : 1);
      level->gameField[row][col] = cell;
    }
  }
  // Both the clock and its limit start at 360 seconds, and the level starts on background 1.
  level->czas = level->maxCzas = 360;
  level->backGround = level->catalog().getBackground(1);
  level->loadBackGround();
  level->countMaths(mX, mY);
  return level;
}
