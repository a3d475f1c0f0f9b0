/*
 * Builds the Info window's text for one unit type from the game state. fill sets the caption and
 * the rows, and doinfo or doinfo2 call it and record where the window was opened from.
 * Command1_Click reads that record, so it acts on the last doinfo or doinfo2 that succeeded.
 */
#include "dialogs/unit_type_info_rules.h"

#include <array>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/unit_slots.h"

namespace {

// [theater][class - 1]; an air type of class 4 has no word.
constexpr std::array<std::array<const char*, 4>, 3> kClassWords = {{
    {"INFANTRY", "MOBILE", "ARTILLERY", "ARMOR"},
    {"WARSHIP", "CARGOSHIP", "CARRIER", "SUB"},
    {"FIGHTER", "TRANSPORTER", "BOMBER", nullptr},
}};

}  // namespace

std::string typeClassWord(int32_t theater, int32_t typeClass) {
  // The table row is picked by the theater value itself, so only theaters from kLand to kAir and
  // classes 1 to 4 are looked up; anything else gets no word.
  if (theater < kLand || theater > kAir || typeClass < 1 || typeClass > 4) return {};
  const char* word = kClassWords[theater][typeClass - 1];
  return word ? word : std::string{};
}

bool UnitTypeInfoRules::fill(int32_t type, bool withCost) {
  if (!isType(type)) return false;
  Caption = game.TypeName[type];
  if (withCost) Caption += " (" + plainNumberText(game.TypeCost[type]) + ")";
  List1.clear();
  const std::string word = typeClassWord(game.TypeTheater[type], game.TypeClass[type]);
  if (!word.empty()) List1.push_back(word);
  // Attributes of 0 or below get no row.
  for (int a = 1; a <= kMaxTypeData; ++a) {
    const int32_t value = game.TypeData[type][a];
    if (value > 0) List1.push_back(game.TypeDataName[a] + " = " + plainNumberText(value));
  }
  return true;
}

bool UnitTypeInfoRules::doinfo(int32_t type) {
  if (!fill(type, true)) return false;
  fromwhere = kInfoFromMap;
  return true;
}

bool UnitTypeInfoRules::doinfo2(int32_t type) {
  if (!fill(type, false)) return false;
  fromwhere = kInfoFromProduction;
  return true;
}

void UnitTypeInfoRules::Command1_Click() {
  if (fromwhere == kInfoFromMap) showInfoPanel(game.SelX, game.SelY);
}

UnitTypeInfoRules& unitTypeInfoDialog() {
  static UnitTypeInfoRules rules;
  return rules;
}
