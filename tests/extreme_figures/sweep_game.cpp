/*
 * Builds a small fixed scenario and plays it for a given number of rounds. buildSweepScenario
 * resets the global game, then adds three regimes, twelve unit types and three research fields. It
 * paints a 14×10 map split by a river front, deploys mirrored forces for regimes 1 and 2 plus a
 * small regime 3, and adds six events. It returns regime 1's notable units with regime 2's
 * attacker as target. playSweepRounds makes every regime a computer player, or regime 1 a person
 * when asked, and steps through turns. On each person turn, givePersonOrders drives the same click
 * handlers the main window uses, selecting through game.SelX, SelY and SelSlot, and records which
 * orders took effect.
 */
#include "extreme_figures/sweep_game.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "combat/battle_report.h"
#include "dialogs/new_unit_rules.h"
#include "dialogs/transfer_rules.h"
#include "main_window/air_orders_rules.h"
#include "main_window/attack_joining.h"
#include "main_window/command_orders_rules.h"
#include "main_window/entrench_rules.h"
#include "main_window/fleet_orders.h"
#include "main_window/order_executor.h"
#include "main_window/order_state.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/officers.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"
#include "support/unit_fixtures.h"
#include "turn/end_turn.h"
#include "turn/scenario_events.h"
#include "turn/turn_handover.h"

namespace {

// Map size, also passed to resetUnitTestGame and copied into MapWidth and MapHeight.
constexpr int kWidth = 14;
constexpr int kHeight = 10;

// ---- unit types: one of each class ----------------------------------------------

struct TypeLine {
  // One type's theater, class, price and research field; a field of 0 means no research is needed.
  int32_t theater, typeClass, cost, research;
  std::initializer_list<std::pair<Attr, int32_t>> attributes;
};

// These names hold only if addTestType numbers types 1, 2, … in call order on a fresh game,
// matching the order of the lines in addTypes.
enum Type : int32_t {
  kRifles = 1, kLorries, kGuns, kTanks, kDestroyers, kCargoShips, kCarriers, kSubs,
  kFighters, kTransports, kBombers, kRockets
};

void addTypes() {
  // Theater, class, price, research field needed, attributes.
  const TypeLine lines[] = {
      {kLand, 1, 1, 0, {{Attr::Weight, 10}, {Attr::MovementCap, 4}, {Attr::SoftAttack, 50}, {Attr::SoftDefense, 60},
                        {Attr::HardAttack, 10}, {Attr::HardDefense, 20}, {Attr::ReconCap, 25}, {Attr::SupplyNeed, 1},
                        {Attr::EngineerSkill, 5}, {Attr::AntiAirCap, 5}, {Attr::HitPoints, 50}, {Attr::Frontsize, 1},
                        {Attr::ParadropCap, 1}}},
      {kLand, 2, 2, 0, {{Attr::Weight, 20}, {Attr::CarryCap, 100}, {Attr::MovementCap, 8}, {Attr::SoftDefense, 10},
                        {Attr::HardDefense, 5}, {Attr::ReconCap, 10}, {Attr::SupplyNeed, 2}, {Attr::HitPoints, 40}}},
      {kLand, 3, 3, 1, {{Attr::Weight, 40}, {Attr::MovementCap, 3}, {Attr::SoftAttack, 30}, {Attr::SoftDefense, 20},
                        {Attr::HardAttack, 20}, {Attr::HardDefense, 15}, {Attr::ArtilleryAttack, 150},
                        {Attr::ArtilleryRange, 2}, {Attr::SupplyNeed, 3}, {Attr::AntiAirCap, 10},
                        {Attr::HitPoints, 60}, {Attr::Frontsize, 10}}},
      {kLand, 4, 6, 2, {{Attr::Weight, 60}, {Attr::CarryCap, 20}, {Attr::MovementCap, 7}, {Attr::SoftAttack, 150},
                        {Attr::SoftDefense, 100}, {Attr::HardAttack, 150}, {Attr::HardDefense, 175},
                        {Attr::ReconCap, 20}, {Attr::SupplyNeed, 5}, {Attr::HitPoints, 200}, {Attr::Frontsize, 20}}},
      {kNaval, 1, 12, 0, {{Attr::Weight, 500}, {Attr::MovementCap, 10}, {Attr::ArtilleryAttack, 200},
                          {Attr::ArtilleryRange, 1}, {Attr::ReconCap, 200}, {Attr::SupplyNeed, 10},
                          {Attr::AntiAirCap, 50}, {Attr::HitPoints, 1000}}},
      {kNaval, 2, 8, 0, {{Attr::Weight, 400}, {Attr::CarryCap, 1000}, {Attr::MovementCap, 8}, {Attr::ReconCap, 50},
                         {Attr::SupplyNeed, 5}, {Attr::HitPoints, 750}}},
      {kNaval, 3, 20, 3, {{Attr::Weight, 800}, {Attr::CarryCap, 300}, {Attr::MovementCap, 8}, {Attr::ReconCap, 300},
                          {Attr::SupplyNeed, 15}, {Attr::AntiAirCap, 75}, {Attr::HitPoints, 1250}}},
      {kNaval, 4, 10, 0, {{Attr::Weight, 300}, {Attr::MovementCap, 8}, {Attr::ArtilleryAttack, 175},
                          {Attr::ReconCap, 100}, {Attr::SupplyNeed, 6}, {Attr::Subskills, 50},
                          {Attr::HitPoints, 600}}},
      {kAir, 1, 8, 0, {{Attr::Weight, 30}, {Attr::MovementCap, 12}, {Attr::SoftAttack, 40}, {Attr::HardAttack, 20},
                       {Attr::ReconCap, 150}, {Attr::SupplyNeed, 4}, {Attr::HitPoints, 100}, {Attr::Dogfight, 200},
                       {Attr::NavalInterdict, 25}}},
      {kAir, 2, 8, 0, {{Attr::Weight, 40}, {Attr::CarryCap, 100}, {Attr::MovementCap, 10}, {Attr::ReconCap, 100},
                       {Attr::SupplyNeed, 4}, {Attr::HitPoints, 125}}},
      {kAir, 3, 12, 0, {{Attr::Weight, 60}, {Attr::MovementCap, 10}, {Attr::SoftAttack, 125}, {Attr::HardAttack, 75},
                        {Attr::ReconCap, 100}, {Attr::SupplyNeed, 6}, {Attr::HitPoints, 175},
                        {Attr::StrategicBombing, 30}, {Attr::NavalInterdict, 100}}},
      {kAir, 4, 15, 3, {{Attr::Weight, 20}, {Attr::MovementCap, 15}, {Attr::SoftAttack, 150}, {Attr::HardAttack, 150},
                        {Attr::SupplyNeed, 8}, {Attr::HitPoints, 50}, {Attr::NavalInterdict, 50}}},
  };
  for (const TypeLine& line : lines) {
    // The returned index t, not the enum, is what the type's tables are filled by.
    const int32_t t = addTestType({.theater = line.theater, .typeClass = line.typeClass, .cost = line.cost});
    game.TypeResearchNeeded[t] = line.research;
    // Each type's sprite is derived from its index; for example, type 3 gets 503.
    game.TypeSprite[t] = 500 + t;
    // attrIndex turns each named attribute into its TypeData column; attributes not listed keep
    // their reset value.
    for (const auto& [attribute, value] : line.attributes) game.TypeData[t][attrIndex(attribute)] = value;
    // Every people in use can live in and own every type.
    for (int p = 1; p <= game.PeopleCount; ++p) {
      game.TypePeopleLiving[t][p] = 1;
      game.TypePeopleOwning[t][p] = 1;
    }
  }
  const char* fields[] = {"Heavy Guns", "Armoured Warfare", "Naval Aviation"};
  // Fields 1 to 3 cost 10, 20 and 30, and field 3 needs field 2. deploy gives each side fields 1
  // and 2, so types needing field 3 (carriers, rockets) stay locked while guns and tanks are open.
  for (int f = 1; f <= 3; ++f) {
    game.ResearchName[f] = fields[f - 1];
    game.ResearchCost[f] = 10 * f;
    game.ResearchNeed1[f] = f == 3 ? 2 : 0;
  }
}

// ---- the map --------------------------------------------------------------------

void setRiverBetween(HexXY a, HexXY b) {
  // Both hexes get the side that faces the other, so the river is seen from either bank. If a and
  // b are not neighbours, nothing is set.
  for (int side = 1; side <= kHexSides; ++side) {
    if (getHexNeighbour(a.x, a.y, side) == b) game.HexRiver[a.x][a.y][side] = 1;
    if (getHexNeighbour(b.x, b.y, side) == a) game.HexRiver[b.x][b.y][side] = 1;
  }
}

// Makes an urban hex of people 1 with a population and a production setting. Callers pass a type,
// 0 or -1 as that setting.
void town(int x, int y, const char* name, int32_t population, int32_t production) {
  game.HexLandscape[x][y] = kUrban;
  game.HexName[x][y] = name;
  game.HexPopulation[x][y] = population;
  game.HexPeople[x][y] = 1;
  game.HexProdSetting[x][y] = production;
}

void paintMap() {
  for (int x = 1; x <= kWidth; ++x) {
    for (int y = 1; y <= kHeight; ++y) {
      // The north-east corner belongs to regime 3, and elsewhere rows 1–5 belong to regime 1 and
      // rows 6–10 to regime 2. For example, (13,2) goes to 3, (13,5) to 1 and (5,8) to 2.
      const int32_t owner = x >= 13 && y <= 4 ? 3 : (y <= 5 ? 1 : 2);
      ownTestHex(x, y, x <= 2 ? kSea : kGrass, owner);
      // Columns 1 and 2 are sea and left without an owner.
      if (x <= 2) game.HexOwner[x][y] = 0;
      // All three regimes start having explored every hex.
      for (int32_t r = 1; r <= 3; ++r) game.HexExplored[x][y][r] = 1;
    }
  }
  game.HexLandscape[5][4] = kForest;
  game.HexLandscape[10][7] = kForest;
  game.HexLandscape[5][7] = kSwamp;
  game.HexLandscape[13][8] = kMountains;
  town(7, 2, "Hollstadt", 5000, kRifles);
  town(3, 2, "Northport", 2000, 0);
  town(7, 9, "Valmont", 5000, kRifles);
  town(3, 9, "Southport", 2000, -1);
  town(11, 5, "Midford", 1500, 0);
  // Midford is made neutral after town() builds it.
  game.HexOwner[11][5] = 0;
  town(13, 2, "Ostmark", 2000, kLorries);
  // The river runs along the whole front, and both sides have dug in on its
  // banks (but at x = 10, where regime 1 digs in), so that every attack
  // across it meets both.
  for (int x = 3; x <= 12; ++x) {
    // The river lies between rows 5 and 6 for columns 3 to 12.
    setRiverBetween({x, 5}, {x, 6});
    // At x = 10 the loop condition fails at once, so that column stays undug on both banks.
    // Elsewhere every side of row 5 gets level 1 and every side of row 6 gets level 2.
    for (int side = 1; side <= kHexSides && x != 10; ++side) {
      game.HexEntrench[x][5][side] = 1;
      game.HexEntrench[x][6][side] = 2;
    }
  }
  // A road runs down column 7, from Hollstadt at (7,2) to Valmont at (7,9).
  for (int y = 2; y <= 9; ++y) game.HexRoad[7][y] = 1;
  // Rows 2 and 9 are given road from the ports in column 3 to the column-7 road.
  for (int x = 3; x <= 7; ++x) game.HexRoad[x][2] = game.HexRoad[x][9] = 1;
  // Only Valmont's hex starts damaged.
  game.HexDamage[7][9] = 10;
}

// ---- regimes and forces ---------------------------------------------------------------

void troops(int32_t u, std::initializer_list<std::pair<int32_t, int32_t>> typeAndQty) {
  // Each type's troops go into its class's slot, looked up from TypeClass.
  for (const auto& [type, qty] : typeAndQty) setTestTroops(u, game.TypeClass[type], type, qty);
}

int32_t unit(int32_t regime, int32_t theater, int x, int y, int32_t hq,
             std::initializer_list<std::pair<int32_t, int32_t>> typeAndQty) {
  // Every formation starts with the same experience, readiness and supply; callers override these
  // where needed.
  const int32_t u = addTestUnit(regime, theater, x, y);
  troops(u, typeAndQty);
  game.UnitHQ[u] = hq;
  game.UnitXP[u] = 40;
  game.UnitReadiness[u] = 90;
  game.UnitSupply[u] = 50;
  game.UnitName[u] = "Unit " + std::to_string(u);
  // makeOfficer is called with CurrentRegime switched to the unit's regime, and the previous value
  // is restored after.
  const int32_t kept = game.CurrentRegime;
  game.CurrentRegime = regime;
  makeOfficer(u);
  game.CurrentRegime = kept;
  return u;
}

int32_t shq(int32_t regime, int x, int y) {
  const int32_t u = unit(regime, kLand, x, y, 0, {{kRifles, 20}});
  // The unit fills SHQ slot 1 of its regime, with a large supply store.
  game.UnitSHQSlot[u] = 1;
  game.UnitSupply[u] = 2000;
  game.RegimeSHQ[regime][1] = u;
  game.SHQPoolMobCap[regime][1] = 500;
  const std::pair<int32_t, int32_t> pool[] = {{kRifles, 60},  {kLorries, 12},   {kGuns, 6},      {kTanks, 6},
                                              {kFighters, 6}, {kDestroyers, 2}, {kCargoShips, 2}};
  // Pool entries are numbered from 1 in list order, so pool entry 2 holds the lorries that
  // transferFromPool moves.
  int k = 0;
  for (const auto& [type, qty] : pool) {
    ++k;
    game.SHQPoolType[regime][1][k] = type;
    game.SHQPoolQty[regime][1][k] = qty;
  }
  // Every populated hex of the regime is supplied by this SHQ, so paintMap must run before it.
  for (int hx = 1; hx <= kWidth; ++hx)
    for (int hy = 1; hy <= kHeight; ++hy)
      if (game.HexOwner[hx][hy] == regime && game.HexPopulation[hx][hy] > 0) game.HexSupplySHQ[hx][hy] = u;
  return u;
}

int32_t thq(int32_t regime, int x, int y, int32_t shqUnit) {
  const int32_t u = unit(regime, kLand, x, y, shqUnit, {{kRifles, 20}});
  // The THQ is a formation under the SHQ, flagged as a THQ.
  game.UnitIsTHQ[u] = 1;
  return u;
}

// Regime 1 north of the river, regime 2 south of it; `north` mirrors rows.
SweepUnits deploy(int32_t regime, bool north) {
  // Mirrors rows for the south: row(5) becomes 6 and row(2) becomes 9. The two attackers thus face
  // each other across the river at (7,5) and (7,6).
  auto row = [north](int y) { return north ? y : kHeight + 1 - y; };
  SweepUnits s;
  s.shq = shq(regime, 7, row(2));
  s.thq = thq(regime, 7, row(3), s.shq);
  s.attacker = unit(regime, kLand, 7, row(5), s.thq, {{kRifles, 40}, {kTanks, 4}, {kLorries, 4}});
  unit(regime, kLand, 8, row(5), s.thq, {{kRifles, 40}, {kLorries, 4}, {kGuns, 3}});
  unit(regime, kLand, 9, row(5), s.thq, {{kRifles, 30}});
  unit(regime, kLand, 6, row(5), s.thq, {{kRifles, 30}, {kLorries, 3}});
  s.reserve = unit(regime, kLand, 7, row(4), s.thq, {{kRifles, 20}, {kLorries, 4}});
  // The digger sits at column 10, the one river hex left undug.
  s.digger = unit(regime, kLand, 10, row(5), s.thq, {{kRifles, 60}, {kTanks, 2}});
  // Cut off from its headquarters: only air supply reaches it.
  s.cutOff = unit(regime, kLand, 12, row(1), 0, {{kRifles, 10}});
  // The air wing shares the SHQ's hex.
  s.wing = unit(regime, kAir, 7, row(2), s.thq, {{kFighters, 6}, {kTransports, 4}, {kBombers, 4}});
  s.airlifter = unit(regime, kAir, 6, row(3), s.thq, {{kTransports, 6}});
  // Regime 1's fleet sits in Northport at (3,2) and regime 2's in Southport at (3,9).
  s.fleet = unit(regime, kNaval, 3, row(2), s.thq, {{kDestroyers, 2}, {kCargoShips, 2}});
  // The carried formation is placed at (0,0), off the map, and linked as the fleet's cargo.
  game.UnitCargo[s.fleet] = unit(regime, kLand, 0, 0, s.thq, {{kRifles, 10}});
  // The submarines sit in the sea at column 2.
  unit(regime, kNaval, 2, row(4), s.thq, {{kSubs, 2}});
  s.boarder = unit(regime, kLand, 4, row(2), s.thq, {{kRifles, 10}});
  // Each side owns research fields 1 and 2 but not 3.
  for (int f = 1; f <= 2; ++f) game.RegimeResearchOwned[regime][f] = 1;
  return s;
}

void addRegimes() {
  addTestRegime(1, {.colour = 1, .people = 1, .portraitSet = 1, .formationName = "Regiment"});
  addTestRegime(2, {.colour = 4, .people = 2, .portraitSet = 2, .formationName = "Brigade"});
  addTestRegime(3, {.colour = 6, .people = 1, .portraitSet = 3, .formationName = "Legion"});
  for (int32_t a = 1; a <= 3; ++a) {
    game.RegimePP[a] = 100;
    for (int32_t b = 1; b <= 3; ++b) {
      // Regimes 1 and 3 are at peace, and each regime is at peace with itself. Every other pair,
      // including 2 with 3, gets relation 0.
      const bool peace = (a == 1 && b == 3) || (a == 3 && b == 1) || a == b;
      game.RegimeRelation[a][b] = peace ? 1 : 0;
      // Changing relation costs 40 between distinct regimes, and 999 for a regime with itself.
      game.RegimeRelationCost[a][b] = a == b ? 999 : 40;
      game.RegimeRelationTurn[a][b] = 1;
    }
  }
}

// ---- events ------------------------------------------------------------------------

int32_t addEvent(int32_t type, std::initializer_list<std::pair<int, int32_t>> data) {
  // Events are appended after the current EventCount. Each is active from turn 1 to turn 100, with
  // its data written into numbered EventData columns.
  const int32_t e = ++game.EventCount;
  game.EventType[e] = type;
  game.EventStory[e] = "Event " + std::to_string(e);
  game.EventFromTurn[e] = 1;
  game.EventToTurn[e] = 100;
  for (const auto& [field, value] : data) game.EventData[e][field] = value;
  return e;
}

void addEvents() {
  game.BookVarCount = 10;
  // The ten book variables start at their own index, 1 to 10.
  for (int k = 1; k <= game.BookVarCount; ++k) game.BookVar[k] = k;

  const int32_t formation = addEvent(kEventNewFormation, {{1, 7},
                                                          {2, 2},
                                                          {4, kLand},
                                                          {5, 80},
                                                          {6, 50},
                                                          {8, 2},
                                                          {9, 1},
                                                          {10, 1},
                                                          {11, 50},
                                                          {12, 10},
                                                          {13, 1},
                                                          {20, kRifles},
                                                          {21, 15},
                                                          {22, kLorries},
                                                          {23, 2}});
  // This event can fire only once, tied to Hollstadt at (7,2) while regime 1 holds it.
  game.EventOnlyOnce[formation] = 1;
  game.EventX[formation] = 7;
  game.EventY[formation] = 2;
  game.EventXYOwner[formation] = 1;
  game.EventString[formation][1] = "Guards";

  const int32_t points = addEvent(kEventPoliticalPoints, {{1, 2}, {2, 3}});
  // The political points event is given a random chance of 60.
  game.EventRandom100[points] = 60;

  const int32_t book = addEvent(kEventBookVars, {{1, 1}, {2, 5}, {3, 2}, {4, -3}, {5, 3}, {6, 7}, {7, 4}, {8, 9}});
  // This event is limited to book variable 1 and a maximum of 1000.
  game.EventBookVar[book] = 1;
  game.EventBookVarMax[book] = 1000;

  const int32_t choice = addEvent(kEventChoice, {{1, 5}, {6, 2}, {11, 6}, {16, 4}, {30, 1}});
  // The choice event is shown to regime 2, and applies when regime 2 is computer-run.
  game.EventShowReg1[choice] = 2;
  game.EventIfAIRegime[choice] = 2;

  const int32_t diplomacy = addEvent(kEventDiplomacy, {{1, 1}, {2, 3}, {3, 1}, {4, 60}});
  // The diplomacy event depends on war with regime 2 and peace with regime 3, which addRegimes
  // sets up for regime 1.
  game.EventShowReg1[diplomacy] = 1;
  game.EventIfWarWith[diplomacy] = 2;
  game.EventIfPeaceWith[diplomacy] = 3;
  game.EventShowAll[diplomacy] = 1;

  const int32_t winner = addEvent(kEventSetWinner, {{1, 0}});
  // The winner event applies while there is no game winner.
  game.EventNotGameWinner[winner] = 1;
  game.EventShowReg2[winner] = 2;
}

// ---- the person's orders -------------------------------------------------------------

HexXY whereIs(int32_t u, int32_t& slot) {
  // Scans hex by hex and stack slot by stack slot. The out parameter is the loop variable itself,
  // so on return it holds the slot where u was found.
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      for (slot = 1; slot <= kStackSlots; ++slot)
        if (game.HexUnit[x][y][slot] == u) return {x, y};
  // Not found: callers test slot == 0, since the default hex is no map hex.
  slot = 0;
  return {};
}

void select(int x, int y, int32_t slot) {
  game.SelX = x;
  game.SelY = y;
  game.SelSlot = slot;
  int n = 0;
  // Counts occupied stack slots; an off-map hex counts as 0. Slot 0 selects the hex without a
  // unit, which the second click of an order uses.
  for (int s = 1; s <= kStackSlots; ++s)
    if (isMapHex(x, y) && game.HexUnit[x][y][s] > 0) ++n;
  game.SelHexUnits = n;
}

bool ownLiveUnit(int32_t u) { return isUnit(u) && game.UnitRegime[u] == game.CurrentRegime; }

bool emptyOwnLand(HexXY h) {
  // Only stack slot 1 is checked for emptiness.
  return isMapHex(h.x, h.y) && game.HexOwner[h.x][h.y] == game.CurrentRegime && game.HexLandscape[h.x][h.y] != kSea &&
         game.HexUnit[h.x][h.y][1] == 0;
}

// Moves the reserve formation one hex as a person would.
bool moveReserve(int32_t u) {
  int32_t slot = 0;
  const HexXY from = whereIs(u, slot);
  if (!ownLiveUnit(u) || slot == 0) return false;
  for (int side = 1; side <= kHexSides; ++side) {
    const HexXY to = getHexNeighbour(from.x, from.y, side);
    if (!emptyOwnLand(to)) continue;
    select(from.x, from.y, slot);
    // The first click, with the unit selected, opens a move order for it; the second click at the
    // destination carries it out.
    clickMove();
    if (game.OrderMove != u) return false;
    select(to.x, to.y, 0);
    clickMove();
    // Only the first empty own-land neighbour is tried. A failed move there ends the attempt
    // without trying other sides.
    return game.HexUnit[to.x][to.y][1] == u;
  }
  return false;
}

// Every own land formation beside the target joins, so that the attack
// comes from more than one side where it can.
bool attack(int32_t target, BattleRecorder& report) {
  int32_t tSlot = 0;
  const HexXY t = whereIs(target, tSlot);
  if (!isUnit(target) || tSlot == 0) return false;
  // Selects the target hex and opens an attack order on it.
  select(t.x, t.y, 1);
  clickAttack();
  if (game.OrderAttack != 1) return false;
  HexXY from{};
  for (int side = 1; side <= kHexSides; ++side) {
    const HexXY n = getHexNeighbour(t.x, t.y, side);
    if (!isMapHex(n.x, n.y)) continue;
    for (int32_t s = 1; s <= kStackSlots; ++s) {
      const int32_t u = game.HexUnit[n.x][n.y][s];
      // HQ and SHQ formations, non-land units and other regimes' units are skipped. Each remaining
      // neighbour is added to the attack through Picture2_Click.
      if (!ownLiveUnit(u) || game.UnitTheater[u] != kLand || game.UnitIsTHQ[u] != 0 || game.UnitSHQSlot[u] != 0)
        continue;
      select(n.x, n.y, s);
      Picture2_Click();
      from = n;
    }
  }
  // AttackerCount at least 1 means at least one formation joined.
  const bool joined = game.AttackerCount >= 1;
  // The report's opened count is taken before the attack, so a new battle report shows the attack
  // was fought.
  const int opened = report.opened;
  // Command8_Click runs the attack with the last joining hex selected.
  select(from.x, from.y, 0);
  Command8_Click(report);
  return joined && report.opened > opened;
}

int buy() {
  int made = 0;
  auto press = [&](HexXY at, void (NewUnitRules::*button)()) {
    if (!isMapHex(at.x, at.y)) return;
    select(at.x, at.y, 0);
    // Sums the unit indices in the first three stack slots. A new unit adds a positive index, so a
    // changed sum shows one was made.
    const int32_t before = game.HexUnit[at.x][at.y][1] + game.HexUnit[at.x][at.y][2] + game.HexUnit[at.x][at.y][3];
    NewUnitRules& dialog = newUnitDialog();
    // If NewCommand fails at this hex, nothing is bought there.
    if (!dialog.NewCommand()) return;
    (dialog.*button)();
    const int32_t after = game.HexUnit[at.x][at.y][1] + game.HexUnit[at.x][at.y][2] + game.HexUnit[at.x][at.y][3];
    if (after != before) ++made;
  };
  // All four hexes lie on regime 1's side of the map, north of the river.
  press({5, 3}, &NewUnitRules::Command1_Click);   // a land formation
  press({3, 2}, &NewUnitRules::Command5_Click);   // a fleet in the port
  press({6, 2}, &NewUnitRules::Command6_Click);   // an air wing
  press({10, 3}, &NewUnitRules::Command2_Click);  // a THQ
  return made;
}

// Moves lorries from the SHQ's pool into the THQ through the transfer dialog.
bool transferFromPool(int32_t giver, int32_t receiver, BattleReport& report) {
  int32_t gSlot = 0;
  int32_t rSlot = 0;
  const HexXY g = whereIs(giver, gSlot);
  const HexXY r = whereIs(receiver, rSlot);
  if (!ownLiveUnit(giver) || !ownLiveUnit(receiver) || gSlot == 0 || rSlot == 0) return false;
  select(g.x, g.y, gSlot);
  clickTransfer();
  // OrderTransfer stays 0 when the giver cannot start a transfer.
  if (game.OrderTransfer == 0) return false;
  select(r.x, r.y, rSlot);
  Command8_Click(report);
  TransferRules& dialog = transferDialog();
  // If the dialog lists nothing, it is cancelled and dotransfer2 still runs before returning
  // false.
  if (dialog.List1.empty()) {
    dialog.Command3_Click();
    dotransfer2();
    return false;
  }
  const int32_t before = game.UnitMobQty[receiver];
  // The lorries of pool slot 2 into the receiver's empty mobile class.
  dialog.Command2_Click(2);
  // At most 3 lorries are moved; for example, TR_2a 12 gives 3 and TR_2a 2 gives 2.
  dialog.HScroll2_Change(dialog.TR_2a < 3 ? dialog.TR_2a : 3);
  const bool closed = dialog.Command1_Click();
  // If Command1_Click does not close the dialog, it is cancelled so no transfer stays open.
  if (!closed) dialog.Command3_Click();
  // dotransfer2 runs on both paths.
  dotransfer2();
  return game.UnitMobQty[receiver] != before;
}

// Flies supplies from the air transport wing to the cut-off formation.
bool supplyByAir(int32_t wing, int32_t receiver, BattleReport& report) {
  int32_t wSlot = 0;
  int32_t rSlot = 0;
  const HexXY w = whereIs(wing, wSlot);
  const HexXY r = whereIs(receiver, rSlot);
  if (!ownLiveUnit(wing) || !ownLiveUnit(receiver) || wSlot == 0 || rSlot == 0) return false;
  select(w.x, w.y, wSlot);
  clickAirSupply();
  if (game.OrderAirSupply != 1) return false;
  select(r.x, r.y, rSlot);
  const AirOrderEnd end = airSupplyOrder(report);
  // A pending order is cancelled, so no air order stays open for later steps.
  if (end == AirOrderEnd::Pending) DoCancel(report);
  return end == AirOrderEnd::Done;
}

// The fleet lands its formation in the port, and another formation of the
// regime boards it from beside the port.
bool unloadAndLoad(int32_t fleet, int32_t boarding) {
  int32_t fSlot = 0;
  int32_t bSlot = 0;
  const HexXY f = whereIs(fleet, fSlot);
  if (!ownLiveUnit(fleet) || fSlot == 0) return false;
  const int32_t cargo = game.UnitCargo[fleet];
  select(f.x, f.y, fSlot);
  clickUnload();
  // The unload counts only if the fleet's cargo is cleared and the cargo unit still exists.
  if (game.UnitCargo[fleet] != 0 || !isUnit(cargo)) return false;
  const HexXY b = whereIs(boarding, bSlot);
  if (!ownLiveUnit(boarding) || bSlot == 0) return false;
  // The fleet is selected again because the unload changed the selection.
  select(f.x, f.y, fSlot);
  clickLoad();
  if (game.OrderLoad != 1) return false;
  select(b.x, b.y, bSlot);
  // The previous selection is also set to the boarder's hex, alongside the current one, before
  // loadOrder runs.
  game.PrevSelX = b.x;
  game.PrevSelY = b.y;
  const FleetOrderEnd end = loadOrder();
  if (end == FleetOrderEnd::Pending) {
    // A throwaway report is used here, since this order has none of its own.
    BattleRecorder report;
    DoCancel(report);
  }
  return game.UnitCargo[fleet] == boarding;
}

// The formation takes the newest THQ of its regime as its headquarters.
bool changeCommand(int32_t formation) {
  int32_t fSlot = 0;
  const HexXY f = whereIs(formation, fSlot);
  if (!ownLiveUnit(formation) || fSlot == 0) return false;
  int32_t newHQ = 0;
  // Picks the highest-numbered own THQ other than the formation's current HQ; 0 when there is
  // none.
  for (int32_t u = 1; u <= game.UnitCount; ++u)
    if (ownLiveUnit(u) && game.UnitIsTHQ[u] > 0 && u != game.UnitHQ[formation]) newHQ = u;
  int32_t hSlot = 0;
  const HexXY h = whereIs(newHQ, hSlot);
  if (newHQ == 0 || hSlot == 0) return false;
  select(f.x, f.y, fSlot);
  clickChangeCommand();
  if (game.OrderChangeCommand != 1) return false;
  select(h.x, h.y, hSlot);
  changeCommandOrder();
  // The order flag is cleared afterwards, so the next step starts with no change-command order
  // open.
  game.OrderChangeCommand = 0;
  return game.UnitHQ[formation] == newHQ;
}

// The formation builds up its fortification on the side facing the enemy's bank.
bool digIn(int32_t formation) {
  int32_t fSlot = 0;
  const HexXY f = whereIs(formation, fSlot);
  if (!ownLiveUnit(formation) || fSlot == 0) return false;
  for (int side = 1; side <= kHexSides; ++side) {
    const HexXY n = getHexNeighbour(f.x, f.y, side);
    // Only the first side whose neighbour is on the map and not owned by the current regime is
    // tried. For the digger at (10,5), that is a regime 2 hex across the river.
    if (!isMapHex(n.x, n.y) || game.HexOwner[n.x][n.y] == game.CurrentRegime) continue;
    const int32_t before = game.HexEntrench[f.x][f.y][side];
    select(f.x, f.y, fSlot);
    clickEntrench();
    if (game.OrderEntrench <= 0) return false;
    select(n.x, n.y, 0);
    clickEntrench();
    // If the second click leaves the order open, endEntrenchment finishes it.
    if (game.OrderEntrench > 0) endEntrenchment();
    return game.HexEntrench[f.x][f.y][side] != before;
  }
  return false;
}

// Sends the air wing against the target formation as an interdiction.
bool strike(int32_t wing, int32_t target, BattleReport& report) {
  int32_t wSlot = 0;
  int32_t tSlot = 0;
  const HexXY w = whereIs(wing, wSlot);
  const HexXY t = whereIs(target, tSlot);
  if (!ownLiveUnit(wing) || !isUnit(target) || wSlot == 0 || tSlot == 0) return false;
  select(w.x, w.y, wSlot);
  clickInterdict();
  if (game.OrderInterdict != 1) return false;
  select(t.x, t.y, tSlot);
  const AirOrderEnd end = interdictionOrder(report);
  // As in supplyByAir, a pending order is cancelled.
  if (end == AirOrderEnd::Pending) DoCancel(report);
  return end == AirOrderEnd::Done;
}

}  // namespace

SweepUnits buildSweepScenario() {
  resetUnitTestGame(kWidth, kHeight);
  // Engine variables are reset to their defaults before anything else reads them.
  initEngineVars();
  game.MapWidth = kWidth;
  game.MapHeight = kHeight;
  addRegimes();
  addTypes();
  // The map is painted before deploy, because shq reads hex owners and populations.
  paintMap();
  const SweepUnits north = deploy(1, true);
  const SweepUnits south = deploy(2, false);
  const int32_t eastSHQ = shq(3, 13, 2);
  unit(3, kLand, 13, 3, eastSHQ, {{kRifles, 20}, {kLorries, 2}});
  addEvents();
  game.GameEndPop = 100000;
  game.FogOfWar = 1;
  // Turn 0 with CurrentRegime 0 marks a fresh game, so playSweepRounds starts it with doNextTurn.
  game.Turn = 0;
  game.CurrentRegime = 0;
  game.EditMode = 0;
  for (int32_t u = 1; u <= game.UnitCount; ++u)
    if (game.UnitRegime[u] > 0) updateUnitStats(u);
  SweepUnits units = north;
  // Regime 1's units are returned, with regime 2's front attacker as the target of attack and
  // strike.
  units.target = south.attacker;
  return units;
}

OrdersCarriedOut givePersonOrders(const SweepUnits& units) {
  BattleRecorder report;
  OrdersCarriedOut done;
  // Moving the reserve runs first, so it frees its hex before the attack gathers units.
  done.moved = moveReserve(units.reserve);
  done.attacked = attack(units.target, report);
  const int32_t points = game.RegimePP[game.CurrentRegime];
  done.bought = buy();
  // The political points before and after buying give the price paid for the units made.
  done.paid = points - game.RegimePP[game.CurrentRegime];
  done.transferred = transferFromPool(units.shq, units.thq, report);
  done.struck = strike(units.wing, units.target, report);
  done.suppliedByAir = supplyByAir(units.airlifter, units.cutOff, report);
  done.dugIn = digIn(units.digger);
  // Dig-in runs before the change of command on the same formation, while it still has its first
  // HQ.
  done.changedCommand = changeCommand(units.digger);
  done.unloadedAndLoaded = unloadAndLoad(units.fleet, units.boarder);
  return done;
}

OrdersCarriedOut playSweepRounds(Players players, const SweepUnits& units, int rounds) {
  // Every regime up to kMaxRegimes starts as a computer player.
  for (int32_t r = 1; r <= kMaxRegimes; ++r) game.RegimeAI[r] = 1;
  if (players == Players::PersonAndComputer) game.RegimeAI[1] = 0;
  // The default set's portraits, which the graphics set gives a game.
  for (int p = 1; p <= 30; ++p) game.PortraitSet[p] = 1 + (p - 1) / 10;

  OrdersCarriedOut first;
  bool firstOrders = true;
  // One round is one turn per regime in use; for example, 2 rounds with 3 regimes give 6 turns.
  const int turns = rounds * game.RegimeCount;
  for (int t = 0; t < turns; ++t) {
    // The very first step of a fresh game starts it with doNextTurn. Every other step ends the
    // current regime's turn with pubendturn.
    if (t == 0 && game.Turn == 0)
      doNextTurn();
    else
      pubendturn();
    // Orders are given only on regime 1's turns when a person plays it.
    if (game.CurrentRegime == 1 && game.RegimeAI[1] == 0) {
      const OrdersCarriedOut done = givePersonOrders(units);
      if (firstOrders) first = done;
      firstOrders = false;
    }
  }
  // Only the first turn's record is returned. When regime 1 is computer-run, this is a default
  // OrdersCarriedOut.
  return first;
}
