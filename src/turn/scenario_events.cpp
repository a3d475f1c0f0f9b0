#include "turn/scenario_events.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/numbers.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/sort_list.h"
#include "state/make_units.h"
#include "state/relations.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

namespace {

// Event fields come from scenario files that anyone may write: every number
// used to index a table is checked first, and a test that would need an
// index outside its table fails.
bool isBookVarIndex(int32_t v) { return v >= 1 && v <= kLastEventBookVar; }

int32_t& data(int32_t e, int32_t field) { return game.EventData[e][field]; }

bool isRandomName(const std::string& s) {
  if (s.size() != 6) return false;
  std::string lower;
  for (unsigned char c : s) lower.push_back(static_cast<char>(std::tolower(c)));
  return lower == "random";
}

// War (wanted 0) or peace (wanted 1) between the event's first regime and
// `other`. A recent relation also needs the stamp of the round just ended;
// a relation stamped with `timelessStamp` dates from the scenario's making.
bool relationTestPasses(int32_t e, int32_t other, int32_t wanted, int32_t timelessStamp) {
  const int32_t r1 = game.EventShowReg1[e];
  if (r1 == 0) return false;
  if (!isRegime(r1) || !isRegime(other)) return false;
  if (game.RegimeRelation[r1][other] != wanted) return false;
  if (game.EventDipLastTurn[e] > 0) {
    if (game.Turn == 1) return false;
    const int32_t stamp = game.RegimeRelationTurn[r1][other];
    if (stamp < int64_t{game.Turn} - 1 && stamp != timelessStamp) return false;
  }
  return true;
}

bool conditionsHold(int32_t e) {
  bool pass = true;

  if (game.EventIfWarWith[e] > 0 && !relationTestPasses(e, game.EventIfWarWith[e], 0, 0)) pass = false;
  if (game.EventIfPeaceWith[e] > 0 && !relationTestPasses(e, game.EventIfPeaceWith[e], 1, 1)) pass = false;

  if (game.EventIfAIRegime[e] > 0) {
    const int32_t r = game.EventIfAIRegime[e];
    if (!isRegime(r) || game.RegimeAI[r] == 0) pass = false;
  }

  if (game.EventBookVar[e] > 0) {
    if (!isBookVarIndex(game.EventBookVar[e])) {
      pass = false;
    } else {
      const int32_t v = game.BookVar[game.EventBookVar[e]];
      if (game.EventBookVarMin[e] > 0 && v < game.EventBookVarMin[e]) pass = false;
      if (game.EventBookVarMax[e] > 0 && v > game.EventBookVarMax[e]) pass = false;
    }
  }

  if (game.EventFromTurn[e] > 0 && game.Turn < game.EventFromTurn[e]) pass = false;
  if (game.EventToTurn[e] > 0 && game.Turn > game.EventToTurn[e]) pass = false;
  if (game.EventGameWinner[e] > 0 && game.GameWinner != game.EventGameWinner[e]) pass = false;
  if (game.EventNotGameWinner[e] > 0 && game.GameWinner == game.EventNotGameWinner[e]) pass = false;
  if (game.EventOnlyOnce[e] > 0 && game.EventFiredTurn[e] > 0) pass = false;

  if (game.EventX[e] > 0 && game.EventY[e] > 0) {
    if (!isMapHex(game.EventX[e], game.EventY[e]) ||
        game.HexOwner[game.EventX[e]][game.EventY[e]] != game.EventXYOwner[e])
      pass = false;
  }

  // The draw is made even after a failed test, so that the sequence of draws
  // does not depend on the other conditions.
  if (game.EventRandom100[e] > 0) {
    const int32_t r = floorToInt(100.0 * rnd());
    if (r > game.EventRandom100[e]) pass = false;
  }
  return pass;
}

// The new formation's fields in the event's data: theater, readiness,
// experience, and type and quantity of troop slots 1..4.
constexpr int32_t kTheaterField = 4;
constexpr int32_t kReadinessField = 5;
constexpr int32_t kXPField = 6;
constexpr int32_t kRegimeField = 13;
constexpr int32_t kFirstSlotField = 20;
constexpr int32_t slotTypeField(int slot) { return kFirstSlotField + 2 * (slot - 1); }
constexpr int32_t slotQtyField(int slot) { return slotTypeField(slot) + 1; }

// Readiness is a percentage; experience grows no further than 150.
constexpr int32_t kMaxEventReadiness = 100;
constexpr int32_t kMaxEventXP = 150;

bool regimeNumber(int32_t v) { return v >= 0 && v <= kMaxRegimes; }
bool bookVarNumber(int32_t v) { return v >= 0 && v <= kLastEventBookVar; }

bool newFormationFieldFits(int32_t field, int32_t value) {
  switch (field) {
    case kTheaterField: return value >= kLand && value <= kAir;
    case kReadinessField: return value >= 0 && value <= kMaxEventReadiness;
    case kXPField: return value >= 0 && value <= kMaxEventXP;
    case kRegimeField: return regimeNumber(value);
    default: break;
  }
  for (int slot = 1; slot <= kTroopSlots; ++slot) {
    // Slot k holds troops of class k; 0 leaves it empty.
    if (field == slotTypeField(slot))
      return value == 0 || (value >= 1 && value <= std::clamp(game.TypeCount, 0, kMaxTypes) &&
                            game.TypeClass[value] == slot);
    if (field == slotQtyField(slot)) return value >= 0;
  }
  return true;
}

bool unitFieldsFit(int32_t e) {
  for (int32_t k = 1; k <= kMaxEventData; ++k)
    if (k != kRegimeField && !newFormationFieldFits(k, data(e, k))) return false;
  return true;
}

// Where a new formation may stand: not among another regime's units.
bool takesFormation(int32_t x, int32_t y, int32_t regime, int32_t slot) {
  return game.HexUnit[x][y][slot] == 0 && !holdsOtherRegime(x, y, regime);
}

// Returns false when the formation found no place; the event then does not fire.
bool newFormation(int32_t e) {
  const int32_t x = data(e, 1);
  const int32_t y = data(e, 2);
  const int32_t g = data(e, 13);
  // A hex off the map or a receiving regime that is not in the game would put
  // a formation where no rule can reach it.
  if (!onMap(x, y) || g < 1 || g > std::min(game.RegimeCount, kMaxRegimeIndex)) return false;
  // Unit fields the tables cannot name or the file cannot keep would make a
  // formation that breaks the game's rules or every later save.
  if (!unitFieldsFit(e)) return false;

  int32_t fx = 0;
  int32_t fy = 0;
  auto isBarren = [](int32_t nx, int32_t ny) {
    return game.HexLandscape[nx][ny] == kSea || game.HexLandscape[nx][ny] == kMountains;
  };

  if (game.HexOwner[x][y] == g) {
    if (takesFormation(x, y, g, 3)) {
      fx = x;
      fy = y;
    } else {
      for (int32_t dir = 1; dir <= 6 && fx == 0; ++dir) {
        const HexXY n = getHexNeighbour(x, y, dir);
        if (n.x > 0 && n.y > 0 && takesFormation(n.x, n.y, g, 3) && !isBarren(n.x, n.y)) {
          fx = n.x;
          fy = n.y;
        }
      }
    }
  } else if (data(e, 14) == 1) {
    if (takesFormation(x, y, g, 1)) {
      fx = x;
      fy = y;
    } else {
      for (int32_t dir = 1; dir <= 6 && fx == 0; ++dir) {
        const HexXY n = getHexNeighbour(x, y, dir);
        if (n.x > 0 && n.y > 0 && takesFormation(n.x, n.y, g, 1) && !isBarren(n.x, n.y)) {
          fx = n.x;
          fy = n.y;
        }
      }
    }
    if (fx > 0) {
      game.HexOwner[fx][fy] = g;
      if (game.HexSupplySHQ[fx][fy] > 0) game.HexSupplySHQ[fx][fy] = 0;
    }
  } else {
    return false;
  }
  if (fx == 0) return false;

  const int32_t keptRegime = game.CurrentRegime;
  game.CurrentRegime = g;
  game.SelX = fx;
  game.SelY = fy;
  const int32_t u = makeFormation(data(e, 4));
  game.CurrentRegime = keptRegime;
  // With the unit table full no formation was made; the event still fires.
  if (!isUnit(u)) return true;

  game.UnitReadiness[u] = data(e, 5);
  game.UnitXP[u] = data(e, 6);
  game.UnitName[u] = game.EventString[e][1];

  const int32_t o = game.UnitOfficer[u];
  if (isOfficer(o)) {
    const std::string& officerName = game.EventString[e][2];
    if (officerName.size() >= 2 && !isRandomName(officerName)) game.OfficerName[o] = officerName;
    game.OfficerLandSkill[o] = data(e, 8);
    game.OfficerAirSkill[o] = data(e, 9);
    game.OfficerSeaSkill[o] = data(e, 10);
    game.OfficerRetreat[o] = data(e, 11);
    game.OfficerFame[o] = data(e, 12);
    if (data(e, 7) > 0 && data(e, 7) <= kMaxPortraits) game.OfficerPortrait[o] = data(e, 7);
  }

  game.UnitRegime[u] = g;
  for (int slot = 1; slot <= kTroopSlots; ++slot) {
    const TroopSlot troops = troopSlot(u, slot);
    *troops.type = data(e, slotTypeField(slot));
    *troops.qty = data(e, slotQtyField(slot));
  }

  // The nearest tactical headquarters of the regime on the grid, the first
  // met in map order among equals.
  clearSortList();
  for (int32_t hx = 1; hx <= game.MapWidth; ++hx)
    for (int32_t hy = 1; hy <= game.MapHeight; ++hy)
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t h = game.HexUnit[hx][hy][s];
        if (isUnit(h) && game.UnitRegime[h] == g && game.UnitIsTHQ[h] > 0)
          addToSortList(h, 0, 100 - (std::abs(hx - fx) + std::abs(hy - fy)));
      }
  if (game.SortItemA[1] > 0) game.UnitHQ[u] = game.SortItemA[1];
  return true;
}

int32_t saturatedSum(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

void addToBookVar(int32_t v, int32_t amount) {
  if (isBookVarIndex(v)) game.BookVar[v] = saturatedSum(game.BookVar[v], amount);
}

void applyAction(int32_t e, bool& pass) {
  switch (game.EventType[e]) {
    case kEventNewFormation:
      if (!newFormation(e)) pass = false;
      break;
    case kEventPoliticalPoints: {
      const int32_t r = data(e, 1);
      if (isRegime(r)) {
        const int64_t total = int64_t{game.RegimePP[r]} + data(e, 2);
        game.RegimePP[r] = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
      }
      break;
    }
    case kEventBookVars:
      if (data(e, 1) > 0) addToBookVar(data(e, 1), data(e, 2));
      if (data(e, 3) > 0) addToBookVar(data(e, 3), data(e, 4));
      if (data(e, 5) > 0 && isBookVarIndex(data(e, 5))) game.BookVar[data(e, 5)] = data(e, 6);
      if (data(e, 7) > 0 && isBookVarIndex(data(e, 7))) game.BookVar[data(e, 7)] = data(e, 8);
      break;
    case kEventChoice: {
      const int32_t r = game.EventShowReg1[e];
      if (isRegime(r) && game.RegimeAI[r] > 0) applyEventChoice(e, data(e, 30));
      break;
    }
    case kEventDiplomacy: {
      const int32_t a = data(e, 1);
      const int32_t b = data(e, 2);
      if (isRegime(a) && isRegime(b)) {
        const int32_t relation = storedRelation(data(e, 3));
        game.RegimeRelation[a][b] = relation;
        game.RegimeRelationTurn[a][b] = game.Turn;
        game.RegimeRelationCost[a][b] = data(e, 4);
        game.RegimeRelation[b][a] = relation;
        game.RegimeRelationTurn[b][a] = game.Turn;
        game.RegimeRelationCost[b][a] = data(e, 4);
      }
      break;
    }
    case kEventSetWinner:
      if (isRegime(data(e, 1))) game.GameWinner = data(e, 1);
      break;
    default:
      // Load file acts when shown; other numbers are stories without action.
      break;
  }
}

}  // namespace

bool eventDataFits(int32_t type, int32_t field, int32_t value) {
  switch (type) {
    case kEventNewFormation:
      return newFormationFieldFits(field, value);
    case kEventPoliticalPoints:
    case kEventSetWinner:
      return field != 1 || regimeNumber(value);
    case kEventBookVars:
      return (field != 1 && field != 3 && field != 5 && field != 7) || bookVarNumber(value);
    case kEventChoice:
      return !((field >= 1 && field <= 5) || (field >= 11 && field <= 15)) || bookVarNumber(value);
    case kEventDiplomacy:
      if (field == 1 || field == 2) return regimeNumber(value);
      if (field == 3) return value == kRelationWar || value == kRelationPeace;
      return true;
    default:
      return true;
  }
}

void doScenarioEvents() {
  const int32_t count = std::clamp(game.EventCount, 0, kMaxEvents);
  for (int32_t e = 1; e <= count; ++e) {
    if (game.EventStory[e].size() < 2) continue;
    bool pass = conditionsHold(e);
    if (pass) applyAction(e, pass);
    if (pass) game.EventFiredTurn[e] = game.Turn;
  }
}

void applyEventChoice(int32_t event, int32_t choice) {
  if (event < 1 || event > kMaxEvents) return;
  const int32_t k = choice == 0 ? 1 : choice;
  // D(k + 15) must exist in the 30 data fields.
  if (k < 1 || k > kMaxEventData - 15) return;
  if (data(event, k) > 0) addToBookVar(data(event, k), data(event, k + 5));
  if (data(event, k + 10) > 0) addToBookVar(data(event, k + 10), data(event, k + 15));
}
