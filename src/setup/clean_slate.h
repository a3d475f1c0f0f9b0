#pragma once
// One game, one state. Everything that belongs to one game but lives beside
// `game` is listed in clean_slate.cpp, once for both routines below: every
// load, new game, random game and New ScenarioSet clears it once the new game
// stands, so that a game played after another in the same program run goes
// as the same game started fresh; and a window that may be cancelled keeps
// it whole with the game, so that a cancel changes nothing. A new piece of
// such state goes into that list.

#include <memory>

// Clears the computer player's tables and its log (the lines waiting for the
// hidden list too), the range overlay with its route table, and the rule
// objects of the game's windows and of the editor's. The game state itself is
// cleared by the new-game reset that every one of those commands runs first
// (order state and selection included).
void clearBesideGame();

// The game as it stands, with everything beside it that belongs to it and the
// "Clear / New Game" window's fields, which a silent reset writes.
class KeptGame {
public:
  KeptGame();
  ~KeptGame();
  KeptGame(const KeptGame&) = delete;
  KeptGame& operator=(const KeptGame&) = delete;

  // Puts it all back as it was taken. The computer's log is the window's to
  // keep, as it holds no state of the rules.
  void putBack() const;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
