/*
 * Runs whole computer turns through doAI on maps drawn as rows of characters and checks what each
 * turn leaves: the AI log header and the status line, the front areas copied onto units, when the
 * intro sound plays, how many random draws a turn uses, an attack on a surrounded town, a turn
 * replayed from the same state and seed, and a map larger than fixed tables would hold. Each test
 * sets up the global game and ai state through the map builder helpers before calling doAI. A
 * ScriptedFrontend records the interface calls the turn makes, and hooks on it let a test read the
 * state at the moment of a call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_turn.h"
#include "platform/random.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/sounds.h"
#include "support/ai_front_fixture.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"

namespace {

using Kind = ScriptedFrontend::Kind;

// Three regimes on two shores: regime 1 holds two towns in the west, regime 2
// one beside them and one across the water, regime 3 the south-east.
const std::vector<std::string> kThreeRegimes = {
    "1111111222~~~~22", "1A11111222~~~B22", "1111111222~~~~22", "11111112B2~~~~22",
    "111111122222~~22", "1111111222222~~2", "11111113333333~~", "1A11111333333333",
    "1111111333C33333", "1111111333333333", "1111111333333333", "1111111333333333",
};

// Regime 1 is the one whose turn doAI plays in these tests, so its name is the one the header and
// status line show.
void addTestRegimeNames() {
  game.RegimeName[1] = "Norland";
  game.RegimeName[2] = "Sudmark";
  game.RegimeName[3] = "Ostwald";
}

void populate() {
  buildAiMap(kThreeRegimes);
  addTestRegimeNames();
}

void placeArmies() {
  // The loop below takes these in order: the six formations of column 3, at rows 1, 3, 5, 7, 9 and
  // 11, get 30, 5, 12, 40, 8 and 20.
  const int strengths[] = {30, 5, 12, 40, 8, 20, 3};
  int k = 0;
  for (int y = 1; y <= 11; y += 2) placeAiFormation(1, 3, y, strengths[k++ % 7]);
  placeAiFormation(1, 6, 6, 25);
  placeAiTHQ(1, 2, 3);
  placeAiTHQ(1, 2, 9);
  placeAiTHQ(1, 3, 9);
  placeAiWing(1, 4, 4);
  placeAiFleet(1, 13, 6);
  for (int y = 1; y <= 6; y += 2) placeAiFormation(2, 9, y, 15);
  placeAiFormation(2, 15, 2, 20);
  for (int x = 9; x <= 15; x += 3) placeAiFormation(3, x, 9, 10);
}

// Regime 2 owns the whole map, so regime 1 has no towns, areas or units; its turn still writes the
// three-line header and sets, then clears, the status line.
TEST(ComputerTurn, EvenARegimeWithNothingWritesItsHeaderAndLeavesTheStatusLineEmpty) {
  ScriptedFrontend ui;
  buildAiMap(std::vector<std::string>(10, std::string(12, '2')));
  addTestRegimeNames();
  doAI();
  const auto log = ui.aiLog();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "**************");
  EXPECT_EQ(log[1], "AI: Norland");
  EXPECT_EQ(log[2], "**************");
  const auto lines = ui.callsOf(Kind::StatusLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "AI FOR Norland");
  EXPECT_EQ(lines[1].text, "");
  EXPECT_EQ(ui.count(Kind::ProcessEvents), 5);
  EXPECT_FALSE(ui.called(Kind::Message)) << "a computer turn opens no window";
}

TEST(ComputerTurn, TheStatusLineNamesTheRegimeWhileTheStepsRun) {
  ScriptedFrontend ui;
  populate();
  std::vector<std::string> seen;
  // Each time the turn lets events through, the hook records the status line as it stands; all
  // five readings carry the name, so the line is cleared only after the last.
  ui.hooks[Kind::ProcessEvents] = [&](const ScriptedFrontend::Call&) { seen.push_back(ui.statusLine()); };
  doAI();
  EXPECT_EQ(seen, std::vector<std::string>(5, "AI FOR Norland"));
}

TEST(ComputerTurn, EachFormationKeepsTheAreasOfItsFrontAndOtherRegimesKeepTheirs) {
  populate();
  placeArmies();
  // A regime 2 formation given a front and areas by hand; the turn is regime 1's, so these must
  // come through unchanged.
  const int32_t foreign = placeAiFormation(2, 9, 7, 15);
  game.UnitFront[foreign] = 1;
  game.UnitFrontOwnArea[foreign] = 6;
  game.UnitFrontEnemyArea[foreign] = 7;
  doAI();
  int withFront = 0;
  // Every regime 1 unit the turn put on a front must carry that front's own and enemy areas from
  // the ai tables.
  for (int32_t u = 1; u <= game.UnitCount; ++u) {
    if (game.UnitRegime[u] != 1 || game.UnitFront[u] == 0) continue;
    ++withFront;
    EXPECT_EQ(game.UnitFrontOwnArea[u], ai.FrontOwnArea[game.UnitFront[u]]) << u;
    EXPECT_EQ(game.UnitFrontEnemyArea[u], ai.FrontEnemyArea[game.UnitFront[u]]) << u;
  }
  EXPECT_GE(withFront, 8);
  EXPECT_EQ(game.UnitFrontOwnArea[foreign], 6);
  EXPECT_EQ(game.UnitFrontEnemyArea[foreign], 7);
}

TEST(ComputerTurn, TheIntroSoundPlaysOnlyWhenNobodyPlaysAndSoundIsOn) {
  for (const auto& [allComputers, soundOff, plays] :
       {std::tuple{false, 0, false}, {true, 0, true}, {true, 1, false}}) {
    ScriptedFrontend ui;
    populate();
    soundFile(Sound::Intro) = "intro.wav";
    // Regime 1 is always computer-run; the other two only when allComputers is set, so the first
    // case has human players.
    for (int32_t r = 1; r <= 3; ++r) game.RegimeAI[r] = (r == 1 || allComputers) ? 1 : 0;
    game.SoundOff = soundOff;
    doAI();
    const auto sounds = ui.sounds();
    EXPECT_EQ(sounds, plays ? std::vector<std::filesystem::path>{"intro.wav"} : std::vector<std::filesystem::path>{})
        << allComputers << soundOff;
  }
}

TEST(ComputerTurn, ATurnTakesExactlyOneDraw) {
  populate();
  placeArmies();
  // The officers of new units draw too: with the unit table full, none is made.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] == 0) game.UnitRegime[u] = 9;
  game.HexOwner[16][12] = 0;  // a neutral town: no research this turn
  game.HexPopulation[16][12] = 500;
  // Seeding with 41, the second draw is kept; after reseeding, a turn that used exactly one draw
  // leaves that same value as the next draw.
  randomize(41);
  rnd();
  const double second = rnd();
  randomize(41);
  doAI();
  EXPECT_EQ(rnd(), second);
}

// Regime 2's town at (6,3) in a ring of its own land, with regime 1's land
// all round the ring. The ring is the town's area; regime 1's brigade stands
// three hexes from the town, too far to attack it from there.
TEST(ComputerTurn, ABrigadeThatStepsIntoTheRingOfASurroundedTownAttacksItFromThere) {
  ScriptedFrontend ui;
  buildAiMap({"111111111", "111112211", "1A112B211", "111112211", "111111111"});
  seeWholeMap();
  const int32_t brigade = placeAiFormation(1, 3, 3, 20);
  game.UnitMP[brigade] = 10;
  placeAiFormation(2, 6, 3, 1);
  // The owners before the turn, to show afterwards that the attacker's hex was regime 2's ring
  // land.
  const auto startOwner = game.HexOwner;

  // Where the attackers stand when the battle begins.
  std::vector<std::pair<HexXY, int32_t>> attackers;
  // The hook reads the attackers only while OrderAttack is 1, recording each attacker's hex and
  // the unit in its slot there.
  ui.hooks[Kind::CenterMap] = [&](const ScriptedFrontend::Call&) {
    if (game.OrderAttack != 1) return;
    for (int32_t k = 1; k <= game.AttackerCount; ++k) {
      const HexXY at{game.AttackerX[k], game.AttackerY[k]};
      attackers.push_back({at, game.HexUnit[at.x][at.y][game.AttackerSlot[k]]});
    }
  };
  recordFights();
  doAI();
  setAIBattleReport(nullptr);

  EXPECT_EQ(fightLog().opened, 1);
  ASSERT_EQ(attackers.size(), 1u);
  const auto [from, unit] = attackers[0];
  EXPECT_EQ(unit, brigade);
  EXPECT_EQ(startOwner[from.x][from.y], 2) << "a hex of the ring, taken by the move";
  EXPECT_EQ(calcHexDistance(from.x, from.y, 6, 3), 1);
  EXPECT_EQ(game.HexOwner[6][3], 1) << "the town falls";
}

// What a turn leaves: the saved game, the working maps, the tables and the log.
struct Outcome {
  std::string saved;
  std::vector<int32_t> hexes;
  std::vector<int32_t> tables;
  std::vector<std::string> log;
  // Defaulted equality compares all four members, so one EXPECT_EQ checks the whole turn.
  bool operator==(const Outcome&) const = default;
};

// Restores the given state and seed, plays one turn with a fresh frontend, and gathers the saved
// game, the per-hex working maps, the area, pair and front tables, and the log.
Outcome playOnce(const GameState& start, const AiState& startAi, double seed) {
  ScriptedFrontend ui;
  game = start;
  ai = startAi;
  randomize(seed);
  doAI();
  Outcome out;
  out.saved = writeScenario(game);
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      out.hexes.insert(out.hexes.end(), {game.HexArea[x][y], game.HexRangeCost[x][y], ai.HexLandmass[x][y],
                                         ai.HexAreaInfluence[x][y]});
  // From area 0, so row and column 0 of the pair tables are compared too.
  for (int a = 0; a <= ai.AreaCount; ++a) {
    out.tables.insert(out.tables.end(), {ai.AreaX[a], ai.AreaY[a], ai.AreaValue[a], ai.AreaSide[a],
                                         ai.AreaOwnStrength[a], ai.AreaTargetValue[a], ai.AreaImportance[a]});
    for (int b = 0; b <= ai.AreaCount; ++b)
      out.tables.insert(out.tables.end(), {ai.AreaAdjLand(a, b), ai.AreaAdjSea(a, b), ai.AreaAdjCoast(a, b),
                                           ai.AreaDistLand(a, b), ai.AreaDistSea(a, b)});
  }
  for (int f = 1; f <= ai.FrontCount; ++f)
    out.tables.insert(out.tables.end(), {ai.FrontOwnArea[f], ai.FrontEnemyArea[f], ai.FrontPosture[f],
                                         ai.FrontNeed[f], ai.FrontStrengthShare[f], ai.FrontStrengthSum[f]});
  out.log = ui.aiLog();
  return out;
}

TEST(ComputerTurn, TheSameGameAndSeedGiveTheSameTurn) {
  populate();
  placeArmies();
  // Snapshots taken before any turn, so both runs start from the same state.
  const auto start = std::make_unique<GameState>(game);
  const auto startAi = std::make_unique<AiState>(ai);
  const Outcome first = playOnce(*start, *startAi, 7);
  const Outcome second = playOnce(*start, *startAi, 7);
  EXPECT_EQ(first, second);
  // The turn must change the save, or the equality above could hold without testing anything.
  EXPECT_NE(first.saved, writeScenario(*start)) << "the turn changed the game";
  EXPECT_GT(first.log.size(), 20u);
}

// Nine hundred towns in blocks of two by two hexes, the blocks of regimes 1
// and 2 in a checkerboard: more areas and fronts than the game's old fixed
// tables held.
TEST(ComputerTurn, AMapOfManyTownsOutgrowsTheOldTableSizes) {
  // Each two-by-two block has a town in its top-left hex, 30 × 30 = 900 towns; blocks where x/2 +
  // y/2 is even are regime 1's.
  std::vector<std::string> rows(60, std::string(60, '1'));
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool own = (x / 2 + y / 2) % 2 == 0;
      const bool town = x % 2 == 0 && y % 2 == 0;
      rows[size_t(y)][size_t(x)] = town ? (own ? 'A' : 'B') : (own ? '1' : '2');
    }
  ScriptedFrontend ui;
  buildAiMap(rows);
  // Hex (59, 59) is the town of the last block, (29 + 29) even and so regime 1's; areas are
  // numbered column by column, making it area 900.
  const int32_t last = placeAiFormation(1, 59, 59, 10);
  doAI();
  ASSERT_EQ(ai.AreaCount, 900);
  ASSERT_GT(ai.FrontCount, 1000);
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    // Every front pairs one of regime 1's areas with a regime 2 area touching it by land.
    ASSERT_EQ(ai.AreaSide[ai.FrontOwnArea[f]], 1) << f;
    ASSERT_EQ(ai.AreaSide[ai.FrontEnemyArea[f]], 2) << f;
    ASSERT_GT(ai.AreaAdjLand(ai.FrontOwnArea[f], ai.FrontEnemyArea[f]), 0) << f;
  }
  EXPECT_EQ(game.HexArea[59][59], 900);
  EXPECT_EQ(ai.FrontOwnArea[game.UnitFront[last]], 900);
  EXPECT_GT(game.UnitFront[last], 1000);
  EXPECT_EQ(game.UnitFrontOwnArea[last], 900);
  EXPECT_EQ(ai.AreaDistLand(1, 900), ai.AreaDistLand(900, 1));
  EXPECT_EQ(ai.AreaDistLand(1, 900), 58) << "one border for each block along the diagonal";
}

}  // namespace
