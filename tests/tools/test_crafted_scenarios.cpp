// The games of the whole-player guards: two regimes at peace, both played by
// the computer, with each other's formations and fleets at and across their
// borders and a garrison of each on the other's land. Each is made from the
// shipped scenario or a random game, crafted here and saved with the game's
// own writer. play_computer_game then plays them for some rounds and checks
// after every turn that neither took the other's land or troops and that no
// stack mixes regimes (tests/tools/CMakeLists.txt). With
// VARNHOLT_CRAFTED_SCENARIOS naming a folder the files are written there for
// those runs; otherwise to a scratch folder, and the test checks that each
// loads back as it was crafted.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "computer_game.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "scenario_file/save_game.h"
#include "scenario_file/scenario_reader.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/remove_hq.h"
#include "state/unit_slots.h"
#include "state_checks.h"
#include "turn/scenario_events.h"
#include "support/scripted_frontend.h"

namespace {

namespace fs = std::filesystem;

// The base scenario's unit types.
constexpr int32_t kRifles = 1, kLorries = 2, kDestroyers = 5, kCargoShips = 6;

struct Placed {
  int32_t unit = 0;
  int32_t regime = 0;
  HexXY hex{};
};

bool isSeaHex(HexXY h) { return game.HexLandscape[h.x][h.y] == kSea; }
bool isOpenLand(HexXY h) {
  const int32_t land = game.HexLandscape[h.x][h.y];
  return land != kSea && land != kMountains;
}
bool emptyHex(HexXY h) { return game.HexUnit[h.x][h.y][1] == 0; }

bool touches(HexXY h, const std::function<bool(HexXY)>& wanted) {
  for (int d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(h.x, h.y, d);
    if (onMap(n.x, n.y) && wanted(n)) return true;
  }
  return false;
}

// The first hex in map order that passes the test; (0, 0) when none does.
HexXY firstHex(const std::function<bool(HexXY)>& wanted) {
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y)
      if (wanted({x, y})) return {x, y};
  return {};
}

bool ownedBy(HexXY h, int32_t regime) { return game.HexOwner[h.x][h.y] == regime; }

// A formation (or fleet) of a regime made as a player makes one, on any hex;
// its production points are given back.
Placed place(int32_t regime, int32_t theater, HexXY at, int32_t slot1Type, int32_t slot2Type) {
  Placed p{0, regime, at};
  if (at.x == 0) return p;
  const int32_t points = game.RegimePP[regime], mode = game.EditMode, current = game.CurrentRegime;
  game.CurrentRegime = regime;
  game.EditMode = 0;
  game.SelX = at.x;
  game.SelY = at.y;
  p.unit = makeFormation(theater);
  game.RegimePP[regime] = points;
  game.EditMode = mode;
  game.CurrentRegime = current;
  if (p.unit == 0) return p;
  game.UnitInfType[p.unit] = slot1Type;
  game.UnitInfQty[p.unit] = 30;
  game.UnitMobType[p.unit] = slot2Type;
  game.UnitMobQty[p.unit] = 4;
  game.UnitReadiness[p.unit] = 100;
  game.UnitXP[p.unit] = 30;
  updateUnitStats(p.unit);
  return p;
}

void makePeace(int32_t a, int32_t b) {
  game.RegimeRelation[a][b] = game.RegimeRelation[b][a] = 1;
  game.RegimeRelationCost[a][b] = game.RegimeRelationCost[b][a] = 999;
}

// What one regime of a pair at peace puts at and on the other's land: a
// garrison on one of the partner's towns and one on its open land beside the
// partner's own formations, a formation on neutral land beside the partner
// (made neutral here when there is none), and a fleet in the unowned water by
// the partner's coast.
std::vector<Placed> besideThePartner(int32_t regime, int32_t partner) {
  std::vector<Placed> placed;
  const auto besidePartnersUnits = [&](HexXY h) {
    return ownedBy(h, partner) && isOpenLand(h) && emptyHex(h) &&
           touches(h, [&](HexXY n) { return game.HexUnit[n.x][n.y][1] > 0 && ownedBy(n, partner); });
  };
  // Where the partner has no free hex of its own, it is given one beside
  // its land.
  const auto partnersOrClaimed = [&](HexXY h) {
    if (h.x != 0) return h;
    h = firstHex([&](HexXY c) {
      return ownedBy(c, 0) && isOpenLand(c) && emptyHex(c) && touches(c, [&](HexXY n) { return ownedBy(n, partner); });
    });
    if (h.x != 0) game.HexOwner[h.x][h.y] = partner;
    return h;
  };
  HexXY town = firstHex([&](HexXY h) {
    return ownedBy(h, partner) && game.HexPopulation[h.x][h.y] > 0 && emptyHex(h);
  });
  if (town.x == 0) town = firstHex(besidePartnersUnits);
  placed.push_back(place(regime, kLand, partnersOrClaimed(town), kRifles, kLorries));
  placed.push_back(place(regime, kLand, partnersOrClaimed(firstHex(besidePartnersUnits)), kRifles, kLorries));
  HexXY neutral = firstHex([&](HexXY h) {
    return ownedBy(h, 0) && isOpenLand(h) && emptyHex(h) && touches(h, [&](HexXY n) { return ownedBy(n, partner); });
  });
  if (neutral.x == 0) {
    neutral = firstHex([&](HexXY h) {
      return ownedBy(h, partner) && isOpenLand(h) && emptyHex(h) && game.HexPopulation[h.x][h.y] == 0 &&
             touches(h, [&](HexXY n) { return ownedBy(n, partner) && isOpenLand(n); });
    });
    if (neutral.x != 0) game.HexOwner[neutral.x][neutral.y] = 0;
  }
  placed.push_back(place(regime, kLand, neutral, kRifles, kLorries));
  const HexXY water = firstHex([&](HexXY h) {
    return isSeaHex(h) && ownedBy(h, 0) && emptyHex(h) && touches(h, [&](HexXY n) { return ownedBy(n, partner); });
  });
  placed.push_back(place(regime, kNaval, water, kDestroyers, kCargoShips));
  return placed;
}

class CraftedScenarios : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    fillGraphicsSetTables();
    if (const char* wanted = std::getenv("VARNHOLT_CRAFTED_SCENARIOS"); wanted != nullptr && *wanted != '\0') {
      folder_ = wanted;
    } else {
      folder_ = fs::temp_directory_path() / ("crafted_scenarios_" + std::to_string(::getpid()));
      scratch_ = true;
    }
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (scratch_) fs::remove_all(folder_);
    setProgramFolder(previous_);
  }

  // Both of a pair at peace have their units at the other's borders; the
  // game is saved and loaded back, and what was crafted is there.
  void craftAndSave(const std::string& name, int32_t a, int32_t b) {
    makePeace(a, b);
    std::vector<Placed> placed = besideThePartner(a, b);
    for (const Placed& p : besideThePartner(b, a)) placed.push_back(p);
    for (size_t i = 0; i < placed.size(); ++i)
      ASSERT_GT(placed[i].unit, 0) << name << ": unit " << i << " of regime " << placed[i].regime << " at "
                                   << placed[i].hex.x << "," << placed[i].hex.y;
    game.SelX = game.SelY = game.SelSlot = 0;
    const fs::path file = folder_ / name;
    ASSERT_TRUE(saveGameTo(file)) << name;

    ASSERT_TRUE(openScenarioFile(file)) << name;
    EXPECT_EQ(game.RegimeRelation[a][b], 1) << name;
    EXPECT_EQ(game.RegimeRelation[b][a], 1) << name;
    for (const Placed& p : placed) {
      EXPECT_EQ(game.UnitRegime[p.unit], p.regime) << name;
      const auto& stack = game.HexUnit[p.hex.x][p.hex.y];
      EXPECT_TRUE(stack[1] == p.unit || stack[2] == p.unit || stack[3] == p.unit) << name;
    }
    const StateCheck whole = checkState(0);
    EXPECT_TRUE(whole.problem.empty()) << name << ": " << whole.name << ": " << whole.problem;
  }

  ScriptedFrontend ui;
  fs::path previous_;
  fs::path folder_;
  bool scratch_ = false;
};

// An event of the round's start that makes a formation of a regime at a hex.
int32_t addFormationEvent(int32_t regime, HexXY at, const std::vector<std::pair<int, int32_t>>& fields) {
  const int32_t e = ++game.EventCount;
  game.EventType[e] = kEventNewFormation;
  game.EventStory[e] = "Reinforcements arrive";
  game.EventData[e][1] = at.x;
  game.EventData[e][2] = at.y;
  game.EventData[e][4] = kLand;
  game.EventData[e][5] = 80;
  game.EventData[e][6] = 30;
  game.EventData[e][13] = regime;
  game.EventData[e][20] = kRifles;
  game.EventData[e][21] = 20;
  for (const auto& [field, value] : fields) game.EventData[e][field] = value;
  return e;
}

// Free open land of a regime whose neighbour in direction 1 is free open land too.
HexXY ownLandBesideOwnLand(int32_t regime) {
  return firstHex([&](HexXY h) {
    const HexXY n = getHexNeighbour(h.x, h.y, 1);
    return ownedBy(h, regime) && isOpenLand(h) && emptyHex(h) && game.HexPopulation[h.x][h.y] == 0 &&
           onMap(n.x, n.y) && ownedBy(n, regime) && isOpenLand(n) && emptyHex(n) && game.HexPopulation[n.x][n.y] == 0;
  });
}

TEST_F(CraftedScenarios, TwoRiversAtPeaceWithEachOthersUnitsAtTheBorders) {
  ui.failOnUnusedAnswers = false;
  randomize(3);
  ASSERT_TRUE(openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"));
  craftAndSave("peace_two_rivers.vh1", 1, 2);
}

TEST_F(CraftedScenarios, ARandomGameOfFourWithOnePairAtPeace) {
  ui.failOnUnusedAnswers = false;
  randomize(5);
  ASSERT_TRUE(openRandomGame("30", "60", 4, "8"));
  // A few rounds first, so that the regimes have spread from their towns.
  everyRegimeComputer(true);
  for (int t = 0; t < 4 * game.RegimeCount; ++t) playNextTurn();
  craftAndSave("peace_random.vh1", 1, 2);
}

// Events of the first round whose formations have a theater, troop types or
// quantities that no formation can have: the game plays on and saves.
TEST_F(CraftedScenarios, TwoRiversWithEventsOfFormationsNoFileKeeps) {
  ui.failOnUnusedAnswers = false;
  randomize(3);
  ASSERT_TRUE(openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"));
  const HexXY at = ownLandBesideOwnLand(1);
  ASSERT_NE(at.x, 0);
  addFormationEvent(1, at, {{4, 9}});
  addFormationEvent(1, at, {{20, game.TypeCount + 1}});
  addFormationEvent(1, at, {{20, kLorries}});
  addFormationEvent(1, at, {{21, -5}});
  addFormationEvent(1, at, {{5, 500}});
  const fs::path file = folder_ / "events_unit_fields.vh1";
  ASSERT_TRUE(saveGameTo(file));
  ASSERT_TRUE(openScenarioFile(file));
  EXPECT_EQ(game.EventCount, 5);
  const StateCheck whole = checkState(0);
  EXPECT_TRUE(whole.problem.empty()) << whole.name << ": " << whole.problem;
}

// Two regimes at peace, each with a garrison on the other's land: the
// events' formations come where one garrison stands and beside a full hex
// whose first neighbour holds the other's.
TEST_F(CraftedScenarios, TwoRiversWithEventFormationsBesideAPartnersUnits) {
  ui.failOnUnusedAnswers = false;
  randomize(3);
  ASSERT_TRUE(openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"));
  makePeace(1, 2);
  const HexXY garrison = ownLandBesideOwnLand(1);
  ASSERT_NE(garrison.x, 0);
  ASSERT_GT(place(2, kLand, garrison, kRifles, kLorries).unit, 0);
  addFormationEvent(1, garrison, {});

  const HexXY full = ownLandBesideOwnLand(1);
  ASSERT_NE(full.x, 0);
  for (int k = 0; k < kStackSlots; ++k) ASSERT_GT(place(1, kLand, full, kRifles, kLorries).unit, 0);
  ASSERT_GT(place(2, kLand, getHexNeighbour(full.x, full.y, 1), kRifles, kLorries).unit, 0);
  addFormationEvent(1, full, {});

  game.SelX = game.SelY = game.SelSlot = 0;
  const fs::path file = folder_ / "events_among_partners.vh1";
  ASSERT_TRUE(saveGameTo(file));
  ASSERT_TRUE(openScenarioFile(file));
  EXPECT_EQ(game.EventCount, 2);
  EXPECT_EQ(game.RegimeRelation[1][2], 1);
  const StateCheck whole = checkState(0);
  EXPECT_TRUE(whole.problem.empty()) << whole.name << ": " << whole.problem;
}

// Events that count book variables beyond those the file keeps and reward a
// regime by them, beside the same on variables the file keeps.
void addBookVariableEvents() {
  for (const int32_t v : {150, 300}) {
    const int32_t reward = ++game.EventCount;
    game.EventType[reward] = kEventPoliticalPoints;
    game.EventStory[reward] = "A windfall";
    game.EventBookVar[reward] = v;
    game.EventBookVarMin[reward] = 1;
    game.EventData[reward][1] = v == 150 ? 2 : 1;
    game.EventData[reward][2] = 1000;
    const int32_t count = ++game.EventCount;
    game.EventType[count] = kEventBookVars;
    game.EventStory[count] = "The days go by";
    game.EventData[count][1] = v;
    game.EventData[count][2] = 1;
  }
}

// Played twice in one run, it must give the same game both times; here a
// game saved and loaded between rounds goes as the game played on.
TEST_F(CraftedScenarios, TwoRiversWithBookVariablesBeyondTheFile) {
  ui.failOnUnusedAnswers = false;
  randomize(3);
  ASSERT_TRUE(openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"));
  addBookVariableEvents();
  const fs::path file = folder_ / "events_book_variables.vh1";
  ASSERT_TRUE(saveGameTo(file));

  const int rounds = 3;
  auto play = [&](bool saveBetweenRounds) {
    resetRandom();
    EXPECT_TRUE(openScenarioFile(file));
    everyRegimeComputer(true);
    for (int t = 0; t < rounds * game.RegimeCount; ++t) {
      playNextTurn();
      if (saveBetweenRounds && game.CurrentRegime == game.RegimeCount) {
        EXPECT_TRUE(saveGameTo(folder_ / "between_rounds.vh1"));
        EXPECT_TRUE(openScenarioFile(folder_ / "between_rounds.vh1"));
        everyRegimeComputer(true);
      }
    }
    return savedGame(folder_ / "after.vh1");
  };
  const std::string playedOn = play(false);
  const std::string savedAndLoaded = play(true);
  ASSERT_FALSE(playedOn.empty());
  EXPECT_TRUE(playedOn == savedAndLoaded) << "a game saved and loaded between rounds went otherwise";
  fs::remove(folder_ / "between_rounds.vh1");
  fs::remove(folder_ / "after.vh1");
}

// A fleet carries a formation whose tactical headquarters is then removed by
// a game that detaches only the units standing on the map: the saved
// formation names the freed record. The load cuts that link, and the game
// plays on whole. play_computer_game is given it as well.
TEST_F(CraftedScenarios, TwoRiversWithACarriedFormationNamingAFreedHeadquarters) {
  ui.failOnUnusedAnswers = false;
  randomize(3);
  ASSERT_TRUE(openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"));
  const HexXY water = firstHex([&](HexXY h) {
    return isSeaHex(h) && emptyHex(h) && touches(h, [&](HexXY n) {
             return ownedBy(n, 1) && isOpenLand(n) && emptyHex(n) && game.HexPopulation[n.x][n.y] == 0;
           });
  });
  ASSERT_NE(water.x, 0);
  const Placed fleet = place(1, kNaval, water, kDestroyers, kCargoShips);
  HexXY shore{};
  for (int d = 1; d <= 6 && shore.x == 0; ++d) {
    const HexXY n = getHexNeighbour(water.x, water.y, d);
    if (onMap(n.x, n.y) && ownedBy(n, 1) && isOpenLand(n) && emptyHex(n) && game.HexPopulation[n.x][n.y] == 0)
      shore = n;
  }
  const Placed formation = place(1, kLand, shore, kRifles, 0);
  ASSERT_GT(fleet.unit, 0);
  ASSERT_GT(formation.unit, 0);
  game.UnitMobQty[formation.unit] = 0;
  // The headquarters stands in the same hex; a computer regime numbers it.
  game.CurrentRegime = 1;
  game.EditMode = 0;
  game.RegimeAI[1] = 1;
  game.SelX = shore.x;
  game.SelY = shore.y;
  const int32_t thq = makeTHQ();
  ASSERT_GT(thq, 0);
  game.UnitHQ[formation.unit] = thq;
  ASSERT_TRUE(takeOutOfStack(shore.x, shore.y, formation.unit));
  game.UnitCargo[fleet.unit] = formation.unit;
  // Removed and freed; the formation in the hold keeps its link.
  removeTHQ(thq);
  game.UnitHQ[formation.unit] = thq;
  ASSERT_TRUE(takeOutOfStack(shore.x, shore.y, thq));
  game.UnitRegime[thq] = 0;
  game.SelX = game.SelY = game.SelSlot = 0;
  const fs::path file = folder_ / "carried_link_to_freed_hq.vh1";
  ASSERT_TRUE(saveGameTo(file));
  {
    std::string bytes = readFileBytes(file);
    auto saved = std::make_unique<GameState>();
    readScenarioText(plainScenarioImage(bytes), *saved, 10);
    ASSERT_EQ(saved->UnitHQ[formation.unit], thq) << "the file names the freed record";
    ASSERT_EQ(saved->UnitRegime[thq], 0);
  }

  ASSERT_TRUE(openScenarioFile(file));
  EXPECT_EQ(game.UnitCargo[fleet.unit], formation.unit);
  EXPECT_EQ(game.UnitRegime[formation.unit], 1);
  EXPECT_EQ(game.UnitHQ[formation.unit], 0);
  EXPECT_EQ(game.UnitRegime[thq], 0);
  const StateCheck loaded = checkState(0);
  EXPECT_TRUE(loaded.problem.empty()) << loaded.name << ": " << loaded.problem;
  everyRegimeComputer(true);
  for (int t = 0; t < game.RegimeCount; ++t) {
    playNextTurn();
    const StateCheck c = checkState(game.CurrentRegime);
    EXPECT_TRUE(c.problem.empty()) << "after the turn of regime " << game.CurrentRegime << ": " << c.name << ": "
                                   << c.problem;
  }
}

// A file that claims a terabyte: the load refuses it before reading it, and
// the game that was open stays. play_computer_game is given it as well.
TEST_F(CraftedScenarios, AFileOfATerabyteIsRefusedAndTheOpenGameStays) {
  ASSERT_TRUE(openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"));
  const std::string before = writeScenario(game);
  const fs::path file = folder_ / "terabyte.vh1";
  { std::ofstream create(file, std::ios::binary | std::ios::trunc); }
  fs::resize_file(file, std::uintmax_t{1} << 40);
  EXPECT_FALSE(openScenarioFile(file));
  EXPECT_EQ(writeScenario(game), before);
}

}  // namespace
