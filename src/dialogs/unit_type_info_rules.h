#pragma once
// The Info window's fields, apart from the widgets: one unit type described by
// its name, the word for its troop class and every attribute above 0. It is
// opened from a troop picture of the map's panel or from Urban Production,
// and goes back there.

#include <cstdint>
#include <string>
#include <vector>

// The word for a type's troop class ("INFANTRY", "CARGOSHIP", ...); empty for
// a theater and class that have none (an air type of class 4 among them).
std::string typeClassWord(int32_t theater, int32_t typeClass);

// Where the window was opened from.
inline constexpr int32_t kInfoFromMap = 1;
inline constexpr int32_t kInfoFromProduction = 2;

class UnitTypeInfoRules {
public:
  // Fills the window for the type: doinfo from the map (the caption carries
  // the cost), doinfo2 from Urban Production. False for a number that names
  // no type; nothing changes then.
  bool doinfo(int32_t type);
  bool doinfo2(int32_t type);
  // OK, after the window has hidden: from the map the panel of the selected
  // hex is drawn again.
  void Command1_Click();

  int32_t fromwhere = 0;
  std::string Caption = "Info";
  std::string Text1 = "Text1";
  std::vector<std::string> List1;

private:
  bool fill(int32_t type, bool withCost);
};

// The one Info dialog of the program.
UnitTypeInfoRules& unitTypeInfoDialog();
