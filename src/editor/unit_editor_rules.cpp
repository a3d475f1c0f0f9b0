/*
 * Applies the Current Unit window's rules directly to the game tables. docurrent stores the unit
 * in the selected hex slot in f9, and doshowcurrent rebuilds every label, the SHQ pool list and
 * the type list from that unit. Each button handler works on f9 and on the typed strings the
 * window copied in, writes the tables at once, and most then refresh the fields. Removal ends by
 * running OK, which recomputes the counter and redraws the hex. Until docurrent has set f9 to a
 * unit, every handler returns without effect.
 */
#include "editor/unit_editor_rules.h"

#include <algorithm>
#include <optional>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/typed_number.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/remove_hq.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

namespace {

// Captions for the eight troop rows in type/quantity pairs: slot s uses entries 2(s-1) and
// 2(s-1)+1, so slot 2 takes MOBTYPE and MOBQTY.
constexpr const char* kRowLabels[] = {"INFTYPE", "INFQTY", "MOBTYPE", "MOBQTY",
                                      "ARTTYPE", "ARTQTY", "ARMTYPE", "ARMQTY"};

// Any id that isType rejects gives an empty name, so the row shows blank instead of indexing
// TypeName out of range.
std::string typeName(int32_t type) { return isType(type) ? game.TypeName[type] : std::string(); }

bool isSHQ(int32_t u) { return game.UnitSHQSlot[u] > 0; }

// The pool of an SHQ is its own regime's: the hex it stands on may have been
// painted another owner's.
struct Pool {
  int32_t regime = 0;
  int32_t slot = 0;
  // A regime of 0 means no pool, so a Pool tests false inside an if.
  explicit operator bool() const { return regime > 0; }
};
// Returns an empty pool when the regime is not valid or the SHQ slot lies outside 1..kMaxSHQSlots,
// so callers never index the pool tables out of range.
Pool poolOf(int32_t u) {
  const int32_t regime = game.UnitRegime[u];
  const int32_t slot = game.UnitSHQSlot[u];
  if (!isRegime(regime) || slot < 1 || slot > kMaxSHQSlots) return {};
  return {regime, slot};
}

// A unit leaves the game from the editor: its officer is gone with it, and
// whoever answered to it is detached.
void removeFromGame(int32_t u) {
  if (game.UnitIsTHQ[u] > 0) removeTHQ(u);
  if (isSHQ(u)) removeSHQ(u);
  // The officer is released by zeroing its regime, then the unit's link to it is cut.
  if (isOfficer(game.UnitOfficer[u])) game.OfficerRegime[game.UnitOfficer[u]] = 0;
  game.UnitOfficer[u] = 0;
  game.UnitRegime[u] = 0;
  game.UnitName[u].clear();
}

}  // namespace

bool UnitEditor::docurrent() {
  // Off-map selections and slots outside 1..kStackSlots are refused before HexUnit is indexed; on
  // false, f9 keeps its previous unit.
  if (!onMap(game.SelX, game.SelY) || game.SelSlot < 1 || game.SelSlot > kStackSlots) return false;
  const int32_t u = game.HexUnit[game.SelX][game.SelY][game.SelSlot];
  if (!isUnit(u)) return false;
  f9 = u;
  doshowcurrent();
  return true;
}

void UnitEditor::doshowcurrent() {
  const int32_t u = f9;
  if (!isUnit(u)) return;
  for (int s = 1; s <= kTroopSlots; ++s) {
    // Rows come in pairs from kFirstTroopRow: slot 1 fills rows 4 and 5, and slot 4 fills rows 10
    // and 11.
    const int row = kFirstTroopRow + 2 * (s - 1);
    l1[row] = kRowLabels[2 * (s - 1)];
    l2[row] = typeName(slotType(u, s));
    l1[row + 1] = kRowLabels[2 * (s - 1) + 1];
    l2[row + 1] = plainNumberText(slotQty(u, s));
  }
  Label5 = "Unit # = " + numberText(u);
  l1[kXPRow] = "Experience:";
  l1[kReadinessRow] = "Readiness:";
  l2[kXPRow] = plainNumberText(game.UnitXP[u]);
  l2[kReadinessRow] = plainNumberText(game.UnitReadiness[u]);

  List1.clear();
  // Only an SHQ with a valid pool lists anything, one "5xName" entry for each pool slot whose type
  // is above 0.
  if (const Pool pool = isSHQ(u) ? poolOf(u) : Pool{}) {
    for (int32_t k = 1; k <= poolSlotCount(); ++k) {
      const int32_t type = game.SHQPoolType[pool.regime][pool.slot][k];
      if (type > 0) List1.push_back(numberText(game.SHQPoolQty[pool.regime][pool.slot][k]) + "x" + typeName(type));
    }
  }
  List2.clear();
  // The count is clamped to 0..kMaxTypes so the loop stays inside the name table; list row r is
  // type r + 1.
  const int32_t types = std::clamp(game.TypeCount, 0, kMaxTypes);
  for (int32_t i = 1; i <= types; ++i) List2.push_back(numberText(i) + ") " + game.TypeName[i]);
}

void UnitEditor::Command2_Click(int typeRow) {
  const int32_t u = f9;
  // List rows start at 0 and types at 1, so row -1 (nothing chosen) becomes type 0, which isType
  // refuses.
  const int32_t t = typeRow + 1;
  if (!isUnit(u) || !isType(t) || game.TypeName[t].size() < 2) return;
  // A quantity beyond 32 bits is refused rather than kept clipped.
  if (!acceptedWholeNumber(Text2)) return;
  // The typed value rounds half to even and goes no lower than 0: 2.5 sets 2, 3.5 sets 4, -7 sets
  // 0.
  const double typed = leadingNumber(Text2);
  const int32_t q = std::max(roundHalfEven(typed), 0);
  if (!isSHQ(u)) {
    if (game.UnitTheater[u] != game.TypeTheater[t]) {
      frontend().message(kOtherTheaterType);
      return;
    }
    // A plain formation puts the type into the troop slot of the type's class; quantity 0 empties
    // the slot, type included.
    if (const TroopSlot slot = troopSlot(u, game.TypeClass[t])) {
      *slot.type = q == 0 ? 0 : t;
      *slot.qty = q;
    }
  } else if (const Pool pool = poolOf(u)) {
    // The pool is first widened to cover the type count. A slot already holding the type gets the
    // new quantity and is emptied only when exactly 0 was typed; otherwise the first empty slot
    // takes the type. With no empty slot the typing is dropped.
    raisePoolSlotsToTypeCount();
    auto& types = game.SHQPoolType[pool.regime][pool.slot];
    auto& qtys = game.SHQPoolQty[pool.regime][pool.slot];
    const int32_t slots = poolSlotCount();
    bool held = false;
    for (int32_t k = 1; k <= slots && !held; ++k) {
      if (types[k] != t) continue;
      held = true;
      qtys[k] = q;
      if (typed == 0.0) types[k] = 0;
    }
    for (int32_t k = 1; k <= slots && !held; ++k) {
      if (types[k] != 0) continue;
      held = true;
      types[k] = t;
      qtys[k] = q;
    }
  }
  doshowcurrent();
}

void UnitEditor::Command3_Click() {
  const int32_t u = f9;
  if (!isUnit(u) || !onMap(game.SelX, game.SelY)) return;
  const int32_t s = game.SelSlot;
  // A fleet's cargo stands in no hex and would be left behind unreachable.
  const int32_t cargo = game.UnitCargo[u];
  // Cargo that is the fleet itself, or has no regime left, is not removed again.
  if (isUnit(cargo) && cargo != u && game.UnitRegime[cargo] > 0) removeFromGame(cargo);
  game.UnitCargo[u] = 0;
  removeFromGame(u);

  auto& stack = game.HexUnit[game.SelX][game.SelY];
  // The stack stays packed from slot 1. Removing slot 1 pulls up slot 3 if it is filled, else slot
  // 2; removing slot 2 pulls up slot 3. For example, [A,B,C] without A becomes [C,B,0].
  if (s == 1 && stack[3] != 0) {
    stack[1] = stack[3];
    stack[3] = 0;
  } else if (s == 1 && stack[2] != 0) {
    stack[1] = stack[2];
    stack[2] = 0;
  } else if (s == 2 && stack[3] != 0) {
    stack[2] = stack[3];
    stack[3] = 0;
  } else if (s >= 1 && s <= kStackSlots) {
    stack[s] = 0;
  }
  // OK runs last, recomputing f9's counter and redrawing the selected hex and its panel.
  Command1_Click();
}

void UnitEditor::Command4_Click() {
  const int32_t u = f9;
  if (!isUnit(u)) return;
  const std::optional<std::string> answer = frontend().inputBox("Copy from #");
  if (!answer) return;
  const int32_t n = leadingWholeNumber(*answer);
  // The copy is refused when either unit is an SHQ. A source without a regime copies nothing, but
  // the fields are still refreshed.
  if (!isUnit(n) || isSHQ(u) || isSHQ(n)) return;
  if (game.UnitRegime[n] > 0) {
    // Troops of another theater would fill slots that mean other classes here.
    if (game.UnitTheater[n] != game.UnitTheater[u]) return;
    game.UnitXP[u] = game.UnitXP[n];
    game.UnitReadiness[u] = game.UnitReadiness[n];
    // Slots are copied index by index; the theater check above keeps each index meaning the same
    // class.
    for (int s = 1; s <= kTroopSlots; ++s) {
      const TroopSlot to = troopSlot(u, s);
      *to.type = slotType(n, s);
      *to.qty = slotQty(n, s);
    }
  }
  doshowcurrent();
}

void UnitEditor::Command5_Click() {
  const int32_t u = f9;
  if (!isUnit(u) || !isSHQ(u)) return;
  const std::optional<std::string> answer = frontend().inputBox("Set Supply Stock");
  if (!answer) return;
  const int32_t stock = leadingWholeNumber(*answer);
  // Values outside 1..kMaxEditSupply leave the stock unchanged, and no message is shown.
  if (stock >= 1 && stock <= kMaxEditSupply) game.UnitSupply[u] = stock;
}

void UnitEditor::u1_Click(int row) {
  const int32_t u = f9;
  if (!isUnit(u)) return;
  // Any row other than kXPRow reads the readiness box. XP outside 11..150 or readiness outside
  // 2..100 changes nothing, and the typed text stays in its box.
  const int32_t v = leadingWholeNumber(t1[row == kXPRow ? kXPRow : kReadinessRow]);
  if (row == kXPRow && v >= kMinEditXP && v <= kMaxEditXP) {
    game.UnitXP[u] = v;
    t1[kXPRow].clear();
  }
  if (row == kReadinessRow && v >= kMinEditReadiness && v <= kMaxEditReadiness) {
    game.UnitReadiness[u] = v;
    t1[kReadinessRow].clear();
  }
  doshowcurrent();
}

void UnitEditor::Command1_Click() {
  game.CurrentRegime = 0;
  updateUnitStats(f9);
  frontend().redrawHex(game.SelX, game.SelY);
  showInfoPanel(game.SelX, game.SelY);
}

UnitEditor& unitEditor() {
  // A function-local static, made on first call and shared by the window and every other caller.
  static UnitEditor editor;
  return editor;
}
