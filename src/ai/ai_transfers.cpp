/*
 * Moves surplus troops between the current regime's strategic headquarters. For each pool slot it
 * compares the stock with what the towns that headquarters supplies produce of that type. A
 * surplus goes to the best-scoring other own headquarters within supply reach whose pool can hold
 * the type. Producing towns and zone importance are gathered once before the map walk. The shared
 * Order and Sel hex fields must name the giver and the receiver before the transfer runs.
 */
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ai/ai_economy.h"
#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/pool_helpers.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "state/sort_list.h"
#include "state/type_attributes.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"

namespace {

// Supply-range cost from the giver's hex at or above which a receiver is out of reach.
constexpr int16_t kTransferReach = 50;

// Troops of class 2 in the land or naval theater are never sent from a pool.
bool isTransport(int32_t type) {
  const int32_t t = typeTheaterOf(type);
  return typeClassOf(type) == 2 && (t == kLand || t == kNaval);
}

// A pool takes a type into the slot that holds it or into an empty one.
bool poolTakes(int32_t regime, int32_t k, int32_t type) {
  // Pool slots are searched from 1, so the first matching or empty slot decides.
  for (int32_t p = 1; p <= aiPoolSlots(); ++p) {
    const int32_t held = game.SHQPoolType[regime][k][p];
    if (held == type || held == 0) return true;
  }
  return false;
}

// A receiver of the type other than the giver itself.
bool canReceive(int32_t unit, int32_t giver, int32_t type) {
  // Needs an own strategic headquarters with a pool slot free for the type, and never the giver
  // itself.
  const int32_t k = shqSlotOf(unit);
  return k > 0 && unit != giver && game.UnitRegime[unit] == game.CurrentRegime &&
         poolTakes(game.CurrentRegime, k, type);
}

// A snapshot of one producing hex: its coordinates, the headquarters it supplies and the type it
// makes.
struct Town {
  int32_t x, y, supplier, type;
};

}  // namespace

void doAITransfers() {
  const int32_t cr = game.CurrentRegime;
  if (!isRegime(cr)) return;
  const int32_t slots = aiPoolSlots();
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  // Indexed by pool slot k. It marks headquarters that have received this turn, and these are
  // skipped as givers.
  std::vector<bool> done(size_t(kMaxSHQSlots) + 1, false);

  // Nothing below changes which towns make what, nor the zones.
  std::vector<Town> producing;
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      if (game.HexOwner[x][y] == cr && game.HexProdSetting[x][y] > 0)
        producing.push_back({x, y, game.HexSupplySHQ[x][y], game.HexProdSetting[x][y]});
  // A headquarters' zone importance is the sum over every area it is assigned. A headquarters with
  // no area has no entry and scores 0.
  std::unordered_map<int32_t, int64_t> zoneImportance;
  for (int32_t a = 1; a <= ai.AreaCount; ++a) zoneImportance[ai.AreaSHQ[a]] += ai.AreaImportance[a];

  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || game.UnitRegime[u] != cr) continue;
        const int32_t k = shqSlotOf(u);
        if (k == 0 || done[size_t(k)]) continue;

        // What the towns this headquarters supplies make of each pool slot's type.
        std::vector<int64_t> income(size_t(slots) + 1, 0);
        for (const Town& town : producing) {
          if (town.supplier != u) continue;
          for (int32_t t = 1; t <= slots; ++t)
            if (game.SHQPoolType[cr][k][t] == town.type)
              income[size_t(t)] += calcTypeCount(town.type, game.HexPopulation[town.x][town.y]);
        }

        for (int32_t t = 1; t <= slots; ++t) {
          const int32_t q = game.SHQPoolQty[cr][k][t];
          const int32_t type = game.SHQPoolType[cr][k][t];
          // Only a stock above twice the income is sent, and then all of it. With an income of 30,
          // a stock of 60 stays and a stock of 70 moves.
          if (q <= 2 * income[size_t(t)]) continue;
          if (isTransport(type)) continue;

          clearSortList();
          bool reachKnown = false;
          for (int32_t x2 = 1; x2 <= w; ++x2)
            for (int32_t y2 = 1; y2 <= h; ++y2)
              for (int s2 = 1; s2 <= kStackSlots; ++s2) {
                const int32_t u2 = game.HexUnit[x2][y2][s2];
                if (!isUnit(u2) || game.UnitRegime[u2] != cr || shqSlotOf(u2) == 0 || u2 == u) continue;
                // The range is computed only once a candidate exists. It is measured from the
                // giver's hex and recomputed for each surplus slot.
                if (!reachKnown) {
                  game.OrderHexX = x;
                  game.OrderHexY = y;
                  game.OrderHexSlot = s;
                  clearRange(true);
                  calcSupplyRange(true);
                  reachKnown = true;
                }
                const int16_t cost = game.HexRangeCost[x2][y2];
                // A headquarters whose pool has no room for the type is passed over.
                if (cost >= kTransferReach || !canReceive(u2, u, type)) continue;
                const auto zone = zoneImportance.find(u2);
                // Example: zone importance 40 minus range cost 12 gives a score of 28.
                const int64_t score = (zone == zoneImportance.end() ? 0 : zone->second) - cost;
                addToSortList(x2, y2, saturateToInt32(score));
              }
          // A first entry with x zero is taken as no receiver found.
          if (game.SortItemA[1] == 0) continue;
          const int32_t rx = game.SortItemA[1], ry = game.SortItemB[1];
          int32_t receiverSlot = 0;
          // The chosen hex may hold several units. The first unit in slot order that can receive
          // gets the troops.
          for (int s2 = 1; s2 <= kStackSlots && receiverSlot == 0; ++s2)
            if (canReceive(game.HexUnit[rx][ry][s2], u, type)) receiverSlot = s2;
          if (receiverSlot == 0) continue;
          const int32_t d = game.HexUnit[rx][ry][receiverSlot];

          game.SelX = rx;
          game.SelY = ry;
          game.SelSlot = receiverSlot;
          game.OrderHexX = x;
          game.OrderHexY = y;
          game.OrderHexSlot = s;
          clearAiTransferRequest();
          const int32_t slot = typeClassOf(type);
          // Types whose class is not a troop slot request nothing, and the check below then skips
          // them.
          if (slot >= 1 && slot <= kTroopSlots) {
            aiRequestType(slot) = type;
            aiRequestQty(slot) = q;
          }
          if (game.AiTransferInfQty <= 0 && game.AiTransferMobQty <= 0 && game.AiTransferArtQty <= 0 &&
              game.AiTransferArmQty <= 0)
            continue;
          runAiTransfer();
          // The receiver is marked, so it cannot pass troops on again this turn.
          done[size_t(shqSlotOf(d))] = true;
          showAiTransfer();
          if (game.ShowAIMoves) aiLog("Trn:" + game.UnitName[u] + ">" + game.UnitName[d]);
          // The giver's mobility and cargo capacity are spent once it has sent anything.
          game.SHQPoolMobCap[cr][k] = 0;
          game.SHQPoolCargoCap[cr][k] = 0;
        }
      }
}
