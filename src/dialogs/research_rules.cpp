/*
 * Keeps the Research dialog's state as strings and row tables and carries out its buttons on the
 * shared game state. doRes picks the regime and fills two lists: the fields the regime owns, and
 * the fields with a positive cost it does not own yet. Each list has a row table mapping its rows
 * to field numbers. showField fills the detail strings for one field; Command2_Click buys, and the
 * editing commands ask a series of input boxes and then write the research table. Every refill
 * clears the selection and empties the details.
 */
#include "dialogs/research_rules.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "scenario_file/scenario_text.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/political_points.h"
#include "state/unit_slots.h"

namespace {

const std::string kOutOfRange = "between 1 and resmax plz.. exiting sub";

bool editing() { return game.EditMode == 1; }

bool isField(int32_t f) { return f >= 1 && f <= kMaxResearch; }

int32_t regime() { return regimeRow(game.CurrentRegime); }

// Any positive entry in the regime's row counts as owned.
bool owns(int32_t f) { return game.RegimeResearchOwned[regime()][f] > 0; }

// A prerequisite names a field of the table; anything else, whatever a file
// or an old editor stored, is none.
bool lacks(int32_t need) { return isField(need) && !owns(need); }

// Marks a buy row with "***" when either prerequisite is a field the regime does not own yet.
bool lacksPrerequisite(int32_t f) { return lacks(game.ResearchNeed1[f]) || lacks(game.ResearchNeed2[f]); }

std::string nameAndCost(int32_t f) {
  return game.ResearchName[f] + " (" + plainNumberText(game.ResearchCost[f]) + ")";
}

// Row r maps to rows[r + 1], so index -1 reads entry 0 and gives field 0, as does an index past
// the list. Example: rows {0, 4, 9} with index 0 give field 4.
int32_t selectedField(const std::vector<int32_t>& rows, int index) {
  const std::size_t row = static_cast<std::size_t>(index + 1);
  if (index < -1 || row >= rows.size()) return 0;
  return rows[row];
}

// The editor's boxes, asked in order; a name goes into a field that refuses
// what the file cannot keep. Nothing when a box is cancelled.
enum class Box { Number, Name, Memo };
// Every box is asked before anything is checked, so a cancel on any box means the caller writes
// nothing.
std::optional<std::vector<std::string>> askAll(std::initializer_list<std::pair<const char*, Box>> boxes) {
  std::vector<std::string> answers;
  for (const auto& [prompt, box] : boxes) {
    std::optional<std::string> answer =
        box == Box::Name ? frontend().itemTextBox(prompt) : frontend().inputBox(prompt);
    if (!answer) return std::nullopt;
    answers.push_back(std::move(*answer));
  }
  return answers;
}

// The field number is compared as typed and made whole only when it is used.
std::optional<int32_t> typedField(const std::string& answer) {
  const double n = leadingNumber(answer);
  if (n < 1 || n > kMaxResearch) return std::nullopt;
  return roundHalfEven(n);
}

// A prerequisite is a field of the table or 0 for none.
std::optional<int32_t> typedPrerequisite(const std::string& answer) {
  // 0 passes here and counts as no prerequisite, since isField refuses it.
  const std::optional<int32_t> need = typedWholeNumber(answer);
  if (!need || *need < 0 || *need > kMaxResearch) return std::nullopt;
  return need;
}

}  // namespace

void ResearchRules::clearDetails() {
  Text1.clear();
  Label3.clear();
  Label4.clear();
  Label5.clear();
  Label6.clear();
}

void ResearchRules::doRes() {
  rowKnown = {0};
  rowBuy = {0};
  politicalPoints.clear();
  // Outside editing mode the points label is refreshed; in editing mode it keeps the text it had.
  if (!editing()) {
    Label7 = "(" + plainNumberText(game.RegimePP[regime()]) + "pp available)";
    editingButtonsShown = false;
  } else {
    const int32_t u = selectedUnit();
    // The selected unit's regime stays current for the whole editing session; Command1_Click sets
    // it back to 0.
    game.CurrentRegime = u != 0 ? regimeRow(game.UnitRegime[u]) : 0;
    editingButtonsShown = true;
  }
  List1.clear();
  List2.clear();
  clearDetails();
  fillKnowledgeList();
  fillBuyList();
}

void ResearchRules::fillKnowledgeList() {
  List1.clear();
  rowKnown = {0};
  List1Index = -1;
  for (int32_t f = 1; f <= kMaxResearch; ++f) {
    if (!owns(f)) continue;
    List1.push_back(game.ResearchName[f]);
    rowKnown.push_back(f);
  }
  clearDetails();
}

void ResearchRules::fillBuyList() {
  List2.clear();
  rowBuy = {0};
  List2Index = -1;
  for (int32_t f = 1; f <= kMaxResearch; ++f) {
    // A cost of 0 or less marks an empty or cleared table entry and is never offered, and any
    // nonzero owned entry also keeps a field off this list.
    if (game.ResearchCost[f] <= 0 || game.RegimeResearchOwned[regime()][f] != 0) continue;
    List2.push_back((lacksPrerequisite(f) ? "***" : "") + nameAndCost(f));
    rowBuy.push_back(f);
  }
  clearDetails();
}

// Field 0 (no selected row) leaves the details as they were; a prerequisite label stays empty when
// its need is not a field.
void ResearchRules::showField(int32_t f) {
  if (f <= 0) return;
  clearDetails();
  Text1 = game.ResearchMemo[f];
  Label3 = nameAndCost(f);
  if (const int32_t need = game.ResearchNeed1[f]; isField(need)) Label4 = "NEED1: " + game.ResearchName[need];
  if (const int32_t need = game.ResearchNeed2[f]; isField(need)) Label5 = "NEED2: " + game.ResearchName[need];
  Label6 = "NR: " + plainNumberText(f);
}

void ResearchRules::List1_Click() { showField(selectedField(rowKnown, List1Index)); }

void ResearchRules::List2_Click() { showField(selectedField(rowBuy, List2Index)); }

void ResearchRules::Command2_Click() {
  const int32_t f = selectedField(rowBuy, List2Index);
  const int32_t a = game.CurrentRegime;
  // Only a regime can own a field.
  if (f < 1 || !isRegime(a)) return;
  if (game.RegimeResearchOwned[a][f] > 0) {
    frontend().message("You already have this research field");
    return;
  }
  // Outside editing mode the regime must afford the cost and own every prerequisite that names a
  // field, and only then pays; in editing mode the field is given free.
  if (!editing()) {
    if (game.RegimePP[a] < game.ResearchCost[f]) {
      frontend().message("Not enough PP");
      return;
    }
    if (const int32_t need = game.ResearchNeed1[f]; isField(need) && game.RegimeResearchOwned[a][need] < 1) {
      frontend().message("You dont have Resneed1");
      return;
    }
    if (const int32_t need = game.ResearchNeed2[f]; isField(need) && game.RegimeResearchOwned[a][need] < 1) {
      frontend().message("You dont have Resneed2");
      return;
    }
    payPoliticalPoints(a, game.ResearchCost[f]);
  }
  // Ownership is stored as 1 whether the field was bought or given.
  game.RegimeResearchOwned[a][f] = 1;
  frontend().message("You gained a research field");
  Label7 = "(" + plainNumberText(game.RegimePP[a]) + "pp available)";
  politicalPoints = plainNumberText(game.RegimePP[a]);
  // Both lists are refilled so that the field moves from the buy list to the knowledge list.
  fillKnowledgeList();
  fillBuyList();
}

void ResearchRules::Command3_Click() {
  const int32_t f = selectedField(rowKnown, List1Index);
  if (f <= 0 || !isRegime(game.CurrentRegime)) return;
  game.RegimeResearchOwned[game.CurrentRegime][f] = 0;
  frontend().message("Deleted");
}

void ResearchRules::Command5_Click() {
  const auto answers = askAll({{"Research field #", Box::Number},
                               {"Research field name", Box::Name},
                               {"Field needed 1", Box::Number},
                               {"Field needed 2", Box::Number},
                               {"PP cost", Box::Number},
                               {"Research field memo", Box::Memo}});
  if (!answers) return;
  // Every answer is checked before any is written, so one bad box leaves the table entry
  // unchanged.
  const std::optional<int32_t> n = typedField((*answers)[0]);
  const std::optional<int32_t> need1 = typedPrerequisite((*answers)[2]);
  const std::optional<int32_t> need2 = typedPrerequisite((*answers)[3]);
  // The cost only has to be a whole number; a cost of 0 or less keeps the field off the buy list.
  const std::optional<int32_t> cost = typedWholeNumber((*answers)[4]);
  if (!n || !need1 || !need2 || !cost) {
    frontend().message(kOutOfRange);
    return;
  }
  game.ResearchName[*n] = itemTextAsLoaded((*answers)[1]);
  game.ResearchNeed1[*n] = *need1;
  game.ResearchNeed2[*n] = *need2;
  game.ResearchMemo[*n] = lineTextAsLoaded((*answers)[5]);
  game.ResearchCost[*n] = *cost;
  fillKnowledgeList();
  fillBuyList();
}

void ResearchRules::Command4_Click() {
  const auto answers = askAll({{"Research field #", Box::Number}, {"Research field name", Box::Name}});
  if (!answers) return;
  const std::optional<int32_t> n = typedField((*answers)[0]);
  if (!n) {
    frontend().message(kOutOfRange);
    return;
  }
  game.ResearchName[*n] = itemTextAsLoaded((*answers)[1]);
  fillKnowledgeList();
  fillBuyList();
}

void ResearchRules::Command6_Click() {
  const auto answers = askAll(
      {{"Research field #", Box::Number}, {"Field needed 1", Box::Number}, {"Field needed 2", Box::Number}});
  if (!answers) return;
  const std::optional<int32_t> n = typedField((*answers)[0]);
  const std::optional<int32_t> need1 = typedPrerequisite((*answers)[1]);
  const std::optional<int32_t> need2 = typedPrerequisite((*answers)[2]);
  if (!n || !need1 || !need2) {
    frontend().message(kOutOfRange);
    return;
  }
  game.ResearchNeed1[*n] = *need1;
  game.ResearchNeed2[*n] = *need2;
  fillKnowledgeList();
  fillBuyList();
}

// A cost of 0 takes the field off every buy list; the regimes' ownership entries are left as they
// are.
void ResearchRules::Command7_Click() {
  const auto answers = askAll({{"Research field #", Box::Number}});
  if (!answers) return;
  const std::optional<int32_t> n = typedField((*answers)[0]);
  if (!n) {
    frontend().message(kOutOfRange);
    return;
  }
  game.ResearchName[*n].clear();
  game.ResearchMemo[*n].clear();
  game.ResearchNeed1[*n] = 0;
  game.ResearchNeed2[*n] = 0;
  game.ResearchCost[*n] = 0;
}

void ResearchRules::Command1_Click() {
  // Pending window events are handled before the info panel is redrawn, and in editing mode the
  // regime chosen in doRes is then dropped.
  frontend().processEvents();
  showInfoPanel(game.SelX, game.SelY);
  if (editing()) game.CurrentRegime = 0;
}

// A function-local static gives one dialog state for the whole program, made on the first call.
ResearchRules& researchDialog() {
  static ResearchRules dialog;
  return dialog;
}
