// The real game ended as a desktop session ends: SIGTERM, SIGHUP and Ctrl+C (SIGINT) in the
// middle of a level each save what a quit saves and end the game with status 0; a game whose
// X server goes away saves without drawing, says so and ends instead of running on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/GameRun.h"
#include "platform/DisplayLoss.h"
#include "player/ProfileFixture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A program started without a shell, so that the test can signal it and read how it ended.
// Its output goes to a file; it starts with the quit signals at their defaults whatever the
// test runner ignores.
class Process {
 public:
  Process(const std::vector<std::string>& argv, const std::vector<std::string>& variables,
          const std::string& folder, const std::string& log) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
      const std::string item = *entry;
      if (item.rfind("GLIMMERFIR_", 0) != 0 && item.rfind("DISPLAY=", 0) != 0) env.push_back(item);
    }
    env.insert(env.end(), variables.begin(), variables.end());
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, mask;
    sigemptyset(&defaults);
    for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) sigaddset(&defaults, number);
    sigemptyset(&mask);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const std::vector<char*> args = pointers(argv), envp = pointers(env);
    if (posix_spawn(&pid_, argv[0].c_str(), &files, &attributes, args.data(), envp.data()) != 0)
      pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
  }
  ~Process() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return pid_ > 0; }
  bool running() const { return pid_ > 0 && !status_; }
  void signal(int number) const { kill(pid_, number); }
  // How it ended (a wait status), or nothing when it still runs after `limit`.
  std::optional<int> wait(Clock::duration limit) {
    const auto until = Clock::now() + limit;
    while (running() && Clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = status;
      else
        std::this_thread::sleep_for(10ms);
    }
    return status_;
  }

 private:
  static std::vector<char*> pointers(const std::vector<std::string>& items) {
    std::vector<char*> out;
    for (const auto& item : items) out.push_back(const_cast<char*>(item.c_str()));
    out.push_back(nullptr);
    return out;
  }

  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Waits until the game has shown the frame whose screenshot goes to `shot`.
bool reached(const std::string& shot, Process& game) {
  const auto until = Clock::now() + 300s;
  while (Clock::now() < until && game.running()) {
    if (fs::exists(shot)) return true;
    if (game.wait(5ms)) return false;
  }
  return false;
}

bool exitedWith(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

std::string describe(const std::optional<int>& status) {
  if (!status) return "still running";
  if (WIFSIGNALED(*status)) return "killed by signal " + std::to_string(WTERMSIG(*status));
  return "exit status " + std::to_string(WEXITSTATUS(*status));
}

// Everything a quit writes: the settings, the list of players, the player's profile and the
// board in progress.
struct Saved {
  std::string settings, list, profile, board;
};

// The text without its save stamps, which count the saves, and without the board's id line: a
// board read back from a save has lost its number, so its next save names it "QUEST-0".
std::string unstamped(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(at, end - at);
    if (line.find("saveStamp") == std::string::npos && line.rfind("\tid = ", 0) != 0) out += line;
    at = end;
  }
  return out;
}

Saved readSaved(const std::string& xdg) {
  const std::string root = xdg + "/Glimmerfir/";
  const std::string player = root + "Profiles/65-78-78-/";
  return {testsupport::ReadFile(root + "Data/settings.dat"),
          testsupport::ReadFile(root + "Profiles/profiles.dat"),
          testsupport::ReadFile(player + "profile.dat"),
          testsupport::ReadFile(player + "questlevel.lvl")};
}

// A first start as far as the first level, whose tutorial hint then stays on screen over a
// quiet board with the clock stopped: from kSettled on, a quit at any frame saves the same.
const std::string kToLevel = e2e::firstStartToLevel("");
constexpr int kSettled = e2e::kFirstStartPlay + 350;

std::vector<std::string> headlessRun(const e2e::GameRun& run) {
  return {"GLIMMERFIR_HEADLESS=1", "GLIMMERFIR_SEED=7", "SDL_AUDIODRIVER=dummy",
          "XDG_DATA_HOME=" + run.path("xdg")};
}

TEST(QuitSignalEndToEnd, EachSignalSavesWhatAQuitSavesAndEndsTheGame) {
  e2e::GameRun reference;
  const std::string out = reference.run("", kSettled, kToLevel);
  ASSERT_EQ(reference.exitCode(), 0) << out;
  const Saved expected = readSaved(reference.path("xdg"));
  ASSERT_NE(expected.profile.find("stars = 2"), std::string::npos) << expected.profile;
  ASSERT_NE(expected.profile.find("questLevel = 1"), std::string::npos) << expected.profile;
  ASSERT_FALSE(expected.board.empty());

  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> frames(kSettled, kSettled + 600);
  for (const auto& [number, name] :
       {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}, std::pair{SIGINT, "SIGINT"}}) {
    // The frame counts from the main menu's first, as the script's do.
    const int frame = frames(random);
    SCOPED_TRACE(std::string(name) + " at frame " + std::to_string(frame));
    e2e::GameRun run;
    run.writeFile("input.txt", std::to_string(e2e::kIntroSkipFrame) + " key 32\n" +
                                   e2e::shifted(kToLevel, e2e::kMenuStart));
    std::vector<std::string> variables = headlessRun(run);
    variables.push_back("GLIMMERFIR_INPUT=" + run.path("input.txt"));
    variables.push_back("GLIMMERFIR_SHOTS=" + std::to_string(frame + e2e::kMenuStart) + ":" +
                        run.path("frame.png"));
    Process game({GLIMMERFIR_GAME_EXE}, variables, run.work(), run.path("log.txt"));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(reached(run.path("frame.png"), game)) << testsupport::ReadFile(run.path("log.txt"));
    game.signal(number);
    // Well within this: a quit takes a frame and a save.
    const std::optional<int> status = game.wait(60s);
    const std::string log = testsupport::ReadFile(run.path("log.txt"));
    EXPECT_TRUE(exitedWith(status, 0)) << describe(status) << "\n" << log;
    EXPECT_NE(log.find(std::string(name) + " : quitting"), std::string::npos) << log;
    const Saved saved = readSaved(run.path("xdg"));
    EXPECT_EQ(saved.settings, expected.settings);
    EXPECT_EQ(saved.list, expected.list);
    EXPECT_EQ(saved.profile, expected.profile);
    EXPECT_EQ(saved.board, expected.board);
  }
}

std::string findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t at = 0;
  while (at <= folders.size()) {
    size_t end = folders.find(':', at);
    if (end == std::string::npos) end = folders.size();
    std::string candidate = folders.substr(at, end - at) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return "";
}

// A virtual X server of its own, on a display number it picks itself.
class XServer {
 public:
  explicit XServer(const std::string& program, const std::string& folder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    server_.emplace(std::vector<std::string>{program, "-displayfd", std::to_string(pipeEnds[1]),
                                             "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                    std::vector<std::string>{}, folder, folder + "/xvfb.log");
    close(pipeEnds[1]);
    // Xvfb writes its display number once it takes connections.
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char text[16] = {};
    if (poll(&ready, 1, 30000) == 1 && read(pipeEnds[0], text, sizeof text - 1) > 0)
      display_ = ":" + std::string(text, std::strcspn(text, "\n"));
    close(pipeEnds[0]);
  }
  const std::string& display() const { return display_; }
  void crash() {
    if (!server_) return;
    server_->signal(SIGKILL);
    server_->wait(30s);
  }

 private:
  std::optional<Process> server_;
  std::string display_;
};

class DisplayLossTest : public profiletest::ProfileFixture {};

TEST_F(DisplayLossTest, AGameWhoseXServerStopsSavesAndEnds) {
  const std::string xvfb = findProgram("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "no Xvfb";
  // A player with stars and a board in progress, made headless.
  e2e::GameRun run;
  const std::string first = run.run("", kSettled, kToLevel);
  ASSERT_EQ(run.exitCode(), 0) << first;
  const Saved before = readSaved(run.path("xdg"));

  XServer server(xvfb, run.path(""));
  ASSERT_FALSE(server.display().empty()) << testsupport::ReadFile(run.path("xvfb.log"));
  // In a window on that server, in a level.
  Process game(
      {GLIMMERFIR_GAME_EXE},
      {"DISPLAY=" + server.display(), "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + run.path("xdg"),
       "GLIMMERFIR_LEVEL=data/levels/zestaw1/level01.lvl",
       "GLIMMERFIR_SHOTS=" + std::to_string(e2e::kLevelStart + 60) + ":" + run.path("level.png")},
      run.work(), run.path("log.txt"));
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(reached(run.path("level.png"), game)) << testsupport::ReadFile(run.path("log.txt"));
  const auto stopped = fs::file_time_type::clock::now();
  server.crash();
  const std::optional<int> status = game.wait(60s);
  const std::string log = testsupport::ReadFile(run.path("log.txt"));
  EXPECT_TRUE(exitedWith(status, platform::kDisplayLostStatus)) << describe(status) << "\n" << log;
  EXPECT_NE(log.find("The connection to the display was lost"), std::string::npos) << log;

  // Saved after the server went, and whole: the same player, stars and board.
  const std::string folder = run.path("xdg") + "/Glimmerfir/Profiles/";
  EXPECT_GE(fs::last_write_time(folder + "65-78-78-/profile.dat"), stopped);
  const Saved after = readSaved(run.path("xdg"));
  EXPECT_EQ(after.settings, before.settings);
  EXPECT_EQ(after.list, before.list);
  EXPECT_EQ(unstamped(after.profile), unstamped(before.profile));
  EXPECT_EQ(unstamped(after.board), unstamped(before.board));
  profilesFolder = folder;
  profilesFile = folder + "profiles.dat";
  TProfileManager manager(context, *this, dialogs);
  manager.loadProfiles();
  ASSERT_TRUE(manager.profile);
  EXPECT_EQ(manager.profile->name, "Ann");
  EXPECT_EQ(manager.profile->stars, 2);
  EXPECT_TRUE(manager.profile->questLevel);
}

}  // namespace
