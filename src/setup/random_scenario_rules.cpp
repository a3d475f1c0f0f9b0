#include "setup/random_scenario_rules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "setup/clean_slate.h"
#include "setup/random_phases.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/new_game_reset.h"
#include "state/unit_slots.h"
#include "turn/range_overlay.h"

namespace {

inline constexpr int kTemplatePeoples = 5;
inline constexpr std::size_t kShortestAddress = 3;

struct TemplateRegime {
  const char* name;
  int32_t colour;
  int32_t people;
  const char* textColour;
};

const TemplateRegime kTemplates[kMaxRegimes] = {
    {"Groschken Empire", 2, 1, "0"},        {"Atlantic Empire", 4, 2, "16777215"},
    {"Merchant Federation", 6, 3, "16777215"}, {"Holy Empire", 7, 4, "16777215"},
    {"Domaine de Louis", 8, 5, "0"},        {"Pacifist Empire", 9, 3, "16777215"},
    {"Dark Empire", 10, 1, "0"},            {"Universal Nation", 11, 2, "0"},
    {"Il Cooperativo", 12, 4, "0"},         {"Dritte Reich", 13, 1, "16777215"},
};

int countNames(const Table<std::string, kMaxNames>& list) {
  int n = 0;
  for (int i = 1; i <= kMaxNames; ++i) n += list[i].size() >= 2 ? 1 : 0;
  return n;
}

void resetAndSeed(int32_t seed) {
  resetRandom();
  randomize(seed);
}

void setRelations(GameState& g, bool alliedAI) {
  for (int i = 1; i <= g.RegimeCount; ++i) {
    for (int j = 1; j <= g.RegimeCount; ++j) {
      g.RegimeRelation[i][j] = 0;
      if (alliedAI && i != j && g.RegimeAI[i] == 1 && g.RegimeAI[j] == 1) g.RegimeRelation[i][j] = 1;
      // Locked: diplomacy cannot change a relation of a random game.
      g.RegimeRelationCost[i][j] = 999;
    }
  }
}

// The checks of the players and game options; the text of the last one that
// fails, or an empty text.
std::string lastFailingCheck(const GameState& g) {
  int humans = 0;
  int missingAddresses = 0;
  for (int r = 1; r <= g.RegimeCount; ++r) {
    if (g.RegimeAI[r] != 0) continue;
    ++humans;
    if (g.RegimeEmail[r].size() < kShortestAddress) ++missingAddresses;
  }
  std::string failure;
  if (humans == 0) failure = "You must at least select 1 human player.";
  if (g.PlayByEmail == 1 && humans == 1) failure = "No PBEM possible with only 1 human player.";
  if (g.PlayByEmail == 1 && missingAddresses > 0)
    failure = "One of human email adresses not known. Not possible in PBEM.";
  if (g.FogOfWar == 1 && g.ShowAIMoves) failure = "You cannot show AI moves if Fog Of War is on";
  if (g.FogOfWar == 1 && g.AnalysisMode) failure = "You cannot do Analysis if Fog of War is on";
  return failure;
}

// The victory population and a game not yet begun.
void closeRandomScenario() {
  int64_t population = 0;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      if (game.HexPopulation[x][y] > 0) population += game.HexPopulation[x][y];
  game.GameEndPop = floorToInt(static_cast<double>(population) * 0.8);
  game.CurrentRegime = 0;
  game.Turn = 0;
  game.SelX = 0;
  game.SelY = 0;
  // The counters and THQ numbers that the first map drawing, or a load of the
  // saved game, would give the new units: a saved random game then loads
  // back to the very same file.
  updateAllUnitStats();
}

struct Settings {
  double mapSize;
  double landShare;
  int32_t seed;
  bool alliedAI;
  bool realRandomStartTowns;
  int64_t startTownDrawLimit;
};

// The phases, once every check has passed. False when one could not finish.
bool buildScenario(const Settings& s) {
  TownNames names;
  makeRandomLand(s.mapSize, s.landShare, names);

  StartTownSearch search;
  search.fromClock = s.realRandomStartTowns && s.seed > 0;
  search.seed = s.seed;
  search.drawLimit = s.startTownDrawLimit;
  for (int32_t r = 1; r <= game.RegimeCount; ++r) {
    const HexXY town = placeStartTown(r, search, names);
    if (town.x == 0) return false;
    if (!giveStartingForces(r, town.x, town.y)) return false;
  }

  makeRandomRoads();
  closeRandomScenario();
  return true;
}

// What the boxes and the press wrote into the window's game, by the game's
// names: all the new game takes from it.
struct BoxChoices : GameOptions {
  int32_t RegimeCount = 0;
};

BoxChoices boxChoices(const GameState& opened) {
  BoxChoices choices;
  static_cast<GameOptions&>(choices) = opened;
  choices.RegimeCount = opened.RegimeCount;
  return choices;
}

void giveBoxChoices(const BoxChoices& choices, GameState& g) {
  static_cast<GameOptions&>(g) = choices;
  g.RegimeCount = choices.RegimeCount;
}

// The game made as the window's own was made at the opening, with what the
// boxes and the press wrote into that one.
void takeOpenedGame(const ScenarioRules& base, const BoxChoices& choices, bool alliedAI) {
  onlyclear();
  clearRangeOverlay();
  takeScenarioRules(base, game);
  fillGraphicsSetTables();
  dotempregs(game);
  giveBoxChoices(choices, game);
  setRelations(game, alliedAI);
  game.ScenarioFlag3 = false;
}

}  // namespace

void dotempregs(GameState& g) {
  for (int r = 1; r <= kMaxRegimes; ++r) {
    const TemplateRegime& t = kTemplates[r - 1];
    g.RegimeName[r] = t.name;
    g.RegimeBaseHexSprite[r] = t.colour;
    g.RegimePeople[r] = t.people;
    g.RegimePortraitSet[r] = t.people;
    g.RegimeTextColour[r] = t.textColour;
    g.RegimePP[r] = 20;
    g.RegimeFormationName[r] = "Bataljon";
  }
  g.RegimeCount = kMaxRegimes;
}

bool rulesFitRandomGames(const GameState& g) {
  if (g.TypeCount < 2) return false;
  for (int t = 1; t <= 2; ++t)
    if (g.TypeTheater[t] != kLand || g.TypeCost[t] < 1) return false;
  if (g.PeopleCount < kTemplatePeoples) return false;
  for (int p = 1; p <= kTemplatePeoples; ++p) {
    if (g.PeopleName[p].size() < 2) return false;
    if (countNames(g.PeopleFirstName[p]) == 0 || countNames(g.PeopleLastName[p]) == 0) return false;
  }
  return true;
}

bool RandomScenarioRules::open() {
  close();
  bool reported = false;
  try {
    base = readScenarioRules(programFolder() / "scenarios" / kBaseScenario);
    // The read has said what was wrong with the file.
    reported = !base;
  } catch (const PlatformError&) {
    base.reset();
  }
  if (base) {
    makeOpened();
    if (rulesFitRandomGames(*opened)) return true;
  }
  // Without its rules a random game would have units of types that do not
  // exist and towns that build nothing: generate nothing.
  close();
  if (!reported)
    frontend().message(std::string("Random games take their rules from scenarios/") + kBaseScenario +
                       ", which cannot be used. No random game can be made.");
  return false;
}

void RandomScenarioRules::makeOpened() {
  // The old one goes first: never two of them beside the game.
  options.target = nullptr;
  opened.reset();
  opened = std::make_unique<GameState>();
  takeScenarioRules(*base, *opened);
  dotempregs(*opened);
  options.target = opened.get();
}

void RandomScenarioRules::close() {
  options.target = nullptr;
  opened.reset();
  base.reset();
}

void RandomScenarioRules::fill() {
  options.fill();
  options.state().AIProductionBonus = options.Check4 ? 1 : 0;
}

RandomOutcome RandomScenarioRules::Command1_Click() {
  const std::optional<int32_t> seed = typedWholeNumber(Text3);
  if (!seed) {
    frontend().message("Random Override must be a whole number between -2147483648 and 2147483647");
    return RandomOutcome::Refused;
  }
  if (*seed > 0) resetAndSeed(*seed);

  const double mapSize = leadingNumber(Text1);
  if (mapSize < 10 || mapSize > 100) {
    frontend().message("Map size between 10-100");
    return RandomOutcome::Refused;
  }
  const double landShare = leadingNumber(Text2);
  if (landShare < 10 || landShare > 100) {
    frontend().message("Land% between 10-100");
    return RandomOutcome::Refused;
  }
  GameState& g = options.state();
  if (option >= 1 && option <= kMaxRegimes) g.RegimeCount = option;
  if (g.RegimeCount + 2 > (mapSize + landShare) / 10) {
    frontend().message("To many regimes for the land%, map size setting. Max regimes allowed is " +
                       numberText(floorToInt((mapSize + landShare) / 10) - 2));
    return RandomOutcome::Refused;
  }
  setRelations(g, Check5);
  const std::string failure = lastFailingCheck(g);
  g.ScenarioFlag3 = false;
  if (!failure.empty()) {
    frontend().message(failure);
    return RandomOutcome::Refused;
  }

  // A generation that cannot finish leaves the game as before the press, for
  // the next press or a cancel; no half scenario to build on. The window's
  // game, once its choices are read, is needed no more: its memory keeps
  // that copy, so that with the game two states are alive at most.
  std::optional<BoxChoices> choices;
  std::unique_ptr<GameState> gameBefore;
  if (opened) {
    choices = boxChoices(*opened);
    options.target = nullptr;
    gameBefore = std::move(opened);
    *gameBefore = game;
  } else {
    gameBefore = std::make_unique<GameState>(game);
  }
  const Form7Fields form7Before = form7;
  if (choices) takeOpenedGame(*base, *choices, Check5);
  if (!buildScenario({mapSize, landShare, *seed, Check5, Check7, startTownDrawLimit})) {
    game = *gameBefore;
    form7 = form7Before;
    // Gone before the window's game is made again: two states at most.
    gameBefore.reset();
    if (choices) {
      makeOpened();
      giveBoxChoices(*choices, *opened);
    }
    return RandomOutcome::Stopped;
  }
  if (choices) {
    // Nothing of the game before stays beside the new one, and the pictures
    // follow its folders.
    clearRulesBesideGame();
    frontend().scenarioLoaded();
    close();
  }
  form18key = true;
  return RandomOutcome::Generated;
}

void RandomScenarioRules::Command2_Click() {
  form18key = true;
  form18cancel = true;
  close();
}
