// The main window's keys.

#include <QScrollBar>

#include "editor/region_fill.h"
#include "main_window/key_rules.h"
#include "main_window/main_window.h"
#include "map_view/info_panel.h"
#include "platform/frontend.h"
#include "state/game_state.h"

// Qt's letter keys already carry the upper-case codes. F1 to F12 are consecutive in both sets, so
// F5 becomes vk::F1 plus 4. Both the main Return and the keypad Enter give vk::Return, and any
// other key gives 0, which keyCommand turns into None.
int Form1::virtualKeyCode(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // the same codes
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vk::F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vk::Return;
    case Qt::Key_Space:
      return vk::Space;
    case Qt::Key_Escape:
      return vk::Escape;
    case Qt::Key_Left:
      return vk::Left;
    case Qt::Key_Up:
      return vk::Up;
    case Qt::Key_Right:
      return vk::Right;
    case Qt::Key_Down:
      return vk::Down;
    default:
      return 0;
  }
}

// The numbers are those the letter table gives. Any other number, such as 8 or 22, does nothing
// here.
void Form1::clickOrderButton(int button) {
  switch (button) {
    case 2: Command2_Click(); break;
    case 3: Command3_Click(); break;
    case 4: Command4_Click(); break;
    case 5: Command5_Click(); break;
    case 6: Command6_Click(); break;
    case 7: Command7_Click(); break;
    case 12: Command12_Click(); break;
    case 13: Command13_Click(); break;
    case 14: Command14_Click(); break;
    case 15: Command15_Click(); break;
    case 16: Command16_Click(); break;
    case 17: Command17_Click(); break;
    case 18: Command18_Click(); break;
    case 19: Command19_Click(); break;
    case 21: Command21_Click(); break;
    case 23: Command23_Click(); break;
    default: break;
  }
}

// pageStep serves as the large change. The map is drawn again even when the bar already sat at its
// end and the value did not move.
void Form1::scrollByKey(QScrollBar* bar, int direction) {
  bar->setValue(scrolledPosition(bar->value(), bar->pageStep(), bar->maximum(), direction));
  DoDrawhex();
}

// A disabled window counts as busy, so no key acts while input is closed. Shift is ignored because
// letters arrive by their upper-case code.
void Form1::Form_KeyDown(int KeyCode, int /*Shift*/) {
  const KeyCommand command = keyCommand(KeyCode, busy() || !isEnabled());
  switch (command.action) {
    case KeyAction::SwitchSound:
      switchSound();
      break;
    case KeyAction::SwitchLogPanel:
      // Showing the log raises PicEdit above the unit section it overlaps, and hiding it lowers it
      // again. setEditPanel then runs with the new ShowAILog.
      if (game.ShowAILog == 1) {
        game.ShowAILog = 0;
        PicEdit->lower();
        PicEdit->hide();
      } else {
        game.ShowAILog = 1;
        PicEdit->raise();
        PicEdit->show();
      }
      setEditPanel();
      break;
    case KeyAction::SetTurn:
      setTurnFromAnswer(frontend().inputBox(kSetTurnPrompt));
      break;
    case KeyAction::RegionFill:
      // fillOwnerRegion starts from the selected hex, so the region filled is the one under the
      // selection.
      fillOwnerRegion(game.SelX, game.SelY);
      // The selected hex is in the region: its new owner shows in the panel.
      drawHexInfo(game.SelX, game.SelY);
      break;
    case KeyAction::ExecuteOrders:
      // Command8_Click runs once for each order flag still set when its turn comes.
      forEachPendingOrder([this] { Command8_Click(); });
      break;
    case KeyAction::StatusReport:
      frontend().showStatusReport();
      break;
    case KeyAction::CancelOrder:
      // Esc acts as the cancel button does.
      ButHelp_Click();
      break;
    case KeyAction::OrderButton:
      clickOrderButton(command.button);
      break;
    case KeyAction::ScrollLeft:
      scrollByKey(HScroll1, -1);
      break;
    case KeyAction::ScrollRight:
      scrollByKey(HScroll1, 1);
      break;
    case KeyAction::ScrollUp:
      scrollByKey(VScroll1, -1);
      break;
    case KeyAction::ScrollDown:
      scrollByKey(VScroll1, 1);
      break;
    case KeyAction::None:
      break;
  }
}
