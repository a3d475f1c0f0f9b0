#include "editor/event_editor_rules.h"

#include <optional>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/game_state.h"

namespace {

using EventField = Table<int32_t, kMaxEvents> GameState::*;

struct FieldBox {
  int box;
  EventField field;
};

// The 21 number fields by the box that shows them.
constexpr FieldBox kFieldBoxes[] = {
    {3, &GameState::EventFromTurn},       {4, &GameState::EventToTurn},       {5, &GameState::EventX},
    {6, &GameState::EventY},              {7, &GameState::EventXYOwner},      {8, &GameState::EventGameWinner},
    {9, &GameState::EventNotGameWinner},  {10, &GameState::EventRandom100},   {11, &GameState::EventOnlyOnce},
    {12, &GameState::EventBookVar},       {13, &GameState::EventBookVarMin},  {14, &GameState::EventBookVarMax},
    {15, &GameState::EventType},          {17, &GameState::EventSprite},      {18, &GameState::EventShowAll},
    {19, &GameState::EventShowReg1},      {20, &GameState::EventShowReg2},    {25, &GameState::EventIfAIRegime},
    {26, &GameState::EventIfPeaceWith},   {27, &GameState::EventIfWarWith},   {28, &GameState::EventDipLastTurn},
};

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
  return numberText(k) + ") " + label + " = ";
}

void refuse() { frontend().message(kInvalidEventNumber); }

}  // namespace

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
  // A hex or picture past its table would make the saved scenario unreadable.
  const int32_t x = leadingWholeNumber(Text[5]);
  const int32_t y = leadingWholeNumber(Text[6]);
  const int32_t sprite = leadingWholeNumber(Text[17]);
  if (x > kMaxMap || y > kMaxMap || sprite > kMaxSprites) {
    refuse();
    return;
  }
  for (const FieldBox& f : kFieldBoxes) (game.*f.field)[n] = leadingWholeNumber(Text[f.box]);
  game.EventStory[n] = Text[kStoryBox];
  if (n > game.EventCount) game.EventCount = n;
}

void EventEditor::Command5_Click() {
  const int32_t n = leadingWholeNumber(Text[2]);
  const int32_t i = leadingWholeNumber(Text[21]);
  if (!isWritableEvent(n) || i < 0 || i > kMaxEventData) {
    refuse();
    return;
  }
  game.EventData[n][i] = leadingWholeNumber(Text[22]);
  doeven1(n);
}

void EventEditor::Command6_Click() {
  const int32_t n = leadingWholeNumber(Text[2]);
  const int32_t i = leadingWholeNumber(Text[23]);
  if (!isWritableEvent(n) || i < 0 || i > kMaxEventStrings) {
    refuse();
    return;
  }
  game.EventString[n][i] = Text[24];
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
