// The real game killed without warning at many moments of a quest that saves again and
// again: after every kill the player's files read back whole, the profile with the board of
// its own save, never an empty or half-written one, and what is read is the last save the
// game completed: its stars, its tree and its place in the quest.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "datafile/TRCMFile.h"
#include "e2e/GameRun.h"
#include "match3/TLevel.h"
#include "platform/strings.h"
#include "player/ProfileFixture.h"

namespace {

// What a save holds that a player would miss: stars, the tree and the place in the quest.
struct SavedState {
  int stars = 0, set = 0, level = 0;
  std::string tree;  // "id KIND x y" per decoration, in order
};

std::string treeItem(int id, const std::string& kind, float x, float y) {
  return std::to_string(id) + " " + platform::Upper(kind) + " " + std::to_string(int(x)) + " " +
         std::to_string(int(y)) + "\n";
}

SavedState stateOf(const TProfile& profile) {
  SavedState state{profile.stars, profile.nrZestawuQuest, profile.nrLeveluQuest, ""};
  for (const auto& decoration : profile.all)
    state.tree +=
        treeItem(decoration->data->id, decoration->data->typ, decoration->x, decoration->y);
  return state;
}

// A profile file as the game wrote it, read field by field without the game's reader.
SavedState stateOf(TRCMFile& file) {
  SavedState state{int(file.getFloat("Profile::stars")),
                   int(file.getFloat("Profile::nrZestawuQuest")),
                   int(file.getFloat("Profile::nrLeveluQuest")), ""};
  const int count = int(file.getFloat("Profile::choinka::i"));
  for (int k = 1; k <= count; ++k) {
    const std::string key = "Profile::choinka::elm" + std::to_string(k);
    const std::string position = file.getString(key, 2);
    const size_t blank = position.find(' ');
    const float y = blank == std::string::npos ? 0 : std::strtof(position.c_str() + blank, nullptr);
    state.tree += treeItem(std::atoi(file.getString(key, 0).c_str()), file.getString(key, 1),
                           std::strtof(position.c_str(), nullptr), y);
  }
  return state;
}

// Watches the profile files while the game runs and keeps every version it sees, by save
// stamp. The game replaces a file only once its new text is whole, so each version seen is a
// completed save.
class SaveWatcher {
 public:
  explicit SaveWatcher(std::string folder) : folder_(std::move(folder)) {}
  void start() {
    stop_ = false;
    thread_ = std::thread([this] {
      while (!stop_) {
        scan();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  void stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    scan();  // a save completed just before the kill
  }
  // The newest save seen, by stamp; stamp 0 when none was.
  std::pair<int, SavedState> last() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (saves_.empty()) return {0, {}};
    return *saves_.rbegin();
  }

 private:
  void scan() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
      if (it->path().filename() != "profile.dat") continue;
      struct stat st {};
      if (stat(it->path().c_str(), &st) != 0) continue;
      const auto seen =
          std::make_tuple(st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
      if (seen_[it->path()] == seen) continue;
      seen_[it->path()] = seen;
      TRCMFile file(it->path());
      const int stamp = int(file.getFloat("Profile::saveStamp"));
      if (stamp <= 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      saves_[stamp] = stateOf(file);
    }
  }

  std::string folder_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::map<int, SavedState> saves_;
  std::map<std::string, std::tuple<ino_t, off_t, time_t, long>> seen_;
};

class ProfileKillTest : public profiletest::ProfileFixture {};

TEST_F(ProfileKillTest, EveryKillLeavesTheLastCompletedSave) {
  e2e::GameRun run;
  run.allowCheats();
  // Name, PLAY, the first tree visit, win, summary, the next visit, win, summary: a save at the
  // new quest, on leaving each tree screen and after each won level.
  const std::string script = e2e::firstStartToLevel(
      e2e::winThenNextLevel(250) +
      e2e::shifted("0 keydown 87\n2 keyup 87\n260 key 27\n", 250 + e2e::kNextPlayAfterWin + 250));
  profilesFolder = run.path("xdg") + "/Glimmerfir/Profiles/";
  profilesFile = profilesFolder + "profiles.dat";
  SaveWatcher watcher(profilesFolder);
  int lastStamp = 0, kills = 0, read = 0, compared = 0;
  // Moments from the first frames to the end of a slow (sanitised, loaded) run: a fast build
  // finishes early and is cut by the first half, a slow one by the second.
  for (const char* after : {"0.2", "0.28", "0.38", "0.5", "0.65", "0.85", "1.1", "1.4", "1.9",
                            "2.6", "3.6", "5", "7", "10", "13"}) {
    SCOPED_TRACE(after);
    run.killAfter = after;
    watcher.start();
    const std::string out = run.run("", e2e::kFirstStartPlay + 1500, script);
    watcher.stop();
    if (run.exitCode() != 0) ++kills;
    if (platform::FileType(profilesFile) != 1) continue;  // killed before the first save
    TProfileManager manager(context, *this, dialogs);
    ::testing::internal::CaptureStdout();
    manager.loadProfiles();
    const std::string log = ::testing::internal::GetCapturedStdout();
    if (manager.profiles.empty() && lastStamp == 0) continue;  // killed before the name was given
    ASSERT_EQ(manager.profiles.size(), 1u) << log << out;
    ASSERT_TRUE(manager.profile) << log;
    const TProfile& profile = *manager.profile;
    ++read;
    EXPECT_EQ(profile.name, "Ann");
    EXPECT_GE(profile.nrLeveluQuest, 1);
    EXPECT_GE(profile.saveStamp, lastStamp);  // never an older save than one already read
    lastStamp = profile.saveStamp;
    const auto [stamp, saved] = watcher.last();
    if (stamp > 0) {
      EXPECT_EQ(profile.saveStamp, stamp) << "not the last completed save\n" << log;
      EXPECT_EQ(profile.stars, saved.stars) << "save " << stamp;
      EXPECT_EQ(profile.nrZestawuQuest, saved.set) << "save " << stamp;
      EXPECT_EQ(profile.nrLeveluQuest, saved.level) << "save " << stamp;
      EXPECT_EQ(stateOf(profile).tree, saved.tree) << "save " << stamp;
      ++compared;
    }
    TRCMFile file(profile.url);
    if (file.getFloat("Profile::questLevel") != 0) {
      EXPECT_TRUE(profile.questLevel) << "no board of save " << profile.saveStamp << "\n" << log;
    }
    EXPECT_EQ(log.find("starts afresh"), std::string::npos) << log;
  }
  EXPECT_GT(kills, 6);  // most runs really were cut off
  EXPECT_GT(lastStamp, 3);
  EXPECT_EQ(compared, read) << "every profile read is checked against a save seen written";
}

}  // namespace
