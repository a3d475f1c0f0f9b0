#pragma once
// What the New Turn window shows and does, apart from the widgets: the
// briefing of the regime whose turn begins, its losses and news, the
// password step and the play-by-e-mail hand-over.

#include <cstdint>
#include <string>
#include <vector>

class NewTurnRules {
public:
  // Fills every field for CurrentRegime; the window then shows them.
  void doNewTurnForm();

  // The password button ("Set this as your password" / "Log in").
  void Command2_Click();
  // Reveals the briefing once the password step has succeeded.
  void passcorrect();
  // "Start turn N".
  void Command1_Click();
  // "Save PBEM & Exit this game": saves, and leaves the game once the file
  // is written.
  void Command3_Click();
  // "Exit Game", after the player confirms.
  void Command4_Click();
  // Leaves the game, as "Exit Game" does once confirmed.
  void leaveGame();
  // The reminders shown once the window has closed.
  void afterClose();

  // The window's own members.
  bool form6key = false;
  bool form6pass = false;
  int32_t TEMPCODE = 0;

  // What the window shows: texts, lists, captions and which controls are visible.
  std::string caption;
  std::string Label7;
  std::string Label3;
  std::string Text2;
  std::vector<std::string> List1;  // news
  std::vector<std::string> List2;  // losses
  std::vector<std::string> List3;  // casualties inflicted
  std::string Text1;               // the password as typed
  std::string Command1Caption;
  std::string Command2Caption;
  std::string Command3Caption;
  std::string Command3Address;  // the address the caption names
  bool briefingVisible = false;  // the three lists, their headings and the intro text
  bool passwordVisible = false;  // "Password:", its field and button
  bool Command1Visible = false;
  bool Command3Visible = false;
};
