/*
 * Prepares an air operation flown from slot 1 of hex (2, 2) against the target (6, 6), which
 * regime 2 owns. All four mission flags start cleared, so a test raises just one through mission()
 * before doInterdict runs. count, has and hasPrefix then search the texts the recorder collected.
 */
#pragma once
// An air operation on the 10 x 10 map of the combat fixture: regime 1 flies
// from (2, 2), regime 2 holds the target hex (6, 6).

#include <algorithm>
#include <string>
#include <vector>

#include "combat/air_operations.h"
#include "platform/numbers.h"
#include "state/hex_geometry.h"
#include "combat_fixture.h"

class AirTest : public CombatTest {
 protected:
  BattleRecorder rec;
  static constexpr int kTX = 6;
  static constexpr int kTY = 6;

  void SetUp() override {
    CombatTest::SetUp();
    game.HexOwner[kTX][kTY] = 2;
    game.OrderHexX = 2;
    game.OrderHexY = 2;
    game.OrderHexSlot = 1;
    game.SelX = kTX;
    game.SelY = kTY;
    game.SelSlot = 1;
    game.OrderInterdict = game.OrderStratBomb = game.OrderAirSupply = game.OrderAirlift = 0;
  }

  static void mission(int32_t& flag) { flag = 1; }

  int count(const std::string& text) const {
    const auto t = rec.texts();
    return static_cast<int>(std::count(t.begin(), t.end(), text));
  }
  bool has(const std::string& text) const { return count(text) > 0; }
  bool hasPrefix(const std::string& prefix) const {
    for (const auto& t : rec.texts())
      if (t.rfind(prefix, 0) == 0) return true;
    return false;
  }
};
