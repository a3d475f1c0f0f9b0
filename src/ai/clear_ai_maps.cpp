#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "turn/range_overlay.h"

void clearAIMaps() {
  ai.AreaCount = 0;
  ai.FrontCount = 0;
  ai.LandmassCount = 0;

  for (int x = 0; x <= kMaxMap; ++x) {
    for (int y = 0; y <= kMaxMap; ++y) {
      game.HexRangeCost[x][y] = 0;
      game.HexWorkMark[x][y] = 0;
      game.HexArea[x][y] = 0;
      ai.HexLandmass[x][y] = 0;
      ai.HexAreaInfluence[x][y] = 0;
    }
  }
  noteRangeTablesWrittenEverywhere();

  for (auto* table : {&ai.AreaValue, &ai.AreaX, &ai.AreaY, &ai.AreaOwnStrength, &ai.AreaTargetValue,
                      &ai.AreaImportance, &ai.AreaLandmass, &ai.AreaSide})
    table->clearFrom(1);
  // Zones left here are the last regime's, which this regime would read by
  // its own area numbers: a regime whose zone step assigns none (it has no
  // fronts) must find none, row 0 (hexes in no area) included.
  ai.AreaSHQ.clearFrom(0);
  // Row and column 0 count the sides of hexes in no area; cleared with the
  // rest, they say what this turn's map holds, not what earlier turns of any
  // regime added up.
  ai.AreaAdjLand.reset(kBaseAreas);
  ai.AreaAdjSea.reset(kBaseAreas);
  ai.AreaAdjCoast.reset(kBaseAreas);
  ai.AreaDistLand.reset(kBaseAreas);
  ai.AreaDistSea.reset(kBaseAreas);

  for (int s = 1; s <= kMaxSHQSlots; ++s) ai.AiSHQInfantryWanted[s] = 0;

  for (auto* table : {&ai.FrontOwnArea, &ai.FrontNeed, &ai.FrontEnemyArea, &ai.FrontPosture,
                      &ai.FrontStrengthShare, &ai.FrontStrengthSum})
    table->clearFrom(1);

  for (int u = 1; u <= kMaxAiUnits; ++u) game.UnitAiIdleAir[u] = 0;
}
