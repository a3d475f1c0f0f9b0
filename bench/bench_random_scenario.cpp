// "Start Random Game" with the largest settings the checks allow: a map of
// 100 x 100, the most land, ten regimes. The generator runs inside a click
// and must finish well within a second. Beside it, a save of the same
// scenario for scale, the roads alone (the phase with the most work), and
// the memory that opening the window and Start take.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/program_folder.h"
#include "resident_memory.h"
#include "scenario_file/save_game.h"
#include "setup/random_phases.h"
#include "setup/random_scenario_rules.h"
#include "state/game_state.h"
#include "state/game_states_alive.h"

namespace {

// The window as it opens, with the largest settings; every other regime is
// the computer's.
RandomScenarioRules largestSettings() {
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  RandomScenarioRules rules;
  rules.open();
  for (int r = 2; r <= 10; r += 2) rules.options.c1_Click(r - 1, false);
  rules.Text1 = "100";
  rules.Text2 = "100";
  rules.Text3 = "123";
  rules.option = 10;
  return rules;
}

void BM_RandomScenarioLargest(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    RandomScenarioRules rules = largestSettings();
    state.ResumeTiming();
    const RandomOutcome outcome = rules.Command1_Click();
    benchmark::DoNotOptimize(outcome);
    if (outcome != RandomOutcome::Generated) state.SkipWithError("the largest settings did not generate");
  }
  state.counters["units"] = game.UnitCount;
  state.counters["victory_pop"] = game.GameEndPop;
}
BENCHMARK(BM_RandomScenarioLargest)->Unit(benchmark::kMillisecond);

void BM_RandomRoadsLargest(benchmark::State& state) {
  largestSettings().Command1_Click();
  for (auto _ : state) {
    state.PauseTiming();
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y) game.HexRoad[x][y] = 0;
    state.ResumeTiming();
    makeRandomRoads();
  }
}
BENCHMARK(BM_RandomRoadsLargest)->Unit(benchmark::kMillisecond);

void BM_SaveLargestRandomScenario(benchmark::State& state) {
  largestSettings().Command1_Click();
  const auto file = std::filesystem::temp_directory_path() / ("varnholt-random-" + std::to_string(::getpid()) + ".vh1");
  for (auto _ : state) saveGameTo(file);
  std::filesystem::remove(file);
}
BENCHMARK(BM_SaveLargestRandomScenario)->Unit(benchmark::kMillisecond);

// Opening the window and Start, in game states and in resident memory: the
// most states alive at once, the game's included, and how far the resident
// memory rose above what it was before the opening.
void BM_RandomGameOpenAndStartMemory(benchmark::State& state) {
  for (auto _ : state) {
    restartMostGameStatesAlive();
    const bool restarted = restartPeakResident();
    const double resident = statusMegabytes("VmRSS");
    if (largestSettings().Command1_Click() != RandomOutcome::Generated)
      state.SkipWithError("the largest settings did not generate");
    state.counters["most_game_states"] = gameStatesAlive().most;
    if (restarted) state.counters["peak_growth_MB"] = statusMegabytes("VmHWM") - resident;
  }
}
BENCHMARK(BM_RandomGameOpenAndStartMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
