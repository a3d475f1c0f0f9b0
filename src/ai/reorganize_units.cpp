// Reorganisation: fronts short of formations split strong lone ones in two;
// fronts with more formations than targets merge small ones that share a hex.

#include <algorithm>
#include <cstdlib>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/decision_tests.h"
#include "ai/organisation_steps.h"
#include "ai/unit_strength.h"
#include "combat/carry_capacity.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "state/sort_list.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

namespace {

// 7 halves to 3, so the old formation keeps 4.
int32_t half(int32_t qty) { return floorToInt(qty / 2.0); }

// `fullTableLogged`: the step logs a full unit table once, however many
// fronts find it full.
void splitPass(int32_t f, bool& fullTableLogged) {
  const int32_t r = game.CurrentRegime;
  const int32_t w = aiMapWidth();
  const int32_t h = aiMapHeight();
  // Lone formations whose mean troop strength exceeds six times MinSoftAttackToOccupy are split.
  const int64_t strongEnough = 6LL * engineVar(Ev::MinSoftAttackToOccupy);
  // When the front's share is over five times its need, every lone formation of the front
  // qualifies regardless of strength.
  const bool overShared = int64_t(ai.FrontStrengthShare[f]) > 5LL * ai.FrontNeed[f];
  clearSortList();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y) {
      const int32_t u = game.HexUnit[x][y][1];
      // Only lone formations qualify: slot 1 taken, slots 2 and 3 empty.
      if (u <= 0 || game.HexUnit[x][y][2] != 0 || game.HexUnit[x][y][3] != 0) continue;
      if (game.UnitFront[u] != f || game.UnitRegime[u] != r) continue;
      if (overShared || calcUnitStrength(x, y, u, StrengthMode::MeanTroops) > strongEnough)
        addToSortList(x, y, calcUnitStrength(x, y, u, StrengthMode::Mean));
    }
  if (game.SortCount <= 0) return;

  // A shortfall of 4 gives floor(2.67) + 1 = 3 splits, capped by the list length. A shortfall of
  // −3 gives −1, so nothing is split.
  int32_t n = floorToInt(ai.FrontUnitShortfall[f] / 1.5) + 1;
  n = std::min({n, game.SortCount, kMaxSortList});
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t x = game.SortItemA[i];
    const int32_t y = game.SortItemB[i];
    if (!onMap(x, y)) continue;
    const int32_t u = game.HexUnit[x][y][1];
    if (u <= 0) continue;
    game.SelX = x;
    game.SelY = y;
    clearAiTransferRequest();
    // Half of troop slots 1, 2 and 4 is requested; slot 3 is left alone.
    for (int k : {1, 2, 4}) {
      if (slotType(u, k) <= 0) continue;
      aiRequestType(k) = slotType(u, k);
      aiRequestQty(k) = half(slotQty(u, k));
    }
    // Skips when every half is 0, for example slots of one troop each, or when slot 2 got filled
    // meanwhile.
    if (int64_t{aiRequestQty(1)} + aiRequestQty(2) + aiRequestQty(4) < 1 || game.HexUnit[x][y][2] != 0) continue;
    // A full unit table ends this front's pass. The flag keeps the log to one line for the whole
    // step.
    if (!hasFreeUnitRecord()) {
      if (!fullTableLogged) aiLog(unitTableFullText());
      fullTableLogged = true;
      return;
    }
    const int32_t made = makeFormation(game.UnitTheater[u]);
    const int32_t nw = game.HexUnit[x][y][2];
    // Without the new formation the halves would have nowhere to go.
    if (made <= 0 || nw != made) continue;
    game.OrderHexX = x;
    game.OrderHexY = y;
    game.OrderHexSlot = 1;
    game.SelSlot = 2;
    runAiTransfer();
    // The new formation's HQ is the old formation's HQ, or the old formation itself when that is a
    // tactical headquarters.
    game.UnitHQ[nw] = game.UnitIsTHQ[u] == 0 ? game.UnitHQ[u] : u;
    game.UnitFront[nw] = game.UnitFront[u];
    showAiTransfer();
  }
}

void mergePass(int32_t f) {
  const int32_t r = game.CurrentRegime;
  // A shortfall of −5 gives |floor(−2.5)| + 1 = 4 merges, so v = 4 and the weight limit is
  // MaxUnitWeight / 4. More allowed merges mean a higher limit.
  int32_t m = std::abs(floorToInt(ai.FrontUnitShortfall[f] / 2.0)) + 1;
  const int32_t v = m <= 4 ? 4 : m <= 6 ? 3 : m <= 10 ? 2 : 1;
  const double limit = static_cast<double>(engineVar(Ev::MaxUnitWeight)) / v;
  const int32_t w = aiMapWidth();
  const int32_t h = aiMapHeight();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y) {
      // The merge count is checked per hex only. Merges within one hex can carry it below 0.
      if (game.HexOwner[x][y] != r || m <= 0) continue;
      for (int32_t s = 1; s <= 3; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (u <= 0 || game.UnitFront[u] != f || game.UnitIsTHQ[u] > 0 || game.UnitRegime[u] != r) continue;
        for (int32_t s2 = 1; s2 <= 3; ++s2) {
          int32_t u2 = game.HexUnit[x][y][s2];
          // Long-range artillery, or two units of different theaters, never merge.
          if (u2 > 0 && (longRangeArtillery(u) || longRangeArtillery(u2) ||
                         game.UnitTheater[u] != game.UnitTheater[u2]))
            u2 = 0;
          if (u2 <= 0 || s2 == s) continue;
          if (static_cast<double>(calcWeight(u)) + calcWeight(u2) > limit) continue;
          if (typesClash(u, u2)) continue;
          game.SelX = x;
          game.SelY = y;
          game.SelSlot = s2;
          game.OrderHexX = x;
          game.OrderHexY = y;
          game.OrderHexSlot = s;
          // All of u's troops go into the unit at slot s2.
          requestAllTroopsOf(u);
          --m;
          runAiTransfer();
          if (game.ShowAIMoves) frontend().centerMap(x, y);
          showAiTransfer();
        }
      }
    }
}

}  // namespace

// Fronts with posture 0 or a positive shortfall split, fronts with a negative shortfall merge, and
// the others are left alone.
void reorganizeUnits() {
  bool fullTableLogged = false;
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    const int32_t shortfall = ai.FrontUnitShortfall[f];
    if (ai.FrontPosture[f] == 0 || shortfall > 0)
      splitPass(f, fullTableLogged);
    else if (shortfall < 0)
      mergePass(f);
  }
}
