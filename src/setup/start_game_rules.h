#pragma once
// The Start Game window's rules: what its boxes show when it opens, what each
// click writes into the game, and the checks of its Start button. The window
// shows these fields and passes the player's clicks and typing on.

#include <array>
#include <string>

#include "state/game_state.h"

struct StartGameRow {
  std::string l1;        // the regime's name
  bool c1 = false;       // "Human": checked = a person plays the regime
  std::string t1;        // the player's e-mail address
  bool visible = false;  // rows past RegimeCount are hidden
};

struct StartGameRules {
  // The longest e-mail address that is stored: the box takes no more, so what
  // it shows is always what the game holds.
  static constexpr int kEmailMaxLength = 39;

  std::string Text1 = "Text1";  // the scenario's story
  bool Check1 = true;           // "Fog of War"
  bool Check6 = false;          // "Fog of Exploration"
  bool Check2 = false;          // "Play By Email"
  bool Check3 = false;          // "Use Passwords"
  bool Check4 = false;          // "AI gets production bonus": never filled from the game
  std::array<StartGameRow, kMaxRegimes> rows{};

  bool form13key = false;     // the wait is over
  bool form13cancel = false;  // ... because the player cancelled

  // The game the boxes are filled from and write into: the game itself
  // unless set.
  GameState* target = nullptr;
  GameState& state() const { return target != nullptr ? *target : game; }

  // Fills the fields from the game as the window opens, without writing it.
  void fill();

  // The click handlers, given the box's state after the click.
  void c1_Click(int i, bool checked);
  void Check1_Click(bool checked);
  void Check6_Click(bool checked);
  void Check2_Click(bool checked);
  void Check3_Click(bool checked);
  void Check4_Click(bool checked);
  // The e-mail box of row i changed to this text (game text).
  void t1_Change(int i, const std::string& text);
  // "Start Game": shows the last failing check's message, or ends the wait.
  void Command1_Click();
  // "Cancel"
  void Command2_Click();
};

// True for a character the e-mail boxes refuse: the scenario file keeps an
// address as one line between commas and quotes.
bool isRefusedEmailCharacter(char c);
