// Which order buttons the main window shows for the selection, and the order
// handlers a map click hands its left click on to.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "main_window/main_window.h"
#include "state/game_state.h"
#include "turn/end_turn.h"

namespace {

int32_t unitAt(int x, int y, int slot) {
  if (x < 1 || x > kMaxMap || y < 1 || y > kMaxMap || slot < 1 || slot > kStackSlots) return 0;
  const int32_t u = game.HexUnit[x][y][slot];
  return u >= 1 && u <= kMaxUnits ? u : 0;
}

bool ownerIndexable(int32_t regime) { return regime >= 0 && regime <= kMaxRegimeIndex; }

}  // namespace

void Form1::hideOrderButtons() {
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 18, 19, 20, 23}) Command[n]->hide();
  if (game.PaintLandscapeOn == 0) List2->hide();
  lp->hide();
  tp->hide();
}

void Form1::setOrderButtons() {
  const int x = game.SelX, y = game.SelY;
  const bool onMap = x >= 1 && x <= kMaxMap && y >= 1 && y <= kMaxMap;
  const bool slotSelected = game.SelSlot > 0;
  const int32_t u = unitAt(x, y, game.SelSlot);
  int32_t r = onMap ? game.HexOwner[x][y] : 0;
  if (r == 0 && u > 0) r = game.UnitRegime[u];
  const int32_t current = game.CurrentRegime;
  const bool editorControlsOff = game.PaintRegimeOn != 0 || game.PaintLandscapeOn != 0;

  if (game.EditMode == 0) {
    if (game.OrderMove > 0 || game.OrderChangeCommand > 0 || game.OrderTransfer > 0 || game.OrderAttack > 0 ||
        game.OrderAirlift > 0 || game.OrderLoad > 0 || game.OrderEntrench > 0 || game.OrderUnload > 0 ||
        game.OrderInterdict > 0 || game.OrderStratBomb > 0 || game.OrderAirSupply > 0) {
      return;
    }
    ButHelp->hide();
    Command[1]->show();
    const bool computer = ownerIndexable(current) && game.RegimeAI[current] > 0;
    if (computer && game.AnalysisMode) {
      Command[1]->setText(QStringLiteral("AI PHASE %1/%2").arg(game.AIPhase + 1).arg(game.AIPhaseCount));
    } else {
      // Without the phase the button shows its picture, here its face text.
      Command[1]->setText(QStringLiteral("Next turn"));
    }
    if (!ownerIndexable(current) || game.RegimeAI[current] != 0) return;
    const bool own = r == current;
    const bool population = onMap && game.HexPopulation[x][y] > 0;
    const bool slot3Empty = unitAt(x, y, 3) == 0;
    const bool atWar = r == 0 || (ownerIndexable(r) && game.RegimeRelation[current][r] == 0);
    if (own && slotSelected) Command[2]->show();
    if (!own && slotSelected && atWar) Command[3]->show();
    if (own && population) Command[4]->show();
    if (own && slotSelected) Command[5]->show();
    if (own && slot3Empty) Command[6]->show();
    if (own && slotSelected) Command[7]->show();
    if (own) {
      Command[16]->show();
      Command[17]->show();
      Command[21]->show();
    }
    if (own && slotSelected) Command[20]->show();
    if (own && u > 0 && game.UnitInfQty[u] > 0 && game.UnitTheater[u] == 0 && !(game.UnitSHQSlot[u] > 0)) {
      Command[23]->show();
    }
    const bool ownUnit = slotSelected && u > 0 && game.UnitRegime[u] == current;
    if (ownUnit && game.UnitTheater[u] == 1) {
      Command[12]->show();
      if (game.UnitCargo[u] > 0) Command[13]->show();
    }
    bool airborne = ownUnit && game.UnitTheater[u] == 2;
    if (ownUnit && game.UnitTheater[u] == 1 && game.UnitCargo[u] >= 1 && game.UnitCargo[u] <= kMaxUnits) {
      airborne = game.UnitTheater[game.UnitCargo[u]] == 2;
    }
    if (airborne) {
      for (int n : {14, 15, 18, 19}) Command[n]->show();
    }
    return;
  }

  if (editorControlsOff || game.OrderMove > 0 || game.OrderChangeCommand > 0 || game.OrderLoad > 0 ||
      game.OrderUnload > 0 || game.OrderInterdict > 0 || game.HideEditing) {
    if (game.HideEditing) {
      for (int n : {1, 2, 4, 5, 6, 9, 10, 11}) Command[n]->hide();
      List2->hide();
      lp->hide();
      tp->hide();
    }
    return;
  }
  Command[1]->hide();
  if (slotSelected) Command[2]->show();
  if (onMap && game.HexPopulation[x][y] > 0) Command[4]->show();
  if (slotSelected) Command[5]->show();
  if (unitAt(x, y, 3) == 0 && onMap && game.HexOwner[x][y] > 0) Command[6]->show();
  if (slotSelected) {
    for (int n : {1, 16, 17, 21}) Command[n]->show();
  }
  for (int n : {9, 10, 11}) Command[n]->show();
  List2->show();
  lp->show();
  tp->show();
}

// The orders and the editor's painting carry these out; a map click only hands
// its left click on, one call each.
void Form1::connectOrderButtons() {
  // The turn may pass only when nothing else is running (a turn, a load, an order).
  connect(Command[1], &QPushButton::clicked, this, [this] { Command1_Click(); });
}
void Form1::Command1_Click() {
  if (!busy()) nextTurnClick();
}
void Form1::Command3_Click() {}
void Form1::Command4_Click() {}
void Form1::Command5_Click() {}
void Form1::Command6_Click() {}
void Form1::Command7_Click() {}
void Form1::Command8_Click() {}
void Form1::Command12_Click() {}
void Form1::Command13_Click() {}
void Form1::Command14_Click() {}
void Form1::Command15_Click() {}
void Form1::Command16_Click() {}
void Form1::Command17_Click() {}
void Form1::Command18_Click() {}
void Form1::Command19_Click() {}
void Form1::Command20_Click() {}
void Form1::Command21_Click() {}
void Form1::ButHelp_Click() {}
void Form1::Command2_Click() {}
void Form1::Command23_Click() {}
void Form1::Command9_Click() {}
void Form1::Command10_Click() {}
