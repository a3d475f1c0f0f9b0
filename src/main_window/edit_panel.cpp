// The three layouts of the main window (the designer's view, the player's view
// before a game, a game in progress) and the editor's menu entries.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include "editor/edit_panel_rules.h"
#include "editor/general_page_window.h"
#include "editor/regimes_window.h"
#include "editor/types_window.h"
#include "editor/unit_editor_window.h"
#include "main_window/form7_window.h"
#include "main_window/main_window.h"
#include "main_window/order_common.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "platform/qt/game_text.h"
#include "state/game_state.h"

namespace {

// Null widgets are skipped, since HeaderLabel entries may be null (startEmptyMap tests
// HeaderLabel[5] the same way).
void setShown(QWidget* widget, bool shown) {
  if (widget) widget->setVisible(shown);
}

// Hides and disables the menu's own action together, so the whole menu leaves the bar.
void setMenuShown(QMenu* menu, bool shown) {
  menu->menuAction()->setVisible(shown);
  menu->menuAction()->setEnabled(shown);
}

}  // namespace

// Builds the designer layout (EditMode 1) or the play layout. HideEditing then withdraws the
// designer's entries, and in play ShowAILog decides on the log list. Header labels 2 to 7 show
// only in play.
void Form1::setEditPanel() {
  auto header = [this](bool shown) {
    for (int i = 2; i <= 7; ++i) setShown(HeaderLabel[i], shown);
  };
  if (game.EditMode == 1) {
    header(false);
    List2->clear();
    // The landscape list is cleared before it is refilled, so repeated calls do not duplicate
    // rows.
    for (const char* row : landscapeListRows()) List2->addItem(QString::fromLatin1(row));
    // With editing hidden, the designer gets no editing menu and no order buttons; mshowedit stays
    // enabled so they can be brought back.
    if (!game.HideEditing) {
      setMenuShown(mediting, true);
      mshowedit->setEnabled(true);
      setOrderButtons();
    } else {
      setMenuShown(mediting, false);
      mshowedit->setEnabled(true);
      hideOrderButtons();
    }
    mend->setEnabled(false);
    msurrender->setEnabled(false);
    for (QAction* entry : {mcurrent, mgeneral, mregimes, mrefresh}) entry->setEnabled(true);
    // The enemy, sight and supply views are switched off in both the menu checks and the game
    // flags, so the two agree.
    for (QAction* view : {menemy, msight, msupply}) {
      view->setEnabled(false);
      view->setChecked(false);
    }
    game.ShowEnemyActions = 0;
    game.ShowSightRange = 0;
    game.ShowSupply = 0;
    mstatus->setEnabled(false);
    // Start, save, grid and the map widgets follow whether a scenario is present, while mstart2 is
    // enabled either way.
    const bool present = scenarioPresent();
    mstart->setEnabled(present);
    mstart2->setEnabled(true);
    msave->setEnabled(present);
    mgrid->setEnabled(present);
    setShown(PicUnit, false);
    setShown(PicControl, present);
    LabHelp->setVisible(present);
    picmap->setVisible(present);
    for (QAction* entry : {mload, mclear, mclear2}) entry->setEnabled(true);
    // A map wider than 5 hexes with editing shown enables the grid even without a scenario;
    // otherwise the edit panel is hidden.
    if (game.MapWidth > 5 && !game.HideEditing) {
      mgrid->setEnabled(true);
    } else {
      PicEdit->hide();
    }
  } else {
    header(true);
    setMenuShown(mediting, false);
    mend->setEnabled(true);
    msurrender->setEnabled(true);
    // Play-by-email games cannot be saved from this menu.
    msave->setEnabled(game.PlayByEmail != 1);
    mgrid->setEnabled(true);
    mstart->setEnabled(false);
    mstart2->setEnabled(false);
    for (QAction* view : {menemy, msight, msupply}) view->setEnabled(true);
    mshowedit->setEnabled(false);
    mstatus->setEnabled(true);
    mload->setEnabled(false);
    PicEdit->hide();
  }

  // Hidden editing also removes both clear entries in either mode, and saving in design mode.
  if (game.HideEditing) {
    setMenuShown(mediting, false);
    mclear->setEnabled(false);
    mclear2->setEnabled(false);
    if (game.EditMode == 1) msave->setEnabled(false);
  } else if (game.EditMode == 1) {
    mediting->menuAction()->setEnabled(true);
  }
  // In play the AI log list follows ShowAILog. PicEdit, hidden by the play branch, comes back only
  // for the log.
  if (game.EditMode == 0) {
    const bool log = game.ShowAILog == 1;
    List3->setVisible(log);
    List3->setEnabled(log);
    if (log) PicEdit->show();
  }
}

void Form1::mclear_Click() { startEmptyMap(false); }

void Form1::mclear2_Click() { startEmptyMap(true); }

// Both clear entries end up here; clearEverything decides how much doclear removes. The new map
// always opens in design mode with fog and painting off.
void Form1::startEmptyMap(bool clearEverything) {
  doclear(clearEverything);
  game.FogOfWar = 0;
  game.EditMode = 1;
  mediting->menuAction()->setEnabled(true);
  game.PaintRegime = 0;
  game.PaintLandscape = 0;
  // Nothing of the game before stays in the header or the status line: they
  // say what a first click on the new map would.
  drawHexInfo(game.SelX, game.SelY);
  LabHelp->setText(fromGameText(helperText().text));
  // Only a full clear relabels header 5.
  if (clearEverything && HeaderLabel[5]) HeaderLabel[5]->setText(QStringLiteral("Editing"));
  clearInfoLabels();
  // The layout is rebuilt before the order controls and panels are refreshed, so they are drawn in
  // the designer layout.
  setup();
  setEditPanel();
  // The reset ended any painting mode: its execute button goes too.
  refreshOrderControls();
  showNewMapPanels();
  DoDrawhex();
}

// Enables saving whether or not a scenario was present, and shows the map, scroll bars, headers
// and the info panel's pictures.
void Form1::showNewMapPanels() {
  setShown(infoPanel_->Picture2, true);
  picmap->setEnabled(true);
  msave->setEnabled(true);
  setShown(infoPanel_->Picture9, true);
  setShown(infoPanel_->Picture3, true);
  picmap->show();
  setShown(PicUnit, false);
  setShown(PicControl, true);
  LabHelp->show();
  for (int i = 2; i <= 7; ++i) setShown(HeaderLabel[i], true);
  HScroll1->show();
  VScroll1->show();
}

// Outside design mode the toggle is refused and the check mark is put back to match HideEditing.
void Form1::mshowedit_Click() {
  if (game.EditMode != 1) {
    mshowedit->setChecked(!game.HideEditing);
    return;
  }
  game.HideEditing = !game.HideEditing;
  mshowedit->setChecked(!game.HideEditing);
  setEditPanel();
}

// Toggles PicEdit, raising it above the map when shown, and hides the AI log list either way.
void Form1::mrefresh_Click() {
  if (PicEdit->isHidden()) {
    PicEdit->raise();
    PicEdit->show();
  } else {
    PicEdit->lower();
    PicEdit->hide();
  }
  List3->hide();
}

// While another window or a command holds the main window, the editor's
// windows stay shut: only one of them at a time gives the main window back.
void Form1::mregimes_Click() {
  if (idle()) form11().doregimes();
}

void Form1::mtypes_Click() {
  if (idle()) form12().dotypes();
}

void Form1::mgeneral_Click() {
  if (idle()) form8().doGeneral();
}

void Form1::mcurrent_Click() {
  if (idle()) form9().docurrent();
}
