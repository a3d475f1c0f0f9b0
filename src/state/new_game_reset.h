#pragma once
// The new-game reset behind the "Clear / New Game" window: empties every
// table, restores the default folders and paints a new map with plains.

#include <string>

// What the window keeps between uses: its two size boxes and its flags.
struct Form7Fields {
  std::string Text1 = "20";  // map width as typed
  std::string Text2 = "20";  // map height as typed
  bool only = false;         // true = also reset the rule set
  bool form7click = false;   // set once the reset has run
};
extern Form7Fields form7;

// "Make it so": the reset itself, reading the fields above.
void makeItSo();

// The silent full reset to the smallest map, before a load and when a game is left.
void onlyclear();

// Reads a typed map size the way the window does, clamped to 10..100.
int readMapSize(const std::string& text);
