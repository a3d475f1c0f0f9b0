// Launches the game several times and reports how long each launch takes,
// from the moment the process is started, until the splash and then the frame
// with the main window are on the screen, and until the game is ready, its
// other windows made (the game's VARNHOLT_STARTUP_PROBE).
// A bare Qt window of the frame's size is launched in turn with it: its time
// is the floor that Qt and the screen set, printed beside the game's.
//
//   startup_time [--runs N] [PROGRAM [OTHER_PROGRAM]]
//
// Given two programs it launches them and the bare window in turn, so that
// all meet the same load of the machine, and reports each one's medians and
// their ratios.
// The game runs on the screen of the environment: DISPLAY for an X server
// (Xvfb), or QT_QPA_PLATFORM=offscreen.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
  double splashMs = 0;
  double mainMs = 0;
  double readyMs = 0;
};

// The game shows its splash before its main window and is ready after it; the
// bare window has only its window.
enum class Shows { splashThenMain, mainOnly };

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One launch; nothing when the program ends or stays silent before its window
// shows or, for the game, before it is ready.
std::optional<Launch> launchOnce(const std::string& program, Shows shows) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};

  setenv("VARNHOLT_STARTUP_PROBE", "1", 1);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
    return std::nullopt;
  }

  Launch launch;
  const bool game = shows == Shows::splashThenMain;
  bool splashSeen = !game;
  bool mainSeen = false;
  bool readySeen = !game;
  std::string pending;
  while (!(mainSeen && readySeen)) {
    pollfd wait{out[0], POLLIN, 0};
    if (poll(&wait, 1, 20000) <= 0) break;  // a game that hangs counts as failed
    char buffer[256];
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    const double now = msSince(start);
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      if (line == "splash" && !splashSeen) {
        splashSeen = true;
        launch.splashMs = now;
      } else if (line == "main" && splashSeen) {
        mainSeen = true;
        launch.mainMs = now;
      } else if (line == "ready" && mainSeen && !readySeen) {
        readySeen = true;
        launch.readyMs = now;
      }
    }
  }
  close(out[0]);
  const bool shown = mainSeen && readySeen;
  if (!shown) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!shown) return std::nullopt;
  return launch;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

struct Series {
  std::string program;
  Shows shows = Shows::splashThenMain;
  std::vector<double> splash;
  std::vector<double> main;
  std::vector<double> ready;
};

int main(int argc, char** argv) {
  int runs = 9;
  std::vector<Series> series;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (!arg.empty() && arg[0] != '-' && series.size() < 2) {
      series.push_back({arg, Shows::splashThenMain, {}, {}, {}});
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [PROGRAM [OTHER_PROGRAM]]\n", argv[0]);
      return 2;
    }
  }
  if (series.empty()) series.push_back({VARNHOLT_GAME_PROGRAM, Shows::splashThenMain, {}, {}, {}});
  const size_t games = series.size();
  series.push_back({VARNHOLT_BARE_WINDOW_PROGRAM, Shows::mainOnly, {}, {}, {}});
  if (runs < 1) runs = 1;

  for (int run = 0; run < runs; ++run) {
    for (Series& s : series) {
      const std::optional<Launch> launch = launchOnce(s.program, s.shows);
      if (!launch) {
        std::fprintf(stderr, "%s, launch %d: the program did not show its windows or was not ready\n",
                     s.program.c_str(), run + 1);
        return 1;
      }
      s.splash.push_back(launch->splashMs);
      s.main.push_back(launch->mainMs);
      s.ready.push_back(launch->readyMs);
      if (s.shows == Shows::mainOnly) {
        std::printf("%s, launch %2d: window %6.1f ms\n", s.program.c_str(), run + 1, launch->mainMs);
      } else {
        std::printf("%s, launch %2d: splash %6.1f ms, main window %6.1f ms, ready %6.1f ms\n", s.program.c_str(),
                    run + 1, launch->splashMs, launch->mainMs, launch->readyMs);
      }
    }
  }
  for (const Series& s : series) {
    const double low = *std::min_element(s.main.begin(), s.main.end());
    const double high = *std::max_element(s.main.begin(), s.main.end());
    if (s.shows == Shows::mainOnly) {
      std::printf("%s (bare window): median of %d launches: window %.1f ms (range %.1f-%.1f)\n", s.program.c_str(),
                  runs, median(s.main), low, high);
    } else {
      std::printf("%s: median of %d launches: splash %.1f ms, main window %.1f ms (range %.1f-%.1f), ready %.1f ms "
                  "(range %.1f-%.1f)\n",
                  s.program.c_str(), runs, median(s.splash), median(s.main), low, high, median(s.ready),
                  *std::min_element(s.ready.begin(), s.ready.end()), *std::max_element(s.ready.begin(), s.ready.end()));
    }
  }
  const double floor = median(series.back().main);
  for (size_t i = 0; i < games; ++i) {
    for (const auto& [what, times] : {std::pair{"main window", &series[i].main}, std::pair{"ready", &series[i].ready}}) {
      std::printf("%s: %s %.1f ms over the bare window's %.1f ms: %.2fx, %.1f ms above\n", series[i].program.c_str(),
                  what, median(*times), floor, median(*times) / floor, median(*times) - floor);
    }
  }
  if (games == 2) {
    std::printf("second / first: splash %.3f, main window %.3f, ready %.3f\n",
                median(series[1].splash) / median(series[0].splash), median(series[1].main) / median(series[0].main),
                median(series[1].ready) / median(series[0].ready));
  }
  return 0;
}
