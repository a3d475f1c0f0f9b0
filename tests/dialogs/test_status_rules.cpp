// The status reports line by line, with their exact spacing: how the selected
// hex is supplied, the order of battle, production and the supply balance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/status_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kDots(68, '.');

// StatusTest sets up a 10 by 10 map with regimes 1 and 2, makes regime 1 the one reported on, and
// gives every hex a supply cost of 999 in every SHQ slot. A hex therefore only gets a usable cost
// through reach(). The reports leave 999 out and still list 998: slots 1, 3, 4 and 6 never appear
// in the hex report, and Fernstadt, never reached, is missing from the supplying towns.
class StatusTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    initEngineVars();
    addTestRegime(1);
    addTestRegime(2);
    game.CurrentRegime = 1;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y)
        for (int s = 1; s <= kMaxSHQSlots; ++s) game.HexSHQSupplyCost[x][y][s] = 999;
    // statusDialog() hands back one shared dialog, and the last test shows that it keeps the
    // chosen report from one opening to the next. Resetting it here stops a report chosen in one
    // test from carrying into the next.
    statusDialog() = StatusRules{};
  }

  // A parent of 0 puts the unit under no headquarters. The OOB test shows that such a unit, like
  // "Detached Battalion", is not listed at all.
  static int32_t unit(int32_t regime, const std::string& name, int32_t hq) {
    const int32_t u = addTestUnit(regime, 0, 0, 0);
    game.UnitName[u] = name;
    game.UnitHQ[u] = hq;
    return u;
  }
  // The unit's slot and the regime's slot table are set together so that the two agree. The
  // reports walk the slots in order, so South Army in slot 1 is listed before North Army in slot 3
  // even though it was added later.
  static int32_t shq(int32_t regime, int slot, const std::string& name) {
    const int32_t u = unit(regime, name, 0);
    game.UnitSHQSlot[u] = slot;
    game.RegimeSHQ[regime][slot] = u;
    return u;
  }
  // The owner is always regime 1, whatever else is passed. A setting of 0 makes the town produce
  // Political Points, -1 makes it produce Extra Supply Points, and a type id makes it build that
  // type. shqUnit names the headquarters the town supplies.
  static void town(int x, int y, const std::string& name, int32_t people, int32_t setting, int32_t shqUnit = 0) {
    game.HexOwner[x][y] = 1;
    game.HexName[x][y] = name;
    game.HexPopulation[x][y] = people;
    game.HexProdSetting[x][y] = setting;
    game.HexSupplySHQ[x][y] = shqUnit;
  }
  // A portX of 0 adds no port line, -1 reports supply that landed without a port, and a hex
  // coordinate names that port hex in the report. The values are narrowed to int16_t, so they have
  // to fit in that range.
  static void reach(int x, int y, int slot, int cost, int portX, int portY = 0) {
    game.HexSHQSupplyCost[x][y][slot] = static_cast<int16_t>(cost);
    game.HexSHQPortX[x][y][slot] = static_cast<int16_t>(portX);
    game.HexSHQPortY[x][y][slot] = static_cast<int16_t>(portY);
  }

  // fe records the calls the dialog makes to the frontend, and the last test reads them back with
  // last().
  ScriptedFrontend fe;
};

// A 0 in either coordinate counts as no selection, so (0,4) and (3,0) both give the one-line
// report.
TEST_F(StatusTest, WithoutASelectedHexTheHexReportIsOneLine) {
  for (auto [x, y] : {std::pair{0, 4}, std::pair{3, 0}}) {
    game.SelX = x;
    game.SelY = y;
    EXPECT_EQ(dostatusHex(), Lines{"No hex selected before going to status report."});
  }
}

// The slots are reached in the order 7, 2, 5 but reported as 2, 5, 7. Each headquarters gets a
// blank line, a "supplied by" line and its distance. Slot 5 reaches through port (6,9) and prints
// that hex's name. Slot 7 has a portX of -1 and gets the penalty line. Slot 2 has a portX of 0 and
// gets no port line.
TEST_F(StatusTest, TheHexReportListsEachSupplyingHeadquartersInSlotOrder) {
  shq(1, 2, "Second Army");
  shq(1, 5, "Fifth Army");
  shq(1, 7, "Seventh Army");
  game.HexName[6][9] = "Hafenburg";
  game.SelX = 3;
  game.SelY = 4;
  reach(3, 4, 7, 12, -1);
  reach(3, 4, 2, 4, 0);
  reach(3, 4, 5, 998, 6, 9);
  EXPECT_EQ(dostatusHex(), (Lines{"HEX STATUS  3, 4",
                                  "",
                                  "Hex is supplied by Second Army",
                                  "   -distance:  4",
                                  "",
                                  "Hex is supplied by Fifth Army",
                                  "   -distance:  998",
                                  "   -supply entered through port: Hafenburg",
                                  "",
                                  "Hex is supplied by Seventh Army",
                                  "   -distance:  12",
                                  "   -supply did not enter through port (50% penalty)"}));
}

// Expected tree: each SHQ in slot order, then its direct subordinates as "......THQ:", then their
// subordinates as "............:". Every troop line starts with kDots and shows the count, "x" and
// the type name, and the corps lists its class 1 troops before class 4. The SHQ's own troops are
// left out. So are the regime 2 brigade, the fourth-level company and the unit with no HQ.
TEST_F(StatusTest, TheOrderOfBattleWalksHeadquartersFormationsAndTheirUnits) {
  const int32_t inf = addTestType({.typeClass = 1});
  const int32_t tank = addTestType({.typeClass = 4});
  game.TypeName[inf] = "Rifles";
  game.TypeName[tank] = "Panzer IV";
  const int32_t army = shq(1, 3, "North Army");
  setTestTroops(army, 1, inf, 500);  // the SHQ's own troops are not listed
  const int32_t corps = unit(1, "I Corps", army);
  setTestTroops(corps, 1, inf, 12);
  setTestTroops(corps, 4, tank, 3);
  const int32_t division = unit(1, "1st Division", corps);
  setTestTroops(division, 4, tank, 140);
  unit(2, "Foreign Brigade", corps);      // another regime's unit
  const int32_t lost = unit(1, "Lost Company", division);  // a fourth level
  setTestTroops(lost, 1, inf, 9);
  unit(1, "Detached Battalion", 0);
  shq(1, 1, "South Army");
  EXPECT_EQ(dostatusOOB(), (Lines{"YOUR ORDER OF BATTLE: (OOB)",
                                  "",
                                  "SHQ: South Army",
                                  "",
                                  "SHQ: North Army",
                                  "......THQ: I Corps",
                                  kDots + " 12x Rifles",
                                  kDots + " 3x Panzer IV",
                                  "............: 1st Division",
                                  kDots + " 140x Panzer IV"}));
}

// Regime 1 has no SHQ, and the regime 2 army is not counted for it. The OOB report is therefore
// only its title, and the supply section stops after its title. Production is still listed: Dorf's
// 600 people at 200 per point give 3 Political Points.
TEST_F(StatusTest, ARegimeWithoutHeadquartersHasOnlyTitles) {
  setEngineVar(Ev::PopPerPoliticalPoint, 200);
  shq(2, 1, "Enemy Army");
  town(2, 2, "Dorf", 600, 0);
  EXPECT_EQ(dostatusOOB(), Lines{"YOUR ORDER OF BATTLE: (OOB)"});
  EXPECT_EQ(dostatusSupply(), (Lines{"CURRENT PRODUCTION:", "Dorf produces 3 Political Point(s)", "",
                                     "YOUR SUPPLY SYSTEM:"}));
}

// Production is listed for each town regime 1 owns, and the regime 2 hex at (7,7) is skipped.
// Ackerfeld shows 200 extra and delivers 300. Bergheim has 450 people, which gives 2 points and 45
// supply, and it is reached through the port hex (6,6). Kesselbach is damaged and delivers 75.
// Kuestenort's supply would land without a port (-1), so it is not among the supplying towns, and
// neither is the unreached Fernstadt. INPUT 420 = 300 + 45 + 75 and OUTPUT 65 = 40 + 25, with the
// corps shown as "THQ" and the brigade without a title.
TEST_F(StatusTest, TheSupplyReportBalancesEachHeadquarters) {
  setEngineVar(Ev::PopulationDivider, 10);
  setEngineVar(Ev::SupplyProductionMultiplier, 3);
  setEngineVar(Ev::PopPerPoliticalPoint, 200);
  const int32_t guns = addTestType({.typeClass = 3, .cost = 30});
  game.TypeName[guns] = "Howitzer";
  const int32_t army = shq(1, 4, "Army");
  town(1, 2, "Ackerfeld", 1000, -1, army);
  town(2, 5, "Bergheim", 450, 0, army);
  town(4, 1, "Kesselbach", 1000, guns, army);
  game.HexDamage[4][1] = 25;
  town(5, 5, "Kuestenort", 800, 0, army);  // its supply would land without a port
  town(6, 6, "Fernstadt", 800, 0, army);   // out of the headquarters' reach
  game.HexOwner[7][7] = 2;                  // another regime's town
  game.HexPopulation[7][7] = 5000;
  reach(1, 2, 4, 3, 0);
  reach(2, 5, 4, 5, 6, 6);
  reach(4, 1, 4, 2, 0);
  reach(5, 5, 4, 2, -1);
  const int32_t corps = unit(1, "Corps", army);
  game.UnitSupplyPoints[corps] = 40;
  const int32_t brigade = unit(1, "Brigade", corps);
  game.UnitSupplyPoints[brigade] = 25;
  EXPECT_EQ(dostatusSupply(), (Lines{"CURRENT PRODUCTION:",
                                     "Ackerfeld produces 200 Extra Supply Points",
                                     "Bergheim produces 2 Political Point(s)",
                                     "Kesselbach produces 25x Howitzer",
                                     "Kuestenort produces 4 Political Point(s)",
                                     "Fernstadt produces 4 Political Point(s)",
                                     "",
                                     "YOUR SUPPLY SYSTEM:",
                                     "",
                                     "SHQ: Army",
                                     "",
                                     "IS SUPPLIED BY THE FOLLOWING TOWNS: ",
                                     "... 300 SUPPLY POINTS by the town: Ackerfeld(1,2)",
                                     "... 45 SUPPLY POINTS by the town: Bergheim(2,5)",
                                     "... 75 SUPPLY POINTS by the town: Kesselbach(4,1)",
                                     "",
                                     "HAS SUPPLIED THE FOLLOWING UNITS THIS TURN: ",
                                     "",
                                     "... 40 SUPPLY POINTS FOR THQ: Corps",
                                     "... 25 SUPPLY POINTS FOR: Brigade",
                                     "",
                                     "SHQ INPUT = 420     SHQ OUTPUT = 65",
                                     "",
                                     ""}));
}

// A divider that a scenario set to 0, and a type that costs nothing, add
// nothing to the report instead of dividing by them; a negative divider gives
// the negative figures the turn gives.
TEST_F(StatusTest, DividersOfZeroAddNothingAndNegativeOnesShowWhatTheTurnGives) {
  // The Militia costs 0, so Chof's "0x Militia" shows a cost of zero adding nothing instead of
  // being divided by.
  const int32_t free = addTestType({.typeClass = 1, .cost = 0});
  game.TypeName[free] = "Militia";
  const int32_t army = shq(1, 1, "Army");
  town(1, 1, "Ahof", 900, 0, army);
  town(1, 2, "Bhof", 900, -1, army);
  town(1, 3, "Chof", 900, free, army);
  // Only Ahof is reached, so Bhof and Chof show up in production but not among the supplying
  // towns.
  reach(1, 1, 1, 1, 0);
  setEngineVar(Ev::SupplyProductionMultiplier, 3);
  struct Case {
    int32_t divider;
    std::string political, extra, supply, input;
  };
  // With a divider of 0, every figure is 0. With -5: Ahof gives 900 / -5 = -180 points and -180
  // supply, Bhof shows -360 extra, and the SHQ input is -180.
  for (const Case& c : {Case{0, "0", "0", "0", "0"}, Case{-5, "-180", "-360", "-180", "-180"}}) {
    setEngineVar(Ev::PopulationDivider, c.divider);
    setEngineVar(Ev::PopPerPoliticalPoint, c.divider);
    EXPECT_EQ(dostatusSupply(),
              (Lines{"CURRENT PRODUCTION:", "Ahof produces " + c.political + " Political Point(s)",
                     "Bhof produces " + c.extra + " Extra Supply Points", "Chof produces 0x Militia", "",
                     "YOUR SUPPLY SYSTEM:", "", "SHQ: Army", "", "IS SUPPLIED BY THE FOLLOWING TOWNS: ",
                     "... " + c.supply + " SUPPLY POINTS by the town: Ahof(1,1)", "",
                     "HAS SUPPLIED THE FOLLOWING UNITS THIS TURN: ", "",
                     "SHQ INPUT = " + c.input + "     SHQ OUTPUT = 0", "", ""}))
        << c.divider;
  }
}

// The first DoStatus shows the hex report (opt17 1). Command2 picks the OOB report (opt17 2), and
// the next DoStatus rebuilds that report from the current state, with only "Army". Command3 picks
// the supply report and Command1 picks the hex report. Command4 asks the frontend to redraw the
// info panel at SelX and SelY.
TEST_F(StatusTest, TheChosenReportIsKeptForTheNextOpening) {
  shq(1, 1, "Army");
  game.SelX = 0;
  StatusRules& d = statusDialog();
  d.DoStatus();
  EXPECT_EQ(d.opt17, 1);
  EXPECT_EQ(d.List1, Lines{"No hex selected before going to status report."});
  d.Command2_Click();
  EXPECT_EQ(d.opt17, 2);
  EXPECT_EQ(d.List1, dostatusOOB());
  d.DoStatus();
  EXPECT_EQ(d.List1, (Lines{"YOUR ORDER OF BATTLE: (OOB)", "", "SHQ: Army"}));
  d.Command3_Click();
  EXPECT_EQ(d.List1, dostatusSupply());
  EXPECT_EQ(d.List1.front(), "CURRENT PRODUCTION:");
  d.Command1_Click();
  EXPECT_EQ(d.List1, Lines{"No hex selected before going to status report."});
  game.SelX = 2;
  game.SelY = 3;
  d.Command4_Click();
  ASSERT_TRUE(fe.last(ScriptedFrontend::Kind::RedrawInfoPanel));
  EXPECT_EQ(fe.last(ScriptedFrontend::Kind::RedrawInfoPanel)->x, 2);
  EXPECT_EQ(fe.last(ScriptedFrontend::Kind::RedrawInfoPanel)->y, 3);
}

}  // namespace
