/*
 * Drives the regimes editor's click handlers as a user would, against a small reset game, and
 * checks both the game state they write and the boxes and labels they show. SetUp resets a 10×10
 * game in edit mode and replaces the shared editor object, so no regime or people carries over
 * between tests. Most tests first call doregimes, which makes regime 1 when there is none.
 * Command3 adds a regime, Command4 deletes one, and Command1 and Command2 step the shown regime
 * (f11) back and forward. Shown messages, redraws and colour-dialog answers are read from the
 * ScriptedFrontend each fixture owns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "editor/regimes_editor_rules.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Strings = std::vector<std::string>;

class RegimesEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    game.EditMode = 1;
    // rules() hands back the object regimesEditor() returns by reference, so it outlives a test;
    // assigning a fresh RegimesEditorRules drops the previous test's boxes, lists and shown
    // regime.
    regimesEditor() = RegimesEditorRules{};
  }
  static RegimesEditorRules& rules() { return regimesEditor(); }

  // Field row i typed and its button pressed.
  void enter(int row, const std::string& text) {
    // Rows 0 to 8 of t1 are the editable field boxes, and u1_Click(row) is that row's button; the
    // text must be in place before the click reads it.
    rules().t1[row] = text;
    rules().u1_Click(row);
  }

  // Collects what the rules show: messages, redraw requests and the scripted colour answers the
  // tests queue.
  ScriptedFrontend ui;
};

TEST_F(RegimesEditorTest, OpeningWithoutRegimesMakesRegimeOne) {
  // Slot 1 is filled before any regime exists, so the test can show which fields doregimes
  // overwrites and which it leaves alone.
  game.RegimePeople[1] = 3;        // left in the slot: kept
  game.RegimeIntroText[1] = "Old";
  setTestPortraits(1, 7, 3);
  rules().doregimes();
  EXPECT_EQ(game.RegimeCount, 1);
  EXPECT_EQ(rules().f11, 1);
  EXPECT_EQ(game.RegimeName[1], "Regime 1");
  EXPECT_EQ(game.RegimeFormationName[1], "Bataljon");
  EXPECT_EQ(game.RegimeTextColour[1], "&Hffffff");
  EXPECT_EQ(game.RegimeBaseHexSprite[1], 1);
  EXPECT_EQ(game.RegimePortraitSet[1], 1);
  EXPECT_EQ(game.RegimeFormationCounter[1], 1);
  EXPECT_EQ(game.RegimeAI[1], 0);
  EXPECT_EQ(game.RegimePeople[1], 3);
  EXPECT_EQ(rules().Label1, "1 of 1");
  EXPECT_EQ(rules().l2[0], "Regime 1");
  EXPECT_EQ(rules().l2[3], "&Hffffff");
  EXPECT_EQ(rules().l2[7], "3");
  EXPECT_EQ(rules().Text5, "Old");
  EXPECT_EQ(rules().picture1, 21);
  EXPECT_EQ(rules().picture2, 1807);  // the set's lowest portrait
}

TEST_F(RegimesEditorTest, ADeletedRegimesPoolOfficersGoWithIt) {
  rules().doregimes();
  // Two adds give regimes 1 to 3, with regime 3 the last and so the only one that may be deleted.
  rules().Command3_Click();
  rules().Command3_Click();
  auto poolOfficer = [](int32_t o, int32_t regime) {
    game.OfficerRegime[o] = regime;
    game.OfficerInPool[o] = 1;
    game.OfficerName[o] = "Officer " + std::to_string(o);
    // Keeps OfficerCount at least as high as the highest officer made, so loops over
    // 1..OfficerCount in the rules reach it.
    game.OfficerCount = std::max(game.OfficerCount, o);
  };
  poolOfficer(1, 3);
  poolOfficer(2, 2);
  poolOfficer(3, 3);
  rules().Command4_Click();
  ASSERT_EQ(game.RegimeCount, 2);
  EXPECT_EQ(game.OfficerRegime[1], 0);
  EXPECT_EQ(game.OfficerRegime[3], 0);
  // Besides losing its regime, a deleted regime's pool officer has its name emptied.
  EXPECT_EQ(game.OfficerName[3], "");
  EXPECT_EQ(game.OfficerRegime[2], 2) << "another regime's pool stays";

  // A regime added again under the number starts with an empty pool.
  rules().Command3_Click();
  // Checks that no officer is still tied to regime 3 when the new regime 3 is made.
  for (int32_t o = 1; o <= game.OfficerCount; ++o) EXPECT_NE(game.OfficerRegime[o], 3) << o;
}

TEST_F(RegimesEditorTest, TenRegimesAtMost) {
  rules().doregimes();
  // Nine adds after the first regime make ten; none of them shows a message.
  for (int i = 2; i <= 10; ++i) rules().Command3_Click();
  EXPECT_EQ(game.RegimeCount, 10);
  EXPECT_EQ(game.RegimeName[10], "Regime 10");
  EXPECT_EQ(rules().Label1, "10 of 10");
  EXPECT_TRUE(ui.messages().empty());
  // An eleventh add is refused with a message and leaves the count at ten.
  rules().Command3_Click();
  EXPECT_EQ(game.RegimeCount, 10);
  EXPECT_EQ(ui.messages(), Strings{"To many regimes allready"});
}

TEST_F(RegimesEditorTest, OnlyTheLastRegimeIsDeleted) {
  rules().doregimes();
  rules().Command3_Click();
  rules().Command3_Click();
  game.RegimeAI[3] = 1;
  game.RegimePP[3] = 40;
  game.RegimePeople[3] = 2;
  // Command1 steps back from regime 3 to 2, so the delete that follows targets a regime that is
  // not the last.
  rules().Command1_Click();
  ASSERT_EQ(rules().f11, 2);
  rules().Command4_Click();
  EXPECT_EQ(ui.messages(), Strings{"You can only delete the last player for now.    I know !!!!"});
  EXPECT_EQ(game.RegimeCount, 3);

  // Command2 steps forward to regime 3 again, and now the delete goes through.
  rules().Command2_Click();
  rules().Command4_Click();
  EXPECT_EQ(game.RegimeCount, 2);
  EXPECT_EQ(rules().f11, 2);
  EXPECT_EQ(rules().Label1, "2 of 2");
  // A deletion empties the strings and zeroes the counters of the slot, but sets the base-hex
  // sprite back to 1 and leaves RegimePeople untouched (2 here).
  EXPECT_EQ(game.RegimeName[3], "");
  EXPECT_EQ(game.RegimeTextColour[3], "");
  EXPECT_EQ(game.RegimeFormationName[3], "");
  EXPECT_EQ(game.RegimeAI[3], 0);
  EXPECT_EQ(game.RegimePP[3], 0);
  EXPECT_EQ(game.RegimePortraitSet[3], 0);
  EXPECT_EQ(game.RegimeFormationCounter[3], 0);
  EXPECT_EQ(game.RegimeBaseHexSprite[3], 1);
  EXPECT_EQ(game.RegimePeople[3], 2);

  // Two more deletes bring the count to 0 and the shown regime to 0.
  rules().Command4_Click();
  rules().Command4_Click();
  EXPECT_EQ(game.RegimeCount, 0);
  EXPECT_EQ(rules().f11, 0);
  ui.clearShown();
  rules().Command4_Click();
  EXPECT_EQ(ui.messages(), Strings{"No regimes to delete"});

  // With no regime shown the field buttons do nothing at all.
  const std::string shown = rules().l2[0];
  enter(0, "Nobody");
  enter(6, "99");
  rules().tx1_Click();
  EXPECT_EQ(game.RegimeName[0], "");
  EXPECT_EQ(rules().l2[0], shown);
  // The only message is the earlier "No regimes to delete"; neither the field buttons nor the
  // colour button add one with no regime shown.
  EXPECT_TRUE(ui.messages().size() == 1u);

  // After everything was deleted, an add starts again at regime 1 with the default name.
  rules().Command3_Click();
  EXPECT_EQ(rules().f11, 1);
  EXPECT_EQ(game.RegimeName[1], "Regime 1");
}

// Each thing that names regime 3, on its own; the refusal names the first
// found and changes nothing. Once it is gone the regime is deleted.
struct NamedRegimeCase {
  // Label used as the test-name suffix and printed in failures.
  const char* what;
  std::function<void()> name;    // makes something name regime 3
  std::function<void()> unname;  // takes it away again
  // The exact refusal text expected when the delete is attempted.
  const char* message;
};

// GoogleTest calls this overload to print a parameter, so a failing case shows its label and not
// the raw bytes of the struct.
void PrintTo(const NamedRegimeCase& c, std::ostream* os) { *os << c.what; }

class RegimeStillNamed : public RegimesEditorTest, public ::testing::WithParamInterface<NamedRegimeCase> {};

// Each case makes one thing refer to regime 3, checks that the delete is refused with its message
// and leaves the regime as it was, then removes the reference and checks that the delete now
// succeeds.
TEST_P(RegimeStillNamed, RefusesTheDeletionUntilNothingNamesIt) {
  rules().doregimes();
  rules().Command3_Click();
  rules().Command3_Click();
  // A non-default political-points value shows that a refused delete does not clear any field of
  // the regime.
  game.RegimePP[3] = 40;
  GetParam().name();
  rules().Command4_Click();
  EXPECT_EQ(ui.messages(), Strings{GetParam().message});
  EXPECT_EQ(game.RegimeCount, 3);
  EXPECT_EQ(rules().f11, 3);
  EXPECT_EQ(game.RegimeName[3], "Regime 3");
  EXPECT_EQ(game.RegimePP[3], 40);

  // The unname step may point the reference at another regime rather than clear it, as the
  // owner-test and SHOWREG1 cases do with 1 and 2.
  GetParam().unname();
  ui.clearShown();
  rules().Command4_Click();
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.RegimeCount, 2);
}

// An event of the action type with data number k naming regime 3.
std::function<void()> eventData(int type, int k, int32_t value) {
  // Every case uses event 2 with EventCount 2, so the refusal message names event 2 and the loop
  // over events reaches it.
  return [=] {
    game.EventCount = 2;
    game.EventType[2] = type;
    game.EventData[2][k] = value;
  };
}
std::function<void()> eventField(Table<int32_t, kMaxEvents> GameState::*field, int32_t value) {
  // Places event 2 on hex (4,4) and puts the value in the given per-event field through the member
  // pointer.
  return [=] {
    game.EventCount = 2;
    game.EventX[2] = 4;
    game.EventY[2] = 4;
    (game.*field)[2] = value;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegimeStillNamed,
    ::testing::Values(
        NamedRegimeCase{"a hex", [] { game.HexOwner[2][2] = 3; }, [] { game.HexOwner[2][2] = 0; },
                        "Regime 3 still owns hexes or units"},
        NamedRegimeCase{"a unit", [] { addTestUnit(3, kLand, 0, 0); },
                        [] {
                          // Clears the regime of every unit slot up to kMaxUnits, since the number
                          // addTestUnit chose is not kept by the case.
                          for (int32_t u = 1; u <= kMaxUnits; ++u)
                            if (game.UnitRegime[u] == 3) game.UnitRegime[u] = 0;
                        },
                        "Regime 3 still owns hexes or units"},
        NamedRegimeCase{"an owner test", eventField(&GameState::EventXYOwner, 3),
                        eventField(&GameState::EventXYOwner, 1), "Regime 3 is still named by event 2"},
        NamedRegimeCase{"a winner test", eventField(&GameState::EventGameWinner, 3),
                        eventField(&GameState::EventGameWinner, 0), "Regime 3 is still named by event 2"},
        NamedRegimeCase{"a loser test", eventField(&GameState::EventNotGameWinner, 3),
                        eventField(&GameState::EventNotGameWinner, 0), "Regime 3 is still named by event 2"},
        NamedRegimeCase{"SHOWREG1", eventField(&GameState::EventShowReg1, 3), eventField(&GameState::EventShowReg1, 2),
                        "Regime 3 is still named by event 2"},
        NamedRegimeCase{"SHOWREG2", eventField(&GameState::EventShowReg2, 3), eventField(&GameState::EventShowReg2, 0),
                        "Regime 3 is still named by event 2"},
        NamedRegimeCase{"IFAIREGIME", eventField(&GameState::EventIfAIRegime, 3),
                        eventField(&GameState::EventIfAIRegime, 0), "Regime 3 is still named by event 2"},
        NamedRegimeCase{"IFPEACEWITH", eventField(&GameState::EventIfPeaceWith, 3),
                        eventField(&GameState::EventIfPeaceWith, 0), "Regime 3 is still named by event 2"},
        NamedRegimeCase{"IFWARWITH", eventField(&GameState::EventIfWarWith, 3),
                        eventField(&GameState::EventIfWarWith, 0), "Regime 3 is still named by event 2"},
        NamedRegimeCase{"a new unit's regime", eventData(1, 13, 3), eventData(1, 13, 1),
                        "Regime 3 is still named by event 2"},
        NamedRegimeCase{"political points", eventData(2, 1, 3), eventData(3, 1, 3), "Regime 3 is still named by event 2"},
        NamedRegimeCase{"a relation's second regime", eventData(6, 2, 3), eventData(6, 2, 2),
                        "Regime 3 is still named by event 2"},
        NamedRegimeCase{"the winner set", eventData(7, 1, 3), [] { game.EventCount = 1; },
                        "Regime 3 is still named by event 2"}),
    [](const ::testing::TestParamInfo<NamedRegimeCase>& info) {
      std::string name;
      // GoogleTest test names may hold only letters, digits and underscores, so each other
      // character becomes '_': "a new unit's regime" becomes a_new_unit_s_regime.
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A load turns a relation price of 0 into the locked 999: ADD stores that at
// once, so a game started from the editor prices diplomacy as the saved
// scenario will.
TEST_F(RegimesEditorTest, AddedRegimesPriceTheirRelationsAsALoadDoes) {
  rules().doregimes();
  rules().Command3_Click();
  // The very first add already prices every pair among regimes 1 and 2 at 999, including a
  // regime's pair with itself.
  EXPECT_EQ(game.RegimeRelationCost[1][1], 999);
  EXPECT_EQ(game.RegimeRelationCost[1][2], 999);
  EXPECT_EQ(game.RegimeRelationCost[2][1], 999);
  // A non-zero price set before the next add must survive it.
  game.RegimeRelationCost[1][2] = 15;  // a price set with the Diplomatics window
  // Regime 4 is not in play after the second add (count 3), so its zero price stays 0.
  game.RegimeRelationCost[1][4] = 0;   // a regime not in play
  rules().Command3_Click();
  EXPECT_EQ(game.RegimeRelationCost[1][2], 15);
  // The pairs involving the new regime 3 are priced 999 in both directions.
  EXPECT_EQ(game.RegimeRelationCost[3][1], 999);
  EXPECT_EQ(game.RegimeRelationCost[2][3], 999);
  EXPECT_EQ(game.RegimeRelationCost[1][4], 0);
}

// Names are stored as the file gives them back: without leading blanks and at
// most 255 bytes; the formation name is measured so.
TEST_F(RegimesEditorTest, NamesAreStoredAsTheFileKeepsThem) {
  rules().doregimes();
  enter(0, "  Northmen");
  EXPECT_EQ(game.RegimeName[1], "Northmen");
  // 300 letters are cut to the first 255.
  enter(0, std::string(300, 'x'));
  EXPECT_EQ(game.RegimeName[1], std::string(255, 'x'));
  enter(5, "   Landing Group");  // 13 letters after the blanks
  EXPECT_EQ(game.RegimeFormationName[1], "Landing Group");
  EXPECT_TRUE(ui.messages().empty());

  // An empty people number with a name makes or names a people, here people 1.
  rules().Text1 = "";
  rules().Text2 = " Islanders";
  rules().Command6_Click();
  EXPECT_EQ(game.PeopleName[1], "Islanders");
  rules().Text1 = "1";
  // Two blanks and one letter trim to "K", which is too short to be added as a name.
  rules().Text3 = "  K";  // one letter once loaded: no name
  rules().Command7_Click();
  EXPECT_EQ(game.PeopleFirstName[1][1], "");
  rules().Text3 = " Kai";
  rules().Command7_Click();
  EXPECT_EQ(game.PeopleFirstName[1][1], "Kai");
  // Adding a name that is already in the pool removes it.
  rules().Command7_Click();
  EXPECT_EQ(game.PeopleFirstName[1][1], "") << "the same name takes it out again";

  // The two slashes in the box become a CR LF line break in the stored intro text.
  rules().Text5_Change("Line one//x//line two");
  EXPECT_EQ(game.RegimeIntroText[1], "Line one\r\nline two");
  // Intro text longer than 65535 bytes is cut to 65535.
  rules().Text5_Change(std::string(70000, 'i'));
  EXPECT_EQ(game.RegimeIntroText[1].size(), 65535u);
}

TEST_F(RegimesEditorTest, FieldButtonsAcceptTheirRangesOnly) {
  rules().doregimes();
  game.PeopleName[10] = "Tenth";
  // People 4 has only a one-letter name; row 7 treats it as a people not yet made.
  game.PeopleName[4] = "X";
  struct Case {
    int row;
    const char* typed;
    // boxAfter is the row's text after the click: accepted numbers clear it, refusals keep the
    // typed text, and the name row keeps its text even when accepted.
    const char* message;    // nullptr: none
    const char* boxAfter;
  } cases[] = {
      {0, "Northmen", nullptr, "Northmen"},
      {2, "9998", nullptr, ""},
      {2, "9999", nullptr, "9999"},
      {2, "-1", nullptr, "-1"},
      {5, "Thirteen char", nullptr, ""},
      {5, "Fourteen chars", "Max 13 characters", "Fourteen chars"},
      {6, "15", nullptr, ""},
      {6, "16", "There are only 15 hexcolors", "16"},
      {6, "0", "There are only 15 hexcolors", "0"},
      {7, "10", nullptr, ""},
      {7, "11", "Pick a people between 1-10", "11"},
      {7, "4", "make ppl first.", "4"},
      {8, "6", nullptr, ""},
      {8, "7", "U can only use max 6 different sets. for filename convention=> 1=a 2=b 3=c 4=d 5=e 6=f", "7"},
  };
  // Each case starts with no shown messages, so a message is checked against its own click only.
  for (const Case& c : cases) {
    ui.clearShown();
    enter(c.row, c.typed);
    EXPECT_EQ(ui.messages(), c.message ? Strings{c.message} : Strings{}) << c.row << " " << c.typed;
    EXPECT_EQ(rules().t1[c.row], c.boxAfter) << c.row << " " << c.typed;
  }
  EXPECT_EQ(game.RegimeName[1], "Northmen");
  EXPECT_EQ(game.RegimePP[1], 9998);
  EXPECT_EQ(game.RegimeFormationName[1], "Thirteen char");
  EXPECT_EQ(game.RegimeBaseHexSprite[1], 15);
  EXPECT_EQ(game.RegimePeople[1], 10);
  EXPECT_EQ(game.RegimePortraitSet[1], 6);
  // l2 mirrors the stored fields in row order; row 1 and row 4 stay empty here because no case
  // sets them.
  EXPECT_EQ(rules().l2, (std::array<std::string, 9>{"Northmen", "", "9998", "&Hffffff", "", "Thirteen char", "15",
                                                     "10", "6"}));
  EXPECT_EQ(rules().picture1, 35);
}

TEST_F(RegimesEditorTest, TheTextColourComesFromThePicker) {
  rules().doregimes();
  // Three scripted answers: pure red, another colour, then a cancel (nullopt).
  ui.colourAnswers = {0x0000FF, 0x123456, std::nullopt};
  rules().tx1_Click();
  // The picked colour is stored as "&H" plus upper-case hex without leading zeros, so 0x0000FF
  // becomes "&HFF".
  EXPECT_EQ(game.RegimeTextColour[1], "&HFF");
  EXPECT_EQ(rules().l2[3], "&HFF");
  rules().tx1_Click();
  EXPECT_EQ(game.RegimeTextColour[1], "&H123456");
  rules().tx1_Click();
  // A cancelled pick keeps the previous colour and shows "Color pick cancelled".
  EXPECT_EQ(game.RegimeTextColour[1], "&H123456");
  EXPECT_EQ(ui.messages(), Strings{"Color pick cancelled"});
}

TEST_F(RegimesEditorTest, TheIntroTextFollowsEveryChange) {
  rules().doregimes();
  rules().Text5_Change("Once upon");
  EXPECT_EQ(game.RegimeIntroText[1], "Once upon");
  // Adding regime 2 shows it, and its empty intro text replaces the box contents.
  rules().Command3_Click();
  EXPECT_EQ(rules().Text5, "");
  rules().Text5_Change("Second");
  // Stepping back to regime 1 shows its text again, while regime 2 kept "Second".
  rules().Command1_Click();
  EXPECT_EQ(rules().Text5, "Once upon");
  EXPECT_EQ(game.RegimeIntroText[2], "Second");
  // The box's line feeds are kept as the game's CR LF.
  rules().Text5_Change("Once\nupon\r\na time");
  // A lone LF becomes CR LF, and an existing CR LF is not doubled.
  EXPECT_EQ(game.RegimeIntroText[1], "Once\r\nupon\r\na time");
}

// Records the colour each colour dialog starts on.
class StartColourFrontend : public ScriptedFrontend {
public:
  // Records the start colour, then falls back to the scripted answer, so a queued nullopt still
  // cancels.
  std::uint32_t pickColour(std::uint32_t initial) override {
    starts.push_back(initial);
    return ScriptedFrontend::pickColour(initial);
  }
  std::vector<std::uint32_t> starts;
};

TEST(RegimesEditorColour, TheDialogStartsOnTheRegimesColour) {
  resetUnitTestGame(10, 10);
  game.EditMode = 1;
  // This test does not use the fixture, so it does the same reset by hand and then builds its own
  // recording frontend.
  regimesEditor() = RegimesEditorRules{};
  StartColourFrontend ui;
  regimesEditor().doregimes();
  const struct {
    const char* stored;
    std::uint32_t start;
  } cases[] = {{"&Hffffff", 0xFFFFFF}, {"&H123456", 0x123456}, {"&HFF", 0x0000FF},
               {"0", 0xFFFFFF},        {"", 0xFFFFFF},         {"16777215", 0xFFFFFF}};
  for (const auto& c : cases) {
    game.RegimeTextColour[1] = c.stored;
    ui.colourAnswers = {std::nullopt};
    regimesEditor().tx1_Click();
    ASSERT_FALSE(ui.starts.empty());
    EXPECT_EQ(ui.starts.back(), c.start) << c.stored;
    // Each case queues one cancel, so the stored text must be unchanged after the dialog.
    EXPECT_EQ(game.RegimeTextColour[1], c.stored) << "a cancel keeps the text";
  }
}

TEST_F(RegimesEditorTest, NamingPeoples) {
  rules().doregimes();
  // No number and no nameless people: a new one.
  rules().Text2 = "Saxons";
  rules().Command6_Click();
  EXPECT_EQ(game.PeopleCount, 1);
  EXPECT_EQ(game.PeopleName[1], "Saxons");
  EXPECT_EQ(rules().List1, Strings{"1) Saxons"});

  rules().Text2 = "Frisians";
  rules().Command6_Click();
  // Emptying people 2's name after it was made makes it a nameless slot for the next add.
  game.PeopleName[2] = "";  // a nameless people is named before a new one is made
  rules().Text1 = "";
  rules().Text2 = "Danes";
  rules().Command6_Click();
  // Danes fill the nameless people 2 instead of making a third people, so the count stays 2.
  EXPECT_EQ(game.PeopleCount, 2);
  EXPECT_EQ(game.PeopleName[2], "Danes");

  // A number names that people; one past the count makes a new one.
  rules().Text1 = " 1";
  rules().Text2 = "Angles";
  rules().Command6_Click();
  EXPECT_EQ(game.PeopleName[1], "Angles");
  // 7 is beyond the count of 2, so this makes people 3 and not people 7.
  rules().Text1 = "7";
  rules().Text2 = "Jutes";
  rules().Command6_Click();
  EXPECT_EQ(game.PeopleCount, 3);
  EXPECT_EQ(game.PeopleName[3], "Jutes");
  // List1 shows each people as its number, ")" and its name.
  EXPECT_EQ(rules().List1, (Strings{"1) Angles", "2) Danes", "3) Jutes"}));
}

TEST_F(RegimesEditorTest, ATwentyFirstPeopleIsRefused) {
  for (int p = 1; p <= kMaxPeople; ++p) game.PeopleName[p] = "P" + std::to_string(p);
  // All kMaxPeople slots carry a name, so there is neither a nameless slot nor room for a new one.
  game.PeopleCount = kMaxPeople;
  rules().doregimes();
  rules().Text1 = "";
  rules().Text2 = "Extra";
  rules().Command6_Click();
  EXPECT_EQ(game.PeopleCount, kMaxPeople);
  EXPECT_EQ(ui.messages(), Strings{"Max 20 peoples"});
  for (int p = 1; p <= kMaxPeople; ++p) EXPECT_EQ(game.PeopleName[p], "P" + std::to_string(p));
  // The refusal must not write into slot 0 either.
  EXPECT_EQ(game.PeopleName[0], "");
}

TEST_F(RegimesEditorTest, AClickOnThePeoplesListSkipsPeoplesWithoutAName) {
  game.PeopleName[1] = "Saxons";
  game.PeopleName[2] = "";
  game.PeopleName[3] = "Danes";
  game.PeopleUrbanSprite[3] = 820;
  game.PeopleCount = 3;
  rules().doregimes();
  // The nameless people 2 still has a list row, shown as "2) ".
  EXPECT_EQ(rules().List1, (Strings{"1) Saxons", "2) ", "3) Danes"}));
  // Row 1 is the second row, but the click counts named peoples only, so it selects the second
  // named one: people 3.
  rules().List1_Click(1);
  EXPECT_EQ(rules().Text1, " 3");
  EXPECT_EQ(rules().Text2, "Danes");
  // The number boxes are filled with a leading blank, as " 3" and " 820" show.
  EXPECT_EQ(rules().Text4, " 820");
  // Row 2 asks for a third named people; there is none, so the boxes keep people 3.
  rules().List1_Click(2);  // no third named people: nothing changes
  EXPECT_EQ(rules().Text1, " 3");
}

TEST_F(RegimesEditorTest, TownPictures) {
  game.PeopleName[2] = "Saxons";
  game.PeopleCount = 2;
  rules().doregimes();
  rules().Text1 = "2";
  const std::string refused = "Give value between 817-830 (or 7-20) for people urban overrule sprites, or 0 for none.";
  struct Case {
    const char* typed;
    int32_t stored;
    bool message;
  } cases[] = {{"7", 817, false},   {"20", 830, false},  {"830", 830, false}, {"817", 817, false}, {"0", 0, false},
               {"6", 0, true},      {"811", 0, true},    {"816", 0, true},    {"21", 0, true},
               {"831", 0, true},    {"816.6", 817, false}, {"830.6", 817, true}, {"20.6", 817, true}};
  for (const Case& c : cases) {
    ui.clearShown();
    rules().Text4 = c.typed;
    rules().Command10_Click();
    EXPECT_EQ(game.PeopleUrbanSprite[2], c.stored) << c.typed;
    EXPECT_EQ(ui.messages(), c.message ? Strings{refused} : Strings{}) << c.typed;
  }
  // People numbers that are not a made, named people (0, 21, -3, and 1 which has no name) give "No
  // people selected".
  for (const char* p : {"1", "0", "21", "-3"}) {
    ui.clearShown();
    rules().Text1 = p;
    rules().Text4 = "7";
    rules().Command10_Click();
    EXPECT_EQ(ui.messages(), Strings{"No people selected"}) << p;
  }
  EXPECT_EQ(game.PeopleUrbanSprite[1], 0);
  // The refused selections wrote nothing to people 1 or to slot 0.
  EXPECT_EQ(game.PeopleUrbanSprite[0], 0);
}

// The refusal names the values the box takes: every one of them, and no other.
TEST_F(RegimesEditorTest, TheTownPictureRefusalNamesWhatIsTaken) {
  game.PeopleName[1] = "Saxons";
  game.PeopleCount = 1;
  rules().doregimes();
  rules().Text1 = "1";
  rules().Text4 = "831";
  rules().Command10_Click();
  ASSERT_EQ(ui.messages().size(), 1u);
  const std::string refusal = ui.messages()[0];
  // The numbers and ranges ("a-b") it names.
  std::vector<std::pair<int, int>> named;
  // Matches each number in the message, with an optional "-b" so "817-830" reads as one range.
  const std::regex number(R"((\d+)(?:-(\d+))?)");
  for (auto m = std::sregex_iterator(refusal.begin(), refusal.end(), number); m != std::sregex_iterator(); ++m) {
    const int low = std::stoi((*m)[1]);
    // A lone number counts as a range from itself to itself, so "0" covers only 0.
    named.emplace_back(low, (*m)[2].matched ? std::stoi((*m)[2]) : low);
  }
  constexpr int32_t kUntouched = -1;
  // Sweeps from -2 to 850, past both ends of every named range.
  for (int value = -2; value <= 850; ++value) {
    ui.clearShown();
    // A sentinel that no accepted value equals, so any store shows up as a change.
    game.PeopleUrbanSprite[1] = kUntouched;
    rules().Text4 = std::to_string(value);
    rules().Command10_Click();
    const bool offered = std::any_of(named.begin(), named.end(),
                                     [value](auto range) { return range.first <= value && value <= range.second; });
    // A value is stored exactly when the message names it, and refused exactly when it does not.
    EXPECT_EQ(game.PeopleUrbanSprite[1] != kUntouched, offered) << value;
    EXPECT_EQ(ui.messages(), offered ? Strings{} : Strings{refusal}) << value;
  }
}

TEST_F(RegimesEditorTest, NamePoolsToggleNames) {
  game.PeopleName[1] = "Saxons";
  game.PeopleCount = 1;
  rules().doregimes();
  rules().Text1 = "1";
  for (const char* name : {"Anton", "Berend", "Claes"}) {
    rules().Text3 = name;
    rules().Command7_Click();
  }
  rules().Text3 = "Vos";
  // Command8 adds to the last-name pool, which List3 shows; the typed text stays in Text3.
  rules().Command8_Click();
  EXPECT_EQ(rules().List2, (Strings{"Anton", "Berend", "Claes"}));
  EXPECT_EQ(rules().List3, Strings{"Vos"});
  EXPECT_EQ(rules().Text3, "Vos");

  // Adding a name that is there removes it; adding it again takes the first free entry.
  rules().Text3 = "Anton";
  // Anton is in slot 1, so adding it again removes it and List2 drops it.
  rules().Command7_Click();
  EXPECT_EQ(game.PeopleFirstName[1][1], "");
  EXPECT_EQ(rules().List2, (Strings{"Berend", "Claes"}));
  rules().Command7_Click();
  EXPECT_EQ(game.PeopleFirstName[1][1], "Anton");
  rules().Text3 = "anton";  // another case is another name
  rules().Command7_Click();
  // Slots 2 and 3 hold Berend and Claes, so the lower-case name goes to slot 4.
  EXPECT_EQ(game.PeopleFirstName[1][4], "anton");
  rules().Text3 = "A";  // too short
  rules().Command7_Click();
  // A one-letter name is not stored in the next free slot.
  EXPECT_EQ(game.PeopleFirstName[1][5], "");

  // A full pool takes nothing.
  for (int i = 1; i <= kMaxNames; ++i) game.PeopleLastName[1][i] = "L" + std::to_string(i);
  rules().Text3 = "Newname";
  rules().Command8_Click();
  EXPECT_EQ(rules().List3.size(), static_cast<std::size_t>(kMaxNames));
  // The new name is not added; the shown list ends with the last filled slot, L300.
  EXPECT_EQ(rules().List3.back(), "L300");

  // A people without a name has no pools to fill or show.
  rules().Text1 = "2";
  rules().Text3 = "Hals";
  rules().Command7_Click();
  EXPECT_EQ(game.PeopleFirstName[2][1], "");
  EXPECT_EQ(rules().List2.size(), 4u);
  // 25 is past any made people, so neither the add nor the show changes anything.
  rules().Text1 = "25";
  rules().Command7_Click();
  rules().Command9_Click();
  EXPECT_EQ(rules().List2.size(), 4u);

  // "del all names" empties both pools without showing it.
  rules().Text1 = "1";
  rules().Command11_Click();
  for (int i = 1; i <= kMaxNames; ++i) {
    EXPECT_EQ(game.PeopleFirstName[1][i], "");
    EXPECT_EQ(game.PeopleLastName[1][i], "");
  }
  // The pools were emptied but List2 still shows the four earlier names, since the delete does not
  // refresh it.
  EXPECT_EQ(rules().List2.size(), 4u);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(RegimesEditorTest, DeleteAllNamesOnlyForAPeopleInUse) {
  game.PeopleName[1] = "Saxons";
  game.PeopleName[2] = "Danes";
  game.PeopleCount = 2;
  setTestPeople(1, {"Anton"}, {"Vos"});
  setTestPeople(2, {"Bjorn"}, {"Lund"});
  rules().doregimes();
  // The number is rounded: 0.4 gives 0 and 2.6 gives 3, both outside 1..2, so nothing is cleared.
  for (const char* p : {"0", "3", "-1", "0.4", "2.6"}) {
    rules().Text1 = p;
    rules().Command11_Click();
    EXPECT_EQ(game.PeopleFirstName[1][1], "Anton") << p;
    EXPECT_EQ(game.PeopleFirstName[2][1], "Bjorn") << p;
  }
  // 1.6 rounds to 2, so only people 2's names go.
  rules().Text1 = "1.6";
  rules().Command11_Click();
  EXPECT_EQ(game.PeopleFirstName[2][1], "");
  EXPECT_EQ(game.PeopleFirstName[1][1], "Anton");
}

TEST_F(RegimesEditorTest, OkRedrawsTheMap) {
  rules().doregimes();
  // Command5 is the OK button; it asks for one redraw, of the map.
  rules().Command5_Click();
  ASSERT_EQ(ui.redraws().size(), 1u);
  EXPECT_EQ(ui.redraws()[0].kind, ScriptedFrontend::RedrawKind::Map);
}

}  // namespace
