#include "setup/clean_slate.h"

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
#include "turn/range_overlay.h"

namespace {

template <class Rules>
void fresh(Rules& rules) {
  rules = Rules{};
}

}  // namespace

void clearBesideGame() {
  // The computer player's tables, entry 0 included: a computer turn must not
  // read what another game's turns left there.
  ai = AiState{};
  // The range overlay and every route entry, wherever a fill or a road
  // search wrote them.
  clearRangeOverlay();
  // What the game's windows keep between openings.
  fresh(diplomacyDialog());
  fresh(newUnitDialog());
  fresh(officerPoolDialog());
  fresh(researchDialog());
  fresh(statusDialog());
  fresh(transferDialog());
  fresh(unitTypeInfoDialog());
  fresh(urbanProductionDialog());
  // What the editor's windows keep; the Types window's picture test is its
  // wiring, not the game's.
  fresh(generalPage());
  fresh(regimesEditor());
  fresh(unitEditor());
  const auto hasPicture = typeEditor().hasPicture;
  fresh(typeEditor());
  typeEditor().hasPicture = hasPicture;
}
