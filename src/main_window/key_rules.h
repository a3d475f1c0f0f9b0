#pragma once
// The main window's keys: which action a key press stands for in the state of
// the game, and the few key actions that need no window.

#include <functional>
#include <optional>
#include <string>

// Key codes as the key handler receives them (letters by their upper-case
// code, whatever the shift state).
namespace vk {
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int A = 65;
inline constexpr int Z = 90;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
}  // namespace vk

enum class KeyAction {
  None,
  SwitchSound,     // F1
  SwitchLogPanel,  // F11
  SetTurn,         // F12
  RegionFill,      // F2
  ExecuteOrders,   // Enter, Space
  StatusReport,    // Z
  CancelOrder,     // Esc
  OrderButton,     // an order letter
  ScrollLeft,
  ScrollRight,
  ScrollUp,
  ScrollDown,
};

struct KeyCommand {
  KeyAction action = KeyAction::None;
  int button = 0;  // the order button's number, for OrderButton
  friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// The order button of an order letter, 0 for any other key.
int orderButtonOfKey(int keyCode);

// What a key press does now. While the window is busy (a turn, a load or an
// order running) no key acts; while a computer regime plays, no key gives,
// carries out or cancels an order.
KeyCommand keyCommand(int keyCode, bool busy);

// F1: sound off or on, with a message saying which.
void switchSound();

// F12: the turn number typed. A cancel changes nothing; an answer below 1 (a
// text without a number too) or beyond the range of Turn is refused and Turn stays.
void setTurnFromAnswer(const std::optional<std::string>& answer);
inline constexpr char kSetTurnPrompt[] = "Set current Turn please (debug only):";

// Enter and Space: the pending order flags in their fixed order; for each one
// that is set when its turn comes, execute runs once.
void forEachPendingOrder(const std::function<void()>& execute);

// The arrows: the scroll position after a step of half the large change
// towards 0 (direction -1) or the maximum (+1), kept inside both.
int scrolledPosition(int position, int largeChange, int maximum, int direction);
