/*
 * Holds and applies one transfer order. The giver is the unit at the order hex and the receiver
 * the unit at the selected hex; four troop-class rows of type, available and chosen amount, plus a
 * supply row, carry the choice. dotransfer fills the rows from unit slots or an SHQ pool, caps
 * them and works out costs and labels, then shows the window or, for the computer, takes its
 * request and commits at once. Each slider change reruns calc_tr_cost and dolabels; Command1_Click
 * checks capacity and pool room, then moves troops and supply, charges costs and blends
 * experience.
 */
#include "dialogs/transfer_rules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/sounds.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"
#include "turn/range_overlay.h"

namespace {


// Row and column 0 are rows of the hex tables too: a selection of none reads
// them (as an empty stack at range cost 0), never past the tables.
bool inHexTable(int32_t x, int32_t y) { return x >= 0 && x <= kMaxMap && y >= 0 && y <= kMaxMap; }

int32_t poolSlots() { return poolSlotCount(); }

// Clamps to the int32 range, so a sum such as 2147483000 + 1000 stops at 2147483647 instead of
// wrapping.
int32_t saturate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// 0 stands for no unit: coordinates outside the tables, a slot outside 1..kStackSlots or a number
// that is not a unit all give it.
int32_t unitAt(int32_t x, int32_t y, int32_t slot) {
  if (!inHexTable(x, y) || slot < 1 || slot > kStackSlots) return 0;
  const int32_t u = game.HexUnit[x][y][slot];
  return isUnit(u) ? u : 0;
}

std::string typeName(int32_t type) { return isType(type) ? game.TypeName[type] : std::string(); }

// The pool of a strategic headquarters of the regime whose turn it is; false
// when the unit's slot or the regime lies outside the tables.
bool poolOf(int32_t shqUnit, int32_t& regime, int32_t& slot) {
  regime = game.CurrentRegime;
  slot = isUnit(shqUnit) ? game.UnitSHQSlot[shqUnit] : 0;
  return isRegimeIndex(regime) && slot >= 1 && slot <= kMaxSHQSlots;
}

// The highest pool slot holding the type: the one a giving SHQ takes from.
int32_t poolSlotOfType(int32_t shqUnit, int32_t type) {
  int32_t r = 0, q = 0;
  if (!poolOf(shqUnit, r, q)) return 0;
  // Searched from the top, so with the type in slots 2 and 5 the answer is 5; 0 when the type is
  // absent or there is no pool.
  for (int32_t i = poolSlots(); i >= 1; --i)
    if (game.SHQPoolType[r][q][i] == type) return i;
  return 0;
}

// A divider the rule editor left at 0 adds nothing rather than dividing by it.
double divided(double value, int32_t divider) { return divider > 0 ? value / divider : 0.0; }

}  // namespace

TransferRules& transferDialog() {
  static TransferRules dialog;
  return dialog;
}

int32_t& TransferRules::rowType(int k) {
  switch (k) {
    case 1: return TR_1;
    case 2: return TR_2;
    case 3: return TR_3;
    default: return TR_4;
  }
}

int32_t& TransferRules::rowAvailable(int k) {
  switch (k) {
    case 1: return TR_1a;
    case 2: return TR_2a;
    case 3: return TR_3a;
    default: return TR_4a;
  }
}

int32_t& TransferRules::rowChosen(int k) {
  switch (k) {
    case 1: return TR_1c;
    case 2: return TR_2c;
    case 3: return TR_3c;
    default: return TR_4c;
  }
}

bool TransferRules::isSHQ(int32_t unit) const { return isUnit(unit) && game.UnitSHQSlot[unit] > 0; }

void TransferRules::clearRows() {
  for (int k = 1; k <= 4; ++k) rowType(k) = rowAvailable(k) = 0;
  TR_5 = TR_5a = 0;
  TR_CAP = TR_COST = CAR_CAP = CAR_COST = 0;
}

void TransferRules::dotransfer(bool TransAI) {
  transai2 = TransAI;
  TR_O = unitAt(game.OrderHexX, game.OrderHexY, game.OrderHexSlot);
  TR_D = unitAt(game.SelX, game.SelY, game.SelSlot);
  // Troops sent to their own unit would reset its experience and readiness and
  // could rewrite its pool; a missing unit would have its record 0 written.
  if (TR_O == 0 || TR_D == 0 || TR_O == TR_D) return;

  if (!TransAI) clearRows();
  for (int k = 1; k <= 4; ++k) t[k].clear();
  TR_5c = 0;

  const int32_t o = TR_O;
  const int32_t d = TR_D;
  // The supply row exists only between two SHQs; TR_5 = 1 marks it usable, and its available
  // amount is the giver's supply.
  if (!isSHQ(o) || !isSHQ(d)) {
    t[5].clear();
    TR_5 = 0;
    supplyRowOn = false;
  } else {
    t[5] = "Supply Points";
    supplyRowOn = true;
    a[5] = plainNumberText(game.UnitSupply[o]);
    c[5] = "0";
    TR_5 = 1;
    TR_5a = game.UnitSupply[o];
  }

  if (!isSHQ(o)) {
    poolListVisible = false;
    List1.clear();
    if (!isSHQ(d)) {
      for (int k = 1; k <= kTroopSlots; ++k)
        if (const TroopSlot troops = troopSlot(d, k); troops && *troops.qty < 1) *troops.type = 0;
      for (int k = 1; k <= 4; ++k) {
        // A class the receiver holds keeps its type and offers the giver's count only when the
        // giver has that same type there, else 0; an empty class offers whatever the giver has in
        // it.
        if (slotQty(d, k) > 0) {
          rowType(k) = slotType(d, k);
          t[k] = typeName(rowType(k));
          rowAvailable(k) = slotType(o, k) == slotType(d, k) ? slotQty(o, k) : 0;
        } else {
          rowType(k) = slotType(o, k);
          rowAvailable(k) = slotQty(o, k);
          if (slotQty(o, k) > 0) t[k] = typeName(rowType(k));
        }
      }
    } else {
      for (int k = 1; k <= 4; ++k) {
        rowType(k) = slotType(o, k);
        rowAvailable(k) = slotQty(o, k);
        if (slotQty(o, k) > 0) t[k] = typeName(rowType(k));
      }
    }
    const int32_t mob = game.UnitMobType[o];
    // No mobility troops or no movement points left gives capacity 0; otherwise it is carry
    // capacity times quantity, say 5 × 12 = 60.
    if (game.UnitMobQty[o] < 1 || game.UnitMP[o] == 0)
      TR_CAP = 0;
    else
      TR_CAP = saturate(static_cast<int64_t>(typeAttr(mob, Attr::CarryCap)) * game.UnitMobQty[o]);
  } else {
    List1.clear();
    poolListVisible = true;
    int32_t r = 0, q = 0;
    const bool hasPool = poolOf(o, r, q);
    if (hasPool) {
      for (int32_t i = 1; i <= poolSlots(); ++i) {
        const int32_t type = game.SHQPoolType[r][q][i];
        const int32_t qty = game.SHQPoolQty[r][q][i];
        if (type <= 0 || qty <= 0 || !isType(type)) continue;
        // A formation receiver sees only pool types of its own theater; another SHQ sees them all.
        if (isSHQ(d) || game.TypeTheater[type] == game.UnitTheater[d])
          List1.push_back({plainNumberText(qty) + "x " + game.TypeName[type], i});
      }
      // Left unchanged when the pool lies outside the tables.
      TR_CAP = game.SHQPoolMobCap[r][q];
      CAR_CAP = game.SHQPoolCargoCap[r][q];
    }
    if (!isSHQ(d)) {
      for (int k = 1; k <= kTroopSlots; ++k)
        if (const TroopSlot troops = troopSlot(d, k); troops && *troops.qty < 1) *troops.type = 0;
      // Rows start from the receiver's types with nothing available; a pool slot holding a row's
      // type then sets that row's available amount, with a later slot overriding an earlier one.
      for (int k = 1; k <= 4; ++k) {
        rowType(k) = slotType(d, k);
        rowAvailable(k) = 0;
        if (slotQty(d, k) > 0) t[k] = typeName(rowType(k));
      }
      if (hasPool)
        for (int32_t i = 1; i <= poolSlots(); ++i) {
          const int32_t type = game.SHQPoolType[r][q][i];
          const int32_t qty = game.SHQPoolQty[r][q][i];
          if (type <= 0 || qty <= 0) continue;
          for (int k = 1; k <= 4; ++k)
            if (rowType(k) == type) rowAvailable(k) = qty;
        }
    }
  }

  // Chosen amounts and slider positions restart at 0, and each available amount is capped at
  // kTransferScrollLimit and becomes the slider's top.
  for (int k = 1; k <= 5; ++k) {
    int32_t& available = k <= 4 ? rowAvailable(k) : TR_5a;
    if (k <= 4) rowChosen(k) = 0;
    if (available > kTransferScrollLimit) available = kTransferScrollLimit;
    if (k <= 4 || supplyRowOn) {
      a[k] = plainNumberText(available);
      c[k] = "0";
    }
    HScrollMax[k] = available;
    HScrollValue[k] = 0;
  }
  Label13 = plainNumberText(TR_CAP);
  Label23 = plainNumberText(CAR_CAP);

  calc_tr_cost();
  dolabels();

  if (!TransAI) {
    // The human order ends here; the move itself happens when OK reaches Command1_Click.
    frontend().showTransferDialog();
    return;
  }
  takeRequest();
  // The computer's commit skips the capacity checks that a human OK goes through.
  Command1_Click();
  for (int k = 1; k <= 4; ++k) rowType(k) = rowAvailable(k) = rowChosen(k) = 0;
  TR_COST = TR_CAP = CAR_COST = CAR_CAP = 0;
}

// The computer's request becomes the choice. It is held to what the giver
// has of each type, and a row that would put a second type into an occupied
// troop class of the receiver moves nothing, so that no request can make
// troops from nothing or mix two types in one class.
void TransferRules::takeRequest() {
  const std::array<int32_t, 5> types{0, game.AiTransferInfType, game.AiTransferMobType, game.AiTransferArtType,
                                     game.AiTransferArmType};
  const std::array<int32_t, 5> qtys{0, game.AiTransferInfQty, game.AiTransferMobQty, game.AiTransferArtQty,
                                    game.AiTransferArmQty};
  const int32_t o = TR_O;
  const int32_t d = TR_D;
  // Held is the giver's stock: an SHQ's highest pool slot of the type, or a formation's class k
  // when it holds that type. A receiver class holding another type forces 0. Wanting 30 with 20
  // held chooses 20.
  for (int k = 1; k <= 4; ++k) {
    rowType(k) = types[k];
    int32_t wanted = std::max(0, qtys[k]);
    if (wanted > 0) {
      int32_t held = 0;
      if (!isType(types[k])) {
        held = 0;
      } else if (isSHQ(o)) {
        int32_t r = 0, q = 0;
        const int32_t slot = poolSlotOfType(o, types[k]);
        if (slot > 0 && poolOf(o, r, q)) held = game.SHQPoolQty[r][q][slot];
      } else if (slotType(o, k) == types[k]) {
        held = slotQty(o, k);
      }
      if (!isSHQ(d) && slotQty(d, k) > 0 && slotType(d, k) != types[k]) held = 0;
      wanted = std::min(wanted, std::max(0, held));
    }
    rowChosen(k) = wanted;
  }
  const bool bothSHQ = isSHQ(o) && isSHQ(d);
  // The row's flag takes the request's own value, and the supply is clamped to 0..the giver's
  // supply.
  TR_5 = bothSHQ && game.AiTransferSupplyOn > 0 ? game.AiTransferSupplyOn : 0;
  TR_5c = TR_5 > 0 ? std::clamp(game.AiTransferSupply, 0, std::max(0, game.UnitSupply[o])) : 0;
}

void TransferRules::calc_tr_cost() {
  double trCost = 0;
  double carCost = 0;
  TStr5.clear();

  double carried = 0;
  double total = 0;
  double seaAirWeight = 0;
  int landCount = 0;
  int seaCount = 0;
  int airCount = 0;
  // Weight is chosen count times type weight; classes 1 and 3 also count as carried, and each
  // moving row of a valid type is tallied by theater (0 land, 1 sea, 2 air).
  for (int k = 1; k <= 4; ++k) {
    const int32_t type = rowType(k);
    const double w = static_cast<double>(rowChosen(k)) * typeAttr(type, Attr::Weight);
    total += w;
    if (k == 1 || k == 3) carried += w;
    if (rowChosen(k) > 0 && isType(type)) {
      switch (game.TypeTheater[type]) {
        case 0: ++landCount; break;
        case 1: ++seaCount; seaAirWeight += w; break;
        case 2: ++airCount; seaAirWeight += w; break;
        default: break;
      }
    }
  }
  const double rowsWeight = total;
  // Supply weighs SupplyWeight per point, is carried, and counts as a land row when any is chosen.
  const double supplyWeight = static_cast<double>(engineVar(Ev::SupplyWeight)) * TR_5c;
  carried += supplyWeight;
  total += supplyWeight;
  if (TR_5c > 0) ++landCount;

  double destinationWeight = 0;
  const bool toFormation = !isSHQ(TR_D);
  // A formation receiver's weight after the move is its present troops plus the incoming rows,
  // supply not included.
  if (toFormation && isUnit(TR_D)) {
    for (int k = 1; k <= 4; ++k)
      destinationWeight += static_cast<double>(slotQty(TR_D, k)) * typeAttr(slotType(TR_D, k), Attr::Weight);
    destinationWeight += rowsWeight;
  }

  // Range data come from the selected hex; a selection outside the tables stays unreachable.
  int32_t cost = kRangeUnreachable;
  double landLeg = 0;
  double seaLeg = 0;
  int32_t portX = 0;
  if (inHexTable(game.SelX, game.SelY)) {
    cost = game.HexRangeCost[game.SelX][game.SelY];
    landLeg = game.HexRangeLandLeg[game.SelX][game.SelY];
    seaLeg = game.HexRangeSeaLeg[game.SelX][game.SelY];
    portX = game.HexRangePortX[game.SelX][game.SelY];
  }
  const bool reachable = cost < kRangeUnreachable;

  // Only sea or air troops moving leaves both costs 0. With a sea leg, the land part, the sea part
  // and the part after the sea each use their own divider: total 100, cost 10, land leg 2, sea leg
  // 5 and dividers of 10 give after-sea 30, mobility 20 + 30 = 50 and cargo 50 + 30 = 80. Land
  // only charges the carried weight: 200 with land leg 3 and divider 10 costs 60.
  if (!reachable) {
    trCost = kTransferImpossible;
    carCost = kTransferImpossible;
    TStr5 = "Hex you want to transfer to is out of reach.";
  } else if (landCount == 0 && (seaCount > 0 || airCount > 0)) {
    trCost = 0;
  } else if (seaLeg > 0) {
    const double afterSea = divided(total * (cost - landLeg - seaLeg), engineVar(Ev::TransferAfterSeaDivider));
    trCost = std::floor(divided(total * landLeg, engineVar(Ev::TransferLandDivider))) + afterSea;
    carCost = std::floor(divided(total * seaLeg, engineVar(Ev::TransferSeaDivider))) + afterSea;
    if (portX == -1) {
      TStr5 = "Hex is overseas and is not connected to a reachable port.";
      trCost = kTransferImpossible;
      carCost = kTransferImpossible;
    }
  } else {
    trCost = std::floor(divided(carried * landLeg, engineVar(Ev::TransferLandDivider)));
  }

  // Zeroing runs in order: a cost exactly one past the sea leg frees mobility, the same hex frees
  // both, and between two SHQs the sea and air weight is taken off, never below 0.
  if (seaLeg > 0 && cost == seaLeg + 1) trCost = 0;
  if (game.OrderHexX == game.SelX && game.OrderHexY == game.SelY) {
    trCost = 0;
    carCost = 0;
  }
  if (isSHQ(TR_O) && isSHQ(TR_D) && reachable && (seaCount > 0 || airCount > 0)) {
    trCost = std::max(0.0, trCost - seaAirWeight);
    carCost = std::max(0.0, carCost - seaAirWeight);
  }
  // Checked last, so the weight limit overrides every zeroing above.
  if (toFormation && destinationWeight > engineVar(Ev::MaxUnitWeight)) {
    trCost = kTransferImpossible;
    carCost = kTransferImpossible;
    TStr5 = "The destination unit has reached its maximum weight.";
  }
  // A fraction above 0 rounds up to 1, so 0.4 charges 1 point; larger values are floored.
  if (trCost > 0 && trCost < 1) trCost = 1;
  if (carCost > 0 && carCost < 1) carCost = 1;
  TR_COST = floorToInt(trCost);
  CAR_COST = floorToInt(carCost);
  Label3 = TStr5;
}

void TransferRules::dolabels() {
  int count = 0;
  // Costs from kTransferNotAvailable on show N/A, and Label3 then keeps calc_tr_cost's message;
  // with both costs shown, one above its capacity (70 against 60) reads too much.
  if (TR_COST < kTransferNotAvailable) {
    Label15 = plainNumberText(TR_COST);
  } else {
    Label15 = "N/A";
    count = 1;
  }
  if (CAR_COST < kTransferNotAvailable) {
    Label25 = plainNumberText(CAR_COST);
  } else {
    Label25 = "N/A";
    ++count;
  }
  if (count == 0) {
    if (TR_COST > TR_CAP || CAR_COST > CAR_CAP)
      Label3 = "You selected too much for transfer!";
    else
      Label3 = TStr5;
  }
}

void TransferRules::scrollChanged(int k, int32_t value) {
  // Clamped to 0..the row's maximum, so a value from elsewhere cannot choose more than is
  // available; row 5 writes the supply amount.
  value = std::clamp(value, 0, std::max(0, HScrollMax[k]));
  HScrollValue[k] = value;
  if (k <= 4)
    rowChosen(k) = value;
  else
    TR_5c = value;
  c[k] = plainNumberText(value);
  calc_tr_cost();
  dolabels();
}

void TransferRules::HScroll1_Change(int32_t value) { scrollChanged(1, value); }
void TransferRules::HScroll2_Change(int32_t value) { scrollChanged(2, value); }
void TransferRules::HScroll3_Change(int32_t value) { scrollChanged(3, value); }
void TransferRules::HScroll4_Change(int32_t value) { scrollChanged(4, value); }
void TransferRules::HScroll5_Change(int32_t value) {
  if (TR_5 > 0) scrollChanged(5, value);
}

void TransferRules::Command2_Click(int32_t poolSlot) {
  if (poolSlot < 1 || poolSlot > poolSlots() || !isSHQ(TR_O)) return;
  int32_t r = 0, q = 0;
  if (!poolOf(TR_O, r, q)) return;
  const int32_t type = game.SHQPoolType[r][q][poolSlot];
  if (!isType(type)) return;
  // The row is the type's class, 1 to 4. For a formation receiver, a row that already has a type
  // keeps it, so one class never mixes types; an SHQ receiver's row can be switched.
  const int k = game.TypeClass[type];
  if (k < 1 || k > 4) return;
  if (!isSHQ(TR_D) && rowType(k) != 0) return;
  rowType(k) = type;
  t[k] = game.TypeName[type];
  rowChosen(k) = 0;
  rowAvailable(k) = std::min(game.SHQPoolQty[r][q][poolSlot], kTransferScrollLimit);
  a[k] = plainNumberText(rowAvailable(k));
  c[k] = "0";
  HScrollMax[k] = rowAvailable(k);
  HScrollValue[k] = 0;
}

void TransferRules::Command3_Click() { clearRows(); }

// The result tells whether the window may close: a human order returns true when done or when
// nothing was chosen, and false to stay open; the computer always gets false.
bool TransferRules::Command1_Click() {
  if (!isUnit(TR_O) || !isUnit(TR_D) || TR_O == TR_D) return !transai2;
  const int32_t o = TR_O;
  const int32_t d = TR_D;
  auto moves = [this](int k) { return rowType(k) > 0 && rowChosen(k) > 0; };

  if (!transai2) {
    if (TR_1c == 0 && TR_2c == 0 && TR_3c == 0 && TR_4c == 0 && TR_5 == 0) return true;
    // Over capacity changes nothing; Label3 already holds the reason written by dolabels or
    // calc_tr_cost.
    if (TR_COST > TR_CAP || CAR_COST > CAR_CAP) return false;
  }

  // A receiving pool must have a slot for every arriving type before anything
  // moves; troops without one stay with the giver.
  std::array<int32_t, 5> targetSlot{};
  if (isSHQ(d)) {
    int32_t r = 0, q = 0;
    const bool hasPool = poolOf(d, r, q);
    // The pool's types as the earlier rows will have left them.
    std::vector<int32_t> poolTypes(static_cast<size_t>(poolSlots()) + 1, 0);
    if (hasPool)
      for (int32_t i = 1; i <= poolSlots(); ++i) poolTypes[i] = game.SHQPoolType[r][q][i];
    // Each moving row takes the highest slot with its type, else the highest empty one. Writing
    // the type into poolTypes keeps two rows from claiming one empty slot. With no room, a human
    // order stops with the full-pool message before anything moves; the computer's row is dropped
    // instead.
    for (int k = 1; k <= 4; ++k) {
      if (!moves(k)) continue;
      int32_t slot = 0;
      for (int32_t i = poolSlots(); hasPool && i >= 1 && slot == 0; --i)
        if (poolTypes[i] == rowType(k)) slot = i;
      for (int32_t i = poolSlots(); hasPool && i >= 1 && slot == 0; --i)
        if (poolTypes[i] == 0) slot = i;
      if (slot == 0) {
        if (!transai2) {
          Label3 = kTransferPoolFull;
          return false;
        }
        rowChosen(k) = 0;
        continue;
      }
      targetSlot[k] = slot;
      poolTypes[slot] = rowType(k);
    }
  }

  if (!transai2 && game.SoundOff == 0)
    frontend().playSound(std::filesystem::path(soundFile(Sound::Transfer)));

  // Runs before the quantities change, since it reads the receiver's present class counts as its
  // own share.
  adjustxp();

  if (!isSHQ(o)) {
    // A formation giver loses its movement if any mobility was spent, and a formation receiver
    // always does; an SHQ giver pays both costs from its pool's capacities instead.
    if (TR_COST > 0) game.UnitMP[o] = 0;
    if (!isSHQ(d)) game.UnitMP[d] = 0;
  } else {
    int32_t r = 0, q = 0;
    if (poolOf(o, r, q)) {
      game.SHQPoolMobCap[r][q] = saturate(static_cast<int64_t>(game.SHQPoolMobCap[r][q]) - TR_COST);
      game.SHQPoolCargoCap[r][q] = saturate(static_cast<int64_t>(game.SHQPoolCargoCap[r][q]) - CAR_COST);
    }
    game.UnitMP[d] = 0;
  }

  if (isSHQ(d)) {
    if (TR_5 > 0) {
      game.UnitSupply[o] = saturate(static_cast<int64_t>(game.UnitSupply[o]) - TR_5c);
      game.UnitSupply[d] = saturate(static_cast<int64_t>(game.UnitSupply[d]) + TR_5c);
    }
    int32_t r = 0, q = 0;
    if (poolOf(d, r, q))
      for (int k = 1; k <= 4; ++k) {
        if (!moves(k)) continue;
        const int32_t i = targetSlot[k];
        game.SHQPoolType[r][q][i] = rowType(k);
        game.SHQPoolQty[r][q][i] = saturate(static_cast<int64_t>(game.SHQPoolQty[r][q][i]) + rowChosen(k));
      }
  } else {
    for (int k = 1; k <= 4; ++k) {
      const TroopSlot troops = troopSlot(d, k);
      if (!moves(k) || !troops) continue;
      *troops.type = rowType(k);
      *troops.qty = saturate(static_cast<int64_t>(*troops.qty) + rowChosen(k));
    }
  }

  if (!isSHQ(o)) {
    for (int k = 1; k <= 4; ++k)
      if (const TroopSlot troops = troopSlot(o, k); moves(k) && troops)
        *troops.qty = saturate(static_cast<int64_t>(*troops.qty) - rowChosen(k));
  } else {
    int32_t r = 0, q = 0;
    if (poolOf(o, r, q))
      for (int k = 1; k <= 4; ++k) {
        if (!moves(k)) continue;
        // Taken from the highest pool slot of the type, the same slot takeRequest counted.
        const int32_t i = poolSlotOfType(o, rowType(k));
        if (i > 0) game.SHQPoolQty[r][q][i] = saturate(static_cast<int64_t>(game.SHQPoolQty[r][q][i]) - rowChosen(k));
      }
  }

  if (!isSHQ(o)) {
    int32_t speed = 0;
    // The giver's movement is capped at the fastest movement capacity left in classes 1, 2 and 4;
    // with none of those left it drops to 0.
    for (int k : {1, 2, 4})
      if (slotQty(o, k) > 0) speed = std::max(speed, typeAttr(slotType(o, k), Attr::MovementCap));
    if (speed < game.UnitMP[o]) game.UnitMP[o] = speed;
  }

  // The computer's transfers too, whether its moves are shown or not.
  updateUnitStats(o);
  updateUnitStats(d);
  return !transai2;
}

void TransferRules::adjustxp() {
  const int32_t o = TR_O;
  const int32_t d = TR_D;
  if (!isUnit(o) || !isUnit(d)) return;
  if (isSHQ(d)) {
    game.UnitXP[d] = 25;
    game.UnitReadiness[d] = 25;
    return;
  }
  double incoming = 0;
  double own = 0;
  // Shares are weighted by troop cost in classes 1, 3 and 4: incoming is cost times the chosen
  // count, own is cost times the receiver's count in that class.
  for (int k : {1, 3, 4}) {
    const int32_t type = rowType(k);
    if (type <= 0) continue;
    const double cost = isType(type) ? game.TypeCost[type] : 0;
    incoming += cost * rowChosen(k);
    own += static_cast<double>(slotQty(d, k)) * cost;
  }
  const double sum = incoming + own;
  // Both units are raised to at least 25 before blending.
  for (int32_t u : {o, d})
    if (game.UnitXP[u] < 25) game.UnitXP[u] = 25;

  int32_t disruption = game.UnitDisruption[d];
  // Disruption blends only when the giver's is higher; otherwise the receiver keeps its own.
  if (game.UnitDisruption[o] > game.UnitDisruption[d]) {
    const double blended = game.UnitDisruption[o] * incoming + game.UnitDisruption[d] * own;
    disruption = blended > 0 && sum > 0 ? floorToInt(blended / sum) : floorToInt(blended);
  }
  if (sum > 0) {
    // Cost-weighted average, at least 25: incoming 300 at 60 and own 100 at 20 give (18000 + 2000)
    // / 400 = 50.
    const int32_t xp = floorToInt((game.UnitXP[o] * incoming + game.UnitXP[d] * own) / sum);
    game.UnitXP[d] = std::max(25, xp);
    game.UnitDisruption[d] = disruption;
  }
  for (int32_t u : {o, d})
    if (game.UnitReadiness[u] < 25) game.UnitReadiness[u] = 25;
  if (sum > 0) {
    const int32_t readiness =
        floorToInt((game.UnitReadiness[o] * incoming + game.UnitReadiness[d] * own) / sum);
    game.UnitReadiness[d] = std::max(25, readiness);
  }
}
