/*
 * Answers, for the regime whose turn it is, whether an owner is at peace with it and whether a hex
 * holds a friendly unit, and passes log lines to the frontend.
 */
#include "ai/ai_scan.h"

#include "platform/frontend.h"
#include "state/bounds.h"

bool atPeaceWith(int32_t owner) {
  const int32_t cr = game.CurrentRegime;
  return isRegime(owner) && isRegime(cr) && game.RegimeRelation[cr][owner] == 1;
}

bool holdsFriendlyUnit(int32_t x, int32_t y) {
  if (!isMapHex(x, y)) return false;
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t u = game.HexUnit[x][y][s];
    if (!isUnit(u)) continue;
    const int32_t r = game.UnitRegime[u];
    if (r == game.CurrentRegime || atPeaceWith(r)) return true;
  }
  return false;
}

void aiLog(const std::string& line) { frontend().addAILog(line); }
