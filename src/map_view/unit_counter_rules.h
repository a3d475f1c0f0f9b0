#pragma once
// What a formation's counter shows: the two figures printed over it (attack
// on the left, defence on the right) or the word that replaces them, and the
// blurred figures of a formation hidden by fog of war.

#include <cstdint>
#include <string>

// The two texts printed over the counter of `unit` (both empty for a free
// record).
struct CounterTexts {
  std::string left;
  std::string right;
};
CounterTexts unitCounterTexts(int32_t unit);

// The one draw r in [0, 1) behind every blurred figure of `unit`: a generator
// of its own, reset and seeded with Turn + CurrentRegime + readiness + unit
// number, so the blur stays put through a turn and the game's own sequence of
// draws is never touched by drawing.
double blurDraw(int32_t unit);

// Whether `unit` is another regime's formation hidden by fog of war.
bool foggedUnit(int32_t unit);

// The figures the information panel shows for a fogged formation in place of
// its experience, readiness and the quantities of its four troop slots (0 for
// an empty slot, which shows nothing).
struct BlurredFigures {
  int32_t experience = 0;
  int32_t readiness = 0;
  int32_t quantity[5]{};  // by troop slot 1..4
};
BlurredFigures blurredFigures(int32_t unit);

// A regime's counter text colour as stored ("&H" and hexadecimal digits, or
// decimal digits): 0x00BBGGRR; 0 (black) for a text that is no number and for
// a regime outside 1..20.
uint32_t regimeTextColourCode(int32_t regime);
