#include "main_window/map_input_rules.h"

#include <cstdint>
#include <string>

#include "main_window/attack_joining.h"
#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "turn/range_overlay.h"

namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMinNameLength = 3;
constexpr int32_t kNameLabel = 6;

}  // namespace

std::string moveCostCaption(int32_t cost) {
  return cost < kRangeUnreachable ? "Move Cost = " + std::to_string(cost) : "No Move possible.";
}

std::optional<std::string> picmapMouseMoveOverHex(int32_t x, int32_t y) {
  if (game.OrderMove <= 0 || !isMapHex(x, y)) return std::nullopt;
  return moveCostCaption(game.HexRangeCost[x][y]);
}

int32_t stackPanelSlot(int32_t X, int32_t Y) {
  if (!(Y > 30 && Y < 71)) return 0;
  if (X > 5 && X < 43) return 1;
  if (X > 55 && X < 93) return 2;
  if (X > 105 && X < 143) return 3;
  return 0;
}

void Picture9_MouseUp(double X, double Y) {
  if (computerRegimePlaying()) return;
  const int32_t slot = stackPanelSlot(roundHalfEven(X), roundHalfEven(Y));
  if (slot == 0 || stackUnit(game.SelX, game.SelY, slot) == 0) return;
  if (slot == game.SelSlot) {
    Picture2_Click();
    return;
  }
  game.SelSlot = slot;
  frontend().redrawInfoPanel(game.SelX, game.SelY);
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

std::string unitPanelToolTip(double X, double Y) {
  struct Box {
    double x0, x1, y0, y1;
    bool contains(double X, double Y) const { return X > x0 && X < x1 && Y > y0 && Y < y1; }
  };
  // Each tip has its heading in the panel's background and its figure beside
  // the heading, where the panel's labels stand (width and height as laid out).
  struct Row {
    Box heading;
    Box figure;
    const char* tip;
  };
  static constexpr Row rows[] = {
      {{14, 50, 40, 66}, {39, 99, 52, 70}, "Readiness"},
      {{70, 115, 40, 66}, {114, 174, 52, 70}, "Experience"},
      {{145, 190, 40, 66}, {187, 247, 53, 71}, "Movement Points (you need at least 2pts to attack)"},
      {{70, 115, 69, 99}, {124, 158, 83, 97}, "Weight or Carry cap of unit"},
      {{0, 40, 110, 135}, {27, 57, 115, 133}, "Fame Points"},
      {{0, 40, 140, 165}, {28, 58, 141, 159}, "Retreat % (Retreats if this percentage is left of orginal force)"},
      {{108, 130, 140, 165}, {130, 170, 141, 159}, "Land Combat Skill"},
      {{145, 175, 140, 165}, {177, 217, 141, 159}, "Naval Combat Skill"},
      {{193, 220, 140, 165}, {224, 254, 141, 159}, "Aerial Combat Skill"},
  };
  // The headings first, so that a figure reaching under the next heading
  // leaves that heading its own tip.
  for (const Row& r : rows)
    if (r.heading.contains(X, Y)) return r.tip;
  for (const Row& r : rows)
    if (r.figure.contains(X, Y)) return r.tip;
  return "Formation Info Screen";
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
    name = ui.itemTextBox("Give new name for unit", "Rename", name).value_or(std::string());
    if (name.size() > kMaxNameLength) {
      name.resize(kMaxNameLength);
      ui.message("Max 20 characters");
      continue;
    }
    if (name.size() < kMinNameLength) break;
    if (name.find('"') != std::string::npos) {
      name = game.UnitName[u];
      ui.message("Dont use a quote please.");
      continue;
    }
    game.UnitName[u] = name;
    break;
  }
  ui.redrawInfoPanel(game.SelX, game.SelY);
}
