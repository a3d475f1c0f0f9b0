#include "setup/clean_slate.h"

#include <tuple>

#include "ai/ai_state.h"
#include "dialogs/diplomacy_rules.h"
#include "dialogs/new_unit_rules.h"
#include "dialogs/officer_pool_rules.h"
#include "dialogs/research_rules.h"
#include "dialogs/status_rules.h"
#include "dialogs/transfer_rules.h"
#include "dialogs/unit_type_info_rules.h"
#include "dialogs/urban_production_rules.h"
#include "editor/general_page_rules.h"
#include "editor/regimes_editor_rules.h"
#include "editor/type_editor_rules.h"
#include "editor/unit_editor_rules.h"
#include "platform/frontend.h"
#include "turn/range_overlay.h"

namespace {

// The rule objects beside the game: the computer player's tables, entry 0
// included, and what the game's windows and the editor's keep between
// openings.
auto besideGame() {
  return std::tie(ai, diplomacyDialog(), newUnitDialog(), officerPoolDialog(), researchDialog(), statusDialog(),
                  transferDialog(), unitTypeInfoDialog(), urbanProductionDialog(), generalPage(), regimesEditor(),
                  unitEditor(), typeEditor());
}

}  // namespace

void clearRulesBesideGame() {
  // The Types window's picture test is its wiring, not the game's.
  const auto hasPicture = typeEditor().hasPicture;
  std::apply([](auto&... rules) { ((rules = std::remove_reference_t<decltype(rules)>{}), ...); }, besideGame());
  typeEditor().hasPicture = hasPicture;
  frontend().clearAILog();
}

void clearBesideGame() {
  clearRulesBesideGame();
  // The range overlay and every route entry, wherever a fill or a road
  // search wrote them.
  clearRangeOverlay();
}
