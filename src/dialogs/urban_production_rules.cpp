/*
 * Keeps the Urban Production fields for the selected hex and writes the town's production setting
 * and receiving SHQ into the game state. UrbanProduction rebuilds both lists together with rowType
 * and rowSHQ, which map each 0-based row to a type or unit with an offset of one, then clicks the
 * first row of each. The click handlers only store the row and refresh labels. The buttons read
 * List1Index and List2Index back and write HexProdSetting or HexSupplySHQ, where a setting above 0
 * is a type, 0 political points and -1 extra supply.
 */
#include "dialogs/urban_production_rules.h"

#include <algorithm>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/editing_owner.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/unit_slots.h"

namespace {

inline constexpr std::size_t kRowNameWidth = 20;

bool selectionOnMap() { return onMap(game.SelX, game.SelY); }

// Row r reads entry r + 1, so row 0 gives table[1]; -1 and rows past the end give 0, the no-row
// value.
int32_t entryOfRow(const std::vector<int32_t>& table, int row) {
  const auto i = static_cast<std::size_t>(row + 1);
  return row >= 0 && i < table.size() ? table[i] : 0;
}

}  // namespace

bool isTypeProducible(int32_t regime, int32_t x, int32_t y, int32_t type) {
  if (!isType(type) || !isRegimeIndex(regime) || !onMap(x, y)) return false;
  const int32_t need = game.TypeResearchNeeded[type];
  if (need != 0) {
    // A field number the research table does not hold can never be owned.
    if (need < 1 || need > kMaxResearch || game.RegimeResearchOwned[regime][need] <= 0) return false;
  }
  const int32_t townPeople = game.HexPeople[x][y];
  // Both people checks need an entry of exactly 1 for the town's and the regime's people. An index
  // outside 0..kMaxPeople rejects the type rather than being read.
  if (townPeople < 0 || townPeople > kMaxPeople || game.TypePeopleLiving[type][townPeople] != 1) return false;
  const int32_t regimePeople = game.RegimePeople[regime];
  if (regimePeople < 0 || regimePeople > kMaxPeople || game.TypePeopleOwning[type][regimePeople] != 1) return false;
  if (game.TypeTheater[type] == kNaval && isInland(x, y) != 0) return false;
  return game.TypeCost[type] > 0;
}

std::string productionRowText(int32_t type) {
  if (!isType(type)) return {};
  std::string name = game.TypeName[type];
  // Names shorter than 20 characters are padded so the costs line up in the fixed font; an
  // 8-letter name gets 12 blanks. Longer names are not cut, so their cost sits further right.
  if (name.size() < kRowNameWidth) name.append(kRowNameWidth - name.size(), ' ');
  return name + numberText(game.TypeCost[type]);
}

std::string productionEstimate(int32_t type, int32_t population) {
  if (!isType(type) || game.TypeCost[type] <= 0 || population <= 0) return {};
  const int32_t count = calcTypeCount(type, population);
  if (count > 0) return numberText(count);
  const int64_t cost = game.TypeCost[type];
  // When no positive count comes back, turns round up: a cost of 25 at population 10 gives 2 plus
  // 1, so 3 turns.
  const int64_t turns = cost / population + (cost % population != 0 ? 1 : 0);
  return numberText(turns) + " turns";
}

void UrbanProductionRules::showCurrentState(const char* extraSupplyWord) {
  if (!selectionOnMap()) {
    l1b.clear();
    l2b.clear();
    l3b = "None";
    return;
  }
  const int32_t x = game.SelX, y = game.SelY;
  l1b = game.HexName[x][y];
  const int32_t setting = game.HexProdSetting[x][y];
  // Any setting below -1 also shows as political points, not only 0.
  if (setting > 0)
    l2b = isType(setting) ? game.TypeName[setting] : std::string{};
  else if (setting == -1)
    l2b = extraSupplyWord;
  else
    l2b = "Political Points";
  const int32_t shq = game.HexSupplySHQ[x][y];
  if (shq > 0)
    l3b = isUnit(shq) ? game.UnitName[shq] : std::string{};
  else
    l3b = "None";
}

void UrbanProductionRules::UrbanProduction() {
  showCurrentState();
  l4b.clear();
  l5b.clear();
  l6b.clear();
  Command1Enabled = false;
  Command2Enabled = false;
  List1.clear();
  List2.clear();
  List1Index = -1;
  List2Index = -1;
  // Keeps the single entry 0, so row r still maps to index r + 1.
  rowType.assign(1, 0);
  rowSHQ.assign(1, 0);
  if (!selectionOnMap()) return;

  {
    EditingOwner owner;
    const int32_t a = regimeRow(game.CurrentRegime);
    const int32_t typeCount = std::min<int32_t>(game.TypeCount, kMaxTypes);
    for (int32_t t = 1; t <= typeCount; ++t) {
      if (!isTypeProducible(a, game.SelX, game.SelY, t)) continue;
      List1.push_back(productionRowText(t));
      rowType.push_back(t);
    }
    for (int32_t s = 1; s <= kMaxSHQSlots; ++s) {
      const int32_t shq = game.RegimeSHQ[a][s];
      if (shq <= 0) continue;
      List2.push_back(isUnit(shq) ? game.UnitName[shq] : std::string{});
      rowSHQ.push_back(shq);
    }
  }
  // Selecting the first rows fills the Selected labels and enables both change buttons as the
  // window opens; an empty list leaves them off.
  if (!List1.empty()) List1_Click(0);
  if (!List2.empty()) List2_Click(0);
}

int32_t UrbanProductionRules::typeOfRow(int row) const { return entryOfRow(rowType, row); }

int32_t UrbanProductionRules::shqOfRow(int row) const { return entryOfRow(rowSHQ, row); }

void UrbanProductionRules::List1_Click(int row) {
  List1Index = row;
  const int32_t t = typeOfRow(row);
  // A row with no type only records the index; the labels keep their last text.
  if (t <= 0) return;
  l4b = game.TypeName[t];
  l5b = productionEstimate(t, selectionOnMap() ? game.HexPopulation[game.SelX][game.SelY] : 0);
  Command1Enabled = true;
}

void UrbanProductionRules::List2_Click(int row) {
  List2Index = row;
  const int32_t shq = shqOfRow(row);
  l6b = isUnit(shq) ? game.UnitName[shq] : std::string{};
  Command2Enabled = true;
}

void UrbanProductionRules::Command1_Click() {
  const int32_t t = typeOfRow(List1Index);
  if (!Command1Enabled || t <= 0 || !selectionOnMap()) return;
  game.HexProdSetting[game.SelX][game.SelY] = t;
  showCurrentState();
}

void UrbanProductionRules::Command2_Click() {
  if (!Command2Enabled || List2Index < 0 || !selectionOnMap()) return;
  EditingOwner owner;
  game.HexSupplySHQ[game.SelX][game.SelY] = shqOfRow(List2Index);
  showCurrentState();
}

void UrbanProductionRules::produceInstead(int32_t setting) {
  if (!selectionOnMap()) return;
  game.HexProdSetting[game.SelX][game.SelY] = setting;
  showCurrentState("Supply Points");
  Command1Enabled = false;
  // Dropping the type selection disables Command1 until a new type row is clicked.
  List1Index = -1;
  l4b.clear();
  l5b.clear();
}

void UrbanProductionRules::Command5_Click() { produceInstead(0); }

void UrbanProductionRules::Command6_Click() { produceInstead(-1); }

int32_t UrbanProductionRules::Command4_Click() const { return List1Index >= 0 ? typeOfRow(List1Index) : 0; }

void UrbanProductionRules::Command3_Click() {
  if (selectionOnMap()) {
    int32_t& delivery = game.HexSupplySHQ[game.SelX][game.SelY];
    // In the editor the town's owner is the regime whose SHQ takes it.
    const int32_t a = game.EditMode == 1 ? ownerOfSelection() : regimeRow(game.CurrentRegime);
    // Only a town still without a receiving SHQ gets one, slot 1 of the regime, and only when the
    // list shows at least one SHQ.
    if (!List2.empty() && delivery == 0) delivery = game.RegimeSHQ[a][1];
  }
  // The redraw runs even when the selection is off the map.
  frontend().redrawHex(game.SelX, game.SelY);
  showInfoPanel(game.SelX, game.SelY);
}

UrbanProductionRules& urbanProductionDialog() {
  static UrbanProductionRules rules;
  return rules;
}
