/*
 * Turns a key press into a KeyCommand that depends on the game's state, and holds the key actions
 * that need no window. keyCommand checks busy first, then the fixed keys in its switch, and only
 * then the letter table. An order letter also needs a human regime playing, no order armed, and
 * either play or editing that is not hidden.
 */
#include "main_window/key_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/typed_number.h"
#include "state/game_state.h"

namespace {

struct OrderLetter {
  int key;
  int button;
};

// In the order the key handler tests them.
constexpr OrderLetter kOrderLetters[] = {
    {'M', 2},  {'E', 23}, {'A', 3},  {'T', 7},  {'P', 4},  {'C', 5},  {'N', 6},  {'L', 12},
    {'U', 13}, {'I', 14}, {'S', 15}, {'O', 16}, {'R', 17}, {'D', 21}, {'F', 18}, {'Y', 19},
};

// No letter presses a button while an attack, move, transfer or command change is armed. Letters
// work in play (EditMode 0) and in editing (EditMode 1) only while HideEditing is false; any other
// EditMode refuses them.
bool lettersAllowed() {
  if (game.OrderAttack != 0 || game.OrderMove != 0 || game.OrderTransfer != 0 || game.OrderChangeCommand != 0)
    return false;
  return game.EditMode == 0 || (game.EditMode == 1 && !game.HideEditing);
}

}  // namespace

// Linear search in table order. Keys not in the table, which includes every non-letter, give 0,
// and keyCommand reads 0 as no button.
int orderButtonOfKey(int keyCode) {
  for (const OrderLetter& letter : kOrderLetters)
    if (letter.key == keyCode) return letter.button;
  return 0;
}

// Because busy is tested first, even F1 and the arrows do nothing while busy. While a computer
// regime plays, Enter, Space, Esc and letters give None, but F1, Z and the arrows still act.
// Example: 'M' in play gives {OrderButton, 2}; with a move armed it gives None.
KeyCommand keyCommand(int keyCode, bool busy) {
  if (busy) return {};
  const bool orders = !computerRegimePlaying();
  switch (keyCode) {
    case vk::F1:
      return {KeyAction::SwitchSound};
    case vk::F11:
      return game.EditMode == 0 ? KeyCommand{KeyAction::SwitchLogPanel} : KeyCommand{};
    case vk::F12:
      return game.EditMode == 0 ? KeyCommand{KeyAction::SetTurn} : KeyCommand{};
    case vk::F2:
      return game.EditMode == 1 && !game.HideEditing ? KeyCommand{KeyAction::RegionFill} : KeyCommand{};
    case vk::Return:
    case vk::Space:
      return orders ? KeyCommand{KeyAction::ExecuteOrders} : KeyCommand{};
    case vk::Z:
      return {KeyAction::StatusReport};
    case vk::Escape:
      return orders ? KeyCommand{KeyAction::CancelOrder} : KeyCommand{};
    case vk::Left:
      return {KeyAction::ScrollLeft};
    case vk::Right:
      return {KeyAction::ScrollRight};
    case vk::Up:
      return {KeyAction::ScrollUp};
    case vk::Down:
      return {KeyAction::ScrollDown};
    default:
      break;
  }
  const int button = orderButtonOfKey(keyCode);
  if (button > 0 && orders && lettersAllowed()) return {KeyAction::OrderButton, button};
  return {};
}

void switchSound() {
  if (game.SoundOff == 0) {
    game.SoundOff = 1;
    frontend().message("Sound is switched off");
  } else {
    game.SoundOff = 0;
    frontend().message("Sound is switched on");
  }
}

void setTurnFromAnswer(const std::optional<std::string>& answer) {
  if (!answer) return;
  const std::optional<int32_t> turn = acceptedWholeNumber(*answer);
  // Turn 0 means no game, so the next "Next turn" would find none.
  if (!turn || *turn < 1) return;
  game.Turn = *turn;
}

// Each flag is read when the loop reaches it, so a flag that an earlier execute call cleared is
// skipped. Example: with OrderMove and OrderAttack both 1, execute runs twice unless the first run
// resets OrderAttack.
void forEachPendingOrder(const std::function<void()>& execute) {
  int32_t* const flags[] = {&game.OrderMove,      &game.OrderEntrench, &game.OrderTransfer, &game.OrderChangeCommand,
                            &game.OrderAttack,    &game.OrderLoad,     &game.OrderInterdict, &game.OrderStratBomb,
                            &game.OrderUnload,    &game.OrderAirlift,  &game.OrderAirSupply};
  for (int32_t* flag : flags)
    if (*flag > 0) execute();
}

// Example: position 100 with largeChange 75 floors the step to 37, so -1 gives 63 and +1 gives
// 137. From position 20, -1 clamps to 0. Any direction not below 0, including 0, steps forward.
int scrolledPosition(int position, int largeChange, int maximum, int direction) {
  const int step = floorToInt(largeChange / 2.0);
  if (direction < 0) return position - step < 0 ? 0 : position - step;
  return position + step > maximum ? maximum : position + step;
}
