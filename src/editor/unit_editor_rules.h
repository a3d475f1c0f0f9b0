#pragma once
// The "Current Unit" window's fields and what its buttons do, apart from the
// widgets: the formation in the selected stack slot gets troops, experience
// and readiness typed in, a strategic headquarters its pool and stock; troops
// can be copied from another formation, and the formation can be removed.
// Every change goes into the game tables at once.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Rows of the troop slots (4..11: type and quantity of slots 1..4) and of
// experience and readiness, as the window numbers its labels, boxes and buttons.
inline constexpr int kFirstTroopRow = 4;
inline constexpr int kXPRow = 15;
inline constexpr int kReadinessRow = 16;
inline constexpr int kUnitEditorRows = 17;

inline constexpr const char* kOtherTheaterType = "Selected type is not of the same theater as the unit selected.";

// What experience and readiness may be set to.
inline constexpr int32_t kMinEditXP = 11;
inline constexpr int32_t kMaxEditXP = 150;
inline constexpr int32_t kMinEditReadiness = 2;
inline constexpr int32_t kMaxEditReadiness = 100;
inline constexpr int32_t kMaxEditSupply = 9999;

class UnitEditor {
public:
  // Takes the unit in the selected stack slot; false (and nothing shown) when
  // the slot is empty.
  bool docurrent();
  // Fills the fields from unit f9.
  void doshowcurrent();

  // "SET": the type of row `typeRow` of the type list (-1 for none) with the
  // quantity in Text2 into the formation's slot of its class, or into the
  // headquarters' pool.
  void Command2_Click(int typeRow);
  // "Remove unit": the formation leaves the map; the window then closes (OK is run).
  void Command3_Click();
  // "Copy": experience, readiness and troops of another formation.
  void Command4_Click();
  // "Set Supply": an SHQ's supply stock.
  void Command5_Click();
  // "Set new XP" (row 15) and "Set new Readiness" (row 16) from their boxes t1.
  void u1_Click(int row);
  // "OK": the unit's counter is worked out again and its hex redrawn.
  void Command1_Click();

  int32_t f9 = 0;
  // Labels l1, l2 and boxes t1 by row.
  std::array<std::string, kUnitEditorRows> l1{};
  std::array<std::string, kUnitEditorRows> l2{};
  std::array<std::string, kUnitEditorRows> t1{};
  std::string Label5;
  std::string Text2;                 // quantity for "SET"
  std::vector<std::string> List1;    // the SHQ's pool
  std::vector<std::string> List2;    // every unit type; row r is type r + 1
};

// The one selected-unit editor of the program.
UnitEditor& unitEditor();
