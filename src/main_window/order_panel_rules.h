#pragma once
// Which order buttons the main window shows for the selection, the regime
// whose turn it is and the state of the game; a function of the game state.

#include <array>
#include <cstdint>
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
