// War and peace bought with political points: captions, prices that double,
// relations locked for the turn or for good, and the editor's direct edits.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/diplomacy_rules.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// Tests the rules object alone, with no window: doDipUpdate fills Label1, politicalPoints and one
// row per regime, and Command2_Click(k) acts on the pair of the current regime and regime k + 1.
// Regimes 1 to 3 get colours 5 to 7.
class DiplomacyTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    for (int32_t r = 1; r <= 3; ++r) addTestRegime(r, {.colour = r + 4});
    game.RegimeName[1] = "Norland";
    game.RegimeName[2] = "Sudmark";
    game.RegimeName[3] = "Ostvald";
    game.CurrentRegime = 1;
    game.Turn = 4;
    diplomacyDialog() = DiplomacyRules{};
  }

  // price sets one direction only, since each side of a pair has its own price; relation sets
  // both, as the rules keep them equal.
  static void price(int32_t a, int32_t b, int32_t cost) { game.RegimeRelationCost[a][b] = cost; }
  static void relation(int32_t a, int32_t b, int32_t value) {
    game.RegimeRelation[a][b] = value;
    game.RegimeRelation[b][a] = value;
  }
  DiplomacyRules& dialog() { return diplomacyDialog(); }

  ScriptedFrontend fe;
};

// 25 points pay 10, leaving 15. The price doubles to 20 in both directions, and both directions
// are stamped with turn 4, which hides the button until turn 5.
TEST_F(DiplomacyTest, MakingPeaceCostsThePriceDoublesItBothWaysAndLocksThePairForTheTurn) {
  price(1, 2, 10);
  price(2, 1, 10);
  game.RegimePP[1] = 25;
  dialog().doDipUpdate();
  EXPECT_EQ(dialog().Label1, "Norland relations:");
  EXPECT_EQ(dialog().politicalPoints, "25");
  const DiplomacyRow& row = dialog().rows[1];
  EXPECT_EQ(row.label, "At war with Sudmark");
  EXPECT_EQ(row.caption, "Make Peace for  10 PP");
  EXPECT_TRUE(row.buttonShown);
  EXPECT_TRUE(row.buttonEnabled);
  // The row's sprite is the regime's colour plus 20: Sudmark's colour 6 gives 26.
  EXPECT_EQ(row.sprite, 6 + 20);

  dialog().Command2_Click(1);
  EXPECT_EQ(fe.messages(), std::vector<std::string>{"PEACE IS MADE!!! You are now at peace with Sudmark"});
  EXPECT_EQ(game.RegimePP[1], 15);
  EXPECT_EQ(game.RegimeRelation[1][2], 1);
  EXPECT_EQ(game.RegimeRelation[2][1], 1);
  EXPECT_EQ(game.RegimeRelationCost[1][2], 20);
  EXPECT_EQ(game.RegimeRelationCost[2][1], 20);
  EXPECT_EQ(game.RegimeRelationTurn[1][2], 4);
  EXPECT_EQ(game.RegimeRelationTurn[2][1], 4);
  EXPECT_EQ(dialog().rows[1].label, "At peace with Sudmark");
  // The caption already names the next price even while the button is hidden.
  EXPECT_EQ(dialog().rows[1].caption, "Declare War for  20 PP");
  EXPECT_FALSE(dialog().rows[1].buttonShown);
  EXPECT_EQ(dialog().politicalPoints, "15");

  game.Turn = 5;
  dialog().doDipUpdate();
  EXPECT_TRUE(dialog().rows[1].buttonShown);
}

// Only the side that presses pays, at its own price: Norland pays 7, so 100 becomes 93 while
// Ostvald keeps 100. Yet both prices double, 7 to 14 and 40 to 80.
TEST_F(DiplomacyTest, DeclaringWarShowsItsMessageAndEachDirectionPaysAndDoublesItsOwnPrice) {
  relation(1, 3, 1);
  price(1, 3, 7);
  price(3, 1, 40);
  game.RegimePP[1] = 100;
  game.RegimePP[3] = 100;
  dialog().doDipUpdate();
  dialog().Command2_Click(2);
  EXPECT_EQ(fe.messages(), std::vector<std::string>{"WAR IS DECLARED !!! You are now at WAR with Ostvald"});
  EXPECT_EQ(game.RegimeRelation[1][3], 0);
  EXPECT_EQ(game.RegimeRelation[3][1], 0);
  EXPECT_EQ(game.RegimePP[1], 93);
  EXPECT_EQ(game.RegimePP[3], 100);
  EXPECT_EQ(game.RegimeRelationCost[1][3], 14);
  EXPECT_EQ(game.RegimeRelationCost[3][1], 80);

  // Next turn the other side answers at its own price.
  game.Turn = 5;
  // On turn 5 Ostvald, in row 0, answers at 80: 100 - 80 = 20, its price doubles to 160, and
  // Norland's doubles again to 28.
  game.CurrentRegime = 3;
  dialog().doDipUpdate();
  EXPECT_EQ(dialog().rows[0].caption, "Make Peace for  80 PP");
  dialog().Command2_Click(0);
  EXPECT_EQ(game.RegimePP[3], 20);
  EXPECT_EQ(game.RegimeRelationCost[3][1], 160);
  EXPECT_EQ(game.RegimeRelationCost[1][3], 28);
}

// One offer: Norland's price towards Sudmark, its points, the turn the pair last changed, and
// whether the button should be shown and enabled.
struct OfferCase {
  const char* name;
  int32_t cost;
  int32_t points;
  int32_t lastChange;
  bool shown;
  bool enabled;
};

// Gives the case's name in test output instead of its bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class DiplomacyOffer : public DiplomacyTest, public ::testing::WithParamInterface<OfferCase> {};

// The press tests the row again, whatever the window shows: only a change
// the row offers and the regime can pay is made.
TEST_P(DiplomacyOffer, ShowsAndEnablesTheButtonByPriceAndTurnAndThePressTestsBoth) {
  const OfferCase& c = GetParam();
  price(1, 2, c.cost);
  game.RegimePP[1] = c.points;
  game.RegimeRelationTurn[1][2] = c.lastChange;
  dialog().doDipUpdate();
  EXPECT_EQ(dialog().rows[1].buttonShown, c.shown);
  EXPECT_EQ(dialog().rows[1].buttonEnabled, c.enabled);
  EXPECT_TRUE(dialog().rows[1].labelShown);
  EXPECT_TRUE(dialog().rows[1].pictureShown);

  // The click is made even where the button is hidden or disabled; the rules must refuse it on
  // their own.
  dialog().Command2_Click(1);
  const bool made = c.shown && c.enabled;
  EXPECT_EQ(game.RegimeRelation[1][2], made ? 1 : 0);
  // A price below 0 is paid as 0, so the points drop by max(cost, 0).
  EXPECT_EQ(game.RegimePP[1], made ? c.points - std::max(c.cost, 0) : c.points);
  EXPECT_EQ(fe.messages().size(), made ? 1u : 0u);
}

// With 30 points a price of 30 is enabled and 31 is shown but disabled. 998 shows, while 999 and
// above hide the button. A change stamped on turn 4, the current turn, hides it, and one stamped
// on turn 3 does not. A price below 0 counts as 0, so 0 points are enough while -5 are not.
INSTANTIATE_TEST_SUITE_P(Cases, DiplomacyOffer,
                         ::testing::Values(OfferCase{"PriceEqualToPoints", 30, 30, 0, true, true},
                                           OfferCase{"PriceAbovePoints", 31, 30, 0, true, false},
                                           OfferCase{"PriceBelowLock", 998, 2000, 0, true, true},
                                           OfferCase{"PriceAtLock", 999, 2000, 0, false, true},
                                           OfferCase{"PriceAboveLock", 5000, 9000, 0, false, true},
                                           OfferCase{"ChangedThisTurn", 5, 30, 4, false, true},
                                           OfferCase{"ChangedLastTurn", 5, 30, 3, true, true},
                                           // A price below 0 is paid as 0, so it asks points of 0 or more.
                                           OfferCase{"PriceBelowZero", -10, 0, 0, true, true},
                                           OfferCase{"PriceBelowZeroPointsBelowZero", -10, -5, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With Sudmark to move, its own row 1 is hidden with an empty caption; rows past the three regimes
// in play are empty too.
TEST_F(DiplomacyTest, OnlyOtherRegimesInPlayGetARow) {
  game.CurrentRegime = 2;
  dialog().doDipUpdate();
  EXPECT_TRUE(dialog().rows[0].buttonShown);
  EXPECT_FALSE(dialog().rows[1].pictureShown);
  EXPECT_FALSE(dialog().rows[1].labelShown);
  EXPECT_FALSE(dialog().rows[1].buttonShown);
  EXPECT_EQ(dialog().rows[1].caption, "");
  EXPECT_TRUE(dialog().rows[2].buttonShown);
  for (int k = 3; k < kDiplomacyRows; ++k) {
    EXPECT_FALSE(dialog().rows[k].pictureShown) << k;
    EXPECT_FALSE(dialog().rows[k].labelShown) << k;
    EXPECT_FALSE(dialog().rows[k].buttonShown) << k;
  }
}

// 30 - 30 = 0 points, and the price doubles to 60.
TEST_F(DiplomacyTest, APriceEqualToThePointsSpendsThemAll) {
  price(1, 3, 30);
  game.RegimePP[1] = 30;
  dialog().doDipUpdate();
  ASSERT_TRUE(dialog().rows[2].buttonEnabled);
  dialog().Command2_Click(2);
  EXPECT_EQ(game.RegimePP[1], 0);
  EXPECT_EQ(dialog().politicalPoints, "0");
  EXPECT_EQ(game.RegimeRelationCost[1][3], 60);
}

// An unset price of 0 is free, and doubling 0 leaves it 0.
TEST_F(DiplomacyTest, AFreeChangeStaysFreeAndUsesNoPoints) {
  game.RegimePP[1] = 0;
  dialog().doDipUpdate();
  EXPECT_EQ(dialog().rows[1].caption, "Make Peace for  0 PP");
  EXPECT_TRUE(dialog().rows[1].buttonEnabled);
  dialog().Command2_Click(1);
  EXPECT_EQ(game.RegimePP[1], 0);
  EXPECT_EQ(game.RegimeRelationCost[1][2], 0);
  EXPECT_EQ(game.RegimeRelation[1][2], 1);
}

// A locked price on the far side of a free one doubles every turn; it must
// stay locked instead of wrapping round to a negative, affordable price.
TEST_F(DiplomacyTest, ALockedPriceDoubledOverAndOverStaysLocked) {
  price(2, 1, 999);
  game.RegimePP[1] = 0;
  // The turn moves on each pass, as a pair changed this turn is locked.
  for (int turn = 10; turn < 60; ++turn) {
    game.Turn = turn;
    dialog().doDipUpdate();
    ASSERT_TRUE(dialog().rows[1].buttonShown);
    dialog().Command2_Click(1);
  }
  // 999 times 2^21 is 2,095,054,848 and still fits; one more doubling would pass INT32_MAX, so the
  // price saturates there.
  EXPECT_EQ(game.RegimeRelationCost[2][1], INT32_MAX);
  EXPECT_EQ(game.RegimePP[1], 0);
  game.CurrentRegime = 2;
  game.RegimePP[2] = INT32_MAX;
  dialog().doDipUpdate();
  // Even with INT32_MAX points, Sudmark sees no button at a price of INT32_MAX.
  EXPECT_FALSE(dialog().rows[0].buttonShown);
}

// A price below 0, as a file or the editor may set it, is charged as 0: a
// change of relation never pays the regime.
TEST_F(DiplomacyTest, APriceBelowZeroIsChargedAsZero) {
  // Charged as 0, not as -40: the 5 points stay 5 instead of becoming 45.
  price(1, 2, -40);
  game.RegimePP[1] = 5;
  dialog().doDipUpdate();
  ASSERT_TRUE(dialog().rows[1].buttonEnabled);
  dialog().Command2_Click(1);
  EXPECT_EQ(game.RegimeRelation[1][2], 1);
  EXPECT_EQ(game.RegimePP[1], 5);
}

// 1073741823 doubles to 2147483646 and fits. 1073741824 would give 2^31, one past INT32_MAX, so it
// saturates; -1073741825 would give -2147483650 and stops at INT32_MIN.
TEST(DiplomacyPrice, DoublingSaturatesAtTheEndsOf32Bits) {
  EXPECT_EQ(doubledRelationCost(0), 0);
  EXPECT_EQ(doubledRelationCost(500), 1000);
  EXPECT_EQ(doubledRelationCost(1073741823), 2147483646);
  EXPECT_EQ(doubledRelationCost(1073741824), INT32_MAX);
  EXPECT_EQ(doubledRelationCost(INT32_MAX), INT32_MAX);
  EXPECT_EQ(doubledRelationCost(-1073741825), INT32_MIN);
}

// In editing mode with no current regime, doDipUpdate takes the owner of hex (3, 3) as the regime
// to edit.
class DiplomacyEditing : public DiplomacyTest {
protected:
  void SetUp() override {
    DiplomacyTest::SetUp();
    game.EditMode = 1;
    game.CurrentRegime = 0;
    game.SelX = 3;
    game.SelY = 3;
  }
};

// Owner 2 becomes the current regime, so row 1, its own, has no button and row 2 edits the
// Sudmark-Ostvald pair.
TEST_F(DiplomacyEditing, TakesTheSelectedHexOwnerAndEditsBothDirections) {
  game.HexOwner[3][3] = 2;
  relation(2, 3, 1);
  price(2, 3, 12);
  game.RegimePP[2] = 50;
  dialog().doDipUpdate();
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_EQ(dialog().Label1, "Sudmark relations:");
  EXPECT_EQ(dialog().rows[2].caption, "Change Rel and Costs ( 1, 12)");
  EXPECT_TRUE(dialog().rows[2].buttonShown);
  EXPECT_TRUE(dialog().rows[2].buttonEnabled);
  EXPECT_FALSE(dialog().rows[1].buttonShown);

  // The price is read from the number that starts the answer, so "2000.5 PP" stores 2000. An edit
  // writes both directions, charges no points, stamps no turn and shows no message.
  fe.inputAnswers = {"0", "2000.5 PP"};
  dialog().Command2_Click(2);
  const auto prompts = fe.callsOf(ScriptedFrontend::Kind::Input);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].text, "Current relation 0=war, 1=peace ?");
  EXPECT_EQ(prompts[1].text, "Change Cost in PP?");
  EXPECT_EQ(game.RegimeRelation[2][3], 0);
  EXPECT_EQ(game.RegimeRelation[3][2], 0);
  EXPECT_EQ(game.RegimeRelationCost[2][3], 2000);
  EXPECT_EQ(game.RegimeRelationCost[3][2], 2000);
  EXPECT_EQ(game.RegimePP[2], 50);
  EXPECT_EQ(game.RegimeRelationTurn[2][3], 0);
  EXPECT_TRUE(fe.messages().empty());
  EXPECT_EQ(dialog().rows[2].caption, "Change Rel and Costs ( 0, 2000)");

  // OK hands the current regime back as 0 and redraws the info panel.
  dialog().Command1_Click();
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

// An owner of 99 names no regime, so the current regime stays 0 and rows 0 to 2 all edit the pairs
// of regime 0.
TEST_F(DiplomacyEditing, ANeutralHexEditsThePairsOfNoRegime) {
  game.HexOwner[3][3] = 99;
  dialog().doDipUpdate();
  EXPECT_EQ(game.CurrentRegime, 0);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(dialog().rows[k].buttonShown) << k;
  EXPECT_FALSE(dialog().rows[3].buttonShown);
  fe.inputAnswers = {"0", "7"};
  dialog().Command2_Click(0);
  EXPECT_EQ(game.RegimeRelation[0][1], 0);
  EXPECT_EQ(game.RegimeRelationCost[0][1], 7);
  EXPECT_EQ(game.RegimeRelationCost[1][0], 7);
}

// A relation is stored as a load reads it back: 1 is peace, any other number war.
TEST_F(DiplomacyEditing, ATypedRelationIsStoredAsPeaceOrWar) {
  game.HexOwner[3][3] = 1;
  dialog().doDipUpdate();
  // 2 and -1 are stored as war (0); only 1 is peace.
  for (const auto& [typed, stored] : {std::pair{"2", 0}, std::pair{"-1", 0}, std::pair{"1", 1}, std::pair{"0", 0}}) {
    SCOPED_TRACE(typed);
    fe.inputAnswers = {typed, "5"};
    dialog().Command2_Click(1);
    EXPECT_EQ(game.RegimeRelation[1][2], stored);
    EXPECT_EQ(game.RegimeRelation[2][1], stored);
  }
}

// A cancel in either box stores nothing; after the first the price is not asked.
TEST_F(DiplomacyEditing, ACancelledBoxChangesNothing) {
  game.HexOwner[3][3] = 1;
  relation(1, 2, 1);
  price(1, 2, 12);
  price(2, 1, 14);
  dialog().doDipUpdate();
  // A cancel of the relation box ends the edit, so only one box is asked; a cancel of the price
  // box comes after both were asked, three in all.
  fe.inputAnswers = {std::nullopt, "7"};
  dialog().Command2_Click(1);
  EXPECT_EQ(fe.callsOf(ScriptedFrontend::Kind::Input).size(), 1u);
  fe.inputAnswers = {"0", std::nullopt};
  dialog().Command2_Click(1);
  EXPECT_EQ(fe.callsOf(ScriptedFrontend::Kind::Input).size(), 3u);
  EXPECT_EQ(game.RegimeRelation[1][2], 1);
  EXPECT_EQ(game.RegimeRelation[2][1], 1);
  EXPECT_EQ(game.RegimeRelationCost[1][2], 12);
  // The two directions keep their different prices, 12 and 14; nothing was written over them.
  EXPECT_EQ(game.RegimeRelationCost[2][1], 14);
}

// A load turns a price of 0 into the locked 999; the editor stores that at
// once, so the relation plays the same before and after a save.
TEST_F(DiplomacyEditing, APriceOf0IsStoredLockedAsALoadGivesIt) {
  game.HexOwner[3][3] = 1;
  dialog().doDipUpdate();
  fe.inputAnswers = {"1", "0"};
  dialog().Command2_Click(1);
  EXPECT_EQ(game.RegimeRelation[1][2], 1);
  EXPECT_EQ(game.RegimeRelationCost[1][2], 999);
  EXPECT_EQ(game.RegimeRelationCost[2][1], 999);
  fe.inputAnswers = {"1", "-5"};
  // Only 0 is turned into 999; a price below 0, here -5, is stored as typed.
  dialog().Command2_Click(1);
  EXPECT_EQ(game.RegimeRelationCost[1][2], -5);
}

TEST_F(DiplomacyEditing, ANumberBeyond32BitsChangesNothing) {
  game.HexOwner[3][3] = 1;
  price(1, 2, 12);
  relation(1, 2, 1);
  // The price is refused, and so is the relation typed before it: both stay as they were.
  fe.inputAnswers = {"0", "3000000000"};
  dialog().doDipUpdate();
  dialog().Command2_Click(1);
  EXPECT_EQ(game.RegimeRelationCost[1][2], 12);
  EXPECT_EQ(game.RegimeRelation[1][2], 1);
  fe.inputAnswers = {"0", "2147483647"};
  // INT32_MAX itself fits, so the price and the relation 0 are both stored.
  dialog().Command2_Click(1);
  EXPECT_EQ(game.RegimeRelationCost[1][2], INT32_MAX);
  EXPECT_EQ(game.RegimeRelation[1][2], 0);
}

}  // namespace
