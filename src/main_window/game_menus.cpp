// The Files and preferences menus: loading, saving, importing, starting and
// leaving a game, and the map overlays.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include "main_window/form7_window.h"
#include "main_window/game_menu_rules.h"
#include "main_window/main_window.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "platform/errors.h"
#include "platform/failure_reason.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "scenario_file/import_rules.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "setup/clean_slate.h"
#include "setup/start_game_dialog.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "turn/end_turn.h"
#include "turn/turn_handover.h"

void Form1::connectGameMenus() {
  mgrid->setCheckable(true);
  connect(mload, &QAction::triggered, this, [this] { mload_Click(); });
  connect(msave, &QAction::triggered, this, [this] { msave_Click(); });
  connect(mimport, &QAction::triggered, this, [this] { mimport_Click(); });
  connect(mstart, &QAction::triggered, this, [this] { mstart_Click(); });
  connect(mstart2, &QAction::triggered, this, [this] { mstart2_Click(); });
  connect(mend, &QAction::triggered, this, [this] { mend_Click(); });
  connect(msurrender, &QAction::triggered, this, [this] { msurrender_Click(); });
  connect(mgrid, &QAction::triggered, this, [this] { mgrid_Click(); });
  connect(menemy, &QAction::triggered, this, [this] { menemy_Click(); });
  connect(msight, &QAction::triggered, this, [this] { msight_Click(); });
  connect(msupply, &QAction::triggered, this, [this] { msupply_Click(); });
  connect(mstatus, &QAction::triggered, this, [this] { mstatus_Click(); });
}

bool Form1::idle() const { return !busy_ && isEnabled(); }

void Form1::showHeaderLabels(bool shown) {
  for (int i = 2; i <= 7; ++i)
    if (HeaderLabel[i]) HeaderLabel[i]->setVisible(shown);
}

void Form1::showMapAndScrollBars(bool shown) {
  picmap->setVisible(shown);
  HScroll1->setVisible(shown);
  VScroll1->setVisible(shown);
}

void Form1::showGamePanels(bool shown) {
  if (PicControl) PicControl->setVisible(shown);
  LabHelp->setVisible(shown);
  showHeaderLabels(shown);
  showMapAndScrollBars(shown);
  if (PicUnit) PicUnit->hide();
}

void Form1::turnStageChanged(TurnStage stage) {
  switch (stage) {
    case TurnStage::Ended: showGamePanels(false); break;
    case TurnStage::HandingOver: PicEdit->hide(); break;
    case TurnStage::RegimeChosen:
      picmap->clearPicture();
      refreshMap();
      break;
    case TurnStage::Starting: hideOrderButtons(); break;
    case TurnStage::ComputerPlays:
      picmap->setVisible(game.ShowAIMoves);
      // The status line says which regime is thinking.
      LabHelp->show();
      break;
    case TurnStage::PlayerPlays: showGamePanels(true); break;
  }
}

void Form1::showLoadedGame() {
  infoPanel_->Picture9->show();
  infoPanel_->Picture3->show();
  PicControl->show();
  LabHelp->show();
  showHeaderLabels(true);
  PicUnit->hide();
  showMapAndScrollBars(true);
  setEditPanel();
  // The grid is the player's switch, which the load's clearing of the game
  // does not turn off: the first drawing of the new map has its lines.
  game.ShowGrid = mgrid->isChecked() ? 1 : 0;
  DoDrawhex();
  ClickMap(game.SelX, game.SelY, 1);
  QApplication::processEvents();
}

void Form1::readyForFirstTurn() {
  mediting->menuAction()->setVisible(false);
  clearInfoLabels();
  infoPanel_->Picture9->show();
  infoPanel_->Picture3->show();
  setEditPanel();
  PicUnit->hide();
  PicControl->hide();
  LabHelp->hide();
  showHeaderLabels(false);
  showMapAndScrollBars(false);
  setBusy(true);
}

void Form1::hideGameScreen() {
  setEditPanel();
  PicUnit->hide();
  PicEdit->hide();
  PicControl->hide();
  LabHelp->hide();
  showHeaderLabels(false);
  showMapAndScrollBars(false);
  // Until a load or a new game there is no map to click.
  picmap->setEnabled(false);
}

namespace {

// "Load canceled" with the cause on a second line, naming the file as a
// campaign's step does, unless the cause names it already (a file that could
// not be opened).
std::string loadRefused(const std::filesystem::path& file, const std::exception& failure) {
  std::string reason(failureReason(failure));
  if (reason.find(file.string()) == std::string::npos) reason = "Cannot load " + file.string() + ": " + reason;
  return "Load canceled\n" + reason;
}

}  // namespace

void Form1::mload_Click() {
  if (!idle()) return;
  std::filesystem::path file;
  try {
    file = frontend().openFileDialog(loadSaveFilter(), programFolder() / "scenarios", "");
  } catch (const PlatformError&) {
    frontend().message("Load canceled");
    return;
  }
  setBusy(true);
  bool loaded = false;
  try {
    loaded = doGoLoad(file.string());
  } catch (const AfterLoadFailure& failure) {
    // The game holds the new file; the steps after the one that failed did
    // not run, and the box says which one it was.
    setBusy(false);
    frontend().message(failure.what());
    return;
  } catch (const std::exception& failure) {
    // The file was not taken: the game from before the load is still there.
    setBusy(false);
    frontend().message(loadRefused(file, failure));
    return;
  }
  // A file that was not taken changed nothing, so there is nothing to show anew.
  if (!loaded) {
    setBusy(false);
    return;
  }
  // A player who leaves at the password has closed the game already.
  if (resumesThroughPassword() && !passwordUnlocksResumedTurn()) return;
  // An unstarted campaign opened by a player shows nothing of itself before
  // its first turn, nor when it is refused: the previous game's screen would
  // show the new map.
  if (loadShowsGameScreen())
    showLoadedGame();
  else
    showGamePanels(false);
  if (!game.HideEditing) {
    setBusy(false);
    return;
  }
  if (loadRefusedToPlayer()) {
    setBusy(false);
    frontend().message("You are not allowed to load this file.");
    doclear(true);
    game.EditMode = 1;
    setEditPanel();
    return;
  }
  if (campaignStartsAtOnce()) {
    setCampaignStart();
    readyForFirstTurn();
    doNextTurn();
    return;
  }
  setBusy(false);
}

bool Form1::doGoLoad(const std::string& fileName) {
  if (!loadStaged(fileName)) return false;
  afterLoad("showing the game", [this] {
    enterLoadedState();
    setup();
  });
  if (resumesPlayByEmail()) {
    game.PBEMResume = true;
    afterLoad("resuming the turn", [this] { doNextTurn(); });
  }
  game.SelX = 1;
  game.SelY = 1;
  // No unit of the new selection is chosen yet: a slot kept from the hex the
  // turn's start left selected would offer that unit's orders on (1,1).
  game.SelSlot = 0;
  return true;
}

void Form1::msave_Click() {
  if (!idle()) return;
  saveGame();
}

void Form1::mimport_Click() {
  if (!idle()) return;
  std::filesystem::path file;
  try {
    file = frontend().openFileDialog(kImportFilter, {}, "");
  } catch (const PlatformError&) {
    frontend().message("Import canceled");
    return;
  }
  try {
    setBusy(true);
    importRules(file);
    setBusy(false);
  } catch (const std::exception& failure) {
    setBusy(false);
    frontend().message(canceledWithReason("Import canceled", failure));
    return;
  }
  show();
  QApplication::processEvents();
}

void Form1::startGame(bool random) {
  if (!idle()) return;
  bool started = false;
  if (random) {
    // A cancelled random game leaves the game as it was, its fog of war
    // included; the window's fresh game clears the fog without asking.
    started = frontend().startRandomGame();
    if (started) afterGameSetup(true);
  } else {
    beforeGameSetup();
    started = form13().dostartgame();
    afterGameSetup(started);
  }
  if (!started) return;
  readyForFirstTurn();
  doNextTurn();
}

void Form1::mstart_Click() { startGame(false); }

void Form1::mstart2_Click() { startGame(true); }

void Form1::mendpublic() {
  onlyclear();
  clearBesideGame();
  HScroll1->hide();
  VScroll1->hide();
  picmap->clearPicture();
  refreshMap();
  hideOrderButtons();
  setWindowTitle(QStringLiteral("Varnholt"));
  game.EditMode = 1;
  game.FogOfWar = 0;
  clearUnitPanel();
  for (QWidget* picture : {infoPanel_->Picture5, infoPanel_->Picture6, infoPanel_->Picture7, infoPanel_->Picture8,
                           infoPanel_->Picture9, infoPanel_->Picture3})
    picture->hide();
  PicUnit->hide();
  PicControl->hide();
  LabHelp->hide();
  showHeaderLabels(false);
  showMapAndScrollBars(false);
  setBusy(false);
  setEditPanel();
}

void Form1::exitThisGame() {
  mendpublic();
  hideGameScreen();
}

void Form1::mend_Click() {
  if (!idle()) return;
  exitThisGame();
}

void Form1::msurrender_Click() {
  if (!idle()) return;
  switch (surrender()) {
    case SurrenderOutcome::GameLost:
      exitThisGame();
      break;
    case SurrenderOutcome::TurnPasses:
      pubendturn();
      break;
    case SurrenderOutcome::Ignored:
      break;
  }
}

void Form1::toggleOverlay(int32_t& flag, QAction* item, bool computeSupply) {
  const bool on = flag == 0;
  flag = on ? 1 : 0;
  // The map is redrawn with the window closed to input and the hourglass up.
  setBusy(true);
  setEnabled(false);
  if (on && computeSupply) calcSupplyFigures();
  DoDrawhex();
  setBusy(false);
  setEnabled(true);
  item->setChecked(on);
  QApplication::processEvents();
}

void Form1::mgrid_Click() {
  if (!idle()) return;
  game.ShowGrid = game.ShowGrid == 0 ? 1 : 0;
  mgrid->setChecked(game.ShowGrid == 1);
  DoDrawhex();
}

void Form1::menemy_Click() {
  if (idle()) toggleOverlay(game.ShowEnemyActions, menemy, false);
}

void Form1::msight_Click() {
  if (idle()) toggleOverlay(game.ShowSightRange, msight, false);
}

void Form1::msupply_Click() {
  if (idle()) toggleOverlay(game.ShowSupply, msupply, true);
}

void Form1::mstatus_Click() {
  if (idle()) frontend().showStatusReport();
}
