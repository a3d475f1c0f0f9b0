// A file whose figures stand at the edges of 32 bits loads, and every regime
// then begins a turn: nothing may wrap (the sanitizer build stops at the first
// signed overflow).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/type_attributes.h"
#include "support/fixtures.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/turn_handover.h"
#include "turn/turn_windows.h"

namespace {

// The figures of each kind, chosen by their index so that highs and lows meet
// in the same formula.
struct Extremes {
  const char* name;
  int32_t (*figure)(int index);
};

void PrintTo(const Extremes& c, std::ostream* os) { *os << c.name; }

int32_t allHigh(int) { return INT32_MAX; }
int32_t allLow(int) { return INT32_MIN; }
int32_t alternating(int index) { return index % 2 ? INT32_MAX : INT32_MIN; }
int32_t everyThird(int index) { return index % 3 == 0 ? INT32_MIN : index % 3 == 1 ? INT32_MAX : INT32_MAX / 2 + 1; }

void setExtremeFigures(int32_t (*figure)(int)) {
  int i = 0;
  auto next = [&] { return figure(++i); };
  game.Turn = INT32_MAX;
  for (int n = 1; n <= kMaxEngineVars; ++n) {
    if (n != static_cast<int>(Ev::PoolSlots) && n != static_cast<int>(Ev::Campaign)) setEngineVarByNumber(game, n, next());
  }
  for (int u = 1; u <= game.UnitCount; ++u) {
    for (int32_t* f : {&game.UnitInfQty[u], &game.UnitMobQty[u], &game.UnitArtQty[u], &game.UnitArmQty[u],
                       &game.UnitSupply[u], &game.UnitXP[u], &game.UnitMP[u], &game.UnitReadiness[u],
                       &game.UnitDisruption[u], &game.UnitSupplyPoints[u], &game.UnitIsTHQ[u]})
      *f = next();
  }
  game.TypeTheater[1] = 0;
  for (int t = 1; t <= game.TypeCount; ++t) {
    for (int a = 1; a <= kMaxTypeData; ++a) game.TypeData[t][a] = next();
    game.TypeCost[t] = next();
  }
  for (int o = 1; o <= game.OfficerCount; ++o) {
    for (int32_t* f : {&game.OfficerLandSkill[o], &game.OfficerSeaSkill[o], &game.OfficerAirSkill[o],
                       &game.OfficerFame[o], &game.OfficerRetreat[o], &game.OfficerValue10[o]})
      *f = next();
  }
  for (int r = 1; r <= game.RegimeCount; ++r) {
    game.RegimePP[r] = next();
    for (int s = 1; s <= kMaxSHQSlots; ++s) {
      game.SHQPoolMobCap[r][s] = next();
      for (int k = 1; k <= engineVar(Ev::PoolSlots); ++k) {
        // Land transport in every slot, so that the pools' capacities add up.
        game.SHQPoolType[r][s][k] = 1;
        game.SHQPoolQty[r][s][k] = next();
      }
    }
  }
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      game.HexPopulation[x][y] = next();
      game.HexProdPoints[x][y] = next();
    }
  }
}

class ExtremeFigures : public ::testing::TestWithParam<Extremes> {};

TEST_P(ExtremeFigures, AFileAtTheEdgesLoadsAndEveryRegimeBeginsATurn) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  TurnWindows windows{ui};
  buildScenario({.width = 10, .height = 12, .regimes = 2, .people = 1, .officers = 3, .units = 8, .types = 4,
                 .events = 0, .bookVars = 200, .poolSlots = 4});
  // People play every regime: the computer player is not the subject here.
  for (int r = 1; r <= game.RegimeCount; ++r) game.RegimeAI[r] = 0;
  game.UsePasswords = 0;
  game.PlayByEmail = 0;
  game.CurrentRegime = game.RegimeCount;  // the next turn opens a new round
  setExtremeFigures(GetParam().figure);
  const auto file = folder.path() / "extreme.vh1";
  ASSERT_TRUE(saveGameTo(file));

  form7.only = true;
  makeItSo();
  ASSERT_TRUE(loadGame(file));
  ASSERT_EQ(game.Turn, INT32_MAX);
  for (int r = 1; r <= game.RegimeCount; ++r) {
    windows.newTurnScripts = {startTurn};
    doNextTurn();
    EXPECT_EQ(game.CurrentRegime, r);
    EXPECT_EQ(game.Turn, INT32_MAX) << "the last turn number stays, it does not wrap";
  }
}

// A town set to supply under the lowest factor engine variable 237 can hold
// delivers nothing rather than a debt: round after round, no SHQ, tactical
// HQ or formation of the regime starts its turn owing supply.
TEST(TurnStartExtremes, ATownSupplyFactorAtItsLowestLeavesNoSupplyBelowNothing) {
  ScriptedFrontend ui;
  TurnWindows windows{ui};
  resetTurnTestGame(12, 10);
  ownWholeMap(1);
  for (int y = 1; y <= game.MapHeight; ++y) game.HexOwner[12][y] = 2;
  setEngineVar(Ev::SupplyProductionMultiplier, INT32_MIN);
  const int32_t needy = addTestType({});
  game.TypeData[needy][static_cast<int>(Attr::SupplyNeed)] = 10;

  const int32_t shq = addTestUnit(1, kLand, 2, 2);
  game.UnitSHQSlot[shq] = 1;
  game.RegimeSHQ[1][1] = shq;
  game.UnitSupply[shq] = 0;
  std::vector<int32_t> served;
  for (const HexXY at : {HexXY{3, 2}, HexXY{2, 4}}) {
    const int32_t thq = addTestUnit(1, kLand, at.x, at.y);
    game.UnitIsTHQ[thq] = 1;
    game.UnitHQ[thq] = shq;
    setTestTroops(thq, 1, needy, 10);
    const int32_t formation = addTestUnit(1, kLand, at.x + 1, at.y + 1);
    game.UnitHQ[formation] = thq;
    setTestTroops(formation, 1, needy, 10);
    served.insert(served.end(), {thq, formation});
  }
  game.HexLandscape[3][3] = kUrban;
  game.HexPopulation[3][3] = 5000;
  game.HexSupplySHQ[3][3] = shq;
  game.HexProdSetting[3][3] = -1;

  game.Turn = 1;
  game.CurrentRegime = 2;  // the next turn start opens round 2 with regime 1
  for (int start = 1; start <= 5; ++start) {
    windows.newTurnScripts = {startTurn};
    doNextTurn();
    if (game.CurrentRegime == 1) EXPECT_GT(game.UnitSupplyNeedTotal[shq], 0) << "the formations were served";
    for (int32_t u = 1; u <= game.UnitCount; ++u)
      EXPECT_GE(game.UnitSupply[u], 0) << "unit " << u << ", turn " << game.Turn << ", regime " << game.CurrentRegime;
  }
  EXPECT_EQ(game.Turn, 4);
  for (const int32_t w : served) EXPECT_EQ(game.UnitSupply[w], 0) << "unit " << w << ": nothing to share";
}

INSTANTIATE_TEST_SUITE_P(Figures, ExtremeFigures,
                         ::testing::Values(Extremes{"AllHigh", allHigh}, Extremes{"AllLow", allLow},
                                           Extremes{"Alternating", alternating},
                                           Extremes{"EveryThird", everyThird}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
