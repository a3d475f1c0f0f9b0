#pragma once
// The Status window's reports for the regime whose turn it is, apart from the
// widgets: how the selected hex is supplied, the order of battle, and town
// production with each strategic headquarters' supply balance. Each report is
// a list of plain lines, written anew from the game state.

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::string> dostatusHex();
std::vector<std::string> dostatusOOB();
std::vector<std::string> dostatusSupply();

class StatusRules {
public:
  // Writes the report last chosen (the selected hex before any choice).
  void DoStatus();
  // "Selected Hex", "OOB" and "Supply&Prod".
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  // "Exit Status Window": the window hides first and gives the main window back.
  void Command4_Click();

  // The report shown; kept while the program runs, so the window reopens on it.
  int32_t opt17 = 0;
  std::vector<std::string> List1;
};

// The one Status dialog of the program.
StatusRules& statusDialog();
