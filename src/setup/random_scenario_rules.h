#pragma once
// The Random Scenario window's rules: the game it opens on (a cleared game
// with the rules of the base scenario and ten ready-made regimes), its own
// boxes, and its Start button, which checks the boxes and builds the whole
// scenario. The window shows these fields and passes the player's input on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "scenario_file/import_rules.h"
#include "setup/random_phases.h"
#include "setup/start_game_rules.h"

// The scenario whose rules of play every random game takes.
inline constexpr const char* kBaseScenario = "2PL_Two_Rivers.vh1";

// How a press of "Start Random Game" ended.
enum class RandomOutcome {
  Generated,  // the scenario is built and the window's wait is over
  Refused,    // a message was shown; nothing was generated
  Stopped,    // the generation could not finish: a message, and the game as before the press
};

struct RandomScenarioRules {
  // The shared boxes behave exactly as in the Start Game window: the game
  // options and the rows of regimes.
  StartGameRules options = [] {
    StartGameRules o;
    o.Check1 = false;  // every box starts unchecked in this window
    return o;
  }();

  std::string Text1 = "30";  // "MAPSIZE:"
  std::string Text2 = "60";  // "Approx LAND %:"
  std::string Text3;         // "Random Override:"
  bool Check5 = false;       // "All AI's are allied"
  bool Check7 = false;       // "But real random for start towns"
  int option = 2;            // the selected one of Option1..Option10: the number of regimes

  bool form18key = false;     // the wait is over
  bool form18cancel = false;  // ... because the player cancelled

  // While the window is open, the game stays as it was: the base scenario is
  // read beside it, as an import reads its file, and the window has a game
  // of its own made from it as the opening makes the game (empty, with the
  // base scenario's rules and the template regimes), which the boxes fill
  // from and write into. Start makes the game that way, takes what the boxes
  // wrote and builds on it; meanwhile the window's game is gone and its
  // memory keeps the game as it was before the press, so that only two
  // states are ever alive. A generation that cannot finish puts that game
  // back and makes the window's game again with the same choices. Without
  // them (a caller that made the game itself) the boxes and Start work on
  // the game as it stands.
  std::optional<ScenarioRules> base;
  std::unique_ptr<GameState> opened;

  // Candidates the start-town search draws before a press gives up. No
  // setting of the boxes is known to reach the shipped limit; a smaller one
  // stops a generation halfway, to show what the window does then.
  int64_t startTownDrawLimit = kStartTownDrawLimit;

  // Reads the base scenario under the program folder and makes the window's
  // game. False, after one message, when the base scenario is missing or
  // unfit for a random game: nothing can be generated then.
  bool open();

  // The window filled for the game it opened on: the shared boxes and rows as
  // the Start Game window fills them. The production-bonus box keeps its
  // tick from the last opening, and the new game takes it.
  void fill();

  // "Start Random Game": the checks and, when they pass, the generator.
  RandomOutcome Command1_Click();
  // "Cancel": the window's game goes, the game was never touched.
  void Command2_Click();

private:
  void makeOpened();
  void close();
};

// The ten ready-made regimes of a random game; RegimeCount becomes 10.
void dotempregs(GameState& g);

// True when the rules in the game can carry a random game: unit types 1 and
// 2 are land types with a price, peoples 1 to 5 have names and name lists.
bool rulesFitRandomGames(const GameState& g);
