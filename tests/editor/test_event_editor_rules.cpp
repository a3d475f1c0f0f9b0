#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/event_editor_rules.h"
#include "state/graphics_set_tables.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

class EventEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    fillGraphicsSetTables();
    game.EditMode = 1;
    for (int e = 0; e <= kMaxEvents; ++e) {
      game.EventType[e] = 0;
      game.EventStory[e].clear();
      for (int k = 0; k <= kMaxEventData; ++k) game.EventData[e][k] = 0;
      for (int k = 0; k <= kMaxEventStrings; ++k) game.EventString[e][k].clear();
    }
    game.EventCount = 5;
  }
  void show(const std::string& n) {
    editor.Text[2] = n;
    editor.Command3_Click();
  }
  ScriptedFrontend ui;
  EventEditor editor;
};

TEST_F(EventEditorTest, OnlyEvents1To199AreShown) {
  game.EventFromTurn[199] = 4;
  game.EventToTurn[199] = -2;
  game.EventStory[199] = "The end";
  show("199");
  EXPECT_EQ(editor.Text[3], " 4");
  EXPECT_EQ(editor.Text[4], "-2");
  EXPECT_EQ(editor.Text[28], " 0");
  EXPECT_EQ(editor.Text[16], "The end");
  EXPECT_EQ(editor.List2.size(), 30u);
  EXPECT_EQ(editor.List3.size(), 5u);
  EXPECT_TRUE(ui.messages().empty());
  for (const char* n : {"200", "0", "-1", "abc"}) {
    editor.List2.clear();
    show(n);
    EXPECT_TRUE(editor.List2.empty()) << n;
  }
  EXPECT_EQ(ui.messages(), std::vector<std::string>(4, kInvalidEventNumber));
}

TEST_F(EventEditorTest, ListLinesAreNamedForTheActionType) {
  game.EventData[7][1] = 12;
  game.EventData[7][2] = -3;
  game.EventString[7][1] = "Rangers";
  show("7");
  EXPECT_EQ(editor.List2[0], " 1) =  12");
  EXPECT_EQ(editor.List2[1], " 2) = -3");
  EXPECT_EQ(editor.List3[0], " 1) = Rangers");

  // The type is set with UPDATE, then the event shown again.
  editor.Text[15] = "1";
  editor.Command4_Click();
  show("7");
  EXPECT_EQ(editor.List2[0], " 1) X =  12");
  EXPECT_EQ(editor.List2[2], " 3)  =  0") << "an empty label leaves two blanks";
  EXPECT_EQ(editor.List2[19], " 20) INFTYP =  0");
  EXPECT_EQ(editor.List2[29], " 30)  =  0");
  EXPECT_EQ(editor.List3[0], " 1) NAME OF FORM = Rangers");
  EXPECT_EQ(editor.List3[2], " 3)  = ");

  game.EventType[7] = 4;
  show("7");
  EXPECT_EQ(editor.List3[0], " 1) CHOICE1 = Rangers");
  EXPECT_EQ(editor.List3[4], " 5) CHOICE5 = ");
  EXPECT_EQ(editor.List2[5], " 6) CHOICE 1 MUT +/- =  0");

  // The override labels carry their own "=": the line shows it once.
  game.EventType[7] = 3;
  game.EventData[7][6] = 100;
  game.EventData[7][8] = -4;
  show("7");
  EXPECT_EQ(editor.List2[4], " 5) BOOKVAR 3 # =  0");
  EXPECT_EQ(editor.List2[5], " 6) VAR 3 OVERRIDE VALUE =  100");
  EXPECT_EQ(editor.List2[7], " 8) VAR 4 OVERRIDE VALUE = -4");

  game.EventType[7] = 31;
  show("7");
  EXPECT_EQ(editor.List2[0], " 1)  =  12") << "a type past the label tables has no labels";
}

TEST_F(EventEditorTest, UpdateWritesTheBoxesAndRaisesTheEventCount) {
  show("3");
  editor.Text[3] = "2";
  editor.Text[11] = "1";
  editor.Text[16] = "Reinforcements\r\narrive";
  editor.Text[25] = "2.5";
  editor.Text[2] = "12";
  editor.Command4_Click();
  EXPECT_EQ(game.EventCount, 12);
  EXPECT_EQ(game.EventFromTurn[12], 2);
  EXPECT_EQ(game.EventOnlyOnce[12], 1);
  EXPECT_EQ(game.EventIfAIRegime[12], 2);
  EXPECT_EQ(game.EventStory[12], "Reinforcements\r\narrive");

  editor.Text[2] = "3";
  editor.Command4_Click();
  EXPECT_EQ(game.EventCount, 12) << "a lower number leaves the count";
  EXPECT_EQ(game.EventFromTurn[3], 2);

  // A hex or picture past its table is refused: the file could not be read back.
  for (const auto& [box, value] : {std::pair{5, "101"}, std::pair{6, "101"}, std::pair{17, "2101"}}) {
    show("3");
    editor.Text[box] = value;
    editor.Text[3] = "9";
    editor.Command4_Click();
    EXPECT_EQ(game.EventFromTurn[3], 2) << box;
  }
  ui.clearShown();
  for (const char* n : {"0", "501"}) {
    editor.Text[2] = n;
    editor.Command4_Click();
  }
  EXPECT_EQ(game.EventCount, 12);
  EXPECT_EQ(game.EventFromTurn[0], 0);
  EXPECT_EQ(ui.messages(), std::vector<std::string>(2, kInvalidEventNumber));
}

// A regime, book variable or action type outside its table, or any number
// beyond 32 bits, makes an event that can never fire: UPDATE refuses the
// whole event with the box's message and stores nothing of it.
TEST_F(EventEditorTest, UpdateRefusesANumberOutsideItsTable) {
  struct Case {
    int box;
    const char* value;
    bool stored;
  };
  const Case cases[] = {
      {7, "77", false},          {7, "10", true},          {7, "-1", false},  // X,Y=OWNER
      {7, "11", false},          {8, "20", false},         {26, "11", false}, // beyond the ten regimes
      {8, "50", false},          {9, "21", false},                             // GAMEWINNER, NOT GAMEWINNER
      {19, "25", false},         {20, "-3", false},        {19, "10", true},  // SHOWREG1, SHOWREG2
      {25, "40", false},         {26, "21", false},        {27, "99", false}, // IFAIREGIME, IFPEACEWITH, IFWARWITH
      {12, "9999", false},       {12, "200", true},        {12, "201", false}, // BOOKVAR #
      {12, "500", false},
      {15, "99", false},         {15, "-1", false},        {15, "30", true},  // THEN EVENT TYP:
      {3, "3000000000", false},  {14, "-2147483649", false}, {3, "2147483647", true},
  };
  for (const Case& c : cases) {
    show("4");
    editor.Text[c.box] = c.value;
    editor.Text[4] = "8";  // the mark of a stored update
    editor.Text[kStoryBox] = "Stored";
    ui.clearShown();
    editor.Command4_Click();
    EXPECT_EQ(game.EventToTurn[4] == 8, c.stored) << c.box << " " << c.value;
    EXPECT_EQ(game.EventStory[4] == "Stored", c.stored) << c.box << " " << c.value;
    EXPECT_EQ(ui.messages(), c.stored ? std::vector<std::string>{} : std::vector<std::string>{kInvalidEventNumber})
        << c.box << " " << c.value;
    game.EventToTurn[4] = 0;
    game.EventStory[4].clear();
  }
  EXPECT_EQ(game.EventCount, 5);

  // One number of the list likewise.
  editor.Text[2] = "4";
  editor.Text[21] = "2";
  editor.Text[22] = "5000000000";
  ui.clearShown();
  editor.Command5_Click();
  EXPECT_EQ(game.EventData[4][2], 0);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kInvalidEventNumber});
}

// What UPDATE and the text button store is what a save and a load give back.
TEST_F(EventEditorTest, TextsAreStoredAsTheFileKeepsThem) {
  show("2");
  editor.Text[kStoryBox] = "First//x//second";
  editor.Command4_Click();
  EXPECT_EQ(game.EventStory[2], "First\r\nsecond");
  editor.Text[23] = "1";
  editor.Text[24] = "  Rangers";
  editor.Command6_Click();
  EXPECT_EQ(game.EventString[2][1], "Rangers");
  editor.Text[24] = std::string(300, 'n');
  editor.Command6_Click();
  EXPECT_EQ(game.EventString[2][1], std::string(255, 'n'));
}

TEST_F(EventEditorTest, OneNumberOrTextIsWrittenAtOnceWithinItsTable) {
  editor.Text[2] = "250";  // written, though not shown
  editor.Text[21] = "30";
  editor.Text[22] = "-7";
  editor.Command5_Click();
  EXPECT_EQ(game.EventData[250][30], -7);
  EXPECT_EQ(editor.List2[29], " 30) = -7");
  editor.Text[21] = "0";
  editor.Text[22] = "9";
  editor.Command5_Click();
  EXPECT_EQ(game.EventData[250][0], 9);
  EXPECT_EQ(game.EventCount, 5) << "the data buttons leave the count";

  editor.Text[23] = "5";
  editor.Text[24] = "next.vh1";
  editor.Command6_Click();
  EXPECT_EQ(game.EventString[250][5], "next.vh1");
  EXPECT_EQ(editor.List3[4], " 5) = next.vh1");

  editor.Text[21] = "31";
  editor.Command5_Click();
  editor.Text[23] = "6";
  editor.Command6_Click();
  editor.Text[2] = "501";
  editor.Text[21] = "1";
  editor.Command5_Click();
  EXPECT_EQ(ui.messages(), std::vector<std::string>(3, kInvalidEventNumber));
}

TEST_F(EventEditorTest, CopyTakesEverythingButTheFiredTurnAndIndexZero) {
  game.EventType[2] = 3;
  game.EventFromTurn[2] = 6;
  game.EventDipLastTurn[2] = 1;
  game.EventStory[2] = "Story two";
  game.EventData[2][0] = 44;
  game.EventData[2][30] = 8;
  game.EventString[2][0] = "zero";
  game.EventString[2][5] = "five";
  game.EventFiredTurn[2] = 9;
  editor.Text[2] = "9";
  ui.inputAnswers = {"2"};
  editor.Command7_Click();
  EXPECT_EQ(ui.last(ScriptedFrontend::Kind::Input)->text, "Copy data from which entry?");
  EXPECT_EQ(game.EventType[9], 3);
  EXPECT_EQ(game.EventFromTurn[9], 6);
  EXPECT_EQ(game.EventDipLastTurn[9], 1);
  EXPECT_EQ(game.EventStory[9], "Story two");
  EXPECT_EQ(game.EventData[9][30], 8);
  EXPECT_EQ(game.EventString[9][5], "five");
  EXPECT_EQ(game.EventData[9][0], 0);
  EXPECT_EQ(game.EventString[9][0], "");
  EXPECT_EQ(game.EventFiredTurn[9], 0);
  EXPECT_EQ(game.EventCount, 9);

  // A cancelled or empty answer copies nothing; a typed 0 copies the empty event 0.
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
    ui.inputAnswers = {answer};
    editor.Command7_Click();
    EXPECT_EQ(game.EventStory[9], "Story two");
  }
  ui.inputAnswers = {"0"};
  editor.Command7_Click();
  EXPECT_EQ(game.EventStory[9], "");
  EXPECT_EQ(game.EventType[9], 0);

  ui.inputAnswers = {"501"};
  editor.Command7_Click();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kInvalidEventNumber});
}

// A number the event could not make, or one the file would not keep, is
// refused with the box's message: a new formation's theater, readiness,
// experience, troop types and quantities, regime numbers beyond ten, a
// relation other than war or peace, book variables beyond those saved.
TEST_F(EventEditorTest, ADataNumberTheEventCouldNotMakeIsRefused) {
  game.TypeCount = 8;
  for (int t = 1; t <= 8; ++t) game.TypeClass[t] = (t - 1) % 4 + 1;  // types 1..4, 5..8 of classes 1..4
  struct Case {
    int type, field;
    const char* value;
    bool stored;
  };
  const Case cases[] = {
      {1, 4, "9", false},    {1, 4, "-1", false},  {1, 4, "2", true},     // THEATER
      {1, 5, "101", false},  {1, 5, "-1", false},  {1, 5, "100", true},   // READINESS
      {1, 6, "151", false},  {1, 6, "-1", false},  {1, 6, "150", true},   // XP
      {1, 13, "11", false},  {1, 13, "10", true},                         // REGIME OF UNIT
      {1, 20, "9", false},   {1, 20, "2", false},  {1, 20, "5", true},    // INFTYP
      {1, 22, "1", false},   {1, 22, "6", true},   {1, 26, "0", true},    // MOBTYP, ARMTYP
      {1, 21, "-1", false},  {1, 27, "0", true},                          // INFQTY, ARMQTY
      {2, 1, "11", false},   {2, 2, "-50", true},                         // political points
      {3, 1, "201", false},  {3, 7, "201", false}, {3, 5, "200", true},   // book variables
      {3, 2, "5000", true},
      {4, 11, "300", false}, {4, 5, "201", false}, {4, 16, "300", true},  // choice
      {6, 2, "11", false},   {6, 3, "2", false},   {6, 3, "-1", false},   // diplomacy
      {6, 3, "1", true},     {6, 4, "999", true},
      {7, 1, "11", false},   {7, 1, "3", true},                           // set winner
      {0, 4, "9", true},                                                  // a story only
  };
  for (const Case& c : cases) {
    game.EventType[3] = c.type;
    game.EventData[3][c.field] = 77;
    editor.Text[2] = "3";
    editor.Text[21] = std::to_string(c.field);
    editor.Text[22] = c.value;
    ui.clearShown();
    editor.Command5_Click();
    const std::string what = "type " + std::to_string(c.type) + " D" + std::to_string(c.field) + " = " + c.value;
    EXPECT_EQ(game.EventData[3][c.field], c.stored ? std::stoi(c.value) : 77) << what;
    EXPECT_EQ(ui.messages(), c.stored ? std::vector<std::string>{} : std::vector<std::string>{kInvalidEventNumber})
        << what;
  }
}

}  // namespace
