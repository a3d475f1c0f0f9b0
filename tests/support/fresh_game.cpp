/*
 * Before each test, copies back the game state built once at first use, then resets engine
 * variables, the form fields, the state outside the game and the random generator.
 */
#include "support/fresh_game.h"

#include <memory>

#include "platform/random.h"
#include "setup/clean_slate.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"

void FreshGameForEachTest::OnTestStart(const ::testing::TestInfo&) {
  static const std::unique_ptr<GameState> programStart = std::make_unique<GameState>();
  game = *programStart;
  initEngineVars();
  form7 = Form7Fields{};
  clearBesideGame();
  resetRandom();
}
