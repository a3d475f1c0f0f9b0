#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/frontend.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"

namespace {

// Every test starts from the state the program starts with, so that no test
// depends on what another left behind when they share one process.
class FreshGameForEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    static const std::unique_ptr<GameState> programStart = std::make_unique<GameState>();
    game = *programStart;
    initEngineVars();
    form7 = Form7Fields{};
    resetRandom();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests never need a screen, and listing them must work without one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEachTest);
  return RUN_ALL_TESTS();
}
