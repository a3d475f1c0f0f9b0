#include "ai/ai_turn.h"

#include <algorithm>
#include <filesystem>

#include "ai/ai_economy.h"
#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/computer_turn_frontend.h"
#include "ai/front_operations.h"
#include "ai/organisation_steps.h"
#include "platform/frontend.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/sounds.h"
#include "state/unit_slots.h"

namespace {

// Lets the map and the log repaint during a long turn. The main window's busy
// flag is up all the while, so no click, key or menu gives an order here, and
// the timer ends no turn.
void eventsPoint() { frontend().processEvents(); }

// Each formation finds its front again next turn by the areas it faced.
void keepFronts() {
  const int32_t last = std::clamp(game.UnitCount, 0, kMaxUnits);
  for (int32_t u = 1; u <= last; ++u) {
    const int32_t f = game.UnitFront[u];
    if (game.UnitRegime[u] != game.CurrentRegime || f <= 0) continue;
    game.UnitFrontOwnArea[u] = ai.FrontOwnArea[f];
    game.UnitFrontEnemyArea[u] = ai.FrontEnemyArea[f];
  }
}

bool nobodyPlays() {
  int computers = 0;
  const int32_t count = std::clamp(game.RegimeCount, 0, kMaxRegimeIndex);
  for (int32_t r = 1; r <= count; ++r)
    if (game.RegimeAI[r] == 1) ++computers;
  return computers == game.RegimeCount;
}

}  // namespace

void doAI() {
  const ComputerTurnFrontend noWindows;
  Frontend& ui = frontend();
  const std::string& name = game.RegimeName[regimeRow(game.CurrentRegime)];
  aiLog("**************");
  aiLog("AI: " + name);
  aiLog("**************");
  ui.setStatusLine("AI FOR " + name);
  eventsPoint();

  // The steps in their order.
  clearAIMaps();
  buildAreas();
  calcAreaStrength();
  buildFronts();
  assignFronts();
  eventsPoint();
  assignTHQsToFronts();
  doFrontOperations();
  eventsPoint();
  reorganizeUnits();     // splits and merges by transfers
  doSeaTransfers();      // transfers between fleets
  eventsPoint();
  assignSHQZones();      // the strategic headquarters' zones
  doAIResearch();
  calcTownSupply();      // which headquarters each own town supplies
  setAIProduction();
  assignSHQZones();      // the zones again, afresh
  placeSHQ();
  placeTHQ();
  eventsPoint();
  reinforceInfSlot();    // troop slots filled from the pools
  reinforceArtSlot();
  reinforceMobSlot();
  reinforceArmSlot();
  makeCargoFleets();
  makeBomberWings();
  makeFighterWings();

  // Exactly one draw a turn decides whether troops are moved about at random.
  if (static_cast<float>(rnd()) < 0.3f) {
    doAITransfers();
  }
  makeUnitsFromPool();
  attachUnitsToTHQ();

  keepFronts();
  // The counters and THQ numbers as the turn left them, shown or not.
  updateAllUnitStats();
  if (nobodyPlays() && game.SoundOff == 0) ui.playSound(std::filesystem::path(soundFile(Sound::Intro)));
  ui.setStatusLine("");
}
