#include "dialogs/new_unit_rules.h"

#include <algorithm>
#include <optional>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "scenario_file/scenario_text.h"
#include "state/bounds.h"
#include "state/editing_owner.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/political_points.h"
#include "state/unit_slots.h"

namespace {

inline constexpr std::size_t kMaxSHQNameLength = 16;
inline constexpr std::size_t kMinSHQNameLength = 2;

constexpr std::array<const char*, kNewUnitKinds> kLabels = {"Land Formation = ", "Navy Fleet = ", "Air Wing = ",
                                                            "THQ = ", "SHQ = "};

int index(NewUnitKind kind) { return static_cast<int>(kind); }

}  // namespace

int32_t newUnitPrice(NewUnitKind kind) {
  switch (kind) {
    case NewUnitKind::LandFormation: return engineVar(Ev::CostLandUnit);
    case NewUnitKind::Fleet: return engineVar(Ev::CostSeaUnit);
    case NewUnitKind::AirWing: return engineVar(Ev::CostAirUnit);
    case NewUnitKind::THQ: return engineVar(Ev::CostThq);
    case NewUnitKind::SHQ: return engineVar(Ev::CostShq);
  }
  return 0;
}

bool newUnitPlaceAllowed(NewUnitKind kind, int32_t x, int32_t y) {
  if (!onMap(x, y)) return false;
  const int32_t landscape = game.HexLandscape[x][y];
  if (kind == NewUnitKind::Fleet) return landscape == kUrban && isInland(x, y) == 0;
  if (kind == NewUnitKind::AirWing) return landscape == kGrass || landscape == kUrban;
  return true;
}

namespace {

// Whether the regime whose turn it is may buy a unit of the kind in the
// selected hex now: it can pay the price (a price below 0 is paid as 0), or
// the editor makes it free; and the kind may stand there.
bool newUnitOffered(NewUnitKind kind) {
  const int32_t points = game.RegimePP[regimeRow(game.CurrentRegime)];
  const bool affordable = game.EditMode == 1 || points >= std::max(newUnitPrice(kind), 0);
  return affordable && newUnitPlaceAllowed(kind, game.SelX, game.SelY);
}

}  // namespace

bool NewUnitRules::NewCommand() {
  EditingOwner owner;
  if (game.EditMode == 1 && game.CurrentRegime == 0) return false;
  for (int k = 0; k < kNewUnitKinds; ++k) {
    const auto kind = static_cast<NewUnitKind>(k);
    buttons[k].caption = std::string(kLabels[k]) + plainNumberText(newUnitPrice(kind)) + "pp";
    buttons[k].enabled = newUnitOffered(kind);
  }
  return true;
}

// The press is tested again: the points may have been spent since the
// window was filled.
bool NewUnitRules::pressable(NewUnitKind kind) const {
  return buttons[index(kind)].enabled && newUnitOffered(kind);
}

void NewUnitRules::Command1_Click() {
  if (pressable(NewUnitKind::LandFormation)) makeFormation(kLand);
}

void NewUnitRules::Command5_Click() {
  if (pressable(NewUnitKind::Fleet)) makeFormation(kNaval);
}

void NewUnitRules::Command6_Click() {
  if (pressable(NewUnitKind::AirWing)) makeFormation(kAir);
}

void NewUnitRules::Command2_Click() {
  if (pressable(NewUnitKind::THQ)) makeTHQ();
}

bool NewUnitRules::Command3_Click() {
  if (!pressable(NewUnitKind::SHQ) || !onMap(game.SelX, game.SelY)) return false;
  EditingOwner owner;
  if (!isRegime(game.CurrentRegime)) return false;
  // Full tables are said before a name is asked for, so that nobody names an
  // SHQ for nothing; the record and the slot are taken only for a name.
  const bool recordFree = hasFreeUnitRecord();
  if (!recordFree) frontend().message(unitTableFullText());
  const bool slotFree = hasFreeSHQSlot();
  if (!slotFree) frontend().message(shqTableFullText());
  if (!recordFree || !slotFree) return false;
  // The main window let the dialog open for a stack with room; it is counted
  // again so that a full hex never loses its top unit.
  if (!roomInSelectedHex()) return true;

  const std::optional<std::string> answer = frontend().itemTextBox("Give a name to the new Strategic HQ.");
  const std::string name = itemTextAsLoaded(answer.value_or(std::string{})).substr(0, kMaxSHQNameLength);
  if (name.size() < kMinSHQNameLength) return true;

  const int32_t u = getFreeUnit();
  const int32_t k = getFreeSHQSlot();
  if (u == 0 || k == 0) return false;
  const int32_t slot = game.SelHexUnits + 1;
  placeNewSHQ(u, k, game.SelX, game.SelY, slot, name);
  game.SelSlot = slot;
  if (game.EditMode == 0) {
    game.UnitDisruption[u] = engineVar(Ev::NewUnitDisruption);
    payPoliticalPoints(game.CurrentRegime, engineVar(Ev::CostShq));
  }
  return true;
}

void NewUnitRules::Command4_Click() {
  frontend().redrawHex(game.SelX, game.SelY);
  showInfoPanel(game.SelX, game.SelY);
}

NewUnitRules& newUnitDialog() {
  static NewUnitRules rules;
  return rules;
}
