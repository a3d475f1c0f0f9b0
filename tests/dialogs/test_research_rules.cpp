// Research: which fields are known and which may be bought, the purchase and
// its refusals in their order, and the editor's changes to the field table.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/research_rules.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Strings = std::vector<std::string>;

class ResearchTest : public ::testing::Test {
protected:
  // The table is emptied and four fields are set. Tanks needs Engines and Steel, and Radio costs
  // 0. Regime 1 has 30 points.
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    addTestRegime(2);
    for (int32_t f = 1; f <= kMaxResearch; ++f) field(f, "", 0);
    game.CurrentRegime = 1;
    game.RegimePP[1] = 30;
    field(1, "Engines", 5);
    field(2, "Steel", 8);
    field(3, "Tanks", 10, 1, 2, "Heavy armour");
    field(4, "Radio", 0);
    researchDialog() = ResearchRules{};
  }

  static void field(int32_t f, const std::string& name, int32_t cost, int32_t need1 = 0, int32_t need2 = 0,
                    const std::string& memo = "") {
    game.ResearchName[f] = name;
    game.ResearchCost[f] = cost;
    game.ResearchNeed1[f] = need1;
    game.ResearchNeed2[f] = need2;
    game.ResearchMemo[f] = memo;
  }
  // Marks field f as known for the regime, regime 1 unless given.
  static void own(int32_t f, int32_t regime = 1) { game.RegimeResearchOwned[regime][f] = 1; }

  ResearchRules& dialog() { return researchDialog(); }
  void buy(int32_t f) {
    // rowBuy keeps a 0 at index 0, so list row r − 1 is field rowBuy[r]. A field not offered
    // leaves List2Index as it was.
    for (std::size_t r = 1; r < dialog().rowBuy.size(); ++r)
      if (dialog().rowBuy[r] == f) dialog().List2Index = static_cast<int>(r) - 1;
    dialog().Command2_Click();
  }

  ScriptedFrontend fe;
};

// Radio is known even though a cost of 0 is never offered. Steel owned by regime 2 does not count
// for regime 1. Tanks keeps its "***" until both needs are owned. fillBuyList refills only the buy
// list.
TEST_F(ResearchTest, KnownFieldsAndBuyableOnesMarkedWhileAPrerequisiteIsMissing) {
  own(4);  // cost 0: never offered, but known
  own(2, 2);
  dialog().doRes();
  EXPECT_EQ(dialog().List1, Strings{"Radio"});
  EXPECT_EQ(dialog().rowKnown, (std::vector<int32_t>{0, 4}));
  EXPECT_EQ(dialog().List2, (Strings{"Engines (5)", "Steel (8)", "***Tanks (10)"}));
  EXPECT_EQ(dialog().rowBuy, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(dialog().Label7, "(30pp available)");
  EXPECT_FALSE(dialog().editingButtonsShown);
  EXPECT_EQ(dialog().Label3, "");
  EXPECT_EQ(dialog().Text1, "");

  own(1);
  dialog().fillBuyList();
  EXPECT_EQ(dialog().List2, (Strings{"Steel (8)", "***Tanks (10)"}));
  own(2);
  dialog().fillBuyList();
  EXPECT_EQ(dialog().List2, Strings{"Tanks (10)"});
}

TEST_F(ResearchTest, APrerequisiteOutsideTheTableIsNone) {
  // Needs 300 and -2 lie outside the table and count as none. They give no need lines and no mark,
  // and the buy succeeds. Row 3 is the fourth offered row, Odd.
  field(5, "Odd", 3, 300, -2);
  dialog().doRes();
  EXPECT_EQ(dialog().List2.back(), "Odd (3)");
  dialog().List2Index = 3;
  dialog().List2_Click();
  EXPECT_EQ(dialog().Label4, "");
  EXPECT_EQ(dialog().Label5, "");
  buy(5);
  EXPECT_EQ(fe.messages(), Strings{"You gained a research field"});
}

// Row 2 is Tanks. The known row Radio shows its cost 0 and NR 4. A row of -1 leaves the details as
// they were.
TEST_F(ResearchTest, TheSelectedFieldShowsItsDetails) {
  own(4);
  dialog().doRes();
  dialog().List2Index = 2;
  dialog().List2_Click();
  EXPECT_EQ(dialog().Label3, "Tanks (10)");
  EXPECT_EQ(dialog().Label4, "NEED1: Engines");
  EXPECT_EQ(dialog().Label5, "NEED2: Steel");
  EXPECT_EQ(dialog().Label6, "NR: 3");
  EXPECT_EQ(dialog().Text1, "Heavy armour");

  dialog().List1Index = 0;
  dialog().List1_Click();
  EXPECT_EQ(dialog().Label3, "Radio (0)");
  EXPECT_EQ(dialog().Label4, "");
  EXPECT_EQ(dialog().Label5, "");
  EXPECT_EQ(dialog().Label6, "NR: 4");
  EXPECT_EQ(dialog().Text1, "");

  dialog().List1Index = -1;  // no row: the details stay
  dialog().List1_Click();
  EXPECT_EQ(dialog().Label6, "NR: 4");
}

// Points are checked first, so they win even when need1 (9 points, nothing owned) or need2 (0
// points) is missing. With 10 points, need1 is checked before need2. A refusal changes neither the
// points nor the ownership.
TEST_F(ResearchTest, APurchaseIsRefusedWithTheFirstMessageThatApplies) {
  struct Case {
    int32_t points;
    std::vector<int32_t> owned;
    std::string message;
  };
  for (const Case& c : {Case{9, {}, "Not enough PP"},
                        Case{10, {2}, "You dont have Resneed1"},
                        Case{10, {1}, "You dont have Resneed2"},
                        Case{0, {1}, "Not enough PP"}}) {
    SCOPED_TRACE(c.message);
    SetUp();
    ScriptedFrontend ui;
    for (int32_t f : c.owned) own(f);
    game.RegimePP[1] = c.points;
    dialog().doRes();
    buy(3);
    EXPECT_EQ(ui.messages(), Strings{c.message});
    EXPECT_EQ(game.RegimePP[1], c.points);
    EXPECT_EQ(game.RegimeResearchOwned[1][3], 0);
  }
}

// Exactly 10 points buys Tanks and leaves 0. The known list shows the three fields in field order,
// and the buy list is empty with no selection.
TEST_F(ResearchTest, ExactlyTheCostBuysTheFieldAndTheListsFollow) {
  own(1);
  own(2);
  game.RegimePP[1] = 10;
  dialog().doRes();
  buy(3);
  EXPECT_EQ(fe.messages(), Strings{"You gained a research field"});
  EXPECT_EQ(game.RegimePP[1], 0);
  EXPECT_EQ(game.RegimeResearchOwned[1][3], 1);
  EXPECT_EQ(dialog().Label7, "(0pp available)");
  EXPECT_EQ(dialog().politicalPoints, "0");
  EXPECT_EQ(dialog().List1, (Strings{"Engines", "Steel", "Tanks"}));
  EXPECT_TRUE(dialog().List2.empty());
  EXPECT_EQ(dialog().List2Index, -1);
}

// The field is owned after the lists were filled, so its row is still offered. The refusal keeps
// the points. With no row selected, no second message appears.
TEST_F(ResearchTest, AFieldOwnedMeanwhileIsNotBoughtTwice) {
  dialog().doRes();
  own(1);
  buy(1);
  EXPECT_EQ(fe.messages(), Strings{"You already have this research field"});
  EXPECT_EQ(game.RegimePP[1], 30);
  dialog().List2Index = -1;
  dialog().Command2_Click();  // no row: nothing
  EXPECT_EQ(fe.messages().size(), 1u);
}

// Edit mode takes the selected unit's regime. Label7 keeps its design caption on opening, and a
// buy is free: the 3 points stay. Label7 is written only after the buy.
TEST_F(ResearchTest, EditingGivesFieldsFreeToTheSelectedUnitsRegime) {
  game.EditMode = 1;
  game.CurrentRegime = 0;
  game.RegimePP[2] = 3;
  addTestUnit(2, 0, 4, 4);
  game.SelX = 4;
  game.SelY = 4;
  game.SelSlot = 1;
  dialog().doRes();
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_TRUE(dialog().editingButtonsShown);
  EXPECT_EQ(dialog().Label7, "Label7");  // not set on opening in editing mode
  buy(3);
  EXPECT_EQ(fe.messages(), Strings{"You gained a research field"});
  EXPECT_EQ(game.RegimeResearchOwned[2][3], 1);
  EXPECT_EQ(game.RegimePP[2], 3);
  EXPECT_EQ(dialog().Label7, "(3pp available)");

  // Taking it away leaves the list as it was until the next refill.
  dialog().List1Index = 0;
  // Row 0 of the known list is Tanks, the only field regime 2 owns.
  dialog().Command3_Click();
  EXPECT_EQ(fe.messages().back(), "Deleted");
  EXPECT_EQ(game.RegimeResearchOwned[2][3], 0);
  EXPECT_EQ(dialog().List1, Strings{"Tanks"});

  // Command1 puts the regime back to 0 and redraws the info panel.
  dialog().Command1_Click();
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

TEST_F(ResearchTest, EditorFieldNumbersOutsideTheTableAreRefusedAfterEveryBox) {
  game.EditMode = 1;
  dialog().doRes();
  // Each refusal comes after the name box was asked, so exactly one ItemText is counted. "0.9" is
  // refused while "1.5" is taken as field 2, Steel. A cancelled name leaves Radio unchanged.
  for (const std::optional<std::string>& typed : {std::optional<std::string>{"0"}, {""}, {"201"}, {"0.9"}, {"-1"}}) {
    SCOPED_TRACE(*typed);
    fe.clearCalls();
    fe.inputAnswers = {typed, "Lasers"};
    dialog().Command4_Click();
    EXPECT_EQ(fe.messages(), Strings{"between 1 and resmax plz.. exiting sub"});
    EXPECT_EQ(fe.count(ScriptedFrontend::Kind::ItemText), 1);
  }
  fe.clearCalls();
  fe.inputAnswers = {"1.5", "Lasers"};
  dialog().Command4_Click();
  EXPECT_TRUE(fe.messages().empty());
  EXPECT_EQ(game.ResearchName[2], "Lasers");
  EXPECT_EQ(dialog().List2.at(1), "Lasers (8)");

  fe.inputAnswers = {"4", std::nullopt};  // a cancel changes nothing
  dialog().Command4_Click();
  EXPECT_EQ(game.ResearchName[4], "Radio");
}

TEST_F(ResearchTest, AddWritesAWholeFieldAndRefusesPrerequisitesOutsideTheTable) {
  game.EditMode = 1;
  dialog().doRes();
  // Need2 of 0 means none, cost "25.5" gives 26, and "***" shows because Tanks (need 3) is not
  // owned.
  fe.inputAnswers = {"7", "Jets", "3", "0", "25.5", "Fast planes"};
  dialog().Command5_Click();
  Strings prompts;
  for (const auto& call : fe.calls)
    if (call.kind == ScriptedFrontend::Kind::Input || call.kind == ScriptedFrontend::Kind::ItemText)
      prompts.push_back(call.text);
  EXPECT_EQ(prompts, (Strings{"Research field #", "Research field name", "Field needed 1", "Field needed 2",
                              "PP cost", "Research field memo"}));
  EXPECT_EQ(fe.callsOf(ScriptedFrontend::Kind::ItemText).at(0).text, "Research field name");
  EXPECT_EQ(game.ResearchName[7], "Jets");
  EXPECT_EQ(game.ResearchNeed1[7], 3);
  EXPECT_EQ(game.ResearchNeed2[7], 0);
  EXPECT_EQ(game.ResearchCost[7], 26);
  EXPECT_EQ(game.ResearchMemo[7], "Fast planes");
  EXPECT_EQ(dialog().List2.back(), "***Jets (26)");

  // Need1 201, need2 -1 and a cost beyond 32 bits are each refused after all six boxes. Field 8
  // stays empty.
  for (const Strings& typed : {Strings{"8", "X", "201", "0", "5", "m"}, Strings{"8", "X", "0", "-1", "5", "m"},
                               Strings{"8", "X", "0", "0", "9999999999", "m"}}) {
    fe.clearCalls();
    fe.inputAnswers.assign(typed.begin(), typed.end());
    dialog().Command5_Click();
    EXPECT_EQ(fe.messages(), Strings{"between 1 and resmax plz.. exiting sub"});
    EXPECT_EQ(game.ResearchName[8], "");
  }

  fe.clearCalls();
  // 250 is refused after all three boxes, and Tanks keeps need2 2. Then "3", "0", "4" clears need1
  // and sets need2 to Radio.
  fe.inputAnswers = {"3", "2", "250"};
  dialog().Command6_Click();
  EXPECT_EQ(fe.messages(), Strings{"between 1 and resmax plz.. exiting sub"});
  EXPECT_EQ(game.ResearchNeed2[3], 2);
  fe.inputAnswers = {"3", "0", "4"};
  dialog().Command6_Click();
  EXPECT_EQ(game.ResearchNeed1[3], 0);
  EXPECT_EQ(game.ResearchNeed2[3], 4);
}

// Delete clears every table entry of field 3, but regime 2 still owns it, and List2 is not
// refilled. Numbers outside the table, including 100000, are refused. A cancel does nothing.
TEST_F(ResearchTest, DeleteClearsAFieldOfTheTableButNoRegimesKnowledge) {
  game.EditMode = 1;
  own(3, 2);
  dialog().doRes();
  const Strings before = dialog().List2;
  fe.inputAnswers = {"3"};
  dialog().Command7_Click();
  EXPECT_TRUE(fe.messages().empty());
  EXPECT_EQ(game.ResearchName[3], "");
  EXPECT_EQ(game.ResearchMemo[3], "");
  EXPECT_EQ(game.ResearchCost[3], 0);
  EXPECT_EQ(game.ResearchNeed1[3], 0);
  EXPECT_EQ(game.ResearchNeed2[3], 0);
  EXPECT_EQ(game.RegimeResearchOwned[2][3], 1);
  EXPECT_EQ(dialog().List2, before);  // not refilled

  for (const std::optional<std::string>& typed : {std::optional<std::string>{"0"}, {"201"}, {"-5"}, {"100000"}}) {
    fe.clearCalls();
    fe.inputAnswers = {typed};
    dialog().Command7_Click();
    EXPECT_EQ(fe.messages(), Strings{"between 1 and resmax plz.. exiting sub"});
  }
  fe.clearCalls();
  fe.inputAnswers = {std::nullopt};
  dialog().Command7_Click();
  EXPECT_TRUE(fe.messages().empty());
  EXPECT_EQ(game.ResearchName[2], "Steel");
}

TEST_F(ResearchTest, TypedNamesAndMemosAreStoredAsALoadGivesThemBack) {
  game.EditMode = 1;
  dialog().doRes();
  const std::string memo = "  Fast, far //x// and " + std::string(70000, 'm');
  // Leading spaces and the tab are dropped. The name is cut to 255 characters (Jets plus 251 s)
  // and the memo to 65535. A save and load gives all of them back unchanged.
  fe.inputAnswers = {"7", "  Jets" + std::string(300, 's'), "0", "0", "25", memo};
  dialog().Command5_Click();
  fe.inputAnswers = {"8", "\tRadar"};
  dialog().Command4_Click();

  EXPECT_EQ(game.ResearchName[7], "Jets" + std::string(251, 's'));
  EXPECT_EQ(game.ResearchName[8], "Radar");
  EXPECT_EQ(game.ResearchMemo[7].size(), 65535u);
  const auto loaded = savedAndLoaded();
  for (int f : {7, 8}) {
    EXPECT_EQ(game.ResearchName[f], loaded->ResearchName[f]) << f;
    EXPECT_EQ(game.ResearchMemo[f], loaded->ResearchMemo[f]) << f;
  }
}

}  // namespace
