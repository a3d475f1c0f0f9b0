/*
 * Checks fillGraphicsSetTables, which fills the shared game record with sound file paths,
 * attribute names, event field labels, graphics folders, officer portrait sets and the book
 * variable count. Each case starts from a temporary program folder and a scripted front end that
 * records messages. SetUp has already planted stale values, and the assertions read the tables
 * straight from the global game. Folder names are backslash paths relative to the program folder.
 * The cases check that a folder leading outside it is not used and its default is taken instead;
 * for the map and officer folders a message is also shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/program_folder.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "support/fixtures.h"
#include "support/scripted_frontend.h"

namespace {

namespace fs = std::filesystem;

class GraphicsSetTables : public ::testing::Test {
protected:
  // Stale entries in the sound files, one event data label, one event string label and the book
  // variable count let the cases show that filling overwrites or clears every entry, not only the
  // ones it names. CustomDirs 1 keeps the scenario's own folders in play unless a case changes it.
  void SetUp() override {
    game.CustomDirs = 1;
    game.SoundDir = "\\default\\sound";
    game.OfficerDir = "\\default\\officer";
    for (auto& s : game.SoundFile) s = "stale";
    game.EventDataLabel[9][9] = "stale";
    game.EventStringLabel[0][1] = "stale";
    game.BookVarCount = 37;
  }
  // Temporary folder that the backslash folder names are resolved against; folder.path() is its
  // root.
  TempProgramFolder folder;
  // Collects what the fill shows, such as refused-folder messages, so cases can count them.
  ScriptedFrontend ui;
};

TEST_F(GraphicsSetTables, SoundPathsUnderTheSoundFolder) {
  fillGraphicsSetTables();
  const fs::path sounds = folder.path() / "default" / "sound";
  const struct {
    int number;
    const char* file;
  } expected[] = {{1, "click.wav"},        {2, "intro.wav"},     {11, "mov_inf.wav"},  {12, "mov_arm.wav"},
                  {13, "att_fighter.wav"}, {14, "att_bomb.wav"}, {15, "mov_ship.wav"}, {21, "att_inf.wav"},
                  {22, "att_art.wav"},     {23, "att_fighter.wav"}, {24, "att_bomb.wav"}, {25, "att_ship.wav"},
                  {31, "transfer.wav"},    {32, "victory.wav"}};
  // named counts the expected entries so the next loop can prove that no other SoundFile slot kept
  // a value, including the ones SetUp filled with "stale".
  int named = 0;
  for (const auto& e : expected) {
    EXPECT_EQ(fs::path(game.SoundFile[e.number]), sounds / e.file) << e.number;
    ++named;
  }
  int filled = 0;
  for (const auto& s : game.SoundFile) filled += s.empty() ? 0 : 1;
  EXPECT_EQ(filled, named);
  // Slot 3 held "stale" and must now be empty; the attack sounds 13 and 23, and 14 and 24, share
  // one file each.
  EXPECT_TRUE(game.SoundFile[3].empty());
  EXPECT_EQ(game.SoundFile[13], game.SoundFile[23]);
  EXPECT_EQ(game.SoundFile[14], game.SoundFile[24]);
}

TEST_F(GraphicsSetTables, ASceneriosOwnSoundFolderIsUsedUntested) {
  game.SoundDir = "\\mine\\noise";
  fillGraphicsSetTables();
  EXPECT_EQ(fs::path(game.SoundFile[32]), folder.path() / "mine" / "noise" / "victory.wav");
  // The path is stored although no such file exists, so filling does not look for the file.
  EXPECT_FALSE(fs::exists(game.SoundFile[32]));
}

TEST_F(GraphicsSetTables, SoundFolderOutsideTheProgramFolderGivesTheDefault) {
  // Three ways out of the program folder: a parent step, a drive letter and a network share. Each
  // falls back to the default sound folder.
  for (const char* bad : {"\\..\\..\\etc", "C:\\sounds", "\\\\host\\share"}) {
    game.SoundDir = bad;
    fillGraphicsSetTables();
    EXPECT_EQ(fs::path(game.SoundFile[1]), folder.path() / "default" / "sound" / "click.wav") << bad;
  }
}

TEST_F(GraphicsSetTables, AttributeNames) {
  fillGraphicsSetTables();
  const char* names[] = {"",
                         "Weight",        "Carry Cap",      "Movement Cap",     "Soft Attack",  "Soft Defense",
                         "Hard Attack",   "Hard Defense",   "Artillery Attack", "Artillery Range", "Recon Cap",
                         "Supply Need",   "Engineer Skill", "Subskills",        "Anti-Air Cap", "Hit Points",
                         "Frontsize",     "Strategic Bombing", "Dogfight",      "Naval Interdict", "Paradrop Cap"};
  // Index 0 names no attribute and must be empty; 1 to 20 hold the names in order.
  for (int a = 0; a <= 20; ++a) EXPECT_EQ(game.TypeDataName[a], names[a]) << a;
}

TEST_F(GraphicsSetTables, EventFieldLabels) {
  fillGraphicsSetTables();
  const struct {
    int type, field;
    const char* label;
  } data[] = {{1, 1, "X"},           {1, 2, "Y"},          {1, 3, ""},           {1, 4, "THEATER"},
              {1, 7, "GEN SPRITE"},  {1, 13, "REGIME OF UNIT"}, {1, 14, "OVERRIDE ENM HEX"}, {1, 15, ""},
              {1, 19, ""},           {1, 20, "INFTYP"},    {1, 27, "ARMQTY"},    {1, 28, ""},
              {2, 1, "REGIME 2 #"},  {2, 2, "PP MUT 2 +/-"}, {2, 3, ""},         {3, 6, "VAR 3 OVERRIDE VALUE ="},
              {3, 8, "VAR 4 OVERRIDE VALUE ="}, {3, 9, ""}, {4, 1, "CHOICE 1 BOOKVAR #"}, {4, 7, "CHOICE 2 MUT +/-"},
              {4, 13, "CHOICE 3 BOOKVAR #2"}, {4, 20, "CHOICE 5 MUT2 +/-"}, {4, 21, ""}, {5, 1, ""},
              {6, 3, "NEWDIPREL"},   {6, 4, "NEWCHANGCOST"}, {7, 1, "SET GAMEWINNER TO"}, {7, 2, ""},
              {0, 1, ""},            {8, 1, ""},           {9, 9, ""}};
  // An empty label marks a field the event type leaves unused. Type 0 and the types from 8 up have
  // none, and the [9][9] row clears the stale value SetUp planted.
  for (const auto& d : data) EXPECT_EQ(game.EventDataLabel[d.type][d.field], d.label) << d.type << "/" << d.field;

  const char* choices[] = {"", "CHOICE1", "CHOICE2", "CHOICE3", "CHOICE4", "CHOICE5"};
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(game.EventStringLabel[4][s], choices[s]) << s;
  EXPECT_EQ(game.EventStringLabel[1][1], "NAME OF FORM");
  EXPECT_EQ(game.EventStringLabel[1][2], "NAME OF GEN");
  EXPECT_EQ(game.EventStringLabel[1][3], "");
  EXPECT_EQ(game.EventStringLabel[5][1], "FILE TO LOAD");
  // Planted as "stale" in SetUp; it must come back empty.
  EXPECT_EQ(game.EventStringLabel[0][1], "");
  // Every field of types 8 to 30 is cleared, field 0 included.
  for (int t = 8; t <= 30; ++t)
    for (int f = 0; f <= 30; ++f) EXPECT_EQ(game.EventDataLabel[t][f], "") << t << "/" << f;
}

TEST_F(GraphicsSetTables, DefaultFoldersWhileTheScenarioNamesNoneOfItsOwn) {
  // Plants custom folder names so the first fill can be seen replacing them and the second keeping
  // them.
  const auto useFolders = [] {
    game.MapDir = "\\mine\\map";
    game.ColorCodeDir = "\\mine\\colorcode";
    game.TypeDir = "\\mine\\type";
    game.OfficerDir = "\\mine\\officer";
    game.SoundDir = "\\mine\\sound";
  };
  useFolders();
  // With CustomDirs 0 the scenario names no folders of its own, so all five go back to the
  // defaults.
  game.CustomDirs = 0;
  fillGraphicsSetTables();
  EXPECT_EQ(game.MapDir, "\\default\\map");
  EXPECT_EQ(game.ColorCodeDir, "\\default\\colorcode");
  EXPECT_EQ(game.TypeDir, "\\default\\type");
  EXPECT_EQ(game.OfficerDir, "\\default\\officer");
  EXPECT_EQ(game.SoundDir, "\\default\\sound");

  useFolders();
  game.CustomDirs = 1;
  fillGraphicsSetTables();
  EXPECT_EQ(game.MapDir, "\\mine\\map");
  EXPECT_EQ(game.OfficerDir, "\\mine\\officer");
  // Custom folders that stay inside the program folder are taken with no message.
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(GraphicsSetTables, AFolderLeadingElsewhereIsRefusedAndItsDefaultStored) {
  for (const char* bad : {"\\..\\default\\map", "C:\\default\\map", "\\\\server\\map"}) {
    // Clears earlier messages so each bad value is counted on its own.
    ui.clearShown();
    game.MapDir = bad;
    game.OfficerDir = bad;
    fillGraphicsSetTables();
    EXPECT_EQ(game.MapDir, "\\default\\map") << bad;
    EXPECT_EQ(game.OfficerDir, "\\default\\officer") << bad;
    // One message per refused folder, map and officer. rfind with position 0 checks that the first
    // message begins with the prefix.
    ASSERT_EQ(ui.messages().size(), 2u) << bad;
    EXPECT_EQ(ui.messages()[0].rfind("Graphics folder refused: ", 0), 0u) << bad;
  }
}

// Officers take their portraits by these sets, so a game without a screen
// must find them as the window would.
TEST_F(GraphicsSetTables, PortraitSetsComeFromTheOfficerFolderALaterLetterWinning) {
  // By the expectations below, a file reads as a letter plus a portrait number, and a later letter
  // wins. After b5 and e5, portrait 5 is in set 5; c12 beats a12 as set 3; f200 gives 6;
  // upper-case A7.BMP counts as set 1; and g3 leaves portrait 3 at 0.
  for (const char* file : {"b5.bmp", "e5.bmp", "a12.bmp", "c12.bmp", "f200.bmp", "A7.BMP", "a201.bmp", "g3.bmp"})
    folder.addFile(std::string("default/officer/") + file, "");
  game.PortraitSet[9] = 4;  // from the folder before
  fillGraphicsSetTables();
  const struct {
    int portrait, set;
  } expected[] = {{5, 5}, {12, 3}, {200, 6}, {7, 1}, {3, 0}, {9, 0}, {1, 0}};
  // Portrait 9 loses the 4 planted above, and portrait 1, which has no file, stays 0.
  for (const auto& e : expected) EXPECT_EQ(game.PortraitSet[e.portrait], e.set) << e.portrait;
}

TEST_F(GraphicsSetTables, BookVariableCountIsTwoHundred) {
  // SetUp left 37; the fill sets 200 whatever was there.
  fillGraphicsSetTables();
  EXPECT_EQ(game.BookVarCount, 200);
}

}  // namespace
