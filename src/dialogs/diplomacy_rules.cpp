#include "dialogs/diplomacy_rules.h"

#include <optional>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/editing_owner.h"
#include "state/game_state.h"
#include "state/political_points.h"
#include "state/unit_slots.h"

namespace {

// A cancelled box reads as an empty text: 0.
std::optional<int32_t> typedAnswer(const std::optional<std::string>& answer) {
  return typedWholeNumber(answer.value_or(std::string{}));
}

}  // namespace

int32_t doubledRelationCost(int32_t cost) { return saturateToInt32(saturatingMul(cost, 2)); }

void DiplomacyRules::doDipUpdate() {
  for (DiplomacyRow& row : rows) row = DiplomacyRow{};
  if (game.EditMode == 1 && game.CurrentRegime == 0) game.CurrentRegime = ownerOfSelection();
  const int32_t a = regimeRow(game.CurrentRegime);
  Label1 = game.RegimeName[a] + " relations:";
  politicalPoints = plainNumberText(game.RegimePP[a]);
  const int32_t count = std::min<int32_t>(game.RegimeCount, kDiplomacyRows);
  for (int32_t i = 1; i <= count; ++i) {
    if (i == a) continue;
    DiplomacyRow& row = rows[i - 1];
    row.pictureShown = true;
    row.sprite = game.RegimeBaseHexSprite[i] + 20;
    const bool atWar = game.RegimeRelation[a][i] == 0;
    row.label = (atWar ? "At war with " : "At peace with ") + game.RegimeName[i];
    row.labelShown = true;
    const int32_t cost = game.RegimeRelationCost[a][i];
    if (game.EditMode == 1) {
      row.caption = "Change Rel and Costs (" + numberText(game.RegimeRelation[a][i]) + "," + numberText(cost) + ")";
      row.buttonShown = true;
      row.buttonEnabled = true;
    } else {
      row.caption = (atWar ? "Make Peace for " : "Declare War for ") + numberText(cost) + " PP";
      row.buttonShown = game.RegimeRelationTurn[a][i] != game.Turn && cost < kRelationLocked;
      row.buttonEnabled = cost <= game.RegimePP[a];
    }
  }
}

void DiplomacyRules::Command2_Click(int index) {
  const int32_t a = regimeRow(game.CurrentRegime);
  const int32_t o = index + 1;
  if (index < 0 || index >= kDiplomacyRows || o > game.RegimeCount || o == a) return;
  if (game.EditMode == 0) {
    if (game.RegimeRelation[a][o] == 0) {
      frontend().message("PEACE IS MADE!!! You are now at peace with " + game.RegimeName[o]);
      game.RegimeRelation[a][o] = 1;
      game.RegimeRelation[o][a] = 1;
    } else {
      frontend().message("WAR IS DECLARED !!! You are now at WAR with " + game.RegimeName[o]);
      game.RegimeRelation[a][o] = 0;
      game.RegimeRelation[o][a] = 0;
    }
    payPoliticalPoints(a, game.RegimeRelationCost[a][o]);
    game.RegimeRelationCost[a][o] = doubledRelationCost(game.RegimeRelationCost[a][o]);
    game.RegimeRelationCost[o][a] = doubledRelationCost(game.RegimeRelationCost[o][a]);
    game.RegimeRelationTurn[a][o] = game.Turn;
    game.RegimeRelationTurn[o][a] = game.Turn;
  } else {
    const std::optional<int32_t> relation = typedAnswer(frontend().inputBox("Current relation 0=war, 1=peace ?"));
    const std::optional<int32_t> cost = typedAnswer(frontend().inputBox("Change Cost in PP?"));
    // A number the tables cannot hold changes nothing rather than a clipped value.
    if (relation && cost) {
      game.RegimeRelation[a][o] = *relation;
      game.RegimeRelation[o][a] = *relation;
      game.RegimeRelationCost[a][o] = *cost;
      game.RegimeRelationCost[o][a] = *cost;
    }
  }
  doDipUpdate();
}

void DiplomacyRules::Command1_Click() {
  frontend().processEvents();
  showInfoPanel(game.SelX, game.SelY);
  if (game.EditMode == 1) game.CurrentRegime = 0;
}

DiplomacyRules& diplomacyDialog() {
  static DiplomacyRules dialog;
  return dialog;
}
