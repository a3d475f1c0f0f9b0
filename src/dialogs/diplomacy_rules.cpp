#include "dialogs/diplomacy_rules.h"

#include <algorithm>
#include <optional>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/typed_number.h"
#include "state/bounds.h"
#include "state/editing_owner.h"
#include "state/game_state.h"
#include "state/political_points.h"
#include "state/relations.h"
#include "state/unit_slots.h"

namespace {

// A typed number; nothing for a cancelled box or a number the tables cannot
// hold, which the box refuses with its message.
std::optional<int32_t> typedAnswer(const std::optional<std::string>& answer) {
  if (!answer) return std::nullopt;
  return acceptedWholeNumber(*answer);
}

// What a change costs regime a: a price below 0 is charged as 0, and the
// button names what is charged.
int32_t chargedPrice(int32_t a, int32_t i) { return std::max(game.RegimeRelationCost[a][i], 0); }

// In a game a row offers its change while the pair has not changed this turn
// and its price is below the lock, and can be pressed while the regime can
// pay the price.
bool changeOffered(int32_t a, int32_t i) {
  return game.RegimeRelationTurn[a][i] != game.Turn && game.RegimeRelationCost[a][i] < kRelationLocked;
}
bool changeAffordable(int32_t a, int32_t i) { return chargedPrice(a, i) <= game.RegimePP[a]; }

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
      row.caption = (atWar ? "Make Peace for " : "Declare War for ") + numberText(chargedPrice(a, i)) + " PP";
      row.buttonShown = changeOffered(a, i);
      row.buttonEnabled = changeAffordable(a, i);
    }
  }
}

void DiplomacyRules::Command2_Click(int index) {
  const int32_t a = regimeRow(game.CurrentRegime);
  const int32_t o = index + 1;
  if (index < 0 || index >= kDiplomacyRows || o > game.RegimeCount || o == a) return;
  if (game.EditMode == 0) {
    // The press is tested again: the window may show a row the game no longer offers.
    if (!changeOffered(a, o) || !changeAffordable(a, o)) return;
    if (game.RegimeRelation[a][o] == 0) {
      frontend().message("PEACE IS MADE!!! You are now at peace with " + game.RegimeName[o]);
      game.RegimeRelation[a][o] = 1;
      game.RegimeRelation[o][a] = 1;
    } else {
      frontend().message("WAR IS DECLARED !!! You are now at WAR with " + game.RegimeName[o]);
      game.RegimeRelation[a][o] = 0;
      game.RegimeRelation[o][a] = 0;
    }
    payPoliticalPoints(a, chargedPrice(a, o));
    game.RegimeRelationCost[a][o] = doubledRelationCost(game.RegimeRelationCost[a][o]);
    game.RegimeRelationCost[o][a] = doubledRelationCost(game.RegimeRelationCost[o][a]);
    game.RegimeRelationTurn[a][o] = game.Turn;
    game.RegimeRelationTurn[o][a] = game.Turn;
  } else {
    // A cancelled box, or a number the tables cannot hold, changes nothing;
    // after a cancel the price is not asked.
    const std::optional<int32_t> relation = typedAnswer(frontend().inputBox("Current relation 0=war, 1=peace ?"));
    if (!relation) return;
    const std::optional<int32_t> cost = typedAnswer(frontend().inputBox("Change Cost in PP?"));
    if (!cost) return;
    // A price of 0 loads back as the locked price: it is stored so at once.
    const int32_t price = *cost == 0 ? kRelationLocked : *cost;
    // Stored as a load gives it back: peace, or else war.
    game.RegimeRelation[a][o] = storedRelation(*relation);
    game.RegimeRelation[o][a] = storedRelation(*relation);
    game.RegimeRelationCost[a][o] = price;
    game.RegimeRelationCost[o][a] = price;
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
