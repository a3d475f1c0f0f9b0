#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scenario_file/load_game.h"
#include "scenario_file/scenario_file_fixture.h"
#include "state/engine_vars.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"

namespace {

// The record formula of the file layout, with the letters it uses.
std::size_t expectedLines(const ScenarioSize& s) {
  const std::size_t E = s.events, B = s.bookVars, W = s.width, H = s.height, R = s.regimes, P = s.people,
                    O = s.officers, U = s.units, T = s.types;
  const std::size_t K = std::max(s.poolSlots, s.types);
  return 28 + (1 + 58 * E) + (1 + B) + W * H * (26 + R) + (1 + 603 * P) + (1 + 10 * O) + 2 +
         R * (4 * R + 10 + 200 + 50 + 50 * (2 * K + 2) + 24 + 5000 + W * H + 2) + (1 + 29 * U) + 1000 +
         (1 + T * (28 + 2 * P)) + 1000;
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
  ASSERT_TRUE(isScrambledImage(plain));
  scrambleBytes(plain);
  EXPECT_EQ(lineCount(plain), expectedLines(kLargestScenario));
  EXPECT_EQ(plain.substr(0, 7), " 111 \r\n");

  form7.only = true;
  makeItSo();
  ASSERT_TRUE(loadGame(first));
  ASSERT_TRUE(saveGameTo(second));
  EXPECT_TRUE(readFileBytes(first) == readFileBytes(second));
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Saved", "Loaded", "Saved"}));
  EXPECT_EQ(ui.shown()[0].title, "File I/O");
}

TEST(SaveGameTest, SaveRaisesThePoolSlotsToTheTypeCountAndSetsTheVersion) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  setEngineVar(Ev::PoolSlots, 1);
  game.FileVersion = 105;
  ASSERT_TRUE(saveGameTo(folder.path() / "a"));
  EXPECT_EQ(engineVar(Ev::PoolSlots), game.TypeCount);
  EXPECT_EQ(game.FileVersion, 111);
  EXPECT_TRUE(fileExists(folder.path() / "a"));
  const std::string once = readFileBytes(folder.path() / "a");
  ASSERT_TRUE(saveGameTo(folder.path() / "a"));
  EXPECT_EQ(readFileBytes(folder.path() / "a"), once);
}

TEST(SaveGameTest, TheDialogOffersCampaignFilesOnlyWithTheEditingMenu) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  game.HideEditing = true;
  ui.fileAnswers.push_back(folder.path() / "player.vh1");
  saveGame();
  game.HideEditing = false;
  ui.fileAnswers.push_back(folder.path() / "campaign.vh2");
  saveGame();
  ui.fileAnswers.push_back(std::nullopt);
  saveGame();
  ASSERT_EQ(ui.shown().size(), 6u);
  EXPECT_EQ(ui.shown()[0].kind, ScriptedFrontend::Kind::SaveFile);
  EXPECT_EQ(ui.shown()[0].text, "Varnholt (.vh1) files|*.vh1");
  EXPECT_EQ(ui.shown()[0].title, "savefile");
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
  EXPECT_FALSE(fileExists(folder.path() / "mygame"));
  EXPECT_FALSE(fileExists(folder.path() / "savefile"));
  EXPECT_EQ(ui.messages(), std::vector<std::string>(std::size(cases), "Saved"));
}

TEST(SaveGameTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  const auto target = folder.addFile("old.vh1", "the old file");

  // A folder that does not exist.
  const auto nowhere = folder.path() / "no such folder" / "x.vh1";
  EXPECT_FALSE(saveGameTo(nowhere));

  // A write that fails part of the way: files may grow no larger than 4 KB.
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = saveGameTo(target);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(readFileBytes(target), "the old file");
  // The text stays; the system's reason follows on a second line, naming the
  // file the player chose, not the new file the save writes beside it.
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{
                "Save canceled\nCannot create " + nowhere.string() + ": " + std::strerror(ENOENT),
                "Save canceled\nCannot write " + target.string() + ": " + std::strerror(EFBIG)}));
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename(), "old.vh1") << "left behind";
  }
}

TEST(SaveGameTest, AReadOnlyFileIsKeptAndTheSaveSaysWhy) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  buildScenario(kSmallScenario);
  const auto target = folder.addFile("old.vh1", "the old file");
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
  std::filesystem::create_symlink("games/game.vh1", link);
  ASSERT_TRUE(saveGameTo(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0600));
  const auto plain = folder.path() / "plain.vh1";
  ASSERT_TRUE(saveGameTo(plain));
  EXPECT_EQ(readFileBytes(target), readFileBytes(plain));
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Saved", "Saved"}));
}

}  // namespace
