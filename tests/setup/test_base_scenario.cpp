#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <array>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/diplomacy_rules.h"
#include "map_view/unit_counter.h"
#include "platform/files.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/new_game_reset.h"
#include "state/type_attributes.h"
#include "support/scripted_frontend.h"
#include "turn/turn_start_rules.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(VARNHOLT_PROGRAM_FOLDER) / "scenarios" / "2PL_Two_Rivers.vh1";

class BaseScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    onlyclear();
    ASSERT_TRUE(fs::exists(kShipped)) << kShipped;
    ASSERT_TRUE(loadGame(kShipped));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Loaded"});
    ui.clearShown();
  }
  ScriptedFrontend ui;
};

bool isTown(int x, int y) {
  return game.HexLandscape[x][y] == 3 && game.HexPopulation[x][y] > 0 && game.HexName[x][y].size() >= 2;
}

TEST_F(BaseScenarioTest, SavingTheLoadedScenarioGivesTheSameBytes) {
  const fs::path copy = fs::temp_directory_path() / "two_rivers_round_trip.vh1";
  ASSERT_TRUE(saveGameTo(copy));
  const std::string again = readFileBytes(copy);
  const std::string shipped = readFileBytes(kShipped);
  // Report where the files part, not two 200 KB strings.
  const auto parted = std::mismatch(again.begin(), again.end(), shipped.begin(), shipped.end());
  EXPECT_TRUE(parted.first == again.end() && parted.second == shipped.end())
      << "the files part at byte " << (parted.first - again.begin()) << " of " << shipped.size();
  fs::remove(copy);
}

TEST_F(BaseScenarioTest, TwoRegimesWithPeoplesAndTheRulesOfRandomGames) {
  EXPECT_EQ(game.RegimeCount, 2);
  for (int r = 1; r <= 2; ++r) {
    EXPECT_GE(game.RegimeName[r].size(), 2u);
    EXPECT_GE(game.RegimePeople[r], 1);
    EXPECT_GE(game.RegimePortraitSet[r], 1);
    EXPECT_EQ(game.RegimeRelation[r][3 - r], 0) << "the two are at war";
  }
  // Random games hand peoples 1..5 to their template regimes; officers need names.
  ASSERT_GE(game.PeopleCount, 5);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_GE(game.PeopleName[p].size(), 2u) << p;
    int first = 0, last = 0;
    for (int i = 1; i <= kMaxNames; ++i) {
      first += game.PeopleFirstName[p][i].size() >= 2 ? 1 : 0;
      last += game.PeopleLastName[p][i].size() >= 2 ? 1 : 0;
    }
    EXPECT_GE(first, 20) << p;
    EXPECT_GE(last, 20) << p;
  }
  EXPECT_EQ(game.MapDir, "\\default\\map");
  EXPECT_EQ(game.OfficerDir, "\\default\\officer");
  EXPECT_EQ(game.CustomDirs, 0);
  EXPECT_GT(game.GameEndPop, 0);
  EXPECT_GE(game.ScenarioStory.size(), 2u);
}

TEST_F(BaseScenarioTest, UnitTypesCoverAllTwelveTroopClasses) {
  std::set<std::pair<int, int>> classes;
  for (int t = 1; t <= game.TypeCount; ++t) {
    classes.insert({game.TypeTheater[t], game.TypeClass[t]});
    EXPECT_GE(game.TypeCost[t], 1) << t;
    EXPECT_GE(game.TypeSprite[t], 501) << t;
    EXPECT_LE(game.TypeSprite[t], 699) << t;
    if (game.TypeTheater[t] > 0) EXPECT_GE(game.TypeCounterOverride[t], 401) << t;
    if (game.TypeResearchNeeded[t] > 0) EXPECT_GE(game.ResearchName[game.TypeResearchNeeded[t]].size(), 2u) << t;
    for (int p = 1; p <= game.PeopleCount; ++p) {
      EXPECT_EQ(game.TypePeopleLiving[t][p], 1);
      EXPECT_EQ(game.TypePeopleOwning[t][p], 1);
    }
  }
  EXPECT_EQ(classes.size(), 12u);
  for (int theater = 0; theater <= 2; ++theater)
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(classes.count({theater, c})) << theater << "," << c;
  // A random game's headquarters hold type 1 as infantry and type 2 as their
  // lorries, and every start town builds type 1 from the first turn.
  EXPECT_EQ(game.TypeTheater[1], 0);
  EXPECT_EQ(game.TypeClass[1], 1);
  EXPECT_EQ(game.TypeTheater[2], 0);
  EXPECT_EQ(game.TypeClass[2], 2);
  EXPECT_GT(game.TypeData[2][2], 0) << "lorries carry";
  EXPECT_EQ(game.TypeResearchNeeded[1], 0);
  EXPECT_EQ(game.TypeResearchNeeded[2], 0);
  EXPECT_GE(game.ResearchName[1].size(), 2u);
}

// The rules are the defaults, but for the two that weigh a battle's losses by
// their price: those grow with the riflemen's price, so that losses weigh what
// they would if a rifleman cost 1.
TEST_F(BaseScenarioTest, EngineVariablesAreTheDefaultsWithLossesWeighedByPrice) {
  const std::vector<int32_t> saved(game.EngineVar.begin(), game.EngineVar.end());
  const int32_t drain = engineVar(Ev::ExperienceDrainModifier);
  const int32_t fame = engineVar(Ev::ProdPointsPerFame);
  initEngineVars();
  EXPECT_EQ(drain, engineVar(Ev::ExperienceDrainModifier) * game.TypeCost[1]);
  EXPECT_EQ(fame, engineVar(Ev::ProdPointsPerFame) * game.TypeCost[1]);
  setEngineVar(Ev::ExperienceDrainModifier, drain);
  setEngineVar(Ev::ProdPointsPerFame, fame);
  // The writer makes room in the headquarters pools for every type.
  if (engineVar(Ev::PoolSlots) < game.TypeCount) setEngineVar(Ev::PoolSlots, game.TypeCount);
  EXPECT_EQ(saved, std::vector<int32_t>(game.EngineVar.begin(), game.EngineVar.end()));
  EXPECT_EQ(engineVar(Ev::AiForbidden), 0) << "the computer may play";
}

// What its production points build, at the types' prices.
int64_t troopsValue(int32_t unit) {
  int64_t value = 0;
  for (int slot = 1; slot <= kTroopSlots; ++slot)
    if (isType(slotType(unit, slot))) value += int64_t{game.TypeCost[slotType(unit, slot)]} * slotQty(unit, slot);
  return value;
}

int64_t poolsValue(int32_t regime) {
  int64_t value = 0;
  for (int k = 1; k <= kMaxSHQSlots; ++k)
    for (int i = 1; i <= poolSlotCount(); ++i) {
      const int32_t type = game.SHQPoolType[regime][k][i];
      if (isType(type)) value += int64_t{game.TypeCost[type]} * game.SHQPoolQty[regime][k][i];
    }
  return value;
}

// The economy of a game of Two Rivers, through the turn start's own production
// and political points and the Diplomacy window's own rules: a turn's
// production builds at most half the weakest regiment of the side, and peace
// is offered at a price that takes some turns of saving.
TEST_F(BaseScenarioTest, ATurnBuildsPartOfARegimentAndPeaceTakesSomeTurnsOfSaving) {
  game.EditMode = 0;
  game.Turn = 1;
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    game.CurrentRegime = r;
    int64_t weakest = INT64_MAX;
    for (int u = 1; u <= game.UnitCount; ++u) {
      if (game.UnitRegime[u] != r || game.UnitTheater[u] != kLand || game.UnitIsTHQ[u] == 1 || game.UnitSHQSlot[u] > 0)
        continue;
      weakest = std::min(weakest, troopsValue(u));
    }
    ASSERT_LT(weakest, INT64_MAX);
    const int64_t before = poolsValue(r);
    doTurnStartRules();
    const int64_t made = poolsValue(r) - before;
    EXPECT_GT(made, 0) << "the towns build";
    EXPECT_LE(2 * made, weakest) << "one turn built " << made << " points' worth; the weakest regiment is worth " << weakest;
  }

  DiplomacyRules& diplomacy = diplomacyDialog();
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    game.CurrentRegime = r;
    const DiplomacyRow& other = diplomacy.rows[static_cast<std::size_t>(2 - r)];
    diplomacy.doDipUpdate();
    EXPECT_TRUE(other.buttonShown) << "peace is offered";
    EXPECT_FALSE(other.buttonEnabled) << "but not at once";
    int turns = 0;
    while (!other.buttonEnabled && turns < 12) {
      ++turns;
      ++game.Turn;
      doTurnStartRules();
      diplomacy.doDipUpdate();
    }
    EXPECT_TRUE(other.buttonEnabled) << other.caption << " with " << game.RegimePP[r] << " PP after " << turns << " turns";
    EXPECT_TRUE(other.buttonShown);
  }
}

TEST_F(BaseScenarioTest, TheMapHasSeaTownsRiversAndRoadsJoiningTheTowns) {
  int sea = 0;
  std::vector<HexXY> towns;
  std::array<int, 3> ownedTowns{};
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      sea += game.HexLandscape[x][y] == 4 ? 1 : 0;
      if (isTown(x, y)) {
        towns.push_back({x, y});
        if (game.HexOwner[x][y] <= 2) ++ownedTowns[static_cast<std::size_t>(game.HexOwner[x][y])];
      }
    }
  }
  EXPECT_GT(sea, 20);
  EXPECT_GE(towns.size(), 6u);
  EXPECT_GE(ownedTowns[0], 1) << "neutral towns to fight for";
  EXPECT_GE(ownedTowns[1], 1);
  EXPECT_GE(ownedTowns[2], 1);

  // A river side is seen from both hexes it divides, and never on sea.
  int riverSides = 0;
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      for (int side = 1; side <= 6; ++side) {
        if (game.HexRiver[x][y][side] == 0) continue;
        ++riverSides;
        const HexXY n = getHexNeighbour(x, y, side);
        ASSERT_TRUE(n.x > 0 && n.y > 0);
        EXPECT_EQ(game.HexRiver[n.x][n.y][rotateDir(side, 4)], 1) << x << "," << y << " side " << side;
        EXPECT_NE(game.HexLandscape[x][y], 4);
      }
    }
  }
  EXPECT_GE(riverSides, 2 * 40) << "two rivers across the map";

  // Every town reaches every other along road hexes.
  std::vector<std::vector<bool>> reached(static_cast<std::size_t>(game.MapWidth + 1),
                                         std::vector<bool>(static_cast<std::size_t>(game.MapHeight + 1)));
  std::deque<HexXY> open{towns.front()};
  reached[static_cast<std::size_t>(towns.front().x)][static_cast<std::size_t>(towns.front().y)] = true;
  while (!open.empty()) {
    const HexXY h = open.front();
    open.pop_front();
    for (int side = 1; side <= 6; ++side) {
      const HexXY n = getHexNeighbour(h.x, h.y, side);
      if (n.x == 0 || n.y == 0 || game.HexRoad[n.x][n.y] != 1) continue;
      if (reached[static_cast<std::size_t>(n.x)][static_cast<std::size_t>(n.y)]) continue;
      reached[static_cast<std::size_t>(n.x)][static_cast<std::size_t>(n.y)] = true;
      open.push_back(n);
    }
  }
  for (const HexXY& t : towns) {
    EXPECT_EQ(game.HexRoad[t.x][t.y], 1) << game.HexName[t.x][t.y];
    EXPECT_TRUE(reached[static_cast<std::size_t>(t.x)][static_cast<std::size_t>(t.y)]) << game.HexName[t.x][t.y];
  }
}

TEST_F(BaseScenarioTest, BothSidesHaveHeadquartersAndFormationsInTheirOwnHexes) {
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    int shqs = 0, thqs = 0, land = 0, sea = 0, air = 0, fullWings = 0;
    for (int u = 1; u <= game.UnitCount; ++u) {
      if (game.UnitRegime[u] != r) continue;
      EXPECT_GT(game.UnitOfficer[u], 0) << game.UnitName[u];
      if (game.UnitSHQSlot[u] > 0) {
        ++shqs;
        EXPECT_EQ(game.RegimeSHQ[r][game.UnitSHQSlot[u]], u);
      } else if (game.UnitIsTHQ[u] == 1) {
        ++thqs;
        ASSERT_GT(game.UnitHQ[u], 0);
        EXPECT_GT(game.UnitSHQSlot[game.UnitHQ[u]], 0) << "a THQ answers to an SHQ";
      } else {
        const int hq = game.UnitHQ[u];
        ASSERT_GT(hq, 0) << game.UnitName[u];
        EXPECT_EQ(game.UnitIsTHQ[hq], 1);
        EXPECT_EQ(game.UnitRegime[hq], r);
        (game.UnitTheater[u] == 0 ? land : game.UnitTheater[u] == 1 ? sea : air) += 1;
        // A wing that can carry troops and bomb towns lets every air order be flown from the start.
        constexpr int kCarryCap = 2, kStrategicBombing = 17;
        if (game.UnitTheater[u] == 2 && game.TypeData[game.UnitMobType[u]][kCarryCap] > 0 &&
            game.UnitMobQty[u] > 0 && game.TypeData[game.UnitArtType[u]][kStrategicBombing] > 0 &&
            game.UnitArtQty[u] > 0) {
          ++fullWings;
        }
      }
    }
    EXPECT_GE(shqs, 1);
    EXPECT_GE(thqs, 1);
    EXPECT_GE(land, 2);
    EXPECT_GE(sea, 1);
    EXPECT_GE(air, 1);
    EXPECT_GE(fullWings, 1);
  }
  // Each unit stands in exactly one stack, of a hex its regime owns, and the
  // towns of each side feed one of its SHQs.
  std::vector<int> placed(static_cast<std::size_t>(game.UnitCount + 1));
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      for (int k = 1; k <= kStackSlots; ++k) {
        const int u = game.HexUnit[x][y][k];
        if (u == 0) continue;
        ++placed[static_cast<std::size_t>(u)];
        EXPECT_EQ(game.HexOwner[x][y], game.UnitRegime[u]) << game.UnitName[u];
      }
      if (isTown(x, y) && game.HexOwner[x][y] > 0) {
        const int shq = game.HexSupplySHQ[x][y];
        ASSERT_GT(shq, 0) << game.HexName[x][y];
        EXPECT_EQ(game.UnitRegime[shq], game.HexOwner[x][y]);
        EXPECT_GT(game.UnitSHQSlot[shq], 0);
      }
    }
  }
  for (int u = 1; u <= game.UnitCount; ++u)
    if (game.UnitRegime[u] > 0) EXPECT_EQ(placed[static_cast<std::size_t>(u)], 1) << game.UnitName[u];
}

// A counter's figure as a number, or -1 when the text is not one of one or two digits.
int figure(const std::string& text) {
  if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), ::isdigit)) return -1;
  return std::stoi(text);
}

// A player tells strength apart at a glance: every land formation and every
// THQ reads one- or two-digit figures above 0, and a regiment reads stronger
// than any headquarters' guard of its side.
TEST_F(BaseScenarioTest, CountersShowStrengthThatSetsRegimentsApartFromHeadquarters) {
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    game.CurrentRegime = r;
    int strongestTHQ = -1, weakestRegiment = 1000, regiments = 0, thqs = 0;
    for (int u = 1; u <= game.UnitCount; ++u) {
      if (game.UnitRegime[u] != r || game.UnitTheater[u] != 0 || game.UnitSHQSlot[u] > 0) continue;
      const CounterTexts texts = unitCounterTexts(u);
      const int attack = figure(texts.left), defence = figure(texts.right);
      EXPECT_GE(attack, 1) << game.UnitName[u] << " reads \"" << texts.left << "\"";
      EXPECT_GE(defence, 1) << game.UnitName[u] << " reads \"" << texts.right << "\"";
      if (game.UnitIsTHQ[u] == 1) {
        ++thqs;
        strongestTHQ = std::max(strongestTHQ, attack + defence);
      } else {
        ++regiments;
        weakestRegiment = std::min(weakestRegiment, attack + defence);
      }
    }
    ASSERT_GE(regiments, 1);
    ASSERT_GE(thqs, 1);
    EXPECT_GT(weakestRegiment, strongestTHQ);
  }
}

double luminance(QRgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The figures print from 10 to 35 pixels across and 22 to 30 down a counter;
// against the counter's colour there they need the contrast of readable text
// (4.5 : 1, as web pages are asked for).
TEST_F(BaseScenarioTest, CounterFiguresReadClearlyOnTheirRegimesCounters) {
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    const fs::path file = fs::path(VARNHOLT_PROGRAM_FOLDER) / "default" / "map" /
                          ("unit1c" + std::to_string(game.RegimeBaseHexSprite[r]) + "b.bmp");
    const QImage counter(QString::fromStdString(file.string()));
    ASSERT_FALSE(counter.isNull()) << file;
    const double text = luminance(regimeTextColour(r));
    double worst = 100;
    for (int y = 22; y <= 30; ++y) {
      for (int x = 10; x <= 35; ++x) {
        const QRgb under = counter.pixel(x, y);
        if ((under & 0xFFFFFF) == 0) continue;  // the transparent key shows the map, not the counter
        const double l = luminance(under);
        worst = std::min(worst, (std::max(l, text) + 0.05) / (std::min(l, text) + 0.05));
      }
    }
    EXPECT_GE(worst, 4.5);
  }
}

}  // namespace
