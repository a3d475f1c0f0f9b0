/*
 * Checks the panel's pure rules, with no widgets involved. frontShares is compared against
 * literalFrontShares, a pass-by-pass restatement of the rule, across many fronts including
 * negative, zero and near the 32-bit limit. The fast version must give exactly the same shares and
 * uncovered remainder, and may take fewer passes. The InfoPanelView_ fixture builds the view as a
 * plain struct of strings and flags for a hex and checks that building it leaves the game
 * unchanged. supplyBand and attackMark are checked from tables of sampled costs and order states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "map_view/info_panel_rules.h"
#include "map_view/unit_counter_rules.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "support/unit_fixtures.h"

namespace {

// The rule word for word: as many passes as the front has points.
FrontShares literalFrontShares(int32_t P1, int32_t P3, int32_t P4, bool inf, bool art, bool arm, bool frontArt,
                               int32_t front) {
  FrontShares s;
  double R = front;
  // L is a third of the front. Each class that is present first takes its points or L, whichever
  // is smaller, and the rest stays in R.
  const double L = front / 3.0;
  double I = 0, A = 0, M = 0;
  if (inf) {
    I = P1 >= L ? L : P1;
    R = R - I;
  }
  if (art && frontArt) {
    A = P3 >= L ? L : P3;
    R = R - A;
  }
  if (arm) {
    M = P4 >= L ? L : P4;
    R = R - M;
  }
  int64_t c = 0;
  // Each pass gives one more point to each class whose points are still at least its share.
  // Because the test is >=, a class can end one point above its own points. Artillery joins only
  // with frontArt, and infantry and armour join even when their flag is off. Passes stop after
  // front passes or once R is no longer above 0.
  while (c < front && R > 0) {
    c = c + 1;
    if (R > 0 && P1 >= I) {
      I = I + 1;
      R = R - 1;
    }
    if (R > 0 && P3 >= A && frontArt) {
      A = A + 1;
      R = R - 1;
    }
    if (R > 0 && P4 >= M) {
      M = M + 1;
      R = R - 1;
    }
  }
  s.infantry = I;
  s.artillery = A;
  s.armour = M;
  s.uncovered = R;
  s.passes = c;
  return s;
}

struct ShareCase {
  const char* name;
  int32_t P1, P3, P4;
  bool inf, art, arm, frontArt;
};

// The cases cover zero troops, a zero frontsize, artillery kept out by frontArt despite 500
// points, and classes that already exceed a third of the front.
const ShareCase kCases[] = {
    {"infantry only", 100, 0, 0, true, false, false, true},
    {"infantry and armour", 30, 0, 10, true, false, true, true},
    {"three classes over a third", 60, 20, 40, true, true, true, true},
    {"long-range guns stand back", 12, 500, 7, true, true, true, false},
    {"small unit", 3, 2, 1, true, true, true, true},
    {"no troops at all", 0, 0, 0, false, false, false, true},
    {"frontsize 0", 0, 0, 0, true, true, true, true},
    {"large unit", 4000, 1500, 2500, true, true, true, true},
};

TEST(FrontShares, TheWorkedValuesOfThePart) {
  FrontShares s = frontShares(100, 0, 0, true, false, false, true, 50);
  EXPECT_DOUBLE_EQ(s.infantry, 48.0 + 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.artillery, 1);
  EXPECT_DOUBLE_EQ(s.armour, 1);
  EXPECT_NEAR(s.uncovered, -2.0 / 3.0, 1e-12);
  EXPECT_EQ(s.passes, 32);

  s = frontShares(30, 0, 10, true, false, true, true, 50);
  EXPECT_DOUBLE_EQ(s.infantry, 30.0 + 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.armour, 11);

  // Each class exceeds the third, so the three shares cover all 50 and R is 0 before any pass.
  s = frontShares(60, 20, 40, true, true, true, true, 50);
  EXPECT_DOUBLE_EQ(s.infantry, 50.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.artillery, 50.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.armour, 50.0 / 3.0);
  EXPECT_EQ(s.passes, 0);
}

TEST(FrontShares, AsTheLiteralLoopForEveryFront) {
  for (const ShareCase& c : kCases) {
    // At -5 and 0 no pass runs, so only the first shares apply. Passes are compared with <=
    // because the fast version may stop once a pass gives out nothing.
    for (const int32_t front : {-5, 0, 1, 2, 3, 7, 50, 100, 999, 10000, 250000}) {
      SCOPED_TRACE(std::string(c.name) + ", front " + std::to_string(front));
      const FrontShares fast = frontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, front);
      const FrontShares literal = literalFrontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, front);
      EXPECT_EQ(fast.infantry, literal.infantry);
      EXPECT_EQ(fast.artillery, literal.artillery);
      EXPECT_EQ(fast.armour, literal.armour);
      EXPECT_EQ(fast.uncovered, literal.uncovered);
      EXPECT_LE(fast.passes, literal.passes);
    }
  }
}

// A file may set the front as high as a 32-bit figure goes; the passes end
// once every class has taken all the front it can, not after 2^31 of them.
TEST(FrontShares, AHugeFrontEndsOnceNoPassHandsOutAPoint) {
  const int32_t huge = std::numeric_limits<int32_t>::max();
  for (const ShareCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const FrontShares s = frontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, huge);
    // Each class takes points up to one above its own; then one pass finds
    // nothing to hand out.
    const int64_t most = int64_t(c.P1) + c.P3 + c.P4 + 3 + 1;
    EXPECT_LE(s.passes, most);
    EXPECT_GT(s.uncovered, 0) << "the front is far from covered, so only the early stop ended the passes";
    // Shares come out as the literal loop's would: every class one point
    // above its own frontsize points, or at the third of the front when it
    // began above its points.
    const FrontShares literal = literalFrontShares(c.P1, c.P3, c.P4, c.inf, c.art, c.arm, c.frontArt, 250000);
    EXPECT_EQ(s.infantry, literal.infantry);
    EXPECT_EQ(s.artillery, literal.artillery);
    EXPECT_EQ(s.armour, literal.armour);
  }
}

}  // namespace

// ---- what the panel shows ------------------------------------------------------

namespace {

class InfoPanelView_ : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1, {.colour = 1});
    addTestRegime(2, {.colour = 2});
    game.RegimeName[1] = "Alpha";
    game.CurrentRegime = 1;
    game.FogOfWar = 1;
    setEngineVar(Ev::FrontsizeLimit, 50);
    setEngineVar(Ev::PoolSlots, 20);
    setEngineVar(Ev::ShqRange, 30);
    rifles = addTestType({.theater = 0, .typeClass = 1, .weight = 1});
    game.TypeName[rifles] = "Rifles";
  }

  // The panel as it shows the selected hex; it leaves the game as it was.
  InfoPanelView view(int x, int y, int slot = 0) {
    game.SelX = x;
    game.SelY = y;
    game.SelSlot = slot;
    const auto before = std::make_unique<GameState>(game);
    // The last argument is left empty.
    InfoPanelView v = infoPanelView(x, y, {});
    EXPECT_TRUE(game == *before) << "showing the panel changed the game";
    return v;
  }

  int32_t rifles = 0;
};

TEST_F(InfoPanelView_, AnOwnUnitWithItsTrueFiguresAndTheSelectionKeptInItsStack) {
  ownTestHex(2, 2);
  const int32_t u = addTestUnit(1, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  game.UnitXP[u] = 40;
  game.UnitReadiness[u] = 90;
  game.UnitMP[u] = 5;
  game.UnitSupply[u] = 70;
  game.UnitName[u] = "First";
  game.UnitSprite[u] = 5;

  const InfoPanelView v = view(2, 2, 3);
  // slot 3 is empty: the panel shows the last slot in use, and the rules that
  // show it store that selection
  const StackSelection fitted = stackSelection(2, 2);
  EXPECT_EQ(fitted.slot, 1);
  EXPECT_EQ(fitted.units, 1);
  // The same fit, now applied, stores slot 1 and one unit in the game.
  fitSelectionToStack(2, 2);
  EXPECT_EQ(game.SelSlot, 1);
  EXPECT_EQ(game.SelHexUnits, 1);
  EXPECT_TRUE(v.unitShown);
  EXPECT_FALSE(v.fog);
  EXPECT_EQ(v.counterUnit, u);
  EXPECT_EQ(v.title, "First");
  EXPECT_EQ(v.hqCaption, "THQ");
  EXPECT_EQ(v.hq, "None assigned");
  EXPECT_EQ(v.experience, "40");
  EXPECT_EQ(v.readiness, "90");
  EXPECT_EQ(v.movement, "5");
  EXPECT_EQ(v.supply, "70%");
  EXPECT_EQ(v.supplyPictureSprite, 837);
  EXPECT_TRUE(v.supplyPictureCyanKey);
  EXPECT_TRUE(v.troops[1].shown);
  EXPECT_EQ(v.troops[1].typeName, "Rifles");
  EXPECT_EQ(v.troops[1].caption, "Soldier type");
  EXPECT_EQ(v.troops[1].quantity, "x30");
  EXPECT_FALSE(v.troops[2].shown);
  EXPECT_TRUE(v.stackShown);
  EXPECT_EQ(v.stack[1].unit, u);
  EXPECT_TRUE(v.stack[1].selected);
  EXPECT_EQ(v.hexName, "Plains(2,2)");
  EXPECT_EQ(v.owner, "Alpha");
}

TEST_F(InfoPanelView_, ATownByItsProductionSetting) {
  setTestPeople(1, {"A"}, {"B"});
  game.PeopleName[1] = "Norse";
  setEngineVar(Ev::PopulationDivider, 10);
  setEngineVar(Ev::SupplyProductionMultiplier, 3);
  setEngineVar(Ev::PopPerPoliticalPoint, 400);
  ownTestHex(5, 6, 3);
  game.HexPopulation[5][6] = 1000;
  game.HexPeople[5][6] = 1;
  game.HexName[5][6] = "Oslo";
  game.HexDamage[5][6] = 10;
  struct Case {
    int32_t setting;
    std::string production;
  };
  // Setting 0 behaves like -2. With 1000 people and 400 per point, 1000 / 400 = 2.5 is shown as 2.
  const Case cases[] = {{-1, "200 Extra Supply Points"}, {0, "2 Political Point(s)"}, {-2, "2 Political Point(s)"}};
  for (const Case& c : cases) {
    game.HexProdSetting[5][6] = c.setting;
    const InfoPanelView v = view(5, 6);
    EXPECT_EQ(v.production, c.production) << c.setting;
    EXPECT_EQ(v.hexName, "Oslo(5,6)");
    EXPECT_EQ(v.people, "1000 Norse");
    EXPECT_EQ(v.damage, "(10% DAM)");
    EXPECT_FALSE(v.unitShown);
    EXPECT_EQ(v.title, "Alpha hex");
  }
  // Another regime's town under fog keeps its production to itself.
  game.HexOwner[5][6] = 2;
  EXPECT_EQ(view(5, 6).production, "");
}

TEST_F(InfoPanelView_, AFoggedUnitShowsItsBlurAndLeavesTheGameDrawsAlone) {
  ownTestHex(2, 2);
  game.HexOwner[2][2] = 2;
  const int32_t u = addTestUnit(2, 0, 2, 2);
  setTestTroops(u, 1, rifles, 30);
  game.UnitXP[u] = 50;
  game.UnitReadiness[u] = 80;

  // Seeding 7 twice shows that building the view draws nothing from the shared stream.
  resetRandom();
  randomize(7);
  const double next = rnd();
  resetRandom();
  randomize(7);
  const InfoPanelView v = view(2, 2);
  EXPECT_EQ(rnd(), next);

  // blurDraw gives the draw for this unit; the formulas then match those the widget test checks.
  const double r = blurDraw(u);
  EXPECT_TRUE(v.fog);
  EXPECT_EQ(v.experience, "+- " + std::to_string(floorToInt(std::clamp(60 - 50 * r * 0.4, 10.0, 99.0))));
  EXPECT_EQ(v.readiness, "+- " + std::to_string(floorToInt(std::clamp(96 - 80 * r * 0.4, 10.0, 100.0))));
  EXPECT_EQ(v.troops[1].quantity, "+- " + std::to_string(floorToInt(std::max(39 - 30 * r * 0.6, 1.0))));
  for (const std::string* s : {&v.movement, &v.transport, &v.weight, &v.supply}) EXPECT_EQ(*s, "N/A");
  EXPECT_FALSE(v.supplyPictureCyanKey);
  EXPECT_EQ(v.hqCaption, "");
  // Building the view again gives the same experience text, so the blur stays fixed for the same
  // game state.
  EXPECT_EQ(view(2, 2).experience, v.experience);  // the blur stays put through the turn
}

TEST_F(InfoPanelView_, EditingAHeadquartersPoolShowsItsOwnRegimesPool) {
  ownTestHex(3, 3);
  const int32_t shq = addTestUnit(1, 0, 3, 3);
  game.UnitSHQSlot[shq] = 1;
  game.SHQPoolType[1][1][2] = rifles;
  game.SHQPoolQty[1][1][2] = 12;
  // In edit mode the headquarters shows its pool and the "PLA" caption.
  game.EditMode = 1;
  game.CurrentRegime = 1;
  const InfoPanelView v = view(3, 3);
  EXPECT_TRUE(v.poolShown);
  EXPECT_EQ(v.pool, std::vector<std::string>{"12x Rifles"});
  EXPECT_EQ(v.hqCaption, "PLA");
}

TEST(SupplyBand, RowsOfTheReach) {
  resetUnitTestGame(10, 10);
  // The bands are checked only at the sampled costs, with ShqRange 30. The halved text is the full
  // percentage halved and floored: 65 gives 32, 35 gives 17.
  setEngineVar(Ev::ShqRange, 30);
  struct Case {
    int32_t cost;
    const char* full;
    const char* halved;
    PanelColour colour;
  };
  const Case cases[] = {{0, "100%", "50%", PanelColour::Green},   {15, "100%", "50%", PanelColour::Green},
                        {16, "80%", "40%", PanelColour::Green},   {18, "80%", "40%", PanelColour::Green},
                        {19, "65%", "32%", PanelColour::Yellow},  {22, "50%", "25%", PanelColour::Yellow},
                        {25, "35%", "17%", PanelColour::Red},     {27, "35%", "17%", PanelColour::Red},
                        {28, "20%", "10%", PanelColour::Red},     {998, "20%", "10%", PanelColour::Red}};
  for (const Case& c : cases) {
    EXPECT_EQ(supplyBand(c.cost, false).text, c.full) << c.cost;
    EXPECT_EQ(supplyBand(c.cost, true).text, c.halved) << c.cost;
    EXPECT_EQ(supplyBand(c.cost, false).colour, c.colour) << c.cost;
  }
}

TEST(AttackMark, WhoCanJoinAPendingAttack) {
  resetUnitTestGame(10, 10);
  addTestRegime(1);
  addTestRegime(2);
  game.CurrentRegime = 1;
  const int32_t u = addTestUnit(1, 0, 4, 4);
  game.SelX = 4;
  game.SelY = 4;
  // The target 5,4 is beside the unit; 8,4, used in some cases, is too far.
  game.OrderHexX = 5;  // a neighbour of 4,4
  game.OrderHexY = 4;
  struct Case {
    const char* what;
    int32_t orderAttack, mp, regime, targetX;
    bool guns, listed;
    AttackMark mark;
  };
  const Case cases[] = {
      {"no attack pending", 0, 5, 1, 5, false, false, AttackMark::None},
      {"next to the target", 1, 2, 1, 5, false, false, AttackMark::CanJoin},
      {"too few movement points", 1, 1, 1, 5, false, false, AttackMark::CannotJoin},
      {"another regime", 1, 5, 2, 5, false, false, AttackMark::CannotJoin},
      {"too far", 1, 5, 1, 8, false, false, AttackMark::CannotJoin},
      {"too far but the guns reach", 1, 5, 1, 8, true, false, AttackMark::CanJoin},
      {"listed, whatever its points", 1, 0, 1, 8, false, true, AttackMark::Joined},
  };
  for (const Case& c : cases) {
    game.OrderAttack = c.orderAttack;
    game.UnitMP[u] = c.mp;
    game.UnitRegime[u] = c.regime;
    game.OrderHexX = c.targetX;
    // The attacker entry names 4,4 slot 1 in every case, but it counts only when AttackerCount is
    // 1. A listed unit is marked as joined even with 0 movement points and the target out of
    // reach.
    game.AttackerCount = c.listed ? 1 : 0;
    game.AttackerX[1] = 4;
    game.AttackerY[1] = 4;
    game.AttackerSlot[1] = 1;
    EXPECT_EQ(attackMark(4, 4, 1, c.guns), c.mark) << c.what;
  }
}

}  // namespace
