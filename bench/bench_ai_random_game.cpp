// A computer turn on the largest random game: the game's own generator makes a
// map of 100 x 100 with ten regimes, all played by the computer, and the first
// regime is grown to 420 land formations on its own land; the game's turn
// cycle then plays eight rounds, so that the measured turn has battles. Every
// iteration starts from the same image of the game, so each does the same
// work. Beside
// it, in the same run: a turn start of that regime on that game, and the
// computer turn again step by step, each step timed on its own.
//
// The battle report's pauses reach a frontend that counts them and never
// waits: they show as a counter apart and are no part of the times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/ai_economy.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/ai_turn.h"
#include "ai/computer_turn_frontend.h"
#include "ai/front_operations.h"
#include "ai/organisation_steps.h"
#include "combat/battle_report.h"
#include "combat/battle_window.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/quiet_window_frontend.h"
#include "map_view/graphics_set.h"
#include "platform/frontend.h"
#include "interleaved_timing.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "setup/random_scenario_rules.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "state/type_attributes.h"
#include "turn/end_turn.h"
#include "turn/fog_of_war.h"
#include "turn/turn_handover.h"
#include "turn/turn_start_rules.h"

namespace {

constexpr int32_t kMeasured = 1;
constexpr int kFormationsWanted = 420;
constexpr int kLandClaimed = 600;
constexpr int32_t kRoundsPlayed = 8;
constexpr double kTurnSeed = 7;

// Work on one core: the thread's own processor time, which other programs on
// the machine do not inflate.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Counts the pauses, and calls atComputerPlays when the turn cycle is about to
// hand the map to the computer (the turn start done, nothing played yet).
class PauseCountingFrontend : public NullFrontend {
public:
  void pause(int milliseconds) override {
    pauseMs += milliseconds;
    ++pauses;
  }
  void turnStageChanged(TurnStage stage) override {
    if (stage == TurnStage::ComputerPlays && atComputerPlays) atComputerPlays();
  }
  long long pauseMs = 0;
  long long pauses = 0;
  std::function<void()> atComputerPlays;
};

PauseCountingFrontend& countingFrontend() {
  static PauseCountingFrontend counting;
  return counting;
}

bool isLandFormation(int32_t u) {
  return game.UnitRegime[u] != 0 && game.UnitTheater[u] == kLand && game.UnitIsTHQ[u] == 0 &&
         game.UnitSHQSlot[u] == 0;
}

int countLandFormations(int32_t regime) {
  int n = 0;
  for (int32_t u = 1; u <= game.UnitCount; ++u)
    if (game.UnitRegime[u] == regime && isLandFormation(u)) ++n;
  return n;
}

// A random game hands each regime three hexes; the measured one is given the
// neutral land nearest its strategic headquarters (a tenth of the map's land
// or so), nearest first, ties by x then y.
void claimLand(int32_t regime, int hexes) {
  const int32_t shq = game.RegimeSHQ[regime][1];
  int cx = 0, cy = 0;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      for (int k = 1; k <= kStackSlots; ++k)
        if (shq != 0 && game.HexUnit[x][y][k] == shq) cx = x, cy = y;
  struct Candidate {
    int distance, x, y;
  };
  std::vector<Candidate> neutral;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      if (game.HexOwner[x][y] == 0 && game.HexLandscape[x][y] != kSea)
        neutral.push_back({(x - cx) * (x - cx) + (y - cy) * (y - cy), x, y});
  std::stable_sort(neutral.begin(), neutral.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  for (size_t i = 0; i < neutral.size() && int(i) < hexes; ++i) game.HexOwner[neutral[i].x][neutral[i].y] = regime;
}

// New land formations of the regime on its own land hexes, one a hex on each
// pass over the map, each with the troops of one of its formations in turn.
// Made as the editor makes them, so no production points are spent.
void growRegime(int32_t regime, int wanted) {
  std::vector<int32_t> models;
  for (int32_t u = 1; u <= game.UnitCount; ++u)
    if (game.UnitRegime[u] == regime && isLandFormation(u) && slotQty(u, 1) > 0) models.push_back(u);
  const int32_t savedRegime = game.CurrentRegime, savedMode = game.EditMode;
  game.CurrentRegime = regime;
  game.EditMode = 1;
  int have = countLandFormations(regime);
  size_t next = 0;
  for (int pass = 0; pass < kStackSlots && have < wanted; ++pass) {
    for (int x = 1; x <= game.MapWidth && have < wanted; ++x)
      for (int y = 1; y <= game.MapHeight && have < wanted; ++y) {
        if (game.HexOwner[x][y] != regime || game.HexLandscape[x][y] == kSea) continue;
        game.SelX = x;
        game.SelY = y;
        const int32_t u = makeFormation(kLand);
        if (u == 0) continue;
        if (models.empty()) {
          *troopSlot(u, 1).type = 1;
          *troopSlot(u, 1).qty = 40;
        } else {
          const int32_t model = models[next++ % models.size()];
          for (int k = 1; k <= kTroopSlots; ++k) {
            *troopSlot(u, k).type = slotType(model, k);
            *troopSlot(u, k).qty = slotQty(model, k);
          }
          game.UnitReadiness[u] = game.UnitReadiness[model];
          game.UnitXP[u] = game.UnitXP[model];
        }
        ++have;
      }
  }
  game.CurrentRegime = savedRegime;
  game.EditMode = savedMode;
}

struct Image {
  std::unique_ptr<GameState> game;
  std::unique_ptr<AiState> ai;
};

// The random game as the measured regime's computer turn begins, some rounds
// in, with the computer's tables as they stand then.
const Image& startImage() {
  static const Image image = [] {
    setFrontend(&countingFrontend());
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    RandomScenarioRules rules;
    rules.open();
    // The window wants one person at least; the last regime plays in that
    // seat while the map is made, and the computer takes it over afterwards.
    for (int r = 1; r < kMaxRegimes; ++r) rules.options.c1_Click(r - 1, false);
    rules.Text1 = "100";
    rules.Text3 = "123";
    rules.option = 10;
    // With the fog on, the computer's fights are not shown and their report
    // keeps its pace through the frontend.
    rules.options.Check1_Click(true);
    Image made;
    if (rules.Command1_Click() != RandomOutcome::Generated) return made;
    claimLand(kMeasured, kLandClaimed);
    growRegime(kMeasured, kFormationsWanted);
    for (int r = 1; r <= kMaxRegimes; ++r) game.RegimeAI[r] = 1;
    game.EditMode = 0;
    // A few rounds of the game's own turn cycle bring the measured regime's
    // formations up to its neighbours, so that its turn has battles to fight.
    doNextTurn();
    while (game.Turn < kRoundsPlayed || game.CurrentRegime != game.RegimeCount) pubendturn();
    // The next turn is the measured regime's: its image is taken where the
    // turn cycle hands it to the computer.
    growRegime(kMeasured, kFormationsWanted);
    countingFrontend().atComputerPlays = [&made] {
      if (game.CurrentRegime != kMeasured || made.game) return;
      made.game = std::make_unique<GameState>(game);
      made.ai = std::make_unique<AiState>(ai);
    };
    pubendturn();
    countingFrontend().atComputerPlays = nullptr;
    return made;
  }();
  return image;
}

bool restore(benchmark::State& state, const Image& image) {
  if (!image.game) {
    state.SkipWithError("the random game was not generated or never reached the measured turn");
    return false;
  }
  game = *image.game;
  ai = *image.ai;
  randomize(kTurnSeed);
  return true;
}

bool restore(benchmark::State& state) { return restore(state, startImage()); }

// Battles the computer fought, as the report it writes unread counts them.
int battlesSoFar() {
  const auto* recorder = dynamic_cast<const BattleRecorder*>(&aiBattleReport());
  return recorder ? recorder->opened : 0;
}

void reportPauses(benchmark::State& state, long long pausesBefore, long long msBefore, int battlesBefore) {
  state.counters["battles"] = benchmark::Counter(double(battlesSoFar() - battlesBefore), benchmark::Counter::kAvgIterations);
  const auto& counting = countingFrontend();
  state.counters["pauses"] = benchmark::Counter(double(counting.pauses - pausesBefore), benchmark::Counter::kAvgIterations);
  state.counters["pause_ms"] = benchmark::Counter(double(counting.pauseMs - msBefore), benchmark::Counter::kAvgIterations);
}

void BM_AiTurnRandomLargest(benchmark::State& state) {
  if (!restore(state)) return;
  const int formations = countLandFormations(kMeasured);
  const int units = game.UnitCount;
  if (formations < 400) state.SkipWithError("the measured regime has fewer than 400 formations");
  const long long pausesBefore = countingFrontend().pauses, msBefore = countingFrontend().pauseMs;
  const int battlesBefore = battlesSoFar();
  for (auto _ : state) {
    restore(state);
    const double start = cpuSeconds();
    doAI();
    state.SetIterationTime(cpuSeconds() - start);
  }
  reportPauses(state, pausesBefore, msBefore, battlesBefore);
  state.counters["formations"] = formations;
  state.counters["turn"] = game.Turn;
  state.counters["units"] = units;
  state.counters["areas"] = ai.AreaCount;
  state.counters["fronts"] = ai.FrontCount;
}
BENCHMARK(BM_AiTurnRandomLargest)->Unit(benchmark::kMillisecond)->UseManualTime();

// The measured turn played through the game's own main window (the
// offscreen platform stands in for the screen) beside the same turn without a
// screen. Each iteration plays one of each from the same image, so that both
// see the machine in the same state. Under fog of war the moves are not
// shown; each turn is timed as the turn cycle runs it, from the busy pointer
// to the window events that are waiting when it ends.
class WindowWithoutWaits : public QuietWindowFrontend {
public:
  void pause(int milliseconds) override {
    pauseMs += milliseconds;
    ++pauses;
  }
  long long pauseMs = 0;
  long long pauses = 0;
};

// The frame shows the computer's battles in its battle window; without a
// screen nobody reads their report.
BattleReport& windowBattles() { return battleWindow(); }

double playedTurn() {
  Frontend& ui = frontend();
  const double start = cpuSeconds();
  ui.setBusy(true);
  doAI();
  ui.setBusy(false);
  ui.processEvents();
  return cpuSeconds() - start;
}

// The turn of the image played from the same start through the main window
// and without a screen, in turns of order, one of each an iteration; the
// medians of the rounds are printed beside the iteration's window time.
void turnsInWindowAndHeadless(benchmark::State& state, const Image& image) {
  if (!restore(state, image)) return;
  MDIForm1 frame;
  WindowWithoutWaits window;
  window.setParentWidget(&frame);
  Form1& mainWindow = *frame.mainWindow();
  mainWindow.Timer1->stop();
  setFrontend(&window);
  const bool sprites = LoadSprites();
  frame.show();
  mainWindow.show();
  mainWindow.setup();
  QApplication::processEvents();
  setFrontend(&countingFrontend());
  setAIBattleReport(nullptr);
  if (!sprites) {
    state.SkipWithError("the default graphics set did not load");
    return;
  }
  const bool movesShown = image.game->ShowAIMoves;
  const int battlesBefore = battlesSoFar();
  auto headless = [&] {
    restore(state, image);
    return playedTurn();
  };
  auto inWindow = [&] {
    restore(state, image);
    setFrontend(&window);
    setAIBattleReport(windowBattles);
    // The window as the turn cycle hands the map to the computer.
    mainWindow.clearComputerLog();
    mainWindow.turnStageChanged(TurnStage::ComputerPlays);
    if (game.ShowAIMoves) mainWindow.DoDrawhex();
    QApplication::processEvents();
    const double seconds = playedTurn();
    setFrontend(&countingFrontend());
    setAIBattleReport(nullptr);
    return seconds;
  };
  InterleavedRatio rounds;
  int round = 0;
  for (auto _ : state) {
    Lap w, h;
    if (round++ % 2 == 0) {
      h.cpu = headless();
      w.cpu = inWindow();
    } else {
      w.cpu = inWindow();
      h.cpu = headless();
    }
    rounds.add(w, h);
    state.SetIterationTime(w.cpu);
  }
  const double n = state.iterations() > 0 ? double(state.iterations()) : 1;
  state.counters["moves_shown"] = movesShown ? 1 : 0;
  state.counters["battles"] = double(battlesSoFar() - battlesBefore) / n;
  state.counters["headless_ms"] = rounds.yardstickCpu() * 1e3;
  state.counters["window_ms"] = rounds.workCpu() * 1e3;
  state.counters["window_per_headless"] = rounds.cpuRatio();
  state.counters["window_pauses"] = double(window.pauses) / n;
}

void BM_AiTurnRandomLargestInWindow(benchmark::State& state) { turnsInWindowAndHeadless(state, startImage()); }
BENCHMARK(BM_AiTurnRandomLargestInWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

// A late computer turn that fights: a random game of six regimes on a map of
// 40 x 40 (they meet early), made from its seed, every regime played by the
// computer under fog of war (so that nobody sees their fights), played by the
// turn cycle from round kFightsFromRound to kFightsUntilRound. The turn that
// fights the most battles (the first of equals) is kept; its draws are started
// from kTurnSeed as it is played, so that each replay fights the same battles.
constexpr const char* kFightsMapSize = "40";
constexpr int kFightsRegimes = 6;
constexpr int32_t kFightsFromRound = 6;
constexpr int32_t kFightsUntilRound = 40;

const Image& fightingImage() {
  static const Image image = [] {
    setFrontend(&countingFrontend());
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    RandomScenarioRules rules;
    rules.open();
    // The generator wants a person among the players.
    for (int r = 2; r <= kMaxRegimes; ++r) rules.options.c1_Click(r - 1, false);
    rules.Text1 = kFightsMapSize;
    rules.Text3 = "123";
    rules.option = kFightsRegimes;
    rules.options.Check1_Click(true);
    Image made;
    if (rules.Command1_Click() != RandomOutcome::Generated) return made;
    for (int r = 1; r <= kMaxRegimes; ++r) game.RegimeAI[r] = 1;
    game.EditMode = 0;
    Image turn;
    int battlesAtStart = 0, most = 0;
    countingFrontend().atComputerPlays = [&] {
      if (game.Turn < kFightsFromRound) return;
      randomize(kTurnSeed);
      turn.game = std::make_unique<GameState>(game);
      turn.ai = std::make_unique<AiState>(ai);
      battlesAtStart = battlesSoFar();
    };
    doNextTurn();
    while (game.Turn <= kFightsUntilRound) {
      turn = {};
      pubendturn();
      const int fought = battlesSoFar() - battlesAtStart;
      if (turn.game && fought > most) {
        most = fought;
        made = std::move(turn);
      }
    }
    countingFrontend().atComputerPlays = nullptr;
    return made;
  }();
  return image;
}

void BM_AiTurnWithFightsInWindow(benchmark::State& state) {
  if (!fightingImage().game) {
    state.SkipWithError("no computer turn of the random game fought");
    return;
  }
  turnsInWindowAndHeadless(state, fightingImage());
  state.counters["turn"] = fightingImage().game->Turn;
  state.counters["regime"] = fightingImage().game->CurrentRegime;
}
BENCHMARK(BM_AiTurnWithFightsInWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

// The turn start of the measured regime on the same game: supply, readiness,
// towns and the fog.
void BM_TurnStartRandomLargest(benchmark::State& state) {
  if (!restore(state)) return;
  for (auto _ : state) {
    restore(state);
    const double start = cpuSeconds();
    doTurnStartRules();
    calcFog();
    state.SetIterationTime(cpuSeconds() - start);
  }
}
BENCHMARK(BM_TurnStartRandomLargest)->Unit(benchmark::kMillisecond)->UseManualTime();

// The computer turn's steps in its own order, on the same image, with the
// same one draw before the random transfers; what each step costs shows as a
// counter in ms. Its results match a whole computer turn's (checked below on
// the next draw and the units). What the turn does around its steps (the log's
// header, the status line, each formation keeping its front's areas) is left
// out: a few loops over the units.
struct Step {
  const char* name;
  void (*run)();
};

void randomTransfers() {
  if (static_cast<float>(rnd()) < 0.3f) doAITransfers();
}

constexpr std::array<Step, 26> kSteps = {{
    {"01_clearAIMaps", clearAIMaps},
    {"02_buildAreas", buildAreas},
    {"03_calcAreaStrength", calcAreaStrength},
    {"04_buildFronts", buildFronts},
    {"05_assignFronts", assignFronts},
    {"06_assignTHQsToFronts", assignTHQsToFronts},
    {"07_doFrontOperations", doFrontOperations},
    {"08_reorganizeUnits", reorganizeUnits},
    {"09_doSeaTransfers", doSeaTransfers},
    {"10_assignSHQZones", assignSHQZones},
    {"11_doAIResearch", doAIResearch},
    {"12_calcTownSupply", calcTownSupply},
    {"13_setAIProduction", setAIProduction},
    {"14_assignSHQZones", assignSHQZones},
    {"15_placeSHQ", placeSHQ},
    {"16_placeTHQ", placeTHQ},
    {"17_reinforceInfSlot", reinforceInfSlot},
    {"18_reinforceArtSlot", reinforceArtSlot},
    {"19_reinforceMobSlot", reinforceMobSlot},
    {"20_reinforceArmSlot", reinforceArmSlot},
    {"21_makeCargoFleets", makeCargoFleets},
    {"22_makeBomberWings", makeBomberWings},
    {"23_makeFighterWings", makeFighterWings},
    {"24_doAITransfers", randomTransfers},
    {"25_makeUnitsFromPool", makeUnitsFromPool},
    {"26_attachUnitsToTHQ", attachUnitsToTHQ},
}};

// Units and where they stand, and the next draw, after a turn.
struct Outcome {
  int32_t units = 0;
  long long where = 0;
  double nextDraw = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome outcomeNow() {
  Outcome o;
  o.units = game.UnitCount;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      for (int k = 1; k <= kStackSlots; ++k) o.where += (long long)game.HexUnit[x][y][k] * (x * 131 + y * 7 + k);
  o.nextDraw = rnd();
  return o;
}

void BM_AiTurnStepsRandomLargest(benchmark::State& state) {
  if (!restore(state)) return;
  doAI();
  const Outcome whole = outcomeNow();

  std::array<double, kSteps.size()> seconds{};
  const long long pausesBefore = countingFrontend().pauses, msBefore = countingFrontend().pauseMs;
  const int battlesBefore = battlesSoFar();
  bool same = true;
  for (auto _ : state) {
    restore(state);
    const ComputerTurnFrontend noWindows;
    double total = 0;
    for (size_t i = 0; i < kSteps.size(); ++i) {
      const double start = cpuSeconds();
      kSteps[i].run();
      const double s = cpuSeconds() - start;
      seconds[i] += s;
      total += s;
    }
    state.SetIterationTime(total);
    same = same && outcomeNow() == whole;
  }
  if (!same) state.SkipWithError("the steps one by one did not end where a whole computer turn ends");
  reportPauses(state, pausesBefore, msBefore, battlesBefore);
  for (size_t i = 0; i < kSteps.size(); ++i)
    state.counters[std::string("ms_") + kSteps[i].name] =
        benchmark::Counter(seconds[i] * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AiTurnStepsRandomLargest)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
