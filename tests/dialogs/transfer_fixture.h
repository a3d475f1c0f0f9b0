#pragma once
// A small map with one regime, the stock unit types and the default rules,
// and helpers to stand units, fill the range overlay and name giver and
// receiver as the Transfer order does.

#include <gtest/gtest.h>

#include "dialogs/transfer_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

class TransferTestBase : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    initEngineVars();
    addTestRegime(1);
    game.CurrentRegime = 1;
    types = addStockTypes();
    transferDialog() = TransferRules{};
  }

  int32_t formation(int x, int y, int theater = 0) { return addTestUnit(1, theater, x, y); }

  int32_t shq(int x, int y, int slot) {
    const int32_t u = addTestUnit(1, 0, x, y);
    game.UnitSHQSlot[u] = slot;
    game.RegimeSHQ[1][slot] = u;
    return u;
  }

  void pool(int32_t shqUnit, int poolSlot, int32_t type, int32_t qty) {
    game.SHQPoolType[1][game.UnitSHQSlot[shqUnit]][poolSlot] = type;
    game.SHQPoolQty[1][game.UnitSHQSlot[shqUnit]][poolSlot] = qty;
  }

  static void locate(int32_t u, int32_t& x, int32_t& y, int32_t& slot) {
    for (x = 1; x <= kMaxMap; ++x)
      for (y = 1; y <= kMaxMap; ++y)
        for (slot = 1; slot <= kStackSlots; ++slot)
          if (game.HexUnit[x][y][slot] == u) return;
    ADD_FAILURE() << "unit " << u << " stands nowhere";
  }

  // Giver at the order hex, receiver selected.
  static void between(int32_t giver, int32_t receiver) {
    locate(giver, game.OrderHexX, game.OrderHexY, game.OrderHexSlot);
    locate(receiver, game.SelX, game.SelY, game.SelSlot);
  }

  // The supply reach at one hex, as the supply range fill leaves it.
  static void reach(int x, int y, int cost, int landLeg, int seaLeg, int portX) {
    game.HexRangeCost[x][y] = static_cast<int16_t>(cost);
    game.HexRangeLandLeg[x][y] = static_cast<int16_t>(landLeg);
    game.HexRangeSeaLeg[x][y] = static_cast<int16_t>(seaLeg);
    game.HexRangePortX[x][y] = static_cast<int16_t>(portX);
  }

  static TransferRules& dialog() { return transferDialog(); }

  ScriptedFrontend ui;
  StockTypes types{};
};
