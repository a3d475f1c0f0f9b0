/*
 * Holds the computer player's transfer request in the game's AiTransfer fields, one type and
 * quantity pair per troop slot, runs it through the transfer dialog, and checks for free records
 * by logging instead of showing a message.
 */
#include "ai/ai_transfer.h"

#include <algorithm>
#include <filesystem>

#include "ai/ai_scan.h"
#include "dialogs/transfer_rules.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/sounds.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

void clearAiTransferRequest() {
  for (int k = 1; k <= 4; ++k) {
    aiRequestType(k) = 0;
    aiRequestQty(k) = 0;
  }
}

int32_t& aiRequestType(int k) {
  switch (k) {
    case 1: return game.AiTransferInfType;
    case 2: return game.AiTransferMobType;
    case 3: return game.AiTransferArtType;
    // Any k other than 1..3 lands on the fourth pair.
    default: return game.AiTransferArmType;
  }
}

int32_t& aiRequestQty(int k) {
  switch (k) {
    case 1: return game.AiTransferInfQty;
    case 2: return game.AiTransferMobQty;
    case 3: return game.AiTransferArtQty;
    default: return game.AiTransferArmQty;
  }
}

void requestAllTroopsOf(int32_t unit) {
  for (int k = 1; k <= kTroopSlots; ++k) {
    aiRequestType(k) = slotType(unit, k);
    aiRequestQty(k) = slotQty(unit, k);
  }
}

// A slot with quantity 0 or below takes any type.
bool slotTakes(int32_t unit, int k, int32_t type) { return slotQty(unit, k) <= 0 || slotType(unit, k) == type; }

void runAiTransfer() { transferDialog().dotransfer(true); }

bool aiRoomForUnit() {
  if (hasFreeUnitRecord()) return true;
  aiLog(unitTableFullText());
  return false;
}

bool aiRoomForSHQ() {
  // A current regime outside the regime tables has no slot, and nothing is logged.
  if (!isRegime(game.CurrentRegime)) return false;
  if (hasFreeSHQSlot()) return true;
  aiLog(shqTableFullText());
  return false;
}

void showAiTransfer() {
  if (!game.ShowAIMoves) return;
  playTransferSound();
  frontend().redrawMap();
}

void playTransferSound() {
  // SoundOff must be exactly 0 for the sound to play.
  if (game.SoundOff == 0) frontend().playSound(std::filesystem::path(soundFile(Sound::Transfer)));
}
