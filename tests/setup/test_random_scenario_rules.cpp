/*
 * Checks what the Random Scenario window's Start press does against the fixture's shared `game`
 * and `ui`: which single message it shows for bad settings, and what a successful generation
 * leaves behind. A table of cases drives one test. Each case resets the rules with
 * `setUpRandomRules`, sets the game's mode flags and e-mail addresses, then presses Start with a
 * `Press`. Other tests check the template regimes, allied relations, how the override is rounded,
 * clock-seeded start towns and the closing totals. The last test calls `rulesFitRandomGames` on
 * the base rules with one part broken at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "random_fixture.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"

namespace {

// One table row. `message` is the only text expected on screen after the press, and null means the
// press must generate. `mail` fills `RegimeEmail` from regime 1 upward.
struct CheckCase {
  const char* what;
  Press press;
  int pbem = 0, fog = 0;
  bool showAIMoves = false, analysis = false;
  std::vector<std::string> mail;  // RegimeEmail of regimes 1..
  const char* message;            // nullptr: the scenario is generated
};

// Where two checks would both fail, the row names only the first, so the rows also fix the order
// of the checks. The 10 x 10 row refuses even one regime; by the limit `manySettings` uses, (10 +
// 10) / 10 - 2 = 0. "100.4" is refused although it would round to 100. The address "ab" counts as
// unknown and "abc" passes. The last override is one past the largest 32-bit value.
const CheckCase kCheckCases[] = {
    {"map size 9", {.size = "9"}, 0, 0, false, false, {}, "Map size between 10-100"},
    {"map size 101", {.size = "101"}, 0, 0, false, false, {}, "Map size between 10-100"},
    {"map size 100.4 is compared before rounding", {.size = "100.4"}, 0, 0, false, false, {},
     "Map size between 10-100"},
    {"empty map size", {.size = ""}, 0, 0, false, false, {}, "Map size between 10-100"},
    {"size and land both wrong: only the size is said", {.size = "5", .land = "5"}, 0, 0, false, false, {},
     "Map size between 10-100"},
    {"land 9", {.land = "9"}, 0, 0, false, false, {}, "Land% between 10-100"},
    {"land 100.5", {.land = "100.5"}, 0, 0, false, false, {}, "Land% between 10-100"},
    {"eight regimes on the first settings", {.regimes = 8}, 0, 0, false, false, {},
     "To many regimes for the land%, map size setting. Max regimes allowed is  7"},
    {"seven regimes pass", {.regimes = 7}, 0, 0, false, false, {}, nullptr},
    {"land 55: seven fail with six", {.land = "55", .regimes = 7}, 0, 0, false, false, {},
     "To many regimes for the land%, map size setting. Max regimes allowed is  6"},
    {"land 55: six pass", {.land = "55", .regimes = 6}, 0, 0, false, false, {}, nullptr},
    {"smallest map and land: none allowed", {.size = "10", .land = "10", .regimes = 1}, 0, 0, false, false, {},
     "To many regimes for the land%, map size setting. Max regimes allowed is  0"},
    {"regime check before the player checks", {.regimes = 8, .computers = {1, 2, 3, 4, 5, 6, 7, 8}}, 1, 0, false,
     false, {}, "To many regimes for the land%, map size setting. Max regimes allowed is  7"},
    {"every regime in play a computer", {.regimes = 3, .computers = {1, 2, 3}}, 0, 0, false, false, {},
     "You must at least select 1 human player."},
    {"rows past the count do not matter", {.regimes = 2, .computers = {3, 4}}, 0, 0, false, false, {}, nullptr},
    {"e-mail game without humans: only the human message", {.regimes = 2, .computers = {1, 2}}, 1, 0, false,
     false, {}, "You must at least select 1 human player."},
    {"e-mail game, one human with an address", {.regimes = 2, .computers = {2}}, 1, 0, false, false, {"me@x"},
     "No PBEM possible with only 1 human player."},
    {"e-mail game, one human without: the later text wins", {.regimes = 2, .computers = {2}}, 1, 0, false, false,
     {}, "One of human email adresses not known. Not possible in PBEM."},
    {"e-mail game, two humans, one without address", {.regimes = 2}, 1, 0, false, false, {"a@b.c", "ab"},
     "One of human email adresses not known. Not possible in PBEM."},
    {"e-mail game, two humans with addresses", {.regimes = 2}, 1, 0, false, false, {"a@b.c", "abc"}, nullptr},
    {"fog with shown moves and analysis: analysis wins", {}, 0, 1, true, true, {},
     "You cannot do Analysis if Fog of War is on"},
    {"fog with shown moves", {}, 0, 1, true, false, {}, "You cannot show AI moves if Fog Of War is on"},
    {"fog alone passes", {}, 0, 1, false, false, {}, nullptr},
    {"an override past 32 bits", {.seed = "2147483648"}, 0, 0, false, false, {},
     "Random Override must be a whole number between -2147483648 and 2147483647"},
};

// A fresh `RandomScenarioRules` and reset rules for every row keep a generated game from one row
// out of the next.
TEST_F(RandomScenarioTest, StartShowsOneMessageForTheChecksInTheirOrder) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.what);
    setUpRandomRules();
    ui.clearShown();
    game.PlayByEmail = c.pbem;
    game.FogOfWar = c.fog;
    game.ShowAIMoves = c.showAIMoves;
    game.AnalysisMode = c.analysis;
    // Set so that a successful press can be seen to clear it.
    game.ScenarioFlag3 = true;
    // Regimes are numbered from 1, so the address at index `i` belongs to regime `i + 1`.
    for (std::size_t i = 0; i < c.mail.size(); ++i) game.RegimeEmail[i + 1] = c.mail[i];
    RandomScenarioRules rules;
    const RandomOutcome outcome = pressStart(rules, c.press);
    if (c.message == nullptr) {
      EXPECT_EQ(outcome, RandomOutcome::Generated);
      EXPECT_TRUE(ui.messages().empty());
      // `form18key` set means the window closed after generating; a refusal leaves it unset.
      EXPECT_TRUE(rules.form18key);
      EXPECT_FALSE(game.ScenarioFlag3);
      continue;
    }
    EXPECT_EQ(outcome, RandomOutcome::Refused);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(rules.form18key);
    // No units, so the refusal stopped before the forces were made.
    EXPECT_EQ(game.UnitCount, 0) << "nothing is generated";
  }
}

// A refusal at the player checks comes after the regime count and relations are written, but
// before any map or victory population. The same rules object then generates once the one bad flag
// is cleared, so the refused press leaves nothing in the way of the next.
TEST_F(RandomScenarioTest, AFailedPlayerCheckLeavesTheGameUnbuiltAndTheDialogOpen) {
  game.FogOfWar = 1;
  game.AnalysisMode = true;
  game.ScenarioFlag3 = true;
  RandomScenarioRules rules;
  ASSERT_EQ(pressStart(rules, {.regimes = 3}), RandomOutcome::Refused);
  EXPECT_EQ(game.RegimeCount, 3) << "the count is set before the checks";
  EXPECT_FALSE(game.ScenarioFlag3);
  EXPECT_EQ(game.RegimeRelationCost[1][3], 999);
  EXPECT_EQ(game.MapWidth, 10) << "no map was made";
  EXPECT_EQ(game.GameEndPop, 0);
  game.AnalysisMode = false;
  ui.clearShown();
  EXPECT_EQ(rules.Command1_Click(), RandomOutcome::Generated) << "the next press runs the whole generator";
}

// Both `RegimePeople` and `RegimePortraitSet` are checked against the same `people` column.
TEST_F(RandomScenarioTest, TemplateRegimesAreTheTenReadyMadeOnes) {
  const std::vector<std::string> names = {"Groschken Empire", "Atlantic Empire", "Merchant Federation",
                                          "Holy Empire",      "Domaine de Louis", "Pacifist Empire",
                                          "Dark Empire",      "Universal Nation", "Il Cooperativo",
                                          "Dritte Reich"};
  const int colour[] = {2, 4, 6, 7, 8, 9, 10, 11, 12, 13};
  const int people[] = {1, 2, 3, 4, 5, 3, 1, 2, 4, 1};
  const char* text[] = {"0", "16777215", "16777215", "16777215", "0", "16777215", "0", "0", "0", "16777215"};
  EXPECT_EQ(game.RegimeCount, 10);
  for (int r = 1; r <= 10; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(game.RegimeName[r], names[r - 1]);
    EXPECT_EQ(game.RegimeBaseHexSprite[r], colour[r - 1]);
    EXPECT_EQ(game.RegimePeople[r], people[r - 1]);
    EXPECT_EQ(game.RegimePortraitSet[r], people[r - 1]);
    EXPECT_EQ(game.RegimeTextColour[r], text[r - 1]);
    EXPECT_EQ(game.RegimePP[r], 20);
    EXPECT_EQ(game.RegimeFormationName[r], "Bataljon");
    EXPECT_EQ(game.RegimeAI[r], 0);
    EXPECT_EQ(game.RegimeEmail[r], "");
  }
}

// Only the pair of computer regimes, 2 and 3, is at peace; regime 1, played by a person, and every
// diagonal entry stay at 0. Every cost is 999, either way.
TEST_F(RandomScenarioTest, AlliedComputersAreAtPeaceAndEveryRelationIsLocked) {
  generate({.regimes = 3, .computers = {2, 3}, .allied = true});
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const bool peace = (i == 2 && j == 3) || (i == 3 && j == 2);
      EXPECT_EQ(game.RegimeRelation[i][j], peace ? 1 : 0) << i << "," << j;
      EXPECT_EQ(game.RegimeRelationCost[i][j], 999) << i << "," << j;
    }
  }
  // The same setup without `allied` leaves the two computers at war.
  generate({.regimes = 3, .computers = {2, 3}, .allied = false});
  EXPECT_EQ(game.RegimeRelation[2][3], 0);
}

// Returns a copy, so the next `generate` cannot change a snapshot already taken.
HexTable<int32_t> landscapeOf() { return game.HexLandscape; }

// The override is rounded half to even: 2.5 seeds like 2 and 3.5 like 4. The two resulting maps
// must differ.
TEST_F(RandomScenarioTest, TheOverrideIsRoundedHalvesToEvenAndDecidesTheMap) {
  generate({.seed = "2.5"});
  const auto a = landscapeOf();
  generate({.seed = "2"});
  EXPECT_EQ(landscapeOf(), a) << "2.5 seeds with 2";
  generate({.seed = "3.5"});
  const auto b = landscapeOf();
  generate({.seed = "4"});
  EXPECT_EQ(landscapeOf(), b) << "3.5 seeds with 4";
  EXPECT_NE(a, b);
}

// A start town is a hex its regime owns whose first unit is an SHQ. Towns are listed by regime,
// then x, then y.
std::vector<HexXY> startTowns() {
  std::vector<HexXY> towns;
  for (int r = 1; r <= game.RegimeCount; ++r)
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y)
        if (game.HexOwner[x][y] == r && game.HexUnit[x][y][1] > 0 && game.UnitSHQSlot[game.HexUnit[x][y][1]] > 0)
          towns.push_back({x, y});
  return towns;
}

// The seeded run gives the reference positions. With the box checked, up to four runs allow for
// the clock landing the towns in the same place by chance.
TEST_F(RandomScenarioTest, RealRandomStartTownsKeepTheIslandsAndMoveTheStartTowns) {
  generate({.seed = "11", .regimes = 3});
  const std::vector<HexXY> seeded = startTowns();
  ASSERT_EQ(seeded.size(), 3u);
  // Island towns are the neutral ones: the same with the box checked.
  auto islandTowns = [] {
    std::vector<std::pair<HexXY, std::string>> towns;
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y)
        if (game.HexPopulation[x][y] > 0 && game.HexOwner[x][y] == 0) towns.push_back({{x, y}, game.HexName[x][y]});
    return towns;
  };
  const auto islands = islandTowns();
  bool moved = false;
  for (int run = 0; run < 4 && !moved; ++run) {
    generate({.seed = "11", .regimes = 3, .realRandomStartTowns = true});
    moved = startTowns() != seeded;
    // A start town may take an island town's hex; compare the rest.
    for (const auto& town : islands) {
      // A start town that took an island town's hex is no longer neutral, so only hexes still
      // unowned are compared.
      if (game.HexOwner[town.first.x][town.first.y] != 0) continue;
      EXPECT_EQ(game.HexName[town.first.x][town.first.y], town.second);
    }
  }
  EXPECT_TRUE(moved) << "the clock seeds the start towns";
}

// The victory population is eight tenths of the summed positive hex populations; for example, 6000
// people give 4800. The other checks show the game is left unstarted: turn, selection, current
// regime and edit mode are all zero.
TEST_F(RandomScenarioTest, ClosingSetsTheVictoryPopulationAndAGameNotYetBegun) {
  generate({.seed = "21", .regimes = 2, .computers = {2}});
  int64_t population = 0;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) population += std::max(0, game.HexPopulation[x][y]);
  EXPECT_GT(population, 5000);
  EXPECT_EQ(game.GameEndPop, population * 8 / 10);
  EXPECT_EQ(game.Turn, 0);
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_EQ(game.SelX, 0);
  EXPECT_EQ(game.SelY, 0);
  EXPECT_EQ(game.EditMode, 0);
  EXPECT_EQ(game.RegimeCount, 2);
}

// `setUpRandomRules` comes before each break, so each refusal has a single cause: type 1 cost,
// type 2 theater, a people's officer names, a people's name, or too few types.
TEST(RandomRules, BaseRulesAreRefusedWithoutLandTypesOrPeoples) {
  setUpRandomRules();
  EXPECT_TRUE(rulesFitRandomGames(game));
  game.TypeCost[1] = 0;
  EXPECT_FALSE(rulesFitRandomGames(game)) << "every start town builds type 1";
  setUpRandomRules();
  game.TypeTheater[2] = 1;
  EXPECT_FALSE(rulesFitRandomGames(game));
  setUpRandomRules();
  game.PeopleLastName[5] = {};
  EXPECT_FALSE(rulesFitRandomGames(game)) << "officers need names";
  setUpRandomRules();
  game.PeopleName[3].clear();
  EXPECT_FALSE(rulesFitRandomGames(game));
  setUpRandomRules();
  game.TypeCount = 1;
  EXPECT_FALSE(rulesFitRandomGames(game));
}

}  // namespace
