#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "state/game_state.h"
#include "state/remove_hq.h"
#include "state/unit_slots.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Redraw = ScriptedFrontend::Redraw;
using RedrawKind = ScriptedFrontend::RedrawKind;

// An SHQ with two THQs; the first THQ commands two formations in one hex, one
// in another, and one carried as cargo by a ship.
class RemoveHQ : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame();
    addTestRegime(1);
    addTestRegime(2, {.people = 2, .portraitSet = 2});
    shq = addTestUnit(1, 0, 2, 2);
    game.UnitSHQSlot[shq] = 4;
    game.RegimeSHQ[1][4] = shq;
    thq = addTestUnit(1, 0, 2, 2);
    game.UnitIsTHQ[thq] = 1;
    game.UnitHQ[thq] = shq;
    otherTHQ = addTestUnit(1, 0, 9, 9);
    game.UnitIsTHQ[otherTHQ] = 1;
    game.UnitHQ[otherTHQ] = shq;
    a1 = addTestUnit(1, 0, 4, 4);
    a2 = addTestUnit(1, 0, 4, 4);
    b = addTestUnit(1, 0, 6, 3);
    ship = addTestUnit(1, 1, 8, 8);
    cargo = addTestUnit(1, 0, 0, 0);
    game.UnitCargo[ship] = cargo;
    other = addTestUnit(1, 0, 6, 3);
    game.UnitHQ[other] = otherTHQ;
    for (int32_t f : {a1, a2, b, cargo}) game.UnitHQ[f] = thq;
    for (int32_t u : {thq, otherTHQ, a1, a2, b, cargo, other}) updateUnitStats(u);
    ui.clearRedraws();
  }
  int32_t shq = 0, thq = 0, otherTHQ = 0, a1 = 0, a2 = 0, b = 0, ship = 0, cargo = 0, other = 0;
  ScriptedFrontend ui;
};

std::vector<Redraw> sorted(std::vector<Redraw> r) {
  std::sort(r.begin(), r.end(), [](const Redraw& p, const Redraw& q) { return std::pair(p.x, p.y) < std::pair(q.x, q.y); });
  return r;
}

TEST_F(RemoveHQ, RemoveTHQDetachesEveryFormationCargoIncluded) {
  ASSERT_EQ(game.UnitTHQSlot[thq], 1);
  ASSERT_EQ(game.UnitTHQSlot[a1], 1);
  removeTHQ(thq);
  for (int32_t f : {a1, a2, b, cargo}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(game.UnitHQ[f], 0);
    EXPECT_EQ(game.UnitTHQSlot[f], 0);
  }
  EXPECT_EQ(game.UnitHQ[other], otherTHQ);
  EXPECT_EQ(game.UnitTHQSlot[other], 2);
  EXPECT_EQ(game.RegimeTHQ[1][1], 0);
  EXPECT_EQ(game.RegimeTHQ[1][2], otherTHQ);
  // Only hexes with a detached unit standing in them are redrawn; cargo has no hex.
  EXPECT_EQ(sorted(ui.redraws()), (std::vector<Redraw>{{RedrawKind::Hex, 4, 4}, {RedrawKind::Hex, 6, 3}}));

  // Its formations now show they are out of command.
  game.CurrentRegime = 1;
  updateUnitStats(a1);
  EXPECT_EQ(game.UnitSprite[a1] % 20, 0);
}

TEST_F(RemoveHQ, RemoveSHQDetachesItsTHQs) {
  game.UnitHQ[cargo] = shq;  // a THQ carried at sea answers to the SHQ too
  game.UnitIsTHQ[cargo] = 1;
  removeSHQ(shq);
  EXPECT_EQ(game.UnitHQ[thq], 0);
  EXPECT_EQ(game.UnitHQ[otherTHQ], 0);
  EXPECT_EQ(game.UnitHQ[cargo], 0);
  EXPECT_EQ(game.UnitTHQSlot[thq], 1) << "the THQ keeps its number";
  EXPECT_EQ(game.UnitHQ[a1], thq);
  EXPECT_EQ(game.RegimeSHQ[1][4], 0);
  EXPECT_EQ(sorted(ui.redraws()), (std::vector<Redraw>{{RedrawKind::Hex, 2, 2}, {RedrawKind::Hex, 9, 9}}));
}

// A record freed after the removal and handed to another regime's unit must
// not inherit formations that still name it.
TEST_F(RemoveHQ, FreedHQRecordReusedWithoutStaleLinks) {
  removeTHQ(thq);
  game.HexUnit[2][2][2] = 0;
  game.UnitRegime[thq] = 0;
  game.CurrentRegime = 2;
  const int32_t reused = getFreeUnit();
  ASSERT_EQ(reused, thq);
  for (int32_t u = 1; u <= game.UnitCount; ++u) {
    if (game.UnitRegime[u] != 0) EXPECT_NE(game.UnitHQ[u], reused) << "unit " << u;
  }
}

}  // namespace
