/*
 * Keeps a fight's report in memory instead of a window. open empties lines and status only for a
 * shown fight, addtolist appends to a bounded history, and close sets the status. fightShown tells
 * whether the regime at play watches its fights.
 */
#include "combat/battle_report.h"

#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"

void BattleRecorder::open(bool shown) {
  ++opened;
  lastShown = shown;
  if (shown) {
    lines.clear();
    status.clear();
  }
}

void BattleRecorder::addtolist(const std::string& text, int ms) {
  // At the limit the oldest lines go first, so with 5000 kept, one line is erased before each
  // push.
  if (lines.size() >= kMaxReportLines) lines.erase(lines.begin(), lines.begin() + (lines.size() - kMaxReportLines + 1));
  lines.push_back({text, ms});
  if (!lastShown && ms > 0) frontend().pause(ms);
}

void BattleRecorder::playSound(Sound sound) { sounds.push_back(soundSlot(sound)); }

void BattleRecorder::close(bool shown, bool reshowMainWindow) {
  ++closed;
  lastShown = shown;
  lastReshow = reshowMainWindow;
  status = "Finished.";
}

std::vector<std::string> BattleRecorder::texts() const {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}

bool fightShown() {
  const int32_t cur = game.CurrentRegime;
  const bool human = isRegimeIndex(cur) && game.RegimeAI[cur] == 0;
  return human || game.ShowAIMoves;
}
