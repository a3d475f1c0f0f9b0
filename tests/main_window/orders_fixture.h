#pragma once
// A small game for the order tests: two regimes at war on a 10 x 10 map of
// plains, stock unit types, and a frontend that also records what the orders
// do to the main window's own controls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

class OrderControlsFrontend : public ScriptedFrontend {
public:
  std::vector<std::string> controls;
  std::string statusLine;
  std::string orderLabel;

  void setOrderButtons() override { controls.push_back("setOrderButtons"); }
  void hideOrderButtons() override { controls.push_back("hideOrderButtons"); }
  void showExecuteButton(const std::string& caption) override { controls.push_back("execute " + caption); }
  void hideExecuteButton() override { controls.push_back("hideExecute"); }
  void showCancelButton(bool shown) override { controls.push_back(shown ? "showCancel" : "hideCancel"); }
  void showOrderLabel(bool shown) override { controls.push_back(shown ? "showLabel" : "hideLabel"); }
  void setOrderLabel(const std::string& text) override { orderLabel = text; }
  void setStatusLine(const std::string& text) override { statusLine = text; }
  void showUrbanProduction() override { controls.push_back("production"); }
  void showNewUnitDialog() override { controls.push_back("newUnit"); }
  void showOfficerPool() override { controls.push_back("officerPool"); }
  void showResearch() override { controls.push_back("research"); }
  void showDiplomacy() override { controls.push_back("diplomacy"); }
  void showUnitTypeInfo(int type) override { controls.push_back("typeInfo " + std::to_string(type)); }

  bool did(const std::string& control) const {
    for (const auto& c : controls)
      if (c == control) return true;
    return false;
  }
};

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

  OrderControlsFrontend ui;
  StockTypes types{};
};
