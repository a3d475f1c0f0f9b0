#pragma once
// The "General" window's fields and what its buttons do, apart from the
// widgets: the victory population, the graphics folders, the scenario story,
// the engine variables and the picture browser. The Events tab has rules of
// its own (event_editor_rules.h). Every change goes into the game at once.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/event_editor_rules.h"
#include "editor/typed_text.h"

// Rows of tab 0 by the index of their labels, boxes and buttons.
inline constexpr int kOfficerDirRow = 0;
inline constexpr int kVictoryRow = 2;
inline constexpr int kTypeDirRow = 11;
inline constexpr int kMapDirRow = 12;
inline constexpr int kColorCodeDirRow = 13;
inline constexpr int kSoundDirRow = 14;
inline constexpr int kGeneralRows = 15;
// The rows in the order they stand on the tab.
inline constexpr int kGeneralRowOrder[] = {kVictoryRow,    kOfficerDirRow,   kTypeDirRow,
                                           kMapDirRow,     kColorCodeDirRow, kSoundDirRow};

inline constexpr int kEngineVarGroups = 15;

class GeneralPage {
public:
  // Opening the window: the folder flag and the browser start afresh, the
  // first tab and the engine-variable list are filled.
  void doGeneral();
  // Tab 0 from the game.
  void doshowgeneral();
  // The engine-variable list and its row map.
  void doshowABS();

  // The button of row i, with the entry in t1[i].
  void u1_Click(int i);
  // The story box changed.
  void Text1_Change(std::string_view text);
  // "Change value of selected engine variable" for list row `row` (-1 none);
  // the list is rebuilt and List1Selected names the row to select again.
  void Command2_Click(int row);

  // The picture browser: ">>Show #", "<" and ">".
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();

  // "OK": true when the graphics set's pictures must be loaded again from new
  // folders; the folders' portrait sets and sounds are taken already.
  bool Command1_Click();

  // Tab 0.
  std::array<std::string, kGeneralRows> l1{};
  std::array<std::string, kGeneralRows> l2{};
  std::array<std::string, kGeneralRows> t1{};
  std::string Text1;
  // Tab 1: the list, the variable each row shows (0 for a group's header row),
  // and the row selected after a change.
  std::vector<std::string> List1;
  std::vector<int32_t> rowMap;
  int List1Selected = -1;
  // Tab 3: the number box, the label of the number shown and the picture slot
  // to draw (0 while none is shown).
  std::string Text29;
  std::string Label36 = "0";
  int32_t temp8var = 0;
  bool form8check = false;

  // Tab 2.
  EventEditor events;
};

// The one General page of the program.
GeneralPage& generalPage();
