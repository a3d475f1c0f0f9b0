/*
 * Exercises the type editor through the shared typeEditor() object, in the order a user would
 * click. Command3_Click adds a type, List6_Click chooses one, and u1_Click stores one of the text
 * boxes. List4_Click followed by Command5_Click sets an attribute, Command4_Click deletes,
 * Command13_Click copies and Command6_Click confirms. ScriptedFrontend records every message,
 * input prompt and redraw, and feeds scripted answers to prompts. Each test starts from a reset
 * 10x10 game in edit mode, and checks both the game tables and the editor's display fields after
 * each step.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor/type_editor_rules.h"
#include "state/graphics_set_tables.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Strings = std::vector<std::string>;

class TypeEditorTest : public ::testing::Test {
protected:
  // The order matters here: the fresh TypeEditorRules is assigned before hasPicture is installed,
  // so the assignment cannot wipe out the callback.
  void SetUp() override {
    resetUnitTestGame(10, 10);
    game.EditMode = 1;
    fillGraphicsSetTables();
    // typeEditor() is shared between tests, so without this reset one test's selection and lists
    // would leak into the next.
    typeEditor() = TypeEditorRules{};
    // The lambda captures this. Picture lookups then read the fixture's own set instead of files,
    // which keeps the picture checks independent of disk.
    typeEditor().hasPicture = [this](int32_t slot) { return pictures.count(slot) > 0; };
  }

  // Types 1..n made by ADD, each named after its number.
  void addTypes(int n) {
    // Each click adds one type at the end; the tests expect it to be named "Type N" after its
    // number.
    for (int i = 0; i < n; ++i) rules().Command3_Click();
  }
  static TypeEditorRules& rules() { return typeEditor(); }

  // The attribute chooser's row for an attribute, then Set with the text.
  void setAttribute(Attr attribute, const std::string& value) {
    // Attributes are numbered from 1 and chooser rows from 0. For example, Weight has index 1 and
    // sits in row 0.
    rules().List4_Click(attrIndex(attribute) - 1);
    rules().Text2 = value;
    rules().Command5_Click();
  }

  // These are the only slots that have a picture. Slot 507 is left out on purpose, so typing 7
  // finds no picture.
  std::set<int32_t> pictures{501, 505, 600, 699};
  ScriptedFrontend ui;
};

// Opening the editor with no types creates type 1 with class 1, sprite 501 and cost 0. The chooser
// then lists 20 attributes, from Weight to Paradrop Cap.
TEST_F(TypeEditorTest, OpeningWithNoTypesMakesTypeOne) {
  rules().dotypes();
  EXPECT_EQ(game.TypeCount, 1);
  EXPECT_EQ(rules().f12, 1);
  EXPECT_EQ(game.TypeName[1], "Type 1");
  EXPECT_EQ(game.TypeClass[1], 1);
  EXPECT_EQ(game.TypeSprite[1], 501);
  EXPECT_EQ(game.TypeCost[1], 0);
  EXPECT_EQ(rules().Label1, "1 of 1");
  EXPECT_EQ(rules().List6, Strings{" 1) Type 1"});
  EXPECT_EQ(rules().List6Row, 0);
  EXPECT_EQ(rules().l2[6], "( 0)");
  EXPECT_EQ(rules().picture1, 501);
  EXPECT_EQ(rules().picture2, 0);
  ASSERT_EQ(rules().List4.size(), 20u);
  EXPECT_EQ(rules().List4.front(), "Weight");
  EXPECT_EQ(rules().List4.back(), "Paradrop Cap");

  // Another opening shows type 1 again and makes nothing.
  rules().Command3_Click();
  rules().dotypes();
  EXPECT_EQ(game.TypeCount, 2);
  EXPECT_EQ(rules().f12, 1);
}

TEST_F(TypeEditorTest, AddUpToFiveHundredTypes) {
  // Slot 3's theater is set before type 3 exists. The check below shows that ADD does not reset
  // it.
  game.TypeTheater[3] = kAir;  // left in the slot by an earlier type
  addTypes(499);
  EXPECT_EQ(game.TypeTheater[3], kAir);
  EXPECT_TRUE(ui.messages().empty());
  // The 500th add succeeds silently. The 501st is refused with a message and the count stays at
  // 500.
  rules().Command3_Click();
  EXPECT_EQ(game.TypeCount, 500);
  EXPECT_EQ(game.TypeName[500], "Type 500");
  EXPECT_TRUE(ui.messages().empty());
  rules().Command3_Click();
  EXPECT_EQ(game.TypeCount, 500);
  EXPECT_EQ(ui.messages(), Strings{"To many types allready"});
}

// Deleting the last type clears its name, class, sprite and data, but leaves its theater and
// counter override in the slot. Deleting an earlier type keeps the count and leaves a nameless
// gap.
TEST_F(TypeEditorTest, DeletingTheLastTypeShortensTheTableAndAnEarlierOneLeavesAGap) {
  addTypes(5);
  game.TypeTheater[5] = kNaval;
  game.TypeCounterOverride[5] = 407;
  game.TypeData[5][3] = 12;
  rules().Command4_Click();
  EXPECT_EQ(game.TypeCount, 4);
  EXPECT_EQ(rules().f12, 4);
  EXPECT_EQ(rules().Label1, "4 of 4");
  EXPECT_EQ(game.TypeName[5], "");
  EXPECT_EQ(game.TypeClass[5], 0);
  EXPECT_EQ(game.TypeSprite[5], 0);
  EXPECT_EQ(game.TypeData[5][3], 0);
  EXPECT_EQ(game.TypeTheater[5], kNaval);  // kept
  EXPECT_EQ(game.TypeCounterOverride[5], 407);

  rules().Command3_Click();  // 5 types again
  rules().List6_Click(1);
  ASSERT_EQ(rules().f12, 2);
  rules().Command4_Click();
  EXPECT_EQ(game.TypeCount, 5);
  EXPECT_EQ(rules().f12, 1);
  // Type 2's row remains, with its number and an empty name.
  EXPECT_EQ(rules().List6[1], " 2) ");
  EXPECT_EQ(rules().Label1, "1 of 5");
}

// Deleting type 1 leaves no type shown. The list empties, the label keeps its old text, and the
// count stays at 3 because a gap is left behind.
TEST_F(TypeEditorTest, DeletingTypeOneShowsNoTypeUntilBrowsing) {
  addTypes(3);
  rules().List6_Click(0);
  const std::string shown = rules().Label1;
  rules().Command4_Click();
  EXPECT_EQ(rules().f12, 0);
  EXPECT_EQ(game.TypeCount, 3);
  EXPECT_TRUE(rules().List6.empty());
  EXPECT_EQ(rules().Label1, shown);

  // With no type shown nothing touches slot 0, whatever is pressed.
  game.TypeName[0] = "";
  rules().Command4_Click();
  EXPECT_EQ(rules().f12, 0);
  // No answers are scripted, so the copy prompt receives nothing.
  ui.inputAnswers = {};
  rules().Command13_Click();
  rules().Text3 = "1";
  rules().Command7_Click();
  rules().Command11_Click();
  rules().t1[0] = "Ghost";
  rules().u1_Click(0);
  rules().Option3_Click();
  rules().List4_Click(0);
  rules().Text2 = "5";
  rules().Command5_Click();
  EXPECT_EQ(game.TypeName[0], "");
  EXPECT_EQ(game.TypeTheater[0], 0);
  EXPECT_EQ(game.TypeData[0][1], 0);
  EXPECT_EQ(game.TypePeopleLiving[0][1], 0);
  EXPECT_EQ(game.TypeCount, 3);
  EXPECT_TRUE(ui.messages().empty());

  // Browsing shows type 1 again, together with all three rows.
  rules().Command2_Click();
  EXPECT_EQ(rules().f12, 1);
  EXPECT_EQ(rules().Label1, "1 of 3");
  EXPECT_EQ(rules().List6.size(), 3u);
}

TEST_F(TypeEditorTest, DeletingFromTheLastDownEmptiesTheTable) {
  addTypes(3);
  // Each delete removes the current last type, so three deletes bring the count to 0 and a fourth
  // reports that there is nothing left.
  for (int i = 0; i < 3; ++i) rules().Command4_Click();
  EXPECT_EQ(game.TypeCount, 0);
  EXPECT_EQ(rules().f12, 0);
  EXPECT_TRUE(ui.messages().empty());
  rules().Command4_Click();
  EXPECT_EQ(ui.messages(), Strings{"No types to delete"});
}

// Each thing that names type 3, on its own: troops in any slot of a unit, an
// SHQ pool slot, a town's production. The refusal names the first found and
// changes nothing; once it is gone the type is deleted.
struct NamedTypeCase {
  // The label, which also becomes the test name and the printed case.
  const char* what;
  // Makes something refer to type 3.
  std::function<void()> name;
  // Removes that reference again, so the same deletion can succeed.
  std::function<void()> unname;
  const char* message;
};

// Lets GoogleTest print a case by its label instead of as raw bytes.
void PrintTo(const NamedTypeCase& c, std::ostream* os) { *os << c.what; }

class TypeStillNamed : public TypeEditorTest, public ::testing::WithParamInterface<NamedTypeCase> {};

// The refusal must leave type 3 untouched, including its cost of 40. Once the reference is gone,
// deleting the last type brings the count from 3 to 2.
TEST_P(TypeStillNamed, RefusesTheDeletionUntilNothingNamesIt) {
  addTestRegime(1);
  addTypes(3);
  game.TypeCost[3] = 40;
  GetParam().name();
  rules().Command4_Click();
  EXPECT_EQ(ui.messages(), Strings{GetParam().message});
  EXPECT_EQ(game.TypeCount, 3);
  EXPECT_EQ(rules().f12, 3);
  EXPECT_EQ(game.TypeName[3], "Type 3");
  EXPECT_EQ(game.TypeCost[3], 40);

  GetParam().unname();
  // Forgets the refusal, so the emptiness check sees only the second delete.
  ui.clearShown();
  rules().Command4_Click();
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.TypeCount, 2);
}

// This is file-level because the case lambdas capture nothing, yet name and unname must agree on
// the same unit.
int32_t troopUnit = 0;

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeStillNamed,
    ::testing::Values(
        NamedTypeCase{"artillery troops",
                      [] {
                        troopUnit = addTestUnit(1, kLand, 2, 2);
                        // Puts type 3 with quantity 5 into troop slot 3 of the new unit. unname
                        // sets that slot to type 0 with quantity 0.
                        setTestTroops(troopUnit, 3, 3, 5);
                      },
                      [] { setTestTroops(troopUnit, 3, 0, 0); }, "Type 3 is still in the troops of unit 1"},
        NamedTypeCase{"a pool slot", [] { game.SHQPoolType[1][50][7] = 3; }, [] { game.SHQPoolType[1][50][7] = 2; },
                      "Type 3 is still in an SHQ pool of regime 1"},
        NamedTypeCase{"a town's production", [] { game.HexProdSetting[4][6] = 3; },
                      [] { game.HexProdSetting[4][6] = 1; }, "Type 3 is still produced by the town at 4,6"}),
    [](const ::testing::TestParamInfo<NamedTypeCase>& info) {
      std::string name;
      // Test names allow only letters, digits and underscores, so "a town's production" becomes
      // "a_town_s_production".
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A free unit record's old troops name nothing.
TEST_F(TypeEditorTest, AFreeUnitRecordDoesNotHoldTheTypeBack) {
  addTestRegime(1);
  addTypes(2);
  const int32_t u = addTestUnit(1, kLand, 2, 2);
  setTestTroops(u, 1, 2, 10);
  // A regime of 0 marks the unit record as free. Its troops still name type 2, yet deleting type 2
  // goes through.
  game.UnitRegime[u] = 0;
  rules().Command4_Click();
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.TypeCount, 1);
}

// A load gives a land type of class 1, 3 or 4 without a frontsize its
// class's: 1, 10, 20. The editor stores that at once, whatever made the
// frontsize 0: ADD, a change of class or theater, a copy, a Set of 0.
TEST_F(TypeEditorTest, ALandTypeWithoutAFrontsizeHasItsClasssAsALoadGives) {
  const int frontsize = attrIndex(Attr::Frontsize);
  addTypes(1);
  EXPECT_EQ(game.TypeData[1][frontsize], 1);
  // Class 2 keeps the stored 1, and Set 0 then stores 0. Class 3 fills in 10. In the sea theater
  // Set 0 again stores 0. Class 4 back on land fills in 20, and from then on Set 0 is refilled to
  // 20.
  rules().classOption_Click(2);
  EXPECT_EQ(game.TypeData[1][frontsize], 1) << "a stored frontsize stays";
  setAttribute(Attr::Frontsize, "0");
  EXPECT_EQ(game.TypeData[1][frontsize], 0) << "mobile types have none";
  rules().classOption_Click(3);
  EXPECT_EQ(game.TypeData[1][frontsize], 10);
  rules().Option2_Click();
  setAttribute(Attr::Frontsize, "0");
  EXPECT_EQ(game.TypeData[1][frontsize], 0) << "sea types have none";
  rules().classOption_Click(4);
  rules().Option1_Click();
  EXPECT_EQ(game.TypeData[1][frontsize], 20);
  setAttribute(Attr::Frontsize, "0");
  EXPECT_EQ(game.TypeData[1][frontsize], 20);

  // Type 2 lands in a slot whose theater was left as air, so it starts with frontsize 0.
  game.TypeTheater[2] = kAir;  // left in the slot
  addTypes(1);
  EXPECT_EQ(game.TypeData[2][frontsize], 0);
  ui.inputAnswers = {std::string("1")};
  // Copying type 1 (land, class 4, frontsize now 0) gives type 2 land class 4, and its frontsize
  // is refilled to 20.
  game.TypeData[1][frontsize] = 0;  // as an older file left it
  rules().Command13_Click();
  EXPECT_EQ(game.TypeTheater[2], kLand);
  EXPECT_EQ(game.TypeData[2][frontsize], 20);
}

TEST_F(TypeEditorTest, TheNameIsStoredAsTheFileKeepsIt) {
  addTypes(1);
  // Leading spaces are dropped, so a box holding only spaces stores an empty name.
  rules().t1[0] = "  ";
  rules().u1_Click(0);
  EXPECT_EQ(game.TypeName[1], "");
  rules().t1[0] = "  Marines";
  rules().u1_Click(0);
  EXPECT_EQ(game.TypeName[1], "Marines");
}

TEST_F(TypeEditorTest, CopyTakesEverythingButTheCounterOverride) {
  addTypes(7);
  game.TypeName[3] = "Panzer";
  game.TypeTheater[3] = kLand;
  game.TypeClass[3] = 4;
  game.TypeCost[3] = 250;
  game.TypeSprite[3] = 505;
  game.TypeResearchNeeded[3] = 12;
  game.TypeText[3] = "heavy";
  game.TypeData[3][6] = 30;
  game.TypePeopleLiving[3][2] = 1;
  game.TypePeopleOwning[3][4] = 1;
  game.TypeCounterOverride[3] = 410;
  game.TypeCounterOverride[7] = 455;
  game.TypeTheater[7] = kAir;
  // Each ADD shows the new type, so type 7 is the one being copied into.
  ASSERT_EQ(rules().f12, 7);

  ui.inputAnswers = {"3"};
  rules().Command13_Click();
  ASSERT_EQ(ui.count(ScriptedFrontend::Kind::Input), 1);
  EXPECT_EQ(ui.last(ScriptedFrontend::Kind::Input)->text, "Copy which # (think good here, 0=cancel)");
  EXPECT_EQ(game.TypeName[7], "Panzer");
  EXPECT_EQ(game.TypeTheater[7], kLand);
  EXPECT_EQ(game.TypeClass[7], 4);
  EXPECT_EQ(game.TypeCost[7], 250);
  EXPECT_EQ(game.TypeSprite[7], 505);
  EXPECT_EQ(game.TypeResearchNeeded[7], 12);
  EXPECT_EQ(game.TypeText[7], "heavy");
  EXPECT_EQ(game.TypeData[7][6], 30);
  EXPECT_EQ(game.TypePeopleLiving[7][2], 1);
  EXPECT_EQ(game.TypePeopleOwning[7][4], 1);
  // The copy keeps type 7's own counter override of 455 rather than taking 410.
  EXPECT_EQ(game.TypeCounterOverride[7], 455);
  EXPECT_EQ(rules().l2[0], "Panzer");
  EXPECT_EQ(rules().List6[6], " 7) Panzer");
}

TEST_F(TypeEditorTest, CopyAnswersOutsideTheTypesOrCancelledDoNothing) {
  addTypes(4);
  game.TypeName[1] = "First";
  game.TypeName[4] = "Fourth";
  // These answers are all refused: 0 cancels, the empty and "abc" answers are not numbers, 0.9 is
  // below 1, 4.6 is above 4 before any rounding, and 5 and -1 lie outside 1..4.
  for (const char* answer : {"0", "", "0.9", "4.6", "5", "-1", "abc"}) {
    ui.inputAnswers = {answer};
    rules().Command13_Click();
    EXPECT_EQ(game.TypeName[4], "Fourth") << answer;
  }
  // std::nullopt stands for a dismissed prompt.
  ui.inputAnswers = {std::nullopt};
  rules().Command13_Click();
  EXPECT_EQ(game.TypeName[4], "Fourth");
  // 1.4 passes the 1..4 test and then rounds to 1, so type 1's name is copied.
  ui.inputAnswers = {"1.4"};  // tested before rounding, then rounded
  rules().Command13_Click();
  EXPECT_EQ(game.TypeName[4], "First");
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(TypeEditorTest, CostIsStoredFromOneToBelow99999) {
  addTypes(1);
  struct Case {
    const char* typed;
    int32_t cost;
    const char* boxAfter;
  } cases[] = {{"250", 250, ""}, {"0", 250, "0"},         {"99999", 250, "99999"}, {"99998", 99998, ""},
               {"1", 1, ""},     {"-5", 1, "-5"},         {"12.5", 12, ""},        {"abc", 12, "abc"}};
  for (const Case& c : cases) {
    rules().t1[2] = c.typed;
    rules().u1_Click(2);
    EXPECT_EQ(game.TypeCost[1], c.cost) << c.typed;
    EXPECT_EQ(rules().t1[2], c.boxAfter) << c.typed;
    EXPECT_EQ(rules().l2[2], std::to_string(c.cost)) << c.typed;
  }
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(TypeEditorTest, PictureNumbersMapToTheTypeFolderSlots) {
  addTypes(1);
  const std::string refused = "Give a sprite number between 1-200 from type directory";
  struct Case {
    const char* typed;
    int32_t sprite;
    bool message;
    const char* boxAfter;
  } cases[] = {
      {"5", 505, false, ""},   {"199", 699, false, ""},  {"200", 699, true, "200"}, {"500", 699, true, "500"},
      {"600", 600, false, ""}, {"7", 600, false, ""},  // slot 507 holds no picture: nothing stored, box emptied
      {"0", 600, true, "0"},   {"700", 600, true, "700"},
  };
  for (const Case& c : cases) {
    ui.clearShown();
    rules().t1[6] = c.typed;
    rules().u1_Click(3);
    EXPECT_EQ(game.TypeSprite[1], c.sprite) << c.typed;
    EXPECT_EQ(rules().t1[6], c.boxAfter) << c.typed;
    EXPECT_EQ(ui.messages(), c.message ? Strings{refused} : Strings{}) << c.typed;
    EXPECT_EQ(rules().picture1, c.sprite) << c.typed;
  }
}

TEST_F(TypeEditorTest, CounterOverrideNumbersMapToTheExtraSlots) {
  addTypes(1);
  const std::string refused = "Give sprite between 1-100 from the extra files from map directory";
  struct Case {
    const char* typed;
    int32_t counter;
    bool message;
    const char* boxAfter;
  } cases[] = {
      {"7", 407, false, ""},    {"99", 499, false, ""},   {"100", 499, true, "100"}, {"450", 450, false, ""},
      {"0", 0, true, "0"},  // cleared, then refused as no slot
      {"500", 0, true, "500"}, {"400", 0, true, "400"},
  };
  for (const Case& c : cases) {
    ui.clearShown();
    rules().t1[7] = c.typed;
    rules().u1_Click(7);
    EXPECT_EQ(game.TypeCounterOverride[1], c.counter) << c.typed;
    EXPECT_EQ(rules().t1[7], c.boxAfter) << c.typed;
    EXPECT_EQ(ui.messages(), c.message ? Strings{refused} : Strings{}) << c.typed;
    EXPECT_EQ(rules().l2[7], std::to_string(c.counter)) << c.typed;
    EXPECT_EQ(rules().picture2, c.counter) << c.typed;
  }
}

TEST_F(TypeEditorTest, NameAndResearchField) {
  addTypes(1);
  rules().t1[0] = "Grenadiers";
  rules().u1_Click(0);
  EXPECT_EQ(game.TypeName[1], "Grenadiers");
  EXPECT_EQ(rules().t1[0], "");
  EXPECT_EQ(rules().l2[0], "Grenadiers");

  game.ResearchName[3] = "Tank Warfare";
  // A one-letter name is not enough for its row to be chosen; see rows 5 and 7 below.
  game.ResearchName[5] = "X";  // too short to count
  game.ResearchName[12] = "Tanks";
  rules().doshowtype();
  // Row 0 reads "No research needed", and one row follows for each number up to 12.
  ASSERT_EQ(rules().List5.size(), 13u);
  EXPECT_EQ(rules().List5[0], "No research needed");
  EXPECT_EQ(rules().List5[3], " 3) Tank Warfare");
  EXPECT_EQ(rules().List5[1], " 1) ");
  EXPECT_EQ(rules().List5Row, 0);

  rules().List5Row = 12;
  rules().u1_Click(6);
  EXPECT_EQ(game.TypeResearchNeeded[1], 12);
  EXPECT_EQ(rules().l2[6], "Tanks( 12)");
  EXPECT_EQ(rules().List5Row, 12);
  // Rows 5 ("X") and 7 (unnamed) are ignored, as is row -1, so the stored 12 stays. Row 0 clears
  // it back to 0.
  for (int row : {5, 7, -1}) {
    rules().List5Row = row;
    rules().u1_Click(6);
    EXPECT_EQ(game.TypeResearchNeeded[1], 12) << row;
  }
  rules().List5Row = 0;
  rules().u1_Click(6);
  EXPECT_EQ(game.TypeResearchNeeded[1], 0);
}

// Changing the theater relabels the four class options and hides the fourth for air, but the
// stored class and data stay. The air type below still has class 4.
TEST_F(TypeEditorTest, TheaterRelabelsTheClassesAndKeepsWhatIsStored) {
  addTypes(1);
  rules().Option2_Click();
  rules().classOption_Click(4);
  EXPECT_EQ(game.TypeClass[1], 4);
  game.TypeData[1][13] = 9;
  rules().doshowtype();
  EXPECT_EQ(rules().classCaption, (std::array<std::string, 4>{"War", "Trn", "Car", "Sub"}));
  EXPECT_TRUE(rules().classOption4Shown);
  EXPECT_EQ(rules().theaterOption, (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(rules().classOption, (std::array<bool, 4>{false, false, false, true}));

  rules().Option3_Click();
  EXPECT_EQ(game.TypeTheater[1], kAir);
  EXPECT_EQ(rules().classCaption, (std::array<std::string, 4>{"Fig", "Trn", "Bom", "n/a"}));
  EXPECT_FALSE(rules().classOption4Shown);
  EXPECT_EQ(game.TypeClass[1], 4);
  EXPECT_EQ(game.TypeData[1][13], 9);

  rules().Option1_Click();
  EXPECT_EQ(rules().classCaption, (std::array<std::string, 4>{"Inf", "Mob", "Art", "Arm"}));
  EXPECT_TRUE(rules().classOption4Shown);
}

TEST_F(TypeEditorTest, PeopleFlagsWithinThePeoples) {
  addTypes(1);
  // Only peoples 1..4 exist, so numbers outside that range are ignored below.
  for (int p = 1; p <= 4; ++p) game.PeopleName[p] = "People" + std::to_string(p);
  game.PeopleCount = 4;
  rules().Text3 = "4";
  rules().Command7_Click();
  EXPECT_EQ(game.TypePeopleLiving[1][4], 1);
  ASSERT_EQ(rules().List2.size(), 4u);
  EXPECT_EQ(rules().List2[3], "IF People4 (4)");
  EXPECT_EQ(rules().List2[0], "NOT IF People1 (1)");
  EXPECT_EQ(rules().Text3, "4");
  // 5 lies past PeopleCount, 0 and -1 lie below 1, and "x" is not a number, so none of them sets a
  // flag.
  for (const char* p : {"5", "0", "-1", "x"}) {
    rules().Text3 = p;
    rules().Command7_Click();
  }
  for (int p = 0; p <= kMaxPeople; ++p) EXPECT_EQ(game.TypePeopleLiving[1][p], p == 4 ? 1 : 0) << p;
  rules().Text3 = "4";
  rules().Command8_Click();
  EXPECT_EQ(game.TypePeopleLiving[1][4], 0);

  // This sets the owning flag for peoples 1..PeopleCount only; flags above 4 stay 0.
  rules().Command12_Click();
  for (int p = 1; p <= kMaxPeople; ++p) EXPECT_EQ(game.TypePeopleOwning[1][p], p <= 4 ? 1 : 0) << p;
  EXPECT_EQ(rules().List3, (Strings{"IF People1 (1)", "IF People2 (2)", "IF People3 (3)", "IF People4 (4)"}));
  rules().Text4 = "2";
  rules().Command10_Click();
  EXPECT_EQ(game.TypePeopleOwning[1][2], 0);
  // This sets the living flag for all four peoples, including people 4, which had just been
  // cleared.
  rules().Command11_Click();
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(game.TypePeopleLiving[1][p], 1) << p;
}

TEST_F(TypeEditorTest, SetStoresWhatTheRulesAllowAndShowsIt) {
  addTypes(1);  // land infantry, of frontsize 1
  setAttribute(Attr::Weight, "3");
  EXPECT_EQ(game.TypeData[1][1], 3);
  EXPECT_EQ(rules().List1, (Strings{"Weight = 3", "Frontsize = 1"}));

  // Infantry cannot carry. The value stays in the box and the row stays chosen, so the user can
  // try again.
  setAttribute(Attr::CarryCap, "5");
  EXPECT_EQ(game.TypeData[1][2], 0);
  EXPECT_EQ(ui.messages(), Strings{"Only mobile and armor may have carrycap."});
  EXPECT_EQ(rules().Text2, "5");  // kept for another try
  EXPECT_EQ(rules().List4Row, 1);

  ui.clearShown();
  struct Case {
    const char* typed;
    int32_t stored;
  } values[] = {{"12.5", 12}, {"13.5", 14}, {"99999", 99999}, {"99999.4", 99999}, {"100000", 99999},
                {"-1", 99999}, {"-0.4", 99999}, {"0.4", 0},     {"7", 7},           {"", 0},
                {"abc", 0}};
  for (const Case& c : values) {
    setAttribute(Attr::EngineerSkill, c.typed);
    EXPECT_EQ(game.TypeData[1][12], c.stored) << c.typed;
  }
  EXPECT_TRUE(ui.messages().empty());

  // A zero clears even what the rules would now refuse.
  game.TypeClass[1] = 0;
  game.TypeData[1][4] = 8;
  setAttribute(Attr::SoftAttack, "0");
  EXPECT_EQ(game.TypeData[1][4], 0);
  setAttribute(Attr::EngineerSkill, "4");
  setAttribute(Attr::Weight, "4");
  EXPECT_EQ(ui.messages(), (Strings{"Only infantry can have engineer skill.",
                                    "You can't assign any attributes untill you give a valid type 1-4 "
                                    "1=inf,war,fig 2=mob,car,trn 3=art,car,bom 4=arm,sub,*"}));
  EXPECT_EQ(game.TypeData[1][1], 3);
}

TEST_F(TypeEditorTest, TheChooserShowsTheStoredValueWholeAndNoRowSetsNothing) {
  addTypes(1);
  game.TypeData[1][15] = 70000;
  game.TypeData[1][3] = -4;
  // Row 14 is attribute 15 and row 2 is attribute 3. Each shows its stored value in full, even
  // values that Set would refuse.
  rules().List4_Click(14);
  EXPECT_EQ(rules().Text2, "70000");
  rules().List4_Click(2);
  EXPECT_EQ(rules().Text2, "-4");

  // With no row chosen, Set stores nothing. Frontsize 1, left by ADD, is attribute 16.
  rules().List4Row = -1;
  rules().Text2 = "5";
  rules().Command5_Click();
  for (int a = 1; a <= kMaxTypeData; ++a)
    EXPECT_EQ(game.TypeData[1][a], a == 15 ? 70000 : a == 3 ? -4 : a == 16 ? 1 : 0) << a;

  // The attribute list shows values above 0 only.
  rules().doshowtype();
  // -4 is stored but left out, because only positive values are listed.
  EXPECT_EQ(rules().List1, (Strings{"Hit Points = 70000", "Frontsize = 1"}));
}

TEST_F(TypeEditorTest, OkGivesUnitsTheirNewCountersAndRedraws) {
  addTestRegime(1);
  const StockTypes stock = addStockTypes();
  const int32_t fleet = addTestUnit(1, kNaval, 3, 3);
  setTestTroops(fleet, 1, stock.warship, 4);
  rules().dotypes();
  game.TypeCounterOverride[stock.warship] = 421;
  game.SelX = 3;
  game.SelY = 3;
  // OK gives the fleet the warship's new counter 421. It then redraws the info panel at the
  // selected hex, and after that the map.
  rules().Command6_Click();
  EXPECT_EQ(game.UnitSprite[fleet], 421);
  const auto redraws = ui.redraws();
  ASSERT_EQ(redraws.size(), 2u);
  EXPECT_EQ(redraws[0], (ScriptedFrontend::Redraw{ScriptedFrontend::RedrawKind::InfoPanel, 3, 3}));
  EXPECT_EQ(redraws[1].kind, ScriptedFrontend::RedrawKind::Map);
}

}  // namespace
