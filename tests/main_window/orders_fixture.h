#pragma once
// A small game for the order tests: two regimes at war on a 10 x 10 map of
// plains, stock unit types, and the order controls the main window would show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/order_panel_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

class OrdersTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    initEngineVars();
    addTestRegime(1);
    addTestRegime(2);
    addTestRegime(3);
    game.CurrentRegime = 1;
    game.RegimeRelation[1][3] = 1;
    game.RegimeRelation[3][1] = 1;
    for (int i = 1; i <= 20; ++i) game.SoundFile[i] = "sound" + std::to_string(i) + ".wav";
    types = addStockTypes();
    // The window works its controls out whenever the rules say they changed.
    ui.hooks[ScriptedFrontend::Kind::OrderControls] = [this](const ScriptedFrontend::Call&) {
      controls = orderControls();
      if (controls.orderLabel) orderLabel = *controls.orderLabel;
    };
  }

  // The windows the rules opened, in order.
  std::vector<std::string> windowsOpened() const {
    using K = ScriptedFrontend::Kind;
    std::vector<std::string> names;
    for (const auto& call : ui.calls) {
      switch (call.kind) {
        case K::UrbanProduction: names.push_back("production"); break;
        case K::NewUnitDialog: names.push_back("newUnit"); break;
        case K::OfficerPool: names.push_back("officerPool"); break;
        case K::Research: names.push_back("research"); break;
        case K::Diplomacy: names.push_back("diplomacy"); break;
        case K::UnitTypeInfo: names.push_back("typeInfo " + std::to_string(call.x)); break;
        case K::TransferDialog: names.push_back("transfer"); break;
        default: break;
      }
    }
    return names;
  }

  // A land formation of infantry (and optionally artillery) in hex (x, y).
  int32_t infantry(int32_t regime, int x, int y, int32_t qty = 10) {
    const int32_t u = addTestUnit(regime, 0, x, y);
    setTestTroops(u, 1, types.infantry, qty);
    game.UnitMP[u] = 10;
    game.UnitReadiness[u] = 100;
    game.UnitName[u] = "Unit" + std::to_string(u);
    return u;
  }

  void select(int x, int y, int slot) {
    game.SelX = x;
    game.SelY = y;
    game.SelSlot = slot;
    int n = 0;
    for (int s = 1; s <= 3; ++s)
      if (game.HexUnit[x][y][s] > 0) ++n;
    game.SelHexUnits = n;
  }

  static void ownHex(int x, int y, int32_t regime) { game.HexOwner[x][y] = regime; }

  ScriptedFrontend ui;
  StockTypes types{};
  // What the main window shows of the pending order.
  OrderControls controls;
  std::string orderLabel;
};
