#pragma once
// The Events tab of the "General" window, apart from the widgets: one
// scenario event at a time in a box per field, and the lists of its 30
// numbers and 5 texts, each line named for the event's action type.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/typed_number.h"

inline constexpr const char* kInvalidEventNumber = kInvalidNumber;
// The highest event "Show this event #" shows.
inline constexpr int32_t kLastShownEvent = 199;

// The boxes go by their control numbers: Text2 the event number, Text3..20
// and Text25..28 the fields (Text16 the story), Text21/22 the index and value
// of one number, Text23/24 the index and text of one text.
inline constexpr int kEventBoxes = 29;
inline constexpr int kStoryBox = 16;

class EventEditor {
public:
  // The boxes as a new game finds them: every field box "0", the rest empty.
  EventEditor();

  // The number list (List2) and the text list (List3) of event n.
  void doeven1(int32_t n);
  void doeven2(int32_t n);

  // "Show this event #".
  void Command3_Click();
  // "UPDATE": the field boxes into the event.
  void Command4_Click();
  // "OK" under "DATA 30x": one number of the event.
  void Command5_Click();
  // "OK" under "DATASTRING 5x": one text of the event.
  void Command6_Click();
  // "COPY": another event's fields onto this one.
  void Command7_Click();

  std::array<std::string, kEventBoxes> Text{};
  std::vector<std::string> List2;
  std::vector<std::string> List3;
};

