/*
 * aiHasFreeUnit looks for a unit record without a regime and logs when there is none;
 * playTransferSound plays only with sound on.
 */
#include "ai/pool_helpers.h"

#include <filesystem>

#include "ai/ai_scan.h"
#include "platform/frontend.h"
#include "state/sounds.h"
#include "state/unit_slots.h"

bool aiHasFreeUnit() {
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] == 0) return true;
  aiLog(unitTableFullText());
  return false;
}

void playTransferSound() {
  if (game.SoundOff == 0) frontend().playSound(std::filesystem::path(soundFile(Sound::Transfer)));
}
