#include "ai/unit_strength.h"

#include <algorithm>
#include <initializer_list>

#include "combat/command_chain.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

namespace {

// Attribute x quantity of a troop slot, 0 when the slot holds no type.
int64_t slotTerm(int32_t unit, int slot, Attr attribute) {
  if (slotType(unit, slot) <= 0) return 0;
  return static_cast<int64_t>(slotValue(unit, slot, attribute));
}

// Each product fits 64 bits, a sum of several need not: it is held at the
// ends instead.
int64_t sumOf(std::initializer_list<int64_t> terms) {
  int64_t sum = 0;
  for (const int64_t t : terms) sum = saturatingAdd(sum, t);
  return sum;
}

// A scenario may set the divider to 0; a strength is then taken undivided.
int32_t unitDivider() { return std::max(engineVar(Ev::UnitDivider), 1); }

// The same chain for every value of a unit, whole after each step.
int32_t scaled(int64_t raw, int32_t unit, bool onLand) {
  int32_t v = saturateToInt32(raw);
  v = floorToInt(double(v) * game.UnitReadiness[unit] / 100);
  v = floorToInt(double(v) * game.UnitXP[unit] / 100);
  if (onLand) {
    v = floorToInt(v * calcLeadershipMod(unit));
    v = floorToInt(v * calcDisruptionMod(unit));
  }
  return floorToInt(double(v) / unitDivider());
}

}  // namespace

int32_t calcUnitStrength(int32_t x, int32_t y, int32_t u, int32_t mode) {
  if (!isUnit(u) || game.UnitRegime[u] == 0) return 0;

  int32_t attack = 0;
  int32_t defence = 0;
  switch (game.UnitTheater[u]) {
    case kLand: {
      int64_t a = 0, d = 0;
      for (const int slot : {1, 4}) {
        a = sumOf({a, slotTerm(u, slot, Attr::SoftAttack), slotTerm(u, slot, Attr::HardAttack)});
        d = sumOf({d, slotTerm(u, slot, Attr::SoftDefense), slotTerm(u, slot, Attr::HardDefense)});
      }
      const int64_t guns = sumOf({slotTerm(u, 3, Attr::ArtilleryAttack), slotTerm(u, 3, Attr::AntiAirCap)});
      attack = scaled(a, u, true);
      defence = scaled(d, u, true);
      const int32_t r = scaled(guns, u, true);
      // Guns that hit the ground harder than the air are counted as attack.
      const int32_t t3 = game.UnitArtType[u];
      if (typeAttr(t3, Attr::ArtilleryAttack) > typeAttr(t3, Attr::AntiAirCap))
        attack = saturateToInt32(int64_t(attack) + r);
      else
        defence = saturateToInt32(int64_t(defence) + r);
      break;
    }
    case kNaval: {
      const int64_t a = sumOf({slotTerm(u, 1, Attr::ArtilleryAttack), slotTerm(u, 4, Attr::Subskills)});
      int64_t d = 0;
      for (int slot = 1; slot <= kTroopSlots; ++slot) d = sumOf({d, slotTerm(u, slot, Attr::HitPoints)});
      // A fleet in port cannot defend itself.
      if (onMap(x, y) && game.HexLandscape[x][y] == kUrban) d = 0;
      attack = scaled(a, u, false);
      defence = scaled(d, u, false);
      break;
    }
    case kAir: {
      int64_t a = 0, d = 0;
      for (int slot = 1; slot <= 3; ++slot) a = sumOf({a, slotTerm(u, slot, Attr::Dogfight)});
      for (int slot = 1; slot <= kTroopSlots; ++slot) d = sumOf({d, slotTerm(u, slot, Attr::StrategicBombing)});
      attack = scaled(a, u, false);
      defence = scaled(d, u, false);
      break;
    }
    default: break;
  }
  attack = std::min(attack, 99);
  defence = std::min(defence, 99);

  const int32_t mean = floorToInt((double(attack) + defence) / 2);
  switch (static_cast<StrengthMode>(mode)) {
    case StrengthMode::Attack: return attack;
    case StrengthMode::Defence: return defence;
    case StrengthMode::Mean: return mean;
    case StrengthMode::MeanTroops: return saturateToInt32(int64_t(mean) * unitDivider());
  }
  return 0;
}
