/*
 * Tests the new-game reset: readMapSize, which turns typed text into a map side, and startNewGame,
 * onlyclear and makeItSo. The fixture loads default engine variables before the base fixture's
 * SetUp. Most tests write values at high indices of the old map and tables, then start a game of a
 * given width and height. The third field selects a full reset, which also empties the rule set
 * and restores default engine variables. Each test then checks which values were cleared, restored
 * or left alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/new_game_fixture.h"

namespace {

class NewGameReset : public NewGameTest {
 protected:
  void SetUp() override {
    // Engine variables hold their defaults before NewGameTest::SetUp runs.
    initEngineVars();
    NewGameTest::SetUp();
  }
};

struct SizeCase {
  const char* typed;
  int expected;
};

TEST(ReadMapSize, ClampsAndRoundsTypedSizes) {
  // Empty text, text that is not a number, zero and negatives give 10, and anything above 100
  // gives 100. Halves round to the even neighbour (12.5 to 12, 13.5 to 14), and leading spaces and
  // trailing letters are ignored. "1e20" gives 10, while a twenty-digit number gives 100.
  const SizeCase cases[] = {
      {"", 10},     {"0", 10},     {"abc", 10},   {"-5", 10},   {"150", 100}, {"12.5", 12},
      {"13.5", 14}, {"30x", 30},   {" 42", 42},   {"100", 100}, {"9.5", 10},  {"1e20", 10},
      {"99999999999999999999", 100},
  };
  for (const auto& c : cases) EXPECT_EQ(readMapSize(c.typed), c.expected) << '"' << c.typed << '"';
}

TEST_F(NewGameReset, SizesComeFromTheBoxesAndThePlainsCoverTheNewMap) {
  // The whole new map from (1,1) to (37,12) is plains, landscape 1.
  startNewGame({37, 12, false});
  EXPECT_EQ(game.MapWidth, 37);
  EXPECT_EQ(game.MapHeight, 12);
  EXPECT_EQ(game.HexLandscape[37][12], 1);
  EXPECT_EQ(game.HexLandscape[1][1], 1);
  EXPECT_TRUE(form7.form7click);
}

TEST_F(NewGameReset, SilentResetLeavesZeroBoxesSoTheNextOneMakesTheSmallestMap) {
  // onlyclear leaves both size boxes at "0" and a 10 by 10 map. makeItSo then reads those boxes
  // with only cleared, and "0" again yields the smallest map.
  onlyclear();
  EXPECT_EQ(form7.Text1, "0");
  EXPECT_EQ(form7.Text2, "0");
  EXPECT_EQ(game.MapWidth, 10);
  EXPECT_EQ(game.MapHeight, 10);
  form7.only = false;
  makeItSo();
  EXPECT_EQ(game.MapWidth, 10);
  EXPECT_EQ(game.MapHeight, 10);
}

TEST_F(NewGameReset, ClearsTheWholeOldMapBeforePaintingASmallerOne) {
  startNewGame({100, 100, false});
  // (100,100) lies outside the 20 by 20 map that follows, yet is expected back at landscape 1.
  game.HexLandscape[100][100] = 4;
  game.HexOwner[90][5] = 3;
  game.HexUnit[50][60][2] = 7;
  game.HexRiver[80][80][6] = 1;
  game.HexName[70][70] = "Old Town";
  game.HexExplored[99][99][10] = 1;
  game.HexSHQSupplyCost[60][60][50] = 12;
  game.HexDamage[75][75] = 40;
  startNewGame({20, 20, false});
  EXPECT_EQ(game.HexLandscape[100][100], 1);
  EXPECT_EQ(game.HexOwner[90][5], 0);
  EXPECT_EQ(game.HexUnit[50][60][2], 0);
  EXPECT_EQ(game.HexRiver[80][80][6], 0);
  EXPECT_EQ(game.HexName[70][70], "");
  EXPECT_EQ(game.HexExplored[99][99][10], 0);
  EXPECT_EQ(game.HexSHQSupplyCost[60][60][50], 0);
  EXPECT_EQ(game.HexDamage[75][75], 0);
}

TEST_F(NewGameReset, PlainResetKeepsTheRuleSetButNotThePoolSize) {
  game.TypeCount = 3;
  game.TypeName[3] = "Rifles";
  game.TypeData[3][15] = 20;
  game.PeopleCount = 2;
  game.PeopleFirstName[2][300] = "Ada";
  game.ResearchName[200] = "Radar";
  setEngineVar(Ev::LandMoveGrass, 77);
  setEngineVar(Ev::PoolSlots, 25);
  // A plain reset keeps types, people, research names and LandMoveGrass but sets PoolSlots to 0;
  // the full reset in the next test restores PoolSlots to 20.
  startNewGame({20, 20, false});
  EXPECT_EQ(game.TypeCount, 3);
  EXPECT_EQ(game.TypeName[3], "Rifles");
  EXPECT_EQ(game.TypeData[3][15], 20);
  EXPECT_EQ(game.PeopleCount, 2);
  EXPECT_EQ(game.PeopleFirstName[2][300], "Ada");
  EXPECT_EQ(game.ResearchName[200], "Radar");
  EXPECT_EQ(engineVar(Ev::LandMoveGrass), 77);
  EXPECT_EQ(engineVar(Ev::PoolSlots), 0);
}

TEST_F(NewGameReset, FullResetRestoresDefaultsAndEmptiesTheRuleSet) {
  initEngineVars();
  const int default1 = engineVar(Ev::LandMoveGrass);
  game.TypeCount = 3;
  game.TypeName[500] = "Rockets";
  game.TypePeopleOwning[500][20] = 1;
  game.PeopleCount = 2;
  game.PeopleLastName[20][1] = "Berg";
  game.ResearchCost[1] = 40;
  setEngineVar(Ev::LandMoveGrass, default1 + 5);
  // With the third field true, the type, people and research tables are emptied and LandMoveGrass
  // returns to the default read after initEngineVars.
  startNewGame({20, 20, true});
  EXPECT_EQ(game.TypeCount, 0);
  EXPECT_EQ(game.TypeName[500], "");
  EXPECT_EQ(game.TypePeopleOwning[500][20], 0);
  EXPECT_EQ(game.PeopleCount, 0);
  EXPECT_EQ(game.PeopleLastName[20][1], "");
  EXPECT_EQ(game.ResearchCost[1], 0);
  EXPECT_EQ(engineVar(Ev::LandMoveGrass), default1);
  EXPECT_EQ(engineVar(Ev::PoolSlots), 20);
}

TEST_F(NewGameReset, EmptiesUnitsOfficersRegimesEventsAndOrders) {
  game.UnitCount = 2000;
  game.UnitRegime[2000] = 1;
  game.UnitName[2000] = "1st Guards";
  game.UnitFront[2000] = 4;
  game.OfficerCount = 5;
  game.OfficerRegime[5] = 1;
  game.OfficerName[5] = "Jan Kowal";
  game.RegimeCount = 10;
  game.RegimeName[20] = "Last";
  game.RegimeRelation[20][1] = 1;
  game.SHQPoolQty[20][50][500] = 9;
  game.ReportKind[20][1000] = 101;
  game.ReportText[20][1000] = "news";
  game.EventCount = 200;
  game.EventType[200] = 4;
  game.EventString[200][5] = "Yes";
  game.EventIfWarWith[200] = 2;
  game.BookVar[200] = 8;
  game.Turn = 12;
  game.CurrentRegime = 2;
  game.SelX = 5;
  game.OrderAttack = 1;
  game.OrderAirlift = 1;
  game.OrderEntrench = 1;
  game.AirSupplySHQ = 3;
  game.AttackerCount = 40;
  game.AttackerX[40] = 3;
  game.MapDir = "\\custom\\map";
  game.CustomDirs = 1;
  // Besides clearing counts and tables, the reset writes "0" into unit names and regime text
  // colours, points MapDir and SoundDir at the default folders and leaves edit mode off.
  startNewGame({20, 20, false});

  EXPECT_EQ(game.UnitCount, 0);
  EXPECT_EQ(game.UnitRegime[2000], 0);
  EXPECT_EQ(game.UnitName[2000], "0");
  EXPECT_EQ(game.UnitFront[2000], 0);
  EXPECT_EQ(game.OfficerCount, 0);
  EXPECT_EQ(game.OfficerRegime[5], 0);
  EXPECT_EQ(game.OfficerName[5], "");
  EXPECT_EQ(game.RegimeCount, 0);
  EXPECT_EQ(game.RegimeName[20], "");
  EXPECT_EQ(game.RegimeTextColour[20], "0");
  EXPECT_EQ(game.RegimeRelation[20][1], 0);
  EXPECT_EQ(game.SHQPoolQty[20][50][500], 0);
  EXPECT_EQ(game.ReportKind[20][1000], 0);
  EXPECT_EQ(game.ReportText[20][1000], "");
  EXPECT_EQ(game.EventCount, 0);
  EXPECT_EQ(game.EventType[200], 0);
  EXPECT_EQ(game.EventString[200][5], "");
  EXPECT_EQ(game.EventIfWarWith[200], 0);
  EXPECT_EQ(game.BookVar[200], 0);
  EXPECT_EQ(game.Turn, 0);
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_EQ(game.SelX, 0);
  EXPECT_EQ(game.OrderAttack, 0);
  EXPECT_EQ(game.OrderAirlift, 0);
  EXPECT_EQ(game.OrderEntrench, 0);
  EXPECT_EQ(game.AirSupplySHQ, 0);
  EXPECT_EQ(game.AttackerCount, 0);
  EXPECT_EQ(game.AttackerX[40], 0);
  EXPECT_EQ(game.MapDir, "\\default\\map");
  EXPECT_EQ(game.SoundDir, "\\default\\sound");
  EXPECT_EQ(game.CustomDirs, 0);
  EXPECT_EQ(game.EditMode, 0);
}

TEST_F(NewGameReset, LeavesAloneWhatItDoesNotOwn) {
  game.OfficerPortrait[3] = 17;
  game.SHQPoolCargoCap[2][4] = 300;
  game.UnitSupplyNeedTotal[9] = 55;
  game.CampaignNextFile = "next.vh1";
  game.FileVersion = 111;
  game.HexRangePath[5][5][40] = HexXY{4, 4};
  game.HexEnemyAction[5][5][10] = 1;
  game.HexArea[6][6] = 3;
  game.UnitAiIdleAir[2500] = 1;
  game.OfficerName[10] = "Never Taken";  // above OfficerCount, so never in use
  game.OfficerCount = 3;
  game.ShowSupply = 1;
  // Even a full reset is expected to leave every value set above untouched, including the name of
  // officer 10, which lies above OfficerCount.
  startNewGame({20, 20, true});
  EXPECT_EQ(game.OfficerPortrait[3], 17);
  EXPECT_EQ(game.SHQPoolCargoCap[2][4], 300);
  EXPECT_EQ(game.UnitSupplyNeedTotal[9], 55);
  EXPECT_EQ(game.CampaignNextFile, "next.vh1");
  EXPECT_EQ(game.FileVersion, 111);
  EXPECT_EQ(game.HexRangePath[5][5][40], (HexXY{4, 4}));
  EXPECT_EQ(game.HexEnemyAction[5][5][10], 1);
  EXPECT_EQ(game.HexArea[6][6], 3);
  EXPECT_EQ(game.UnitAiIdleAir[2500], 1);
  EXPECT_EQ(game.OfficerName[10], "Never Taken");
  EXPECT_EQ(game.ShowSupply, 1);
}

}  // namespace
