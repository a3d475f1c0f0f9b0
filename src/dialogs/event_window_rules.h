#pragma once
// What the event window shows for one scenario event and what its buttons
// do, apart from the widgets.

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kEventChoiceButtons = 5;
inline constexpr int kEventWindowChoiceHeight = 6795;  // twips
inline constexpr int kEventWindowPlainHeight = 4125;

class EventWindowRules {
public:
  // Lays the window out for event e: the story, the picture and either OK
  // or the answers of a choice event.
  void DoShowEvent(int32_t e);

  // OK.
  void Command1_Click();
  // Answer c (1..5) of the choice event shown.
  void choiceClick(int c);

  // Once a button has been pressed: a load-file event names the next
  // campaign scenario.
  void finish();

  bool form19key = false;
  int32_t form19glob = 0;

  int32_t event = 0;
  std::string story;
  int32_t sprite = 0;  // sprite slot of the picture, 0 = none
  bool Command1Visible = true;
  std::array<bool, kEventChoiceButtons + 1> choiceVisible{};         // 1..5
  std::array<std::string, kEventChoiceButtons + 1> choiceCaption{};  // 1..5
  int heightTwips = kEventWindowPlainHeight;
};
