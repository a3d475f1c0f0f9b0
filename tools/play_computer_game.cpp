// Plays an all-computer game without a screen, from a random scenario or a
// scenario file, for a number of rounds, checking after every regime's turn
// that the game state is whole. At the end it saves, loads and saves again
// and compares the two files. Exit code 0: all held; 1: a check failed;
// 2: the game could not be set up or saved.
//
//   play_computer_game --random SIZE LAND REGIMES SEED --rounds N [--save out.vh1]
//   play_computer_game --scenario file.vh1 --rounds N [--save out.vh1]
//   [--program-folder DIR]  the folder holding scenarios/ (random games take
//                           their rules from the base scenario there)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "scenario_file/file_scrambler.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "setup/random_scenario_rules.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/unit_slots.h"
#include "state_checks.h"
#include "turn/end_turn.h"
#include "turn/turn_handover.h"

namespace fs = std::filesystem;

namespace {

// Shows the game's messages on the error stream, so that a table running
// full or a failed save is seen; everything else is left undone.
class LoggingFrontend : public NullFrontend {
public:
  void message(const std::string& text, const std::string& title) override {
    ++messages;
    if (messages <= kShown) std::cerr << "message: " << (title.empty() ? "" : title + ": ") << text << '\n';
  }
  int messages = 0;

private:
  static constexpr int kShown = 20;
};

struct Options {
  bool random = false;
  std::string size, land, seed;
  int regimes = 0;
  fs::path scenario;
  int rounds = 10;
  std::optional<fs::path> save;
  std::optional<fs::path> programFolder;
};

int usage() {
  std::cerr << "usage: play_computer_game --random SIZE LAND REGIMES SEED --rounds N [--save out.vh1]\n"
               "       play_computer_game --scenario file.vh1 --rounds N [--save out.vh1]\n"
               "       [--program-folder DIR]\n";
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
  bool source = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto has = [&](int n) { return i + n < argc; };
    if (a == "--random" && has(4)) {
      o.random = true;
      o.size = argv[++i];
      o.land = argv[++i];
      const auto regimes = wholeNumber(argv[++i]);
      if (!regimes || *regimes < 2 || *regimes > kMaxRegimes) return std::nullopt;
      o.regimes = *regimes;
      o.seed = argv[++i];
      source = true;
    } else if (a == "--scenario" && has(1)) {
      o.scenario = argv[++i];
      source = true;
    } else if (a == "--rounds" && has(1)) {
      const auto n = wholeNumber(argv[++i]);
      if (!n || *n < 0) return std::nullopt;
      o.rounds = *n;
    } else if (a == "--save" && has(1)) {
      o.save = fs::path(argv[++i]);
    } else if (a == "--program-folder" && has(1)) {
      o.programFolder = fs::path(argv[++i]);
    } else {
      return std::nullopt;
    }
  }
  if (!source) return std::nullopt;
  return o;
}

bool openRandomGame(const Options& o) {
  if (!openRandomScenario()) return false;
  // The portraits' sets come from the graphics set, which the window side
  // loads; the default set provides five sets of forty.
  for (int set = 1; set <= 5; ++set)
    for (int i = 1; i <= 40; ++i) game.PortraitSet[(set - 1) * 40 + i] = set;
  // The generator wants a person among the players; every regime becomes a
  // computer once the scenario stands.
  for (int r = 2; r <= o.regimes; ++r) game.RegimeAI[r] = 1;
  RandomScenarioRules rules;
  rules.Text1 = o.size;
  rules.Text2 = o.land;
  rules.Text3 = o.seed;
  rules.option = o.regimes;
  return rules.Command1_Click() == RandomOutcome::Generated;
}

bool openScenarioFile(const fs::path& file) {
  onlyclear();
  try {
    if (!loadGame(file)) return false;
  } catch (const std::exception& e) {
    std::cerr << "cannot load " << file << ": " << e.what() << '\n';
    return false;
  }
  if (engineVar(Ev::AiForbidden) != 0) {
    std::cerr << "The AI is not allowed to play in this scenario.\n";
    return false;
  }
  return true;
}

// The start as the Start Game window leaves it, with every regime played by
// the computer and its moves not shown.
void everyRegimeComputer() {
  for (int r = 1; r <= kMaxRegimes; ++r) game.RegimeAI[r] = 1;
  game.FogOfWar = 1;
  game.ShowAIMoves = false;
  game.PlayByEmail = 0;
  game.EditMode = 0;
}

int liveUnits() {
  int n = 0;
  for (int u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] != 0) ++n;
  return n;
}

bool saveTo(const fs::path& file) {
  try {
    return saveGameTo(file);
  } catch (const std::exception& e) {
    std::cerr << "cannot save " << file << ": " << e.what() << '\n';
    return false;
  }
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

double secondsSince(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) return usage();
  const Options& o = *options;

  LoggingFrontend ui;
  setFrontend(&ui);
  if (o.programFolder)
    setProgramFolder(*o.programFolder);
  else
    setProgramFolder(fs::absolute(fs::path(argv[0])).parent_path().parent_path());

  const auto started = std::chrono::steady_clock::now();
  if (!(o.random ? openRandomGame(o) : openScenarioFile(o.scenario))) {
    std::cerr << "the game could not be set up\n";
    return 2;
  }
  everyRegimeComputer();
  std::printf("map %dx%d, %d regimes, %d units, turn %d\n", game.MapWidth, game.MapHeight, game.RegimeCount,
              liveUnits(), game.Turn);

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
  const int turns = o.rounds * game.RegimeCount;
  for (int t = 0; t < turns; ++t) {
    if (t == 0 && game.Turn == 0)
      doNextTurn();
    else
      pubendturn();
    if (!check(game.CurrentRegime, afterTurnOf(game.CurrentRegime))) return 1;
    countGone();
    if (game.CurrentRegime == game.RegimeCount)
      std::printf("round %d: turn %d, %d units, %.1f s\n", t / game.RegimeCount + 1, game.Turn, liveUnits(),
                  secondsSince(started));
    std::fflush(stdout);
  }

  const fs::path scratch = fs::temp_directory_path() / ("play_computer_game_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  const fs::path first = o.save ? *o.save : scratch / "first.vh1";
  const fs::path again = scratch / "again.vh1";
  int rc = 0;
  // The counters' pictures and THQ numbers are brought up to date by the
  // map's drawing and by every load; without a screen, do it as a load does,
  // so that the first file holds what a load of it would.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] > 0) updateUnitStats(u);
  if (!saveTo(first)) {
    rc = 2;
  } else {
    onlyclear();
    if (!openScenarioFile(first) || !saveTo(again)) {
      rc = 2;
    } else if (const std::string a = readFileBytes(first), b = readFileBytes(again); a != b) {
      std::printf("BROKEN: the game saved, loaded and saved again parts at %s\n", whereTheyPart(a, b).c_str());
      rc = 1;
    } else if (!check(0, "after saving and loading the game")) {
      rc = 1;
    }
  }
  fs::remove_all(scratch);
  std::printf("%s: %d rounds, turn %d, %d units (%d gone on the way), %d checks, %d messages, %.1f s\n",
              rc == 0 ? "all checks held" : "FAILED", o.rounds, game.Turn, liveUnits(), gone, checksRun,
              ui.messages, secondsSince(started));
  return rc;
}
