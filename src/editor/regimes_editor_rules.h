#pragma once
// The Regimes window's fields and what its buttons do, apart from the widgets:
// regimes are added and deleted (the last one only) and their name, political
// points, colours, formation name, people and portrait set are set; peoples
// are named, given a town picture and their pools of officer names. Every
// change goes into the game at once.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct RegimesEditorRules {
  // Opens on regime 1, making it when there is no regime.
  void doregimes();
  // Fills the fields from the regime shown and the peoples.
  void doshowregime();

  void Command1_Click();  // "<<"
  void Command2_Click();  // ">>"
  void Command3_Click();  // "ADD"
  void Command4_Click();  // "DEL"
  // The field buttons of rows 0 name, 2 political points, 5 formation name,
  // 6 hex colour, 7 people, 8 portrait set; each takes its entry box t1[index].
  void u1_Click(int index);
  void tx1_Click();  // "Pick New Color"
  void Text5_Change(const std::string& text);  // the intro text as typed
  void List1_Click(int row);  // a row of the peoples list, from 0
  void Command6_Click();   // "SET" the people's name
  void Command10_Click();  // "SET" the people's town picture
  void Command7_Click();   // "ADD FIRST NAME"
  void Command8_Click();   // "ADD LAST NAME"
  void Command9_Click();   // "show names"
  void Command11_Click();  // "del all names"
  // "OK": the map is redrawn; the window then hides and gives the main window back.
  void Command5_Click();

  int32_t f11 = 0;  // the regime shown; 0 = none
  std::string Label1 = "0 of 0";
  std::array<std::string, 9> l2{};  // value labels by row
  std::array<std::string, 9> t1{};  // entry boxes by row
  std::string Text5;                // intro text
  int32_t picture1 = 0;  // picture slot of the regime's owned hex, 0 = none
  int32_t picture2 = 0;  // picture slot of its first portrait, 0 = none
  std::vector<std::string> List1;  // the peoples
  std::string Text1;  // people number
  std::string Text2;  // people name
  std::string Text4;  // town picture number
  std::string Text3;  // a name for the pools
  std::vector<std::string> List2;  // first names
  std::vector<std::string> List3;  // last names

private:
  void addToPool(bool lastNames);
};

// The one Regimes window's rules of the program.
RegimesEditorRules& regimesEditor();
