/*
 * Writes a player's profile to its file and reads it back, together with the quest and free-play
 * boards in progress and the decorations on the tree. save() numbers each save with saveStamp. It
 * first writes each board beside its file as "<name>.next" carrying that number, then writes the
 * profile file, and only then moves the boards into place. A board is therefore read back only
 * when its number matches the profile's. read() restores the positions and pulls a quest position
 * the quest lacks back into range; it reloads a board only when the profile marks one in progress,
 * starting the level afresh when no matching board can be read. Tree entries that cannot become
 * decorations are kept in keptTree_ and written back by _saveTree.
 */
#include "player/TProfile.h"

#include <algorithm>

#include "datafile/AssetNames.h"
#include "datafile/FileValues.h"
#include "datafile/TRCMFile.h"
#include "match3/TLevel.h"
#include "match3/TLevelManager.h"
#include "match3/TZestaw.h"
#include "platform/Log.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "player/ProfileCheck.h"
#include "player/SavedFile.h"
#include "tree/DecorationFactory.h"
#include "tree/TShopCatalogue.h"

namespace {

// Stars a player holds when QUEST_startNew begins a quest.
constexpr int kStartStars = 10;

void setNumber(TRCMFile& file, const std::string& key, int value) {
  // TRCMFile holds numbers as floats, so an int is stored exactly only up to 16777216 in
  // magnitude.
  file.setFloat(key, static_cast<float>(value));
}

// A key counts as present when it has at least one value; the hint and tree loops stop at the
// first absent key.
bool hasEntry(TRCMFile& file, const std::string& path) { return valueCount(file, path) > 0; }

// A position number as the saved tree holds it ("345.000000"): its sign and the digits before
// the point.
int positionNumber(const std::string& text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1000000);
  return static_cast<int>(negative ? -value : value);
}

std::vector<int> positionNumbers(const std::string& text) {
  std::vector<int> numbers;
  size_t start = 0;
  // The <= lets a trailing space yield a last piece of 0, and an empty text yields {0}. "10.0
  // -20.5" gives {10, -20}, and two spaces in a row give a 0 between.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(' ', start), text.size());
    numbers.push_back(positionNumber(text.substr(start, end - start)));
    start = end + 1;
  }
  return numbers;
}

// The tab and product file of each kind of decoration.
struct ProductKind {
  const char* typ;
  int tab;
  const char* file;
};
// Used only by productFile, to name the data file to blame when a saved decoration's id is missing
// from the shop.
constexpr ProductKind kProductKinds[] = {
    {"BOMBKA", 1, assets::DATA_PRODUCTS[0]}, {"OZDOBA", 2, assets::DATA_PRODUCTS[4]},
    {"LAMPKA", 3, assets::DATA_PRODUCTS[1]}, {"LANCUCH", 4, assets::DATA_PRODUCTS[3]},
    {"DEKOR", 5, assets::DATA_PRODUCTS[2]},
};

// A board saved with the profile whose save number is `stamp`: a level file of that save with a
// grid (a file whose size was lost is no board to resume).
bool isBoardOfSave(TRCMFile& level, int stamp) {
  return savedfile::holds("Level")(level) && readInt(level, "Level::saveStamp") == stamp &&
         readInt(level, "level::rows") > 0 && readInt(level, "level::cols") > 0;
}

constexpr const char* kQuestLevelFile = "questlevel.lvl";
constexpr const char* kFreePlayLevelFile = "FreePlayLevel.lvl";
// Suffix of a board written during a save but not yet moved into place.
constexpr const char* kNext = ".next";

}  // namespace

void TProfile::_saveStandardData(TRCMFile& file) const {
  file.setString("profile::name", name);
  setNumber(file, "Profile::nrLeveluQuest", nrLeveluQuest);
  setNumber(file, "Profile::nrZestawuQuest", nrZestawuQuest);
  setNumber(file, "Profile::nrLeveluFree", nrLeveluFree);
  setNumber(file, "Profile::nrZestawuFree", nrZestawuFree);
  setNumber(file, "Profile::nrFolderuFree", nrFolderuFree);
}

void TProfile::_saveTutorial(TRCMFile& file) const {
  // Hints not reached yet are written as not done, so the file lists the whole tutorial.
  const size_t count =
      std::max(hintsDone.size(), size_t(std::max(0, services_.tutorialHintCount())));
  for (size_t k = 0; k < count; ++k)
    setNumber(file, "Profile::hint" + std::to_string(k + 1),
              k < hintsDone.size() ? hintsDone[k] : 0);
}

void TProfile::_saveStats(TRCMFile& file) const {
  setNumber(file, "Profile::stars", stars);
  setNumber(file, "Profile::score", score);
  setNumber(file, "Profile::mode", mode);
}

void TProfile::_saveLevel(TRCMFile& file) const {
  setNumber(file, "Profile::questLevel", questLevel ? 1 : 0);
  // A board that fails to write does not stop the profile write; the flag makes save() return
  // false at the end.
  if (!saveLevelFile(questLevel, kQuestLevelFile)) levelSaveFailed_ = true;
  setNumber(file, "Profile::FreePlayLevel", freePlayLevel ? 1 : 0);
  if (!saveLevelFile(freePlayLevel, kFreePlayLevelFile)) levelSaveFailed_ = true;
}

// The board goes first beside its file, numbered with this save.
bool TProfile::saveLevelFile(const std::shared_ptr<TLevel>& level,
                             const std::string& fileName) const {
  // No board in progress means there is nothing to write, which counts as success.
  if (!level) return true;
  const std::string next = folder() + "/" + fileName + kNext;
  if (!level->save(next)) return false;
  TRCMFile written(next);
  // The level file is reopened to add the save number that readLevel matches against the
  // profile's.
  written.setFloat("Level::saveStamp", static_cast<float>(saveStamp));
  return written.save(next);
}

// Once the profile is written, the board takes its place.
bool TProfile::placeLevelFile(const std::shared_ptr<TLevel>& level,
                              const std::string& fileName) const {
  if (!level) return true;
  const std::string path = folder() + "/" + fileName;
  const std::string next = path + kNext;
  const auto bytes = platform::LoadBytes(next);
  // Without the staged file the placed board is left untouched and the save reports failure.
  if (!bytes) return false;
  // The board now in place is kept as the good copy only if it holds a Level.
  savedfile::keepGoodCopy(path, savedfile::holds("Level"));
  if (!platform::SaveBytesAtomic(*bytes, path)) return false;
  platform::DeleteFile(next);
  return true;
}

void TProfile::_saveTree(TRCMFile& file) const {
  const auto entries = keptTree_.inOrder(all, [](const TElementChoinki& element) {
    // Each shown element becomes id, kind and position values; an element without data gives id
    // "0" and an empty kind.
    return KeptTreeEntries::Values{std::to_string(element.data ? element.data->id : 0),
                                   element.data ? element.data->typ : "", element.getPosString()};
  });
  // readTree loops up to this count but stops at the first missing entry key.
  setNumber(file, "Profile::choinka::i", static_cast<int>(entries.size()));
  int k = 0;
  for (const auto& values : entries) {
    const std::string key = "Profile::choinka::elm" + std::to_string(++k);
    // Values share one key by index: 0 the id, 1 the kind, 2 the position text.
    for (size_t i = 0; i < values.size(); ++i) file.setString(key, values[i], static_cast<int>(i));
  }
}

bool TProfile::save() const {
  TRCMFile file;
  levelSaveFailed_ = false;
  // A new number for every save, so boards left by an earlier save no longer match this profile.
  ++saveStamp;
  _saveStandardData(file);
  _saveTutorial(file);
  _saveStats(file);
  _saveLevel(file);
  _saveTree(file);
  setNumber(file, "Profile::saveStamp", saveStamp);
  // A copy that cannot be kept is only logged; the write still goes ahead.
  if (!savedfile::keepGoodCopy(url, isWholeProfile))
    platform::Log("Napotkano problem : could not keep a copy of " + url);
  // Writing the profile is the moment the save counts. From here on, a board still in ".next" is
  // found by readLevel through its stamp.
  const bool written = file.save(url);
  if (!written) {
    platform::Log("Napotkano problem : could not write the profile " + url);
    return false;
  }
  // The && skips placing the free-play board once the quest board fails; readLevel can still find
  // that board in its ".next" file.
  const bool placed = placeLevelFile(questLevel, kQuestLevelFile) &&
                      placeLevelFile(freePlayLevel, kFreePlayLevelFile);
  return placed && !levelSaveFailed_;
}

void TProfile::QUEST_startNew() {
  nrLeveluQuest = 1;
  nrZestawuQuest = 1;
  QUEST_getLevelAndZestaw();
  // The set and level are loaded for the first position, then the board is dropped, so
  // canResumeQuest reports 0 until play starts.
  questLevel = nullptr;
  stars = kStartStars;
  all.clear();
  keptTree_.clear();
  score = 0;
  // A new quest teaches again from the first hint.
  hintsDone.clear();
}

void TProfile::QUEST_nextLevel() {
  nrLeveluQuest += 1;
  const int levelsInSet = zestawQuest ? static_cast<int>(zestawQuest->levels.size()) : 0;
  // With 5 levels in the set, finishing level 5 moves to the next set at level 1. A null set
  // counts as 0 levels and advances at once, and running past the last set restarts the quest with
  // the starting stars and an empty tree.
  if (nrLeveluQuest > levelsInSet) {
    nrZestawuQuest += 1;
    nrLeveluQuest = 1;
    if (static_cast<int>(services_.levels().zestawyQuest.size()) < nrZestawuQuest) QUEST_startNew();
  }
  QUEST_getLevelAndZestaw();
}

void TProfile::QUEST_getLevelAndZestaw() {
  zestawQuest = services_.levels().getZestaw(-1, nrZestawuQuest);
  questLevel = services_.levels().QUEST_loadLevel(nrZestawuQuest, nrLeveluQuest);
  // Reports the catalogue files that lack ids the loaded level names.
  sayGaps(questLevel);
}

void TProfile::removeObject(const TElementChoinki* element) {
  // Removes by pointer identity, so every entry holding this element goes.
  all.erase(std::remove_if(all.begin(), all.end(),
                           [element](const auto& e) { return e.get() == element; }),
            all.end());
}

void TProfile::read() {
  TRCMFile file = savedfile::read(url, isWholeProfile);
  // A lost or damaged file keeps the name the list gave the player.
  if (std::string stored = readName(file, "Profile::name"); !stored.empty()) name = stored;
  // Read before the boards, because readLevel accepts only a board carrying this number; it is
  // bounded to 0..kMaxSaveStamp.
  saveStamp = readInt(file, "Profile::saveStamp", 0, kMaxSaveStamp);
  hintsDone.clear();
  // Hints are read until the first missing key, so a gap in the numbering ends the list.
  for (int k = 1; hasEntry(file, "Profile::hint" + std::to_string(k)); ++k)
    hintsDone.push_back(readInt(file, "Profile::hint" + std::to_string(k)));
  // Negative stars or score read as 0.
  stars = std::max(0, readInt(file, "Profile::stars"));
  score = std::max(0, readInt(file, "Profile::score"));
  mode = readInt(file, "Profile::mode");
  nrLeveluQuest = readInt(file, "Profile::nrLeveluQuest");
  nrLeveluFree = readInt(file, "Profile::nrLeveluFree");
  nrZestawuQuest = readInt(file, "Profile::nrZestawuQuest");
  nrZestawuFree = readInt(file, "Profile::nrZestawuFree");
  nrFolderuFree = readInt(file, "Profile::nrFolderuFree");
  // Runs before the sets are looked up, so the set lookups below use a position the quest has.
  keepQuestPositionValid();
  zestawFree = services_.levels().getZestaw(nrFolderuFree, nrZestawuFree);
  zestawQuest = services_.levels().getZestaw(TLevelManager::kQuestFolder, nrZestawuQuest);
  questLevel = nullptr;
  freePlayLevel = nullptr;
  // A board is restored only when the profile recorded one in progress.
  if (readInt(file, "Profile::questLevel") != 0)
    questLevel = levelInProgress(kQuestLevelFile, TLevelManager::kQuestFolder, nrZestawuQuest,
                                 nrLeveluQuest);
  if (readInt(file, "Profile::FreePlayLevel") != 0)
    freePlayLevel = levelInProgress(kFreePlayLevelFile, nrFolderuFree, nrZestawuFree, nrLeveluFree);
  readTree(file);
}

void TProfile::keepQuestPositionValid() {
  if (nrZestawuQuest == 0 && nrLeveluQuest == 0) return;  // no quest started yet
  const TLevelManager& levels = services_.levels();
  const int sets = static_cast<int>(levels.zestawyQuest.size());
  if (sets == 0) return;  // no quest to bring it into
  // Quest set ids run 1, 2, ... without gaps.
  const int set = std::clamp(nrZestawuQuest, 1, sets);
  const auto zestaw = levels.getZestaw(TLevelManager::kQuestFolder, set);
  const int count = zestaw ? static_cast<int>(zestaw->levels.size()) : 0;
  // When the set's level count is unknown, only the lower bound of 1 is applied.
  const int level = count > 0 ? std::clamp(nrLeveluQuest, 1, count) : std::max(nrLeveluQuest, 1);
  if (set == nrZestawuQuest && level == nrLeveluQuest) return;
  platform::Log("Napotkano problem : " + url + " holds quest set " +
                std::to_string(nrZestawuQuest) + " level " + std::to_string(nrLeveluQuest) +
                ", which the quest does not have; set " + std::to_string(set) + " level " +
                std::to_string(level) + " is played");
  nrZestawuQuest = set;
  nrLeveluQuest = level;
}

std::shared_ptr<TLevel> TProfile::levelInProgress(const std::string& fileName, int folder, int set,
                                                  int n) const {
  auto level = readLevel(fileName);
  if (!level) {
    const auto data = services_.levels().getLevelDataFromSet(folder, set, n);
    // Falls back to the position's level data; the log line is written whether or not a level was
    // found.
    if (data) level = services_.levels().loadLevel(data->url);
    platform::Log("Napotkano problem : no board saved with the profile " + url + " in " + fileName +
                  " can be read; " +
                  (level ? "the level starts afresh" : "it has no level to start afresh"));
  }
  sayGaps(level);
  return level;
}

void TProfile::sayGaps(const std::shared_ptr<TLevel>& level) const {
  if (!level) return;
  for (const auto& [file, ids] : level->catalogueGaps) {
    std::string list;
    // Builds a space-separated list such as "3 7 12" for each catalogue file.
    for (const int id : ids) list += (list.empty() ? "" : " ") + std::to_string(id);
    services_.damagedData.say(file, "it has none of the ids " + list + " that a level names");
  }
}

std::shared_ptr<TLevel> TProfile::readLevel(const std::string& fileName) const {
  const std::string path = folder() + "/" + fileName;
  // Tried in order: the placed board, the staged ".next" one from an interrupted save, then the
  // kept copy. The first regular file carrying this save number wins.
  for (const std::string& candidate : {path, path + kNext, savedfile::copyPath(path)}) {
    if (platform::FileType(candidate) != 1) continue;
    TRCMFile level(candidate);
    if (!isBoardOfSave(level, saveStamp)) continue;
    if (candidate != path)
      platform::Log("Napotkano problem : " + path + " is not the board of this profile; reading " +
                    candidate);
    return services_.levels().loadLevel(candidate);
  }
  return nullptr;
}

void TProfile::readTree(TRCMFile& file) {
  // Both lists are cleared so reading again does not duplicate decorations.
  all.clear();
  keptTree_.clear();
  const int count = readInt(file, "Profile::choinka::i");
  for (int k = 1; k <= count; ++k) {
    const std::string key = "Profile::choinka::elm" + std::to_string(k);
    if (!hasEntry(file, key)) break;  // a count larger than the list: stop at its end
    const std::string idText = file.getString(key, 0);
    const int id = truncToInt(TRCMEntry::readFloat(idText));
    const std::string kind = platform::Upper(file.getString(key, 1));
    // The id must be whole-number text; otherwise the entry is kept unshown rather than truncated
    // into another product's id.
    if (!isWholeNumberText(idText)) {
      platform::Log("Napotkano problem : " + url + " holds a damaged decoration (" + key +
                    "); it is kept but not shown");
    } else if (auto decoration = makeDecoration(
                   id, kind, positionNumbers(platform::Upper(file.getString(key, 2))))) {
      all.push_back(decoration);
      keptTree_.shown(decoration);
      // Skips the keeping step below; a shown decoration is written back from `all`.
      continue;
    }
    // What the game cannot show stays in the player's file as it is. No value can hold a
    // double quote: one read from a damaged line is written as an apostrophe, which keeps the
    // damaged text as unreadable as it was.
    KeptTreeEntries::Values values;
    // Every value of the entry is kept, not only the three that are parsed.
    for (int i = 0; i < valueCount(file, key); ++i) {
      std::string value = file.getString(key, i);
      std::replace(value.begin(), value.end(), '"', '\'');
      values.push_back(std::move(value));
    }
    keptTree_.keep(std::move(values));
  }
}

std::string TProfile::productFile(const std::string& kind) const {
  for (const ProductKind& product : kProductKinds) {
    if (kind != product.typ) continue;
    for (const auto& tab : services_.products().kategorie)
      if (tab && tab->id == product.tab) return product.file;
    // A known kind whose tab the shop lacks is blamed on the category file.
    return assets::DATA_CATEGORIES;  // the shop has no tab for the kind at all
  }
  // An unknown kind gives an empty text.
  return "";
}

TElementChoinkiPtr TProfile::makeDecoration(int id, const std::string& kind,
                                            const std::vector<int>& p) const {
  const TShopCatalogue& shop = services_.products();
  // Missing coordinates read as 0. LANCUCH takes four and the others take two, so "100 200" leaves
  // a chain's last two at 0.
  const auto at = [&p](size_t i) { return float(i < p.size() ? p[i] : 0); };
  TElementChoinkiPtr made;
  if (kind == "BOMBKA") {
    if (auto data = shop.getBombkaData(id)) made = createBombka(data, at(0), at(1));
  } else if (kind == "LAMPKA") {
    if (auto data = shop.getLampkaData(id)) made = createLampka(data, at(0), at(1));
  } else if (kind == "DEKOR") {
    if (auto data = shop.getDekorData(id)) made = createDekor(data, at(0), at(1));
  } else if (kind == "OZDOBA") {
    if (auto data = shop.getOzdobkaData(id)) made = createOzdobka(data, at(0), at(1));
  } else if (kind == "LANCUCH") {
    if (auto data = shop.getLancuchData(id)) made = createLancuch(data, at(0), at(1), at(2), at(3));
  } else {
    platform::Log("Napotkano problem : " + url + " holds a decoration of no kind the shop sells (" +
                  kind + "); it is kept but not shown");
    return nullptr;
  }
  if (!made)
    services_.damagedData.say(productFile(kind), "it has no " + kind + " " + std::to_string(id));
  return made;
}

TProfilePtr loadProfile(const TProfileData& entry, ProfileServices& services) {
  auto profile = std::make_shared<TProfile>(services);
  profile->name = entry.name;
  // The url is set before read() because read() opens it, and the name is set first because read()
  // keeps it when the file holds none.
  profile->url = entry.url;
  profile->read();
  return profile;
}
