/*
 * Builds the Status reports as lists of text lines from the global game state, always for the
 * regime whose turn it is, and keeps which report was last chosen. The three report buttons set
 * opt17 and rebuild through DoStatus, which picks the builder. The shared helpers clamp map sizes
 * and check indexes so that table reads stay inside the arrays. The exit step lets pending events
 * run, then shows the info panel for the selected hex.
 */
#include "dialogs/status_rules.h"

#include <algorithm>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"
#include "turn/town_yield.h"

namespace {

// Every troop line starts with these 68 full stops, so the counts begin at one column whether they
// sit under a THQ or a unit.
const std::string kTroopLead(68, '.');

int32_t regime() { return regimeRow(game.CurrentRegime); }

// Clamped to 0..kMaxMap, so a loop from 1 to the size never reads past the hex tables and a
// negative size runs no iterations.
int32_t mapWidth() { return std::clamp(game.MapWidth, 0, kMaxMap); }
int32_t mapHeight() { return std::clamp(game.MapHeight, 0, kMaxMap); }

// A number outside the tables reads entry 0 instead, so any number still yields a string.
const std::string& unitName(int32_t u) { return game.UnitName[isUnit(u) ? u : 0]; }
const std::string& typeName(int32_t t) { return game.TypeName[isType(t) ? t : 0]; }

int32_t shqInSlot(int32_t slot) { return game.RegimeSHQ[regime()][slot]; }

// Units of the regime directly under headquarters hq, by unit number.
template <class F>
void forEachUnder(int32_t hq, F&& f) {
  // Scans every unit number, so lines come in unit-number order and each nested call scans all
  // units again.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] == game.CurrentRegime && game.UnitHQ[u] == hq) f(u);
}

void troopLines(std::vector<std::string>& lines, int32_t unit) {
  for (int slot = 1; slot <= kTroopSlots; ++slot) {
    const int32_t qty = slotQty(unit, slot);
    if (qty > 0) lines.push_back(kTroopLead + numberText(qty) + "x " + typeName(slotType(unit, slot)));
  }
}

// Setting 0 gives political points and -1 only the supply above the base yield (yield 10 with
// multiplier 3 gives 20). Any other value is a type: population over the type's cost, scaled by
// the undamaged share, so population 1000, cost 50, damage 20 gives 1000/50*80/100 = 16. An
// invalid type or a cost below 1 gives 0.
std::string productionLine(int32_t x, int32_t y) {
  const double p = game.HexPopulation[x][y];
  const int32_t k = game.HexProdSetting[x][y];
  const std::string& n = game.HexName[x][y];
  if (k == 0)
    return n + " produces " + plainNumberText(floorToInt(townPoliticalYield(p))) +
           " Political Point(s)";
  if (k == -1) {
    const double supply = townSupplyYield(p);
    return n + " produces " +
           plainNumberText(floorToInt(supply * engineVar(Ev::SupplyProductionMultiplier) - supply)) +
           " Extra Supply Points";
  }
  const int32_t cost = isType(k) ? game.TypeCost[k] : 0;
  const double made = cost < 1 ? 0.0 : p / cost * (100 - game.HexDamage[x][y]) / 100;
  return n + " produces " + plainNumberText(floorToInt(made)) + "x " + typeName(k);
}

// A town's supply to its headquarters, worked as the turn works it.
int64_t townSupplyPoints(int32_t x, int32_t y) {
  // Damage scales the population before the yield is taken, so population 1000 at damage 25 yields
  // as 750; a town set to -1 multiplies the whole yield, saturating instead of overflowing.
  int64_t points = floorToInt(townSupplyYield(game.HexPopulation[x][y] / 100.0 * (100 - game.HexDamage[x][y])));
  if (game.HexProdSetting[x][y] == -1) points = saturatingMul(points, engineVar(Ev::SupplyProductionMultiplier));
  return points;
}

bool ownTown(int32_t x, int32_t y) {
  return game.HexOwner[x][y] == game.CurrentRegime && game.HexPopulation[x][y] >= 1;
}

void supplyBlock(std::vector<std::string>& lines, int32_t slot, int32_t h) {
  int64_t input = 0;
  int64_t output = 0;
  lines.insert(lines.end(), {"", "SHQ: " + unitName(h), "", "IS SUPPLIED BY THE FOLLOWING TOWNS: "});
  for (int32_t x = 1; x <= mapWidth(); ++x)
    for (int32_t y = 1; y <= mapHeight(); ++y) {
      if (!ownTown(x, y) || game.HexSupplySHQ[x][y] != h) continue;
      // A cost of 999 or more marks the slot as not reaching the town; a port X of -1 also leaves
      // the town out of the input.
      if (game.HexSHQSupplyCost[x][y][slot] >= 999 || game.HexSHQPortX[x][y][slot] == -1) continue;
      const int64_t points = townSupplyPoints(x, y);
      input = saturatingAdd(input, points);
      lines.push_back("... " + plainNumberText(points) + " SUPPLY POINTS by the town: " + game.HexName[x][y] + "(" +
                      plainNumberText(x) + "," + plainNumberText(y) + ")");
    }
  lines.insert(lines.end(), {"", "HAS SUPPLIED THE FOLLOWING UNITS THIS TURN: "});
  // Output counts two levels: each THQ directly under the SHQ, and each unit directly under that
  // THQ.
  forEachUnder(h, [&](int32_t t) {
    lines.push_back("");
    lines.push_back("... " + plainNumberText(game.UnitSupplyPoints[t]) + " SUPPLY POINTS FOR THQ: " + unitName(t));
    output = saturatingAdd(output, game.UnitSupplyPoints[t]);
    forEachUnder(t, [&](int32_t u) {
      lines.push_back("... " + plainNumberText(game.UnitSupplyPoints[u]) + " SUPPLY POINTS FOR: " + unitName(u));
      output = saturatingAdd(output, game.UnitSupplyPoints[u]);
    });
  });
  lines.insert(lines.end(), {"", "SHQ INPUT = " + plainNumberText(input) + "     SHQ OUTPUT = " + plainNumberText(output),
                             "", ""});
}

}  // namespace

std::vector<std::string> dostatusHex() {
  const int32_t x = game.SelX, y = game.SelY;
  // Checked against the table bound, not the map size; outside it the report is the single message
  // line.
  if (x < 1 || y < 1 || x > kMaxMap || y > kMaxMap) return {"No hex selected before going to status report."};
  std::vector<std::string> lines{"HEX STATUS " + numberText(x) + "," + numberText(y)};
  for (int32_t s = 1; s <= kMaxSHQSlots; ++s) {
    const int32_t cost = game.HexSHQSupplyCost[x][y][s];
    if (cost >= 999) continue;
    lines.push_back("");
    lines.push_back("Hex is supplied by " + unitName(shqInSlot(s)));
    lines.push_back("   -distance: " + numberText(cost));
    const int32_t portX = game.HexSHQPortX[x][y][s];
    const int32_t portY = game.HexSHQPortY[x][y][s];
    // A positive port X names the port, with an empty name when the coordinates fall outside the
    // tables; -1 prints the penalty line and 0 prints nothing.
    if (portX > 0)
      lines.push_back("   -supply entered through port: " +
                      (portX <= kMaxMap && portY >= 0 && portY <= kMaxMap ? game.HexName[portX][portY] : std::string{}));
    else if (portX == -1)
      lines.push_back("   -supply did not enter through port (50% penalty)");
  }
  return lines;
}

std::vector<std::string> dostatusOOB() {
  std::vector<std::string> lines{"YOUR ORDER OF BATTLE: (OOB)"};
  for (int32_t s = 1; s <= kMaxSHQSlots; ++s) {
    const int32_t h = shqInSlot(s);
    if (h <= 0) continue;
    lines.push_back("");
    lines.push_back("SHQ: " + unitName(h));
    forEachUnder(h, [&](int32_t t) {
      lines.push_back("......THQ: " + unitName(t));
      troopLines(lines, t);
      forEachUnder(t, [&](int32_t u) {
        lines.push_back("............: " + unitName(u));
        troopLines(lines, u);
      });
    });
  }
  return lines;
}

std::vector<std::string> dostatusSupply() {
  std::vector<std::string> lines{"CURRENT PRODUCTION:"};
  // Towns are listed column by column: every y for x = 1, then for x = 2.
  for (int32_t x = 1; x <= mapWidth(); ++x)
    for (int32_t y = 1; y <= mapHeight(); ++y)
      if (ownTown(x, y)) lines.push_back(productionLine(x, y));
  lines.insert(lines.end(), {"", "YOUR SUPPLY SYSTEM:"});
  for (int32_t s = 1; s <= kMaxSHQSlots; ++s)
    if (const int32_t h = shqInSlot(s); h > 0) supplyBlock(lines, s, h);
  return lines;
}

void StatusRules::DoStatus() {
  List1.clear();
  // 0 becomes 1, so the first opening shows the hex report; any value besides 2 and 3 also falls
  // to it.
  if (opt17 == 0) opt17 = 1;
  switch (opt17) {
    case 2: List1 = dostatusOOB(); break;
    case 3: List1 = dostatusSupply(); break;
    default: List1 = dostatusHex(); break;
  }
}

void StatusRules::Command1_Click() {
  opt17 = 1;
  DoStatus();
}

void StatusRules::Command2_Click() {
  opt17 = 2;
  DoStatus();
}

void StatusRules::Command3_Click() {
  opt17 = 3;
  DoStatus();
}

void StatusRules::Command4_Click() {
  // Pending events are handled before the info panel for the selected hex is shown.
  frontend().processEvents();
  showInfoPanel(game.SelX, game.SelY);
}

StatusRules& statusDialog() {
  static StatusRules dialog;
  return dialog;
}
