/*
 * Turns the game state of one hex into an InfoPanelView of sprite numbers and ready-made strings
 * for the panel to draw. infoPanelView takes the fitted stack slot, then hexSection fills the
 * terrain, the stack's counters, the supply figures and the hex captions. unitSection then fills
 * the selected unit's counter, officer and figures, and troopSection fills its four troop slots or
 * its headquarters pool. Indices taken from game tables go through typeIndex, regimeRow, selX/selY
 * or explicit range tests before they are used. The attack marks, the supply band, the stack
 * panel's hit boxes and the unit panel's tips are exported for the panel and its callers.
 */
#include "map_view/info_panel_rules.h"

#include <algorithm>
#include <limits>

#include "combat/carry_capacity.h"
#include "combat/command_chain.h"
#include "map_view/unit_counter_rules.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/movement_allowance.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"
#include "turn/town_yield.h"

// Each class present first takes its points up to a third of the front, and R holds what is left.
// Each pass then adds one point to every class whose points are still at least its share. Example:
// front 9, infantry 2, armour 10, no front artillery: L = 3 gives I = 2, M = 3, R = 4. Pass 1
// gives I = 3, M = 4, R = 2. Pass 2 gives M = 5, R = 1. Pass 3 gives M = 6, R = 0, and passes ends
// at 3.
FrontShares frontShares(int32_t P1, int32_t P3, int32_t P4, bool hasInfantry, bool hasArtillery, bool hasArmour,
                        bool frontArtillery, int32_t front) {
  FrontShares s;
  double& I = s.infantry;
  double& A = s.artillery;
  double& M = s.armour;
  double& R = s.uncovered;
  R = front;
  const double L = front / 3.0;
  if (hasInfantry) {
    I = P1 >= L ? L : P1;
    R -= I;
  }
  if (hasArtillery && frontArtillery) {
    A = P3 >= L ? L : P3;
    R -= A;
  }
  if (hasArmour) {
    M = P4 >= L ? L : P4;
    R -= M;
  }
  // The uncovered points are handed out in up to `front` passes, but once a
  // pass hands out no point every later one would find the same shares and
  // hand out none either: a file with a huge front must not keep each click
  // busy for seconds.
  for (int64_t c = 0; c < front && R > 0;) {
    ++c;
    s.passes = c;
    bool changed = false;
    if (R > 0 && P1 >= I) {
      I += 1;
      R -= 1;
      changed = true;
    }
    if (R > 0 && P3 >= A && frontArtillery) {
      A += 1;
      R -= 1;
      changed = true;
    }
    if (R > 0 && P4 >= M) {
      M += 1;
      R -= 1;
      changed = true;
    }
    if (!changed) break;
  }
  return s;
}

namespace {

// Plain decimal text, with no padding.
std::string dec(int64_t n) { return std::to_string(n); }
// The header's figures keep a blank where a minus sign would stand.
std::string numberText(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
// A blurred figure, for example 40 becomes "+- 40".
std::string blurred(int32_t n) { return "+- " + std::to_string(n); }

// Any type outside 0..kMaxTypes reads row 0 of the type tables.
int32_t typeIndex(int32_t t) { return t >= 0 && t <= kMaxTypes ? t : 0; }
int32_t typeData(int32_t type, Attr attribute) { return game.TypeData[typeIndex(type)][attrIndex(attribute)]; }

// The selection is clamped to the map before it is used as an index.
int32_t selX() { return std::clamp(game.SelX, 0, kMaxMap); }
int32_t selY() { return std::clamp(game.SelY, 0, kMaxMap); }

// The product is taken in 64 bits and pinned to the int32 range. For example, frontsize 1000 ×
// 3,000,000 troops gives 2147483647 instead of wrapping.
int32_t frontPoints(int32_t type, int32_t quantity) {
  const int64_t p = static_cast<int64_t>(typeData(type, Attr::Frontsize)) * quantity;
  return static_cast<int32_t>(
      std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The share of a class's front points that stands in the front line.
int32_t frontPercent(double share, int32_t points) {
  // The result is rounded up except for a tiny remainder: share 1 of 3 points gives 33.33 + 0.99,
  // which floors to 34. When points is 0 and the share is non-negative, the result is 100 without
  // any division.
  return share >= points ? 100 : floorToInt(share / points * 100 + 0.99);
}

// Landscape 4 is sea and has no owner text. Other hexes name their owner's regime, or read neutral
// for row 0.
std::string hexDescription(int32_t x, int32_t y) {
  if (game.HexLandscape[x][y] == 4) return "Sea hex";
  const int32_t owner = regimeRow(game.HexOwner[x][y]);
  return owner > 0 ? game.RegimeName[owner] + " hex" : "Neutral hex";
}

// A headquarters counter gets sprite 850 plus its THQ number. A unit that is not a headquarters
// gets 0 and no HQ sprite.
int32_t hqSprite(int32_t u) {
  const int32_t thq = counterTHQNumber(u);
  return thq > 0 ? 850 + thq : 0;
}

// The production setting picks the line: a positive setting is a type to build, -1 is extra
// supply, and anything else is political points.
std::string productionLine(int32_t x, int32_t y) {
  const int32_t P = game.HexPopulation[x][y];
  const int32_t setting = game.HexProdSetting[x][y];
  if (setting > 0) {
    const int32_t t = typeIndex(setting);
    // The count comes from the population of the selected hex, not of (x, y).
    return dec(calcTypeCount(t, game.HexPopulation[selX()][selY()])) + "x " + game.TypeName[t];
  }
  if (setting == -1) {
    // A divider below 1 shows no extra supply rather than a negative one.
    const double base = townSupplyYield(P);
    const int32_t n =
        engineVar(Ev::PopulationDivider) > 0 ? floorToInt(base * engineVar(Ev::SupplyProductionMultiplier) - base) : 0;
    return dec(n) + " Extra Supply Points";
  }
  // A zero or negative people-per-point setting shows 0 points.
  const int32_t n = engineVar(Ev::PopPerPoliticalPoint) > 0 ? floorToInt(townPoliticalYield(P)) : 0;
  return dec(n) + " Political Point(s)";
}

// Edit mode counts as explored and visible. A current regime outside the tables reads the explored
// flags of regime 0.
void hexSection(InfoPanelView& v, int32_t x, int32_t y, int32_t slot, const std::function<bool(int32_t)>& artyok2) {
  const int32_t explorer = game.CurrentRegime >= 0 && game.CurrentRegime <= kMaxRegimes ? game.CurrentRegime : 0;
  const bool explored = game.HexExplored[x][y][explorer] > 0 || game.EditMode == 1;
  // A cost of 999 marks no headquarters supply. The loop keeps the cheapest SHQ slot with its sea
  // leg and port, and on a tie it keeps the first.
  int32_t cost = 999, seaLeg = 0, portX = 0;
  if (explored) {
    const int32_t landscape = game.HexLandscape[x][y];
    // Landscape 3 is a town: the people's own urban sprite if they have one, else an inland sprite
    // chosen by population, else 818. Any other landscape uses 810 plus its number, so 6 gives
    // 816.
    if (landscape == 3) {
      const int32_t people = game.HexPeople[x][y];
      const int32_t own = people >= 0 && people <= kMaxPeople ? game.PeopleUrbanSprite[people] : 0;
      if (own != 0) v.terrainSprite = own;
      else if (isInland(x, y) == 1) v.terrainSprite = game.HexPopulation[x][y] > engineVar(Ev::TownSpritePop1) ? 813 : 817;
      else v.terrainSprite = 818;
    } else {
      v.terrainSprite = 810 + landscape;
    }
    for (int k = 1; k <= kMaxSHQSlots; ++k) {
      if (game.HexSHQSupplyCost[x][y][k] < cost) {
        cost = game.HexSHQSupplyCost[x][y][k];
        seaLeg = game.HexSHQSeaLeg[x][y][k];
        portX = game.HexSHQPortX[x][y][k];
      }
    }
  }

  // Counters and supply appear only on a visible hex (or in edit mode), even if the hex is
  // explored.
  if (game.HexVisible[x][y] > 0 || game.EditMode == 1) {
    v.stackShown = true;
    for (int s = 1; s <= kStackSlots; ++s) {
      const int32_t u = game.HexUnit[x][y][s];
      if (!isUnit(u)) continue;
      StackCounterView& c = v.stack[s];
      c.unit = u;
      c.sprite = counterPicture(u);
      c.selected = slot == s;
      // The guns-reach test counts only during an attack order, for a slot not already in the
      // attack list, and only when artyok2 is set and says yes.
      c.mark = attackMark(x, y, s, game.OrderAttack > 0 && !isInAttackList(x, y, s) && artyok2 && artyok2(s));
      c.hqSprite = hqSprite(u);
    }
    // 843 means no supply, 841 a sea leg with port -1, 844 any other sea leg, and 842 the rest.
    // Port -1 also halves the band's figure.
    v.supplySprite = 842;
    if (cost == 999) v.supplySprite = 843;
    else if (seaLeg > 0 && portX == -1) v.supplySprite = 841;
    else if (seaLeg > 0) v.supplySprite = 844;
    if (cost != 999) {
      v.supplyFigures = true;
      v.band = supplyBand(cost, portX == -1);
      v.supplyCost = "(" + dec(cost) + "/" + dec(engineVar(Ev::ShqRange)) + ")";
    }
  }

  // For example, "(12,7)", appended to the hex's name.
  const std::string coordinates = "(" + dec(x) + "," + dec(y) + ")";
  if (explored) {
    const int32_t owner = regimeRow(game.HexOwner[x][y]);
    v.owner = owner > 0 ? game.RegimeName[owner] : "Neutral Territory";
    if (game.HexPopulation[x][y] == 0) {
      // Entry 0 and the town's 3 are empty, so neither kind of hex gets a landscape name.
      static const std::array<const char*, 7> names{"", "Plains", "Forest", "", "Sea", "Swamp", "Mountains"};
      const int32_t l = game.HexLandscape[x][y];
      if (l >= 1 && l <= 6 && l != 3) v.hexName = names[l] + coordinates;
    }
  }
  // A populated explored hex takes its own name. Production and SHQ are shown only with fog off,
  // or with fog 1 on the viewer's own hex.
  if (game.HexPopulation[x][y] > 0 && explored) {
    const int32_t P = game.HexPopulation[x][y];
    const bool open = game.FogOfWar == 0 || (game.FogOfWar == 1 && game.HexOwner[x][y] == game.CurrentRegime);
    v.hexName = game.HexName[x][y] + coordinates;
    const int32_t people = game.HexPeople[x][y];
    v.people = dec(P) + " " + (people >= 0 && people <= kMaxPeople ? game.PeopleName[people] : "");
    if (open) {
      v.production = productionLine(x, y);
      const int32_t shq = game.HexSupplySHQ[x][y];
      if (shq > 0 && isUnit(shq)) v.shq = "SHQ: " + game.UnitName[shq];
    }
    if (game.HexDamage[x][y] > 0) v.damage = "(" + dec(game.HexDamage[x][y]) + "% DAM)";
  }
}

// An unfogged headquarters with an SHQ slot shows its pool list instead of troop slots, and fills
// no slot at all.
void troopSection(InfoPanelView& v, int32_t u) {
  const bool fog = v.fog;
  if (game.UnitSHQSlot[u] > 0 && !fog) {
    v.poolShown = true;
    // The pool belongs to the headquarters' own regime, wherever it stands.
    const int32_t r = regimeRow(game.UnitRegime[u]);
    const int32_t s = game.UnitSHQSlot[u] <= kMaxSHQSlots ? game.UnitSHQSlot[u] : 0;
    // The engine's slot count is capped at the table size. Entries with no type or no quantity are
    // skipped.
    const int32_t count = std::min(engineVar(Ev::PoolSlots), kMaxPoolSlots);
    for (int32_t k = 1; k <= count; ++k) {
      const int32_t type = game.SHQPoolType[r][s][k];
      const int32_t quantity = game.SHQPoolQty[r][s][k];
      if (type > 0 && quantity > 0) v.pool.push_back(dec(quantity) + "x " + game.TypeName[typeIndex(type)]);
    }
    return;
  }

  const int32_t infT = game.UnitInfType[u], infQ = game.UnitInfQty[u];
  const int32_t artT = game.UnitArtType[u], artQ = game.UnitArtQty[u];
  const int32_t armT = game.UnitArmType[u], armQ = game.UnitArmQty[u];
  const int32_t P1 = frontPoints(infT, infQ);
  const int32_t P3 = frontPoints(artT, artQ);
  const int32_t P4 = frontPoints(armT, armQ);
  // Artillery with a range of 2 or more stands behind the front and takes no front share.
  const bool frontArtillery = typeData(artT, Attr::ArtilleryRange) < 2;
  const FrontShares shares =
      frontShares(P1, P3, P4, infQ > 0, artQ > 0, armQ > 0, frontArtillery, engineVar(Ev::FrontsizeLimit));
  const double I = shares.infantry, A = shares.artillery, M = shares.armour;

  const int32_t theater = game.UnitTheater[u];
  // The row is the slot (k-1) and the column is the unit's theater 0..2. Any other theater gets no
  // caption.
  static const std::array<std::array<const char*, 3>, 4> captions{{{"Soldier type", "Warship type", "Fighter type"},
                                                                   {"Mobile type", "Cargo type", "Transport type"},
                                                                   {"Artillery type", "Carrier type", "Bomber type"},
                                                                   {"Armour type", "Submarine type", "n/a"}}};
  // Cargo is drawn only for a theater-1 unit whose cargo is a unit of the wanted theater: theater
  // 0 in slot 2 and theater 2 in slot 3.
  const auto cargo = [&](TroopSlotView& slot, int32_t wantedTheater) {
    const int32_t c = game.UnitCargo[u];
    if (theater != 1 || !isUnit(c) || game.UnitTheater[c] != wantedTheater) return;
    slot.cargoUnit = c;
    slot.cargoSprite = counterPicture(c);
    slot.cargoHqSprite = hqSprite(c);
  };

  for (int k = 1; k <= kTroopSlots; ++k) {
    const int32_t type = slotType(u, k);
    const int32_t quantity = slotQty(u, k);
    // A slot with no troops stays hidden.
    if (quantity <= 0) continue;
    TroopSlotView& slot = v.troops[k];
    slot.shown = true;
    slot.sprite = game.TypeSprite[typeIndex(type)];
    slot.caption = theater >= 0 && theater <= 2 ? captions[k - 1][theater] : "";
    slot.typeName = game.TypeName[typeIndex(type)];
    // In fog this is skipped, so the blurred quantity that unitSection put here stays.
    if (!fog) slot.quantity = "x" + dec(quantity);

    // Cover compares the infantry the front's armour can carry with the infantry in the front.
    // Example: carry cap 2 × 10 armour = 20, weight 1 gives C = 20. With both classes fully in
    // front, D = 20 and E = 50, so the text is "COV: 40%". When E is 0, the text is "COV: ALL".
    if (k == 1 && theater == 0 && !fog) {
      if (armQ > 0) {
        const int64_t carried = static_cast<int64_t>(typeData(armT, Attr::CarryCap)) * armQ;
        const int32_t weight = typeData(infT, Attr::Weight);
        // Infantry that weighs nothing counts as no infantry type at all.
        const double C = infT > 0 && weight != 0 ? floorToInt(static_cast<double>(carried) / weight)
                                                 : static_cast<double>(carried);
        const int32_t p = I >= P1 ? 100 : floorToInt(I / P1 * 100);
        const int32_t q = M >= P4 ? 100 : floorToInt(M / P4 * 100);
        const double D = C * q / 100;
        const double E = static_cast<double>(infQ) * p / 100;
        slot.cover = D < floorToInt(E) ? "COV: " + dec(floorToInt(D / E * 100 + 0.5)) + "%" : std::string("COV: ALL");
      }
      slot.frontPercent = dec(frontPercent(I, P1)) + "%";
    }
    if (k == 2) cargo(slot, 0);
    if (k == 3) {
      cargo(slot, 2);
      if (theater == 0) {
        // A range above 1 is printed. Front artillery (range below 2) instead gets "FRONT ART"
        // and, out of fog, its front percentage.
        const int32_t range = typeData(artT, Attr::ArtilleryRange);
        slot.range = range > 1 ? "RANGE: " + dec(range) : std::string("FRONT ART");
        if (!fog && range < 2) slot.frontPercent = dec(frontPercent(A, P3)) + "%";
      }
    }
    if (k == 4 && theater == 0 && !fog) slot.frontPercent = dec(frontPercent(M, P4)) + "%";
  }
}

// A hex unseen under fog, an empty selection and a slot without a unit each get only the hex
// description as title.
void unitSection(InfoPanelView& v, int32_t x, int32_t y, int32_t slot,
                 const std::function<bool(int32_t)>& artyok2) {
  if (game.HexVisible[x][y] < 1 && game.FogOfWar > 0) {
    v.title = hexDescription(x, y);
    return;
  }
  const auto& stack = game.HexUnit[x][y];
  const int32_t u = slot >= 1 && slot <= kStackSlots ? stack[slot] : 0;
  if (slot == 0 || !isUnit(u)) {
    v.title = hexDescription(x, y);
    return;
  }

  const bool fog = foggedUnit(u);
  v.fog = fog;
  v.unitShown = true;
  v.counterUnit = u;
  v.counterSprite = counterPicture(u);
  v.counterHqSprite = hqSprite(u);
  // For the selected counter, guns count only when the order hex is not adjacent to the selection.
  // An adjacent order hex already reaches in attackMark.
  v.counterMark = attackMark(x, y, slot,
                             game.OrderAttack > 0 && !isInAttackList(x, y, slot) &&
                                 calcHexDistance(game.SelX, game.SelY, game.OrderHexX, game.OrderHexY) != 1 &&
                                 artyok2 && artyok2(slot));

  const int32_t o = game.UnitOfficer[u];
  if (o > 0 && isOfficer(o)) {
    v.officerShown = true;
    const int32_t portrait = game.OfficerPortrait[o];
    // A portrait outside 1..kMaxPortraits shows no picture.
    if (portrait >= 1 && portrait <= kMaxPortraits) v.portraitSprite = 1800 + portrait;
    v.officerName = game.OfficerName[o];
    if (!fog) {
      v.landSkill = dec(game.OfficerLandSkill[o]);
      v.seaSkill = dec(game.OfficerSeaSkill[o]);
      v.airSkill = dec(game.OfficerAirSkill[o]);
      const double m = calcDisruptionMod(u);
      // A modifier of 0.99 or less is shown as a loss: 0.75 gives "-25%".
      if (m <= 0.99) v.disruption = "-" + dec(floorToInt((1.0 - m) * 100.0)) + "%";
    }
    v.fame = dec(game.OfficerFame[o]);
    if (!fog) v.retreat = dec(game.OfficerRetreat[o]);
  }

  v.title = game.UnitName[u];
  // A fogged unit shows its officer name and fame but only "N/A" or blurred figures, with no HQ
  // line, and still gets its troop slots.
  if (fog) {
    v.landSkill = v.seaSkill = v.airSkill = v.retreat = "N/A";
    v.supplyPictureSprite = 835;
    v.supply = "N/A";
    const BlurredFigures b = blurredFigures(u);
    v.experience = blurred(b.experience);
    v.readiness = blurred(b.readiness);
    v.movement = v.transport = v.weight = "N/A";
    for (int k = 1; k <= kTroopSlots; ++k)
      if (slotQty(u, k) > 0) v.troops[k].quantity = blurred(b.quantity[k]);
    troopSection(v, u);
    return;
  }

  // The HQ caption is THQ for a plain unit and SHQ for a THQ. A unit with an SHQ slot shows PLA,
  // checked last, so it wins. A negative AI value leaves the PLA line empty.
  const auto hqName = [](int32_t hq) {
    return hq > 0 && isUnit(hq) ? game.UnitName[hq] : std::string("None assigned");
  };
  if (game.UnitSHQSlot[u] == 0 && game.UnitIsTHQ[u] == 0) {
    v.hqCaption = "THQ";
    v.hq = hqName(game.UnitHQ[u]);
  }
  if (game.UnitIsTHQ[u] > 0) {
    v.hqCaption = "SHQ";
    v.hq = hqName(game.UnitHQ[u]);
  }
  const int32_t regime = regimeRow(game.UnitRegime[u]);
  if (game.UnitSHQSlot[u] > 0) {
    v.hqCaption = "PLA";
    if (game.RegimeAI[regime] == 0) v.hq = "HUMAN";
    else if (game.RegimeAI[regime] > 0) v.hq = "AI";
  }
  v.experience = dec(game.UnitXP[u]);
  v.readiness = dec(game.UnitReadiness[u]);
  v.movement = dec(game.UnitMP[u]);

  // Theater-0 units show their transport percentage. A headquarters with a pool instead shows its
  // mobility capacity in thousands: 25600 gives "25Kcap".
  if (game.UnitTheater[u] == 0) v.transport = dec(calcSlotMP(x, y, slot, true)) + "%";
  if (game.UnitSHQSlot[u] > 0) {
    v.speedSprite = 834;
    // This slot shadows the parameter only inside this branch. The else branch below uses the
    // stack slot again.
    const int32_t slot = game.UnitSHQSlot[u] <= kMaxSHQSlots ? game.UnitSHQSlot[u] : 0;
    v.transport = dec(floorToInt(game.SHQPoolMobCap[regime][slot] / 1000.0)) + "Kcap";
  } else if (game.UnitTheater[u] == 0) {
    static const std::array<int, 5> speedSprite{0, 832, 834, 831, 833};
    // Speed classes 1..4 each have a sprite. Any other value shows none.
    if (const int32_t c = calcSlotMPNoStore(x, y, slot); c >= 1 && c <= 4) v.speedSprite = speedSprite[c];
  }

  // Another regime's unit outside edit mode shows no supply. Otherwise supply 100 gives 835,
  // 81..99 and anything above 100 give 836, then 837, 838 and 839 in steps of 20 down to 1, and 0
  // or less gives 840.
  v.supplyPictureCyanKey = true;
  if (game.UnitRegime[u] != game.CurrentRegime && game.EditMode != 1) {
    v.supply = "N/A";
    v.supplyPictureSprite = 835;
  } else if (game.UnitSHQSlot[u] == 0) {
    const int32_t supply = game.UnitSupply[u];
    v.supply = dec(supply) + "%";
    int sprite = 840;
    if (supply == 100) sprite = 835;
    else if (supply > 80) sprite = 836;
    else if (supply > 60) sprite = 837;
    else if (supply > 40) sprite = 838;
    else if (supply > 0) sprite = 839;
    v.supplyPictureSprite = sprite;
  } else {
    // A headquarters' supply is shown as a plain number, without "%".
    v.supply = dec(game.UnitSupply[u]);
    v.supplyPictureSprite = 835;
  }

  // Headquarters with a pool show no weight. Theaters 0 and 2 show weight, and theater 1 shows
  // carry capacity.
  if (game.UnitSHQSlot[u] == 0) {
    if (game.UnitTheater[u] == 0 || game.UnitTheater[u] == 2) v.weight = dec(calcWeight(u));
    else if (game.UnitTheater[u] == 1) v.weight = dec(calcCarryCapTheater(u, 0));
  }
  troopSection(v, u);
}

}  // namespace

// The list is 1-based and capped at kMaxAttackers, and outside an attack order it matches nothing.
bool isInAttackList(int32_t x, int32_t y, int32_t slot) {
  if (game.OrderAttack == 0 || game.AttackerCount <= 0) return false;
  bool found = false;
  const int32_t count = std::min(game.AttackerCount, kMaxAttackers);
  for (int32_t i = 1; i <= count; ++i)
    if (game.AttackerX[i] == x && game.AttackerY[i] == y && game.AttackerSlot[i] == slot) found = true;
  return found;
}

// Joined needs an attack order, because isInAttackList is false without one. Can-join looks at the
// unit in the same slot of the selected hex, which needs reach, at least 2 movement points and the
// current regime.
AttackMark attackMark(int32_t x, int32_t y, int32_t slot, bool gunsReach) {
  if (isInAttackList(x, y, slot)) return AttackMark::Joined;
  if (game.OrderAttack <= 0) return AttackMark::None;
  const int32_t v = slot >= 0 && slot <= kStackSlots ? game.HexUnit[selX()][selY()][slot] : 0;
  const bool reaches = calcHexDistance(game.SelX, game.SelY, game.OrderHexX, game.OrderHexY) == 1 || gunsReach;
  const bool canJoin = reaches && game.UnitMP[v] >= 2 && game.UnitRegime[v] == game.CurrentRegime;
  return canJoin ? AttackMark::CanJoin : AttackMark::CannotJoin;
}

// Takes the first row whose factor times the SHQ range covers the cost. With range 20 and cost 13,
// 10 and 12 fail and 14 fits, giving "65%" in yellow, or "32%" without a port. The infinite last
// row catches every cost above 0.9 of the range.
SupplyBand supplyBand(int32_t cost, bool noPort) {
  const double R = engineVar(Ev::ShqRange);
  struct Row {
    double factor;
    const char* full;
    const char* halved;
    PanelColour colour;
  };
  static const std::array<Row, 6> rows{{{0.5, "100%", "50%", PanelColour::Green},
                                        {0.6, "80%", "40%", PanelColour::Green},
                                        {0.7, "65%", "32%", PanelColour::Yellow},
                                        {0.8, "50%", "25%", PanelColour::Yellow},
                                        {0.9, "35%", "17%", PanelColour::Red},
                                        {std::numeric_limits<double>::infinity(), "20%", "10%", PanelColour::Red}}};
  const Row* row = &rows.back();
  for (const Row& r : rows) {
    if (cost <= r.factor * R) {
      row = &r;
      break;
    }
  }
  return {noPort ? row->halved : row->full, row->colour};
}

InfoPanelHeader infoPanelHeader() {
  const int32_t viewer = regimeRow(game.CurrentRegime);
  // Both figures keep a sign place: turn 5 reads " 5" and -3 points reads "-3".
  return {game.RegimeName[viewer], numberText(game.Turn), numberText(game.RegimePP[viewer])};
}

bool infoPanelShowsHex(int32_t x, int32_t y) { return onMap(x, y); }

InfoPanelView infoPanelView(int32_t x, int32_t y, const std::function<bool(int32_t)>& artyok2) {
  InfoPanelView v;
  // An off-map hex gives an empty view with nothing shown.
  if (!infoPanelShowsHex(x, y)) return v;
  // The rules fit the selection before they show the panel; the panel shows
  // the fitted slot whatever it is given, and changes nothing.
  const int32_t slot = stackSelection(x, y).slot;
  hexSection(v, x, y, slot, artyok2);
  unitSection(v, x, y, slot, artyok2);
  return v;
}

// The boxes are open on all sides, so Y must be 31..70, and X = 60 gives slot 2 while X = 50 falls
// in the gap and gives 0.
int32_t stackPanelSlot(int32_t X, int32_t Y) {
  if (!(Y > 30 && Y < 71)) return 0;
  if (X > 5 && X < 43) return 1;
  if (X > 55 && X < 93) return 2;
  if (X > 105 && X < 143) return 3;
  return 0;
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
  // For example, (148, 56) lies in both the Experience figure and the Movement heading, and the
  // heading wins.
  for (const Row& r : rows)
    if (r.figure.contains(X, Y)) return r.tip;
  // A point outside every box gets the panel's general tip.
  return "Formation Info Screen";
}
