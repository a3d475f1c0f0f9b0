#pragma once
// Which order buttons the main window shows for the selection, the regime
// whose turn it is and the state of the game; a function of the game state.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum class ButtonChange { Keep, Show, Hide };

struct OrderPanel {
  // Command1..Command23 by number; 0 is unused.
  std::array<ButtonChange, 24> command{};
  // The map editor's landscape list, regime label and box.
  ButtonChange List2 = ButtonChange::Keep;
  ButtonChange lp = ButtonChange::Keep;
  ButtonChange tp = ButtonChange::Keep;
  ButtonChange ButHelp = ButtonChange::Keep;
  // The Next-turn button's caption; empty shows its picture.
  std::string nextTurnCaption;
  bool setsNextTurnCaption = false;
};

// What setOrderButtons changes. In a game it only shows buttons (the panel
// was hidden before); in the editing state it hides some too.
OrderPanel orderPanel();

// The buttons hideOrderButtons hides (the landscape list only while
// landscape painting is off).
OrderPanel hiddenOrderPanel();

// Every control that frames the pending order on the main window.
struct OrderControls {
  // hiddenOrderPanel() while an order is pending, orderPanel() otherwise.
  OrderPanel buttons;
  // The execute button's caption, naming the armed order; empty hides it.
  std::string executeCaption;
  // The cancel button beside the status line follows the status line.
  ButtonChange cancel = ButtonChange::Keep;
  // The order label of a move, an attack or an entrenchment; its text is the
  // attackers of an attack, and follows the pointer during a move
  // (nullopt keeps what it shows).
  bool orderLabelShown = false;
  std::optional<std::string> orderLabel;
};
OrderControls orderControls();
