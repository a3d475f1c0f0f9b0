/*
 * Tests the map editor's painting tools: the regime box, regime painting, landscape painting with
 * its rows, roads and river sides, and placing a town. Each test starts from a 10 by 10 turn game
 * with a third regime added, edit mode on and sound off. Painting works in two steps. A press with
 * no mode on checks the chosen regime or landscape row and switches the mode on. Later presses
 * paint the selected hex (SelX, SelY) with the value chosen at that moment. Messages, prompts, hex
 * redraws and order-panel changes are read back from the ScriptedFrontend.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/map_painting.h"
#include "main_window/order_panel_rules.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"

namespace {

class MapPaintingTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetTurnTestGame(10, 10);
    // With this regime added, regimes 1 to 3 are in play: the box accepts "3" and refuses "4".
    addTestRegime(3, {.colour = 3});
    game.EditMode = 1;
    game.CurrentRegime = 0;
    game.SoundOff = 1;
  }
  void select(int x, int y) {
    game.SelX = x;
    game.SelY = y;
  }
  // A town of regime 1 with every field a town has.
  void makeTown(int x, int y) {
    game.HexLandscape[x][y] = kUrban;
    game.HexName[x][y] = "Avon";
    game.HexPopulation[x][y] = 4000;
    game.HexPeople[x][y] = 2;
    game.HexProdSetting[x][y] = 1;
    game.HexSupplySHQ[x][y] = 3;
    game.HexOwner[x][y] = 1;
  }
  // Only hex redraws are counted, so map-wide redraws do not disturb the neighbour counts.
  int hexRedraws() const {
    int n = 0;
    for (const auto& r : ui.redraws()) n += r.kind == ScriptedFrontend::RedrawKind::Hex;
    return n;
  }
  ScriptedFrontend ui;
};

TEST_F(MapPaintingTest, TheRegimeBoxTakesARegimeInPlayOr99) {
  // Halves go to the even neighbour, so "1.5" and "2.5" give 2 and "3.5" gives 4, which is not in
  // play and so becomes 0. Leading blanks and trailing text are ignored (" 2x" gives 2), and
  // negatives, empty boxes and non-numbers give 0.
  const std::pair<const char*, int32_t> cases[] = {
      {"4", 0}, {"99", 99}, {"1.5", 2}, {"2.5", 2}, {"3.5", 0}, {"-2", 0},
      {"", 0},  {"abc", 0}, {" 2x", 2}, {"3", 3},   {"0", 0},
  };
  for (const auto& [text, expected] : cases) {
    // PaintRegime is set to 7 before each case, which shows that even a refused entry overwrites
    // the box's value.
    game.PaintRegime = 7;
    regimeBoxChanged(text);
    EXPECT_EQ(game.PaintRegime, expected) << '"' << text << '"';
  }
}

TEST_F(MapPaintingTest, RegimePaintingStartsThenPaintsLandThatHoldsNoUnit) {
  // With no regime chosen, the press only shows kNoPaintRegime and leaves the mode off.
  clickRegimePainting();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kNoPaintRegime});
  EXPECT_EQ(game.PaintRegimeOn, 0);

  regimeBoxChanged("2");
  clickRegimePainting();
  EXPECT_EQ(game.PaintRegimeOn, 2);
  EXPECT_TRUE(ui.called(ScriptedFrontend::Kind::OrderControls));
  const OrderControls controls = orderControls();
  EXPECT_EQ(controls.executeCaption, "END REGIME PAINTING");
  EXPECT_EQ(controls.buttons.command[9], ButtonChange::Hide);
  EXPECT_EQ(controls.buttons.tp, ButtonChange::Hide);

  select(4, 4);
  clickRegimePainting();
  EXPECT_EQ(game.HexOwner[4][4], 2);
  game.HexLandscape[5][5] = kSea;
  select(5, 5);
  clickRegimePainting();
  EXPECT_EQ(game.HexOwner[5][5], 0) << "sea takes no owner";
  // A unit in slot 1 of the hex is enough to block painting its owner.
  game.HexUnit[6][6][1] = 1;
  select(6, 6);
  clickRegimePainting();
  EXPECT_EQ(game.HexOwner[6][6], 0) << "a hex with a unit keeps its owner";

  // The box is read at each press: the mode stays at 2, but 99 now paints owner 0.
  regimeBoxChanged("99");
  select(4, 4);
  clickRegimePainting();
  EXPECT_EQ(game.HexOwner[4][4], 0) << "99 paints neutral";

  // The box emptied while the mode is on: every click asks for a number again.
  ui.clearShown();
  regimeBoxChanged("");
  clickRegimePainting();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kNoPaintRegime});
  EXPECT_EQ(game.PaintRegimeOn, 2);
}

// A number typed while its regime was in play paints no longer once the
// regime is deleted: the press tests it against the regimes in play.
TEST_F(MapPaintingTest, ARegimeDeletedAfterItsNumberWasTypedPaintsNothing) {
  regimeBoxChanged("3");
  clickRegimePainting();
  ASSERT_EQ(game.PaintRegimeOn, 3);
  // Dropping RegimeCount to 2 takes regime 3 out of play while the mode stays at 3.
  game.RegimeCount = 2;  // regime 3 deleted
  select(4, 4);
  clickRegimePainting();
  EXPECT_EQ(game.HexOwner[4][4], 0);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kNoPaintRegime});

  // With the mode off and the box still holding 3, starting the mode is refused as well.
  game.PaintRegimeOn = 0;
  ui.clearShown();
  clickRegimePainting();
  EXPECT_EQ(game.PaintRegimeOn, 0);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kNoPaintRegime});
}

TEST_F(MapPaintingTest, LandscapePaintingNeedsARowAndKeepsTheModeAcrossRows) {
  clickLandscapePainting();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kNoPaintLandscape});
  // Row 0 is the list's header.
  landscapeRowClicked(0);
  EXPECT_EQ(game.PaintLandscape, 0) << "the header row chooses nothing";

  landscapeRowClicked(2);
  clickLandscapePainting();
  EXPECT_EQ(game.PaintLandscapeOn, 2);
  EXPECT_EQ(orderControls().executeCaption, "END TYPE PAINTING");
  EXPECT_EQ(orderControls().buttons.List2, ButtonChange::Keep) << "the list stays to choose from";

  select(4, 4);
  clickLandscapePainting();
  EXPECT_EQ(game.HexLandscape[4][4], kForest);
  // One redraw is for the painted hex and six are for its neighbours.
  EXPECT_EQ(hexRedraws(), 7) << "the hex and its six neighbours";

  ui.clearRedraws();
  clickLandscapePainting();
  EXPECT_EQ(hexRedraws(), 0) << "the same landscape again changes nothing";

  landscapeRowClicked(6);
  clickLandscapePainting();
  EXPECT_EQ(game.HexLandscape[4][4], kMountains) << "the new row paints at the next click";

  // Row 3 paints urban without making a town, so the population stays 0.
  landscapeRowClicked(3);
  clickLandscapePainting();
  EXPECT_EQ(game.HexLandscape[4][4], kUrban);
  EXPECT_EQ(game.HexPopulation[4][4], 0) << "urban landscape without a town";

  // A "-" row changes no landscape, yet it still redraws the hex and its six neighbours.
  landscapeRowClicked(9);
  ui.clearRedraws();
  clickLandscapePainting();
  EXPECT_EQ(game.HexLandscape[4][4], kUrban);
  EXPECT_EQ(hexRedraws(), 7) << "a \"-\" row only redraws";
}

TEST_F(MapPaintingTest, RoadsAndRiverSidesToggle) {
  select(4, 4);
  landscapeRowClicked(kRoadRow);
  // The first press only switches the mode on, and each later press toggles the road.
  clickLandscapePainting();
  clickLandscapePainting();
  EXPECT_EQ(game.HexRoad[4][4], 1);
  clickLandscapePainting();
  EXPECT_EQ(game.HexRoad[4][4], 0);

  // Row 13 sets side 3 of the hex only, and a second press clears it again.
  landscapeRowClicked(13);  // "River -|": the right edge
  clickLandscapePainting();
  EXPECT_EQ(game.HexRiver[4][4][3], 1);
  EXPECT_EQ(game.HexRiver[5][4][6], 0) << "the neighbour across the edge keeps its record";
  for (int side : {1, 2, 4, 5, 6}) EXPECT_EQ(game.HexRiver[4][4][side], 0) << side;
  clickLandscapePainting();
  EXPECT_EQ(game.HexRiver[4][4][3], 0);
}

TEST_F(MapPaintingTest, SeaOverATownKeepsOnlyItsNameAndGrassAlsoItsOwner) {
  makeTown(4, 4);
  makeTown(6, 6);
  // Row 4 is sea, and row 1 below is grass.
  landscapeRowClicked(4);
  clickLandscapePainting();
  select(4, 4);
  clickLandscapePainting();
  EXPECT_EQ(game.HexLandscape[4][4], kSea);
  EXPECT_EQ(game.HexName[4][4], "Avon");
  for (int32_t v : {game.HexPopulation[4][4], game.HexPeople[4][4], game.HexProdSetting[4][4],
                    game.HexSupplySHQ[4][4], game.HexOwner[4][4]})
    EXPECT_EQ(v, 0);

  landscapeRowClicked(1);
  select(6, 6);
  clickLandscapePainting();
  EXPECT_EQ(game.HexLandscape[6][6], kGrass);
  // Grass keeps the town's owner and name, but it clears the population and the supply HQ.
  EXPECT_EQ(game.HexOwner[6][6], 1);
  EXPECT_EQ(game.HexName[6][6], "Avon");
  EXPECT_EQ(game.HexPopulation[6][6], 0);
  EXPECT_EQ(game.HexSupplySHQ[6][6], 0);
}

TEST_F(MapPaintingTest, NoSeaIsPaintedUnderAUnit) {
  game.HexUnit[4][4][1] = 1;
  landscapeRowClicked(4);
  clickLandscapePainting();
  select(4, 4);
  clickLandscapePainting();
  // The hex with a unit stays grass when sea is chosen, while forest (row 2) is still painted.
  EXPECT_EQ(game.HexLandscape[4][4], kGrass);
  landscapeRowClicked(2);
  clickLandscapePainting();
  EXPECT_EQ(game.HexLandscape[4][4], kForest) << "land landscapes are painted under units";
}

// Each case gives the three typed answers (name, population, people) and the expected landscape,
// name, population and people.
struct UrbanCase {
  const char* what;
  std::string name, population, people;
  int32_t landscape;
  std::string storedName;
  int32_t storedPopulation, storedPeople;
};

TEST_F(MapPaintingTest, PlaceUrbanMakesATownWithinItsLimitsOrTakesItAway) {
  // Names are cut to 20 characters and the population is capped at 250000. People outside the
  // accepted range become 1. A zero or negative population, or an empty name, removes the town and
  // leaves grass, and the owner is kept in every case.
  const UrbanCase cases[] = {
      {"a town", "Avon", "1000", "2", kUrban, "Avon", 1000, 2},
      {"long name cut", "Abcdefghijklmnopqrstuvwxy", "500", "3", kUrban, "Abcdefghijklmnopqrst", 500, 3},
      {"population limit", "Avon", "300000", "4", kUrban, "Avon", 250000, 4},
      {"population rounded", "Avon", "2.5", "4", kUrban, "Avon", 2, 4},
      {"people 25", "Avon", "1000", "25", kUrban, "Avon", 1000, 1},
      {"people 0", "Avon", "1000", "0", kUrban, "Avon", 1000, 1},
      {"population 0", "Avon", "0", "3", kGrass, "", 0, 0},
      {"negative population", "Avon", "-5", "3", kGrass, "", 0, 0},
      {"empty name", "", "1000", "3", kGrass, "", 0, 0},
      // The name as a load gives it back: without its leading blanks, then cut.
      {"leading blanks", "   Abcdefghijklmnopqrstuvwxy", "500", "3", kUrban, "Abcdefghijklmnopqrst", 500, 3},
      {"blanks only", "   ", "1000", "3", kGrass, "", 0, 0},
  };
  for (const UrbanCase& c : cases) {
    makeTown(4, 4);
    // Renaming the hex to "Old" beforehand shows whether each case writes its own name or clears
    // the name.
    game.HexName[4][4] = "Old";
    select(4, 4);
    ui.inputAnswers = {c.name, c.population, c.people};
    clickPlaceUrban();
    EXPECT_EQ(game.HexLandscape[4][4], c.landscape) << c.what;
    EXPECT_EQ(game.HexName[4][4], c.storedName) << c.what;
    EXPECT_EQ(game.HexPopulation[4][4], c.storedPopulation) << c.what;
    EXPECT_EQ(game.HexPeople[4][4], c.storedPeople) << c.what;
    EXPECT_EQ(game.HexOwner[4][4], 1) << c.what;
  }
  const auto prompts = ui.callsOf(ScriptedFrontend::Kind::ItemText);
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts[0].text, "Urban Name");
}

TEST_F(MapPaintingTest, ACancelledPlaceUrbanBoxLeavesTheTownAlone) {
  // Cancelling at each of the three prompts in turn (name, population, people) leaves the existing
  // town unchanged.
  const std::vector<std::vector<std::optional<std::string>>> answers = {
      {std::nullopt}, {"Bree", std::nullopt}, {"Bree", "700", std::nullopt}};
  for (const auto& given : answers) {
    makeTown(4, 4);
    select(4, 4);
    ui.inputAnswers.assign(given.begin(), given.end());
    clickPlaceUrban();
    EXPECT_EQ(game.HexLandscape[4][4], kUrban);
    EXPECT_EQ(game.HexName[4][4], "Avon");
    EXPECT_EQ(game.HexPopulation[4][4], 4000);
    EXPECT_EQ(game.HexPeople[4][4], 2);
  }
}

TEST_F(MapPaintingTest, PlaceUrbanAsksNothingOnSea) {
  game.HexLandscape[4][4] = kSea;
  select(4, 4);
  clickPlaceUrban();
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::ItemText));
  EXPECT_EQ(game.HexLandscape[4][4], kSea);
}

}  // namespace
