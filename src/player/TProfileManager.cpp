#include "player/TProfileManager.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "datafile/AssetNames.h"
#include "datafile/FileValues.h"
#include "datafile/TRCMFile.h"
#include "effects/TFlyText.h"
#include "gui/ScreenContext.h"
#include "gui/TBMFont.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "gui/TMouse.h"
#include "platform/Log.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "player/IProfileDialogs.h"
#include "player/SavedFile.h"

namespace {

constexpr int kRowX = 309, kRowY = 200, kRowWidth = 270, kRowHeight = 24, kNameX = 442;
constexpr const char* kCancelled = "//";

}  // namespace

TProfileManager::TProfileManager(ScreenContext& screen, ProfileServices& services,
                                 IProfileDialogs& dialogs)
    : TEkran(screen), screen_(screen), services_(services), dialogs_(dialogs) {}

void TProfileManager::setup() {
  if (platform::FileType(assets::GUI_PROFILE_MANAGER) != 1)
    platform::Notify(std::string("No file : ") + assets::GUI_PROFILE_MANAGER);
  Gui = loadGui(assets::GUI_PROFILE_MANAGER, screen_);
  ProfileFont = TBMFont::Create(assets::FONT_DIR, assets::FONT_WHITESMALL);
}

// ---- The list and the files ------------------------------------------------------------------

namespace {

constexpr const char* kCount = "Profiles::i";
constexpr const char* kAct = "Profiles::ActProfile";
constexpr const char* kNoPlayer = "NULL";
constexpr float kMaxPlayers = 100000.0f;

std::string entryKey(int k) { return "Profiles::Profile" + std::to_string(k); }

// Whether the entry's name and folder id stand for the id the list names as current: the
// folder id it is written with, or, in a list written before players kept their folders,
// the id of the player's name.
bool names(const std::string& act, const std::string& name, const std::string& folderId) {
  return platform::Upper(folderId) == act || TProfileData(name, "").getMyID() == act;
}

// A list is whole when its count is a whole number in range, it holds exactly the entries
// the count promises, each with a name and a folder id, and the current player (or "NULL")
// is one of them.
bool listWhole(TRCMFile& file) {
  if (!savedfile::holdsNumber(file, kCount) || valueCount(file, kAct) != 1) return false;
  const float count = file.getFloat(kCount);
  if (count < 0.0f || count > kMaxPlayers || count != std::floor(count)) return false;
  const std::string act = platform::Upper(file.getString(kAct));
  bool actListed = act == kNoPlayer;
  for (int k = 1; k <= int(count); ++k) {
    const std::string name = file.getString(entryKey(k), 0), id = file.getString(entryKey(k), 1);
    if (valueCount(file, entryKey(k)) != 2 || name.empty() || !isProfileId(id)) return false;
    actListed = actListed || names(act, name, id);
  }
  return actListed && valueCount(file, entryKey(int(count) + 1)) == 0;
}

// Whether the folder holds a profile that can be read, itself or its kept copy.
bool holdsProfile(const std::string& folder) {
  const std::string file = folder + "/profile.dat";
  if (platform::FileType(file) != 1 && platform::FileType(savedfile::copyPath(file)) != 1)
    return false;
  const auto source = savedfile::load(file, savedfile::holds("Profile")).source;
  return source == savedfile::Source::File || source == savedfile::Source::Copy;
}

}  // namespace

TProfileDataPtr TProfileManager::findByFolder(const std::string& folderId) const {
  for (const auto& entry : profiles)
    if (entry->folderId() == folderId) return entry;
  return nullptr;
}

TProfileDataPtr TProfileManager::getProfileData(const std::string& profileId) const {
  const std::string wanted = platform::Upper(profileId);
  if (auto entry = findByFolder(wanted)) return entry;
  for (const auto& entry : profiles)
    if (platform::Upper(entry->getMyID()) == wanted) return entry;
  return nullptr;
}

bool TProfileManager::saveAll() {
  // Before the list has been read (a quit while the game is still loading) there is nothing
  // to save, and writing the empty list would lose every player.
  if (!listRead_) return true;
  const bool listSaved = saveList();
  return saveCurrentProfile() && listSaved;
}

bool TProfileManager::saveList() {
  TRCMFile file;
  file.setFloat(kCount, static_cast<float>(profiles.size()));
  // Players are known by their folders: a renamed player keeps theirs.
  file.setString(kAct, profile ? profile->folderId() : kNoPlayer);
  int k = 0;
  for (const auto& entry : profiles) {
    const std::string key = entryKey(++k);
    file.setString(key, entry->name, 0);
    file.setString(key, entry->folderId(), 1);
  }
  savedfile::keepGoodCopy(profilesFile, listWhole);
  std::string why;
  if (file.save(profilesFile, &why)) return true;
  notices_.tellSaveFailure("the list of players", profilesFile, why);
  return false;
}

bool TProfileManager::saveCurrentProfile() {
  if (!profile) return true;
  const std::string what = "the progress of " + profile->name;
  // A file that could not be read is all that is left of the player's progress: the empty
  // profile that stood in for it must not take its place.
  if (profile->url == unreadableUrl_ && platform::FileType(profile->url) != 0) {
    notices_.tellSaveFailure(what, profile->url, "the file there cannot be read");
    return false;
  }
  if (profile->save()) return true;
  notices_.tellSaveFailure(what, profile->url, "");
  return false;
}

void TProfileManager::loadProfiles() {
  listRead_ = true;
  const savedfile::Reading reading = savedfile::load(profilesFile, listWhole);
  TRCMFile list = reading.file;
  profiles.clear();
  using savedfile::Source;
  const bool trusted = reading.source == Source::File || reading.source == Source::Copy;
  addPlayers(list, !trusted);
  std::vector<std::string> current = {platform::Upper(readName(list, kAct))};
  // Nothing a player had may vanish from the list: players of a damaged file that the kept
  // copy lacks, and without any good list every folder holding a profile.
  if (reading.source == Source::Copy && platform::FileType(profilesFile) == 1 &&
      !reading.unreadable) {
    TRCMFile damaged = savedfile::readAsFarAsItGoes(profilesFile);
    addPlayers(damaged, true);
    current.push_back(platform::Upper(readName(damaged, kAct)));
  }
  if (!trusted) addPlayersFromFolders();
  notices_.tellReading(reading, profilesFile, "The list of players",
                       "It was made again from the players' folders.");
  if (reading.source != Source::File) saveList();  // mends the file, or writes the first one

  profile = nullptr;
  TProfileDataPtr entry;
  for (const std::string& act : current)
    if (!entry && !act.empty() && act != kNoPlayer) entry = getProfileData(act);
  // A current player the list does not name (a damaged list): the first player is.
  const bool noneChosen = current.front() == kNoPlayer && reading.source == Source::File;
  if (!entry && !profiles.empty() && !noneChosen) entry = profiles.front();
  if (entry) openProfile(*entry);
}

void TProfileManager::addPlayers(TRCMFile& list, bool onlyWithProfile) {
  // However many the count promised: a damaged count can neither hide nor invent entries.
  for (int k = 1; valueCount(list, entryKey(k)) > 0; ++k) {
    // A damaged entry without a name is no player (and would name no folder of its own).
    const std::string name = readName(list, entryKey(k), 0);
    const std::string written = list.getString(entryKey(k), 1);
    const std::string folderId = isProfileId(written) ? written : TProfileData(name, "").getMyID();
    if (name.empty() || findByFolder(folderId)) continue;  // one folder is one player
    if (onlyWithProfile && !holdsProfile(profilesFolder + folderId)) continue;
    profiles.push_back(createProfileData(name, folderId));
  }
}

void TProfileManager::addPlayersFromFolders() {
  for (const std::string& folderId : platform::ReadDir(profilesFolder)) {
    const std::string folder = profilesFolder + folderId;
    if (!isProfileId(folderId) || findByFolder(folderId) || !holdsProfile(folder)) continue;
    TRCMFile file = savedfile::read(folder + "/profile.dat", savedfile::holds("Profile"));
    const std::string name = readName(file, "Profile::name");
    if (name.empty()) continue;
    platform::Log("Napotkano problem : the player " + name + " of " + folder +
                  " was missing from the list of players");
    profiles.push_back(createProfileData(name, folderId));
  }
}

void TProfileManager::openProfile(const TProfileData& entry) {
  const savedfile::Reading reading = savedfile::load(entry.url, savedfile::holds("Profile"));
  const bool lost = reading.source == savedfile::Source::Nothing && reading.unreadable;
  unreadableUrl_ = lost ? entry.url : "";
  notices_.tellReading(reading, entry.url, "The profile of " + entry.name,
                       "It is left as it is and nothing is saved over it until the game can "
                       "read it.");
  profile = loadProfile(entry, services_);
  profile->name = entry.name;  // the list's name: a renamed player keeps the new one
}

std::string TProfileManager::freeFolderId(const std::string& name) const {
  const std::string base = TProfileData(name, "").getMyID();
  const auto used = [this](const std::string& folder) {
    const auto keeps = [&folder](const TProfileDataPtr& e) { return e->folderId() == folder; };
    return std::any_of(profiles.begin(), profiles.end(), keeps) ||
           std::any_of(_profilesList.begin(), _profilesList.end(), keeps) ||
           (profile && profile->folderId() == folder);
  };
  // Another player (renamed from this name) may live in the name's own folder.
  std::string folder = base;
  for (int n = 1; used(folder); ++n) folder = base + std::to_string(n) + "-";
  return folder;
}

TProfilePtr TProfileManager::newProfile(const std::string& name,
                                        std::vector<TProfileDataPtr>& list) {
  auto created = std::make_shared<TProfile>(services_);
  created->name = name;
  auto entry = createProfileData(name, freeFolderId(name));
  created->url = entry->url;
  list.push_back(entry);
  return created;
}

bool TProfileManager::nameTaken(const std::string& name, const TProfileData* except) const {
  const std::string wanted = TProfileData(name, "").getMyID();
  for (const auto& entry : _profilesList) {
    if (entry.get() == except || entry->getMyID() != wanted) continue;
    // Names that differ only in letter case would be told apart by no one.
    platform::Notify("There is a player called " + entry->name +
                     " already. Please choose another name.");
    return true;
  }
  return false;
}

void TProfileManager::createNewProfile(TEkran* screen, const std::function<void()>& behind) {
  std::string name;
  do {
    name = dialogs_.askName(screen, behind, "Enter your name", "", 1);
  } while (name.empty() || name == kCancelled);
  profile = newProfile(name, profiles);
  profile->QUEST_startNew();
  saveAll();
  platform::FlushKeys();
}

// ---- The dialog ------------------------------------------------------------------------------

std::string TProfileManager::mainLoop(TEkran* screen, std::function<void()> behind) {
  if (!Gui) setup();
  ekran = screen;
  updateBehind_ = std::move(behind);
  prepare();
  do {
    platform::Cls();
    update();
    draw();
    platform::Flip(-1);
    _controlGUI();
    _controlKEYBOARD();
    if (alpha == 0.0f && dAlpha == 0.0f) toExit = 1;
  } while (!toExit);
  updateBehind_ = nullptr;
  return "";
}

void TProfileManager::prepare() {
  _prepareProfiles();
  _prepareSelf();
}

void TProfileManager::_prepareProfiles() {
  _profilesList.clear();
  // Each player keeps the folder their files are in, whatever their name is now.
  for (const auto& entry : profiles)
    _profilesList.push_back(createProfileData(entry->name, entry->folderId()));
  getAktProfile();
}

void TProfileManager::getAktProfile() {
  _profile = nullptr;
  if (!profile) return;
  for (const auto& entry : _profilesList)
    if (entry->folderId() == profile->folderId()) _profile = entry;
}

void TProfileManager::findAktProfile() {
  _profile = _profilesList.empty() ? nullptr : _profilesList.front();
}

void TProfileManager::_prepareSelf() {
  toExit = 0;
  alpha = 0.0f;
  dAlpha = 1.0f;
  startN = 0;
  clicked = _profile;
  saveAll();
}

void TProfileManager::update() {
  updateCommon();
  if (updateBehind_) updateBehind_();
  _updateProfiles();
  _updateGui();
  _updateAlpha();
}

int TProfileManager::rowAt(int x, int y) const {
  for (int r = 0; r < kRows; ++r) {
    const size_t index = size_t(startN) + size_t(r);
    if (index >= _profilesList.size()) break;
    if (x >= kRowX && x < kRowX + kRowWidth && y >= kRowY + kRowHeight * r &&
        y < kRowY + kRowHeight * (r + 1))
      return int(index);
  }
  return -1;
}

void TProfileManager::_updateProfiles() {
  const TMouse& mouse = screen_.mouse();
  const int row = rowAt(mouse.x, mouse.y);
  over = row >= 0 ? _profilesList[size_t(row)] : nullptr;
  if (over && mouse.leftPressed) clicked = over;
  showButton("RENAME", clicked != nullptr);
  showButton("DELETE", clicked != nullptr && _profilesList.size() != 1);
}

void TProfileManager::showButton(const char* button, bool shown) {
  if (!Gui) return;
  if (const auto item = Gui->getItem(button)) item->setState(shown ? 1 : 0, shown ? 1 : 0);
}

TProfileManager::Colour TProfileManager::rowColour(const TProfileData* entry) const {
  const bool picked = entry == _profile.get(), isClicked = entry == clicked.get(),
             isOver = entry == over.get();
  // Light colours, each of its own hue, so every state reads on the dialog's night blue.
  if (picked && isClicked) return {255, 200, 80};  // gold
  if (picked) return {140, 200, 255};              // sky blue
  if (isOver && !isClicked) return {255, 255, 255};
  if (isOver) return {255, 245, 150};     // pale yellow
  if (isClicked) return {140, 240, 150};  // mint
  return {200, 200, 200};
}

void TProfileManager::draw() {
  if (ekran) ekran->draw();
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(alpha);
  platform::SetScale(1, 1);
  platform::SetRotation(0);
  _drawGui();
  _drawProfiles();
  _drawMouse();
}

void TProfileManager::_drawProfiles() {
  if (!ProfileFont) return;
  for (int r = 0; r < kRows; ++r) {
    const size_t index = size_t(startN) + size_t(r);
    if (index >= _profilesList.size()) break;
    const Colour c = rowColour(_profilesList[index].get());
    platform::SetBlend(platform::ALPHABLEND);
    platform::SetColor(c.r, c.g, c.b);
    platform::SetAlpha(alpha);
    platform::SetScale(1, 1);
    TFlyText::drawMyText(_profilesList[index]->name, kNameX, kRowY + kRowHeight * r,
                         ProfileFont.get(), 1);
  }
  platform::SetColor(255, 255, 255);
}

void TProfileManager::_controlGUI() {
  if (!Gui) return;
  const std::pair<const char*, void (TProfileManager::*)()> actions[] = {
      {"NEW", &TProfileManager::goNEW},       {"RENAME", &TProfileManager::goRENAME},
      {"DELETE", &TProfileManager::goDELETE}, {"OK", &TProfileManager::goOK},
      {"CANCEL", &TProfileManager::goCANCEL}, {"UP", &TProfileManager::UP},
      {"DOWN", &TProfileManager::DOWN}};
  for (const auto& [button, action] : actions)
    if (Gui->clickedItem(button)) (this->*action)();
}

void TProfileManager::_controlKEYBOARD() {
  if (platform::KeyHit(platform::key::ESCAPE)) goCANCEL();
}

void TProfileManager::UP() {
  if (startN + kRows < int(_profilesList.size())) startN += 1;
}

void TProfileManager::DOWN() { startN = std::max(0, startN - 1); }

void TProfileManager::goNEW() {
  const std::string name = dialogs_.askName(ekran, updateBehind_, "Enter your name", "", 0);
  if (name == kCancelled || name.empty() || nameTaken(name, nullptr)) return;
  auto created = newProfile(name, _profilesList);
  saveCurrentProfile();
  profile = created;
  unreadableUrl_.clear();
  saveCurrentProfile();
  getAktProfile();
  clicked = _profile;
}

void TProfileManager::goRENAME() {
  if (!clicked) return;
  const std::string name =
      dialogs_.askName(ekran, updateBehind_, "Enter your name", clicked->name, 0);
  if (name != kCancelled && !name.empty() && !nameTaken(name, clicked.get())) clicked->name = name;
}

void TProfileManager::goDELETE() {
  if (!clicked || _profilesList.size() <= 1) return;
  if (!dialogs_.confirmDelete(ekran, updateBehind_)) return;
  const bool wasPicked = clicked == _profile;
  _profilesList.erase(std::remove(_profilesList.begin(), _profilesList.end(), clicked),
                      _profilesList.end());
  if (wasPicked) findAktProfile();
  clicked = _profile;
}

void TProfileManager::goOK() {
  profiles = _profilesList;
  if (clicked) _profile = clicked;
  if (_profile && profile && profile->url == _profile->url) {
    profile->name = _profile->name;  // renamed in the dialog
  } else if (_profile) {
    saveCurrentProfile();
    openProfile(*_profile);
  }
  saveAll();
  dAlpha = 0.0f;
}

void TProfileManager::goCANCEL() {
  dAlpha = 0.0f;
  // A player added with NEW is already the current one: they stay on the list.
  if (profile && !findByFolder(profile->folderId()))
    profiles.push_back(createProfileData(profile->name, profile->folderId()));
  saveAll();
}
