#include "ai/ai_state.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "combat/battle_report.h"

namespace {

BattleReport& (*battleReportSource)() = nullptr;

}  // namespace

void setAIBattleReport(BattleReport& (*source)()) { battleReportSource = source; }

BattleReport& aiBattleReport() {
  if (battleReportSource) return battleReportSource();
  static BattleRecorder unread;
  // Nobody reads these lines; keep the list from growing turn after turn.
  unread.lines.clear();
  unread.sounds.clear();
  return unread;
}

bool isFrontNumber(int32_t front) { return front >= 1 && front <= std::max(kBaseFronts, ai.FrontCount); }
