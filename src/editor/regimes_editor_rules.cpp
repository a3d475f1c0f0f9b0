/*
 * Holds the Regimes window's rules. Every handler writes to the game at once and then refreshes
 * the text fields through doshowregime; the window copies those fields into its widgets. f11 is
 * the regime shown, and regime edits act only while it is in 1..kMaxRegimes. A regime is added at
 * RegimeCount+1, and only the last one can be deleted, and only when no hex, unit or event still
 * names it. Peoples are picked by the number in Text1, and addToPool toggles names in their
 * first-name and last-name pools.
 */
#include "editor/regimes_editor_rules.h"

#include <algorithm>
#include <cstdio>

#include "editor/typed_text.h"
#include "map_view/unit_counter_rules.h"
#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/relations.h"

namespace {

constexpr int32_t kMaxPoliticalPoints = 9998;
constexpr std::size_t kMaxFormationName = 13;
constexpr int32_t kHexColours = 15;
constexpr int32_t kRegimePeoples = 10;
constexpr int32_t kPortraitSets = 6;
constexpr int32_t kOwnedHexPicture = 20;
constexpr int32_t kPortraitPicture = 1800;
constexpr int32_t kFirstTownPicture = 817;
constexpr int32_t kLastTownPicture = 830;

// A name needs at least two characters, so a one-letter people or pool name counts as unset.
bool named(const std::string& name) { return name.size() >= 2; }

// Where the colour dialog starts: the regime's colour when its text is an
// "&H" colour, as the editor writes them; white for any other text (a new
// game's "0", a cleared regime's "").
std::uint32_t pickerStart(int32_t regime) {
  const std::string& text = game.RegimeTextColour[regime];
  if (text.size() > 2 && text.starts_with("&H")) return regimeTextColourCode(regime);
  return 0xFFFFFF;
}

// Only the low 24 bits are kept, written as uppercase hex with no leading zeros after "&H":
// 0x00FF00 gives "&HFF00".
std::string colourText(std::uint32_t colour) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", colour & 0xFFFFFFu);
  return std::string("&H") + digits;
}

// Whether an event of this action type names regime r in its numbers.
bool eventDataNamesRegime(int32_t e, int32_t r) {
  const auto& data = game.EventData[e];
  switch (game.EventType[e]) {
    case 1: return data[13] == r;                   // the regime of the new unit
    case 2: return data[1] == r;                    // the regime given points
    case 6: return data[1] == r || data[2] == r;    // the two regimes of the new relation
    case 7: return data[1] == r;                    // the game winner it sets
    default: return false;
  }
}

bool eventNamesRegime(int32_t e, int32_t r) {
  // The owner test counts only for an event placed on a hex, with both coordinates above 0.
  const bool ownerTest = game.EventX[e] > 0 && game.EventY[e] > 0 && game.EventXYOwner[e] == r;
  return ownerTest || game.EventGameWinner[e] == r || game.EventNotGameWinner[e] == r ||
         game.EventShowReg1[e] == r || game.EventShowReg2[e] == r || game.EventIfAIRegime[e] == r ||
         game.EventIfPeaceWith[e] == r || game.EventIfWarWith[e] == r || eventDataNamesRegime(e, r);
}

// What still names regime r, as the refusal of its deletion says it; empty
// when nothing does. A regime deleted under its hexes, units or events would
// leave them naming a regime that is not in play.
std::string whatNamesRegime(int32_t r) {
  const std::string regime = "Regime " + plainNumberText(r);
  // The clamp keeps x and y within kMaxMap even when MapWidth or MapHeight is out of range.
  const int32_t width = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(game.MapHeight, 0, kMaxMap);
  bool owns = false;
  // Both loops stop at the first hex owned by r.
  for (int32_t x = 1; x <= width && !owns; ++x)
    for (int32_t y = 1; y <= height && !owns; ++y) owns = game.HexOwner[x][y] == r;
  // Every unit slot up to kMaxUnits is checked, not a count of units in play.
  for (int32_t u = 1; u <= kMaxUnits && !owns; ++u) owns = game.UnitRegime[u] == r;
  if (owns) return regime + " still owns hexes or units";
  // The first event that names r is returned, so the message names the lowest such event number.
  for (int32_t e = 1; e <= std::clamp(game.EventCount, 0, kMaxEvents); ++e)
    if (eventNamesRegime(e, r)) return regime + " is still named by event " + plainNumberText(e);
  return {};
}

}  // namespace

// With no regimes, ADD runs so that the window opens on a new regime 1. Command3_Click sets f11
// itself.
void RegimesEditorRules::doregimes() {
  if (game.RegimeCount == 0) {
    f11 = 0;
    Command3_Click();
  } else {
    f11 = 1;
  }
  doshowregime();
}

void RegimesEditorRules::doshowregime() {
  // When f11 is 0, as after the last regime is deleted, the regime fields keep their previous
  // texts and only the peoples list is rebuilt.
  if (f11 >= 1 && f11 <= kMaxRegimes) {
    const int32_t r = f11;
    Label1 = plainNumberText(r) + " of " + plainNumberText(game.RegimeCount);
    l2[0] = game.RegimeName[r];
    l2[2] = plainNumberText(game.RegimePP[r]);
    l2[3] = game.RegimeTextColour[r];
    l2[5] = game.RegimeFormationName[r];
    l2[6] = plainNumberText(game.RegimeBaseHexSprite[r]);
    l2[7] = plainNumberText(game.RegimePeople[r]);
    l2[8] = plainNumberText(game.RegimePortraitSet[r]);
    Text5 = game.RegimeIntroText[r];
    const int32_t colour = game.RegimeBaseHexSprite[r];
    // The picture slot is the hex colour offset by kOwnedHexPicture: colour 3 shows slot 23.
    picture1 = colour > 0 ? kOwnedHexPicture + colour : 0;
    picture2 = 0;
    const int32_t set = game.RegimePortraitSet[r];
    if (set > 0) {
      // Takes the first portrait i whose set is the regime's: if set 2 is first met at portrait 4,
      // picture2 is 1804. If none matches, picture2 stays 0.
      for (int32_t i = 1; i <= kMaxPortraits && picture2 == 0; ++i) {
        if (game.PortraitSet[i] == set) picture2 = kPortraitPicture + i;
      }
    }
  }
  List1.clear();
  // Every people slot up to peopleInUse gets a row, named or not.
  for (int32_t p = 1; p <= peopleInUse(); ++p) List1.push_back(plainNumberText(p) + ") " + game.PeopleName[p]);
}

void RegimesEditorRules::Command1_Click() {
  // The << and >> buttons stop at 1 and at RegimeCount, so f11 stays within the regimes in play.
  if (f11 > 1) {
    --f11;
    doshowregime();
  }
}

void RegimesEditorRules::Command2_Click() {
  if (f11 < game.RegimeCount) {
    ++f11;
    doshowregime();
  }
}

void RegimesEditorRules::Command3_Click() {
  if (game.RegimeCount >= kMaxRegimes) {
    frontend().message("To many regimes allready");
    return;
  }
  // The new regime takes number RegimeCount+1 and becomes the one shown. lockFreeRelations runs
  // with it already counted.
  const int32_t n = ++game.RegimeCount;
  f11 = n;
  game.RegimeName[n] = "Regime " + plainNumberText(n);
  game.RegimeAI[n] = 0;
  game.RegimePP[n] = 0;
  game.RegimeFormationName[n] = "Bataljon";
  game.RegimeTextColour[n] = "&Hffffff";
  game.RegimeBaseHexSprite[n] = 1;
  game.RegimeFormationCounter[n] = 1;
  game.RegimePortraitSet[n] = 1;
  lockFreeRelations(game);
  doshowregime();
}

void RegimesEditorRules::Command4_Click() {
  if (game.RegimeCount < 1) {
    frontend().message("No regimes to delete");
    return;
  }
  // Deletion is refused for any regime but the last, so regime numbers never get gaps.
  if (f11 != game.RegimeCount) {
    frontend().message("You can only delete the last player for now.    I know !!!!");
    return;
  }
  const int32_t r = f11;
  if (const std::string named = whatNamesRegime(r); !named.empty()) {
    frontend().message(named);
    return;
  }
  --game.RegimeCount;
  // Its pool officers go with it: a regime added later under the same number
  // starts with an empty pool.
  for (int32_t o = 1; o <= kMaxOfficers; ++o) {
    // Only officers of r that are in the pool (OfficerInPool 1) are cleared.
    if (game.OfficerRegime[o] != r || game.OfficerInPool[o] != 1) continue;
    game.OfficerName[o].clear();
    game.OfficerRegime[o] = 0;
  }
  game.RegimeName[r].clear();
  game.RegimeFormationName[r].clear();
  game.RegimeTextColour[r].clear();
  game.RegimeFormationCounter[r] = 0;
  game.RegimeAI[r] = 0;
  game.RegimePP[r] = 0;
  game.RegimePortraitSet[r] = 0;
  // f11 moves to the new last regime, or to 0 when none is left.
  --f11;
  doshowregime();
}

// Each row checks its value. A value that is kept also clears its entry box, while a refused value
// stays in the box and a message is shown. Row 0 stores the name unchecked and keeps the box text.
// Any other index returns without a refresh.
void RegimesEditorRules::u1_Click(int index) {
  if (f11 < 1 || f11 > kMaxRegimes) return;
  const int32_t r = f11;
  if (index < 0 || index >= static_cast<int>(t1.size())) return;
  std::string& e = t1[index];
  const int32_t n = leadingWholeNumber(e);
  switch (index) {
    case 0:
      game.RegimeName[r] = nameText(e);
      break;
    case 2:
      if (n >= 0 && n <= kMaxPoliticalPoints) {
        game.RegimePP[r] = n;
        e.clear();
      }
      break;
    case 5:
      // The 13-character limit is measured after nameText has been applied.
      if (const std::string name = nameText(e); name.size() <= kMaxFormationName) {
        game.RegimeFormationName[r] = name;
        e.clear();
      } else {
        frontend().message("Max 13 characters");
      }
      break;
    case 6:
      if (n >= 1 && n <= kHexColours) {
        game.RegimeBaseHexSprite[r] = n;
        e.clear();
      } else {
        frontend().message("There are only 15 hexcolors");
      }
      break;
    case 7:
      if (n >= 1 && n <= kRegimePeoples) {
        // A people number is taken only when that people already has a name.
        if (named(game.PeopleName[n])) {
          game.RegimePeople[r] = n;
          e.clear();
        } else {
          frontend().message("make ppl first.");
        }
      } else {
        frontend().message("Pick a people between 1-10");
      }
      break;
    case 8:
      if (n >= 1 && n <= kPortraitSets) {
        game.RegimePortraitSet[r] = n;
        e.clear();
      } else {
        frontend().message("U can only use max 6 different sets. for filename convention=> 1=a 2=b 3=c 4=d 5=e 6=f");
      }
      break;
    default:
      return;
  }
  doshowregime();
}

void RegimesEditorRules::tx1_Click() {
  // Regime slot 0 is no regime: with none shown there is nothing to colour.
  if (f11 < 1 || f11 > kMaxRegimes) return;
  // A PlatformError from pickColour is treated as a cancel and leaves the colour unchanged.
  std::uint32_t colour = 0;
  try {
    colour = frontend().pickColour(pickerStart(f11));
  } catch (const PlatformError&) {
    frontend().message("Color pick cancelled");
    return;
  }
  game.RegimeTextColour[f11] = colourText(colour);
  doshowregime();
}

// The text is kept in Text5 even when no regime is shown, but it reaches the game only for a
// regime in range.
void RegimesEditorRules::Text5_Change(const std::string& text) {
  Text5 = storyText(text);
  if (f11 >= 1 && f11 <= kMaxRegimes) game.RegimeIntroText[f11] = Text5;
}

// row counts from 0 and k counts only peoples with a name, so row 0 picks the first named people.
// The people boxes are filled from it.
void RegimesEditorRules::List1_Click(int row) {
  const int k = row + 1;
  int seen = 0;
  for (int32_t p = 1; p <= peopleInUse(); ++p) {
    if (!named(game.PeopleName[p])) continue;
    if (++seen == k) {
      Text1 = numberText(p);
      Text2 = game.PeopleName[p];
      Text4 = numberText(game.PeopleUrbanSprite[p]);
      return;
    }
  }
}

// A typed number from 1 to peopleInUse renames that people. Otherwise the last empty-named slot is
// reused, because the loop keeps overwriting p: with slots 2 and 4 empty, p becomes 4. Only when
// no slot is empty is a new people appended, up to kMaxPeople.
void RegimesEditorRules::Command6_Click() {
  int32_t p = std::max(leadingWholeNumber(Text1), 0);
  if (p > peopleInUse()) p = 0;
  if (p == 0) {
    for (int32_t q = 1; q <= peopleInUse(); ++q) {
      if (game.PeopleName[q].empty()) p = q;
    }
  }
  if (p == 0) {
    if (game.PeopleCount >= kMaxPeople) {
      frontend().message("Max 20 peoples");
      return;
    }
    p = ++game.PeopleCount;
  }
  game.PeopleName[p] = nameText(Text2);
  doshowregime();
}

void RegimesEditorRules::Command10_Click() {
  const int32_t p = leadingWholeNumber(Text1);
  if (!isPeople(p) || game.PeopleName[p].empty()) {
    frontend().message("No people selected");
    return;
  }
  double v = leadingNumber(Text4);
  // Values from 7 to 20 are short forms: adding 810 turns 7 into 817 and 20 into 830. For example,
  // 20.4 becomes 830.4, rounds to 830 and is kept.
  if (v > 6 && v < 21) v += 810;
  const int32_t picture = roundHalfEven(v);
  // The test on the typed value is the rule; the rounded value must still be a
  // town picture, or a typed 830.6 would name the slot after the last one.
  const bool townPicture = v > 816 && v < 831 && picture >= kFirstTownPicture && picture <= kLastTownPicture;
  // 0 removes the override. Any other refused value leaves the previous picture.
  if (townPicture || v == 0) {
    game.PeopleUrbanSprite[p] = picture;
  } else {
    frontend().message("Give value between 817-830 (or 7-20) for people urban overrule sprites, or 0 for none.");
  }
}

// Toggles a name in one pool. Slots 1..kMaxNames are scanned in order: the name is removed at its
// first match, or written into the first empty slot met before any match. A full pool with no
// match stays as it was. In every case the lists are refreshed through Command9_Click.
void RegimesEditorRules::addToPool(bool lastNames) {
  const int32_t p = leadingWholeNumber(Text1);
  const std::string name = nameText(Text3);
  if (isPeople(p) && named(game.PeopleName[p]) && named(name)) {
    auto& pool = lastNames ? game.PeopleLastName[p] : game.PeopleFirstName[p];
    for (int i = 1; i <= kMaxNames; ++i) {
      if (pool[i] == name) {
        pool[i].clear();
        break;
      }
      if (pool[i].empty()) {
        pool[i] = name;
        break;
      }
    }
  }
  Command9_Click();
}

void RegimesEditorRules::Command7_Click() { addToPool(false); }
void RegimesEditorRules::Command8_Click() { addToPool(true); }

// Only names of two or more characters are listed. For an invalid people, the lists keep what they
// showed before.
void RegimesEditorRules::Command9_Click() {
  const int32_t p = leadingWholeNumber(Text1);
  if (!isPeople(p) || !named(game.PeopleName[p])) return;
  List2.clear();
  List3.clear();
  for (int i = 1; i <= kMaxNames; ++i) {
    if (named(game.PeopleFirstName[p][i])) List2.push_back(game.PeopleFirstName[p][i]);
    if (named(game.PeopleLastName[p][i])) List3.push_back(game.PeopleLastName[p][i]);
  }
}

// A value of 0 or one above PeopleCount is refused before rounding. Both pools are emptied, but
// the people's name stays.
void RegimesEditorRules::Command11_Click() {
  const double v = leadingNumber(Text1);
  if (v == 0 || v > game.PeopleCount) return;
  const int32_t p = roundHalfEven(v);
  if (!isPeople(p)) return;
  for (int i = 1; i <= kMaxNames; ++i) {
    game.PeopleFirstName[p][i].clear();
    game.PeopleLastName[p][i].clear();
  }
}

// This only redraws the map; hiding the window and handing back the main window are done by
// Form11.
void RegimesEditorRules::Command5_Click() { frontend().redrawMap(); }

// A function-local static, made on the first call and shared by every caller.
RegimesEditorRules& regimesEditor() {
  static RegimesEditorRules rules;
  return rules;
}
