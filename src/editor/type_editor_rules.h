#pragma once
// The Types window's fields and what its buttons do, apart from the widgets:
// unit types are added, deleted and copied, and their name, cost, pictures,
// theater and class, research field, attributes and people flags are set.
// Every change goes into the game at once.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TypeEditorRules {
  // Opens on type 1, making it when there is no type.
  void dotypes();
  // Fills every field from the type shown.
  void doshowtype();

  void Command1_Click();          // "<<"
  void Command2_Click();          // ">>"
  void List6_Click(int row);      // a row of the type list, from 0
  void Command3_Click();          // "ADD"
  void Command4_Click();          // "DEL"
  void Command13_Click();         // "COPY"
  // The field buttons: 0 name, 2 cost, 3 picture, 6 research field, 7 counter.
  void u1_Click(int index);
  void Option1_Click();           // "Land"
  void Option2_Click();           // "Sea"
  void Option3_Click();           // "Air"
  void classOption_Click(int typeClass);  // Option4..Option7: class 1..4
  void List4_Click(int row);      // a row of the attribute chooser, from 0
  // ">>> Set this attribute + value for selected type": the attribute rules decide.
  void Command5_Click();
  void Command7_Click();          // living people: ADD
  void Command8_Click();          // living people: DEL
  void Command11_Click();         // living people: ALL
  void Command9_Click();          // owning people: ADD
  void Command10_Click();         // owning people: DEL
  void Command12_Click();         // owning people: ALL
  // "OK": the units take up the changed types and the map is redrawn; the
  // window then hides and gives the main window back.
  void Command6_Click();

  // Whether a picture slot holds a picture; the window sets it.
  std::function<bool(int32_t)> hasPicture;

  int32_t f12 = 0;  // the type shown; 0 = none
  std::string Label1 = "0 of 0";
  std::array<std::string, 8> l2{};  // value labels: 0 name, 2 cost, 3 picture, 6 research, 7 counter
  std::array<std::string, 8> t1{};  // entry boxes: 0 name, 2 cost, 6 picture, 7 counter
  std::array<bool, 3> theaterOption{};  // "Land", "Sea", "Air"
  std::array<bool, 4> classOption{};    // classes 1..4
  std::array<std::string, 4> classCaption{"Inf", "Mob", "Art", "Arm"};
  bool classOption4Shown = true;
  int32_t picture1 = 0;  // picture slot of the type, 0 = none
  int32_t picture2 = 0;  // picture slot of the counter override, 0 = none
  std::vector<std::string> List1;  // attributes of the type
  std::vector<std::string> List2;  // living-people flags
  std::vector<std::string> List3;  // owning-people flags
  std::vector<std::string> List4;  // the attribute chooser
  int List4Row = -1;
  std::string Text2;               // the attribute's value
  std::vector<std::string> List5;  // research fields
  int List5Row = -1;
  std::vector<std::string> List6;  // the types
  int List6Row = -1;
  std::string Text3;               // living people number
  std::string Text4;               // owning people number

private:
  bool typeShown() const;
  void setTheater(int32_t theater);
  void setPeopleFlag(bool owning, const std::string& box, int16_t flag);
  void setAllPeopleFlags(bool owning);
};

// The one Types window's rules of the program.
TypeEditorRules& typeEditor();
