/*
 * Holds the Officerpool dialog's state as plain strings and numbers and carries out its buttons on
 * the shared game state. doPool opens the dialog: it picks the regime, then redoUnit fills the map
 * officer's box and redoPool rebuilds the pool list from every officer slot of the current regime
 * that has OfficerInPool set. rowOfficer maps each list row back to its officer slot, and
 * selectedOfficer reads it through List1Index, so every button that acts on a pool officer goes
 * through that lookup. After a change the buttons call redoUnit and redoPool again, and the widget
 * class then copies these fields to the screen.
 */
#include "dialogs/officer_pool_rules.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/typed_number.h"
#include "scenario_file/scenario_text.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/officers.h"
#include "state/political_points.h"
#include "state/unit_slots.h"

namespace {

const std::string kPortraitPrompt = "Give correct existing number btwn min 1- max200";

bool editing() { return game.EditMode == 1; }

// Gives 0 both when u is not a unit and when the stored officer number is outside the officer
// table, so callers only need to test against 0.
int32_t unitOfficer(int32_t u) {
  const int32_t o = isUnit(u) ? game.UnitOfficer[u] : 0;
  return isOfficer(o) ? o : 0;
}

int32_t points() { return game.RegimePP[regimeRow(game.CurrentRegime)]; }

// The label and the political points sent to the main window are both built from points(), so they
// always show the same number.
std::string pointsLabel() { return "(" + plainNumberText(points()) + "pp available)"; }

}  // namespace

// One routine serves both boxes: the pool box passes Picture3 and List2, the map box passes
// Picture1 and List3. The list is always six lines, the name first and then five stats.
void OfficerPoolRules::showOfficer(int32_t o, int32_t& picture, std::vector<std::string>& list) const {
  const int32_t portrait = game.OfficerPortrait[o];
  // A portrait number outside the graphics set's faces draws nothing.
  picture = portrait >= 1 && portrait <= kMaxPortraits ? portrait : 0;
  list = {game.OfficerName[o],
          "LAND: " + numberText(game.OfficerLandSkill[o]),
          "SEA: " + numberText(game.OfficerSeaSkill[o]),
          "AIR: " + numberText(game.OfficerAirSkill[o]),
          "FAME: " + numberText(game.OfficerFame[o]),
          "RETREAT: " + numberText(game.OfficerRetreat[o])};
}

// Row r of List1 is rowOfficer[r + 1], so index -1 (no selection) reads entry 0, which is 0.
// Example: a pool of officers 7 and 12 gives rowOfficer {0, 7, 12}; List1Index 1 reads entry 2 and
// gives officer 12, and an index of 2 or more is past the end and gives 0.
int32_t OfficerPoolRules::selectedOfficer() const {
  const std::size_t row = static_cast<std::size_t>(List1Index + 1);
  if (List1Index < -1 || row >= rowOfficer.size()) return 0;
  return rowOfficer[row];
}

void OfficerPoolRules::doPool() {
  if (!editing()) {
    Label4 = pointsLabel();
    editingButtonsShown = false;
  } else {
    // In editing mode the current regime becomes that of the unit selected on the map, or 0 when
    // none is selected; Command1_Click sets it back to 0.
    const int32_t u = selectedUnit();
    game.CurrentRegime = u > 0 ? regimeRow(game.UnitRegime[u]) : 0;
    editingButtonsShown = true;
  }
  List1.clear();
  rowOfficer = {0};
  List1Index = -1;
  List2.clear();
  List3.clear();
  redoUnit();
  redoPool();
  // redoPool leaves no row selected, so the first row is selected here to fill the details box
  // whenever the pool has anyone in it.
  if (!List1.empty()) {
    List1Index = 0;
    List1_Click();
  }
}

void OfficerPoolRules::redoUnit() {
  const int32_t u = selectedUnit();
  // With no unit only the portrait is blanked; List3 keeps what it held, which doPool has already
  // cleared.
  if (u == 0) {
    Picture1 = 0;
    return;
  }
  List3.clear();
  const int32_t o = unitOfficer(u);
  // Without an officer the picture box keeps what it showed.
  if (o == 0)
    List3.push_back("No officer attached to unit.");
  else
    showOfficer(o, Picture1, List3);
}

void OfficerPoolRules::redoPool() {
  List1.clear();
  rowOfficer = {0};
  List1Index = -1;
  Label4 = pointsLabel();
  politicalPoints = plainNumberText(points());
  // Officers of regime 0 are free slots: no regime, no pool.
  if (isRegime(game.CurrentRegime)) {
    // Slots are scanned in order, so the list is sorted by slot number and rowOfficer gains
    // exactly one entry per name added.
    for (int32_t o = 1; o <= kMaxOfficers; ++o) {
      if (game.OfficerRegime[o] == game.CurrentRegime && game.OfficerInPool[o] == 1) {
        List1.push_back(game.OfficerName[o]);
        rowOfficer.push_back(o);
      }
    }
  }
  // List1Index is -1 at this point, so this empties List2 and Picture3.
  List1_Click();
}

void OfficerPoolRules::List1_Click() {
  const int32_t o = selectedOfficer();
  if (o < 1) {
    List2.clear();
    Picture3 = 0;
    return;
  }
  showOfficer(o, Picture3, List2);
}

void OfficerPoolRules::Command2_Click() {
  const int32_t o = selectedOfficer();
  const int32_t u = selectedUnit();
  if (o == 0) {
    frontend().message("No officer selected");
    return;
  }
  if (u == 0) {
    frontend().message("You selected no unit before going to the officerpool.");
    return;
  }
  // In editing mode the owner and supply checks are skipped, so any unit can take any pool
  // officer.
  if (!editing()) {
    // A player commands only his own units.
    if (game.UnitRegime[u] != game.CurrentRegime) {
      frontend().message("You can only change officers of your own units");
      return;
    }
    if (game.UnitSupply[u] == 0) {
      frontend().message("You cannot replace an officer in a unit that is out of supply");
      return;
    }
  }
  // The unit's previous officer goes back into the pool before the new one takes command.
  if (const int32_t old = unitOfficer(u); old > 0) game.OfficerInPool[old] = 1;
  game.UnitOfficer[u] = o;
  // A change of command costs all movement points and 15 readiness, with readiness held at 10 or
  // more: 40 becomes 25, 20 becomes 10, 8 becomes 10. The saturating add keeps a value near the
  // int32 limit from wrapping.
  game.UnitMP[u] = 0;
  game.UnitReadiness[u] = std::max(saturateToInt32(saturatingAdd(game.UnitReadiness[u], -15)), 10);
  // Only outside editing mode does disruption rise by the engine variable NewCommanderDisruption;
  // in both modes it is then capped at 100.
  if (!editing())
    game.UnitDisruption[u] =
        saturateToInt32(saturatingAdd(game.UnitDisruption[u], engineVar(Ev::NewCommanderDisruption)));
  game.UnitDisruption[u] = std::min(game.UnitDisruption[u], 100);
  // Clearing the pool flag makes redoPool drop the new commander from the list.
  game.OfficerInPool[o] = 0;
  redoUnit();
  redoPool();
  frontend().redrawMap();
}

void OfficerPoolRules::Command7_Click() {
  if (!isRegime(game.CurrentRegime)) return;
  // Counts this regime's pool officers among slots 1 to OfficerCount, with OfficerCount clamped
  // into the table's range first.
  int32_t inPool = 0;
  const int32_t count = std::clamp(game.OfficerCount, 0, kMaxOfficers);
  for (int32_t o = 1; o <= count; ++o)
    if (game.OfficerRegime[o] == game.CurrentRegime && game.OfficerInPool[o] == 1) ++inPool;
  if (inPool >= kMaxPoolOfficers) {
    frontend().message("Max 50 officers in pool.");
    return;
  }
  // An officer costs one political point.
  if (game.RegimePP[game.CurrentRegime] < 1) {
    frontend().message("Not enough PP to buy");
    return;
  }
  // The point is paid only for an officer who came.
  if (makeOfficer(0) > 0) payPoliticalPoints(game.CurrentRegime, 1);
  redoPool();
}

void OfficerPoolRules::Command8_Click() {
  if (selectedOfficer() <= 0) {
    frontend().message("No officer selected");
    return;
  }
  // Firing is the editor's Delete followed by a message, so a fired officer loses his name and
  // regime.
  Command6_Click();
  frontend().message("Officer is fired and will never return");
}

void OfficerPoolRules::Command6_Click() {
  const int32_t o = selectedOfficer();
  if (o <= 0) return;
  // With regime 0 the officer matches no regime's pool; his stats and OfficerInPool flag are left
  // as they are.
  game.OfficerName[o].clear();
  game.OfficerRegime[o] = 0;
  redoUnit();
  redoPool();
  List1_Click();
}

void OfficerPoolRules::Command3_Click() {
  if (!editing()) {
    frontend().message("Only in edit mode. sorry if button is still there");
    return;
  }
  if (!isRegime(game.CurrentRegime)) return;
  makeOfficer(0);
  redoPool();
}

void OfficerPoolRules::Command4_Click() {
  const int32_t o = selectedOfficer();
  if (o <= 0) return;
  const std::optional<std::string> answer = frontend().inputBox(kPortraitPrompt);
  if (!answer) return;
  // The leading number is rounded half to even, so 3.5 gives 4 and 2.5 gives 2; a result outside 1
  // to kMaxPortraits shows the prompt again as the error and changes nothing.
  const int32_t portrait = roundHalfEven(leadingNumber(*answer));
  if (portrait < 1 || portrait > kMaxPortraits) {
    frontend().message(kPortraitPrompt);
    return;
  }
  game.OfficerPortrait[o] = portrait;
  redoUnit();
  redoPool();
  List1_Click();
}

void OfficerPoolRules::Command5_Click() {
  const int32_t o = selectedOfficer();
  if (o <= 0) return;
  // Each answer is stored as it comes; a cancel ends the questions there.
  if (const std::optional<std::string> name = frontend().itemTextBox("Name")) {
    game.OfficerName[o] = itemTextAsLoaded(*name);
    // Pointers to the five stat tables let one loop ask the questions in this order.
    const std::pair<const char*, Table<int32_t, kMaxOfficers>*> stats[] = {
        {"Land", &game.OfficerLandSkill}, {"Sea", &game.OfficerSeaSkill},      {"Air", &game.OfficerAirSkill},
        {"Fame", &game.OfficerFame},      {"Retreat", &game.OfficerRetreat}};
    for (const auto& [prompt, table] : stats) {
      const std::optional<std::string> answer = frontend().inputBox(prompt);
      if (!answer) break;
      // A refused answer leaves that stat as it was, and the next question is still asked.
      if (const std::optional<int32_t> value = acceptedWholeNumber(*answer)) (*table)[o] = *value;
    }
  }
  redoUnit();
  redoPool();
  List1_Click();
}

void OfficerPoolRules::Command9_Click() {
  // Acts on the officer of the unit selected on the map, not on the pool selection, and leaves
  // Fame unchanged.
  const int32_t o = unitOfficer(selectedUnit());
  if (o == 0) return;
  game.OfficerLandSkill[o] = 5;
  game.OfficerSeaSkill[o] = 5;
  game.OfficerAirSkill[o] = 5;
  game.OfficerRetreat[o] = 50;
  redoUnit();
}

void OfficerPoolRules::Command1_Click() {
  // Pending window events are handled before the main window's info panel is redrawn for the
  // selected map position.
  frontend().processEvents();
  showInfoPanel(game.SelX, game.SelY);
  if (editing()) game.CurrentRegime = 0;
}

// A function-local static gives one dialog state for the whole program, made on the first call.
OfficerPoolRules& officerPoolDialog() {
  static OfficerPoolRules dialog;
  return dialog;
}
