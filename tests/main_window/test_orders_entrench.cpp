// Fortifying a side of a hex: refusals, the movement points it costs and
// what it builds.

#include "combat/battle_report.h"
#include "main_window/entrench_rules.h"
#include "main_window/order_executor.h"
#include "main_window/order_state.h"
#include "orders_fixture.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"

namespace {

// The fixture arms an entrench order from unit f, which has 10 troops on regime 1's hex 5,5 in
// slot 1. Its HQ chain runs f to thq to shq, and shq is the SHQ whose supply pays for the build.
class EntrenchTest : public OrdersTest {
protected:
  void SetUp() override {
    OrdersTest::SetUp();
    // Level 1 costs 100 supply, and the Refusals test shows the skill needed is this same figure:
    // 9 per troop gives 90, which is refused against 100.
    setEngineVar(Ev::EntrenchCostLevel1, 100);
    ownHex(5, 5, 1);
    shq = infantry(1, 8, 8);
    game.UnitSHQSlot[shq] = 1;
    // 1000 covers one 100-point build, leaving the 900 the cost cases expect; Refusals drops it to
    // 99 to see the supply check fail.
    game.UnitSupply[shq] = 1000;
    thq = infantry(1, 8, 8);
    // Unlinking thq from shq, as WithoutAnSHQAboveOrAFarHexNothingIsSaid does, breaks the chain
    // and the click is ignored without a message.
    game.UnitHQ[thq] = shq;
    f = infantry(1, 5, 5, 10);
    game.UnitHQ[f] = thq;
    game.TypeData[types.infantry][12] = 10;  // skill 100 = the cost
    // Selecting the unit and clicking entrench arms the order on hex 5,5, which sets OrderEntrench
    // to 1.
    select(5, 5, 1);
    clickEntrench();
    // Building on this side writes HexEntrench[5][5][3], the direction index of the neighbour.
    side3 = getHexNeighbour(5, 5, 3);
  }

  // While the order is armed, a side is chosen by selecting its neighbouring hex (slot 0) and
  // clicking entrench again.
  void clickSide(HexXY n) {
    select(n.x, n.y, 0);
    clickEntrench();
  }

  int32_t shq = 0, thq = 0, f = 0;
  HexXY side3{};
};

TEST_F(EntrenchTest, ArmingOffersTheSixNeighboursAndNoCancelButton) {
  EXPECT_EQ(game.OrderEntrench, 1);
  for (int d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(5, 5, d);
    EXPECT_EQ(game.HexRangeCost[n.x][n.y], 0) << d;
  }
  EXPECT_EQ(controls.executeCaption, "DON'T ENTRENCH");
  EXPECT_EQ(controls.cancel, ButtonChange::Keep) << "no cancel button";
}

// Skill of 100 against a cost of 100 needs 2 MP, so a unit with 1 MP is refused and the order
// stays armed.
TEST_F(EntrenchTest, SkillEqualToCostNeedsTwoPoints) {
  game.UnitMP[f] = 1;
  clickSide(side3);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"You need at least 2 MP to do that."});
  EXPECT_EQ(game.OrderEntrench, 1);
}

// Total skill is skillPerTroop times 10 troops; left is the MP expected after building. For
// example, {40, 3, 2} has 400 skill and spends 1 MP, while {10, 2, 0} has exactly 100 skill and
// spends 2.
struct EntrenchCase {
  int32_t skillPerTroop;  // 10 troops
  int32_t mp;
  int32_t left;
};

void PrintTo(const EntrenchCase& c, std::ostream* os) { *os << "skill " << c.skillPerTroop << ", " << c.mp << " MP"; }

const EntrenchCase kEntrenchCostCases[] = {{40, 3, 2}, {40, 1, 0}, {10, 2, 0}, {50, 4, 3}};

class EntrenchCost : public EntrenchTest, public ::testing::WithParamInterface<EntrenchCase> {};

TEST_P(EntrenchCost, MovementPointsLeftAfterBuilding) {
  const EntrenchCase& c = GetParam();
  // Both values are packed into one trace number: skill 40 with 3 MP traces as 4003.
  SCOPED_TRACE(c.skillPerTroop * 100 + c.mp);
  game.TypeData[types.infantry][12] = c.skillPerTroop;
  game.UnitMP[f] = c.mp;
  // The single yes answers the supply question that the first assertion checks.
  ui.yesNoAnswers = {true};
  clickSide(side3);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Do you want to spend 100 Supply Points to build a level 1 fortification?"});
  EXPECT_EQ(game.UnitMP[f], c.left);
  EXPECT_EQ(game.HexEntrench[5][5][3], 1);
  // Only the SHQ pays: 1000 - 100 = 900.
  EXPECT_EQ(game.UnitSupply[shq], 900);
  EXPECT_EQ(game.OrderEntrench, 0);
  EXPECT_EQ(game.SelX, 5);
  const HexXY facing = side3;
  // Only this hex's side is built; the neighbour's facing side, direction 6 from side3, stays at
  // 0.
  EXPECT_EQ(game.HexEntrench[facing.x][facing.y][6], 0);
}

INSTANTIATE_TEST_SUITE_P(EntrenchTest, EntrenchCost, ::testing::ValuesIn(kEntrenchCostCases));

// Each click breaks one condition and restores it before the next, so each message comes from a
// single cause: 90 skill against 100, 99 supply against 100, then a side already at level 3.
TEST_F(EntrenchTest, Refusals) {
  game.TypeData[types.infantry][12] = 9;
  clickSide(side3);
  game.TypeData[types.infantry][12] = 10;
  game.UnitSupply[shq] = 99;
  clickSide(side3);
  game.UnitSupply[shq] = 1000;
  game.HexEntrench[5][5][3] = 3;
  clickSide(side3);
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{
                "Only units with infantry with enough engineer skill can build fortifications. You need 100 skill "
                "points, and you only have: 90",
                "Not enough supply in SHQ to construct this level of entrenchment. Supply needed is 100 of which 0 "
                "would have been penalty points for not having enough engineer skill.",
                "Maximum level of entrenchment (level 3) is reached already."}));
  EXPECT_EQ(game.OrderEntrench, 1);
}

// With the side already at level 1, the next build is level 2 and is priced by EntrenchCostLevel2.
// Skill 20 × 10 = 200 covers 150, and the no answer leaves the level and the order as they were.
TEST_F(EntrenchTest, SecondLevelCostsItsOwnParameterAndNoAnswerKeepsItPending) {
  game.HexEntrench[5][5][3] = 1;
  setEngineVar(Ev::EntrenchCostLevel2, 150);
  game.TypeData[types.infantry][12] = 20;
  ui.yesNoAnswers = {false};
  clickSide(side3);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Do you want to spend 150 Supply Points to build a level 2 fortification?"});
  EXPECT_EQ(game.OrderEntrench, 1);
  EXPECT_EQ(game.HexEntrench[5][5][3], 1);
}

TEST_F(EntrenchTest, WithoutAnSHQAboveOrAFarHexNothingIsSaid) {
  game.UnitHQ[thq] = 0;
  clickSide(side3);
  // Hex 9,9 is not a neighbour of 5,5, so this click is ignored silently as well.
  select(9, 9, 0);
  clickEntrench();
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_EQ(game.OrderEntrench, 1);
}

// Even at a cost of 0, zero skill leaves the side unbuilt and the order armed.
TEST_F(EntrenchTest, ZeroCostNeverBuildsWithoutSkill) {
  setEngineVar(Ev::EntrenchCostLevel1, 0);
  game.TypeData[types.infantry][12] = 0;
  clickSide(side3);
  EXPECT_EQ(game.HexEntrench[5][5][3], 0);
  EXPECT_EQ(game.OrderEntrench, 1);
}

TEST_F(EntrenchTest, ClickOnOrderHexOrExecuteButtonEnds) {
  // Clicking the order's own hex ends the order.
  clickSide({5, 5});
  EXPECT_EQ(game.OrderEntrench, 0);
  select(5, 5, 1);
  clickEntrench();
  ASSERT_EQ(game.OrderEntrench, 1);
  select(side3.x, side3.y, 0);
  BattleRecorder report;
  // The execute button also ends a re-armed order and puts the selection and its mark back on 5,5,
  // although side3 was selected.
  Command8_Click(report);
  EXPECT_EQ(game.OrderEntrench, 0);
  EXPECT_EQ(game.SelX, 5);
  EXPECT_EQ(game.PrevSelX, 5);
}

}  // namespace
