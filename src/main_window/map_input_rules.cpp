/*
 * Turns pointer events over the map and the side panels into captions or game-state changes: the
 * move cost under the pointer, picking a counter in the stack panel, opening a troop type's
 * window, and renaming the selected unit. Each handler reads the shared selection (SelX, SelY,
 * SelSlot) and redraws the info panel itself after changing it. Of these handlers, only the stack
 * panel's returns at once during a computer regime's turn.
 */
#include "main_window/map_input_rules.h"

#include <cstdint>
#include <string>

#include "main_window/attack_joining.h"
#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "scenario_file/scenario_text.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "turn/range_overlay.h"

namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMinNameLength = 3;
constexpr int32_t kNameLabel = 6;

}  // namespace

std::string moveCostCaption(int32_t cost) {
  // Costs at or above kRangeUnreachable mark hexes the range overlay cannot reach; a cost of 3,
  // for example, gives "Move Cost = 3".
  return cost < kRangeUnreachable ? "Move Cost = " + std::to_string(cost) : "No Move possible.";
}

std::optional<std::string> picmapMouseMoveOverHex(int32_t x, int32_t y) {
  // With no move pending or off the map, nullopt leaves the label's current text.
  if (game.OrderMove <= 0 || !isMapHex(x, y)) return std::nullopt;
  return moveCostCaption(game.HexRangeCost[x][y]);
}

void Picture9_MouseUp(double X, double Y) {
  if (computerRegimePlaying()) return;
  const int32_t slot = stackPanelSlot(roundHalfEven(X), roundHalfEven(Y));
  // Slot 0 means the release hit no counter, and a slot with no unit in it is ignored too.
  if (slot == 0 || stackUnit(game.SelX, game.SelY, slot) == 0) return;
  // A release on the counter that is already selected goes on to Picture2_Click instead of
  // selecting it again.
  if (slot == game.SelSlot) {
    Picture2_Click();
    return;
  }
  game.SelSlot = slot;
  showInfoPanel(game.SelX, game.SelY);
}

void clickTroopPicture(int32_t troopSlot) {
  const int32_t u = selectedUnit();
  if (u == 0) return;
  int32_t type = 0;
  switch (troopSlot) {
    case 1: type = game.UnitInfType[u]; break;
    case 2: type = game.UnitMobType[u]; break;
    case 3: type = game.UnitArtType[u]; break;
    case 4: type = game.UnitArmType[u]; break;
    default: return;
  }
  if (type > 0) frontend().showUnitTypeInfo(type);
}

void labelc_Click(int32_t index) {
  if (index != kNameLabel || game.SelSlot <= 0) return;
  if (!isMapHex(game.SelX, game.SelY)) return;
  if (game.HexOwner[game.SelX][game.SelY] != game.CurrentRegime && game.EditMode != 1) return;
  const int32_t u = selectedUnit();
  if (u == 0) return;
  Frontend& ui = frontend();
  std::string name = game.UnitName[u];
  while (true) {
    // A cancelled box gives an empty string to itemTextAsLoaded.
    name = itemTextAsLoaded(ui.itemTextBox("Give new name for unit", "Rename", name).value_or(std::string()));
    // An over-long entry is cut to its first 20 characters and offered again for editing.
    if (name.size() > kMaxNameLength) {
      name.resize(kMaxNameLength);
      ui.message("Max 20 characters");
      continue;
    }
    // Fewer than 3 characters ends the loop without renaming, which is also how an empty entry
    // gets out.
    if (name.size() < kMinNameLength) break;
    // A quote puts the old name back in the box and asks again.
    if (name.find('"') != std::string::npos) {
      name = game.UnitName[u];
      ui.message("Dont use a quote please.");
      continue;
    }
    game.UnitName[u] = name;
    break;
  }
  showInfoPanel(game.SelX, game.SelY);
}
