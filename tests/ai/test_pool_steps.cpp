/*
 * Tests the AI steps that act on SHQ pools: new bomber and fighter wings, random transfers between
 * SHQs, new formations made from pool stock, merges of fleets, and a computer turn whose first
 * random draw is fixed. Each fixture builds a small map with buildAiMap and places units and pool
 * stock through the support helpers. The steps read and write the global game and ai tables, which
 * the tests check afterwards. The ScriptedFrontend records the AI log lines, message windows and
 * redraws that the steps ask for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_economy.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/ai_turn.h"
#include "combat/carry_capacity.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Kind = ScriptedFrontend::Kind;

// Reads the quantity of a pool slot of an SHQ slot, with the first index fixed at 1.
int32_t poolQty(int32_t slot, int32_t poolSlot) { return game.SHQPoolQty[1][slot][poolSlot]; }

// ---- air wings --------------------------------------------------------------

// Regime 1's land in three areas by columns (x 1..3, 4..6, 7..9), an enemy
// area 4 beyond; the SHQ stands in area 1. Towns at (2,2), (5,2) and (8,2).
class AirWings : public ::testing::Test {
protected:
  void SetUp() override {
    // The map has towns at (2,2), (5,2) and (8,2), and regime 2 holds column 10.
    buildAiMap({"1111111112", "1A11A11A12", "1111111112", "1111111112"});
    clearAIMaps();
    ai.AreaCount = 4;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 4; ++y) game.HexArea[x][y] = int16_t(x == 10 ? 4 : 1 + (x - 1) / 3);
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b) ai.AreaDistLand.set(a, b, int16_t(a == b ? 2 : a > b ? a - b : b - a));
    types = addStockTypes();
    shq = placeAiSHQ(1, 1, 1, 1);
    // The points that a new wing is paid from.
    game.RegimePP[1] = 50;
  }

  int32_t addFront(int32_t own, int32_t value) {
    const int32_t f = ++ai.FrontCount;
    // Each front gets its own enemy area, 10 + f, so the target values of different fronts never
    // overwrite each other.
    const int32_t enemy = 10 + f;
    ai.FrontOwnArea.at(f) = own;
    ai.FrontEnemyArea.at(f) = enemy;
    ai.AreaTargetValue.at(enemy) = value;
    return f;
  }

  ScriptedFrontend ui;
  StockTypes types{};
  int32_t shq = 0;
};

TEST_F(AirWings, TheLastBomberSlotGoesToANewWingInTheFirstTownOfTheBestFront) {
  addFront(2, 50);
  addFront(3, 80);
  // Pool slot 4 and pool slot 9 both hold bombers.
  setAiPool(1, 4, types.bomber, 5);
  setAiPool(1, 9, types.bomber, 7);
  setAiPool(1, 12, types.fighter, 3);
  makeBomberWings();
  // The front in area 3 is worth 80, so its first town, (8,2), gets the wing.
  const int32_t wing = game.HexUnit[8][2][1];
  ASSERT_GT(wing, 0);
  EXPECT_EQ(game.UnitTheater[wing], kAir);
  EXPECT_EQ(game.UnitArtType[wing], types.bomber);
  // The 7 bombers of the last bomber slot, slot 9, go to the wing's artillery slot.
  EXPECT_EQ(game.UnitArtQty[wing], 7);
  EXPECT_EQ(game.UnitInfQty[wing], 0);
  EXPECT_EQ(poolQty(1, 9), 0);
  EXPECT_EQ(poolQty(1, 4), 5) << "one pool slot a turn";
  // A new wing costs CostAirUnit points.
  EXPECT_EQ(game.RegimePP[1], 50 - engineVar(Ev::CostAirUnit));
  EXPECT_TRUE(ui.aiLog().empty());

  makeFighterWings();
  const int32_t second = game.HexUnit[8][2][2];
  // The bomber wing has no front, so the fighters make a second wing in hex slot 2.
  ASSERT_GT(second, 0) << "a new wing has no front yet, so another is made";
  // Fighters go to the wing's infantry slot.
  EXPECT_EQ(game.UnitInfType[second], types.fighter);
  EXPECT_EQ(game.UnitInfQty[second], 3);
}

TEST_F(AirWings, AnEmptiedPoolSlotBuysNoWing) {
  addFront(2, 50);
  const int32_t heavyBombers = addTestType({.theater = kAir, .typeClass = 3});
  // The slot keeps its type but holds nothing, so it is skipped and slot 4 is used instead.
  setAiPool(1, 9, heavyBombers, 0);  // sent away last turn; the slot keeps its type
  setAiPool(1, 4, types.bomber, 6);
  makeBomberWings();
  // The only front is area 2's, so its town (5,2) gets the wing.
  const int32_t wing = game.HexUnit[5][2][1];
  ASSERT_GT(wing, 0);
  EXPECT_EQ(game.UnitArtQty[wing], 6);
  // With slot 4 emptied too, there is no bomber stock left to buy a wing with.
  setAiPool(1, 4, types.bomber, 0);
  const int32_t units = game.UnitCount;
  makeBomberWings();
  EXPECT_EQ(game.UnitCount, units);
}

TEST_F(AirWings, EqualValuesGoToTheNearerFrontAndSixBordersAreTooFar) {
  addFront(3, 60);  // two borders away
  addFront(2, 60);  // one border away
  setAiPool(1, 1, types.fighter, 4);
  makeFighterWings();
  // The values tie at 60, so the front in area 2, one border from the SHQ's area, wins over area
  // 3.
  EXPECT_GT(game.HexUnit[5][2][1], 0);
  EXPECT_EQ(game.HexUnit[8][2][1], 0);

  // Areas 2 and 3 are moved six borders away from area 1.
  ai.AreaDistLand.set(1, 2, 6);
  ai.AreaDistLand.set(1, 3, 6);
  // The first call emptied pool slot 1, so it is filled again.
  setAiPool(1, 1, types.fighter, 4);
  const int32_t units = game.UnitCount;
  makeFighterWings();
  EXPECT_EQ(game.UnitCount, units);
  EXPECT_EQ(poolQty(1, 1), 4);
}

TEST_F(AirWings, AnOwnWingOfTheFrontBelowTheWeightLimitReceives) {
  const int32_t f = addFront(3, 60);
  const int32_t wing = placeAiWing(1, 7, 4);
  game.UnitFront[wing] = f;
  // Regime 2's wing at (7,1) is reached before the own wing at (7,4) in map order.
  const int32_t foreign = placeAiWing(2, 7, 1);  // met first in map order
  game.UnitFront[foreign] = f;
  setAiPool(1, 2, types.bomber, 3);
  makeBomberWings();
  EXPECT_EQ(game.UnitArtQty[wing], 3);
  EXPECT_EQ(game.UnitArtQty[foreign], 0) << "never another regime's wing";
  EXPECT_EQ(game.HexUnit[8][2][1], 0);

  // At the limit it takes no more: a new wing in the town.
  setEngineVar(Ev::MaxUnitWeight, calcWeight(wing));
  setAiPool(1, 2, types.bomber, 2);
  makeBomberWings();
  EXPECT_EQ(game.UnitArtQty[wing], 3);
  ASSERT_GT(game.HexUnit[8][2][1], 0);
  EXPECT_EQ(game.UnitArtQty[game.HexUnit[8][2][1]], 2);
}

TEST_F(AirWings, AWingHoldingAnotherTypeIsPassedOverLikeAFullOne) {
  // The front's wing at (7,4) flies old bombers; the pool holds a newer type.
  struct Case {
    const char* name;
    bool oldTypeLeft;  // the wing still holds the old bombers
    bool wingReceives;
  };
  for (const Case c : {Case{"another type with troops", true, false}, Case{"another type, no troops left", false, true}}) {
    SetUp();
    const int32_t f = addFront(3, 60);
    const int32_t oldBombers = addTestType({.theater = kAir, .typeClass = 3, .weight = 1});
    const int32_t wing = placeAiWing(1, 7, 4);
    game.UnitFront[wing] = f;
    // The old type stays in slot 3, with 4 troops or with none.
    setTestTroops(wing, 3, oldBombers, c.oldTypeLeft ? 4 : 0);
    setAiPool(1, 2, types.bomber, 3);
    makeBomberWings();
    // The bombers leave the pool in both cases.
    EXPECT_EQ(poolQty(1, 2), 0) << c.name << ": the stock leaves the pool";
    const int32_t made = game.HexUnit[8][2][1];
    if (c.wingReceives) {
      EXPECT_EQ(game.UnitArtType[wing], types.bomber) << c.name;
      // With no troops left, the old type is replaced and the wing takes all 3 bombers.
      EXPECT_EQ(game.UnitArtQty[wing], 3) << c.name;
      EXPECT_EQ(made, 0) << c.name;
    } else {
      EXPECT_EQ(game.UnitArtType[wing], oldBombers) << c.name;
      EXPECT_EQ(game.UnitArtQty[wing], 4) << c.name;
      // With the old bombers still present, the wing is passed over like a full one.
      ASSERT_GT(made, 0) << c.name << ": a new wing in the town";
      EXPECT_EQ(game.UnitArtType[made], types.bomber) << c.name;
      EXPECT_EQ(game.UnitArtQty[made], 3) << c.name;
    }
  }
}

TEST_F(AirWings, NoWingIsMadeInATownWhereAnotherRegimesUnitsStand) {
  addFront(3, 60);
  const int32_t garrison = placeAiFormation(2, 8, 2, 5);
  setAiPool(1, 2, types.bomber, 3);
  makeBomberWings();
  // The regime 2 unit keeps slot 1 of the town's hex, and no wing is placed beside it.
  EXPECT_EQ(game.HexUnit[8][2][1], garrison);
  EXPECT_EQ(game.HexUnit[8][2][2], 0);
  EXPECT_EQ(poolQty(1, 2), 3);
}

TEST_F(AirWings, AFullTownAndNoWingLeaveThePoolAsItIs) {
  addFront(3, 60);
  // Three own formations fill the town's hex.
  for (int i = 0; i < 3; ++i) placeAiFormation(1, 8, 2, 5);
  setAiPool(1, 2, types.bomber, 3);
  makeBomberWings();
  EXPECT_EQ(poolQty(1, 2), 3);
}

TEST_F(AirWings, WithTheUnitTableFullTheStepStopsAndSaysSoInTheLog) {
  addFront(3, 60);
  setAiPool(1, 2, types.bomber, 3);
  // Every free unit row goes to regime 3, so no new unit can be made.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] == 0) game.UnitRegime[u] = 3;
  makeBomberWings();
  EXPECT_EQ(poolQty(1, 2), 3);
  // A full unit table shows no message window, only the log line.
  EXPECT_FALSE(ui.called(Kind::Message));
  ASSERT_EQ(ui.aiLog().size(), 1u);
  EXPECT_NE(ui.aiLog()[0].find("It is not possible to create another unit"), std::string::npos);
}


// ---- random transfers between headquarters ------------------------------------

// Two SHQs side by side on plains: a step of supply costs what the rules say.
class PoolTransfers : public ::testing::Test {
protected:
  void SetUp() override {
    // SHQs stand at (2,2) and (3,2); the town at (9,2) is only a production site here.
    buildAiMap({"1111111111", "1A111111A1", "1111111111"});
    clearAIMaps();
    types = addStockTypes();
    giver = placeAiSHQ(1, 2, 2, 1);
    receiver = placeAiSHQ(1, 3, 2, 2);
    // One step over grass costs 10, so the receiver next door is 10 away.
    setEngineVar(Ev::SupplyMoveGrass, 10);
    setEngineVar(Ev::ShqRange, 100);
  }
  ScriptedFrontend ui;
  StockTypes types{};
  int32_t giver = 0, receiver = 0;
};

TEST_F(PoolTransfers, StockAboveTwiceTheTownsIncomeMovesWholeToTheNeighbour) {
  game.ShowAIMoves = true;
  // With a cost of 100, the town makes Int(1000 / 100) = 10 a turn, so the SHQ keeps twice that,
  // 20. Pool slot 1 holds 21, more than 20, so all 21 move; artillery at exactly 20 stays.
  setAiPool(1, 1, types.infantry, 21);  // the town makes Int(1000 / 100) = 10 a turn
  setAiPool(1, 2, types.artillery, 20);
  game.TypeCost[types.artillery] = 100;
  game.TypeCost[types.infantry] = 100;
  game.HexProdSetting[2][2] = types.infantry;
  game.HexSupplySHQ[2][2] = giver;
  game.HexProdSetting[9][2] = types.artillery;
  game.HexSupplySHQ[9][2] = giver;
  game.SHQPoolMobCap[1][1] = 500;
  doAITransfers();
  EXPECT_EQ(poolQty(1, 1), 0);
  EXPECT_EQ(poolQty(1, 2), 20) << "exactly twice the income stays";
  // Transferred stock lands in the receiver's last pool slot.
  EXPECT_EQ(game.SHQPoolType[1][2][engineVar(Ev::PoolSlots)], types.infantry);
  EXPECT_EQ(game.SHQPoolQty[1][2][engineVar(Ev::PoolSlots)], 21);
  EXPECT_EQ(game.SHQPoolMobCap[1][1], 0);
  // ShowAIMoves turns on the log line and one map redraw for the transfer.
  EXPECT_EQ(ui.aiLog(), std::vector<std::string>{"Trn:SHQ 1>SHQ 2"});
  EXPECT_EQ(ui.count(Kind::RedrawMap), 1);
}

TEST_F(PoolTransfers, TrucksAndCargoShipsStayAndAirTransportersMove) {
  // No town produces these types, so the stock of each slot lies above twice the income.
  setAiPool(1, 1, types.trucks, 50);
  setAiPool(1, 2, types.cargoShip, 50);
  setAiPool(1, 3, types.transporter, 50);
  doAITransfers();
  EXPECT_EQ(poolQty(1, 1), 50);
  EXPECT_EQ(poolQty(1, 2), 50);
  // Only the air transporters move; trucks and cargo ships stay.
  EXPECT_EQ(poolQty(1, 3), 0);
  EXPECT_TRUE(ui.aiLog().empty()) << "the log only while the moves are shown";
}

TEST_F(PoolTransfers, AReceiverMustLieWithinFiftyAndHaveRoomInItsPool) {
  setAiPool(1, 1, types.infantry, 30);
  // The receiver is now 50 away, which is too far.
  setEngineVar(Ev::SupplyMoveGrass, 50);
  doAITransfers();
  EXPECT_EQ(game.HexRangeCost[3][2], 50);
  EXPECT_EQ(poolQty(1, 1), 30);

  setEngineVar(Ev::SupplyMoveGrass, 49);
  // Every pool slot of the receiver gets a type with quantity 0, so the receiver has no room.
  for (int32_t p = 1; p <= engineVar(Ev::PoolSlots); ++p) setAiPool(2, p, types.tanks, 0);
  doAITransfers();
  EXPECT_EQ(game.HexRangeCost[3][2], 49);
  EXPECT_EQ(poolQty(1, 1), 30) << "a full pool takes nothing";

  // A third SHQ at (2,3) has an empty pool, so it becomes the next candidate.
  const int32_t third = placeAiSHQ(1, 2, 3, 3);
  doAITransfers();
  EXPECT_EQ(poolQty(1, 1), 0) << "the next candidate takes it";
  EXPECT_EQ(game.SHQPoolQty[1][3][engineVar(Ev::PoolSlots)], 30);
  EXPECT_EQ(third, game.HexUnit[2][3][1]);
}

TEST_F(PoolTransfers, TheZoneWithMoreImportanceWinsAndTiesGoToTheFirstInMapOrder) {
  // Map order goes by column and then by row, so (2,1) is reached before (3,2).
  const int32_t other = placeAiSHQ(1, 2, 1, 3);  // x 2 like the giver, y 1: met before (3,2)
  ai.AreaCount = 2;
  ai.AreaSHQ.at(1) = receiver;
  // The receiver's zone scores its importance minus its distance, 15 - 10, against 0 - 10 for the
  // other.
  ai.AreaImportance.at(1) = 15;
  setAiPool(1, 1, types.infantry, 30);
  doAITransfers();
  EXPECT_EQ(game.SHQPoolQty[1][2][engineVar(Ev::PoolSlots)], 30) << "15 - 10 beats 0 - 10";
  EXPECT_EQ(game.SHQPoolQty[1][3][engineVar(Ev::PoolSlots)], 0);

  ai.AreaImportance.at(1) = 0;
  setAiPool(1, 1, types.infantry, 30);
  // Frees the receiver's last pool slot, so both candidates have room again.
  game.SHQPoolType[1][2][engineVar(Ev::PoolSlots)] = 0;
  game.SHQPoolQty[1][2][engineVar(Ev::PoolSlots)] = 0;
  doAITransfers();
  // The scores are now equal, so the SHQ met first in map order takes the stock.
  EXPECT_EQ(game.SHQPoolQty[1][3][engineVar(Ev::PoolSlots)], 30) << other;
}

TEST_F(PoolTransfers, AGiverNeverPicksItselfInASharedHex) {
  // The receiver leaves (3,2) and joins the giver's hex as the second unit there.
  game.HexUnit[3][2][1] = 0;
  game.HexUnit[2][2][2] = receiver;  // both SHQs in one hex, the giver first
  setAiPool(1, 1, types.infantry, 30);
  doAITransfers();
  EXPECT_EQ(poolQty(1, 1), 0);
  EXPECT_EQ(game.SHQPoolQty[1][2][engineVar(Ev::PoolSlots)], 30);
}

TEST_F(PoolTransfers, AHeadquartersThatReceivedGivesNoMoreThisTurn) {
  setAiPool(1, 1, types.infantry, 30);
  // This stock would go back to the first SHQ if a receiver could give in the same turn.
  setAiPool(2, 1, types.tanks, 30);  // would go back to the first SHQ
  doAITransfers();
  EXPECT_EQ(poolQty(1, 1), 0);
  // The second SHQ received this turn, so its tanks stay.
  EXPECT_EQ(poolQty(2, 1), 30);
}

// ---- new formations from pools ------------------------------------------------

class FormationsFromPool : public ::testing::Test {
protected:
  void SetUp() override {
    buildAiMap({"1111", "1A11", "1111"});
    types = addStockTypes();
    shortGuns = addTestType({.theater = kLand, .typeClass = 3});
    // A land artillery type with a range of 1.
    game.TypeData[shortGuns][attrIndex(Attr::ArtilleryRange)] = 1;
    shq = placeAiSHQ(1, 2, 2, 1);
    game.RegimePP[1] = 0;
  }
  ScriptedFrontend ui;
  StockTypes types{};
  int32_t shortGuns = 0, shq = 0;
};

TEST_F(FormationsFromPool, TwentyOneInfantryAndShortGunsMakeAFormationBesideTheSHQ) {
  setAiPool(1, 1, types.infantry, 21);
  // This artillery has a range of 3, so it stays in the pool, like the tanks.
  setAiPool(1, 2, types.artillery, 9);  // range 3 stays
  setAiPool(1, 3, shortGuns, 4);
  setAiPool(1, 4, types.tanks, 9);
  makeUnitsFromPool();
  const int32_t made = game.HexUnit[2][2][2];
  ASSERT_GT(made, 0);
  EXPECT_EQ(game.UnitTheater[made], kLand);
  EXPECT_EQ(game.UnitInfType[made], types.infantry);
  // All 21 infantry and the short-range guns make the new formation in hex slot 2, beside the SHQ.
  EXPECT_EQ(game.UnitInfQty[made], 21);
  EXPECT_EQ(game.UnitArtType[made], shortGuns);
  EXPECT_EQ(game.UnitArtQty[made], 4);
  EXPECT_EQ(game.UnitArmQty[made], 0);
  EXPECT_EQ(poolQty(1, 2), 9);
  EXPECT_EQ(poolQty(1, 4), 9);
  // The cost is taken even though the regime has no points, leaving it negative.
  EXPECT_EQ(game.RegimePP[1], -engineVar(Ev::CostLandUnit)) << "paid even without points";
}

TEST_F(FormationsFromPool, TwentyInfantryStayUnlessGunsGoAndAFullHexMakesNothing) {
  setAiPool(1, 1, types.infantry, 20);
  makeUnitsFromPool();
  // 20 infantry alone make no formation.
  EXPECT_EQ(game.HexUnit[2][2][2], 0);

  setAiPool(1, 2, shortGuns, 1);
  // A formation placed here fills hex slot 2, so the next unit takes slot 3.
  placeAiFormation(1, 2, 2, 5);
  makeUnitsFromPool();
  const int32_t made = game.HexUnit[2][2][3];
  ASSERT_GT(made, 0);
  EXPECT_EQ(game.UnitArtQty[made], 1);
  // A single short-range gun makes a formation on its own, and the 20 infantry stay in the pool.
  EXPECT_EQ(game.UnitInfQty[made], 0);
  EXPECT_EQ(poolQty(1, 1), 20);

  setAiPool(1, 1, types.infantry, 50);
  const int32_t units = game.UnitCount;
  // The SHQ's hex already holds three units, so even 50 infantry make nothing.
  makeUnitsFromPool();
  EXPECT_EQ(game.UnitCount, units);
  EXPECT_EQ(poolQty(1, 1), 50);
}

TEST_F(FormationsFromPool, WithTheUnitTableFullNothingIsAskedOfAnEmptySlot) {
  setAiPool(1, 1, types.infantry, 30);
  // Every free unit row goes to regime 3, so no unit can be made.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] == 0) game.UnitRegime[u] = 3;
  makeUnitsFromPool();
  EXPECT_EQ(poolQty(1, 1), 30);
  EXPECT_FALSE(ui.called(Kind::Message));
  EXPECT_EQ(ui.aiLog().size(), 1u);
}

// ---- fleets merged --------------------------------------------------------------

class FleetMerges : public ::testing::Test {
protected:
  void SetUp() override {
    // Two rows of sea above a land row holding a town at (2,3).
    buildAiMap({"~~~~", "~~~~", "1A11"});
    types = addStockTypes();
  }
  int32_t fleet(int32_t regime, int32_t slot, int32_t type, int32_t qty) {
    const int32_t u = placeAiFleet(regime, 2, 2);
    // Clears the first slot that placeAiFleet fills, so the fleet holds only the troops given
    // next.
    setTestTroops(u, 1, 0, 0);
    setTestTroops(u, slot, type, qty);
    return u;
  }
  ScriptedFrontend ui;
  StockTypes types{};
};

TEST_F(FleetMerges, FleetsOfOneWarshipTypeEndInTheLowestSlot) {
  const int32_t a = fleet(1, 1, types.warship, 3);
  const int32_t b = fleet(1, 1, types.warship, 4);
  const int32_t c = fleet(1, 1, types.warship, 5);
  doSeaTransfers();
  // All three fleets end in a, the first one placed: 3 + 4 + 5 = 12.
  EXPECT_EQ(game.UnitInfQty[a], 12);
  EXPECT_EQ(game.UnitInfQty[b], 0);
  EXPECT_EQ(game.UnitInfQty[c], 0);
}

TEST_F(FleetMerges, WarshipsAndSubmarinesMergeButTwoWarshipTypesNever) {
  const int32_t a = fleet(1, 1, types.warship, 3);
  const int32_t b = fleet(1, 4, types.submarine, 2);
  doSeaTransfers();
  // The submarines in slot 4 join the warships, 3 + 2 = 5.
  EXPECT_EQ(game.UnitInfQty[a] + game.UnitArmQty[a], 5);
  EXPECT_EQ(game.UnitInfQty[b] + game.UnitArmQty[b], 0);

  const int32_t other = addTestType({.theater = kNaval, .typeClass = 1});
  const int32_t d = placeAiFleet(1, 3, 1);
  const int32_t e = placeAiFleet(1, 3, 1);
  // e holds 6 of another warship type in slot 1.
  setTestTroops(e, 1, other, 6);
  doSeaTransfers();
  // d keeps its default 10, and the two fleets stay apart.
  EXPECT_EQ(game.UnitInfQty[d], 10);
  EXPECT_EQ(game.UnitInfQty[e], 6);
}

TEST_F(FleetMerges, ALoadedFleetOnlyReceivesAndOtherUnitsOrRegimesAreNoPartners) {
  const int32_t loaded = fleet(1, 1, types.warship, 3);
  const int32_t cargo = placeAiFormation(1, 0, 0, 5);
  // Gives the fleet cargo, so it can only receive.
  game.UnitCargo[loaded] = cargo;
  const int32_t empty = fleet(1, 1, types.warship, 4);
  const int32_t wing = placeAiWing(1, 2, 2);
  doSeaTransfers();
  // The empty fleet's 4 go to the loaded one, 3 + 4 = 7.
  EXPECT_EQ(game.UnitInfQty[loaded], 7);
  EXPECT_EQ(game.UnitInfQty[empty], 0);
  // The air wing on the same hex takes no part in the merge.
  EXPECT_EQ(game.UnitInfQty[wing], 10);

  const int32_t mine = placeAiFleet(1, 4, 1);
  const int32_t theirs = placeAiFleet(2, 4, 1);
  doSeaTransfers();
  EXPECT_EQ(game.UnitInfQty[mine], 10);
  // A fleet of another regime on the same hex is no partner.
  EXPECT_EQ(game.UnitInfQty[theirs], 10);
}

// ---- in the computer turn ------------------------------------------------------

// Two SHQs and two fleets; a neutral town keeps research from drawing, so the
// turn's first draw is the one that decides the random transfers.
TEST(ComputerTurnPools, FleetsMergeFormationsAreMadeAndOneDrawDecidesTheTransfers) {
  for (const bool low : {true, false}) {
    ScriptedFrontend ui;
    // The '*' hex is the neutral town described above.
    buildAiMap({"~~~~~~~~~~", "~1A1111222", "~111111222", "~11111B22*"});
    const StockTypes types = addStockTypes();
    const int32_t giver = placeAiSHQ(1, 3, 2, 1);
    placeAiSHQ(1, 4, 2, 2);
    setAiPool(1, 1, types.tanks, 30);
    setAiPool(2, 1, types.infantry, 25);  // stays: a receiver gives nothing in the same turn
    const int32_t a = placeAiFleet(1, 2, 1);
    const int32_t b = placeAiFleet(1, 2, 1);
    // Looks for a seed whose first draw falls on the side of 0.3 that this pass needs.
    int seed = 1;
    for (;; ++seed) {
      randomize(seed);
      if ((static_cast<float>(rnd()) < 0.3f) == low) break;
    }
    // Seeds again, because the search used up the draw; the turn then meets that draw first.
    randomize(seed);
    doAI();
    // The two fleets at (2,1) merge, 10 + 10 = 20.
    EXPECT_EQ(game.UnitInfQty[a], 20) << low;
    EXPECT_EQ(game.UnitInfQty[b], 0) << low;
    const int32_t made = game.HexUnit[4][2][2];
    ASSERT_GT(made, 0) << low;
    // The second SHQ's 25 infantry become a new formation on its hex.
    EXPECT_EQ(game.UnitInfQty[made], 25);
    EXPECT_EQ(poolQty(1, 1), low ? 0 : 30) << "the tanks go to the other SHQ on a draw below 0.3";
    // The transfer leaves the giver in its SHQ slot.
    EXPECT_EQ(game.UnitSHQSlot[giver], 1);
  }
}

}  // namespace
