#include "editor/event_editor_rules.h"

#include <array>
#include <climits>
#include <iterator>
#include <optional>

#include "editor/typed_text.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/game_state.h"
#include "turn/scenario_events.h"

namespace {

using EventField = Table<int32_t, kMaxEvents> GameState::*;

struct FieldBox {
  int box;
  EventField field;
  int32_t low = INT32_MIN;  // the table the number indexes, where it indexes one
  int32_t high = INT32_MAX;
};

// The 21 number fields by the box that shows them. A regime, book variable,
// action type, hex or picture number outside its table would make the event
// one that can never fire, or a scenario that cannot be read back. Regimes go
// to 10, as many as a scenario can have; book variables to those the file
// keeps.
constexpr FieldBox kFieldBoxes[] = {
    {3, &GameState::EventFromTurn},
    {4, &GameState::EventToTurn},
    {5, &GameState::EventX, INT32_MIN, kMaxMap},
    {6, &GameState::EventY, INT32_MIN, kMaxMap},
    {7, &GameState::EventXYOwner, 0, kMaxRegimes},
    {8, &GameState::EventGameWinner, 0, kMaxRegimes},
    {9, &GameState::EventNotGameWinner, 0, kMaxRegimes},
    {10, &GameState::EventRandom100},
    {11, &GameState::EventOnlyOnce},
    {12, &GameState::EventBookVar, 0, kLastEventBookVar},
    {13, &GameState::EventBookVarMin},
    {14, &GameState::EventBookVarMax},
    {15, &GameState::EventType, 0, kMaxEventLabelTypes},
    {17, &GameState::EventSprite, INT32_MIN, kMaxSprites},
    {18, &GameState::EventShowAll},
    {19, &GameState::EventShowReg1, 0, kMaxRegimes},
    {20, &GameState::EventShowReg2, 0, kMaxRegimes},
    {25, &GameState::EventIfAIRegime, 0, kMaxRegimes},
    {26, &GameState::EventIfPeaceWith, 0, kMaxRegimes},
    {27, &GameState::EventIfWarWith, 0, kMaxRegimes},
    {28, &GameState::EventDipLastTurn},
};

// The number in a box when it lies within [low, high] and within 32 bits.
std::optional<int32_t> boxNumber(const std::string& text, int32_t low = INT32_MIN, int32_t high = INT32_MAX) {
  const std::optional<int32_t> n = typedWholeNumber(text);
  if (!n || *n < low || *n > high) return std::nullopt;
  return n;
}

bool isEvent(int32_t n) { return n >= 0 && n <= kMaxEvents; }
// An event the buttons may write: event 0 holds no record and is never saved.
bool isWritableEvent(int32_t n) { return n >= 1 && n <= kMaxEvents; }

// The label tables have rows for action types 0..30; any other type has none.
const std::string& dataLabel(int32_t type, int k) {
  static const std::string none;
  return type >= 0 && type <= kMaxEventLabelTypes ? game.EventDataLabel[type][k] : none;
}
const std::string& stringLabel(int32_t type, int k) {
  static const std::string none;
  return type >= 0 && type <= kMaxEventLabelTypes ? game.EventStringLabel[type][k] : none;
}

std::string lineStart(int32_t type, int k, const std::string& label) {
  if (type == 0) return numberText(k) + ") = ";
  // The override labels end in their own "=", which must not show twice.
  if (label.ends_with(" =")) return numberText(k) + ") " + label + " ";
  return numberText(k) + ") " + label + " = ";
}

void refuse() { frontend().message(kInvalidEventNumber); }

}  // namespace

EventEditor::EventEditor() {
  for (const FieldBox& f : kFieldBoxes) Text[f.box] = "0";
}

void EventEditor::doeven1(int32_t n) {
  List2.clear();
  if (!isEvent(n)) return;
  const int32_t type = game.EventType[n];
  for (int k = 1; k <= kMaxEventData; ++k)
    List2.push_back(lineStart(type, k, dataLabel(type, k)) + numberText(game.EventData[n][k]));
}

void EventEditor::doeven2(int32_t n) {
  List3.clear();
  if (!isEvent(n)) return;
  const int32_t type = game.EventType[n];
  for (int k = 1; k <= kMaxEventStrings; ++k)
    List3.push_back(lineStart(type, k, stringLabel(type, k)) + game.EventString[n][k]);
}

void EventEditor::Command3_Click() {
  const int32_t n = leadingWholeNumber(Text[2]);
  if (n < 1 || n > kLastShownEvent) {
    refuse();
    return;
  }
  for (const FieldBox& f : kFieldBoxes) Text[f.box] = numberText((game.*f.field)[n]);
  Text[kStoryBox] = game.EventStory[n];
  doeven1(n);
  doeven2(n);
}

void EventEditor::Command4_Click() {
  const int32_t n = leadingWholeNumber(Text[2]);
  if (!isWritableEvent(n)) {
    refuse();
    return;
  }
  std::array<int32_t, std::size(kFieldBoxes)> values{};
  for (std::size_t i = 0; i < std::size(kFieldBoxes); ++i) {
    const FieldBox& f = kFieldBoxes[i];
    const std::optional<int32_t> v = boxNumber(Text[f.box], f.low, f.high);
    if (!v) {
      refuse();
      return;
    }
    values[i] = *v;
  }
  for (std::size_t i = 0; i < std::size(kFieldBoxes); ++i) (game.*kFieldBoxes[i].field)[n] = values[i];
  game.EventStory[n] = storyText(Text[kStoryBox]);
  if (n > game.EventCount) game.EventCount = n;
}

void EventEditor::Command5_Click() {
  const int32_t n = leadingWholeNumber(Text[2]);
  const int32_t i = leadingWholeNumber(Text[21]);
  if (!isWritableEvent(n) || i < 0 || i > kMaxEventData) {
    refuse();
    return;
  }
  const std::optional<int32_t> v = boxNumber(Text[22]);
  if (!v || !eventDataFits(game.EventType[n], i, *v)) {
    refuse();
    return;
  }
  game.EventData[n][i] = *v;
  doeven1(n);
}

void EventEditor::Command6_Click() {
  const int32_t n = leadingWholeNumber(Text[2]);
  const int32_t i = leadingWholeNumber(Text[23]);
  if (!isWritableEvent(n) || i < 0 || i > kMaxEventStrings) {
    refuse();
    return;
  }
  game.EventString[n][i] = nameText(Text[24]);
  doeven2(n);
}

void EventEditor::Command7_Click() {
  const int32_t n = leadingWholeNumber(Text[2]);
  const std::optional<std::string> answer = frontend().inputBox("Copy data from which entry?");
  // A cancel would otherwise copy the empty event 0 over the one shown.
  if (!answer || answer->empty()) return;
  const int32_t s = leadingWholeNumber(*answer);
  if (!isWritableEvent(n) || !isEvent(s)) {
    refuse();
    return;
  }
  for (const FieldBox& f : kFieldBoxes) (game.*f.field)[n] = (game.*f.field)[s];
  game.EventStory[n] = game.EventStory[s];
  for (int k = 1; k <= kMaxEventData; ++k) game.EventData[n][k] = game.EventData[s][k];
  for (int k = 1; k <= kMaxEventStrings; ++k) game.EventString[n][k] = game.EventString[s][k];
  if (n > game.EventCount) game.EventCount = n;
}
