#include "turn/end_turn.h"

#include <algorithm>
#include <cstdint>

#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/officers.h"
#include "state/sounds.h"
#include "state/remove_hq.h"
#include "state/unit_slots.h"
#include "turn/turn_handover.h"

namespace {

bool hasTroops(int32_t u) {
  return game.UnitInfQty[u] >= 1 || game.UnitMobQty[u] >= 1 || game.UnitArtQty[u] >= 1 || game.UnitArmQty[u] >= 1;
}

// Frees a unit record: its officer returns to the pool and a tactical
// headquarters leaves its regime's list while the record still names the
// regime.
void dissolve(int32_t u) {
  officerBackToPool(u);
  if (game.UnitIsTHQ[u] > 0) removeTHQ(u);
  game.UnitRegime[u] = 0;
}

}  // namespace

void nextTurnClick() {
  if (game.EditMode == 1) {
    frontend().message("You are in editing mode");
    return;
  }
  if (!frontend().askYesNo("Are you sure you want to end your turn?", "End Turn")) return;
  frontend().clearAILog();
  pubendturn();
}

void pubendturn() {
  Frontend& ui = frontend();
  ui.clearInfoPanel();
  ui.turnStageChanged(TurnStage::Ended);
  ui.setBusy(true);

  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y)
      for (int32_t slot = 1; slot <= kStackSlots; ++slot) {
        const int32_t u = game.HexUnit[x][y][slot];
        if (!isUnit(u) || game.UnitSHQSlot[u] >= 1 || hasTroops(u)) continue;
        // A fleet's cargo stands in no hex: it goes with its carrier rather
        // than stay behind as a unit nobody can reach.
        const int32_t cargo = game.UnitCargo[u];
        if (isUnit(cargo) && cargo != u && game.UnitRegime[cargo] > 0) dissolve(cargo);
        dissolve(u);
        leaveStack(x, y, slot);
      }

  const int32_t count = std::clamp(game.UnitCount, 0, kMaxUnits);
  for (int32_t u = 1; u <= count; ++u) {
    if (game.UnitRegime[u] != 0) continue;
    game.UnitInfType[u] = 0;
    game.UnitMobType[u] = 0;
    game.UnitArtType[u] = 0;
    game.UnitArmType[u] = 0;
    game.UnitInfQty[u] = 0;
    game.UnitMobQty[u] = 0;
    game.UnitArtQty[u] = 0;
    game.UnitArmQty[u] = 0;
    game.UnitCargo[u] = 0;
  }

  if (game.SoundOff == 0) ui.playSound(soundFile(Sound::Click));
  if (game.Turn != 0) doNextTurn();
}
