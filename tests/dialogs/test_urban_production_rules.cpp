// What a town may produce, the rows and estimates the production window
// shows, the settings its buttons store and the receiving SHQ.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/urban_production_rules.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// Fixture with two regimes: regime 1 of people 1 and regime 3 of people 2. The town Harbourg at
// 5,5 is owned by regime 1, has people 1 and a population of 500, and is selected.
class UrbanProductionTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1, {.people = 1});
    addTestRegime(3, {.colour = 4, .people = 2, .portraitSet = 2});
    game.CurrentRegime = 1;
    ownTestHex(5, 5, kUrban, 1);
    game.HexName[5][5] = "Harbourg";
    game.HexPeople[5][5] = 1;
    game.HexPopulation[5][5] = 500;
    game.SelX = 5;
    game.SelY = 5;
    urbanProductionDialog() = UrbanProductionRules{};
  }

  // A type the regime's people may own and the town's people live with.
  static int32_t type(const std::string& name, int32_t theater, int32_t cost) {
    const int32_t t = addTestType({.theater = theater, .cost = cost});
    game.TypeName[t] = name;
    game.TypePeopleLiving[t][1] = 1;
    game.TypePeopleOwning[t][1] = 1;
    return t;
  }
  // Puts a unit of the regime into the given SHQ slot and records it under that slot in RegimeSHQ.
  static int32_t shq(int32_t regime, int32_t slot, const std::string& name) {
    const int32_t u = addTestUnit(regime, 0, 0, 0);
    game.UnitName[u] = name;
    game.UnitSHQSlot[u] = slot;
    game.RegimeSHQ[regime][slot] = u;
    return u;
  }
  UrbanProductionRules& dialog() { return urbanProductionDialog(); }

  ScriptedFrontend fe;
};

// Each type differs from the allowed Rifles in one way: a research field that is owned or not, a
// living or owning people entry other than 1, a cost of 0, or a sea or air theater.
TEST_F(UrbanProductionTest, ATownOffersOnlyTheTypesItsRegimeAndPeoplesAllow) {
  const int32_t rifles = type("Rifles", kLand, 10);
  const int32_t researched = type("Researched", kLand, 10);
  game.TypeResearchNeeded[researched] = 7;
  const int32_t notOwned = type("NotOwned", kLand, 10);
  game.TypeResearchNeeded[notOwned] = 8;
  const int32_t stranger = type("Stranger", kLand, 10);
  game.TypePeopleLiving[stranger][1] = 2;  // only exactly 1 allows
  const int32_t foreign = type("Foreign", kLand, 10);
  game.TypePeopleOwning[foreign][1] = 0;
  const int32_t free = type("Free", kLand, 0);
  const int32_t ship = type("Ship", kNaval, 10);
  const int32_t plane = type("Plane", kAir, 10);
  game.RegimeResearchOwned[1][7] = 1;

  EXPECT_TRUE(isTypeProducible(1, 5, 5, rifles));
  EXPECT_TRUE(isTypeProducible(1, 5, 5, researched));
  EXPECT_FALSE(isTypeProducible(1, 5, 5, notOwned));
  EXPECT_FALSE(isTypeProducible(1, 5, 5, stranger));
  EXPECT_FALSE(isTypeProducible(1, 5, 5, foreign));
  EXPECT_FALSE(isTypeProducible(1, 5, 5, free));
  EXPECT_FALSE(isTypeProducible(1, 5, 5, ship));  // no sea beside the town
  EXPECT_TRUE(isTypeProducible(1, 5, 5, plane));
  // Making the hex above the town sea lets the ship through.
  ownTestHex(5, 4, kSea, 0);
  EXPECT_TRUE(isTypeProducible(1, 5, 5, ship));
  // A research field outside the table is never owned.
  game.TypeResearchNeeded[rifles] = -1;
  EXPECT_FALSE(isTypeProducible(1, 5, 5, rifles));

  // Rifles now needs a field outside the table and the other refused types stay refused, so the
  // list holds the remaining three in the order they were added. Row -1 maps to type 0.
  dialog().UrbanProduction();
  std::vector<int32_t> listed;
  for (int row = 0; row < static_cast<int>(dialog().List1.size()); ++row) listed.push_back(dialog().typeOfRow(row));
  EXPECT_EQ(listed, (std::vector<int32_t>{researched, ship, plane}));
  EXPECT_EQ(dialog().typeOfRow(-1), 0);
}

// Names shorter than 20 characters are padded to 20, so "Infantry" gets 12 spaces. A longer name,
// here 25 characters, gets no padding, only the single space before the cost.
TEST_F(UrbanProductionTest, RowsPadTheNameToTwentyCharactersBeforeTheCost) {
  const int32_t t = type("Infantry", kLand, 10);
  EXPECT_EQ(productionRowText(t), "Infantry" + std::string(12, ' ') + " 10");
  game.TypeName[t] = "A name longer than twenty";
  EXPECT_EQ(productionRowText(t), "A name longer than twenty 10");
}

// When the population reaches the cost, the estimate is whole units per turn: 500 / 200 = 2 and
// 200 / 200 = 1. Otherwise it is turns per unit rounded up: 200 / 100 = 2, 250 / 100 = 2.5 becomes
// 3, and 7 / 1 = 7. A population of 0 gives an empty text.
TEST_F(UrbanProductionTest, TheEstimateCountsUnitsPerTurnOrTurnsPerUnit) {
  const int32_t t = type("Tanks", kLand, 200);
  struct Case {
    int32_t population;
    int32_t cost;
    std::string shown;
  };
  const Case cases[] = {{500, 200, " 2"}, {100, 200, " 2 turns"}, {100, 250, " 3 turns"},
                        {200, 200, " 1"}, {1, 7, " 7 turns"},     {0, 200, ""}};
  for (const Case& c : cases) {
    game.TypeCost[t] = c.cost;
    EXPECT_EQ(productionEstimate(t, c.population), c.shown) << c.population << " / " << c.cost;
  }
}

// Rifles at 200 from a population of 500 gives 2 per turn, and Guns at 400 gives 500 / 400 = 1.
// Only regime 1's SHQ is listed, not the one of regime 3.
TEST_F(UrbanProductionTest, OpeningSelectsTheFirstRowsAndShowsWhatTheTownDoes) {
  const int32_t rifles = type("Rifles", kLand, 200);
  type("Guns", kLand, 400);
  const int32_t army = shq(1, 2, "First Army");
  shq(3, 1, "Enemy Army");
  game.HexProdSetting[5][5] = rifles;
  game.HexSupplySHQ[5][5] = army;

  dialog().UrbanProduction();
  EXPECT_EQ(dialog().l1b, "Harbourg");
  EXPECT_EQ(dialog().l2b, "Rifles");
  EXPECT_EQ(dialog().l3b, "First Army");
  EXPECT_EQ(dialog().List2, std::vector<std::string>{"First Army"});
  EXPECT_EQ(dialog().List1Index, 0);
  EXPECT_EQ(dialog().l4b, "Rifles");
  EXPECT_EQ(dialog().l5b, " 2");
  EXPECT_TRUE(dialog().Command1Enabled);
  EXPECT_EQ(dialog().l6b, "First Army");
  EXPECT_TRUE(dialog().Command2Enabled);

  dialog().List1_Click(1);
  EXPECT_EQ(dialog().l4b, "Guns");
  EXPECT_EQ(dialog().l5b, " 1");
  dialog().Command1_Click();
  // The two types were added one after the other, so Guns has the id that follows Rifles.
  EXPECT_EQ(game.HexProdSetting[5][5], rifles + 1);
  EXPECT_EQ(dialog().l2b, "Guns");

  // A production setting of 0 and a delivery of 0 are shown as political points and no SHQ.
  game.HexProdSetting[5][5] = 0;
  game.HexSupplySHQ[5][5] = 0;
  dialog().UrbanProduction();
  EXPECT_EQ(dialog().l2b, "Political Points");
  EXPECT_EQ(dialog().l3b, "None");
}

// Command6 stores -1, shown as "Supply Points", and clears the row, the type and estimate labels
// and Command1. With no row, Command4 returns 0.
TEST_F(UrbanProductionTest, PoliticalPointsAndSupplyButtonsStoreTheirSettingAndClearTheTypeChoice) {
  type("Rifles", kLand, 10);
  dialog().UrbanProduction();
  dialog().Command6_Click();
  EXPECT_EQ(game.HexProdSetting[5][5], -1);
  EXPECT_EQ(dialog().l2b, "Supply Points");
  EXPECT_EQ(dialog().List1Index, -1);
  EXPECT_FALSE(dialog().Command1Enabled);
  EXPECT_EQ(dialog().l4b, "");
  EXPECT_EQ(dialog().l5b, "");
  EXPECT_EQ(dialog().Command4_Click(), 0);
  dialog().Command1_Click();  // no row: nothing changes
  EXPECT_EQ(game.HexProdSetting[5][5], -1);

  // Reopened, the same -1 setting is named "Extra Supply".
  dialog().UrbanProduction();
  EXPECT_EQ(dialog().l2b, "Extra Supply");

  // Command5 stores 0, the political points setting.
  dialog().Command5_Click();
  EXPECT_EQ(game.HexProdSetting[5][5], 0);
  EXPECT_EQ(dialog().l2b, "Political Points");
}

// Command4 hands back the type of the selected row, here row 1.
TEST_F(UrbanProductionTest, InfoAsksForTheSelectedType) {
  type("Rifles", kLand, 10);
  const int32_t guns = type("Guns", kLand, 10);
  dialog().UrbanProduction();
  dialog().List1_Click(1);
  EXPECT_EQ(dialog().Command4_Click(), guns);
}

// OK gives a town without a delivery only the SHQ of slot 1, and in the second part it ignores a
// List2 selection of the slot-2 SHQ.
TEST_F(UrbanProductionTest, OkGivesATownWithoutDeliveryTheSHQOfSlotOne) {
  const int32_t second = shq(1, 2, "Second");
  dialog().UrbanProduction();
  dialog().Command3_Click();
  // Slot 1 is empty, though an SHQ is listed.
  EXPECT_EQ(game.HexSupplySHQ[5][5], 0);

  // Rows follow slot order, so once slot 1 is filled, row 1 is the slot-2 SHQ.
  const int32_t first = shq(1, 1, "First");
  dialog().UrbanProduction();
  dialog().List2_Click(1);
  EXPECT_EQ(dialog().l6b, "Second");
  dialog().Command3_Click();
  EXPECT_EQ(game.HexSupplySHQ[5][5], first);
  EXPECT_EQ(fe.redraws().back(), (ScriptedFrontend::Redraw{ScriptedFrontend::RedrawKind::InfoPanel, 5, 5}));

  // A delivery already set stays.
  dialog().UrbanProduction();
  dialog().List2_Click(1);
  // Command2 stores the selected SHQ as the delivery, and OK then leaves it in place.
  dialog().Command2_Click();
  EXPECT_EQ(game.HexSupplySHQ[5][5], second);
  EXPECT_EQ(dialog().l3b, "Second");
  dialog().Command3_Click();
  EXPECT_EQ(game.HexSupplySHQ[5][5], second);
}

// In edit mode with regime 0 current, the dialog lists the types allowed for the owner, regime 3
// with people 2, and only that regime's SHQs. Each call leaves the current regime at 0.
TEST_F(UrbanProductionTest, TheEditorWorksForTheTownsOwnerAndRunsAsRegimeZeroAgain) {
  game.EditMode = 1;
  game.CurrentRegime = 0;
  game.HexOwner[5][5] = 3;
  game.HexPeople[5][5] = 2;
  const int32_t theirs = type("Theirs", kLand, 10);
  game.TypePeopleLiving[theirs][2] = 1;
  game.TypePeopleOwning[theirs][2] = 1;
  type("Ours", kLand, 10);
  const int32_t army = shq(3, 1, "Ostheer");
  shq(1, 1, "Nordheer");

  dialog().UrbanProduction();
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_EQ(dialog().List1.size(), 1u);
  EXPECT_EQ(dialog().typeOfRow(0), theirs);
  EXPECT_EQ(dialog().List2, std::vector<std::string>{"Ostheer"});

  dialog().Command2_Click();
  EXPECT_EQ(game.HexSupplySHQ[5][5], army);
  EXPECT_EQ(game.CurrentRegime, 0);

  // OK's default delivery is the owner's first SHQ, not regime 0's.
  game.HexSupplySHQ[5][5] = 0;
  dialog().Command3_Click();
  EXPECT_EQ(game.HexSupplySHQ[5][5], army);
  EXPECT_EQ(game.CurrentRegime, 0);
}

}  // namespace
