#pragma once
// The Urban Production window's fields and what its buttons do, apart from
// the widgets: what the selected town produces (a unit type, political points
// or extra supply) and which strategic headquarters receives it. In editing
// mode it works for the town's owner.

#include <cstdint>
#include <string>
#include <vector>

// Whether `regime` may have the town at (x, y) produce unit type `type`: its
// research owned (or none needed), the town's people allowed to live with it
// and the regime's people to own it, a coast for a ship, and a price.
bool isTypeProducible(int32_t regime, int32_t x, int32_t y, int32_t type);

// A row of the production list: the type's name filled with blanks to 20
// characters, then its cost.
std::string productionRowText(int32_t type);

// How fast a town of this population makes the type: the number it buys in
// a turn (" 2"), or how many turns one takes (" 3 turns"). Empty for a town
// without population, which never makes one.
std::string productionEstimate(int32_t type, int32_t population);

class UrbanProductionRules {
public:
  // Fills every field for the selected hex.
  void UrbanProduction();
  // A row chosen in the type list or the SHQ list (0-based; -1 for none).
  void List1_Click(int row);
  void List2_Click(int row);
  // "Change Production to selection", "Change delivery to selected SHQ",
  // "Produce PP instead" and "Produce Supply".
  void Command1_Click();
  void Command2_Click();
  void Command5_Click();
  void Command6_Click();
  // "Show Info on selected unit type": the type to show, 0 for none.
  int32_t Command4_Click() const;
  // OK: gives a town without a receiving SHQ the regime's first, and draws the
  // town and its panel again once the window has hidden.
  void Command3_Click();

  // The type and SHQ unit shown in a row (0-based); 0 for no row.
  int32_t typeOfRow(int row) const;
  int32_t shqOfRow(int row) const;

  std::string l1b, l2b, l3b, l4b, l5b, l6b;
  bool Command1Enabled = false;
  bool Command2Enabled = false;
  std::vector<std::string> List1, List2;
  // The selected rows, -1 for none.
  int List1Index = -1;
  int List2Index = -1;

private:
  // The three labels of what the town does now; the buttons that switch to
  // political points or supply call extra supply by another word.
  void showCurrentState(const char* extraSupplyWord = "Extra Supply");
  void produceInstead(int32_t setting);

  // rowType[r + 1] is the type of row r; entry 0 stays 0 for "no row". The
  // same for rowSHQ and the SHQ units.
  std::vector<int32_t> rowType{0};
  std::vector<int32_t> rowSHQ{0};
};

// The one Urban Production dialog of the program.
UrbanProductionRules& urbanProductionDialog();
