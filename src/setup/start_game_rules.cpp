/*
 * Keeps the Start Game window's box values and writes each click straight into the game state.
 * fill reads the story, the four option flags and one row per regime from the state. The click
 * handlers keep fog of war and fog of exploration consistent and store e-mail addresses only when
 * they fit a saved file. Command1_Click refuses invalid combinations with a message, and only a
 * pass, or Command2_Click, sets form13key for the waiting window.
 */
#include "setup/start_game_rules.h"

#include "platform/frontend.h"
#include "state/engine_vars.h"

namespace {
inline constexpr std::size_t kEmailTooLong = 40;
inline constexpr std::size_t kShortestAddress = 3;

// Rows are zero-based: row i shows regime i + 1.
bool rowOnTable(int i) { return i >= 0 && i < kMaxRegimes; }

}  // namespace

bool isRefusedEmailCharacter(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

void StartGameRules::fill() {
  GameState& g = state();
  Text1 = g.ScenarioStory;
  Check1 = g.FogOfWar == 1;
  Check6 = g.FogOfExploration == 1;
  Check2 = g.PlayByEmail == 1;
  Check3 = g.UsePasswords == 1;
  for (int i = 0; i < kMaxRegimes; ++i) {
    const int r = i + 1;
    StartGameRow& row = rows[static_cast<std::size_t>(i)];
    // Rows past RegimeCount are hidden and keep their old texts.
    row.visible = r <= g.RegimeCount;
    if (!row.visible) continue;
    row.l1 = g.RegimeName[r];
    // A ticked box means a human player, which is RegimeAI 0.
    row.c1 = g.RegimeAI[r] == 0;
    row.t1 = g.RegimeEmail[r];
  }
}

void StartGameRules::c1_Click(int i, bool checked) {
  if (!rowOnTable(i)) return;
  GameState& g = state();
  const int r = i + 1;
  StartGameRow& row = rows[static_cast<std::size_t>(i)];
  // When AiForbidden is set, every click leaves the regime human and the box ticked.
  if (engineVar(g, Ev::AiForbidden) != 0) {
    frontend().message("The AI is not allowed to play in this scenario.");
    g.RegimeAI[r] = 0;
    row.c1 = true;
    return;
  }
  row.c1 = checked;
  g.RegimeAI[r] = checked ? 0 : 1;
}

void StartGameRules::Check1_Click(bool checked) {
  Check1 = checked;
  if (checked) {
    state().FogOfWar = 1;
    return;
  }
  state().FogOfWar = 0;
  // Clearing fog of war also clears fog of exploration. The call does not come back here, because
  // Check6_Click(false) returns first.
  Check6_Click(false);
}

void StartGameRules::Check6_Click(bool checked) {
  Check6 = checked;
  if (!checked) {
    state().FogOfExploration = 0;
    return;
  }
  state().FogOfExploration = 1;
  // Exploration needs fog of war, so it is switched on too. Check1_Click(true) returns before
  // calling back.
  Check1_Click(true);
}

void StartGameRules::Check2_Click(bool checked) {
  Check2 = checked;
  state().PlayByEmail = checked ? 1 : 0;
}

void StartGameRules::Check3_Click(bool checked) {
  Check3 = checked;
  state().UsePasswords = checked ? 1 : 0;
}

void StartGameRules::Check4_Click(bool checked) {
  Check4 = checked;
  state().AIProductionBonus = checked ? 1 : 0;
}

void StartGameRules::t1_Change(int i, const std::string& text) {
  if (!rowOnTable(i)) return;
  rows[static_cast<std::size_t>(i)].t1 = text;
  // The row keeps whatever was typed, but the game keeps its earlier address when the text has 40
  // or more characters. A 45-character address is shown in the row but never stored.
  if (text.size() >= kEmailTooLong) return;
  // Another player loads the file this address is saved in: it must not be
  // able to break the file's lines.
  for (char c : text)
    if (isRefusedEmailCharacter(c)) return;
  state().RegimeEmail[i + 1] = text;
}

void StartGameRules::Command1_Click() {
  GameState& g = state();
  int humans = 0;
  int missingAddresses = 0;
  // The kMaxRegimes bound keeps the loop inside the tables even if RegimeCount is larger. Zero
  // human players is not refused here.
  for (int r = 1; r <= g.RegimeCount && r <= kMaxRegimes; ++r) {
    if (g.RegimeAI[r] != 0) continue;
    ++humans;
    if (g.RegimeEmail[r].size() < kShortestAddress) ++missingAddresses;
  }

  std::string failure;
  // Each later failing check overwrites the earlier one, so only the last failure is shown.
  if (g.PlayByEmail == 1 && humans == 1) failure = "No PBEM possible with only 1 human player.";
  if (g.PlayByEmail == 1 && missingAddresses > 0)
    failure = "One of human email adresses not known. Not possible in PBEM.";
  if (g.FogOfWar == 1 && g.ShowAIMoves) failure = "You cannot show AI moves if Fog Of War is on";
  if (g.FogOfWar == 1 && g.AnalysisMode) failure = "You cannot do Analysis is Fog of War is on";

  // Cleared on every press, whether the checks pass or fail.
  g.ScenarioFlag3 = false;
  if (failure.empty()) {
    form13key = true;
    return;
  }
  // No flag is set, so the window keeps waiting for another press.
  frontend().message(failure);
}

void StartGameRules::Command2_Click() {
  // A cancel undoes nothing: options clicked before it stay in the game.
  form13key = true;
  form13cancel = true;
}
