#pragma once
// The Transfer window's fields and what its controls do, apart from the
// widgets: troops of the four classes, and between two strategic
// headquarters supply points, move from the giving unit (the order hex) to the
// receiving unit (the selection). The computer player runs the same rules
// without any window, from its transfer request in the game state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A cost that no capacity can pay: the destination cannot be reached, or the
// receiving formation would pass its weight limit.
inline constexpr int32_t kTransferImpossible = 99999999;
// From this cost on the window shows "N/A" instead of the number.
inline constexpr int32_t kTransferNotAvailable = 999999;
// A scroll bar cannot offer more than this.
inline constexpr int32_t kTransferScrollLimit = 32000;

// Shown when a receiving headquarters' pool has neither a slot of the type nor
// an empty one, so the troops would have nowhere to go.
inline constexpr const char* kTransferPoolFull = "The destination SHQ has no room in its pool for these troops.";

struct TransferPoolRow {
  std::string text;        // quantity, "x ", type name
  int32_t poolSlot = 0;    // the giving SHQ's pool slot shown in the row
};

class TransferRules {
public:
  // Prepares the rows for the giving unit at the order hex and the receiving
  // unit at the selection. A person then sees the window; the computer's
  // request (TransAI) is carried out at once and the rows are emptied again.
  // A unit never transfers to itself, and both units must exist.
  void dotransfer(bool TransAI);

  // Prices the current choice and decides whether it can be carried at all.
  void calc_tr_cost();
  // The cost labels and the message line from the costs and capacities.
  void dolabels();

  // The scroll bars of rows 1..4 and of the supply row.
  void HScroll1_Change(int32_t value);
  void HScroll2_Change(int32_t value);
  void HScroll3_Change(int32_t value);
  void HScroll4_Change(int32_t value);
  void HScroll5_Change(int32_t value);

  // "OK". Returns true when a person's dialog is to close (then the window
  // hides and ends the order); false while it stays open, and for the computer.
  bool Command1_Click();
  // Blends experience, readiness and disruption of the receiving unit.
  void adjustxp();
  // "Transfer": takes the pool row showing pool slot `poolSlot` (0 = no row
  // selected) into the class row of its type.
  void Command2_Click(int32_t poolSlot);
  // "Cancel": empties the rows; the window then closes and ends the order.
  void Command3_Click();

  // Row k (1..4) of the fields below: TR_k, TR_ka and TR_kc.
  int32_t& rowType(int k);
  int32_t& rowAvailable(int k);
  int32_t& rowChosen(int k);

  // The dialog's fields, kept from one use to the next.
  int32_t TR_O = 0;
  int32_t TR_D = 0;
  int32_t TR_1 = 0, TR_2 = 0, TR_3 = 0, TR_4 = 0;
  int32_t TR_1a = 0, TR_2a = 0, TR_3a = 0, TR_4a = 0;
  int32_t TR_1c = 0, TR_2c = 0, TR_3c = 0, TR_4c = 0;
  int32_t TR_5 = 0;
  int32_t TR_5a = 0;
  int32_t TR_5c = 0;
  int32_t TR_CAP = 0;
  int32_t TR_COST = 0;
  int32_t CAR_CAP = 0;
  int32_t CAR_COST = 0;
  bool transai2 = false;
  std::string TStr5;

  // What the window shows (index 1..5 by row; entry 0 unused).
  std::array<std::string, 6> t{};    // t1..t5: type name of the row
  std::array<std::string, 6> a{};    // a1..a5: available amount
  std::array<std::string, 6> c{};    // c1..c5: chosen amount
  std::array<int32_t, 6> HScrollMax{};
  std::array<int32_t, 6> HScrollValue{};
  bool supplyRowOn = false;          // HScroll5, a5 and c5 usable
  bool poolListVisible = false;      // List1 and its "Transfer" button
  std::vector<TransferPoolRow> List1;
  std::string Label3;                // the message line
  std::string Label13;               // MobCap
  std::string Label15;               // MobCost
  std::string Label23;               // CargoCap
  std::string Label25;               // CargoCost

private:
  void scrollChanged(int k, int32_t value);
  void takeRequest();
  void clearRows();
  bool isSHQ(int32_t unit) const;
};

// The one Transfer dialog of the program, shared by its window and the
// computer player.
TransferRules& transferDialog();
