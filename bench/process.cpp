// The real game as a process in a real window under an X server with a window manager: the
// process's own CPU time (user + system of every thread, from /proc/<pid>/stat) per second of
// a fixed stretch, and its resident memory, in five scenes:
//   menu at rest        the main menu of a player who has a profile, nothing touched
//   level at rest       a 10 x 10 quest level after its opening, nobody playing
//   cascade             the same level played by the level bot (swaps, matches, falls)
//   full-screen level   the level at rest in full screen on a 1920 x 1080 display
//   full-screen menu    the menu at rest there
// Without a DISPLAY the benchmark starts its own Xvfb (800 x 600 for the window scenes, as a
// player's small screen would be; 1920 x 1080 for full screen) with openbox as window manager.
// With a DISPLAY the window scenes run there; full screen always gets its own 1920 x 1080
// server when Xvfb is installed. Other processes on the machine do not count: the figures
// are the game's own CPU time, not wall time.
//
//   bench_process [runs] [seconds]     (default 3 runs a scene, 5 s measured after settling)
//
// GLIMMERFIR_BENCH_GAME names another build of the game to measure (a before and an after in
// the same conditions); by default the game of this build.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kLevel = "data/levels/zestaw1/level05.lvl";

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void sleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int stdoutFd,
            const char* folder = nullptr) {
  std::fflush(stdout);  // or the child would print what is still buffered again
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (folder && chdir(folder) != 0) _exit(127);
  for (const std::string& pair : env) putenv(const_cast<char*>(pair.c_str()));
  const int null = open("/dev/null", O_RDWR);
  dup2(stdoutFd >= 0 ? stdoutFd : null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    sleepFor(0.01);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// An X server of its own with a window manager, or the one the user has.
class XDisplay {
 public:
  XDisplay() = default;
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;
  ~XDisplay() {
    stop(wm_);
    stop(server_);
  }

  bool useExisting() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    name_ = display;
    return true;
  }

  bool start(int width, int height) {
    if (!onPath("Xvfb")) return false;
    for (int n = 90; n < 140; ++n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (fs::exists(socket) || fs::exists(lock)) continue;
      name_ = ":" + std::to_string(n);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      server_ = spawn({"Xvfb", name_, "-screen", "0", screen, "-nolisten", "tcp"}, {}, -1);
      const auto start = Clock::now();
      while (!fs::exists(socket) && secondsSince(start) < 10) sleepFor(0.05);
      if (!fs::exists(socket)) {
        stop(server_);
        server_ = 0;
        continue;
      }
      if (onPath("openbox")) {
        wm_ = spawn({"openbox"}, {"DISPLAY=" + name_}, -1);
        sleepFor(1.0);  // the window manager takes over the screen
      }
      return true;
    }
    return false;
  }

  const std::string& name() const { return name_; }
  bool managed() const { return wm_ > 0; }

 private:
  std::string name_;
  pid_t server_ = 0;
  pid_t wm_ = 0;
};

struct Scene {
  const char* title;
  bool level;       // a level instead of the main menu
  bool bot;         // the level bot plays
  bool fullScreen;  // full screen on the large display
  double settle;    // seconds after the screen opens before measuring
};

struct Figures {
  double cpuPercent = 0;                                   // of one core
  double fps = -1, sentPerSecond = -1, mpxPerSecond = -1;  // -1: the game does not count them
  double rssMiB = 0, hwmMiB = 0;
  double readySeconds = 0;  // from the process start to the screen's first line
  bool ok = false;
};

double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t paren = text.rfind(')');
  if (paren == std::string::npos) return -1;
  std::stringstream fields(text.substr(paren + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14) utime = std::stoull(field);
    if (index == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double statusMiB(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
  return 0;
}

// Reads the child's standard output until a line holds `text`; false on timeout or end.
bool waitForLine(int fd, const std::string& text, double timeout, std::string& seen) {
  const auto start = Clock::now();
  for (;;) {
    if (seen.find(text) != std::string::npos) return true;
    const double left = timeout - secondsSince(start);
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, int(left * 1000) + 1) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, size_t(got));
  }
}

// Keeps the pipe drained for `seconds`, so a talkative child never blocks on it.
void drainFor(int fd, double seconds, std::string& seen) {
  waitForLine(fd, std::string(1, '\x01'), seconds, seen);
}

// The game's last count of frames (GLIMMERFIR_FRAME_STATS): its clock, frames drawn, frames
// that sent something to the window, thousands of pixels sent. False before the first.
struct FrameCount {
  double ms = 0, frames = 0, sent = 0, kpx = 0;
};

bool lastFrameCount(const std::string& seen, FrameCount& count) {
  const size_t at = seen.rfind("FRAME STATS :");
  if (at == std::string::npos) return false;
  return std::sscanf(seen.c_str() + at, "FRAME STATS : %lf ms %lf frames %lf sent %lf kpx",
                     &count.ms, &count.frames, &count.sent, &count.kpx) == 4;
}

class Bench {
 public:
  explicit Bench(fs::path scratch) : scratch_(std::move(scratch)) {}

  // A data folder with one player, made by the game itself in a headless run: skip the intro,
  // type a name into the first-start question, let the game save and quit.
  bool prepareProfile() {
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    std::ofstream(scratch_ / "name.txt") << "2 key 32\n150 char \"Bench\"\n160 key 13\n";
    pid_t pid =
        spawn({game()}, gameEnv(true, (scratch_ / "name.txt").string()), -1, GLIMMERFIR_ASSET_DIR);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           fs::exists(scratch_ / "xdg" / "Glimmerfir" / "Profiles" / "profiles.dat");
  }

  void setFullScreen(bool on) {
    std::ofstream(scratch_ / "xdg" / "Glimmerfir" / "Data" / "settings.dat")
        << "settings\n{\n\tfullScreen = " << (on ? 1 : 0)
        << "\n\tmusicVol = 10\n\tsoundVol = 10\n}\n";
  }

  Figures run(const Scene& scene, const std::string& display, double seconds) {
    setFullScreen(scene.fullScreen);
    std::ofstream(scratch_ / "skip.txt") << "2 key 32\n";
    std::vector<std::string> env = gameEnv(false, (scratch_ / "skip.txt").string());
    env.push_back("DISPLAY=" + display);
    if (scene.level) env.push_back(std::string("GLIMMERFIR_LEVEL=") + kLevel);
    if (scene.bot) env.push_back("GLIMMERFIR_BOT=1");
    int fds[2];
    Figures figures;
    if (pipe(fds) != 0) return figures;
    const auto start = Clock::now();
    const pid_t pid = spawn({game()}, env, fds[1], GLIMMERFIR_ASSET_DIR);
    close(fds[1]);
    std::string seen;
    const char* where = scene.level ? "WHERE : MAIN-GAME" : "WHERE : MAIN-MENU";
    if (waitForLine(fds[0], where, 30, seen)) {
      figures.readySeconds = secondsSince(start);
      drainFor(fds[0], scene.settle, seen);
      const double cpu0 = cpuSeconds(pid);
      const auto t0 = Clock::now();
      FrameCount first, last;
      const bool counted = lastFrameCount(seen, first);
      drainFor(fds[0], seconds, seen);
      const double cpu1 = cpuSeconds(pid);
      const double wall = secondsSince(t0);
      if (counted && lastFrameCount(seen, last) && last.ms > first.ms) {
        const double span = (last.ms - first.ms) / 1000;
        figures.fps = (last.frames - first.frames) / span;
        figures.sentPerSecond = (last.sent - first.sent) / span;
        figures.mpxPerSecond = (last.kpx - first.kpx) / span / 1000;
      }
      figures.rssMiB = statusMiB(pid, "VmRSS");
      figures.hwmMiB = statusMiB(pid, "VmHWM");
      // Still playing the scene: a level that ended early would measure another screen.
      const bool ended = seen.find("LEVEL BOT :") != std::string::npos;
      figures.ok = cpu0 >= 0 && cpu1 >= 0 && !ended && waitpid(pid, nullptr, WNOHANG) == 0;
      figures.cpuPercent = 100.0 * (cpu1 - cpu0) / wall;
    }
    stop(pid);
    close(fds[0]);
    return figures;
  }

 private:
  static std::string game() {
    const char* other = std::getenv("GLIMMERFIR_BENCH_GAME");
    return other && *other ? other : GLIMMERFIR_GAME_EXE;
  }

  std::vector<std::string> gameEnv(bool headless, const std::string& input) const {
    std::vector<std::string> env = {
        "XDG_DATA_HOME=" + (scratch_ / "xdg").string(), "GLIMMERFIR_INPUT=" + input,
        "GLIMMERFIR_FRAME_STATS=1",
        // No sound card on a build machine: the dummy device still pulls the mix in real time.
        std::string("SDL_AUDIODRIVER=") + (std::getenv("SDL_AUDIODRIVER") ?: "dummy")};
    if (headless) {
      env.push_back("GLIMMERFIR_HEADLESS=1");
      env.push_back("GLIMMERFIR_FRAMES=200");
    }
    return env;
  }

  fs::path scratch_;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

bool measure(Bench& bench, const Scene& scene, const std::string& display, int runs,
             double seconds) {
  std::vector<double> cpu, rss, hwm, ready, fps, perFrame;
  std::printf("%s (display %s)\n", scene.title, display.c_str());
  for (int i = 0; i < runs; ++i) {
    const Figures f = bench.run(scene, display, seconds);
    if (!f.ok) {
      std::printf("run %d: the game did not reach or stay in the scene\n", i + 1);
      return false;
    }
    std::printf("run %d: %5.1f %% of a core, RSS %5.1f MiB, peak %5.1f MiB, screen after %4.2f s",
                i + 1, f.cpuPercent, f.rssMiB, f.hwmMiB, f.readySeconds);
    if (f.fps > 0) {
      // CPU per frame tells apart a cheaper frame from fewer frames on a busy machine.
      perFrame.push_back(f.cpuPercent * 10 / f.fps);
      fps.push_back(f.fps);
      std::printf(", %4.1f frames/s (%4.1f sent, %5.2f Mpx/s), %5.2f ms CPU a frame", f.fps,
                  f.sentPerSecond, f.mpxPerSecond, perFrame.back());
    }
    std::printf("\n");
    std::fflush(stdout);
    cpu.push_back(f.cpuPercent);
    rss.push_back(f.rssMiB);
    hwm.push_back(f.hwmMiB);
    ready.push_back(f.readySeconds);
  }
  std::printf("median: %5.1f %% of a core, RSS %5.1f MiB, peak %5.1f MiB", median(cpu), median(rss),
              median(hwm));
  if (!fps.empty())
    std::printf(", %4.1f frames/s, %5.2f ms CPU a frame", median(fps), median(perFrame));
  std::printf("\n\n");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 5.0;
  const fs::path scratch =
      fs::temp_directory_path() / ("glimmerfir-process-" + std::to_string(getpid()));
  Bench bench(scratch);
  if (!bench.prepareProfile()) {
    std::fprintf(stderr, "could not make a player profile headless\n");
    return 1;
  }
  const Scene windowScenes[] = {
      {"menu at rest, 800 x 600 window", false, false, false, 1.5},
      {"level at rest, 800 x 600 window", true, false, false, 5.0},
      {"cascade (the level bot plays), 800 x 600 window", true, true, false, 3.0},
  };
  const Scene fullScenes[] = {
      {"level at rest, full screen 1920 x 1080", true, false, true, 5.0},
      {"menu at rest, full screen 1920 x 1080", false, false, true, 1.5},
  };
  bool ok = true;
  {
    XDisplay display;
    if (!display.useExisting() && !display.start(1024, 768)) {
      std::fprintf(stderr, "no DISPLAY and no Xvfb to start\n");
      return 1;
    }
    for (const Scene& scene : windowScenes)
      ok = measure(bench, scene, display.name(), runs, seconds) && ok;
  }
  {
    XDisplay display;
    if (display.start(1920, 1080) || display.useExisting()) {
      for (const Scene& scene : fullScenes)
        ok = measure(bench, scene, display.name(), runs, seconds) && ok;
    }
  }
  fs::remove_all(scratch);
  return ok ? 0 : 1;
}
