// The main window's side of the player's orders: which order buttons show,
// and the buttons, the execute and cancel buttons, map clicks and the
// panel's mouse handed on to the order rules.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "combat/battle_window.h"
#include "dialogs/transfer_dialog.h"
#include "editor/map_painting.h"
#include "main_window/attack_joining.h"
#include "main_window/entrench_rules.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/map_input_rules.h"
#include "main_window/order_executor.h"
#include "main_window/order_panel_rules.h"
#include "main_window/order_common.h"
#include "main_window/order_state.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "platform/numbers.h"
#include "platform/qt/game_text.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "turn/end_turn.h"

namespace {

void apply(ButtonChange change, QWidget* control) {
  if (!control) return;
  if (change == ButtonChange::Show) control->show();
  if (change == ButtonChange::Hide) control->hide();
}

void applyPanel(Form1& window, const OrderPanel& panel) {
  for (std::size_t n = 1; n < panel.command.size(); ++n) apply(panel.command[n], window.Command[n]);
  apply(panel.List2, window.List2);
  apply(panel.List2, window.Label1);
  apply(panel.lp, window.lp);
  apply(panel.tp, window.tp);
  apply(panel.ButHelp, window.ButHelp);
  if (panel.setsNextTurnCaption) {
    // Without a caption the button shows its picture, here its face text.
    window.Command[1]->setText(panel.nextTurnCaption.empty() ? QStringLiteral("Next turn")
                                                             : buttonCaption(panel.nextTurnCaption));
  }
}

// While a turn, a computer turn, a load or an order runs nothing may start
// another; while a computer regime plays the player gives no orders.
bool ordersRefused(const Form1& window) { return window.busy() || computerRegimePlaying(); }

// Holds the busy flag while an order runs: a battle or a question lets window
// events run, and a second click must not start a second order. The order
// waits on the player, so the pointer stays the arrow.
class OrderRunning {
public:
  explicit OrderRunning(Form1& window) : window_(window) {
    window_.setBusy(true);
    QApplication::restoreOverrideCursor();
  }
  ~OrderRunning() { window_.setBusy(false); }
  OrderRunning(const OrderRunning&) = delete;
  OrderRunning& operator=(const OrderRunning&) = delete;

private:
  Form1& window_;
};

// The complete action of an order button, also for its key.
template <class Rule>
void runOrder(Form1& window, Rule rule) {
  if (ordersRefused(window)) return;
  const OrderRunning running(window);
  rule();
}

}  // namespace

void Form1::hideOrderButtons() { applyPanel(*this, hiddenOrderPanel()); }

void Form1::setOrderButtons() { applyPanel(*this, orderPanel()); }

void Form1::refreshOrderControls() {
  const OrderControls controls = orderControls();
  applyPanel(*this, controls.buttons);
  if (!controls.executeCaption.empty()) Command8->setText(buttonCaption(controls.executeCaption));
  Command8->setVisible(!controls.executeCaption.empty());
  apply(controls.cancel, ButHelp);
  if (controls.orderLabel) labOrder->setText(fromGameText(*controls.orderLabel));
  labOrder->setVisible(controls.orderLabelShown);
  // While the Transfer window is open only its own buttons lead on.
  if (transferWindowShown()) {
    Command8->hide();
    ButHelp->hide();
  }
}

void Form1::connectOrderButtons() {
  connect(Command[1], &QPushButton::clicked, this, [this] { Command1_Click(); });
  const std::pair<int, void (Form1::*)()> buttons[] = {
      {2, &Form1::Command2_Click},   {3, &Form1::Command3_Click},   {4, &Form1::Command4_Click},
      {5, &Form1::Command5_Click},   {6, &Form1::Command6_Click},   {7, &Form1::Command7_Click},
      {8, &Form1::Command8_Click},   {12, &Form1::Command12_Click}, {13, &Form1::Command13_Click},
      {14, &Form1::Command14_Click}, {15, &Form1::Command15_Click}, {16, &Form1::Command16_Click},
      {17, &Form1::Command17_Click}, {18, &Form1::Command18_Click}, {19, &Form1::Command19_Click},
      {20, &Form1::Command20_Click}, {21, &Form1::Command21_Click}, {23, &Form1::Command23_Click},
  };
  for (const auto& [n, handler] : buttons)
    connect(Command[n], &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  connect(ButHelp, &QPushButton::clicked, this, [this] { ButHelp_Click(); });

  picmap->onMouseMove = [this](double X, double Y) {
    const HexXY hex = getHexAtPixel(roundHalfEven(X), roundHalfEven(Y));
    if (const auto cost = picmapMouseMoveOverHex(hex.x, hex.y)) labOrder->setText(fromGameText(*cost));
  };

  InfoPanel& panel = *infoPanel();
  panel.Helper = [] { ::Helper(); };
  panel.artyok2 = [](int32_t slot) { return ::artyok2(slot); };
  // Choosing a counter may join it to an attack, so the stack panel is an
  // order click as a whole.
  panel.Picture9_MouseUp = [this](double X, double Y) { runOrder(*this, [X, Y] { ::Picture9_MouseUp(X, Y); }); };
  panel.Picture2_Click = [this] { runOrder(*this, [] { ::Picture2_Click(); }); };
  panel.labelc_Click = [this](int32_t index) { runOrder(*this, [index] { ::labelc_Click(index); }); };
  panel.troopPicture_Click = [this](int32_t slot) {
    if (!busy()) clickTroopPicture(slot);
  };
  panel.PicUnit_ToolTip = [](double X, double Y) { return unitPanelToolTip(X, Y); };
}

void Form1::Command1_Click() {
  if (!busy()) nextTurnClick();
}
void Form1::Command2_Click() { runOrder(*this, clickMove); }
void Form1::Command3_Click() { runOrder(*this, clickAttack); }
void Form1::Command4_Click() { runOrder(*this, clickProduction); }
void Form1::Command5_Click() { runOrder(*this, clickChangeCommand); }
void Form1::Command6_Click() { runOrder(*this, clickNewUnit); }
void Form1::Command7_Click() { runOrder(*this, clickTransfer); }
void Form1::Command8_Click() {
  runOrder(*this, [] { ::Command8_Click(battleWindow()); });
}
void Form1::Command12_Click() { runOrder(*this, clickLoad); }
void Form1::Command13_Click() { runOrder(*this, clickUnload); }
void Form1::Command14_Click() { runOrder(*this, clickInterdict); }
void Form1::Command15_Click() { runOrder(*this, clickStrategicBombing); }
void Form1::Command16_Click() { runOrder(*this, clickOfficerPool); }
void Form1::Command17_Click() { runOrder(*this, clickResearch); }
void Form1::Command18_Click() { runOrder(*this, clickAirlift); }
void Form1::Command19_Click() { runOrder(*this, clickAirSupply); }
void Form1::Command20_Click() { runOrder(*this, clickDisband); }
void Form1::Command21_Click() { runOrder(*this, clickDiplomatics); }
void Form1::Command23_Click() { runOrder(*this, clickEntrench); }
// A pending change of command or transfer is ended by the executor, which may
// fight when other orders are pending too.
void Form1::ButHelp_Click() {
  runOrder(*this, [] { DoCancel(battleWindow()); });
}
// The map editor's painting.
void Form1::Command9_Click() { clickRegimePainting(); }
void Form1::Command10_Click() { clickLandscapePainting(); }
// The panel was filled when the hex was selected; it shows the town as placed.
void Form1::Command11_Click() {
  clickPlaceUrban();
  if (onMap(game.SelX, game.SelY)) drawHexInfo(game.SelX, game.SelY);
}
