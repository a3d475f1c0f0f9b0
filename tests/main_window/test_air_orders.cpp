/*
 * Drives the four air orders (air supply, airlift or airdrop, strategic bombing and interdiction)
 * on a combat fixture and checks what each does to the game state, the messages and the sounds. An
 * air wing always waits in the order hex (2, 2) and the selection (6, 6) is the target. Each order
 * function takes a BattleRecorder and returns an AirOrderEnd: Done, Lost, or Pending when it
 * refuses. Refusal tables run through expectRefusals, which rebuilds the whole fixture before each
 * case. The closing suites hook the panel and hex redraws to check that they come only after the
 * order flag has been cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "combat/combat_fixture.h"
#include "main_window/air_orders_rules.h"
#include "main_window/order_executor.h"
#include "state/movement_allowance.h"
#include "support/scripted_frontend.h"
#include "turn/range_overlay.h"

namespace {

// Regime 1's air wing stands at (2, 2); the selected hex is (6, 6), within
// reach at range cost 7 unless a test says otherwise.
struct RefusalCase {
  // Passed to SCOPED_TRACE, so a failing case is reported by this name.
  const char* name;
  // Runs on the rebuilt fixture after the order flag has been armed, and changes just enough to
  // bring about the refusal.
  std::function<void()> arrange;
  const char* message;  // nullptr: refused without a word
};

// Base for every air order suite; subclasses place their own wing as unit 1 and their other units
// on top of this SetUp.
class AirOrdersTest : public CombatTest {
 protected:
  // Gathers the battle report; any line in it counts as a flight (see flew), so each refusal case
  // starts it empty.
  BattleRecorder rec;
  static constexpr int kAce = 20;  // a fighter type of Dogfight 50

  // Every hex except the target is priced out of reach at 999, so a case that sets (6, 6) back to
  // 999 is enough to make the target unreachable.
  void SetUp() override {
    CombatTest::SetUp();
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.HexRangeCost[x][y] = 999;
    game.HexRangeCost[6][6] = 7;
    game.OrderHexX = 2;
    game.OrderHexY = 2;
    game.OrderHexSlot = 1;
    game.SelX = 6;
    game.SelY = 6;
    game.SelSlot = 1;
    game.SoundFile[13] = "air.wav";
    game.TypeData[kTransporter][2] = 3;  // 10 transporters carry 30
    game.TypeData[kInf][11] = 1;
    defineType(kAce, "Aces", 2, 1, {{15, 10}, {18, 50}}, 20);
    // (8, 8) is an enemy hex next to the target, where the enemy aces of the two helpers below are
    // placed as unit 30 of regime 2.
    game.HexOwner[8][8] = 2;
  }

  // An enemy ace near the target shoots down the wing's one escort fighter
  // and 5 of its transporters in round 1, and falls to the escort.
  static void halfTheTransportersFall() {
    // Only valid once a subclass SetUp has built unit 1; this turns its first troop slot into one
    // escort fighter, which trades itself for the single ace.
    game.UnitInfType[1] = kFighter;
    game.UnitInfQty[1] = 1;
    unit(30, 2, 2, troops({{kAce, 1}}), 8, 8);
  }
  // A hundred aces shoot down the whole wing, which the orders report as Lost.
  static void everyTransporterFalls() { unit(30, 2, 2, troops({{kAce, 100}}), 8, 8); }

  // No battle line at all means the wing never took off.
  bool flew() const { return !rec.lines.empty(); }

  // Each case, on a fresh fixture, is refused: nothing flies, the order stays
  // pending and its message (or none) is shown.
  template <std::size_t N>
  void expectRefusals(const RefusalCase (&cases)[N], int32_t& flag, AirOrderEnd (*order)(BattleReport&)) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Each case calls SetUp again on the same fixture object, so it starts from SetUp's state
      // and not from what the previous case left; rec and the shown messages are not part of SetUp
      // and are cleared by hand.
      SetUp();
      rec = {};
      fe.clearShown();
      // Armed before arrange, so the check after the call proves that a refusal leaves the order
      // pending rather than clearing it.
      flag = 1;
      c.arrange();
      EXPECT_EQ(order(rec), AirOrderEnd::Pending);
      EXPECT_FALSE(flew());
      EXPECT_EQ(flag, 1);
      if (c.message) {
        // A refusal with a message must show exactly that message and no other.
        EXPECT_EQ(fe.messages(), (std::vector<std::string>{c.message}));
      } else {
        EXPECT_TRUE(fe.messages().empty());
      }
    }
  }
};

// ---- air supply ------------------------------------------------------------

class AirSupplyTest : public AirOrdersTest {
 protected:
  // Receiver unit 2 in (6, 6) holds 40 infantry and no supply, so it needs 40, more than the 30
  // that ten transporters carry. Unit 3 in (3, 3) is registered as SHQ slot 1 of regime 1 and pays
  // from a stock of 100.
  void SetUp() override {
    AirOrdersTest::SetUp();
    unit(1, 1, 2, troops({{0, 0}, {kTransporter, 10}}), 2, 2);
    unit(2, 1, 0, troops({{kInf, 40}}), 6, 6);
    game.UnitSupply[2] = 0;
    game.UnitReadiness[2] = 50;
    game.UnitXP[2] = 25;
    unit(3, 1, 0, troops({{kInf, 1}}), 3, 3);
    game.UnitSHQSlot[3] = 1;
    game.RegimeSHQ[1][1] = 3;
    game.UnitSupply[3] = 100;
    game.AirSupplySHQ = 3;
    game.OrderAirSupply = 1;
  }
};

// stock is the SHQ's supply before the flight; delivered is what leaves that stock; supply and
// readiness are the receiver's values afterwards.
struct SupplyCase {
  const char* name;
  int stock;
  bool halfLost;
  int delivered;
  int supply;
  int readiness;
};

// Lets gtest name each parameter by its case name instead of dumping its bytes.
void PrintTo(const SupplyCase& c, std::ostream* os) { *os << c.name; }

// The receiver's supply is the delivered share of the 40 it needs, truncated: 30 gives 75, 15
// (five surviving transporters x 3) gives 37, and a stock of 12 gives 30.
const SupplyCase kAirSupplyDeliveryCases[] = {
    {"need 40, capacity 30", 100, false, 30, 75, 85},
    {"half the transporters lost", 100, true, 15, 37, 85},
    {"a stock of 12", 12, false, 12, 30, 56},  // + Int((12 + 5) x 0.4)
};

class AirSupplyDelivery : public AirSupplyTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(AirSupplyDelivery, DeliversWhatTheTransportersAndTheStockAllow) {
  const SupplyCase& c = GetParam();
  SCOPED_TRACE(c.name);
  game.UnitSupply[3] = c.stock;
  if (c.halfLost) halfTheTransportersFall();
  // The receiver's full allowance is measured with calcSlotMP, and the old MP are put back so that
  // the order's own recalculation is what the test sees.
  int32_t fullMP = 0;
  {
    const int32_t kept = game.UnitMP[2];
    calcSlotMP(6, 6, 1, false);
    fullMP = game.UnitMP[2];
    game.UnitMP[2] = kept;
  }
  EXPECT_EQ(airSupplyOrder(rec), AirOrderEnd::Done);
  // The transporters shot down come out of the wing's stock, so 5 are left when half fall.
  EXPECT_EQ(game.UnitMobQty[1], c.halfLost ? 5 : 10);
  EXPECT_EQ(game.UnitSupply[3], c.stock - c.delivered);
  EXPECT_EQ(game.UnitSupply[2], c.supply);
  EXPECT_EQ(game.UnitReadiness[2], c.readiness);
  // MP scale with the new readiness, truncated: readiness 85 gives 85% of the full allowance.
  EXPECT_EQ(game.UnitMP[2], fullMP * c.readiness / 100);
  EXPECT_EQ(game.UnitMP[1], 4);  // 7 - (Int(7 / 3) + 1)
  EXPECT_EQ(game.OrderAirSupply, 0);
  // Once the order ends, the selection goes back to the wing's hex (2, 2).
  EXPECT_EQ(game.SelX, 2);
  EXPECT_EQ(game.SelY, 2);
  ASSERT_FALSE(fe.sounds().empty());
  EXPECT_EQ(fe.sounds().back(), "air.wav");
  EXPECT_TRUE(fe.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(AirSupplyTest, AirSupplyDelivery, ::testing::ValuesIn(kAirSupplyDeliveryCases));

// From 90, the gain from the supplies would pass 100, so it is cut to 100.
TEST_F(AirSupplyTest, ReadinessNeverPassesAHundred) {
  game.UnitReadiness[2] = 90;
  EXPECT_EQ(airSupplyOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.UnitReadiness[2], 100);
}

// Readiness a file may set at the top of 32 bits: the gain from the supplies
// stops at 100 instead of wrapping round below 0.
TEST_F(AirSupplyTest, ReadinessAtTheTopOf32BitsStaysAtAHundred) {
  game.UnitReadiness[2] = INT32_MAX;
  EXPECT_EQ(airSupplyOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.UnitReadiness[2], 100);
}

// On a total loss the SHQ keeps its whole stock, the receiver gets nothing and wing unit 1 has no
// regime left, yet the order flag is still cleared and the selection is still moved back.
TEST_F(AirSupplyTest, DisasterWhenEveryTransporterFalls) {
  everyTransporterFalls();
  EXPECT_EQ(airSupplyOrder(rec), AirOrderEnd::Lost);
  EXPECT_EQ(fe.messages(), (std::vector<std::string>{"Disaster! All transport and cargo lost."}));
  EXPECT_EQ(game.UnitSupply[3], 100);
  EXPECT_EQ(game.UnitSupply[2], 0);
  EXPECT_EQ(game.UnitRegime[1], 0);
  EXPECT_EQ(game.OrderAirSupply, 0);
  EXPECT_EQ(game.SelX, 2);
}

// The cases cover reach, ownership, the receiver, the SHQ, the cargo type and the slot; only some
// of them explain themselves to the player.
TEST_F(AirSupplyTest, Refusals) {
  const RefusalCase cases[] = {
      {"out of reach", [] { game.HexRangeCost[6][6] = 999; }, "You cannot do this from a hex that is out of supply."},
      {"a hex of another regime", [] { game.HexOwner[6][6] = 2; }, nullptr},
      {"a receiver still in supply", [] { game.UnitSupply[2] = 10; },
       "You can only use airsupply to supply units that are fully out of supply."},
      {"an empty stock", [] { game.UnitSupply[3] = 0; }, nullptr},
      {"no SHQ behind the order", [] { game.AirSupplySHQ = 0; }, nullptr},
      {"a unit that is no SHQ", [] { game.UnitSHQSlot[3] = 0; }, nullptr},
      {"no cargo aircraft", [] { game.UnitMobQty[1] = 0; }, "You can only use cargo aircraft to airsupply."},
      {"a receiver without troops", [] { game.UnitInfQty[2] = 0; }, nullptr},
      {"an empty slot", [] { game.SelSlot = 2; }, nullptr},
  };
  // The flag goes in by reference, so expectRefusals can arm it and then check it on the live game
  // state.
  expectRefusals(cases, game.OrderAirSupply, airSupplyOrder);
}

// ---- airlift and airdrop ---------------------------------------------------

class AirliftTest : public AirOrdersTest {
 protected:
  // A range cost of 4 lets the wing keep 3 of its 7 MP. Unit 2, with 25 infantry, shares the
  // wing's hex in slot 2 and is the cargo named by AirliftUnit.
  void SetUp() override {
    AirOrdersTest::SetUp();
    game.HexRangeCost[6][6] = 4;
    unit(1, 1, 2, troops({{0, 0}, {kTransporter, 10}}), 2, 2);
    unit(2, 1, 0, troops({{kInf, 25}}), 2, 2);
    game.AirliftUnit = 2;
    game.OrderAirlift = 1;
  }
};

// With half the transporters lost, the troops that land are Int(25 x 5 / 10) = 12; the formation
// lands in slot 1 of the target with no MP left.
TEST_F(AirliftTest, CarriesWhatTheSurvivingTransportersCan) {
  halfTheTransportersFall();
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.UnitInfQty[2], 12);
  EXPECT_EQ(game.HexUnit[6][6][1], 2);
  EXPECT_EQ(game.HexUnit[2][2][2], 0);
  EXPECT_EQ(game.UnitMP[2], 0);
  EXPECT_EQ(game.UnitReadiness[2], 80);
  EXPECT_EQ(game.UnitMP[1], 3);  // 7 - range cost 4
  EXPECT_EQ(game.OrderAirlift, 0);
  EXPECT_EQ(game.SelX, 2);
  EXPECT_EQ(game.SelY, 2);
  EXPECT_EQ(fe.sounds().back(), "air.wav");
}

// From 25, the landing's loss would go below 10, so readiness stops at 10.
TEST_F(AirliftTest, ReadinessAfterALandingStaysAtLeastTen) {
  game.UnitReadiness[2] = 25;
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.UnitReadiness[2], 10);
}

// Readiness a file may set at the lowest 32-bit value: the landing's loss
// stops at the floor of 10 instead of wrapping round to a high readiness.
TEST_F(AirliftTest, ReadinessAtTheLowest32BitValueLandsAtTen) {
  game.UnitReadiness[2] = INT32_MIN;
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.UnitReadiness[2], 10);
}

// Landing in an empty enemy town changes its owner and clears both its supply SHQ and its
// production setting.
TEST_F(AirliftTest, TakesAnEmptyEnemyTownAndItsSupplyAndProductionEnd) {
  game.HexOwner[6][6] = 2;
  game.HexPopulation[6][6] = 500;
  game.HexSupplySHQ[6][6] = 33;
  game.HexProdSetting[6][6] = 5;
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.HexOwner[6][6], 1);
  EXPECT_EQ(game.HexSupplySHQ[6][6], 0);
  EXPECT_EQ(game.HexProdSetting[6][6], 0);
  EXPECT_EQ(game.HexUnit[6][6][1], 2);
}

// Two own formations already hold slots 1 and 2, so the lifted one takes the last free slot.
TEST_F(AirliftTest, OwnHexWithTwoUnitsTakesItIntoSlotThree) {
  unit(5, 1, 0, troops({{kInf, 5}}), 6, 6);
  unit(6, 1, 0, troops({{kInf, 5}}), 6, 6);
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.HexUnit[6][6][3], 2);
}

// Here the wing sits in slot 2 above the cargo in slot 1; when the cargo leaves, the stack closes
// up, so the wing moves to slot 1 and slot 2 is empty.
TEST_F(AirliftTest, WingMovesUpWhenTheFormationBelowItLeaves) {
  game.HexUnit[2][2][1] = 2;
  game.HexUnit[2][2][2] = 1;
  game.OrderHexSlot = 2;
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.HexUnit[2][2][1], 1);
  EXPECT_EQ(game.HexUnit[2][2][2], 0);
  EXPECT_EQ(game.UnitMP[1], 3);
}

// The troops are lost before landing, so the wing's 7 MP stay untouched and the target hex stays
// empty.
TEST_F(AirliftTest, LostWhenNoTroopIsLeftAfterTheShareOfTheLosses) {
  game.UnitInfQty[2] = 1;  // Int(1 x 5 / 10) = 0
  halfTheTransportersFall();
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Lost);
  EXPECT_EQ(fe.messages(), (std::vector<std::string>{"All troops in airlift destroyed."}));
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.HexUnit[2][2][2], 0);
  EXPECT_EQ(game.HexUnit[6][6][1], 0);
  EXPECT_EQ(game.UnitMP[1], 7);
  EXPECT_EQ(game.OrderAirlift, 0);
}

TEST_F(AirliftTest, LostWithTheTransporters) {
  everyTransporterFalls();
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Lost);
  EXPECT_EQ(fe.messages(), (std::vector<std::string>{"All troops in airlift destroyed."}));
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.HexUnit[2][2][1], 0);  // the wing went too, the stack is empty
  EXPECT_EQ(game.HexUnit[2][2][2], 0);
}

// A lost theatre HQ is taken out of the regime's THQ list, and any unit that reported to it (unit
// 7) loses its HQ link.
TEST_F(AirliftTest, LostHeadquartersLeavesItsCommandList) {
  game.UnitIsTHQ[2] = 1;
  game.RegimeTHQ[1][1] = 2;
  unit(7, 1, 0, troops({{kInf, 5}}), 4, 4);
  game.UnitHQ[7] = 2;
  everyTransporterFalls();
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Lost);
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.UnitHQ[7], 0);
  EXPECT_EQ(game.RegimeTHQ[1][1], 0);
}

// None of these refusals shows a message; they differ only in what stops the flight.
TEST_F(AirliftTest, Refusals) {
  const RefusalCase cases[] = {
      {"out of reach", [] { game.HexRangeCost[6][6] = 999; }, nullptr},
      {"a full own hex",
       [] {
         unit(5, 1, 0, troops({{kInf, 5}}), 6, 6);
         unit(6, 1, 0, troops({{kInf, 5}}), 6, 6);
         unit(7, 1, 0, troops({{kInf, 5}}), 6, 6);
       },
       nullptr},
      {"nothing to carry", [] { game.AirliftUnit = 0; }, nullptr},
      {"the formation left the wing's hex",
       [] {
         // Unit 2 is moved to (3, 3), so the wing's hex no longer holds the cargo.
         game.HexUnit[2][2][2] = 0;
         game.HexUnit[3][3][1] = 2;
       },
       nullptr},
  };
  // The last case leaves unit 2 in (3, 3) slot 1, which the check after this call reads.
  expectRefusals(cases, game.OrderAirlift, airliftOrder);
  // In the case above the unit in slot 3 of the wing's hex, if any, is not touched.
  EXPECT_EQ(game.HexUnit[3][3][1], 2);
}

class AirdropSeed : public AirliftTest, public ::testing::WithParamInterface<int> {};

// The battle's outcome depends on the random seed, so only the outcome-free facts are checked
// without a condition: a battle started and the wing paid its range cost.
TEST_P(AirdropSeed, AirdropIntoAHeldEnemyHexFightsAndNeverOverwritesADefender) {
  const int seed = GetParam();
  game.HexOwner[6][6] = 2;
  // The defender has 200 infantry in its first troop slot and 100 tanks in its fourth, with the
  // slots between them left empty.
  unit(9, 2, 0, troops({{kInf, 200}, {0, 0}, {0, 0}, {kTank, 100}}), 6, 6);
  randomize(seed);
  EXPECT_EQ(airliftOrder(rec), AirOrderEnd::Done);
  EXPECT_TRUE(std::find(rec.texts().begin(), rec.texts().end(), "Initiating Battle") != rec.texts().end());
  EXPECT_EQ(game.UnitMP[1], 3);  // the wing pays before the jump
  EXPECT_EQ(game.OrderUnload, 0);
  EXPECT_EQ(game.OrderHexX, 2);
  EXPECT_EQ(game.OrderHexY, 2);
  // If the defender survives, the jumpers must not appear in any of its slots; if they survived
  // too, they are back in slot 2 of the wing's hex.
  if (game.UnitRegime[9] == 2) {
    // The defender holds: the hex stays its own and the jumpers are not in it.
    EXPECT_EQ(game.HexOwner[6][6], 2);
    for (int s = 1; s <= 3; ++s) EXPECT_NE(game.HexUnit[6][6][s], 2);
    if (game.UnitRegime[2] == 1) EXPECT_EQ(game.HexUnit[2][2][2], 2);
  }
  // Jumpers that were destroyed must be gone from every slot of the wing's hex as well.
  if (game.UnitRegime[2] == 0) {
    for (int s = 1; s <= 3; ++s) EXPECT_NE(game.HexUnit[2][2][s], 2);
  }
}

// Range(1, 6) runs seeds 1 to 5.
INSTANTIATE_TEST_SUITE_P(AirliftTest, AirdropSeed, ::testing::Range(1, 6));

struct ParadropCase {
  const char* name;
  int noParadrop;  // AirliftNoParadrop, as arming the airlift set it
  bool enemyHeld;  // an enemy formation in the hidden destination
  // Whether calcMoveRange should put the destination within reach, and so whether the order should
  // fly.
  bool reached;
};

void PrintTo(const ParadropCase& c, std::ostream* os) { *os << c.name; }

const ParadropCase kParadropReachCases[] = {
    {"paratroops into a hidden enemy hex", 0, true, true},
    {"no paradrop capacity: the hidden hex is out of reach", 1, true, false},
    {"no paradrop capacity: an own hex in sight", 1, false, true}
};

class ParadropReach : public AirliftTest, public ::testing::WithParamInterface<ParadropCase> {};

// Everything is visible except, in the enemy cases, the destination (4, 2), so only the paradrop
// flag decides whether a hidden hex may be reached.
TEST_P(ParadropReach, ParadropCapacityDecidesWhetherAHiddenHexCanBeReached) {
  const ParadropCase& c = GetParam();
  SCOPED_TRACE(c.name);
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) game.HexVisible[x][y] = 1;
  game.SelX = 4;
  game.SelY = 2;
  if (c.enemyHeld) {
    game.HexVisible[4][2] = 0;
    game.HexOwner[4][2] = 2;
    unit(9, 2, 0, troops({{kInf, 1}}), 4, 2);
  }
  game.AirliftNoParadrop = c.noParadrop;
  // Reach comes from a real range calculation here, not from the 999 grid set up by the base
  // SetUp.
  calcMoveRange(true);
  // A range cost below 999 counts as reachable.
  EXPECT_EQ(game.HexRangeCost[4][2] < 999, c.reached);
  EXPECT_EQ(airliftOrder(rec), c.reached ? AirOrderEnd::Done : AirOrderEnd::Pending);
  EXPECT_EQ(flew(), c.reached);
  if (c.reached && c.enemyHeld) {
    const auto t = rec.texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "Initiating Battle"), t.end());
  }
  if (c.reached && !c.enemyHeld) EXPECT_EQ(game.HexUnit[4][2][1], 2);
}

INSTANTIATE_TEST_SUITE_P(AirliftTest, ParadropReach, ::testing::ValuesIn(kParadropReachCases));

// ---- a lost flight ends the press ------------------------------------------

struct LostFlightCase {
  const char* name;
  // Pointer to the GameState member that arms the order under test, so one test body serves both
  // orders.
  int32_t GameState::*flag;
  const char* message;
};

void PrintTo(const LostFlightCase& c, std::ostream* os) { *os << c.name; }

const LostFlightCase kLostFlightCases[] = {
    {"air supply", &GameState::OrderAirSupply, "Disaster! All transport and cargo lost."},
    {"airlift", &GameState::OrderAirlift, "All troops in airlift destroyed."},
};

class LostFlight : public AirOrdersTest, public ::testing::WithParamInterface<LostFlightCase> {};

// Both orders are fully set up but only one is armed, and every transporter falls, so
// Command8_Click should run that flight, show its loss message and clear its flag. PaintRegimeOn
// still being 1 afterwards is taken as the sign that the press stopped before its later step.
TEST_P(LostFlight, ALostFlightEndsThePressThatRanIt) {
  const LostFlightCase& c = GetParam();
  SCOPED_TRACE(c.name);
  {
    fe.clearShown();
    unit(1, 1, 2, troops({{0, 0}, {kTransporter, 10}}), 2, 2);
    unit(2, 1, 0, troops({{kInf, 40}}), 6, 6);
    unit(3, 1, 0, troops({{kInf, 1}}), 3, 3);
    game.UnitSupply[2] = 0;
    game.UnitSHQSlot[3] = 1;
    game.RegimeSHQ[1][1] = 3;
    game.UnitSupply[3] = 100;
    game.AirSupplySHQ = 3;
    unit(4, 1, 0, troops({{kInf, 25}}), 2, 2);
    game.AirliftUnit = 4;
    everyTransporterFalls();
    // Arms only the order named by the case, through the member pointer.
    game.*c.flag = 1;
    // A step that comes later in the same press, and that nothing refuses.
    game.PaintRegimeOn = 1;
    Command8_Click(rec);
    EXPECT_EQ(fe.messages(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(game.*c.flag, 0);
    EXPECT_EQ(game.PaintRegimeOn, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(AirOrdersTest, LostFlight, ::testing::ValuesIn(kLostFlightCases));

// ---- strategic bombing and interdiction -----------------------------------

class StrikeOrderTest : public AirOrdersTest {
 protected:
  // The target becomes an enemy town of 1000 people (landscape 3), and the wing carries 10 bombers
  // in its third troop slot.
  void SetUp() override {
    AirOrdersTest::SetUp();
    game.HexOwner[6][6] = 2;
    game.HexLandscape[6][6] = 3;
    game.HexPopulation[6][6] = 1000;
    unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 10}}), 2, 2);
  }
};

// Both strikes need 2 MP on the wing itself. In the carrier case the wing rides as cargo of unit
// 4, and the carrier's 7 MP do not make up for the wing's 1.
TEST_F(StrikeOrderTest, StrategicBombingRefusals) {
  const RefusalCase cases[] = {
      {"out of reach", [] { game.HexRangeCost[6][6] = 999; }, nullptr},
      {"an own town", [] { game.HexOwner[6][6] = 1; }, nullptr},
      {"one movement point", [] { game.UnitMP[1] = 1; }, "Unit does not have 2 MP left."},
      {"not a town", [] { game.HexLandscape[6][6] = 1; }, "You can only strategicly bomb Towns!"},
      {"the carrier's points do not count",
       [] {
         game.HexUnit[2][2][1] = 4;
         unit(4, 1, 1, troops({{0, 0}, {0, 0}, {kCarrier, 1}}));
         game.UnitCargo[4] = 1;
         game.UnitMP[4] = 7;
         game.UnitMP[1] = 1;
       },
       "Unit does not have 2 MP left."},
  };
  expectRefusals(cases, game.OrderStratBomb, strategicBombingOrder);
}

// Aboard a carrier whose own MP are 0, a wing with exactly 2 MP may still bomb, and it ends with
// none left.
TEST_F(StrikeOrderTest, StrategicBombingFromACarrierFliesTheWingAboard) {
  game.HexUnit[2][2][1] = 4;
  unit(4, 1, 1, troops({{0, 0}, {0, 0}, {kCarrier, 1}}));
  game.UnitCargo[4] = 1;
  game.UnitMP[4] = 0;
  game.UnitMP[1] = 2;
  game.OrderStratBomb = 1;
  EXPECT_EQ(strategicBombingOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.HexDamage[6][6], 10);  // 100 strength on 1000 people
  EXPECT_EQ(game.UnitMP[1], 0);
  EXPECT_EQ(game.OrderStratBomb, 0);
  EXPECT_EQ(game.SelX, 2);
  EXPECT_EQ(game.SelY, 2);
}

// Each case but the first puts an enemy formation in the target, because an empty slot is itself a
// refusal.
TEST_F(StrikeOrderTest, InterdictionRefusals) {
  const RefusalCase cases[] = {
      {"an empty slot", [] {}, nullptr},
      {"out of reach", [] { unit(9, 2, 0, troops({{kInf, 10}}), 6, 6); game.HexRangeCost[6][6] = 999; }, nullptr},
      {"an own hex", [] { unit(9, 2, 0, troops({{kInf, 10}}), 6, 6); game.HexOwner[6][6] = 1; }, nullptr},
      {"a strategic HQ",
       [] {
         unit(9, 2, 0, troops({{kInf, 10}}), 6, 6);
         game.UnitSHQSlot[9] = 1;
       },
       nullptr},
      {"one movement point", [] { unit(9, 2, 0, troops({{kInf, 10}}), 6, 6); game.UnitMP[1] = 1; },
       "Unit does not have 2 MP left."},
  };
  expectRefusals(cases, game.OrderInterdict, interdictionOrder);
}

// The landscape is set to 1, so the target no longer counts as a town, while the bombers are given
// a value in type field 4.
TEST_F(StrikeOrderTest, InterdictionStrikesAndEnds) {
  game.TypeData[kBomber][4] = 10;
  unit(9, 2, 0, troops({{kInf, 100}}), 6, 6);
  game.HexLandscape[6][6] = 1;
  game.OrderInterdict = 1;
  EXPECT_EQ(interdictionOrder(rec), AirOrderEnd::Done);
  EXPECT_EQ(game.UnitInfQty[9], 95);  // 100 soft on 2 x 10 hit points
  EXPECT_EQ(game.OrderInterdict, 0);
  EXPECT_EQ(game.SelX, 2);
  EXPECT_EQ(game.UnitMP[1], 1);
}

// ---- what the map and the panel show once an order has ended ---------------

// Notes, for every drawing of the panel, whether an air order was still
// pending (the panel then hides the order buttons and keeps the order's hint),
// and, for every drawing of a hex, whether the hex was selected then and
// whether a strike was still pending (its river sides then follow the reach).
class DrawWatch {
 public:
  struct HexDrawing {
    int x, y;
    bool selected;
  };
  int panels = 0;
  int panelsWithOrderPending = 0;
  int hexesWithStrikePending = 0;
  std::vector<HexDrawing> hexes;

  // Hooks the drawing calls and reads the global game state at the moment of each drawing, so the
  // counts show what was pending while it happened.
  explicit DrawWatch(ScriptedFrontend& ui) {
    ui.hooks[ScriptedFrontend::Kind::RedrawInfoPanel] = [this](const ScriptedFrontend::Call&) {
      ++panels;
      if (game.OrderAirSupply > 0 || game.OrderAirlift > 0 || game.OrderStratBomb > 0 || game.OrderInterdict > 0)
        ++panelsWithOrderPending;
    };
    ui.hooks[ScriptedFrontend::Kind::RedrawHex] = [this](const ScriptedFrontend::Call& call) {
      hexes.push_back({call.x, call.y, call.x == game.SelX && call.y == game.SelY});
      if (game.OrderStratBomb > 0 || game.OrderInterdict > 0) ++hexesWithStrikePending;
    };
  }
  // The last drawing of the hex, if any, left it without the selection frame.
  bool lastDrawnUnselected(int x, int y) const {
    for (auto it = hexes.rbegin(); it != hexes.rend(); ++it)
      if (it->x == x && it->y == y) return !it->selected;
    // A hex that was never drawn does not count as drawn unselected.
    return false;
  }
};

struct EndingCase {
  const char* name;
  bool everyTransporterLost;
  AirOrderEnd end;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

// The panel must be drawn at least once, and never while any of the four air order flags was still
// set.
void expectPanelAfterTheOrder(const DrawWatch& watch) {
  EXPECT_GT(watch.panels, 0);
  EXPECT_EQ(watch.panelsWithOrderPending, 0);
}

const EndingCase kAirSupplyEndingCases[] = {{"delivered", false, AirOrderEnd::Done}, {"every transporter lost", true, AirOrderEnd::Lost}};

class AirSupplyEnding : public AirSupplyTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AirSupplyEnding, PanelIsDrawnOnceTheOrderHasEnded) {
  const EndingCase& c = GetParam();
  SCOPED_TRACE(c.name);
  if (c.everyTransporterLost) everyTransporterFalls();
  // The watch hooks a ScriptedFrontend made after SetUp, so only the drawings made during the
  // order are counted.
  ScriptedFrontend drawn;
  DrawWatch watch{drawn};
  EXPECT_EQ(airSupplyOrder(rec), c.end);
  expectPanelAfterTheOrder(watch);
}

INSTANTIATE_TEST_SUITE_P(AirSupplyTest, AirSupplyEnding, ::testing::ValuesIn(kAirSupplyEndingCases));

const EndingCase kAirliftEndingCases[] = {{"landed", false, AirOrderEnd::Done}, {"every transporter lost", true, AirOrderEnd::Lost}};

class AirliftEnding : public AirliftTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AirliftEnding, PanelIsDrawnOnceTheOrderHasEnded) {
  const EndingCase& c = GetParam();
  SCOPED_TRACE(c.name);
  if (c.everyTransporterLost) everyTransporterFalls();
  ScriptedFrontend drawn;
  DrawWatch watch{drawn};
  EXPECT_EQ(airliftOrder(rec), c.end);
  expectPanelAfterTheOrder(watch);
}

INSTANTIATE_TEST_SUITE_P(AirliftTest, AirliftEnding, ::testing::ValuesIn(kAirliftEndingCases));

class StrikeEnding : public StrikeOrderTest, public ::testing::WithParamInterface<bool> {};

// The same checks serve both strikes; the interdiction branch first places the enemy target that
// it needs.
TEST_P(StrikeEnding, MapAndPanelAreDrawnOnceTheOrderHasEnded) {
  const bool interdiction = GetParam();
  SCOPED_TRACE(interdiction ? "interdiction" : "strategic bombing");
  const auto fly = [this, interdiction] {
    if (!interdiction) {
      game.OrderStratBomb = 1;
      return strategicBombingOrder(rec);
    }
    unit(9, 2, 0, troops({{kInf, 100}}), 6, 6);
    game.OrderInterdict = 1;
    return interdictionOrder(rec);
  };
  ScriptedFrontend drawn;
  DrawWatch watch{drawn};
  EXPECT_EQ(fly(), AirOrderEnd::Done);
  expectPanelAfterTheOrder(watch);
  // The selection has gone back to (2, 2), so the target's last drawing must be without the
  // selection frame.
  EXPECT_TRUE(watch.lastDrawnUnselected(6, 6));
  EXPECT_EQ(watch.hexesWithStrikePending, 0);
}

// Bool runs strategic bombing (false) and then interdiction (true).
INSTANTIATE_TEST_SUITE_P(StrikeOrderTest, StrikeEnding, ::testing::Bool());

}  // namespace
