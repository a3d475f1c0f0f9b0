// The main window's 100 ms timer.

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include "main_window/game_menu_rules.h"
#include "main_window/main_window.h"
#include "map_view/map_picture.h"
#include "platform/errors.h"
#include "platform/failure_reason.h"
#include "platform/frontend.h"
#include "platform/quoted_text.h"
#include "scenario_file/load_game.h"
#include "state/game_state.h"
#include "turn/end_turn.h"
#include "turn/turn_handover.h"

void Form1::loadNextCampaignFile() {
  // The name is taken first, so that no later tick starts the same load again
  // while this one shows its messages.
  const std::string name = game.CampaignNextFile;
  game.CampaignNextFile.clear();
  setBusy(true);
  bool loaded = false;
  if (const auto file = campaignFile(name)) {
    try {
      loaded = loadStaged(*file);
    } catch (const AfterLoadFailure& failure) {
      // The file was taken but not finished: the campaign cannot go on from it.
      frontend().message(failure.what());
    } catch (const std::exception& failure) {
      frontend().message(
          canceledWithReason("The next scenario of this campaign cannot be read: " + quotedText(name), failure));
    }
  }
  // A campaign that cannot go on ends rather than play an empty map.
  if (!loaded) {
    exitThisGame();
    return;
  }
  setCampaignStart();
  PicUnit->hide();
  PicControl->hide();
  LabHelp->hide();
  showHeaderLabels(false);
  showMapAndScrollBars(false);
  setup();
  setEditPanel();
  doNextTurn();
}

void Form1::Timer1_Timer() {
  // Work started here lets window events, and so further ticks, run.
  if (ticking_) return;
  ticking_ = true;
  struct Done {
    bool& ticking;
    ~Done() { ticking = false; }
  } done{ticking_};

  if (ScrollRedrawPending && !leftButtonHeld()) {
    DoDrawhex();
    ScrollRedrawPending = false;
  }

  // A box or window of the game, or an open menu, is waiting for the player:
  // nothing moves on, so that a game of computer regimes can be saved or left
  // between two of their turns.
  const bool waiting = !isEnabled() || QApplication::activeModalWidget() != nullptr ||
                       QApplication::activePopupWidget() != nullptr;
  if (!waiting && computerTurnDue(busy())) pubendturn();

  if (!waiting && !busy()) {
    switch (campaignStep()) {
      case CampaignStep::End:
        exitThisGame();
        game.CampaignNextFile.clear();
        break;
      case CampaignStep::Load:
        loadNextCampaignFile();
        break;
      case CampaignStep::None:
        break;
    }
  }
}
