// One game, one state: an all-computer game goes the same to the byte when it
// is played in the real main window, with its moves drawn, as when it is
// played without a screen; and a game played after another in the same run
// goes as it does alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "computer_game.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/main_window_frontend.h"
#include "main_window/quiet_window_frontend.h"
#include "map_view/graphics_set.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "scenario_file/file_scrambler.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 10;
constexpr double kDrawSeed = 1234;

struct Setting {
  const char* name;
  bool twoRivers;
  bool fogOfWar;
};
void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class ScratchFolder {
public:
  ScratchFolder() : path_(fs::temp_directory_path() / ("one_game_" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
};

bool openGame(const Setting& s) {
  if (s.twoRivers) return openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1");
  return openRandomGame("24", "60", 3, "5");
}

// The saved game after every round, the game set up as the game's commands
// set it up and its turns played as the timer plays them.
std::vector<std::string> playRounds(const Setting& s, const fs::path& folder) {
  randomize(kDrawSeed);
  if (!openGame(s)) {
    ADD_FAILURE() << "the game could not be set up";
    return {};
  }
  everyRegimeComputer(s.fogOfWar);
  if (form1) {
    form1->setup();
    QApplication::processEvents();
  }
  std::vector<std::string> rounds;
  for (int t = 0; t < kRounds * game.RegimeCount; ++t) {
    playNextTurn();
    if (game.CurrentRegime == game.RegimeCount) rounds.push_back(savedGame(folder / "round.vh1"));
  }
  return rounds;
}

// The first line where two saved games part.
std::string whereTheyPart(std::string a, std::string b) {
  scrambleBytes(a);
  scrambleBytes(b);
  const auto parted = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto line = std::count(a.begin(), parted.first, '\n') + 1;
  return "they part at line " + std::to_string(line);
}

void expectSameRounds(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  ASSERT_EQ(a.size(), static_cast<std::size_t>(kRounds));
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t r = 0; r < a.size(); ++r) {
    ASSERT_FALSE(a[r].empty()) << "round " << r + 1;
    ASSERT_TRUE(a[r] == b[r]) << "round " << r + 1 << ": " << whereTheyPart(a[r], b[r]);
  }
}

class GameWithAndWithoutWindow : public ::testing::TestWithParam<Setting> {
protected:
  void SetUp() override {
    previousFolder_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    fillGraphicsSetTables();
  }
  void TearDown() override {
    setFrontend(nullptr);
    setProgramFolder(previousFolder_);
  }
  fs::path previousFolder_;
  ScratchFolder scratch_;
};

TEST_P(GameWithAndWithoutWindow, SavesTheSameBytesAfterEveryRound) {
  const Setting& s = GetParam();
  NullFrontend nothing;
  setFrontend(&nothing);
  const std::vector<std::string> withoutScreen = playRounds(s, scratch_.path());

  MDIForm1 frame;
  QuietWindowFrontend window;
  window.setParentWidget(&frame);
  setFrontend(&window);
  frame.mainWindow()->Timer1->stop();
  ASSERT_TRUE(LoadSprites());
  frame.show();
  frame.mainWindow()->show();
  QApplication::processEvents();
  const std::vector<std::string> inTheWindow = playRounds(s, scratch_.path());
  if (!s.fogOfWar) EXPECT_TRUE(game.ShowAIMoves) << "the moves were drawn";

  expectSameRounds(withoutScreen, inTheWindow);
}

INSTANTIATE_TEST_SUITE_P(Games, GameWithAndWithoutWindow,
                         ::testing::Values(Setting{"RandomGameMovesShown", false, false},
                                           Setting{"RandomGameUnderFog", false, true},
                                           Setting{"TwoRiversMovesShown", true, false},
                                           Setting{"TwoRiversUnderFog", true, true}),
                         [](const ::testing::TestParamInfo<Setting>& info) { return info.param.name; });

}  // namespace
