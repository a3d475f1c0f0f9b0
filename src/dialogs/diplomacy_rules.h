#pragma once
// The Diplomatics window's fields and what its buttons do, apart from the
// widgets: the current regime buys war or peace with each other regime for
// political points; in editing mode the relation and price of a pair are typed
// in directly.

#include <array>
#include <cstdint>
#include <string>

#include "state/relations.h"

inline constexpr int kDiplomacyRows = 10;

struct DiplomacyRow {
  bool pictureShown = false;
  int32_t sprite = 0;          // the regime's owned-hex picture
  bool labelShown = false;
  std::string label;           // Label2(k)
  bool buttonShown = false;
  bool buttonEnabled = false;
  std::string caption;         // Command2(k)
};

class DiplomacyRules {
public:
  // Refills every row from the relation tables.
  void doDipUpdate();
  // The button of row index (0..9), standing for regime index + 1.
  void Command2_Click(int index);
  // OK: the window then hides and gives the main window back.
  void Command1_Click();

  std::string Label1 = "Make War and Peace";
  // The political points of the regime, as the main window shows them.
  std::string politicalPoints;
  std::array<DiplomacyRow, kDiplomacyRows> rows{};
};

// What a price becomes after a change: doubled, held at the 32-bit ends so a
// locked price can never wrap round to an affordable one.
int32_t doubledRelationCost(int32_t cost);

// The one Diplomatics dialog of the program.
DiplomacyRules& diplomacyDialog();
