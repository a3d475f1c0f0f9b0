// The windows that begin another game from the editor, as the player meets
// them over a loaded scenario: "Random game" opened and cancelled at once,
// and "New Scenario" made with the scenario's own (default) folders. Both run
// with the program's own frontend, so that a load of the graphics set counts;
// only its boxes are answered at once. Beside them, the program's resident
// memory before three openings and cancels of the Random game window and
// after them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "main_window/form7_window.h"
#include "main_window/main_window_frontend.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "resident_memory.h"
#include "scenario_file/load_game.h"
#include "setup/random_scenario_dialog.h"
#include "setup/random_scenario_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/new_game_reset.h"

namespace {

class AnsweredFrontend : public MainWindowFrontend {
public:
  void message(const std::string&, const std::string&) override {}
};

AnsweredFrontend& answeredFrontend() {
  static AnsweredFrontend frontend;
  return frontend;
}

// Two Rivers loaded in the editor, with the pictures of its folders, as Files
// > Load leaves the program; kept to start every run from.
const GameState& loadedScenario() {
  static const std::unique_ptr<GameState> loaded = [] {
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    setFrontend(&answeredFrontend());
    initEngineVars();
    fillGraphicsSetTables();
    onlyclear();
    loadGame(programFolder() / "scenarios" / kBaseScenario);
    game.EditMode = 1;
    return std::make_unique<GameState>(game);
  }();
  setFrontend(&answeredFrontend());
  return *loaded;
}

// Opens the Random game window and presses its Cancel at once.
bool openAndCancelRandomGame() {
  QTimer::singleShot(0, form18().Command2, &QPushButton::click);
  return form18().dostartgame();
}

void BM_RandomGameWindowOpenAndCancel(benchmark::State& state) {
  const GameState& loaded = loadedScenario();
  form18();
  for (auto _ : state) {
    state.PauseTiming();
    game = loaded;
    state.ResumeTiming();
    if (openAndCancelRandomGame()) state.SkipWithError("the window started a game");
  }
}
BENCHMARK(BM_RandomGameWindowOpenAndCancel)->UseRealTime()->Unit(benchmark::kMillisecond);

// The window is made before the first figure, as the program has made its
// windows by the time a player opens one; it has not been shown yet.
void BM_RandomGameWindowResidentAfterThreeCancels(benchmark::State& state) {
  const GameState& loaded = loadedScenario();
  form18();
  for (auto _ : state) {
    game = loaded;
    const double before = statusMegabytes("VmRSS");
    for (int i = 0; i < 3; ++i) openAndCancelRandomGame();
    const double after = statusMegabytes("VmRSS");
    state.counters["resident_MB"] = before;
    state.counters["growth_MB"] = after - before;
  }
}
BENCHMARK(BM_RandomGameWindowResidentAfterThreeCancels)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NewScenario(benchmark::State& state) {
  const GameState& loaded = loadedScenario();
  for (auto _ : state) {
    state.PauseTiming();
    game = loaded;
    form7.only = false;
    state.ResumeTiming();
    form7Window().Command1_Click();
  }
}
BENCHMARK(BM_NewScenario)->Unit(benchmark::kMillisecond);

}  // namespace
