/*
 * Carries out each Frontend call the game rules make by passing it on. Boxes, file dialogs, the
 * colour picker, sounds, pauses and event processing go to the QtDialogs member. Redraws, order
 * controls, labels, the busy flag and the computer's log go to the global main window form1, and
 * the game windows go to their own show functions. Every call that goes through form1 first checks
 * that it is non-null, so a call made before the frame has built the window does nothing. Apart
 * from its dialogs member the frontend keeps no state; what it changes lies in the main window and
 * the game state.
 */
#include "main_window/main_window_frontend.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <optional>

#include "dialogs/diplomacy_dialog.h"
#include "dialogs/event_window.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/new_unit_dialog.h"
#include "dialogs/officer_pool_dialog.h"
#include "dialogs/research_dialog.h"
#include "dialogs/status_dialog.h"
#include "dialogs/transfer_dialog.h"
#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "main_window/main_window.h"
#include "map_view/graphics_set.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "platform/qt/game_text.h"
#include "setup/random_scenario_dialog.h"
#include "state/game_state.h"


void MainWindowFrontend::message(const std::string& text, const std::string& title) {
  dialogs_.message(text, title);
}

bool MainWindowFrontend::askYesNo(const std::string& text, const std::string& title) {
  return dialogs_.askYesNo(text, title);
}

bool MainWindowFrontend::askYesNoDefaultNo(const std::string& text, const std::string& title) {
  return dialogs_.askYesNoDefaultNo(text, title);
}

std::optional<std::string> MainWindowFrontend::itemTextBox(const std::string& prompt, const std::string& title,
                                                            const std::string& defaultText) {
  return dialogs_.itemTextBox(prompt, title, defaultText);
}

std::optional<std::string> MainWindowFrontend::inputBox(const std::string& prompt, const std::string& title,
                                                        const std::string& defaultText) {
  return dialogs_.inputBox(prompt, title, defaultText);
}

std::filesystem::path MainWindowFrontend::openFileDialog(const std::string& filter,
                                                         const std::filesystem::path& initialFolder,
                                                         const std::string& proposedName) {
  return dialogs_.openFileDialog(filter, initialFolder, proposedName);
}

std::filesystem::path MainWindowFrontend::saveFileDialog(const std::string& filter,
                                                         const std::filesystem::path& initialFolder,
                                                         const std::string& proposedName) {
  return dialogs_.saveFileDialog(filter, initialFolder, proposedName);
}

std::uint32_t MainWindowFrontend::pickColour(std::uint32_t initial) { return dialogs_.pickColour(initial); }

void MainWindowFrontend::playSound(const std::filesystem::path& file) { dialogs_.playSound(file); }

void MainWindowFrontend::pause(int milliseconds) { dialogs_.pause(milliseconds); }

void MainWindowFrontend::processEvents() { dialogs_.processEvents(); }

// Only a hex whose coordinates are both at least 1 is passed on, so a coordinate of 0 draws
// nothing. DrawHex then also skips hexes out of view or outside the map tables.
void MainWindowFrontend::redrawHex(int x, int y) {
  if (form1 && x >= 1 && y >= 1) form1->DrawHex(x, y);
}

// DoDrawhex6 redraws every hex within 15 columns and rows of (x, y), clipped to the map; for
// example, centre (3, 40) on a 50 x 60 map covers columns 1..18 and rows 25..55.
void MainWindowFrontend::redrawHexesAround(int x, int y) {
  if (form1) form1->DoDrawhex6(x, y);
}

void MainWindowFrontend::redrawMap() {
  if (form1) form1->DoDrawhex();
}

// This only schedules a paint of what the back buffer already holds; nothing is drawn anew.
void MainWindowFrontend::refreshMap() {
  if (form1) form1->refreshMap();
}

// The scroll bars move and a redraw is asked for later rather than done now; on a map of at most
// 12 rows and 21 columns the view stays as it is.
void MainWindowFrontend::centerMap(int x, int y) {
  if (form1) form1->centerMap(x, y);
}

void MainWindowFrontend::drawInfoPanel(int x, int y) { ::drawHexInfo(x, y); }

void MainWindowFrontend::clearInfoPanel() {
  ::clearUnitPanel();
  ::clearInfoLabels();
}

void MainWindowFrontend::showNewTurnForm() { showNewTurnWindow(); }

void MainWindowFrontend::showEvent(int event) { showEventWindow(event); }

void MainWindowFrontend::showDiplomacy() { showDiplomacyWindow(); }

void MainWindowFrontend::showStatusReport() { showStatusWindow(); }

void MainWindowFrontend::showOfficerPool() { showOfficerPoolWindow(); }

void MainWindowFrontend::showResearch() { showResearchWindow(); }

// The execute and cancel buttons are hidden before the transfer window opens, so the pending order
// is not offered from the main window while the transfer window is up.
void MainWindowFrontend::showTransferDialog() {
  if (form1) {
    form1->Command8->hide();
    form1->ButHelp->hide();
  }
  showTransferWindow();
}

void MainWindowFrontend::showUrbanProduction() { showUrbanProductionWindow(); }
void MainWindowFrontend::showNewUnitDialog() { showNewUnitWindow(); }
void MainWindowFrontend::showUnitTypeInfo(int type) { showUnitTypeInfoWindow(type); }
// On success the editing layout and the scroll ranges are set up for the new map's size; setup
// clears the picture and leaves the redraw to the caller.
bool MainWindowFrontend::startRandomGame() {
  // A cancel never touched the game: the main window goes on showing it.
  if (!form18().dostartgame()) return false;
  if (form1) {
    form1->setEditPanel();
    form1->setup();
  }
  return true;
}


void MainWindowFrontend::setBusy(bool busy) {
  if (form1) form1->setBusy(busy);
}

void MainWindowFrontend::setTurnLabels(const std::string& regime, const std::string& turn) {
  if (!form1) return;
  // Label5 and Label6 sit at indices 5 and 6 and hold the regime and the turn; a null label is
  // skipped, and the game's text is converted to a QString.
  if (form1->HeaderLabel[5]) form1->HeaderLabel[5]->setText(fromGameText(regime));
  if (form1->HeaderLabel[6]) form1->HeaderLabel[6]->setText(fromGameText(turn));
}

void MainWindowFrontend::setStatusLine(const std::string& text) {
  if (form1) form1->LabHelp->setText(fromGameText(text));
}

void MainWindowFrontend::turnStageChanged(TurnStage stage) {
  if (form1) form1->turnStageChanged(stage);
}

void MainWindowFrontend::orderControlsChanged() {
  if (form1) form1->refreshOrderControls();
}

void MainWindowFrontend::scenarioLoaded() {
  // The new scenario's sprites are loaded before the map picture is enabled, so that it does not
  // take input with no sprites loaded.
  LoadSprites();
  if (form1) form1->picmap->setEnabled(true);
}


void MainWindowFrontend::mendpublic() {
  if (form1) form1->mendpublic();
}

void MainWindowFrontend::clearAILog() {
  if (form1) form1->clearComputerLog();
}

// addComputerLog holds each line back while List3 is hidden and adds the held lines when the list
// is shown.
void MainWindowFrontend::addAILog(const std::string& line) {
  if (form1) form1->addComputerLog(fromGameText(line));
}
