/*
 * Keeps the Types window's field values and applies its buttons to the game's type tables, with no
 * widgets involved. f12 names the type shown. doshowtype rebuilds the labels, options, picture
 * slots and lists from game state, and most handlers change the game and then call doshowtype.
 * Handlers that act on one type first check typeShown, so with f12 at 0 they do nothing. A
 * non-zero attribute value passes the attribute rules before it is stored. A deletion is refused
 * while a unit, SHQ pool or town still names the type. typeEditor returns one function-local
 * instance.
 */
#include "editor/type_editor_rules.h"

#include <algorithm>
#include <optional>

#include "editor/type_attribute_rules.h"
#include "editor/typed_text.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

namespace {

// Type pictures live in slots 501..699 and counter pictures in 401..499. u1_Click adds the base to
// a short typed number, so 7 becomes slot 507 or 407.
constexpr int32_t kFirstTypePicture = 501;
constexpr int32_t kLastTypePicture = 699;
constexpr int32_t kTypePictureBase = 500;
constexpr int32_t kFirstCounterPicture = 401;
constexpr int32_t kLastCounterPicture = 499;
constexpr int32_t kCounterPictureBase = 400;
// A cost must stay below this limit, and an attribute value at most this limit, before it is
// stored.
constexpr int32_t kCostLimit = 99999;
constexpr double kAttributeLimit = 99999;

// Class captions by theater row (land, sea, air); doshowtype uses the theater value itself as the
// row index.
const std::array<std::array<const char*, 4>, 3> kClassCaptions{{
    {"Inf", "Mob", "Art", "Arm"},
    {"War", "Trn", "Car", "Sub"},
    {"Fig", "Trn", "Bom", "n/a"},
}};

// Empties the type's name, text, research field, cost, attributes and both rows of people flags.
// Class, theater, sprite and counter override are left for the caller to set.
void clearType(int32_t t) {
  game.TypeName[t].clear();
  game.TypeText[t].clear();
  game.TypeResearchNeeded[t] = 0;
  game.TypeCost[t] = 0;
  for (int a = 1; a <= kMaxTypeData; ++a) game.TypeData[t][a] = 0;
  for (int p = 1; p <= kMaxPeople; ++p) {
    game.TypePeopleLiving[t][p] = 0;
    game.TypePeopleOwning[t][p] = 0;
  }
}

// What still names type t, as the refusal of its deletion says it; empty
// when nothing does. Troops, pools and towns of a deleted type would name a
// type that no longer exists.
std::string whatNamesType(int32_t t) {
  // Units are searched first, then the pools of regimes 1..RegimeCount, then town production; only
  // the first hit is reported.
  const std::string type = "Type " + plainNumberText(t);
  for (int32_t u = 1; u <= kMaxUnits; ++u) {
    // A unit with regime 0 is skipped, and its troops are not looked at.
    if (game.UnitRegime[u] == 0) continue;
    for (int s = 1; s <= kTroopSlots; ++s)
      if (slotType(u, s) == t) return type + " is still in the troops of unit " + plainNumberText(u);
  }
  for (int32_t r = 1; r <= std::clamp(game.RegimeCount, 0, kMaxRegimes); ++r)
    for (int32_t s = 1; s <= kMaxSHQSlots; ++s)
      for (int32_t k = 1; k <= kMaxPoolSlots; ++k)
        if (game.SHQPoolType[r][s][k] == t) return type + " is still in an SHQ pool of regime " + plainNumberText(r);
  const int32_t width = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(game.MapHeight, 0, kMaxMap);
  for (int32_t x = 1; x <= width; ++x)
    for (int32_t y = 1; y <= height; ++y)
      if (game.HexProdSetting[x][y] == t)
        return type + " is still produced by the town at " + plainNumberText(x) + "," + plainNumberText(y);
  return {};
}

// A flag of 1 reads as IF; any other value, 0 included, reads as NOT IF.
std::string peopleRow(int16_t flag, int32_t p) {
  return std::string(flag == 1 ? "IF " : "NOT IF ") + game.PeopleName[p] + " (" + plainNumberText(p) + ")";
}

}  // namespace

// Slot 0 and any number above kMaxTypes count as no type shown.
bool TypeEditorRules::typeShown() const { return f12 >= 1 && f12 <= kMaxTypes; }

// With no types, ADD makes type 1 and also sets f12 to it.
void TypeEditorRules::dotypes() {
  if (game.TypeCount == 0) {
    f12 = 0;
    Command3_Click();
  } else {
    f12 = 1;
  }
  doshowtype();
}

// With no type shown, only the attribute chooser may be filled; every other field keeps what it
// last showed.
void TypeEditorRules::doshowtype() {
  if (typeShown()) {
    const int32_t t = f12;
    Label1 = plainNumberText(t) + " of " + plainNumberText(game.TypeCount);
    l2[0] = game.TypeName[t];
    const int32_t cls = game.TypeClass[t];
    // A class outside 1..4 leaves the class options as they last were.
    if (cls >= 1 && cls <= 4) {
      for (int k = 0; k < 4; ++k) classOption[k] = k + 1 == cls;
    }
    l2[2] = plainNumberText(game.TypeCost[t]);
    l2[3] = plainNumberText(game.TypeSprite[t]);
    const int32_t th = game.TypeTheater[t];
    // Only theaters land through air index theaterOption and kClassCaptions; any other value
    // leaves the options and captions as they were. Air hides the fourth option, whose caption is
    // n/a.
    if (th >= kLand && th <= kAir) {
      for (int k = 0; k < 3; ++k) theaterOption[k] = k == th;
      for (int k = 0; k < 4; ++k) classCaption[k] = kClassCaptions[th][k];
      classOption4Shown = th != kAir;
    }
    const int32_t field = game.TypeResearchNeeded[t];
    // The field name is looked up only when in range; out of range, an empty name shows with the
    // number in brackets.
    const std::string fieldName = field >= 0 && field <= kMaxResearch ? game.ResearchName[field] : std::string();
    l2[6] = fieldName + "(" + numberText(field) + ")";
    l2[7] = plainNumberText(game.TypeCounterOverride[t]);

    List1.clear();
    for (int a = 1; a <= kMaxTypeData; ++a) {
      // Only positive values are listed, so an attribute of 0 reads as not held.
      if (game.TypeData[t][a] > 0) List1.push_back(game.TypeDataName[a] + " = " + plainNumberText(game.TypeData[t][a]));
    }
    List2.clear();
    List3.clear();
    for (int32_t p = 1; p <= peopleInUse(); ++p) {
      List2.push_back(peopleRow(game.TypePeopleLiving[t][p], p));
      List3.push_back(peopleRow(game.TypePeopleOwning[t][p], p));
    }

    // Row 0 stands for field 0 (no research), so a field's number is also its row in List5.
    List5.assign(1, "No research needed");
    int32_t last = 0;
    // The list runs to the last field whose name has two or more characters; earlier fields are
    // listed even with a shorter name.
    for (int32_t r = 1; r <= kMaxResearch; ++r) {
      if (game.ResearchName[r].size() >= 2) last = r;
    }
    for (int32_t r = 1; r <= last; ++r) List5.push_back(numberText(r) + ") " + game.ResearchName[r]);
    // A field beyond the listed rows selects no row.
    List5Row = field >= 0 && field <= static_cast<int32_t>(List5.size()) - 1 ? field : -1;

    picture1 = game.TypeSprite[t] > 0 ? game.TypeSprite[t] : 0;
    picture2 = game.TypeCounterOverride[t] > 0 ? game.TypeCounterOverride[t] : 0;

    // The list shows the names as they are now and marks the type shown, so
    // a renamed, added or copied type and a step with << or >> show at once.
    List6.clear();
    for (int32_t i = 1; i <= std::min(game.TypeCount, kMaxTypes); ++i) {
      List6.push_back(numberText(i) + ") " + game.TypeName[i]);
    }
    // Rows count from 0 and types from 1.
    List6Row = t - 1;
  }
  // The attribute names are listed once, on the first refresh, and then kept.
  if (List4.empty()) {
    for (int a = 1; a <= kMaxTypeData; ++a) List4.push_back(game.TypeDataName[a]);
  }
}

void TypeEditorRules::Command1_Click() {
  // Stepping stops at type 1 and at TypeCount; at either end nothing is refreshed.
  if (f12 > 1) {
    --f12;
    doshowtype();
  }
}

void TypeEditorRules::Command2_Click() {
  if (f12 < game.TypeCount) {
    ++f12;
    doshowtype();
  }
}

void TypeEditorRules::List6_Click(int row) {
  if (row < 0 || row >= static_cast<int>(List6.size())) return;
  List6Row = row;
  // Row 0 is type 1.
  f12 = row + 1;
  doshowtype();
}

void TypeEditorRules::Command3_Click() {
  // The new type takes slot TypeCount + 1, so the count must still be below kMaxTypes.
  if (game.TypeCount >= kMaxTypes) {
    frontend().message("To many types allready");
    return;
  }
  const int32_t t = ++game.TypeCount;
  f12 = t;
  // The slot is cleared before the defaults are set: the name "Type N", class 1 and the first type
  // picture.
  clearType(t);
  game.TypeName[t] = "Type " + plainNumberText(t);
  game.TypeClass[t] = 1;
  game.TypeSprite[t] = kFirstTypePicture;
  game.TypeCounterOverride[t] = 0;
  giveClassFrontsize(game, t);
  doshowtype();
}

void TypeEditorRules::Command4_Click() {
  if (game.TypeCount <= 0) {
    frontend().message("No types to delete");
    return;
  }
  // With no type shown there is nothing to delete: slot 0 is no type.
  if (!typeShown()) return;
  const int32_t t = f12;
  // A type still named by troops, a pool or a town is kept, and the message says where it is
  // named.
  if (const std::string named = whatNamesType(t); !named.empty()) {
    frontend().message(named);
    return;
  }
  clearType(t);
  game.TypeClass[t] = 0;
  game.TypeSprite[t] = 0;
  // Only deleting the last type lowers the count. Deleting a type in the middle leaves a slot of
  // class 0 that still counts.
  if (t == game.TypeCount) --game.TypeCount;
  // The previous type is shown next. Deleting type 1 leaves f12 at 0, so no type is shown and the
  // cleared list stays empty.
  f12 = t - 1;
  List6.clear();
  doshowtype();
}

void TypeEditorRules::Command13_Click() {
  if (!typeShown()) return;
  const std::optional<std::string> answer = frontend().inputBox("Copy which # (think good here, 0=cancel)");
  if (!answer) return;
  // The answer is read as its leading number and range-checked before rounding, so 0 or a
  // cancelled box copies nothing. 2.5 passes and rounds half to even, giving 2.
  const double s = leadingNumber(*answer);
  if (s < 1 || s > game.TypeCount) return;
  const int32_t from = roundHalfEven(s);
  const int32_t t = f12;
  // Everything except the counter override is copied; copying a type onto itself changes nothing.
  game.TypeName[t] = game.TypeName[from];
  game.TypeClass[t] = game.TypeClass[from];
  game.TypeResearchNeeded[t] = game.TypeResearchNeeded[from];
  game.TypeText[t] = game.TypeText[from];
  game.TypeSprite[t] = game.TypeSprite[from];
  game.TypeCost[t] = game.TypeCost[from];
  game.TypeTheater[t] = game.TypeTheater[from];
  game.TypeData[t] = game.TypeData[from];
  game.TypePeopleLiving[t] = game.TypePeopleLiving[from];
  game.TypePeopleOwning[t] = game.TypePeopleOwning[from];
  giveClassFrontsize(game, t);
  doshowtype();
}

void TypeEditorRules::u1_Click(int index) {
  if (!typeShown()) return;
  const int32_t t = f12;
  switch (index) {
    case 0:
      // The typed name is trimmed and cut to the length the file keeps for a name, then the box is
      // emptied.
      game.TypeName[t] = nameText(t1[0]);
      t1[0].clear();
      break;
    case 2: {
      const int32_t n = leadingWholeNumber(t1[2]);
      // The cost must lie in 1..99998; anything else leaves the cost and the box as they are, with
      // no message.
      if (n >= 1 && n < kCostLimit) {
        game.TypeCost[t] = n;
        t1[2].clear();
      }
      break;
    }
    case 3: {
      // The picture is typed into box 6, not box 3. A number in 1..199 is raised by 500, so 7
      // means slot 507; a number in 501..699 is taken as it stands.
      int32_t n = leadingWholeNumber(t1[6]);
      if (n >= 1 && n <= 199) n += kTypePictureBase;
      if (n >= kFirstTypePicture && n <= kLastTypePicture) {
        // The slot is stored only when the window reports that it holds a picture, but the box is
        // emptied either way.
        if (hasPicture && hasPicture(n)) game.TypeSprite[t] = n;
        t1[6].clear();
      } else {
        frontend().message("Give a sprite number between 1-200 from type directory");
      }
      break;
    }
    case 6: {
      // Row 0 clears the research field. Any other row is accepted only if its field's name has
      // two or more characters.
      const int r = List5Row;
      if (r == 0 || (r >= 1 && r <= kMaxResearch && game.ResearchName[r].size() >= 2)) game.TypeResearchNeeded[t] = r;
      break;
    }
    case 7: {
      int32_t n = leadingWholeNumber(t1[7]);
      // 0 clears the override; 1..99 become 401..499, and 401..499 stand as typed.
      if (n == 0) game.TypeCounterOverride[t] = 0;
      if (n >= 1 && n <= 99) n += kCounterPictureBase;
      if (n >= kFirstCounterPicture && n <= kLastCounterPicture) {
        game.TypeCounterOverride[t] = n;
        t1[7].clear();
      } else {
        frontend().message("Give sprite between 1-100 from the extra files from map directory");
      }
      break;
    }
    default:
      // An unknown index changes nothing and skips the refresh.
      return;
  }
  doshowtype();
}

void TypeEditorRules::setTheater(int32_t theater) {
  if (!typeShown()) return;
  game.TypeTheater[f12] = theater;
  giveClassFrontsize(game, f12);
  doshowtype();
}

void TypeEditorRules::Option1_Click() { setTheater(kLand); }
void TypeEditorRules::Option2_Click() { setTheater(kNaval); }
void TypeEditorRules::Option3_Click() { setTheater(kAir); }

void TypeEditorRules::classOption_Click(int typeClass) {
  if (typeClass < 1 || typeClass > 4) return;
  // The option shows the click whether or not a type takes it.
  for (int k = 0; k < 4; ++k) classOption[k] = k + 1 == typeClass;
  if (!typeShown()) return;
  game.TypeClass[f12] = typeClass;
  // No refresh follows, so the captions and lists stay as shown while the game already holds the
  // new class.
  giveClassFrontsize(game, f12);
}

void TypeEditorRules::List4_Click(int row) {
  if (row < 0 || row >= kMaxTypeData) return;
  List4Row = row;
  // Without a type shown, the value comes from slot 0 of the type data.
  const int32_t t = typeShown() ? f12 : 0;
  Text2 = plainNumberText(game.TypeData[t][row + 1]);
}

void TypeEditorRules::Command5_Click() {
  // A List4Row of -1 (no row chosen) gives attribute 0, which is turned away below.
  const int a = List4Row + 1;
  const double v = leadingNumber(Text2);
  // Rounds half to even, so 0.5 gives 0 and 1.5 gives 2; a value that rounds to 0 clears the
  // attribute with no rule check.
  const int32_t n = roundHalfEven(v);
  if (a < 1 || a > kMaxTypeData) return;
  // The range is checked on the typed value before rounding, so -0.4 is refused even though it
  // would round to 0.
  if (v < 0 || v > kAttributeLimit) return;
  if (!typeShown()) return;
  const int32_t t = f12;
  // A zero clears any attribute, whatever the type.
  if (n != 0) {
    if (const int rule = attributeRuleBroken(a, game.TypeTheater[t], game.TypeClass[t])) {
      frontend().message(std::string(attributeRuleMessage(rule)));
      return;
    }
  }
  game.TypeData[t][a] = n;
  giveClassFrontsize(game, t);
  doshowtype();
}

void TypeEditorRules::setPeopleFlag(bool owning, const std::string& box, int16_t flag) {
  if (!typeShown()) return;
  // The people number is the box's leading whole number and must be one of the peoples in use.
  const int32_t p = leadingWholeNumber(box);
  if (p < 1 || p > peopleInUse()) return;
  (owning ? game.TypePeopleOwning : game.TypePeopleLiving)[f12][p] = flag;
  doshowtype();
}

void TypeEditorRules::setAllPeopleFlags(bool owning) {
  if (!typeShown()) return;
  // ALL sets every people's flag to 1 (IF); no button clears them all at once.
  for (int32_t p = 1; p <= peopleInUse(); ++p) (owning ? game.TypePeopleOwning : game.TypePeopleLiving)[f12][p] = 1;
  doshowtype();
}

void TypeEditorRules::Command7_Click() { setPeopleFlag(false, Text3, 1); }
void TypeEditorRules::Command8_Click() { setPeopleFlag(false, Text3, 0); }
void TypeEditorRules::Command11_Click() { setAllPeopleFlags(false); }
void TypeEditorRules::Command9_Click() { setPeopleFlag(true, Text4, 1); }
void TypeEditorRules::Command10_Click() { setPeopleFlag(true, Text4, 0); }
void TypeEditorRules::Command12_Click() { setAllPeopleFlags(true); }

void TypeEditorRules::Command6_Click() {
  // All units take up the changed types before the selected hex's info panel is shown again and
  // the map is redrawn.
  updateAllUnitStats();
  if (game.SelX > 0 && game.SelY > 0) showInfoPanel(game.SelX, game.SelY);
  frontend().redrawMap();
}

TypeEditorRules& typeEditor() {
  // One instance for the program, made on the first call.
  static TypeEditorRules rules;
  return rules;
}
