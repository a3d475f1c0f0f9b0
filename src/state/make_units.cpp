#include "state/make_units.h"

#include <optional>

#include "platform/blanks.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/editing_owner.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/officers.h"
#include "state/political_points.h"
#include "state/unit_slots.h"

namespace {
inline constexpr std::size_t kMaxTHQNameLength = 16;
inline constexpr int32_t kSHQCounter = 240;

// Counts a new formation of the regime. A counter at the top of its range
// stays there, so the names repeat rather than turn negative.
int32_t nextFormationNumber(int32_t r) {
  int32_t& counter = game.RegimeFormationCounter[r];
  counter = saturateToInt32(saturatingAdd(counter, 1));
  return counter;
}

void placeInSelectedHex(int32_t u) {
  game.HexUnit[game.SelX][game.SelY][game.SelHexUnits + 1] = u;
  game.SelSlot = game.SelHexUnits + 1;
}

void setNewUnitFields(int32_t u, int32_t isTHQ) {
  const int32_t r = game.CurrentRegime;
  game.UnitIsTHQ[u] = isTHQ;
  game.UnitSprite[u] = (isTHQ ? 220 : 200) + game.RegimeBaseHexSprite[r];
  game.UnitReadiness[u] = 50;
  game.UnitXP[u] = 25;
  game.UnitMP[u] = 0;
  game.UnitSupply[u] = 0;
  game.UnitSupplyPoints[u] = 0;
  game.UnitSHQSlot[u] = 0;
  game.UnitInfType[u] = 0;
  game.UnitInfQty[u] = 0;
  game.UnitMobType[u] = 0;
  game.UnitMobQty[u] = 0;
  game.UnitArtType[u] = 0;
  game.UnitArtQty[u] = 0;
  game.UnitArmType[u] = 0;
  game.UnitArmQty[u] = 0;
  game.UnitFront[u] = 0;
  game.UnitFrontOwnArea[u] = 0;
  game.UnitFrontEnemyArea[u] = 0;
  if (game.EditMode == 0) game.UnitDisruption[u] = engineVar(Ev::NewUnitDisruption);
  game.UnitHQ[u] = 0;
  // A reused record must not carry the links of the unit that held it before.
  game.UnitCargo[u] = 0;
  game.UnitAttackX[u] = 0;
  game.UnitAttackY[u] = 0;
  game.UnitSupplyNeedTotal[u] = 0;
  game.UnitTHQSlot[u] = 0;
  game.UnitOfficer[u] = 0;
}

}  // namespace

void placeNewSHQ(int32_t u, int32_t k, int32_t x, int32_t y, int32_t slot, const std::string& name) {
  const int32_t r = game.CurrentRegime;
  game.HexUnit[x][y][slot] = u;
  game.UnitName[u] = name;
  game.UnitRegime[u] = r;
  setNewUnitFields(u, 0);
  // A headquarters begins with nothing of its own: no readiness, experience
  // or disruption, whatever a new formation gets.
  game.UnitSprite[u] = game.RegimeBaseHexSprite[r] + kSHQCounter;
  game.UnitSHQSlot[u] = k;
  game.UnitReadiness[u] = 0;
  game.UnitXP[u] = 0;
  game.UnitDisruption[u] = 0;
  game.UnitAiIdleAir[u] = 0;
  game.UnitTheater[u] = kLand;
  makeOfficer(u);
  game.RegimeSHQ[r][k] = u;
}

bool roomInSelectedHex() {
  const auto& stack = game.HexUnit[game.SelX][game.SelY];
  game.SelHexUnits = 0;
  if (stack[1] > 0) game.SelHexUnits = 1;
  if (stack[2] > 0) game.SelHexUnits = 2;
  return stack[3] <= 0;
}

std::string formationOrdinal(int32_t n) {
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  return std::to_string(n) + "th";
}

int32_t makeFormation(int32_t theater) {
  if (!isMapHex(game.SelX, game.SelY)) return 0;
  const int32_t u = getFreeUnit();
  if (u == 0) return 0;
  game.SelHexUnits = 0;
  EditingOwner owner;
  // A unit needs a regime: a neutral hex in the editor gets none.
  if (!isRegime(game.CurrentRegime)) return 0;
  if (!roomInSelectedHex()) return 0;
  placeInSelectedHex(u);

  const int32_t r = game.CurrentRegime;
  game.UnitRegime[u] = r;
  const int32_t n = nextFormationNumber(r);
  game.UnitName[u] = formationOrdinal(n) + " " + game.RegimeFormationName[r];
  setNewUnitFields(u, 0);
  makeOfficer(u);
  game.UnitTheater[u] = theater;

  if (game.EditMode == 0) {
    if (theater == kLand) payPoliticalPoints(r, engineVar(Ev::CostLandUnit));
    if (theater == kNaval) payPoliticalPoints(r, engineVar(Ev::CostSeaUnit));
    if (theater == kAir) payPoliticalPoints(r, engineVar(Ev::CostAirUnit));
  }
  return u;
}

int32_t makeTHQ() {
  if (!isMapHex(game.SelX, game.SelY)) return 0;
  // A full table is said before a name is asked for; the record is taken
  // only for a name.
  if (!hasFreeUnitRecord()) {
    frontend().message(unitTableFullText());
    return 0;
  }
  game.SelHexUnits = 0;
  EditingOwner owner;
  if (!isRegime(game.CurrentRegime)) return 0;
  if (!roomInSelectedHex()) return 0;

  const int32_t r = game.CurrentRegime;
  std::string name;
  if (game.RegimeAI[r] != 0) {
    name = formationOrdinal(nextFormationNumber(r)) + " THQ";
  } else {
    const std::optional<std::string> answer = frontend().itemTextBox("Give a name to the new Tactical HQ.");
    if (!answer) return 0;
    name = std::string(withoutLeadingBlanks(*answer).substr(0, kMaxTHQNameLength));
    if (name.size() < 2) return 0;
  }

  const int32_t u = getFreeUnit();
  if (u == 0) return 0;
  placeInSelectedHex(u);
  game.UnitRegime[u] = r;
  game.UnitName[u] = name;
  game.UnitTheater[u] = kLand;
  setNewUnitFields(u, 1);
  makeOfficer(u);
  // Numbered at once, as the map would show it: whether it is drawn or not
  // must not decide which number it gets.
  registerTHQ(u);

  if (game.EditMode == 0) payPoliticalPoints(r, engineVar(Ev::CostThq));
  return u;
}

int32_t calcTypeCount(int32_t type, int32_t points) {
  if (!isType(type) || game.TypeCost[type] == 0) return 0;
  return floorToInt(static_cast<double>(points) / game.TypeCost[type]);
}
