#pragma once
// The Research window's fields and what its buttons do, apart from the
// widgets: the fields the current regime owns and those it may buy, the
// details of one, the purchase; in editing mode fields are given free of
// charge and the research table itself is edited.

#include <cstdint>
#include <string>
#include <vector>

class ResearchRules {
public:
  // Opens on the selection: in editing mode the dialog works for the regime
  // of the selected unit until OK.
  void doRes();
  // Refill a list; no row stays selected and the details are emptied.
  void fillKnowledgeList();
  void fillBuyList();
  // Show the field of the selected row (List1Index, List2Index).
  void List1_Click();
  void List2_Click();

  void Command1_Click();  // OK
  void Command2_Click();  // Buy this Research Field
  void Command3_Click();  // delete [editor only]: takes an owned field away
  void Command4_Click();  // Change name
  void Command5_Click();  // Add researchfield [editor only]
  void Command6_Click();  // Change need
  void Command7_Click();  // Delete: clears a field of the table

  std::vector<std::string> List1;  // Current Knowledge
  int List1Index = -1;
  std::vector<int32_t> rowKnown{0};  // field of row r is rowKnown[r + 1]; entry 0 stays 0
  std::vector<std::string> List2;  // Possible new buys
  int List2Index = -1;
  std::vector<int32_t> rowBuy{0};
  std::string Label7 = "Label7";  // the political points
  std::string Label3 = "Label3";  // name and cost
  std::string Label4 = "Label4";  // first prerequisite
  std::string Label5 = "Label4";  // second prerequisite
  std::string Label6 = "Label4";  // number
  std::string Text1 = "Text1";    // memo
  // The political points after a purchase, as the main window shows them;
  // empty until one.
  std::string politicalPoints;
  bool editingButtonsShown = false;

private:
  void clearDetails();
  void showField(int32_t f);
};

// The one Research dialog of the program.
ResearchRules& researchDialog();
