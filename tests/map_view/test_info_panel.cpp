/*
 * Checks the hex information panel by filling a small game and reading back what drawHexInfo puts
 * in its labels, pictures and pool list. The InfoPanelTest fixture builds a 10 by 10 game with two
 * named regimes and two troop types, and routes the panel's order-button callbacks into counters.
 * Its select() helper first fits the stored selection to the hex's stack, then draws, then checks
 * that drawing left the whole GameState equal to a copy taken just before. InfoPanelPictureTest
 * also loads the game's sprites from the program folder behind a NullFrontend, so the rendered big
 * counter can be compared as an image. Other tests check the fog blur's random draws, clicks on a
 * disabled panel, and how names from a file show in labels and tips.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QListWidget>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "map_view/graphics_set.h"
#include "map_view/info_panel.h"
#include "map_view/unit_counter.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "platform/qt/cut_to_place.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/hex_geometry.h"
#include "state/unit_slots.h"
#include "support/cut_names.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

// Converts the label's QString so EXPECT_EQ can compare it with plain string literals and report a
// readable difference.
std::string caption(const QLabel* l) { return l->text().toStdString(); }

class InfoPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The game must be reset before the regimes, types and engine variables are added, because
    // those calls write into the fresh game.
    resetUnitTestGame(10, 10);
    addTestRegime(1, {.colour = 1});
    addTestRegime(2, {.colour = 2});
    game.RegimeName[1] = "Alpha";
    game.RegimeName[2] = "Beta";
    game.CurrentRegime = 1;
    game.FogOfWar = 1;
    game.Turn = 5;
    // A negative figure, so the test can see that Label7 shows the sign as "-3".
    game.RegimePP[1] = -3;
    setEngineVar(Ev::FrontsizeLimit, 50);
    setEngineVar(Ev::PoolSlots, 20);
    rifles = addTestType({.theater = 0, .typeClass = 1, .weight = 1});
    game.TypeName[rifles] = "Rifles";
    game.TypeData[rifles][16] = 1;
    tanks = addTestType({.theater = 0, .typeClass = 4, .carryCap = 2});
    game.TypeName[tanks] = "Tanks";
    game.TypeData[tanks][16] = 1;
    // The panel calls these hooks instead of real buttons; the tests read the two counters to see
    // whether buttons were set or hidden.
    panel.setOrderButtons = [this] { ++orderButtonsSet; };
    panel.hideOrderButtons = [this] { ++orderButtonsHidden; };
  }

  // As the rules show a hex: the selection fitted to its stack, then the
  // panel drawn, which leaves the game as it finds it.
  void select(int x, int y, int slot = 0) {
    game.SelX = x;
    game.SelY = y;
    game.SelSlot = slot;
    // The fit happens outside drawHexInfo because the panel itself must not write the game; tests
    // then read SelSlot and SelHexUnits as the fit stored them.
    fitSelectionToStack(x, y);
    // A full copy of the game, compared with operator== after drawing; any field the panel wrote
    // would make the expectation fail.
    const auto before = std::make_unique<GameState>(game);
    panel.drawHexInfo(x, y);
    EXPECT_TRUE(game == *before) << "drawing the panel changed the game";
  }

  InfoPanel panel;
  int32_t rifles = 0, tanks = 0;
  int orderButtonsSet = 0, orderButtonsHidden = 0;
};

TEST_F(InfoPanelTest, HeaderAndLandscapeOfAnExploredHex) {
  ownTestHex(3, 4, 2);
  select(3, 4);
  EXPECT_EQ(caption(panel.Label5), "Alpha");
  // The turn is expected with a leading space, so 5 reads " 5".
  EXPECT_EQ(caption(panel.Label6), " 5");
  EXPECT_EQ(caption(panel.Label7), "-3");
  EXPECT_EQ(caption(panel.Label8), "Forest(3,4)");
  EXPECT_EQ(caption(panel.Label13), "Alpha");
  EXPECT_EQ(caption(panel.labelc[6]), "Alpha hex");
  EXPECT_TRUE(panel.PicUnit->isHidden());
  EXPECT_EQ(orderButtonsSet, 1);

  // Off the map: the header follows the game, the rest stays as it was.
  game.Turn = 6;
  // x is 0, which is off the map. Only the header is refreshed, so Label6 follows the new turn
  // while Label8 keeps the old hex and no further order buttons are set.
  panel.drawHexInfo(0, 4);
  EXPECT_EQ(caption(panel.Label6), " 6");
  EXPECT_EQ(caption(panel.Label8), "Forest(3,4)");
  EXPECT_EQ(orderButtonsSet, 1);
}

TEST_F(InfoPanelTest, UnexploredHexShowsNoOwnerOrLandscape) {
  game.HexLandscape[3][3] = 5;
  // Owner 99 still gives the title "Neutral hex" while the landscape and owner lines stay empty;
  // EditMode then shows both as "Swamp(3,3)" and "Neutral Territory".
  game.HexOwner[3][3] = 99;  // the editor's neutral
  select(3, 3);
  EXPECT_EQ(caption(panel.Label8), "");
  EXPECT_EQ(caption(panel.Label13), "");
  EXPECT_EQ(caption(panel.labelc[6]), "Neutral hex");
  game.EditMode = 1;
  select(3, 3);
  EXPECT_EQ(caption(panel.Label8), "Swamp(3,3)");
  EXPECT_EQ(caption(panel.Label13), "Neutral Territory");
}

TEST_F(InfoPanelTest, TownLinesOpenOnlyForOwnTownsUnderFog) {
  setTestPeople(1, {"A"}, {"B"});
  game.PeopleName[1] = "Norse";
  setEngineVar(Ev::PopulationDivider, 10);
  setEngineVar(Ev::SupplyProductionMultiplier, 3);
  setEngineVar(Ev::PopPerPoliticalPoint, 2000);
  ownTestHex(5, 6, 3);
  game.HexPopulation[5][6] = 1000;
  game.HexPeople[5][6] = 1;
  game.HexName[5][6] = "Oslo";
  // Production setting -1 selects the supply line; -2 selects the political point line. With 1000
  // people and 2000 per point, 1000 / 2000 = 0.5 is shown as 0.
  game.HexProdSetting[5][6] = -1;
  game.HexDamage[5][6] = 25;
  const int32_t depot = addTestUnit(1, 0, 0, 0);
  game.UnitName[depot] = "Depot";
  game.HexSupplySHQ[5][6] = depot;
  select(5, 6);
  EXPECT_EQ(caption(panel.Label8), "Oslo(5,6)");
  EXPECT_EQ(caption(panel.Label9), "1000 Norse");
  EXPECT_EQ(caption(panel.Label10), "200 Extra Supply Points");
  EXPECT_EQ(caption(panel.Label11), "SHQ: Depot");
  EXPECT_EQ(caption(panel.Label12), "(25% DAM)");

  game.HexProdSetting[5][6] = -2;
  select(5, 6);
  EXPECT_EQ(caption(panel.Label10), "0 Political Point(s)");

  // A divisor of 0 from the editor shows nothing produced.
  setEngineVar(Ev::PopPerPoliticalPoint, 0);
  select(5, 6);
  EXPECT_EQ(caption(panel.Label10), "0 Political Point(s)");

  // With owner 0 the hex is no longer the current regime's, so the production and SHQ lines go
  // blank while population and damage still show.
  game.HexOwner[5][6] = 0;
  select(5, 6);
  EXPECT_EQ(caption(panel.Label9), "1000 Norse");
  EXPECT_EQ(caption(panel.Label10), "");
  EXPECT_EQ(caption(panel.Label11), "");
  EXPECT_EQ(caption(panel.Label12), "(25% DAM)");
}

TEST_F(InfoPanelTest, OwnFormationShowsItsTrueFigures) {
  ownTestHex(2, 2);
  const int32_t u = addTestUnit(1, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  game.UnitXP[u] = 40;
  game.UnitReadiness[u] = 90;
  game.UnitMP[u] = 5;
  game.UnitSupply[u] = 100;
  // The selection starts at slot 0, and the fit moves it to slot 1, the only unit on the hex.
  select(2, 2);
  EXPECT_EQ(game.SelSlot, 1);
  EXPECT_EQ(game.SelHexUnits, 1);
  EXPECT_FALSE(panel.PicUnit->isHidden());
  EXPECT_EQ(caption(panel.labelc[6]), "Unit " + std::to_string(u));
  EXPECT_EQ(caption(panel.label[7]), "THQ");
  EXPECT_EQ(caption(panel.labelc[7]), "None assigned");
  EXPECT_EQ(caption(panel.labelc[8]), "40");
  EXPECT_EQ(caption(panel.labelc[9]), "90");
  EXPECT_EQ(caption(panel.labelc[10]), "5");
  EXPECT_EQ(caption(panel.labelc[21]), "100%");
  EXPECT_EQ(caption(panel.labelc[24]), "30");
  EXPECT_EQ(caption(panel.label[11]), "Soldier type");
  EXPECT_EQ(caption(panel.labelc[11]), "Rifles");
  EXPECT_EQ(caption(panel.labelc[12]), "x30");
  EXPECT_FALSE(panel.Picture5->isHidden());
  EXPECT_TRUE(panel.Picture6->isHidden());
  EXPECT_EQ(caption(panel.labelc[13]), "");
  // Only the percent sign is checked here, not the value in front of it.
  EXPECT_TRUE(caption(panel.labelc[19]).ends_with("%"));
}

TEST_F(InfoPanelTest, FoggedEnemyShowsBlurredFiguresWithoutTouchingTheGameDraws) {
  ownTestHex(2, 2);
  game.HexOwner[2][2] = 2;
  const int32_t u = addTestUnit(2, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  setTestTroops(u, 4, tanks, 4);
  game.UnitXP[u] = 50;
  game.UnitReadiness[u] = 80;
  game.UnitMP[u] = 5;
  const int32_t o = 1;
  game.OfficerRegime[o] = 2;
  game.OfficerName[o] = "Kurt";
  game.OfficerFame[o] = 7;
  game.OfficerLandSkill[o] = 3;
  game.OfficerCount = 1;
  game.UnitOfficer[u] = o;

  RandomStream reference;
  reference.reset();
  // The test seeds its own stream with Turn + CurrentRegime + readiness + unit number, here 5 + 1
  // + 80 + u, so it can rebuild the panel's blur draw without touching the shared stream.
  reference.randomize(static_cast<double>(game.Turn + game.CurrentRegime + game.UnitReadiness[u] + u));
  const double r = reference.rnd();
  // The blurred figure is floored and shown with "+- ". With r = 0.5, experience is 60 - 50 * 0.5
  // * 0.4 = 50, giving "+- 50", and the 30 rifles give 39 - 30 * 0.3 = 30, giving "+- 30".
  const auto blur = [](double v) { return "+- " + std::to_string(static_cast<int>(std::floor(v))); };

  // The shared stream is seeded with 99 and its next value saved, then seeded again. If the two
  // draws below leave rnd() returning that same value, the panel never drew from the shared
  // stream.
  resetRandom();
  randomize(99);
  const double expectedNext = rnd();
  resetRandom();
  randomize(99);
  select(2, 2);
  const std::string xp = caption(panel.labelc[8]);
  // Drawing a second time must give the same blurred experience, because the draw depends only on
  // the seed values and not on how often the panel is drawn.
  select(2, 2);
  EXPECT_EQ(rnd(), expectedNext);
  EXPECT_EQ(caption(panel.labelc[8]), xp);

  EXPECT_EQ(xp, blur(std::clamp(60 - 50 * r * 0.4, 10.0, 99.0)));
  EXPECT_EQ(caption(panel.labelc[9]), blur(std::clamp(96 - 80 * r * 0.4, 10.0, 100.0)));
  EXPECT_EQ(caption(panel.labelc[12]), blur(std::max(39 - 30 * r * 0.6, 1.0)));
  // Tanks are given 4 troops. With r = 0.5 the figure is 5.2 - 4 * 0.3 = 4.0, shown as "+- 4"; the
  // floor of 1.0 keeps it at least 1.
  EXPECT_EQ(caption(panel.labelc[18]), blur(std::max(5.2 - 4 * r * 0.6, 1.0)));
  EXPECT_EQ(caption(panel.labelc[14]), "");
  // Movement, the labelc fields 19, 21 and 24, and the label fields 26, 0, 1 and 28 are not
  // blurred; the panel shows "N/A" in each of them for a fogged enemy.
  for (int i : {10, 19, 21, 24}) EXPECT_EQ(caption(panel.labelc[i]), "N/A") << "labelc " << i;
  for (int i : {26, 0, 1, 28}) EXPECT_EQ(caption(panel.label[i]), "N/A") << "label " << i;
  EXPECT_EQ(caption(panel.label[25]), "Kurt");
  EXPECT_EQ(caption(panel.label[27]), "7");
  EXPECT_EQ(caption(panel.label[7]), "");
  EXPECT_EQ(caption(panel.labelc[7]), "");
  EXPECT_EQ(caption(panel.labelc[6]), "Unit " + std::to_string(u));
  EXPECT_EQ(caption(panel.labelc[11]), "Rifles");
  EXPECT_EQ(caption(panel.label[17]), "Armour type");

  // Fog of war off: true figures, but another regime's supply stays hidden.
  game.FogOfWar = 0;
  select(2, 2);
  EXPECT_EQ(caption(panel.labelc[8]), "50");
  EXPECT_EQ(caption(panel.labelc[12]), "x30");
  EXPECT_EQ(caption(panel.labelc[21]), "N/A");
  EXPECT_EQ(caption(panel.label[26]), "3");
}

TEST_F(InfoPanelTest, HiddenHexShowsOnlyItsDescription) {
  ownTestHex(4, 4, 4);
  // The hex is not visible, so the enemy unit on it is not counted. SelHexUnits becomes 0, yet the
  // fit leaves SelSlot at the requested 1, and the title falls back to the landscape.
  game.HexVisible[4][4] = 0;
  addTestUnit(2, 1, 4, 4);
  game.EditMode = 1;  // the test does not look at editing
  select(4, 4, 1);
  EXPECT_TRUE(panel.PicUnit->isHidden());
  EXPECT_EQ(game.SelHexUnits, 0);
  EXPECT_EQ(game.SelSlot, 1);
  EXPECT_EQ(caption(panel.labelc[6]), "Sea hex");
  EXPECT_EQ(caption(panel.labelc[8]), "");
}

TEST_F(InfoPanelTest, StrategicHeadquartersShowsItsPool) {
  ownTestHex(2, 2);
  // The pool is read through the unit's regime and its SHQ slot, so the hex owner makes no
  // difference.
  game.HexOwner[2][2] = 0;  // its pool is its regime's, whoever owns the hex
  const int32_t u = addTestUnit(1, 0, 2, 2);
  setTestTroops(u, 1, rifles, 5);
  game.UnitSHQSlot[u] = 1;
  game.UnitSupply[u] = 480;
  // 12345 is expected as "12Kcap", so the panel shows whole thousands.
  game.SHQPoolMobCap[1][1] = 12345;
  game.SHQPoolType[1][1][3] = rifles;
  game.SHQPoolQty[1][1][3] = 12;
  // A pool entry with a type but no quantity gives no line, so the list holds a single entry.
  game.SHQPoolType[1][1][4] = tanks;  // no troops: no line
  select(2, 2);
  ASSERT_FALSE(panel.List1->isHidden());
  ASSERT_EQ(panel.List1->count(), 1);
  EXPECT_EQ(panel.List1->item(0)->text().toStdString(), "12x Rifles");
  EXPECT_TRUE(panel.Picture5->isHidden());
  EXPECT_EQ(caption(panel.label[7]), "PLA");
  EXPECT_EQ(caption(panel.labelc[7]), "HUMAN");
  EXPECT_EQ(caption(panel.labelc[19]), "12Kcap");
  // For a strategic headquarters, supply is expected as the raw 480, not as a percentage.
  EXPECT_EQ(caption(panel.labelc[21]), "480");
  EXPECT_EQ(caption(panel.labelc[24]), "");

  // With no pool slots the list holds no entries at all.
  setEngineVar(Ev::PoolSlots, 0);
  select(2, 2);
  EXPECT_EQ(panel.List1->count(), 0);

  setEngineVar(Ev::PoolSlots, 20);
  game.EditMode = 1;
  // In edit mode, another current regime still sees the headquarters' own regime's pool.
  game.CurrentRegime = 2;
  select(2, 2);
  EXPECT_EQ(panel.List1->count(), 1);
}

TEST_F(InfoPanelTest, StackSlotIsKeptInsideTheStack) {
  ownTestHex(2, 2);
  addTestUnit(1, 0, 2, 2);
  addTestUnit(1, 0, 2, 2);
  // Slot 3 is asked for on a two-unit stack and is pulled back to the last slot in use, which is
  // 2.
  select(2, 2, 3);
  EXPECT_EQ(game.SelHexUnits, 2);
  EXPECT_EQ(game.SelSlot, 2);

  // Emptying slot 1 leaves the unit in slot 2 after a gap. The fit then gives slot 0 and no unit
  // picture, while the unit count stays 2.
  game.HexUnit[2][2][1] = 0;  // a gap below slot 2
  select(2, 2, 2);
  EXPECT_EQ(game.SelSlot, 0);
  EXPECT_EQ(game.SelHexUnits, 2);
  EXPECT_TRUE(panel.PicUnit->isHidden());
}

TEST_F(InfoPanelTest, OrderButtonsWaitWhileAMoveIsPending) {
  ownTestHex(2, 2);
  game.OrderMove = 1;
  select(2, 2);
  // While a move order is pending, the panel must not offer buttons, and it hides them at least
  // once.
  EXPECT_EQ(orderButtonsSet, 0);
  EXPECT_GE(orderButtonsHidden, 1);
}

TEST_F(InfoPanelTest, AttackListCountsOnlyWhileAnAttackIsAssembled) {
  game.AttackerCount = 1;
  game.AttackerX[1] = 2;
  game.AttackerY[1] = 3;
  game.AttackerSlot[1] = 2;
  // The attacker list already names 2,3 slot 2, but it counts only while OrderAttack is set; after
  // that, a different slot still does not match.
  EXPECT_FALSE(isInAttackList(2, 3, 2));
  game.OrderAttack = 1;
  EXPECT_TRUE(isInAttackList(2, 3, 2));
  EXPECT_FALSE(isInAttackList(2, 3, 1));
}

TEST_F(InfoPanelTest, ClearingEmptiesTheFields) {
  ownTestHex(2, 2, 2);
  const int32_t u = addTestUnit(1, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  select(2, 2);
  // Clearing follows a full draw, so the labels and the troop picture had content to lose.
  panel.clearInfoLabels();
  EXPECT_EQ(caption(panel.Label8), "");
  EXPECT_EQ(caption(panel.labelc[6]), "");
  EXPECT_EQ(caption(panel.labelc[12]), "");
  EXPECT_TRUE(panel.Picture5->isHidden());
}

// While a window of the game waits over the main window, the main window is
// disabled: a click on the panel's pictures or labels must not reach the
// rules (it would open the troop Info window over the waiting one).
TEST_F(InfoPanelTest, ADisabledPanelTakesNoClick) {
  ownTestHex(2, 2);
  const int32_t u = addTestUnit(1, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  select(2, 2);
  std::vector<std::string> heard;
  panel.troopPicture_Click = [&](int32_t slot) { heard.push_back("troop " + std::to_string(slot)); };
  panel.Picture2_Click = [&] { heard.push_back("counter"); };
  panel.Picture9_MouseUp = [&](double, double) { heard.push_back("map"); };
  // Each widget is clicked at (2,2) in a fixed order, so a working panel records its handlers in
  // that same order.
  const auto clickAll = [&] {
    for (QWidget* w : {static_cast<QWidget*>(panel.Picture5), static_cast<QWidget*>(panel.Picture2),
                       static_cast<QWidget*>(panel.Picture9)})
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
  };
  clickAll();
  EXPECT_EQ(heard, (std::vector<std::string>{"troop 1", "counter", "map"}));
  heard.clear();
  // Disabling the panel widget itself must stop all three paths: troop picture, counter and map.
  panel.setEnabled(false);
  clickAll();
  // heard.front() is only streamed when the expectation fails, and then heard holds at least one
  // entry.
  EXPECT_TRUE(heard.empty()) << heard.front();
}

// The troop picture's tip may name a troop read from a scenario file: the
// name shows as the characters it is, in lines that fit the screen, and a
// picture it names is not loaded.
TEST_F(InfoPanelTest, TheTroopPictureTipShowsANameAsItsCharacters) {
  ownTestHex(2, 2);
  const int32_t u = addTestUnit(1, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  select(2, 2);
  panel.PicUnit_ToolTip = [this](double, double) { return game.TypeName[rifles]; };
  // The panel is shown and its events processed so that a tooltip can be raised over PicUnit.
  panel.show();
  QApplication::processEvents();
  const PictureOnDisk picture;
  // Each candidate name from the support helper becomes the troop type's name. Its tip at (300,5)
  // must equal the plain text as wrapped for that widget.
  for (const QString& name : namesLikeMarkup(picture)) {
    SCOPED_TRACE(name.left(12).toStdString());
    game.TypeName[rifles] = name.toStdString();
    expectShownAsWritten(tipShownAt(panel.PicUnit, QPoint(300, 5)), wrappedForTip(name, panel.PicUnit));
  }
}

// Every name the panel shows from the file, as long as a file holds it, is cut
// at the edge of its place with "…", and the pointer resting on it shows the
// whole name, not the unit panel's own tip or nothing.
TEST_F(InfoPanelTest, LongNamesAreCutWithAMarkAndShownWholeInTheirTips) {
  // One long name is put into every place the panel reads a name from: regime, hex, people, both
  // headquarters, unit, troop type and officer.
  const std::string name = longNameOfWords();
  game.RegimeName[1] = name;
  ownTestHex(2, 2, 3);
  game.HexName[2][2] = name;
  game.HexPopulation[2][2] = 1000;
  game.HexPeople[2][2] = 1;
  game.PeopleName[1] = name;
  const int32_t shq = addTestUnit(1, 0, 0, 0);
  game.UnitName[shq] = name;
  game.HexSupplySHQ[2][2] = shq;
  const int32_t thq = addTestUnit(1, 0, 0, 0);
  game.UnitName[thq] = name;
  const int32_t u = addTestUnit(1, 0, 2, 2);
  game.UnitName[u] = name;
  game.UnitHQ[u] = thq;
  setTestTroops(u, 1, rifles, 30);
  game.TypeName[rifles] = name;
  game.OfficerRegime[1] = 1;
  game.OfficerName[1] = name;
  game.OfficerCount = 1;
  game.UnitOfficer[u] = 1;
  // A fixed tip on the unit picture. The label tips checked below must show the whole name, not
  // this text.
  panel.PicUnit_ToolTip = [](double, double) { return std::string("Formation Info Screen"); };
  panel.show();
  select(2, 2);
  QApplication::processEvents();

  const struct {
    const char* place;
    NameLabel* label;
    std::string whole;
  } cases[] = {
      {"beside Player:", panel.Label5, name},
      {"hex owner", panel.Label13, name},
      {"hex name", panel.Label8, name + "(2,2)"},
      {"people", panel.Label9, "1000 " + name},
      {"strategic headquarters", panel.Label11, "SHQ: " + name},
      {"formation", panel.labelc[6], name},
      {"its headquarters", panel.labelc[7], name},
      {"officer", panel.label[25], name},
      {"troop type under its picture", panel.labelc[11], name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // Each label must show its text cut with a mark, and its tip at (4,4) must show the whole text
    // wrapped for that label.
    expectShownCut(c.label, c.whole);
    EXPECT_EQ(tipShownAt(c.label, QPoint(4, 4)).text.toStdString(),
              wrappedForTip(QString::fromStdString(c.whole), c.label).toStdString());
  }
}

// The panel drawn with the game's own pictures.
class InfoPanelPictureTest : public InfoPanelTest {
protected:
  void SetUp() override {
    InfoPanelTest::SetUp();
    // The program folder is saved here and restored in TearDown, so tests run after this one keep
    // their folder.
    previousFolder_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    setFrontend(&nothing_);
    fillGraphicsSetTables();
    // An assertion in SetUp ends the test before it runs if the game's sprites cannot be loaded.
    ASSERT_TRUE(LoadSprites());
  }
  void TearDown() override {
    setFrontend(nullptr);
    setProgramFolder(previousFolder_);
  }
  // copy() keeps the saved image apart from the widget's buffer, so later draws cannot change the
  // saved baseline.
  QImage bigCounter() const { return panel.Picture2->buffer().copy(); }

  std::filesystem::path previousFolder_;
  NullFrontend nothing_;
};

// Once the attack is carried out or called off, the big counter is the one
// drawn before it was assembled, whichever mark the attack put on it.
TEST_F(InfoPanelPictureTest, BigCounterLosesTheJoinMarkWhenTheAttackEnds) {
  ownTestHex(2, 2);
  const int32_t u = addTestUnit(1, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  // The target is the hex on side 1 of 2,2; the assertion makes sure that side lies on the map.
  const HexXY target = getHexNeighbour(2, 2, 1);
  ASSERT_GT(target.x, 0);
  struct Case {
    const char* mark;
    int32_t movement;
    bool listed;
  };
  // Five movement points unlisted gives the "can join" mark, one point gives "cannot join", and
  // being in the attacker list gives "joined".
  const Case cases[] = {{"can join", 5, false}, {"cannot join", 1, false}, {"joined", 5, true}};
  for (const Case& c : cases) {
    game.UnitMP[u] = c.movement;
    // Each case first draws with no attack pending, so its baseline holds no mark.
    game.OrderAttack = 0;
    game.AttackerCount = 0;
    select(2, 2);
    const QImage before = bigCounter();

    game.OrderAttack = 1;
    game.OrderHexX = target.x;
    game.OrderHexY = target.y;
    if (c.listed) {
      game.AttackerCount = 1;
      game.AttackerX[1] = 2;
      game.AttackerY[1] = 2;
      game.AttackerSlot[1] = 1;
    }
    select(2, 2);
    EXPECT_NE(bigCounter(), before) << c.mark << ": no mark was drawn";

    game.OrderAttack = 0;
    game.AttackerCount = 0;
    select(2, 2);
    // Ending the attack must bring back the exact baseline pixels, whichever of the three marks
    // was drawn.
    EXPECT_EQ(bigCounter(), before) << c.mark;
  }
}

}  // namespace
