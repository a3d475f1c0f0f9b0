/*
 * Runs the hand-over from one regime's turn to the next. doNextTurn advances the regime and, after
 * the last one, the round and its scenario events, then counts the new regime's population against
 * the victory threshold. A person then sees the event and New Turn windows; both kinds of player
 * go through the enemy-action markers, the unit record reset and the turn-start rules. Then the
 * computer plays, or the map is readied and centred on SelX, SelY.
 */
#include "turn/turn_handover.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "ai/ai_turn.h"
#include "ai/computer_turn_frontend.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "turn/fog_of_war.h"
#include "turn/range_overlay.h"
#include "turn/scenario_events.h"
#include "turn/turn_start_rules.h"

namespace {

// A regime's reports and its per-class losses and kills are cleared as its own turn ends, so
// markEnemyActions at its next turn sees only what was written since.
void emptyReportList(int32_t regime) {
  for (int i = 1; i <= kMaxReports; ++i) {
    game.ReportText[regime][i].clear();
    game.ReportKind[regime][i] = 0;
    game.ReportX[regime][i] = 0;
    game.ReportY[regime][i] = 0;
    game.ReportMarker[regime][i] = 0;
  }
  for (int k = 1; k <= kMaxClasses; ++k) {
    game.RegimeLosses[regime][k] = 0;
    game.RegimeKills[regime][k] = 0;
  }
}

void handOver() {
  // CurrentRegime 0 marks a game not yet started: the first round is numbered 1 and its events
  // run, and the increment below hands the turn to regime 1.
  if (game.CurrentRegime == 0) {
    game.Turn = 1;
    doScenarioEvents();
  }
  if (isRegime(game.CurrentRegime)) emptyReportList(game.CurrentRegime);
  game.CurrentRegime += 1;
  // Past the last regime a new round opens: with 3 regimes, regime 3 ending gives 4, so Turn goes
  // up by one, the round's events run and regime 1 plays.
  if (game.CurrentRegime > game.RegimeCount) {
    // The last number a file can hold stays: the game goes on without a wrap.
    if (game.Turn < std::numeric_limits<int32_t>::max()) game.Turn += 1;
    doScenarioEvents();
    game.CurrentRegime = 1;
  }
}

void countPopulationAndTestVictory() {
  const int32_t r = game.CurrentRegime;
  const int32_t recovery = engineVar(Ev::HexDamageRecovery);
  int64_t pop = 0;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) {
      if (game.HexOwner[x][y] != r || game.HexPopulation[x][y] <= 0) continue;
      pop += game.HexPopulation[x][y];
      // Only towns of the current regime recover: damage 30 with a recovery of 10 becomes 20,
      // damage 5 becomes 0, and the result stays within 0..INT16_MAX.
      if (game.HexDamage[x][y] > 0)
        game.HexDamage[x][y] = static_cast<int16_t>(std::clamp<int64_t>(int64_t{game.HexDamage[x][y]} - recovery, 0,
                                                                         INT16_MAX));
    }
  game.CurrentRegimePop = static_cast<int32_t>(std::min<int64_t>(pop, INT32_MAX));
  // The first regime to reach GameEndPop wins; once GameWinner is set, a later regime reaching it
  // changes nothing.
  if (game.GameWinner == 0 && game.CurrentRegimePop >= game.GameEndPop) {
    game.GameWinner = r;
    game.GameWinnerPop = game.CurrentRegimePop;
  }
}

bool eventConcernsRegime(int32_t e, int32_t regime) {
  return game.EventShowReg1[e] == regime || game.EventShowAll[e] > 0 || game.EventShowReg2[e] == regime;
}

// The events that fired this round and concern the regime whose turn begins,
// each in its own window, in the order of their numbers.
void showEventWindows() {
  const int32_t count = std::clamp(game.EventCount, 0, kMaxEvents);
  for (int32_t e = 1; e <= count; ++e)
    if (game.EventFiredTurn[e] == game.Turn && eventConcernsRegime(e, game.CurrentRegime)) frontend().showEvent(e);
}

void markEnemyActions() {
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      for (int m = 1; m <= kMaxMarkers; ++m) game.HexEnemyAction[x][y][m] = 0;
  const int32_t r = game.CurrentRegime;
  for (int i = 1; i <= kMaxReports; ++i) {
    const int32_t kind = game.ReportKind[r][i];
    const int32_t x = game.ReportX[r][i];
    const int32_t y = game.ReportY[r][i];
    const int32_t marker = game.ReportMarker[r][i];
    // Only report kinds 2..99 on a map hex with a marker in 1..kMaxMarkers set a marker; other
    // entries are passed over.
    if (kind > 1 && kind < 100 && isMapHex(x, y) && marker > 0 && marker <= kMaxMarkers)
      game.HexEnemyAction[x][y][marker] = 1;
  }
}

void resetUnitRecords() {
  const int32_t count = std::clamp(game.UnitCount, 0, kMaxUnits);
  for (int32_t i = 1; i <= count; ++i) {
    game.UnitAttackX[i] = 0;
    game.UnitAttackY[i] = 0;
    if (game.UnitRegime[i] == 0) {
      game.UnitFront[i] = 0;
      game.UnitFrontOwnArea[i] = 0;
      game.UnitFrontEnemyArea[i] = 0;
      game.UnitInfType[i] = 0;
      game.UnitInfQty[i] = 0;
      game.UnitMobType[i] = 0;
      game.UnitMobQty[i] = 0;
      game.UnitArtType[i] = 0;
      game.UnitArtQty[i] = 0;
      game.UnitArmType[i] = 0;
      game.UnitArmQty[i] = 0;
      game.UnitHQ[i] = 0;
    } else if (game.UnitRegime[i] > 0 && game.UnitSHQSlot[i] <= 0) {
      game.UnitSupply[i] = 0;
    }
  }
}

void clearPendingOrders() {
  game.OrderInterdict = 0;
  game.OrderStratBomb = 0;
  game.OrderUnload = 0;
  game.OrderLoad = 0;
  game.OrderAirlift = 0;
  game.OrderAirSupply = 0;
  game.OrderChangeCommand = 0;
  game.OrderMove = 0;
  game.OrderTransfer = 0;
  game.OrderEntrench = 0;
  game.OrderAttack = 0;
}

// The regime whose turn this hand-over begins, as handOver will choose it.
int32_t regimeWhoseTurnBegins() {
  if (game.PBEMResume) return game.CurrentRegime;
  const int32_t next = game.CurrentRegime + 1;
  return next > game.RegimeCount ? 1 : next;
}

bool isComputerRegime(int32_t r) { return isRegime(r) && game.RegimeAI[r] != 0; }

void drawWholeMap() {
  frontend().redrawMap();
  frontend().refreshMap();
}

}  // namespace

void doNextTurn() {
  // A computer's turn opens no window from its very start: a box of the
  // round's events or of the turn-start rules goes to the computer's log.
  std::optional<ComputerTurnFrontend> noWindows;
  // The regime is predicted because the choice is made before handOver changes CurrentRegime; the
  // object then lives to the end of this call, through doAI.
  if (isComputerRegime(regimeWhoseTurnBegins())) noWindows.emplace();
  Frontend& ui = frontend();
  // Cleared so that only a file named during this call can end the cycle early below.
  game.CampaignNextFile.clear();
  ui.turnStageChanged(TurnStage::HandingOver);

  // With PBEMResume the saved regime resumes without a hand-over; the flag is dropped only after
  // the population count.
  if (!game.PBEMResume) handOver();
  // A regime number no table holds (a damaged file) cannot take a turn.
  if (!isRegime(game.CurrentRegime)) {
    ui.setBusy(false);
    return;
  }
  const int32_t r = game.CurrentRegime;

  countPopulationAndTestVictory();
  game.PBEMResume = false;
  ui.processEvents();

  const bool human = game.RegimeAI[r] == 0;
  if (human) {
    ui.turnStageChanged(TurnStage::RegimeChosen);
    ui.setTurnLabels(game.RegimeName[r], numberText(game.Turn));
    for (int i = 1; i <= kMaxUnits; ++i) game.UnitSupplyNeedTotal[i] = 0;
    // In a campaign the event windows come before the New Turn window, so a next file named while
    // they show ends the turn before that window opens.
    if (engineVar(Ev::Campaign) == 1) showEventWindows();
    if (game.CampaignNextFile.size() > 1) {
      // The cycle is over: the main timer may now load the named file.
      ui.setBusy(false);
      return;
    }
    ui.showNewTurnForm();
    if (game.ExitGameRequested) {
      ui.mendpublic();
      game.ExitGameRequested = false;
      return;
    }
    if (engineVar(Ev::Campaign) == 0) showEventWindows();
  } else {
    game.AIPhase = 0;
    ui.turnStageChanged(TurnStage::RegimeChosen);
    ui.setTurnLabels(game.RegimeName[r] + " (AI)", numberText(game.Turn));
  }

  markEnemyActions();
  ui.turnStageChanged(TurnStage::Starting);
  resetUnitRecords();
  doTurnStartRules();
  // The counters as the regime whose turn begins sees them: its own units out
  // of supply or command are marked.
  updateAllUnitStats();

  clearRange(false);
  // SelX, SelY now hold the last hex whose unit updateUnitsAtTurnStart renewed, if any; a person's
  // map is centred there.
  game.PrevSelX = game.SelX;
  game.PrevSelY = game.SelY;

  if (!human) {
    ui.clearInfoPanel();
    calcFog();
    // Fog 0 shows the computer's moves and fog 1 hides them; any other value keeps ShowAIMoves as
    // it was.
    if (game.FogOfWar == 0) game.ShowAIMoves = true;
    if (game.FogOfWar == 1) game.ShowAIMoves = false;
    ui.turnStageChanged(TurnStage::ComputerPlays);
    if (game.ShowAIMoves) drawWholeMap();
    ui.setBusy(true);
    doAI();
    ui.setBusy(false);
    return;
  }

  // Pending orders are dropped only before a person plays; a computer's turn has returned above
  // with them untouched.
  clearPendingOrders();
  ui.turnStageChanged(TurnStage::PlayerPlays);
  ui.setBusy(false);
  if (game.PlayByEmail == 0)
    ui.setStatusLine("Your turn " + plainNumberText(game.Turn) + " has started.");
  else
    ui.setStatusLine("Your turn " + plainNumberText(game.Turn) + " has started in this Play by Email Game.");
  ui.clearInfoPanel();
  calcFog();
  drawWholeMap();
  showInfoPanel(game.SelX, game.SelY);
  ui.centerMap(game.SelX, game.SelY);
}
