#include "main_window/main_window_frontend.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "dialogs/transfer_dialog.h"
#include "main_window/main_window.h"
#include "map_view/graphics_set.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "platform/qt/game_text.h"
#include "state/game_state.h"

void MainWindowFrontend::redrawHex(int x, int y) {
  if (form1 && x >= 1 && y >= 1) form1->DrawHex(x, y);
}

void MainWindowFrontend::redrawHexesAround(int x, int y) {
  if (!form1) return;
  // The local redraw works round the selection; another hex borrows it.
  const int selX = game.SelX, selY = game.SelY;
  game.SelX = x;
  game.SelY = y;
  form1->DoDrawhex6();
  game.SelX = selX;
  game.SelY = selY;
}

void MainWindowFrontend::redrawMap() {
  if (form1) form1->DoDrawhex();
}

void MainWindowFrontend::refreshMap() {
  if (form1) form1->refreshMap();
}

void MainWindowFrontend::redrawInfoPanel(int x, int y) { ::drawHexInfo(x, y); }

void MainWindowFrontend::setBusy(bool busy) {
  if (form1) form1->setBusy(busy);
}

void MainWindowFrontend::showGamePanels(bool shown) {
  if (!form1) return;
  form1->picmap->setVisible(shown);
  if (form1->PicControl) form1->PicControl->setVisible(shown);
  form1->LabHelp->setVisible(shown);
  for (int i = 2; i <= 7; ++i) {
    if (form1->HeaderLabel[i]) form1->HeaderLabel[i]->setVisible(shown);
  }
  form1->HScroll1->setVisible(shown);
  form1->VScroll1->setVisible(shown);
  if (form1->PicUnit) form1->PicUnit->hide();
}

void MainWindowFrontend::showMapPicture(bool shown) {
  if (form1) form1->picmap->setVisible(shown);
}

void MainWindowFrontend::clearMapPicture() {
  if (!form1) return;
  form1->picmap->clearPicture();
  form1->refreshMap();
}

void MainWindowFrontend::setTurnLabels(const std::string& regime, const std::string& turn) {
  if (!form1) return;
  if (form1->HeaderLabel[5]) form1->HeaderLabel[5]->setText(fromGameText(regime));
  if (form1->HeaderLabel[6]) form1->HeaderLabel[6]->setText(fromGameText(turn));
}

void MainWindowFrontend::setStatusLine(const std::string& text) {
  if (form1) form1->LabHelp->setText(fromGameText(text));
}

void MainWindowFrontend::hideEditPanel() {
  if (form1) form1->PicEdit->hide();
}

void MainWindowFrontend::clearUnitPanel() { ::clearUnitPanel(); }

void MainWindowFrontend::clearInfoLabels() { ::clearInfoLabels(); }

void MainWindowFrontend::hideOrderButtons() {
  if (form1) form1->hideOrderButtons();
}

void MainWindowFrontend::setOrderButtons() {
  if (form1) form1->setOrderButtons();
}

void MainWindowFrontend::showExecuteButton(const std::string& caption) {
  if (!form1) return;
  form1->Command8->setText(buttonCaption(caption));
  form1->Command8->show();
}

void MainWindowFrontend::hideExecuteButton() {
  if (form1) form1->Command8->hide();
}

void MainWindowFrontend::showCancelButton(bool shown) {
  if (form1) form1->ButHelp->setVisible(shown);
}

void MainWindowFrontend::showOrderLabel(bool shown) {
  if (form1) form1->labOrder->setVisible(shown);
}

void MainWindowFrontend::setOrderLabel(const std::string& text) {
  if (form1) form1->labOrder->setText(fromGameText(text));
}

void MainWindowFrontend::centerMap(int x, int y) {
  if (form1) form1->centerMap(x, y);
}

void MainWindowFrontend::clearAILog() {
  if (form1) form1->List3->clear();
}

void MainWindowFrontend::reloadGraphics() { LoadSprites(); }

void MainWindowFrontend::enableMapPicture() {
  if (form1) form1->picmap->setEnabled(true);
}

void MainWindowFrontend::showTransferDialog() { showTransferWindow(); }

void MainWindowFrontend::mendpublic() {
  if (form1) form1->mendpublic();
}
