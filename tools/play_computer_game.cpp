// Plays all-computer games without a screen, each from a random scenario or
// a scenario file, for a number of rounds, checking after every regime's turn
// that the game state is whole and that the regime left the land and troops
// of every regime at peace with it alone. At the end of each game it saves, loads and
// saves again and compares the two files. Games given one after another are
// played in that order in one run, each set up the way the game's own
// commands set one up, and each ends with a fingerprint of its saved file: a
// game played after others must give the same fingerprint as the same game
// played alone. Exit code 0: all held; 1: a check failed; 2: a game could not
// be set up or saved.
//
//   play_computer_game GAME [GAME ...] [--save out.vh1] [--log] [--seed N]
//     GAME is --random SIZE LAND REGIMES SEED --rounds N
//          or --scenario file.vh1 --rounds N
//   --save        keeps the last game's file
//   --log         prints the computer player's log lines
//   --seed N      the game's random draws start from seed N in every game,
//                 once the game is set up: a random game's map still comes
//                 from its SEED, the play from N (without it, a random game
//                 plays on from its SEED and a scenario file from the
//                 generator's fixed starting state)
//   [--program-folder DIR]  the folder holding scenarios/ (random games take
//                           their rules from the base scenario there)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "computer_game.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "scenario_file/file_scrambler.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state_checks.h"

namespace fs = std::filesystem;

namespace {

// Shows the game's messages on the error stream, so that a table running
// full or a failed save is seen, and with --log the computer player's log;
// everything else is left undone.
class LoggingFrontend : public NullFrontend {
public:
  void message(const std::string& text, const std::string& title) override {
    ++messages;
    if (messages <= kShown) std::cerr << "message: " << (title.empty() ? "" : title + ": ") << text << '\n';
  }
  void addAILog(const std::string& line) override {
    if (log) std::printf("log: %s\n", line.c_str());
  }
  int messages = 0;
  bool log = false;

private:
  static constexpr int kShown = 20;
};

struct Game {
  bool random = false;
  std::string size, land, seed;
  int regimes = 0;
  fs::path scenario;
  int rounds = 10;
};

struct Options {
  std::vector<Game> games;
  std::optional<fs::path> save;
  std::optional<fs::path> programFolder;
  std::optional<double> drawSeed;
  bool log = false;
};

int usage() {
  std::cerr << "usage: play_computer_game GAME [GAME ...] [--save out.vh1] [--log] [--seed N]\n"
               "         GAME: --random SIZE LAND REGIMES SEED --rounds N\n"
               "               --scenario file.vh1 --rounds N\n"
               "       [--program-folder DIR]\n"
               "       SEED makes the random map; --seed N seeds the play of every game after its set-up\n";
  return 2;
}

std::optional<int> wholeNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(s, &used);
    if (used == s.size()) return n;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto has = [&](int n) { return i + n < argc; };
    if (a == "--random" && has(4)) {
      Game g;
      g.random = true;
      g.size = argv[++i];
      g.land = argv[++i];
      const auto regimes = wholeNumber(argv[++i]);
      if (!regimes || *regimes < 2 || *regimes > kMaxRegimes) return std::nullopt;
      g.regimes = *regimes;
      g.seed = argv[++i];
      o.games.push_back(g);
    } else if (a == "--scenario" && has(1)) {
      Game g;
      g.scenario = argv[++i];
      o.games.push_back(g);
    } else if (a == "--rounds" && has(1) && !o.games.empty()) {
      const auto n = wholeNumber(argv[++i]);
      if (!n || *n < 0) return std::nullopt;
      o.games.back().rounds = *n;
    } else if (a == "--save" && has(1)) {
      o.save = fs::path(argv[++i]);
    } else if (a == "--program-folder" && has(1)) {
      o.programFolder = fs::path(argv[++i]);
    } else if (a == "--seed" && has(1)) {
      const auto n = wholeNumber(argv[++i]);
      if (!n) return std::nullopt;
      o.drawSeed = *n;
    } else if (a == "--log") {
      o.log = true;
    } else {
      return std::nullopt;
    }
  }
  if (o.games.empty()) return std::nullopt;
  return o;
}

int liveUnits() {
  int n = 0;
  for (int u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] != 0) ++n;
  return n;
}

// The first line where the plain texts of two saved files part, with its number.
std::string whereTheyPart(std::string a, std::string b) {
  scrambleBytes(a);
  scrambleBytes(b);
  const auto parted = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto at = static_cast<std::size_t>(parted.first - a.begin());
  const auto line = std::count(a.begin(), parted.first, '\n') + 1;
  auto lineAt = [at](const std::string& s) {
    const std::size_t from = at == 0 ? std::string::npos : s.rfind('\n', at - 1);
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    return start >= s.size() ? std::string() : s.substr(start, s.find('\n', start) - start);
  };
  return "line " + std::to_string(line) + ": \"" + lineAt(a) + "\" against \"" + lineAt(b) + "\"";
}

// FNV-1a over the file's bytes: equal games give equal fingerprints.
std::uint64_t fingerprint(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

double secondsSince(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Plays one game to its end and checks it; 0, 1 or 2 as the program's exit code.
int playGame(const Game& g, int number, const Options& o, LoggingFrontend& ui, const fs::path& scratch) {
  const auto started = std::chrono::steady_clock::now();
  resetRandom();
  if (!(g.random ? openRandomGame(g.size, g.land, g.regimes, g.seed) : openScenarioFile(g.scenario))) {
    std::cerr << "game " << number << " could not be set up\n";
    return 2;
  }
  // The random map's generator seeds the draws from its own SEED, so the
  // play's seed is set after it.
  if (o.drawSeed) randomize(*o.drawSeed);
  everyRegimeComputer(true);
  std::printf("game %d: map %dx%d, %d regimes, %d units, turn %d\n", number, game.MapWidth, game.MapHeight,
              game.RegimeCount, liveUnits(), game.Turn);

  int checksRun = 0;
  // Records that were live at one check and free at the next: units lost in
  // battle, dissolved or merged, so that a run shows it saw units go.
  int gone = 0;
  std::vector<bool> wasLive(kMaxUnits + 1, false);
  auto countGone = [&] {
    for (int32_t u = 1; u <= kMaxUnits; ++u) {
      const bool live = game.UnitRegime[u] != 0;
      if (wasLive[u] && !live) ++gone;
      wasLive[u] = live;
    }
  };
  // The fronts are checked for the regime that has just played; 0 checks
  // the state before the first turn or after the load, which make none.
  auto check = [&](int32_t regime, const std::string& when) {
    ++checksRun;
    const StateCheck c = checkState(regime);
    if (c.problem.empty()) return true;
    std::printf("BROKEN %s, turn %d: check \"%s\": %s\n", when.c_str(), game.Turn, c.name, c.problem.c_str());
    return false;
  };
  auto afterTurnOf = [](int32_t r) {
    return "after the turn of regime " + std::to_string(r) + " (" + (isRegime(r) ? game.RegimeName[r] : "") + ")";
  };
  if (!check(0, "at the start")) return 1;
  countGone();

  // A game at its start opens round one; a running game ends the turn of
  // the regime whose turn it is, as the main timer does for a computer.
  const int turns = g.rounds * game.RegimeCount;
  for (int t = 0; t < turns; ++t) {
    const PeaceWatch before = watchPeace();
    playNextTurn();
    if (!check(game.CurrentRegime, afterTurnOf(game.CurrentRegime))) return 1;
    const std::string peace = checkPeaceKept(before, game.CurrentRegime);
    if (!peace.empty()) {
      std::printf("BROKEN %s, turn %d: check \"peace\": %s\n", afterTurnOf(game.CurrentRegime).c_str(), game.Turn,
                  peace.c_str());
      return 1;
    }
    countGone();
    if (game.CurrentRegime == game.RegimeCount)
      std::printf("round %d: turn %d, %d units, %.1f s\n", t / game.RegimeCount + 1, game.Turn, liveUnits(),
                  secondsSince(started));
    std::fflush(stdout);
  }

  const bool last = number == static_cast<int>(o.games.size());
  const fs::path first = last && o.save ? *o.save : scratch / "first.vh1";
  const fs::path again = scratch / "again.vh1";
  const int turn = game.Turn;
  const int units = liveUnits();
  const std::string a = savedGame(first);
  if (a.empty()) return 2;
  int rc = 0;
  std::string b;
  if (!openScenarioFile(first) || (b = savedGame(again)).empty()) {
    rc = 2;
  } else if (a != b) {
    std::printf("BROKEN: the game saved, loaded and saved again parts at %s\n", whereTheyPart(a, b).c_str());
    rc = 1;
  } else if (!check(0, "after saving and loading the game")) {
    rc = 1;
  }
  std::printf("game %d %s: %d rounds, turn %d, %d units (%d gone on the way), %d checks, %d messages, %.1f s, "
              "fingerprint %016llx\n",
              number, rc == 0 ? "held every check" : "FAILED", g.rounds, turn, units, gone, checksRun, ui.messages,
              secondsSince(started), static_cast<unsigned long long>(fingerprint(a)));
  std::fflush(stdout);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) return usage();
  const Options& o = *options;

  LoggingFrontend ui;
  ui.log = o.log;
  setFrontend(&ui);
  if (o.programFolder)
    setProgramFolder(*o.programFolder);
  else
    setProgramFolder(fs::absolute(fs::path(argv[0])).parent_path().parent_path());
  // What the game's start-up takes from the graphics set: its folders and
  // the officers' portrait sets.
  initEngineVars();
  fillGraphicsSetTables();

  const fs::path scratch = fs::temp_directory_path() / ("play_computer_game_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  int rc = 0;
  for (std::size_t k = 0; k < o.games.size() && rc == 0; ++k)
    rc = playGame(o.games[k], static_cast<int>(k) + 1, o, ui, scratch);
  fs::remove_all(scratch);
  std::printf("%s\n", rc == 0 ? "all checks held" : "FAILED");
  return rc;
}
