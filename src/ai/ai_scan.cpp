#include "ai/ai_scan.h"

#include "platform/frontend.h"
#include "state/bounds.h"

bool atPeaceWith(int32_t owner) {
  const int32_t cr = game.CurrentRegime;
  return isRegime(owner) && isRegime(cr) && game.RegimeRelation[cr][owner] == 1;
}

void aiLog(const std::string& line) { frontend().addAILog(line); }
