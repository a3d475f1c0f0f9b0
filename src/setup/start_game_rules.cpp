#include "setup/start_game_rules.h"

#include "platform/frontend.h"
#include "state/engine_vars.h"

namespace {
inline constexpr std::size_t kEmailTooLong = 40;
inline constexpr std::size_t kShortestAddress = 3;

bool rowOnTable(int i) { return i >= 0 && i < kMaxRegimes; }

}  // namespace

bool isRefusedEmailCharacter(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

void StartGameRules::fill() {
  Text1 = game.ScenarioStory;
  Check1 = game.FogOfWar == 1;
  Check6 = game.FogOfExploration == 1;
  Check2 = game.PlayByEmail == 1;
  Check3 = game.UsePasswords == 1;
  for (int i = 0; i < kMaxRegimes; ++i) {
    const int r = i + 1;
    StartGameRow& row = rows[static_cast<std::size_t>(i)];
    row.visible = r <= game.RegimeCount;
    if (!row.visible) continue;
    row.l1 = game.RegimeName[r];
    row.c1 = game.RegimeAI[r] == 0;
    row.t1 = game.RegimeEmail[r];
  }
}

void StartGameRules::c1_Click(int i, bool checked) {
  if (!rowOnTable(i)) return;
  const int r = i + 1;
  StartGameRow& row = rows[static_cast<std::size_t>(i)];
  if (engineVar(Ev::AiForbidden) != 0) {
    frontend().message("The AI is not allowed to play in this scenario.");
    game.RegimeAI[r] = 0;
    row.c1 = true;
    return;
  }
  row.c1 = checked;
  game.RegimeAI[r] = checked ? 0 : 1;
}

void StartGameRules::Check1_Click(bool checked) {
  Check1 = checked;
  if (checked) {
    game.FogOfWar = 1;
    return;
  }
  game.FogOfWar = 0;
  Check6_Click(false);
}

void StartGameRules::Check6_Click(bool checked) {
  Check6 = checked;
  if (!checked) {
    game.FogOfExploration = 0;
    return;
  }
  game.FogOfExploration = 1;
  Check1_Click(true);
}

void StartGameRules::Check2_Click(bool checked) {
  Check2 = checked;
  game.PlayByEmail = checked ? 1 : 0;
}

void StartGameRules::Check3_Click(bool checked) {
  Check3 = checked;
  game.UsePasswords = checked ? 1 : 0;
}

void StartGameRules::Check4_Click(bool checked) {
  Check4 = checked;
  game.AIProductionBonus = checked ? 1 : 0;
}

void StartGameRules::t1_Change(int i, const std::string& text) {
  if (!rowOnTable(i)) return;
  rows[static_cast<std::size_t>(i)].t1 = text;
  if (text.size() >= kEmailTooLong) return;
  // Another player loads the file this address is saved in: it must not be
  // able to break the file's lines.
  for (char c : text)
    if (isRefusedEmailCharacter(c)) return;
  game.RegimeEmail[i + 1] = text;
}

void StartGameRules::Command1_Click() {
  int humans = 0;
  int missingAddresses = 0;
  for (int r = 1; r <= game.RegimeCount && r <= kMaxRegimes; ++r) {
    if (game.RegimeAI[r] != 0) continue;
    ++humans;
    if (game.RegimeEmail[r].size() < kShortestAddress) ++missingAddresses;
  }

  std::string failure;
  if (game.PlayByEmail == 1 && humans == 1) failure = "No PBEM possible with only 1 human player.";
  if (game.PlayByEmail == 1 && missingAddresses > 0)
    failure = "One of human email adresses not known. Not possible in PBEM.";
  if (game.FogOfWar == 1 && game.ShowAIMoves) failure = "You cannot show AI moves if Fog Of War is on";
  if (game.FogOfWar == 1 && game.AnalysisMode) failure = "You cannot do Analysis is Fog of War is on";

  game.ScenarioFlag3 = false;
  if (failure.empty()) {
    form13key = true;
    return;
  }
  frontend().message(failure);
}

void StartGameRules::Command2_Click() {
  form13key = true;
  form13cancel = true;
}
