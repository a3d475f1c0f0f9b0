/*
 * Tests loadGame against files from saveGameTo, writeScenario and the older-format writer. It
 * covers the conversions a load applies, that plain and scrambled files read alike, and refusals
 * for bad names, missing or unreadable paths, oversized files and newer versions, each leaving the
 * game unchanged. LoadGameTest builds a small scenario before each test, and clearGame empties the
 * game the way the Load command does before a load. Most checks compare writeScenario output
 * before and after, so any field a refused load touched would show in the text. OlderVersionTest
 * reads one older layout per parameter and builds the game it expects group by group.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "scenario_file/load_game.h"
#include "scenario_file/older_format_writer.h"
#include "scenario_file/scenario_file_fixture.h"
#include "scenario_file/scenario_reader.h"
#include "scenario_file/scenario_text.h"
#include "state/engine_vars.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"

namespace {

class LoadGameTest : public ::testing::Test {
protected:
  void SetUp() override { buildScenario(kSmallScenario); }

  // The game as the Load command leaves it before reading.
  static void clearGame() {
    form7.only = true;
    makeItSo();
  }

  TempProgramFolder folder;
  ScriptedFrontend ui;
};

TEST_F(LoadGameTest, ALoadGivesBackTheSavedTablesWithItsDocumentedConversions) {
  // The zeroes, the negative disruption and the missing frontsizes are values the load converts;
  // the expected game below records what each one becomes.
  setEngineVar(Ev::EntrenchAttackModLevel3, 0);
  setEngineVar(Ev::ProdPointsPerFame, 0);
  setEngineVar(Ev::SupplyWeight, 0);
  setEngineVar(Ev::FrontsizeLimit, 40);
  game.RegimeRelationCost[1][2] = 0;
  game.UnitDisruption[5] = -5;
  // Land types of classes 1..4 without a frontsize, and a sea type.
  for (int t = 1; t <= 3; ++t) game.TypeData[t][16] = 0;
  game.TypeTheater[1] = 0, game.TypeClass[1] = 1;
  game.TypeTheater[2] = 0, game.TypeClass[2] = 4;
  // Type 3 is not a land type, and its frontsize stays 0 after the load.
  game.TypeTheater[3] = 1, game.TypeClass[3] = 1;
  const auto file = folder.path() / "s.vh1";
  // saveGameTo writes the scrambled file through the normal save path.
  ASSERT_TRUE(saveGameTo(file));

  // The copy is taken after the save, so it holds the state as written; the conversions are then
  // applied to it by hand.
  auto expected = copyOfGame();
  setEngineVar(*expected, Ev::EntrenchAttackModLevel3, 30);  // not its start-up default of 40
  setEngineVar(*expected, Ev::ProdPointsPerFame, 4000);
  setEngineVar(*expected, Ev::SupplyWeight, 1);
  // A relation cost of 0 loads as 999, and a disruption of -5 loads as 0.
  expected->RegimeRelationCost[1][2] = 999;
  expected->UnitDisruption[5] = 0;
  // The land type of class 1 gets frontsize 1, and the land type of class 4 gets 20.
  expected->TypeData[1][16] = 1;
  expected->TypeData[2][16] = 20;

  clearGame();
  // EditMode is 1 before the load, so the 0 checked after it shows the load resets it.
  game.EditMode = 1;
  ASSERT_TRUE(loadGame(file));
  // Comparing written texts checks every saved field at once.
  EXPECT_EQ(writeScenario(game), writeScenario(*expected));
  EXPECT_EQ(engineVar(Ev::FrontsizeLimit), 40) << "a version 111 file keeps its frontsize limit";
  EXPECT_EQ(game.EditMode, 0);
  EXPECT_EQ(game.TypeData[3][16], 0);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ScenarioLoaded), 1);
}

TEST_F(LoadGameTest, PlainAndScrambledFilesLoadAlikeAndStayAsTheyWere) {
  const std::string plain = writeScenario(game);
  const auto plainFile = folder.addFile("plain.vh1", plain);
  const auto scrambledFile = folder.addFile("scrambled.vh1", scrambled(plain));
  clearGame();
  ASSERT_TRUE(loadGame(plainFile));
  EXPECT_EQ(writeScenario(game), plain);
  clearGame();
  ASSERT_TRUE(loadGame(scrambledFile));
  EXPECT_EQ(writeScenario(game), plain);
  // Reading never writes.
  EXPECT_EQ(readFileBytes(plainFile), plain);
  EXPECT_EQ(readFileBytes(scrambledFile), scrambled(plain));
}

TEST_F(LoadGameTest, ACampaignFileLoadsWithoutItsMessage) {
  setEngineVar(Ev::Campaign, 1);
  // With Campaign set, the load shows no message at all, where a normal load shows "Loaded".
  const auto file = folder.addFile("c.vh2", writeScenario(game));
  ASSERT_TRUE(loadGame(file));
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(LoadGameTest, RefusedNamesLeaveTheGameAlone) {
  const std::string before = writeScenario(game);
  // An empty name counts as a cancelled dialog and shows "Aborted".
  EXPECT_FALSE(loadGame(""));
  EXPECT_FALSE(loadGame(folder.path() / "missing.vh1"));
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Aborted", "File does not exist"}));
  EXPECT_EQ(writeScenario(game), before);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ScenarioLoaded), 0);
}

// Only a name with nothing behind it is a missing file. A folder, a pipe or a
// device is refused as no regular file, without being opened (a pipe would
// wait for a writer), and the game stays as it was.
TEST_F(LoadGameTest, OnlyANameWithNothingBehindItIsAMissingFile) {
  namespace fs = std::filesystem;
  const std::string before = writeScenario(game);
  const fs::path pipe = folder.path() / "pipe.vh1";
  // A named pipe: opening it for reading would block with no writer, so a hang here means the load
  // opened it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path sub = folder.path() / "folder.vh1";
  fs::create_directory(sub);
  const fs::path plain = folder.addFile("plain.txt", "x");
  struct Case {
    fs::path file;
    const char* reason;  // none: the file is missing
  };
  // A path through a regular file fails with ENOTDIR at the system level, yet it is reported as
  // missing like the others.
  const Case cases[] = {
      {folder.path() / "missing.vh1", nullptr},
      {folder.path() / "missing" / "game.vh1", nullptr},
      {plain / "game.vh1", nullptr},
      {sub, "not a regular file"},
      {pipe, "not a regular file"},
      {"/dev/null", "not a regular file"},
  };
  for (const Case& c : cases) {
    ui.clearShown();
    if (c.reason == nullptr) {
      EXPECT_FALSE(loadGame(c.file)) << c.file;
      EXPECT_EQ(ui.messages(), std::vector<std::string>{"File does not exist"}) << c.file;
    } else {
      try {
        loadGame(c.file);
        ADD_FAILURE() << c.file << " was taken";
      } catch (const PlatformError& refused) {
        // The reason is part of the thrown text, and for these cases no message is shown.
        EXPECT_EQ(std::string(refused.what()), "Cannot open " + c.file.string() + ": " + c.reason);
      }
      EXPECT_TRUE(ui.messages().empty()) << c.file << ": " << ui.messages().front();
    }
    EXPECT_EQ(writeScenario(game), before) << c.file;
    EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ScenarioLoaded), 0);
  }
}

// A file in a folder the player may not enter is there but cannot be read,
// and the load says so. Root may enter any folder, so the load runs in a
// child process as an ordinary user.
TEST_F(LoadGameTest, AFileInAFolderThatCannotBeEnteredIsRefusedForThat) {
  namespace fs = std::filesystem;
  const fs::path file = folder.addFile("locked/game.vh1", writeScenario(game));
  const fs::path locked = file.parent_path();
  // With no permissions on the folder, the file inside can still be named but not opened.
  fs::permissions(locked, fs::perms::none);
  enum Outcome { kRefused, kTaken, kOtherReason, kMessage, kNoUser };
  // The child reports its outcome as an exit code, since gtest failures in a forked child would
  // not reach the parent's results.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Groups are dropped before the user changes, because after setuid an ordinary process can no
    // longer change its groups.
    const uid_t nobody = 65534;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
      ::_exit(kNoUser);
    int outcome = kTaken;
    try {
      loadGame(file);
    } catch (const PlatformError& refused) {
      outcome = std::string(refused.what()) == "Cannot open " + file.string() + ": " + std::strerror(EACCES)
                    ? kRefused
                    : kOtherReason;
    }
    // A shown message overrides any outcome, because the refusal must come only as an exception.
    if (!ui.messages().empty()) outcome = kMessage;
    ::_exit(outcome);
  }
  int status = 0;
  const pid_t waited = ::waitpid(child, &status, 0);
  // Permissions are restored before any assertion can return, so the temporary folder can still be
  // removed.
  fs::permissions(locked, fs::perms::owner_all);
  ASSERT_EQ(waited, child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoUser) GTEST_SKIP() << "no ordinary user to run the load as";
  EXPECT_EQ(WEXITSTATUS(status), kRefused) << "1: the file was read, 2: another reason, 3: a message was shown";
}

TEST_F(LoadGameTest, AFileAboveTheSizeLimitIsRefusedBeforeItIsRead) {
  const std::string before = writeScenario(game);
  // Just above the limit, and a terabyte, which read whole would end the program.
  for (const std::uintmax_t size : {std::uintmax_t{kScenarioFileSizeLimit} + 1, std::uintmax_t{1} << 40}) {
    const auto file = folder.addFile("big.vh1");
    // resize_file sets the length without the test writing any data.
    std::filesystem::resize_file(file, size);
    try {
      loadGame(file);
      ADD_FAILURE() << size << " bytes were read";
    } catch (const PlatformError& refused) {
      // The refusal names the limit, so the check looks for its decimal text.
      EXPECT_NE(std::string(refused.what()).find("more than the " + std::to_string(kScenarioFileSizeLimit)),
                std::string::npos)
          << refused.what();
    }
    EXPECT_EQ(writeScenario(game), before);
    EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ScenarioLoaded), 0);
    EXPECT_EQ(std::filesystem::file_size(file), size) << "nothing is written to the file";
  }
}

TEST_F(LoadGameTest, ANewerVersionIsRefusedAndNothingChanges) {
  std::string text = writeScenario(game);
  // " 111 " is five bytes and is replaced by " 112 ".
  text.replace(0, 5, " 112 ");
  // These are set before `before` is taken, so a load that reset them partway would show in the
  // comparison.
  game.FogOfWar = 0;
  game.EditMode = 1;
  const std::string before = writeScenario(game);
  // The newer file is tried plain and scrambled; both must be refused alike.
  for (const std::string& bytes : {text, scrambled(text)}) {
    const auto file = folder.addFile("new.vh1", bytes);
    ui.clearShown();
    EXPECT_FALSE(loadGame(file));
    ASSERT_EQ(ui.messages().size(), 2u);
    // rfind at position 0 checks only that the message starts with this text; the rest is not
    // checked.
    EXPECT_EQ(ui.messages()[0].rfind("Please, you have to get a newer version of Varnholt on the internet: ", 0), 0u);
    EXPECT_EQ(ui.messages()[1], "Aborted.");
    EXPECT_EQ(writeScenario(game), before);
    EXPECT_EQ(game.EditMode, 1);
    EXPECT_EQ(readFileBytes(file), bytes);
  }
}

TEST_F(LoadGameTest, OverlongTextsAreCutToWhatTheirFieldHolds) {
  // Ten million bytes, far past every field's limit.
  const std::string huge(10'000'000, 'd');
  struct Field {
    std::string* text;
    std::size_t limit;
  };
  // Each field is paired with the limit of its kind: folder, name or story text.
  const Field fields[] = {
      {&game.MapDir, kFolderTextLimit},        {&game.OfficerDir, kFolderTextLimit},
      {&game.UnitName[1], kNameTextLimit},      {&game.RegimeEmail[2], kNameTextLimit},
      {&game.EventString[1][5], kNameTextLimit}, {&game.ScenarioStory, kStoryTextLimit},
      {&game.EventStory[1], kStoryTextLimit},    {&game.TypeText[1], kStoryTextLimit},
  };
  for (const Field& f : fields) *f.text = huge;
  // A text at its limit is one the game could have written: it stays whole.
  game.RegimeName[1] = std::string(kNameTextLimit, 'n');
  game.ResearchMemo[3] = std::string(kStoryTextLimit, 'm');
  const auto file = folder.addFile("long.vh1", writeScenario(game));

  clearGame();
  ASSERT_TRUE(loadGame(file));
  for (const Field& f : fields) EXPECT_EQ(*f.text, std::string(f.limit, 'd'));
  EXPECT_EQ(game.RegimeName[1], std::string(kNameTextLimit, 'n'));
  EXPECT_EQ(game.ResearchMemo[3], std::string(kStoryTextLimit, 'm'));
  EXPECT_EQ(game.UnitCount, kSmallScenario.units) << "the fields after the long ones read as written";
}

// Each older version is written by a writer of its own and read back; the
// fields its version lacks keep what the game held before the load.
class OlderVersionTest : public LoadGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(OlderVersionTest, ReadsTheLayoutOfItsVersion) {
  const int version = GetParam();  // 0 and 2: no version line, that value being the FogOfWar
  // Versions from 10 up start with a version line; 0 and 2 are old files whose first value is
  // FogOfWar.
  const bool versionLine = version >= 10;
  if (!versionLine) game.FogOfWar = version;
  // Memos of old files were single items; "//x//" only means a line break from 100 on.
  for (int f = 1; f <= kMaxResearch; ++f) game.ResearchMemo[f] = "Memo " + std::to_string(f);
  game.ResearchMemo[7] = "left//x//right";
  const std::string text = writeOlderScenario(version, versionLine);
  // The game as the older writer saw it, whose values the load should bring back.
  auto source = copyOfGame();

  clearGame();
  // What the caller's clear may have left in the fields old files lack.
  game.EventCount = 1;
  game.EventFromTurn[1] = 71;
  game.EventIfAIRegime[1] = 72;
  game.EventIfAIRegime[2] = 72;
  game.EventIfWarWith[1] = 73;
  game.EventIfWarWith[2] = 73;
  game.BookVarCount = 3;
  game.BookVar[1] = 74;
  game.RegimeRelation[1][2] = 75;
  game.RegimeRelationCost[2][1] = 5;
  game.UnitDisruption[4] = 76;
  game.UnitAttackX[4] = 7;
  game.UnitSupplyPoints[4] = 78;
  game.HexEntrench[2][3][4] = 3;
  game.AIProductionBonus = 79;
  auto before = copyOfGame();

  auto expected = copyOfGame();
  *expected = *source;
  // keep copies a group from before when the file has no version line or its version is below the
  // gate, the first version that writes that group; e.g. version 104 keeps the groups gated 105 to
  // 110 and reads the one gated 104.
  const auto keep = [&](int gate, auto&& copy) {
    if (!versionLine || version < gate) copy(*expected, *before);
  };
  keep(101, [](GameState& e, const GameState& b) {
    e.EventCount = b.EventCount;
    e.EventFromTurn = b.EventFromTurn;
    e.EventToTurn = b.EventToTurn, e.EventX = b.EventX, e.EventY = b.EventY, e.EventXYOwner = b.EventXYOwner;
    e.EventGameWinner = b.EventGameWinner, e.EventNotGameWinner = b.EventNotGameWinner;
    e.EventRandom100 = b.EventRandom100, e.EventOnlyOnce = b.EventOnlyOnce, e.EventBookVar = b.EventBookVar;
    e.EventBookVarMin = b.EventBookVarMin, e.EventBookVarMax = b.EventBookVarMax, e.EventType = b.EventType;
    e.EventStory = b.EventStory, e.EventSprite = b.EventSprite, e.EventFiredTurn = b.EventFiredTurn;
    e.EventShowAll = b.EventShowAll, e.EventShowReg1 = b.EventShowReg1, e.EventShowReg2 = b.EventShowReg2;
    e.EventData = b.EventData, e.EventString = b.EventString;
  });
  keep(102, [](GameState& e, const GameState& b) { e.EventIfAIRegime = b.EventIfAIRegime; });
  keep(103, [](GameState& e, const GameState& b) {
    e.BookVarCount = b.BookVarCount;
    e.BookVar = b.BookVar;
  });
  keep(104, [](GameState& e, const GameState& b) {
    e.RegimeRelation = b.RegimeRelation;
    e.RegimeRelationTurn = b.RegimeRelationTurn;
    e.RegimeRelation4 = b.RegimeRelation4;
    e.RegimeRelationCost = b.RegimeRelationCost;
    // The load does not keep the earlier costs: every pair among the regimes becomes 999, so the 5
    // at 2,1 is lost while pairs beyond the regime count keep theirs.
    for (int r = 1; r <= e.RegimeCount; ++r) {
      for (int r2 = 1; r2 <= e.RegimeCount; ++r2) e.RegimeRelationCost[r][r2] = 999;
    }
  });
  keep(105, [](GameState& e, const GameState& b) {
    e.EventIfWarWith = b.EventIfWarWith;
    e.EventIfPeaceWith = b.EventIfPeaceWith;
    e.EventDipLastTurn = b.EventDipLastTurn;
  });
  keep(106, [](GameState& e, const GameState& b) { e.UnitDisruption = b.UnitDisruption; });
  keep(107, [](GameState& e, const GameState& b) {
    e.UnitAttackX = b.UnitAttackX;
    e.UnitAttackY = b.UnitAttackY;
  });
  keep(108, [](GameState& e, const GameState& b) { e.UnitSupplyPoints = b.UnitSupplyPoints; });
  keep(109, [](GameState& e, const GameState& b) { e.HexEntrench = b.HexEntrench; });
  keep(110, [](GameState& e, const GameState& b) { e.AIProductionBonus = b.AIProductionBonus; });
  if (!versionLine || version < 100) {
    expected->ResearchMemo[7] = "left//x//right";
  } else {
    expected->ResearchMemo[7] = "left\r\nright";
  }
  // Every older version doubles whatever frontsize limit the file held.
  setEngineVar(*expected, Ev::FrontsizeLimit, 2 * engineVar(*source, Ev::FrontsizeLimit));
  // Whatever count a file holds, a load leaves the program's own: 200.
  expected->BookVarCount = kSavedBookVars;

  // Odd versions are stored scrambled and even ones plain, so each form is read for some versions.
  const auto file = folder.addFile("old.vh1", version % 2 ? scrambled(text) : text);
  ASSERT_TRUE(loadGame(file));
  // Without a version line, FileVersion still equals the first value, the same value read as
  // FogOfWar.
  EXPECT_EQ(game.FileVersion, version);
  EXPECT_EQ(game.FogOfWar, source->FogOfWar);
  EXPECT_EQ(engineVar(Ev::FrontsizeLimit), engineVar(*expected, Ev::FrontsizeLimit));
  EXPECT_EQ(game.ResearchMemo[7], expected->ResearchMemo[7]);
  EXPECT_EQ(game.UnitDisruption[4], expected->UnitDisruption[4]);
  EXPECT_EQ(game.HexEntrench[2][3][4], expected->HexEntrench[2][3][4]);
  EXPECT_EQ(game.AIProductionBonus, expected->AIProductionBonus);
  EXPECT_EQ(game.RegimeRelationCost[2][1], expected->RegimeRelationCost[2][1]);
  EXPECT_EQ(game.EventCount, expected->EventCount);
  // EXPECT_TRUE on == keeps a mismatch from printing two whole scenario texts.
  EXPECT_TRUE(writeScenario(game) == writeScenario(*expected)) << "version " << version;
}

// 0 and 2 have no version line; from 101 to 110, each version crosses one more keep gate than the
// one before.
INSTANTIATE_TEST_SUITE_P(Versions, OlderVersionTest,
                         ::testing::Values(0, 2, 10, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110));

}  // namespace
