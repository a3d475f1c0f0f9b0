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
