/*
 * Tests saving. The written size and line count are checked against the file layout's record
 * formula, and the largest scenario must save, load and save again to the same bytes. Further
 * tests cover saveGame's dialog filters, the .vh1 extension, the replace question, folder names,
 * failed writes, read-only files and links. The widest-state helpers fill every table of the
 * global game to its extreme, so the writer produces the largest file, the figure the reader's
 * size limit rests on. Save tests check what lands on disk through readFileBytes and what the
 * player was told through the scripted frontend's recorded calls.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/files.h"
#include "scenario_file/load_game.h"
#include "scenario_file/scenario_file_fixture.h"
#include "scenario_file/scenario_reader.h"
#include "scenario_file/scenario_text.h"
#include "state/engine_vars.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"

namespace {

// The record formula of the file layout, with the letters it uses.
std::size_t expectedLines(const ScenarioSize& s) {
  const std::size_t E = s.events, B = s.bookVars, W = s.width, H = s.height, R = s.regimes, P = s.people,
                    O = s.officers, U = s.units, T = s.types;
  // The pool blocks are written for the larger of the pool-slot setting and the type count.
  const std::size_t K = std::max(s.poolSlots, s.types);
  // Each term is one block of lines: 28 header lines, a count line and 58 per event, a count line
  // and one per book variable, 26 plus one per regime for each hex, and two fixed blocks of 1000.
  return 28 + (1 + 58 * E) + (1 + B) + W * H * (26 + R) + (1 + 603 * P) + (1 + 10 * O) + 2 +
         R * (4 * R + 10 + 200 + 50 + 50 * (2 * K + 2) + 24 + 5000 + W * H + 2) + (1 + 29 * U) + 1000 +
         (1 + T * (28 + 2 * P)) + 1000;
}

// Every number of the tables at the widest its field holds.
template <class T>
void widestOf(T& field) {
  if constexpr (std::is_arithmetic_v<T>) {
    // For a signed integer, the minimum needs the most characters once the minus sign is counted;
    // e.g. for int32_t, -2147483648 is eleven characters.
    field = std::numeric_limits<T>::min();
  } else {
    // Arrays of any depth are walked down to their numbers.
    for (auto& entry : field) widestOf(entry);
  }
}
template <class... Tables>
void setWidest(Tables&... tables) {
  (widestOf(tables), ...);
}

// Every text of the tables set to `text`.
template <class T>
void textOf(T& field, const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    field = text;
  } else {
    for (auto& entry : field) textOf(entry, text);
  }
}
template <class... Tables>
void setText(const std::string& text, Tables&... tables) {
  (textOf(tables, text), ...);
}

// The reader's size limit rests on the figure of the largest file the game can
// write; the widest state the writer can meet gives exactly that file.
TEST(SaveGameTest, TheWidestStateWritesTheLargestFileExactly) {
  onlyclear();
  GameState& g = game;
  g.MapWidth = kMaxMap;
  g.MapHeight = kMaxMap;
  g.RegimeCount = kMaxRegimes;
  g.EventCount = kMaxEvents;
  g.BookVarCount = kMaxBookVars;
  g.PeopleCount = kMaxPeople;
  g.OfficerCount = kMaxOfficers;
  g.UnitCount = kMaxUnits;
  g.TypeCount = kMaxTypes;
  // "False" is written one character longer than "True".
  g.ShowAIMoves = g.AnalysisMode = g.ScenarioFlag3 = false;  // "False"

  setWidest(g.FogOfWar, g.FogOfExploration, g.UsePasswords, g.GameEndPop, g.GameWinner, g.GameWinnerPop);
  setWidest(g.CurrentRegimePop, g.Turn, g.CurrentRegime, g.ScenarioValue13, g.ScenarioValue14);
  setWidest(g.ScenarioValue15, g.CustomDirs, g.PlayByEmail, g.AIProductionBonus);
  setWidest(g.EventFromTurn, g.EventToTurn, g.EventX, g.EventY);
  setWidest(g.EventXYOwner, g.EventGameWinner, g.EventNotGameWinner);
  setWidest(g.EventRandom100, g.EventOnlyOnce, g.EventBookVar, g.EventBookVarMin);
  setWidest(g.EventBookVarMax, g.EventType, g.EventSprite, g.EventFiredTurn);
  setWidest(g.EventShowAll, g.EventShowReg1, g.EventShowReg2, g.EventIfAIRegime);
  setWidest(g.EventData, g.EventIfWarWith, g.EventIfPeaceWith, g.EventDipLastTurn);
  setWidest(g.BookVar);
  setWidest(g.HexPopulation, g.HexLandscape, g.HexPeople, g.HexUnit);
  setWidest(g.HexOwner, g.HexProdSetting, g.HexProdPoints, g.HexSupplySHQ);
  setWidest(g.HexVisible, g.HexExplored, g.HexRoad, g.HexRiver);
  setWidest(g.HexEntrench, g.HexDamage);
  setWidest(g.PeopleUrbanSprite);
  setWidest(g.OfficerPortrait, g.OfficerRegime, g.OfficerInPool, g.OfficerLandSkill);
  setWidest(g.OfficerSeaSkill, g.OfficerAirSkill, g.OfficerFame, g.OfficerRetreat);
  setWidest(g.OfficerValue10);
  setWidest(g.RegimeRelation, g.RegimeRelationCost, g.RegimeRelationTurn);
  setWidest(g.RegimeRelation4, g.RegimeAI, g.RegimePP, g.RegimeFormationCounter);
  setWidest(g.RegimeBaseHexSprite, g.RegimePeople, g.RegimeResearchOwned);
  setWidest(g.RegimeTHQ, g.SHQPoolType, g.SHQPoolQty, g.RegimeSHQ);
  setWidest(g.SHQPoolMobCap, g.RegimeLosses, g.RegimeKills, g.ReportKind);
  setWidest(g.ReportX, g.ReportY, g.ReportMarker, g.RegimePortraitSet);
  setWidest(g.UnitSHQSlot, g.UnitIsTHQ, g.UnitHQ, g.UnitInfType);
  setWidest(g.UnitInfQty, g.UnitMobType, g.UnitMobQty, g.UnitArtType);
  setWidest(g.UnitArtQty, g.UnitArmType, g.UnitArmQty, g.UnitRegime);
  setWidest(g.UnitSupply, g.UnitSprite, g.UnitTHQSlot, g.UnitXP);
  setWidest(g.UnitMP, g.UnitReadiness, g.UnitTheater, g.UnitCargo);
  setWidest(g.UnitOfficer, g.UnitFront, g.UnitFrontOwnArea, g.UnitFrontEnemyArea);
  setWidest(g.UnitDisruption, g.UnitAttackX, g.UnitAttackY, g.UnitSupplyPoints);
  setWidest(g.ResearchCost, g.ResearchNeed1, g.ResearchNeed2);
  setWidest(g.TypeClass, g.TypeData, g.TypeSprite, g.TypeCost);
  setWidest(g.TypePeopleLiving, g.TypePeopleOwning, g.TypeTheater);
  setWidest(g.TypeResearchNeeded, g.TypeCounterOverride);
  setWidest(g.EngineVar);
  // Any pool-slot count beyond the table writes every slot; this one is as
  // wide as a number gets.
  setEngineVar(g, Ev::PoolSlots, INT32_MAX);

  // Texts as long as a load keeps them; stories of line breaks, each written
  // as "//x//", and one byte more.
  const std::string folder(kFolderTextLimit, 'f'), name(kNameTextLimit, 'n'), description(kStoryTextLimit, 'd');
  std::string story;
  while (story.size() + 2 <= kStoryTextLimit) story += "\r\n";
  story.resize(kStoryTextLimit, 's');
  // Guards that this story is one a load would keep as it is, so the writer meets only texts a
  // load could give it.
  ASSERT_EQ(lineTextAsLoaded(story), story);
  for (std::string* text : {&g.MapDir, &g.ColorCodeDir, &g.SoundDir, &g.TypeDir, &g.OfficerDir}) *text = folder;
  setText(name, g.EventString, g.HexName, g.PeopleName);
  setText(name, g.PeopleFirstName, g.PeopleLastName, g.OfficerName);
  setText(name, g.RegimeName, g.RegimePassword, g.RegimeTextColour);
  setText(name, g.RegimeFormationName, g.RegimeEmail, g.ReportText);
  setText(name, g.UnitName, g.ResearchName, g.TypeName);
  setText(description, g.TypeText);
  g.ScenarioStory = story;
  setText(story, g.EventStory, g.RegimeIntroText, g.ResearchMemo);

  const std::string plain = writeScenario(g);
  // An exact match shows the figure is neither too small for a real file nor looser than needed.
  EXPECT_EQ(plain.size(), largestScenarioFile());
  // Clears the global game again so the widest state does not carry into later tests.
  onlyclear();
}

TEST(SaveGameTest, LineCountFollowsTheRecordFormula) {
  const ScenarioSize sizes[] = {
      {10, 10, 0, 0, 0, 0, 0, 0, 200, 0},  {10, 10, 2, 1, 3, 5, 2, 1, 200, 20},
      {37, 12, 10, 3, 7, 40, 9, 4, 200, 3}, {12, 45, 1, 20, 0, 2000, 500, 0, 0, 0},
      {100, 100, 5, 2, 11, 0, 0, 500, 500, 0},
  };
  ScriptedFrontend ui;
  for (const ScenarioSize& size : sizes) {
    buildScenario(size);
    // The plain text's line count must equal the formula for each size.
    EXPECT_EQ(lineCount(writeScenario(game)), expectedLines(size))
        << size.width << "x" << size.height << " R=" << size.regimes << " P=" << size.people;
  }
}

TEST(SaveGameTest, TheLargestScenarioSavesLoadsAndSavesAgainToTheSameBytes) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kLargestScenario);
  const auto first = folder.path() / "first.vh1";
  const auto second = folder.path() / "second.vh1";
  ASSERT_TRUE(saveGameTo(first));
  std::string plain = readFileBytes(first);
  // The saved file is scrambled; scrambling it again gives the plain text back, because the
  // scramble undoes itself.
  ASSERT_TRUE(isScrambledImage(plain));
  scrambleBytes(plain);
  EXPECT_EQ(lineCount(plain), expectedLines(kLargestScenario));
  // The plain text opens with the version line " 111 " and CR LF.
  EXPECT_EQ(plain.substr(0, 7), " 111 \r\n");

  form7.only = true;
  // Clears the game as the Load command does before loading.
  makeItSo();
  ASSERT_TRUE(loadGame(first));
  ASSERT_TRUE(saveGameTo(second));
  // The second save must match the first byte for byte, so a load and a save lose nothing even at
  // the largest size.
  EXPECT_TRUE(readFileBytes(first) == readFileBytes(second));
  // Each save and load shows one message, in order, and the first is titled "File I/O".
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Saved", "Loaded", "Saved"}));
  EXPECT_EQ(ui.shown()[0].title, "File I/O");
}

TEST(SaveGameTest, SaveRaisesThePoolSlotsToTheTypeCountAndSetsTheVersion) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  // A pool-slot count below the type count is raised by the save, and version 105 becomes 111.
  setEngineVar(Ev::PoolSlots, 1);
  game.FileVersion = 105;
  ASSERT_TRUE(saveGameTo(folder.path() / "a"));
  EXPECT_EQ(engineVar(Ev::PoolSlots), game.TypeCount);
  EXPECT_EQ(game.FileVersion, 111);
  EXPECT_TRUE(fileExists(folder.path() / "a"));
  const std::string once = readFileBytes(folder.path() / "a");
  ASSERT_TRUE(saveGameTo(folder.path() / "a"));
  // Saving again over the same name gives the same bytes.
  EXPECT_EQ(readFileBytes(folder.path() / "a"), once);
}

TEST(SaveGameTest, TheDialogOffersCampaignFilesOnlyWithTheEditingMenu) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  game.HideEditing = true;
  // Each queued answer goes to the next file dialog; std::nullopt below stands for a cancelled
  // dialog.
  ui.fileAnswers.push_back(folder.path() / "player.vh1");
  saveGame();
  game.HideEditing = false;
  ui.fileAnswers.push_back(folder.path() / "campaign.vh2");
  saveGame();
  ui.fileAnswers.push_back(std::nullopt);
  saveGame();
  // Six calls: a file dialog and then a message for each of the three saves.
  ASSERT_EQ(ui.shown().size(), 6u);
  EXPECT_EQ(ui.shown()[0].kind, ScriptedFrontend::Kind::SaveFile);
  EXPECT_EQ(ui.shown()[0].text, "Varnholt (.vh1) files|*.vh1");
  EXPECT_EQ(ui.shown()[0].title, "savefile");
  // With the editing menu shown, the dialog adds the hidden campaign filter.
  EXPECT_EQ(ui.shown()[2].text, "Varnholt (.vh1) files|*.vh1|Hidden Campaign Files|*.vh2");
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Saved", "Saved", "Save canceled"}));
  EXPECT_EQ(ui.shown()[5].title, "File I/O");
  EXPECT_TRUE(fileExists(folder.path() / "player.vh1"));
  EXPECT_TRUE(fileExists(folder.path() / "campaign.vh2"));
}

// The Load dialog lists .vh1 files only; a save it could not list would be lost to the player.
TEST(SaveGameTest, ATypedNameWithoutExtensionIsSavedAsVh1) {
  struct Case {
    const char* typed;
    const char* saved;
  } const cases[] = {
      {"mygame", "mygame.vh1"},
      {"savefile", "savefile.vh1"},
      {"turn5.vh1", "turn5.vh1"},
      {"campaign.vh2", "campaign.vh2"},
      {"my.game", "my.game"},
  };
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  for (const Case& c : cases) {
    ui.fileAnswers.push_back(folder.path() / c.typed);
    saveGame();
    EXPECT_TRUE(fileExists(folder.path() / c.saved)) << c.typed;
  }
  // The bare names must not exist, so the extension was added rather than a second file written.
  EXPECT_FALSE(fileExists(folder.path() / "mygame"));
  EXPECT_FALSE(fileExists(folder.path() / "savefile"));
  EXPECT_EQ(ui.messages(), std::vector<std::string>(std::size(cases), "Saved"));
}

// The file dialog asks only about the name as typed; the save asks about the
// file it would replace, extension added, and No keeps that file as it was.
TEST(SaveGameTest, ASaveOverAnExistingFileAsksAboutTheFileItWouldReplace) {
  struct Case {
    const char* typed;
    const char* existing;  // nullptr: nothing there
    const char* written;
    const char* asked;     // the file name in the question; nullptr: no question
    bool yes;
  } const cases[] = {
      {"ed1", "ed1.vh1", "ed1.vh1", "ed1.vh1", false},
      {"ed1", "ed1.vh1", "ed1.vh1", "ed1.vh1", true},
      {"ed1.vh1", "ed1.vh1", "ed1.vh1", "ed1.vh1", false},
      {"ed1.vh1", "ed1.vh1", "ed1.vh1", "ed1.vh1", true},
      {"ed1", "ed1", "ed1.vh1", nullptr, false},
      {"ed1", nullptr, "ed1.vh1", nullptr, false},
      // The name is shown as the game's texts are, in its own character set.
      {"Feldzug \xC3\x84", "Feldzug \xC3\x84.vh1", "Feldzug \xC3\x84.vh1", "Feldzug \xC4.vh1", false},
  };
  TempProgramFolder folder;
  buildScenario(kSmallScenario);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed << " over " << (c.existing ? c.existing : "nothing")
                                    << (c.yes ? ", Yes" : ", No"));
    const auto here = folder.path() / std::to_string(++n);
    std::filesystem::create_directory(here);
    // addFile takes a path inside the temporary folder, hence the subfolder's bare name.
    if (c.existing) folder.addFile(here.filename() / c.existing, "the old file");
    const auto written = here / c.written;
    ScriptedFrontend ui;
    ui.fileAnswers.push_back(here / c.typed);
    // A yes/no answer is queued only for cases that expect a question.
    if (c.asked) ui.yesNoAnswers.push_back(c.yes);
    const bool saved = saveGame();

    std::vector<ScriptedFrontend::Call> shown = ui.shown();
    // The file dialog and the final message, plus the question when one is asked.
    ASSERT_EQ(shown.size(), c.asked ? 3u : 2u);
    if (c.asked) {
      EXPECT_EQ(shown[1].kind, ScriptedFrontend::Kind::Question);
      EXPECT_EQ(shown[1].text, std::string(c.asked) + " already exists.\nDo you want to replace it?");
      EXPECT_EQ(shown[1].title, "File I/O");
      EXPECT_TRUE(shown[1].defaultNo) << "a reflexive Return would replace the file";
    }
    // The file is written when no question is asked or the answer is Yes.
    const bool replaced = !c.asked || c.yes;
    EXPECT_EQ(saved, replaced);
    EXPECT_EQ(shown.back().text, replaced ? "Saved" : "Save canceled");
    EXPECT_EQ(shown.back().title, "File I/O");
    if (replaced) {
      EXPECT_TRUE(isScrambledImage(readFileBytes(written)));
    } else {
      EXPECT_EQ(readFileBytes(written), "the old file");
    }
    // Where the typed name's own file differs from the written one, as "ed1" beside "ed1.vh1", it
    // stays untouched.
    if (c.existing && here / c.existing != written) EXPECT_EQ(readFileBytes(here / c.existing), "the old file");
    // Nothing else is left in the folder: a refused save writes nothing at all.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(here)) {
      ++files;
      EXPECT_TRUE(entry.path() == written || (c.existing && entry.path() == here / c.existing)) << entry.path();
    }
    // Two entries only when the existing file has a different name from the written one; otherwise
    // one.
    EXPECT_EQ(files, c.existing && here / c.existing != written ? 2 : 1);
  }
}

// A name that a folder has is refused as a folder's, with nothing asked: a
// Yes could only fail. The folder stays as it was.
TEST(SaveGameTest, ASaveUnderAFoldersNameSaysSoAndAsksNothing) {
  struct Case {
    const char* typed;
    const char* folder;
    const char* link;  // a link under the written name to the folder; nullptr: none
    const char* said;
  } const cases[] = {
      {"adir", "adir.vh1", nullptr, "Save canceled\nadir.vh1 is a folder"},
      {"adir.vh1", "adir.vh1", nullptr, "Save canceled\nadir.vh1 is a folder"},
      {"to", "adir", "to.vh1", "Save canceled\nto.vh1 is a folder"},
  };
  TempProgramFolder folder;
  buildScenario(kSmallScenario);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto here = folder.path() / std::to_string(++n);
    std::filesystem::create_directories(here / c.folder);
    // The link "to.vh1" points to "adir", so the written name resolves to a folder.
    if (c.link) std::filesystem::create_directory_symlink(c.folder, here / c.link);
    ScriptedFrontend ui;
    ui.fileAnswers.push_back(here / c.typed);
    EXPECT_FALSE(saveGame());
    EXPECT_EQ(ui.count(ScriptedFrontend::Kind::Question), 0);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{c.said});
    // The folder stays empty, so nothing was written into it.
    EXPECT_TRUE(std::filesystem::is_empty(here / c.folder));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(here)) ++entries;
    EXPECT_EQ(entries, c.link ? 2 : 1) << "a refused save writes nothing";
  }
}

TEST(SaveGameTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  const auto target = folder.addFile("old.vh1", "the old file");

  // A folder that does not exist.
  const auto nowhere = folder.path() / "no such folder" / "x.vh1";
  // Creating the file fails in the missing folder, which is reported as ENOENT below.
  EXPECT_FALSE(saveGameTo(nowhere));

  // A write that fails part of the way: files may grow no larger than 4 KB.
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Passing RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
  // ignored, the write fails with EFBIG instead.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // The write stops once the file would pass 4096 bytes.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = saveGameTo(target);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  // The old bytes survive the failed write.
  EXPECT_EQ(readFileBytes(target), "the old file");
  // The text stays; the system's reason follows on a second line, naming the
  // file the player chose, not the new file the save writes beside it.
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{
                "Save canceled\nCannot create " + nowhere.string() + ": " + std::strerror(ENOENT),
                "Save canceled\nCannot write " + target.string() + ": " + std::strerror(EFBIG)}));
  // Only old.vh1 remains, so the partly written new file was removed.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename(), "old.vh1") << "left behind";
  }
}

TEST(SaveGameTest, AReadOnlyFileIsKeptAndTheSaveSaysWhy) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  const auto target = folder.addFile("old.vh1", "the old file");
  // Mode 0444: the save reports EACCES under "Cannot replace" and keeps the old bytes.
  std::filesystem::permissions(target, std::filesystem::perms(0444));
  EXPECT_FALSE(saveGameTo(target));
  EXPECT_EQ(readFileBytes(target), "the old file");
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Save canceled\nCannot replace " + target.string() + ": " +
                                                    std::strerror(EACCES)});
}

TEST(SaveGameTest, ASaveThroughALinkWritesTheLinkedFileWithItsPermissions) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  const auto target = folder.addFile("games/game.vh1", "the old file");
  std::filesystem::permissions(target, std::filesystem::perms(0600));
  const auto link = folder.path() / "game.vh1";
  // The link's relative target resolves from the link's own folder.
  std::filesystem::create_symlink("games/game.vh1", link);
  ASSERT_TRUE(saveGameTo(link));
  // The link itself remains, so the save wrote through it instead of replacing it with a regular
  // file.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The linked file keeps its mode of 0600.
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0600));
  const auto plain = folder.path() / "plain.vh1";
  ASSERT_TRUE(saveGameTo(plain));
  // A save of the same game under a plain name gives the same bytes, so the linked file received
  // the whole new file.
  EXPECT_EQ(readFileBytes(target), readFileBytes(plain));
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Saved", "Saved"}));
}

}  // namespace
