/*
 * Tests the editor's general page: the grouped listing of engine variables, changing a variable
 * through an input prompt, the victory population and folder boxes, the story text and the picture
 * slot browser. Each test starts from a new game whose variable names and groups are cleared and
 * five variables are named, and then doGeneral opens the page so that List1 and rowMap are filled
 * before any click. Prompts are answered in order from the ScriptedFrontend's queued inputAnswers,
 * where std::nullopt stands for Cancel. Results are read back from the shared game state and from
 * the page's own fields.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "editor/general_page_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/new_game_fixture.h"
#include "support/scripted_frontend.h"

namespace {

class GeneralPageTest : public NewGameTest {
protected:
  void SetUp() override {
    NewGameTest::SetUp();
    // Three variables of our own in group 3, the rest of the table left unnamed.
    for (int i = 1; i <= kMaxEngineVars; ++i) {
      // Clearing every name and group leaves only the variables named below to be listed, so the
      // row count and row positions in the tests are fixed.
      game.EngineVarName[i].clear();
      game.EngineVarGroup[i] = 0;
    }
    name(900, "Big", 3, 12345);
    name(901, "Small", 3, 7);
    name(902, "Below", 3, -1);
    name(903, "Lost", 16, 1);
    name(904, "X", 3, 1);
    // The page is opened only after the naming, so the first listing already holds the test's
    // variables.
    page.doGeneral();
  }
  void name(int i, const char* text, int group, int32_t value) {
    game.EngineVarName[i] = text;
    game.EngineVarGroup[i] = group;
    setEngineVarByNumber(game, i, value);
  }
  // Finding a row by its exact text keeps the tests independent of row positions, and -1 means
  // that no row shows that text.
  int rowOf(const std::string& text) const {
    for (std::size_t r = 0; r < page.List1.size(); ++r)
      if (page.List1[r] == text) return static_cast<int>(r);
    return -1;
  }
  ScriptedFrontend ui;
  GeneralPage page;
};

// A group header is 19 dashes, a blank and the group number, then 19 more dashes.
const std::string kDashes(19, '-');

TEST_F(GeneralPageTest, TheEngineVariableListHasAHeaderPerGroupAndAlignedValues) {
  // This is 15 group headers plus 3 rows: "Lost" sits in group 16, past the last header, and "X"
  // also gets no row.
  ASSERT_EQ(page.List1.size(), 18u);
  EXPECT_EQ(page.List1[0], kDashes + " 1" + kDashes);
  EXPECT_EQ(page.List1[2], kDashes + " 3" + kDashes);
  // The value is padded to five characters with at least one blank before the name: "7" takes four
  // blanks and "12345" takes one.
  EXPECT_EQ(page.List1[3], "12345 Big");
  EXPECT_EQ(page.List1[4], "7    Small");
  EXPECT_EQ(page.List1[5], "-1   Below");
  EXPECT_EQ(page.List1[17], kDashes + " 15" + kDashes);
  // rowMap is indexed one past the row, so row 3 ("12345 Big") maps through rowMap[4] to 900 and
  // header row 2 maps through rowMap[3] to 0.
  EXPECT_EQ(page.rowMap[4], 900) << "row r shows the variable of entry r + 1";
  EXPECT_EQ(page.rowMap[3], 0);

  const std::vector<std::string> first = page.List1;
  page.doGeneral();
  EXPECT_EQ(page.List1, first) << "opening again lists the same rows";
}

TEST_F(GeneralPageTest, ChangingAValueAsksWithTheNameAndKeepsItOnCancel) {
  const int row = rowOf("7    Small");
  // 42.5 is stored as 42, while 7.5 becomes 8 in the later tests, so halves go to the even
  // neighbour.
  ui.inputAnswers = {"42.5"};
  page.Command2_Click(row);
  const auto asked = ui.last(ScriptedFrontend::Kind::Input);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->text, "Small");
  EXPECT_EQ(asked->title, "Give New Value");
  EXPECT_EQ(engineVarByNumber(game, 901), 42);
  EXPECT_EQ(page.List1[row], "42   Small");
  EXPECT_EQ(page.List1Selected, row);

  ui.inputAnswers = {std::nullopt};
  page.Command2_Click(row);
  EXPECT_EQ(engineVarByNumber(game, 901), 42) << "a cancel keeps the value";
  ui.inputAnswers = {""};
  page.Command2_Click(row);
  EXPECT_EQ(engineVarByNumber(game, 901), 0) << "an empty answer is 0";

  // Variable 616 is read back as Ev::PoolSlots, so its value is held to the pool's 500 slots.
  name(616, "HQ TYPE COUNT", 3, 20);
  // The listing is rebuilt here so that the newly named variable gets a row.
  page.doshowABS();
  const int pool = rowOf("20   HQ TYPE COUNT");
  for (const char* typed : {"501", "-1"}) {
    ui.inputAnswers = {typed};
    page.Command2_Click(pool);
    EXPECT_EQ(engineVar(Ev::PoolSlots), 20) << "the pool table holds 500 slots: " << typed;
  }
  ui.inputAnswers = {"500"};
  page.Command2_Click(pool);
  EXPECT_EQ(engineVar(Ev::PoolSlots), 500);

  page.Command2_Click(2);   // a header row
  page.Command2_Click(-1);  // no row
  page.Command2_Click(5000);
  // Six prompts: 42.5, cancel, empty, 501, -1 and 500, because the header row and the two
  // out-of-range rows ask nothing.
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::Input), 6);
}

// A number beyond 32 bits is refused, not kept clipped; a 0 that a load
// refills (the disruption of a new unit, say) is stored refilled, so the
// scenario plays the same before and after a save.
TEST_F(GeneralPageTest, ValuesAreStoredAsALoadGivesThemBack) {
  const int row = rowOf("7    Small");
  // 3000000000 is over INT32_MAX, so the answer is refused and 7 stays, whereas INT32_MIN still
  // fits and is kept.
  ui.inputAnswers = {"3000000000"};
  page.Command2_Click(row);
  EXPECT_EQ(engineVarByNumber(game, 901), 7);
  ui.inputAnswers = {"-2147483648"};
  page.Command2_Click(row);
  EXPECT_EQ(engineVarByNumber(game, 901), INT32_MIN);

  name(static_cast<int>(Ev::NewUnitDisruption), "Disruption for making new unit", 3, 25);
  page.doshowABS();
  const int refilled = rowOf("25   Disruption for making new unit");
  ui.inputAnswers = {"0"};
  // A typed 0 is stored as 25, the value a load would fill in for 0.
  page.Command2_Click(refilled);
  EXPECT_EQ(engineVar(Ev::NewUnitDisruption), 25);
  ui.inputAnswers = {"3"};
  page.Command2_Click(refilled);
  EXPECT_EQ(engineVar(Ev::NewUnitDisruption), 3);

  game.GameEndPop = 900;
  // A victory population beyond 32 bits is refused in the same way, and 900 stays.
  page.t1[kVictoryRow] = "99999999999";
  page.u1_Click(kVictoryRow);
  EXPECT_EQ(game.GameEndPop, 900);
}

TEST_F(GeneralPageTest, VictoryPopulationAndFoldersAreSetFromTheirBoxes) {
  // Negatives become 0, a leading number is read and any trailing text is ignored, text alone
  // gives 0, and 7.5 rounds to 8.
  const std::pair<const char*, int32_t> victory[] = {{"-5", 0}, {"1200 people", 1200}, {"people", 0}, {"7.5", 8}};
  for (const auto& [typed, stored] : victory) {
    page.t1[kVictoryRow] = typed;
    page.u1_Click(kVictoryRow);
    EXPECT_EQ(game.GameEndPop, stored) << typed;
  }
  // After the loop, l2 shows the last stored value.
  EXPECT_EQ(page.l2[kVictoryRow], "8");
  EXPECT_EQ(page.l1[kVictoryRow], "GAMEENDPOP");
  EXPECT_FALSE(page.form8check);
  // Command1_Click reports whether a reload is needed, and that is only after a folder was set.
  EXPECT_FALSE(page.Command1_Click()) << "no folder set: no reload";

  game.CustomDirs = 0;
  page.t1[kMapDirRow] = "winter";
  page.u1_Click(kMapDirRow);
  // The typed name is wrapped as "\name\map", and setting a folder sets CustomDirs to 1.
  EXPECT_EQ(game.MapDir, "\\winter\\map");
  EXPECT_EQ(page.l2[kMapDirRow], "\\winter\\map");
  EXPECT_EQ(page.l1[kMapDirRow], "DIR MAP(*)");
  EXPECT_EQ(game.CustomDirs, 1);
  EXPECT_TRUE(page.Command1_Click());
  page.t1[kOfficerDirRow] = "winter";
  page.u1_Click(kOfficerDirRow);
  EXPECT_EQ(game.OfficerDir, "\\winter\\officer");
  EXPECT_TRUE(ui.messages().empty());

  page.doGeneral();
  EXPECT_FALSE(page.form8check) << "each opening starts without a folder set";
}

TEST_F(GeneralPageTest, AFolderOutsideTheProgramFolderIsRefused) {
  game.SoundDir = "\\default\\sound";
  for (const char* typed : {"..", "..\\..\\etc", "C:\\x", ""}) {
    page.t1[kSoundDirRow] = typed;
    page.u1_Click(kSoundDirRow);
    EXPECT_EQ(game.SoundDir, "\\default\\sound") << typed;
  }
  // Each of the four refused entries shows one message.
  EXPECT_EQ(ui.messages().size(), 4u);
  EXPECT_FALSE(page.form8check);
}

TEST_F(GeneralPageTest, TheStoryKeepsItsLinesInTheGamesForm) {
  page.Text1_Change("Two regimes\nfight\r\nfor the isle\r");
  // A lone "\n", a lone "\r" and a "\r\n" each end up as "\r\n".
  EXPECT_EQ(game.ScenarioStory, "Two regimes\r\nfight\r\nfor the isle\r\n");
  page.doshowgeneral();
  EXPECT_EQ(page.Text1, game.ScenarioStory);
}

TEST_F(GeneralPageTest, ThePictureBrowserStaysWithin1To2100) {
  page.Command10_Click();
  EXPECT_EQ(page.temp8var, 1) << "> right after opening shows slot 1";
  EXPECT_EQ(page.Text29, " 1");
  page.Command9_Click();
  EXPECT_EQ(page.temp8var, 1) << "< stays at 1";
  const struct {
    const char* typed;
    int32_t slot;
    const char* label;
  } cases[] = {{"0", 1, " 1"}, {"-4", 1, " 1"}, {"2500", 2100, " 2100"}, {"7.5", 8, " 7.5"}, {"x", 1, " 1"}};
  for (const auto& c : cases) {
    page.Text29 = c.typed;
    page.Command8_Click();
    EXPECT_EQ(page.temp8var, c.slot) << c.typed;
    EXPECT_EQ(page.Label36, c.label) << c.typed;
    EXPECT_EQ(page.Text29, c.typed) << "the box is not rewritten";
  }
  page.Command10_Click();
  // After "x" showed slot 1, ">" moves on to 2.
  EXPECT_EQ(page.temp8var, 2) << "> follows the last shown";
}

}  // namespace
