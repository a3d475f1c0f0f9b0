/*
 * Ends a battle and lists what it cost. doVerdict stops the rounds by setting round to 999 and
 * ended, either when the attackers list has emptied or when no defender is left. doLossSummary
 * then writes each side's losses by troop class.
 */
#include "combat/battle_state.h"
#include "platform/numbers.h"

namespace {

constexpr int kSummaryPause = 5;

const char* const kClassLabels[kMaxClasses] = {
    "Infantery: ", "Trucks: ",       "Artillery: ", "Armour: ",  "Warships: ", "Cargoships: ",
    "Carriers: ",  "Subs: ",         "Fighters: ",  "Transporters: ", "Bombers: ", "Rockets: "};

// kClassLabels[k] labels losses[k]; a class with no loss gets no line.
void listLosses(BattleReport& report, const Table<int32_t, kMaxClasses - 1>& losses) {
  for (int k = 0; k < kMaxClasses; ++k)
    if (losses[k] > 0) report.addtolist(kClassLabels[k] + numberText(losses[k]), kSummaryPause);
}

}  // namespace

void doVerdict(Battle& b) {
  if (game.AttackerCount == 0) {
    b.round = 999;
    b.ended = true;
    b.line("ATTACK / OFFENSIVE IS ABORTED DUE TO LOSSES.");
    return;
  }
  if (b.defenderCount >= 1) return;
  b.round = 999;
  b.ended = true;
  b.sound(Sound::Victory);
  b.line("OFFENSIVE SUCCESFULL");
  // directEngagements counts only this round's direct engagements, so a victory won by bombardment
  // alone leaves the owner, production and supply of the hex untouched.
  if (b.directEngagements > 0) {
    const int32_t ox = game.OrderHexX;
    const int32_t oy = game.OrderHexY;
    if (game.HexLandscape[ox][oy] != kSea) game.HexOwner[ox][oy] = game.CurrentRegime;
    game.HexProdSetting[ox][oy] = 0;
    game.HexSupplySHQ[ox][oy] = 0;
  }
}

void doLossSummary(BattleReport& report) {
  report.addtolist(" ", kSummaryPause);
  report.addtolist("ATTACKER lost:", kSummaryPause);
  listLosses(report, game.BattleAttackerLosses);
  report.addtolist(" ", kSummaryPause);
  report.addtolist("DEFENDER lost:", kSummaryPause);
  listLosses(report, game.BattleDefenderLosses);
}
