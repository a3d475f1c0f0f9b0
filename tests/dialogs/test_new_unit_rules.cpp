// Buying new units: prices on the buttons, the political points that allow
// them, where fleets and air wings may be made, the strategic headquarters
// named by the player, and the editor's free units for a hex's owner.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/new_unit_rules.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// Button indices by kind. The expected arrays below list the kinds in the order land, fleet, air
// wing, THQ, SHQ, as the cases bear out: with 4pp only the last entry, the 5pp SHQ, is off.
constexpr int kLand = static_cast<int>(NewUnitKind::LandFormation);
constexpr int kFleet = static_cast<int>(NewUnitKind::Fleet);
constexpr int kAirWing = static_cast<int>(NewUnitKind::AirWing);
constexpr int kTHQ = static_cast<int>(NewUnitKind::THQ);
constexpr int kSHQ = static_cast<int>(NewUnitKind::SHQ);

class NewUnitTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1, {.colour = 2});
    addTestRegime(3, {.colour = 4, .people = 2, .portraitSet = 2});
    game.CurrentRegime = 1;
    ownTestHex(5, 5, kUrban, 1);
    select(5, 5);
    newUnitDialog() = NewUnitRules{};
  }

  // Sets the selection to a hex and sets SelHexUnits to the highest of slots 1 to 3 that holds a
  // unit, with no slot selected. It is called again after test units are added, so the rules see
  // the grown stack.
  static void select(int x, int y) {
    game.SelX = x;
    game.SelY = y;
    game.SelSlot = 0;
    game.SelHexUnits = 0;
    for (int s = 1; s <= 3; ++s)
      if (game.HexUnit[x][y][s] > 0) game.SelHexUnits = s;
  }
  // Copies every button's enabled flag into one array, so that a whole row of buttons is compared
  // in a single expectation.
  static std::array<bool, kNewUnitKinds> enabled() {
    std::array<bool, kNewUnitKinds> out{};
    for (int k = 0; k < kNewUnitKinds; ++k) out[k] = newUnitDialog().buttons[k].enabled;
    return out;
  }
  NewUnitRules& dialog() { return newUnitDialog(); }

  ScriptedFrontend fe;
};

TEST_F(NewUnitTest, ButtonsShowThePricesAndFourPointsBuyEverythingButAnSHQ) {
  game.RegimePP[1] = 4;
  ownTestHex(5, 6, kSea, 0);
  // NewCommand fills the captions and flags and returns true when the window may open. The hex at
  // 5,5 is a town with sea at 5,6, so a fleet is allowed; the SHQ at 5pp is more than the 4
  // points.
  ASSERT_TRUE(dialog().NewCommand());
  EXPECT_EQ(dialog().buttons[kLand].caption, "Land Formation = 1pp");
  EXPECT_EQ(dialog().buttons[kFleet].caption, "Navy Fleet = 1pp");
  EXPECT_EQ(dialog().buttons[kAirWing].caption, "Air Wing = 1pp");
  EXPECT_EQ(dialog().buttons[kTHQ].caption, "THQ = 3pp");
  EXPECT_EQ(dialog().buttons[kSHQ].caption, "SHQ = 5pp");
  EXPECT_EQ(enabled(), (std::array<bool, kNewUnitKinds>{true, true, true, true, false}));

  // Prices follow the rules of the scenario; the points equal to a price buy it.
  setEngineVar(Ev::CostShq, 4);
  // NewCommand is called again, because captions and flags are only filled then. The land
  // formation at 12pp is now over 4, and the SHQ at 4pp equals the points, so it is enabled.
  setEngineVar(Ev::CostLandUnit, 12);
  ASSERT_TRUE(dialog().NewCommand());
  EXPECT_EQ(dialog().buttons[kLand].caption, "Land Formation = 12pp");
  EXPECT_EQ(newUnitPrice(NewUnitKind::LandFormation), 12);
  EXPECT_EQ(enabled(), (std::array<bool, kNewUnitKinds>{false, true, true, true, true}));
}

TEST_F(NewUnitTest, FleetsNeedACoastalTownAndAirWingsPlainsOrATown) {
  struct Case {
    int landscape;
    bool seaNeighbour;
    bool fleet;
    bool airWing;
  };
  // Fleets need a town beside sea. Air wings need a town or grass, with or without sea. Land
  // formations and SHQs may be made on every landscape listed here.
  const Case cases[] = {
      {kUrban, true, true, true},        {kUrban, false, false, true},    {kGrass, true, false, true},
      {kForest, true, false, false},     {kMountains, false, false, false}, {kSwamp, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "landscape " << c.landscape << " sea " << c.seaNeighbour);
    ownTestHex(5, 5, c.landscape, 1);
    // The neighbour is set in every case, so a sea left by the case before does not leak into the
    // next one.
    ownTestHex(6, 5, c.seaNeighbour ? kSea : kGrass, 0);
    EXPECT_EQ(newUnitPlaceAllowed(NewUnitKind::Fleet, 5, 5), c.fleet);
    EXPECT_EQ(newUnitPlaceAllowed(NewUnitKind::AirWing, 5, 5), c.airWing);
    EXPECT_TRUE(newUnitPlaceAllowed(NewUnitKind::LandFormation, 5, 5));
    EXPECT_TRUE(newUnitPlaceAllowed(NewUnitKind::SHQ, 5, 5));
  }
  // A town on the map's edge: the missing neighbours are not sea.
  ownTestHex(1, 1, kUrban, 1);
  EXPECT_FALSE(newUnitPlaceAllowed(NewUnitKind::Fleet, 1, 1));

  // With 100 points no price blocks a button, so the forest hex's place rules alone turn off the
  // fleet and the air wing.
  game.RegimePP[1] = 100;
  ownTestHex(5, 5, kForest, 1);
  ownTestHex(6, 5, kSea, 0);
  ASSERT_TRUE(dialog().NewCommand());
  EXPECT_EQ(enabled(), (std::array<bool, kNewUnitKinds>{true, false, false, true, true}));
}

TEST_F(NewUnitTest, TheLandFormationButtonBuysAFormationAtItsPrice) {
  game.RegimePP[1] = 3;
  ASSERT_TRUE(dialog().NewCommand());
  // At the default price of 1pp, 3 points become 2. The new unit takes slot 1 and is selected.
  dialog().Command1_Click();
  const int32_t u = game.HexUnit[5][5][1];
  ASSERT_GT(u, 0);
  EXPECT_EQ(game.UnitRegime[u], 1);
  EXPECT_EQ(game.UnitTheater[u], kLand);
  EXPECT_EQ(game.SelSlot, 1);
  EXPECT_EQ(game.RegimePP[1], 2);
  // Command4 is the cancel button. The redraws recorded over the whole test are exactly the hex at
  // 5,5 and then the info panel.
  dialog().Command4_Click();
  EXPECT_EQ(fe.redraws(), (std::vector<ScriptedFrontend::Redraw>{{ScriptedFrontend::RedrawKind::Hex, 5, 5},
                                                                  {ScriptedFrontend::RedrawKind::InfoPanel, 5, 5}}));
}

TEST_F(NewUnitTest, ADisabledButtonMakesNothing) {
  // With no points every price shown is out of reach, so both presses make nothing. Command3_Click
  // returning false means the window stays open.
  game.RegimePP[1] = 0;
  ASSERT_TRUE(dialog().NewCommand());
  dialog().Command1_Click();
  EXPECT_FALSE(dialog().Command3_Click());
  EXPECT_EQ(game.HexUnit[5][5][1], 0);
  EXPECT_EQ(game.RegimePP[1], 0);
}

// Each press tests the price again: points spent since the window was
// filled buy nothing more, whatever the buttons still show.
TEST_F(NewUnitTest, APressBuysOnlyWhatThePointsStillPay) {
  // 3 points exactly pay the 3pp THQ named "First", leaving 0. The second THQ press and the 1pp
  // land formation then find nothing to pay with. Only one name box is asked, and slot 2 stays
  // empty.
  game.RegimePP[1] = 3;
  ASSERT_TRUE(dialog().NewCommand());
  ASSERT_TRUE(dialog().buttons[kTHQ].enabled);
  fe.inputAnswers = {"First"};
  dialog().Command2_Click();
  EXPECT_EQ(game.RegimePP[1], 0);
  dialog().Command2_Click();
  dialog().Command1_Click();
  EXPECT_EQ(game.RegimePP[1], 0);
  EXPECT_GT(game.HexUnit[5][5][1], 0);
  EXPECT_EQ(game.HexUnit[5][5][2], 0);
  EXPECT_EQ(fe.callsOf(ScriptedFrontend::Kind::ItemText).size(), 1u) << "the second THQ is not even named";

  game.RegimePP[1] = 5;
  ASSERT_TRUE(dialog().NewCommand());
  game.RegimePP[1] = 4;  // spent elsewhere while the window stood open
  // The SHQ now costs 5 against 4 points, so it is refused before any name is asked, even though
  // the button was filled as enabled.
  EXPECT_FALSE(dialog().Command3_Click());
  EXPECT_EQ(game.HexUnit[5][5][2], 0);
  EXPECT_EQ(game.RegimePP[1], 4);
  EXPECT_EQ(fe.callsOf(ScriptedFrontend::Kind::ItemText).size(), 1u);
}

TEST_F(NewUnitTest, AnSHQIsNamedPlacedOnTopOfTheStackAndCostsItsPrice) {
  // Two land units fill slots 1 and 2 of the hex, so the SHQ goes to slot 3 on top and slot 3
  // becomes the selection.
  const int32_t a = addTestUnit(1, kLand, 5, 5);
  const int32_t b = addTestUnit(1, kLand, 5, 5);
  select(5, 5);
  game.RegimePP[1] = 7;
  // The record it gets was another unit's: nothing of that one may remain.
  const int32_t reused = 3;
  // Record 3 is given leftover cargo, supply, front and HQ values, so the checks below prove each
  // of them is cleared when the record is reused.
  game.UnitCargo[reused] = a;
  game.UnitSupply[reused] = 40;
  game.UnitFront[reused] = 9;
  game.UnitHQ[reused] = b;
  ASSERT_TRUE(dialog().NewCommand());
  fe.inputAnswers.push_back("Army of the North Sea");
  EXPECT_TRUE(dialog().Command3_Click());

  EXPECT_EQ(fe.last(ScriptedFrontend::Kind::ItemText)->text, "Give a name to the new Strategic HQ.");
  const int32_t u = game.HexUnit[5][5][3];
  ASSERT_EQ(u, reused);
  EXPECT_EQ(game.SelSlot, 3);
  // The name is cut to 16 characters: "Army of the North Sea" keeps "Army of the Nort".
  EXPECT_EQ(game.UnitName[u], "Army of the Nort");
  EXPECT_EQ(game.UnitRegime[u], 1);
  EXPECT_EQ(game.UnitSHQSlot[u], 1);
  EXPECT_EQ(game.RegimeSHQ[1][1], u);
  // SetUp gave regime 1 colour 2, and the expected sprite is that colour plus 240.
  EXPECT_EQ(game.UnitSprite[u], 2 + 240);
  EXPECT_EQ(game.UnitXP[u], 0);
  EXPECT_EQ(game.UnitReadiness[u], 0);
  EXPECT_EQ(game.UnitMP[u], 0);
  EXPECT_EQ(game.UnitTheater[u], kLand);
  EXPECT_EQ(game.UnitIsTHQ[u], 0);
  EXPECT_EQ(game.UnitDisruption[u], engineVar(Ev::NewUnitDisruption));
  EXPECT_GT(game.UnitOfficer[u], 0);
  EXPECT_EQ(game.UnitCargo[u], 0);
  EXPECT_EQ(game.UnitSupply[u], 0);
  EXPECT_EQ(game.UnitFront[u], 0);
  EXPECT_EQ(game.UnitHQ[u], 0);
  // 7 − 5 = 2 at the default SHQ price.
  EXPECT_EQ(game.RegimePP[1], 2);
}

// A price below 0, as a file or the editor may set it, is charged as 0.
TEST_F(NewUnitTest, AnSHQPricedBelowZeroCostsNothing) {
  // The -4 price is charged as 0, so all 7 points remain after the SHQ is made.
  setEngineVar(Ev::CostShq, -4);
  game.RegimePP[1] = 7;
  ASSERT_TRUE(dialog().NewCommand());
  fe.inputAnswers.push_back("Army of the West");
  EXPECT_TRUE(dialog().Command3_Click());
  ASSERT_GT(game.HexUnit[5][5][1], 0);
  EXPECT_EQ(game.RegimePP[1], 7);
}

TEST_F(NewUnitTest, AnSHQNameOfOneCharacterOrACancelMakesNothingAndCostsNothing) {
  game.RegimePP[1] = 10;
  // A one-character name and a cancel each close the window without making a unit, filling an SHQ
  // slot or spending points. The final press of "AB" comes without a new NewCommand and still
  // makes the SHQ.
  for (const std::optional<std::string>& answer : {std::optional<std::string>("A"), std::optional<std::string>()}) {
    ASSERT_TRUE(dialog().NewCommand());
    fe.inputAnswers.push_back(answer);
    EXPECT_TRUE(dialog().Command3_Click());  // the window closes
    EXPECT_EQ(game.HexUnit[5][5][1], 0);
    EXPECT_EQ(game.RegimeSHQ[1][1], 0);
    EXPECT_EQ(game.RegimePP[1], 10);
  }
  // A name of two characters is enough.
  fe.inputAnswers.push_back("AB");
  EXPECT_TRUE(dialog().Command3_Click());
  EXPECT_EQ(game.UnitName[game.HexUnit[5][5][1]], "AB");
}

// A name box cancelled, or answered with no name of two letters, takes no
// unit record and no SHQ slot: the file written afterwards is the one written
// before. Slot 1 still holds the pool of an SHQ that was lost, which the slot
// empties only when it is taken.
TEST_F(NewUnitTest, AnSHQNameNotGivenTakesNoUnitRecordAndNoSHQSlot) {
  game.RegimePP[1] = 10;
  addTestUnit(1, kLand, 2, 2);
  addTestUnit(1, kLand, 3, 3);
  const int32_t rifles = addTestType({.cost = 1});
  // Slot 1 of regime 1 keeps 40 of a type in its pool. The pool must survive every refused name
  // and be emptied only when the slot is taken.
  game.SHQPoolType[1][1][1] = rifles;
  game.SHQPoolQty[1][1][1] = 40;
  ASSERT_TRUE(dialog().NewCommand());
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(), std::optional<std::string>("A"), std::optional<std::string>("   B")}) {
    SCOPED_TRACE(answer.value_or("<cancel>"));
    // The scenario written before each answer must equal the one written after, so no field
    // changed. "   B" is one letter once its blanks are removed.
    const std::string before = writeScenario(game);
    fe.inputAnswers.push_back(answer);
    EXPECT_TRUE(dialog().Command3_Click());  // the window closes
    EXPECT_EQ(fe.last(ScriptedFrontend::Kind::ItemText)->text, "Give a name to the new Strategic HQ.");
    EXPECT_EQ(game.UnitCount, 2);
    EXPECT_EQ(game.SHQPoolQty[1][1][1], 40);
    EXPECT_TRUE(writeScenario(game) == before);
  }
  fe.inputAnswers.push_back("Army of the West");
  EXPECT_TRUE(dialog().Command3_Click());
  const int32_t u = game.HexUnit[5][5][1];
  // The two existing units hold records 1 and 2, so the SHQ gets record 3. UnitCount goes from 2
  // to 3, the pool goes from 40 to 0 and the points from 10 to 5.
  EXPECT_EQ(u, 3);
  EXPECT_EQ(game.UnitCount, 3);
  EXPECT_EQ(game.RegimeSHQ[1][1], u);
  EXPECT_EQ(game.SHQPoolQty[1][1][1], 0) << "a new SHQ starts with an empty pool";
  EXPECT_EQ(game.RegimePP[1], 5);
}

// The full tables are said before a name is asked for, and nothing is asked.
TEST_F(NewUnitTest, AFullUnitTableIsSaidBeforeAnSHQIsNamed) {
  struct Case {
    bool slotsFull;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {false, {unitTableFullText()}},
      {true, {unitTableFullText(), shqTableFullText()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slotsFull);
    // TEST_F runs SetUp only once per test, so it is called again here to give each case a fresh
    // game.
    SetUp();
    game.RegimePP[1] = 10;
    // Every record belongs to regime 3 and UnitCount is at kMaxUnits, so no record is free for
    // regime 1. In the full case the first kMaxSHQSlots records also fill regime 1's SHQ table.
    for (int u = 1; u <= kMaxUnits; ++u) game.UnitRegime[u] = 3;
    for (int k = 1; k <= kMaxSHQSlots; ++k) {
      game.UnitRegime[k] = c.slotsFull ? 1 : 3;
      game.RegimeSHQ[1][k] = c.slotsFull ? k : 0;
    }
    game.UnitCount = kMaxUnits;
    ASSERT_TRUE(dialog().NewCommand());
    // Calls made while the window was filled are dropped, so texts() holds only what this press
    // says.
    fe.clearCalls();
    EXPECT_FALSE(dialog().Command3_Click());  // the window stays open
    EXPECT_EQ(fe.texts(), c.said);
    EXPECT_FALSE(fe.called(ScriptedFrontend::Kind::ItemText));
    EXPECT_EQ(game.HexUnit[5][5][1], 0);
    EXPECT_EQ(game.RegimePP[1], 10);
  }
}

TEST_F(NewUnitTest, WithoutAFreeSHQSlotNothingIsAskedAndTheWindowStaysOpen) {
  game.RegimePP[1] = 10;
  // Each SHQ slot of regime 1 is held by a real unit while the unit table still has room, so the
  // slot check alone refuses the press, with its message shown exactly as written.
  for (int k = 1; k <= kMaxSHQSlots; ++k) {
    const int32_t u = addTestUnit(1, kLand, 0, 0);
    game.UnitSHQSlot[u] = k;
    game.RegimeSHQ[1][k] = u;
  }
  ASSERT_TRUE(dialog().NewCommand());
  EXPECT_FALSE(dialog().Command3_Click());
  EXPECT_EQ(fe.messages(), std::vector<std::string>{"This is a bug. To many SHQs for this player. Game will go beserk now"});
  EXPECT_FALSE(fe.called(ScriptedFrontend::Kind::ItemText));
  EXPECT_EQ(game.RegimePP[1], 10);
  EXPECT_EQ(game.HexUnit[5][5][1], 0);
}

TEST_F(NewUnitTest, AFullHexGetsNoSHQAndNoUnitOfItsStackIsLost) {
  game.RegimePP[1] = 10;
  ASSERT_TRUE(dialog().NewCommand());
  // The stack is filled after NewCommand, so the buttons were filled on an empty hex. The press
  // then closes the window but asks no name and leaves the top unit in slot 3.
  const int32_t top = [] {
    addTestUnit(1, kLand, 5, 5);
    addTestUnit(1, kLand, 5, 5);
    return addTestUnit(1, kLand, 5, 5);
  }();
  EXPECT_TRUE(dialog().Command3_Click());
  EXPECT_FALSE(fe.called(ScriptedFrontend::Kind::ItemText));
  EXPECT_EQ(game.HexUnit[5][5][3], top);
  EXPECT_EQ(game.RegimeSHQ[1][1], 0);
  EXPECT_EQ(game.RegimePP[1], 10);
}

TEST_F(NewUnitTest, TheEditorMakesUnitsFreeForTheHexOwnerAndRunsAsRegimeZeroAgain) {
  game.EditMode = 1;
  game.CurrentRegime = 0;
  ownTestHex(5, 5, kForest, 3);
  game.RegimePP[3] = 0;
  ASSERT_TRUE(dialog().NewCommand());
  // The editor acts for the hex's owner, regime 3, while NewCommand runs, and CurrentRegime is 0
  // again once it returns. The 0 points of regime 3 block nothing.
  EXPECT_EQ(game.CurrentRegime, 0);
  // Points do not matter; the place rules still do.
  EXPECT_EQ(enabled(), (std::array<bool, kNewUnitKinds>{true, false, false, true, true}));

  fe.inputAnswers.push_back("Ostheer");
  EXPECT_TRUE(dialog().Command3_Click());
  const int32_t u = game.HexUnit[5][5][1];
  ASSERT_GT(u, 0);
  EXPECT_EQ(game.UnitRegime[u], 3);
  EXPECT_EQ(game.RegimeSHQ[3][1], u);
  EXPECT_EQ(game.RegimePP[3], 0);
  // In the editor the new SHQ has no disruption, while in play it gets
  // engineVar(Ev::NewUnitDisruption).
  EXPECT_EQ(game.UnitDisruption[u], 0);
  EXPECT_EQ(game.CurrentRegime, 0);

  // A cancelled name leaves the editor as regime 0 too.
  fe.inputAnswers.push_back(std::nullopt);
  EXPECT_TRUE(dialog().Command3_Click());
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_EQ(game.HexUnit[5][5][2], 0);

  // Without a new NewCommand, the land formation goes to slot 2 above the SHQ. It belongs to
  // regime 3 and costs nothing.
  dialog().Command1_Click();
  EXPECT_EQ(game.UnitRegime[game.HexUnit[5][5][2]], 3);
  EXPECT_EQ(game.RegimePP[3], 0);
  EXPECT_EQ(game.CurrentRegime, 0);
}

TEST_F(NewUnitTest, TheEditorOpensNothingOnANeutralHex) {
  game.EditMode = 1;
  game.CurrentRegime = 0;
  // Neither owner 0 nor 99, which is not an added regime, opens the window, and the editor stays
  // as regime 0.
  for (int32_t owner : {0, 99}) {
    game.HexOwner[5][5] = owner;
    EXPECT_FALSE(dialog().NewCommand());
    EXPECT_EQ(game.CurrentRegime, 0);
  }
}

TEST_F(NewUnitTest, AnSHQNameIsStoredAsALoadGivesItBack) {
  game.RegimePP[1] = 1000;
  // Leading blanks go before the 16-character cut, so "   Army of the North Sea" is stored as
  // "Army of the Nort". The selection is refreshed before each round because the first round adds
  // a unit.
  for (const char* typed : {"   Army of the North Sea", " A"}) {
    SCOPED_TRACE(typed);
    select(5, 5);
    ASSERT_TRUE(dialog().NewCommand());
    fe.inputAnswers.push_back(typed);
    EXPECT_TRUE(dialog().Command3_Click());
  }
  // A name that is one letter once its blanks are gone makes nothing.
  const int32_t u = game.HexUnit[5][5][1];
  ASSERT_GT(u, 0);
  EXPECT_EQ(game.HexUnit[5][5][2], 0);
  EXPECT_EQ(game.UnitName[u], "Army of the Nort");
  // A save followed by a load must give back the same stored name.
  EXPECT_EQ(game.UnitName[u], savedAndLoaded()->UnitName[u]);
}

}  // namespace
