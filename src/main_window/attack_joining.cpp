#include "main_window/attack_joining.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

namespace {

// The player's own choice stops here; the tables hold twice as many for the
// battle's and the computer's use.
constexpr int32_t kMaxJoined = 20;
constexpr int32_t kMinAttackMP = 2;

// A refused join says why on the status line as well as in its box: a Space
// pressed at once after the click answers the box, which is then gone before
// it was read, and the attack waits on.
void refuseJoin(const char* text) {
  Frontend& ui = frontend();
  ui.setStatusLine(text);
  ui.message(text);
}

int32_t distanceToTarget() { return calcHexDistance(game.SelX, game.SelY, game.OrderHexX, game.OrderHexY); }

// The last entry that names the selected position, 0 when none does.
int32_t listedAt() {
  int32_t found = 0;
  const int32_t n = std::clamp(game.AttackerCount, 0, kMaxAttackers);
  for (int32_t i = 1; i <= n; ++i)
    if (game.AttackerY[i] == game.SelY && game.AttackerX[i] == game.SelX && game.AttackerSlot[i] == game.SelSlot)
      found = i;
  return found;
}

}  // namespace

bool artyok2(int32_t slot) {
  const int32_t u = stackUnit(game.SelX, game.SelY, slot);
  const int32_t d = distanceToTarget();
  if (game.UnitTheater[u] == kLand && game.UnitArtQty[u] > 0) return d <= typeAttr(game.UnitArtType[u], Attr::ArtilleryRange);
  if (game.UnitTheater[u] == kNaval) return d <= typeAttr(game.UnitInfType[u], Attr::ArtilleryRange);
  return false;
}

bool artyok() { return artyok2(game.SelSlot); }

void Picture2_Click() {
  if (computerRegimePlaying() || game.OrderAttack <= 0) return;
  const int32_t u = selectedUnit();
  if (u > 0 && game.UnitTheater[u] == kAir) {
    refuseJoin("Air Units Cannot join attack. Use interdict to use them seperatly.");
    return;
  }
  const int32_t listed = listedAt();
  if (game.AttackerCount >= kMaxJoined && listed == 0) {
    refuseJoin("You can only select a maximum of 20 units for an attack.");
    return;
  }
  // Only formations of the attacking regime may join; anything else is
  // ignored like a formation out of reach.
  const bool reaches = artyok() || distanceToTarget() == 1;
  const bool own = u == 0 || game.UnitRegime[u] == game.CurrentRegime;
  if (reaches && own) {
    if (game.UnitMP[u] < kMinAttackMP) {
      refuseJoin("Unit does not have 2 MP left. This is needed to do an attack.");
      return;
    }
    const int32_t n = game.AttackerCount;
    if (listed > 0 && listed < n) {
      game.AttackerX[listed] = game.AttackerX[n];
      game.AttackerY[listed] = game.AttackerY[n];
      game.AttackerSlot[listed] = game.AttackerSlot[n];
      game.AttackerCount = n - 1;
    } else if (listed > 0) {
      game.AttackerX[listed] = 0;
      game.AttackerY[listed] = 0;
      game.AttackerSlot[listed] = 0;
      game.AttackerCount = n - 1;
    } else if (n < kMaxAttackers) {
      game.AttackerCount = n + 1;
      game.AttackerX[n + 1] = game.SelX;
      game.AttackerY[n + 1] = game.SelY;
      game.AttackerSlot[n + 1] = game.SelSlot;
    }
  }
  if (u > 0) playClickSound();
  Frontend& ui = frontend();
  ui.redrawHex(game.SelX, game.SelY);
  ui.clearInfoPanel();
  showInfoPanel(game.SelX, game.SelY);
  showAttackers();
}

std::string attackersSummary() {
  int32_t n = 0;
  const int32_t count = std::clamp(game.AttackerCount, 0, kMaxAttackers);
  for (int32_t i = 1; i <= count; ++i)
    if (game.AttackerX[i] > 0 && game.AttackerY[i] > 0 && game.AttackerSlot[i] > 0) ++n;
  return n > 0 ? "Attackers: " + std::to_string(n) + " units." : kNoAttackersSelected;
}

void showAttackers() {
  frontend().orderControlsChanged();
  frontend().processEvents();
}
