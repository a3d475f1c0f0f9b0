// Every figure a scenario file holds, at the lowest and then the highest value
// of its width, one at a time: the file loads exactly when the reader keeps
// that value, and then the game plays two rounds, once with every regime
// played by the computer and once with a person's orders. Nothing may wrap:
// the sanitizer build stops at the first report, and the figure and end being
// played are on the error stream just before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "extreme_figures/file_figures.h"
#include "extreme_figures/sweep_game.h"
#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/random.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"

namespace {

constexpr int kRounds = 2;

// Saves the sweep's scenario with the change made, clears the game and loads
// the file back; true when it loaded.
template <class Change>
bool saveChangedAndLoad(const std::filesystem::path& file, SweepUnits& units, Change change) {
  resetRandom();
  units = buildSweepScenario();
  change();
  if (!saveGameTo(file)) {
    ADD_FAILURE() << "the changed scenario was not saved";
    return false;
  }
  onlyclear();
  try {
    return loadGame(file);
  } catch (const PlatformError&) {
    return false;
  }
}

class FrontendInUse {
public:
  explicit FrontendInUse(Frontend& ui) { setFrontend(&ui); }
  ~FrontendInUse() { setFrontend(nullptr); }
};

const char* endName(RangeEnd end) { return end == RangeEnd::Lowest ? "lowest" : "highest"; }

TEST(ExtremeFigureSweepGame, OrdinaryFiguresLetThePersonGiveEveryOrder) {
  TempProgramFolder folder;
  SweepFrontend ui;
  FrontendInUse using_(ui);
  SweepUnits units;
  ASSERT_TRUE(saveChangedAndLoad(folder.path() / "ordinary.vh1", units, [] {}));
  const OrdersCarriedOut done = playSweepRounds(Players::PersonAndComputer, units, 1);
  EXPECT_TRUE(done.moved);
  EXPECT_TRUE(done.attacked);
  EXPECT_EQ(done.bought, 4);
  EXPECT_EQ(done.paid, 1 + 1 + 1 + 3) << "a formation, a fleet and a wing at 1, a THQ at 3";
  EXPECT_TRUE(done.transferred);
  EXPECT_TRUE(done.struck);
  EXPECT_TRUE(done.suppliedByAir);
  EXPECT_TRUE(done.changedCommand);
  EXPECT_TRUE(done.dugIn);
  EXPECT_TRUE(done.unloadedAndLoaded);
}

TEST(ExtremeFigureSweepGame, OrdinaryFiguresLetTheComputerBuyFormations) {
  TempProgramFolder folder;
  SweepFrontend ui;
  FrontendInUse using_(ui);
  SweepUnits units;
  ASSERT_TRUE(saveChangedAndLoad(folder.path() / "ordinary.vh1", units, [] {}));
  playSweepRounds(Players::Computer, units, kRounds);
  for (int32_t r = 1; r <= 2; ++r) EXPECT_GT(game.RegimeFormationCounter[r], 0) << "regime " << r;
}

struct SweepCase {
  std::string kind;
  Players players;
};

std::string caseName(const SweepCase& c) {
  return c.kind + (c.players == Players::Computer ? "ByTheComputer" : "WithAPerson");
}

// Names the case in test listings, rather than its bytes.
void PrintTo(const SweepCase& c, std::ostream* out) { *out << caseName(c); }

class ExtremeFigureSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ExtremeFigureSweep, EachFigureAtEachEndLoadsAsTheReaderKeepsItAndPlays) {
  const Players players = GetParam().players;
  const FigureKind* kind = nullptr;
  for (const FigureKind& k : fileFigureKinds())
    if (k.name == GetParam().kind) kind = &k;
  ASSERT_NE(kind, nullptr);

  TempProgramFolder folder;
  const auto file = folder.path() / "extreme.vh1";
  SweepFrontend ui;
  FrontendInUse using_(ui);
  for (const FileFigure& figure : kind->figures) {
    for (const RangeEnd end : {RangeEnd::Lowest, RangeEnd::Highest}) {
      const int32_t value = endValue(figure, end);
      std::fprintf(stderr, "sweep: %s = %d\n", figure.name.c_str(), value);
      SweepUnits units;
      const bool loaded = saveChangedAndLoad(file, units, [&] { figure.set(value); });
      EXPECT_EQ(loaded, fileKeeps(figure, end)) << figure.name << " at its " << endName(end) << " value " << value;
      if (loaded) playSweepRounds(players, units, kRounds);
    }
  }
}

std::vector<SweepCase> everyKindTwice() {
  std::vector<SweepCase> cases;
  for (const FigureKind& kind : fileFigureKinds()) {
    cases.push_back({kind.name, Players::Computer});
    cases.push_back({kind.name, Players::PersonAndComputer});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExtremeFigureSweep, ::testing::ValuesIn(everyKindTwice()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return caseName(info.param); });

}  // namespace
