#include "editor/general_page_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/typed_number.h"
#include "platform/paths.h"
#include "platform/quoted_text.h"
#include "scenario_file/load_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"

namespace {

struct FolderRow {
  int row;
  const char* caption;
  const char* kind;
  std::string GameState::*folder;
};

constexpr FolderRow kFolderRows[] = {
    {kOfficerDirRow, "DIR OFFICER", "officer", &GameState::OfficerDir},
    {kTypeDirRow, "DIR TYPE", "type", &GameState::TypeDir},
    {kMapDirRow, "DIR MAP(*)", "map", &GameState::MapDir},
    {kColorCodeDirRow, "DIR COLORCODE", "colorcode", &GameState::ColorCodeDir},
    {kSoundDirRow, "DIR SOUND", "sound", &GameState::SoundDir},
};

const std::string kHeaderDashes(19, '-');

// A number as the browser's label shows it: whole numbers without a point.
std::string browserNumber(double n) {
  if (n == std::floor(n)) return numberText(static_cast<int64_t>(n));
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  std::string text(digits, end);
  return n < 0 ? text : " " + text;
}

}  // namespace

void GeneralPage::doGeneral() {
  form8check = false;
  temp8var = 0;
  Label36 = "0";
  doshowgeneral();
  doshowABS();
}

void GeneralPage::doshowgeneral() {
  l1[kVictoryRow] = "GAMEENDPOP";
  l2[kVictoryRow] = plainNumberText(game.GameEndPop);
  for (const FolderRow& f : kFolderRows) {
    l1[f.row] = f.caption;
    l2[f.row] = game.*f.folder;
  }
  Text1 = game.ScenarioStory;
}

void GeneralPage::doshowABS() {
  List1.clear();
  rowMap.assign(1, 0);
  for (int g = 1; g <= kEngineVarGroups; ++g) {
    List1.push_back(kHeaderDashes + numberText(g) + kHeaderDashes);
    rowMap.push_back(0);
    for (int i = 1; i <= kMaxEngineVars; ++i) {
      if (game.EngineVarName[i].size() < 2 || game.EngineVarGroup[i] != g) continue;
      const std::string value = plainNumberText(engineVarByNumber(game, i));
      const std::size_t blanks = value.size() < 4 ? 5 - value.size() : 1;
      List1.push_back(value + std::string(blanks, ' ') + game.EngineVarName[i]);
      rowMap.push_back(i);
    }
  }
}

void GeneralPage::u1_Click(int i) {
  // A number beyond 32 bits is refused rather than kept clipped.
  if (i == kVictoryRow) {
    if (const std::optional<int32_t> pop = acceptedWholeNumber(t1[i])) game.GameEndPop = std::max(*pop, 0);
  }
  for (const FolderRow& f : kFolderRows) {
    if (f.row != i) continue;
    const std::string folder = "\\" + t1[i] + "\\" + f.kind;
    // The folder is read from under the program folder and nowhere else.
    if (!confinedFolder(folder)) {
      frontend().message("Graphics folder refused: " + quotedText(folder) + ". Only enter a folder name.");
      return;
    }
    game.*f.folder = folder;
    game.CustomDirs = 1;
    form8check = true;
  }
  doshowgeneral();
}

void GeneralPage::Text1_Change(std::string_view text) { game.ScenarioStory = storyText(text); }

void GeneralPage::Command2_Click(int row) {
  List1Selected = row;
  const std::size_t entry = static_cast<std::size_t>(row + 1);
  const int32_t v = row >= -1 && entry < rowMap.size() ? rowMap[entry] : 0;
  if (v < 1) return;
  const std::optional<std::string> answer =
      frontend().inputBox(game.EngineVarName[v], "Give New Value", plainNumberText(engineVarByNumber(game, v)));
  // A cancelled box keeps the rule as it was, and so does a number beyond 32
  // bits; pool slots beyond the pool table would make the saved scenario
  // unreadable. A 0 that a load would refill is stored refilled.
  const std::optional<int32_t> value = answer ? acceptedWholeNumber(*answer) : std::nullopt;
  const bool fits = value && (v != static_cast<int32_t>(Ev::PoolSlots) || (*value >= 0 && *value <= kMaxPoolSlots));
  if (fits) setEngineVarByNumber(game, v, engineVarAsLoaded(v, *value));
  doshowABS();
}

void GeneralPage::Command8_Click() {
  const double n = std::clamp(leadingNumber(Text29), 1.0, static_cast<double>(kMaxSprites));
  const int32_t s = roundHalfEven(n);
  Label36 = browserNumber(n);
  temp8var = s;
}

void GeneralPage::Command9_Click() {
  temp8var = std::max(temp8var - 1, 1);
  Text29 = numberText(temp8var);
  Command8_Click();
}

void GeneralPage::Command10_Click() {
  temp8var = std::min(temp8var + 1, kMaxSprites);
  Text29 = numberText(temp8var);
  Command8_Click();
}

bool GeneralPage::Command1_Click() {
  // New folders bring their own portraits and sounds, with or without a screen.
  if (form8check) fillGraphicsSetTables();
  return form8check;
}

GeneralPage& generalPage() {
  static GeneralPage page;
  return page;
}
