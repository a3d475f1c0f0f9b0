#pragma once
// The Officerpool window's fields and what its buttons do, apart from the
// widgets: the pool of the current regime and the officer of the unit selected
// on the map; officers are bought, fired and put in command, and in editing
// mode made free of charge and edited.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kMaxPoolOfficers = 50;

class OfficerPoolRules {
public:
  // Opens on the selection: in editing mode the dialog works for the regime
  // of the selected unit until OK.
  void doPool();
  // The map officer's portrait and details.
  void redoUnit();
  // The pool list and the political points; no pool row stays selected.
  void redoPool();
  // Shows the pool officer of the selected row (List1Index).
  void List1_Click();

  void Command1_Click();  // OK
  void Command2_Click();  // Swap officer
  void Command3_Click();  // ADD OFFICER (editing)
  void Command4_Click();  // Change Sprite (editing)
  void Command5_Click();  // Change Stats (editing)
  void Command6_Click();  // Delete (editing)
  void Command7_Click();  // Buy new officer in to pool
  void Command8_Click();  // Fire selected officer from pool
  void Command9_Click();  // Set map officer Avg. (editing)

  // The pool officer shown in the selected row; 0 for none.
  int32_t selectedOfficer() const;

  std::vector<std::string> List1;  // the pool
  int List1Index = -1;             // selected row, -1 for none
  // Officer in row r (from 0) is rowOfficer[r + 1]; entry 0 stays 0. It grows
  // with the list, so a pool of any size maps every row.
  std::vector<int32_t> rowOfficer{0};
  std::vector<std::string> List2;  // the selected pool officer
  std::vector<std::string> List3;  // the officer selected on the map
  // Portrait numbers (1..200) the picture boxes show; 0 shows none.
  int32_t Picture3 = 0;
  int32_t Picture1 = 0;
  std::string Label4 = "Label4";
  // The political points, as the main window shows them.
  std::string politicalPoints;
  bool editingButtonsShown = false;

private:
  void showOfficer(int32_t o, int32_t& picture, std::vector<std::string>& list) const;
};

// The one Officerpool dialog of the program.
OfficerPoolRules& officerPoolDialog();
