/*
 * Rules for load, start, surrender, campaign chain and supply figures, all reading and writing the
 * global game and reaching the player only through frontend(). Load results are judged by small
 * predicates after loadStaged, so the main window calls them in its own order. calcSupplyFigures
 * saves the selection, the order hex and the range overlay. For each SHQ of the current regime it
 * then points the order hex at that unit, runs calcSupplyRange and sums townSupplyOf over the
 * reach it wrote. Finally it puts everything back.
 */
#include "main_window/game_menu_rules.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/quoted_text.h"
#include "scenario_file/load_game.h"
#include "setup/clean_slate.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/reports.h"
#include "turn/supply_range.h"
#include "turn/town_yield.h"

namespace {

// Clamped so loops over regimes 1..count stay inside the regime arrays even when a file's count is
// out of range.
int32_t regimesInPlay() { return std::clamp(game.RegimeCount, 0, kMaxRegimes); }

// Checks the index before reading RegimeAI; any value above zero counts as a computer regime.
bool isComputerRegime(int32_t r) { return isRegimeIndex(r) && game.RegimeAI[r] > 0; }

// The range overlay as a pending order left it; the supply view borrows it.
struct RangeOverlay {
  decltype(GameState::HexRangeCost) cost;
  decltype(GameState::HexRangeStep) step;
  decltype(GameState::HexRangeLandLeg) landLeg;
  decltype(GameState::HexRangeSeaLeg) seaLeg;
  decltype(GameState::HexRangePortX) portX;
  decltype(GameState::HexRangePortY) portY;
  decltype(GameState::HexRangePath) path;

  void takeFrom(const GameState& g) {
    cost = g.HexRangeCost;
    step = g.HexRangeStep;
    landLeg = g.HexRangeLandLeg;
    seaLeg = g.HexRangeSeaLeg;
    portX = g.HexRangePortX;
    portY = g.HexRangePortY;
    path = g.HexRangePath;
  }
  void putBack(GameState& g) const {
    g.HexRangeCost = cost;
    g.HexRangeStep = step;
    g.HexRangeLandLeg = landLeg;
    g.HexRangeSeaLeg = seaLeg;
    g.HexRangePortX = portX;
    g.HexRangePortY = portY;
    g.HexRangePath = path;
    g.RangeWritten.afterPutBack();
  }
};

// What one SHQ's towns in reach would produce (the range overlay holds its reach).
int32_t townSupplyOf(int32_t shq) {
  // A hex is in reach only while its range cost is below this value: with a range of 10, cost 9
  // counts and cost 10 does not.
  const int32_t range = engineVar(Ev::ShqRange);
  // Clamped like the regime count so the 1-based coordinate loops never index past the map arrays.
  const int32_t width = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(game.MapHeight, 0, kMaxMap);
  int64_t total = 0;
  for (int x = 1; x <= width; ++x)
    for (int y = 1; y <= height; ++y) {
      if (game.HexRangeCost[x][y] >= range || game.HexPopulation[x][y] <= 0) continue;
      if (game.HexOwner[x][y] != game.CurrentRegime || game.HexSupplySHQ[x][y] != shq) continue;
      // Damage is a percentage taken off the population before the yield: population 2000 at 25
      // damage gives 2000/100*75 = 1500, and the yield is floored.
      total += floorToInt(townSupplyYield(game.HexPopulation[x][y] / 100.0 * (100 - game.HexDamage[x][y])));
    }
  // Summed in 64 bits and clamped so many large towns cannot overflow the 32-bit result.
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

}  // namespace

std::string loadSaveFilter() {
  if (game.HideEditing) return "Varnholt (.vh1) files|*.vh1";
  return "Varnholt (.vh1) files|*.vh1|Hidden Campaign Files|*.vh2";
}

bool loadStaged(const std::filesystem::path& fileName) {
  // The clear comes inside the load, as the file is read into a cleared game;
  // the game from before it comes back whenever the file is not taken.
  if (!loadGame(fileName, onlyclear)) return false;
  clearBesideGame();
  return true;
}

void enterLoadedState() {
  Frontend& ui = frontend();
  // A turn above zero means a game in progress; turn 0 is a scenario still being edited.
  if (game.Turn > 0) {
    game.EditMode = 0;
    const int32_t r = game.CurrentRegime;
    ui.setTurnLabels(isRegimeIndex(r) ? game.RegimeName[r] : std::string(), numberText(game.Turn));
    ui.setStatusLine("Welcome back to your game.");
  } else {
    game.EditMode = 1;
    // The editor has no regime whose turn it is, whatever the file's header says.
    game.CurrentRegime = 0;
    ui.setStatusLine("You have loaded a game. You can now edit it or select start in the menu.");
  }
}

bool resumesPlayByEmail() { return game.PlayByEmail == 1 && game.Turn > 0; }

bool resumesThroughPassword() {
  const int32_t r = game.CurrentRegime;
  // Play-by-e-mail games take the resumesPlayByEmail path instead, so they never ask here.
  if (game.PlayByEmail == 1 || game.UsePasswords != 1 || game.Turn <= 0) return false;
  // Only a human regime with a non-empty password locks the resumed turn.
  return isRegime(r) && game.RegimeAI[r] == 0 && !game.RegimePassword[r].empty();
}

bool passwordUnlocksResumedTurn() {
  Frontend& ui = frontend();
  // Whoever loaded the file sees nothing of the regime's position before the password.
  ui.clearInfoPanel();
  ui.turnStageChanged(TurnStage::Ended);
  ui.turnStageChanged(TurnStage::RegimeChosen);
  ui.showNewTurnForm();
  // The leave flag is cleared before returning so a later wait does not read this leave as its
  // own.
  if (!game.ExitGameRequested) return true;
  game.ExitGameRequested = false;
  ui.mendpublic();
  return false;
}

bool loadRefusedToPlayer() { return game.HideEditing && engineVar(Ev::CampaignBlockedForPlayers) == 1; }

bool campaignStartsAtOnce() {
  return game.HideEditing && engineVar(Ev::Campaign) == 1 && game.Turn == 0;
}

bool loadShowsGameScreen() {
  return !(engineVar(Ev::Campaign) != 0 && game.Turn <= 0 && game.HideEditing);
}

void setCampaignStart() {
  // Every regime in play goes to the computer first, then regime 1 is handed back to the person,
  // so regime 1 is human even when the count is zero.
  for (int32_t r = 1; r <= regimesInPlay(); ++r) game.RegimeAI[r] = 1;
  game.RegimeAI[1] = 0;
  // Any other value of the setting leaves fog of exploration as the file set it.
  if (engineVar(Ev::CampaignFogOfExploration) == 0) game.FogOfExploration = 0;
  if (engineVar(Ev::CampaignFogOfExploration) == 1) game.FogOfExploration = 1;
  game.FogOfWar = 1;
  game.EditMode = 0;
}

void beforeGameSetup() { game.FogOfWar = 1; }

void afterGameSetup(bool started) {
  if (started) {
    game.EditMode = 0;
  } else {
    game.EditMode = 1;
    game.FogOfWar = 0;
  }
}

SurrenderOutcome surrender() {
  if (game.EditMode == 1) return SurrenderOutcome::Ignored;
  int humans = 0;
  for (int32_t r = 1; r <= regimesInPlay(); ++r)
    if (game.RegimeAI[r] == 0) ++humans;
  if (humans == 0) return SurrenderOutcome::Ignored;
  // With one human no reports are written: the game ends for everyone.
  if (humans == 1) {
    frontend().message("You lost the game. Mercy on your soul and the people you abandoned.");
    return SurrenderOutcome::GameLost;
  }
  const int32_t me = game.CurrentRegime;
  // Guards the RegimeName and reports below against a current regime outside the arrays.
  if (me < 1 || me > kMaxRegimes) return SurrenderOutcome::Ignored;
  // Two humans counted before this surrender leave one playing on, so the report says the last
  // other human surrendered; three or more give the resignation report.
  const int32_t kind = humans == 2 ? kReportLastHumanSurrendered : kReportHumanResigned;
  const std::string news = game.RegimeName[me] + " surrendered.";
  for (int32_t r = 1; r <= regimesInPlay(); ++r)
    if (game.RegimeAI[r] == 0 && r != me) addReport(r, 0, kind, news, 0, 0, 0);
  if (humans == 2) {
    frontend().message(
        "You lost the game. Mercy on your soul and the people you abandoned. If this is a PBEM game dont "
        "forget to mail.");
  } else {
    frontend().message(
        "You lost the game. Mercy on your soul and the people you abandoned. There are still at least 2 other "
        "human player active so dont forget to mail this file to them if this is a PBEM game.");
  }
  // The surrendering regime stays in the game, now played by the computer.
  game.RegimeAI[me] = 1;
  return SurrenderOutcome::TurnPasses;
}

bool computerTurnDue(bool busy) {
  return !busy && game.EditMode == 0 && game.Turn > 0 && isComputerRegime(game.CurrentRegime);
}

CampaignStep campaignStep() {
  std::string lower = game.CampaignNextFile;
  // Lower-cased so "END" or "End" also close the chain.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "end") return CampaignStep::End;
  // A name of fewer than two characters means no next file.
  if (game.CampaignNextFile.size() >= 2) return CampaignStep::Load;
  return CampaignStep::None;
}

std::optional<std::filesystem::path> campaignFile(const std::string& name) {
  // Names with a folder part are refused here, before any lookup, so the load never leaves the
  // scenarios folder.
  if (!isBareFileName(name)) {
    frontend().message("The next scenario of this campaign is not a file of the scenarios folder: " + quotedText(name));
    return std::nullopt;
  }
  const std::filesystem::path folder = programFolder() / "scenarios";
  if (std::optional<std::filesystem::path> file = findFile(folder, name)) return file;
  // A folder or a pipe of that name goes on to the load, which refuses it
  // as it refuses any such choice, with its own reason.
  const std::filesystem::path entry = folder / name;
  // Only a name that matches nothing at all ends in the second message.
  if (!noSuchFile(entry)) return entry;
  frontend().message("The next scenario of this campaign is not in the scenarios folder: " + quotedText(name));
  return std::nullopt;
}

void calcSupplyFigures() {
  // Saved because the loop below moves the order hex from SHQ to SHQ; the header promises these
  // unchanged afterwards.
  const int32_t selX = game.SelX, selY = game.SelY, selSlot = game.SelSlot;
  const int32_t orderX = game.OrderHexX, orderY = game.OrderHexY, orderSlot = game.OrderHexSlot;
  // The copy of the map-sized range arrays is kept on the heap, not on the stack.
  auto overlay = std::make_unique<RangeOverlay>();
  overlay->takeFrom(game);

  const int32_t width = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(game.MapHeight, 0, kMaxMap);
  for (int x = 1; x <= width; ++x)
    for (int y = 1; y <= height; ++y)
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        // Only the current regime's units with an SHQ slot are measured.
        if (!isUnit(u) || game.UnitRegime[u] != game.CurrentRegime || game.UnitSHQSlot[u] < 1) continue;
        game.OrderHexX = x;
        game.OrderHexY = y;
        game.OrderHexSlot = s;
        // The order hex now stands on this SHQ, so the range overlay that townSupplyOf reads is
        // this unit's reach.
        calcSupplyRange(true);
        // townSupplyOf matches HexSupplySHQ against the unit number, so each SHQ counts only the
        // towns assigned to it.
        game.UnitSupplyPoints[u] = townSupplyOf(u);
      }

  // A pending order goes on from its own hex, selection and reach.
  overlay->putBack(game);
  game.OrderHexX = orderX;
  game.OrderHexY = orderY;
  game.OrderHexSlot = orderSlot;
  game.SelX = selX;
  game.SelY = selY;
  game.SelSlot = selSlot;
}
