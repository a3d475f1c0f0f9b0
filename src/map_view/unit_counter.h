#pragma once
// The two figures printed over a formation's counter (attack on the left,
// defence on the right), or the word that replaces them, and the blurred
// figure of a formation hidden by fog of war.

#include <QFont>
#include <QImage>

#include <cstdint>
#include <string>

// Prints the counter texts of `unit` over its sprite, already drawn at
// (left, top) of the picture that `mode` names: 1 the map, 2 the panel's hex
// picture, 6 and 7 the panel's cargo pictures, 9 the panel's stack; any other
// mode prints nothing. The figures are stored in CounterAttack and
// CounterDefense. hexX and hexY are not used.
void drawUnitCounter(int32_t mode, int32_t left, int32_t top, int32_t unit, int32_t hexX, int32_t hexY);

// The two texts drawUnitCounter prints for `unit` (both empty for a free
// record); works out and stores CounterAttack and CounterDefense the same way.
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

// The picture and its current font that a mode prints into. Mode 1 and 2 fall
// back to the map's and the panel's back buffers when nothing is set; the
// panel sets its pictures (with the font each has at the moment) before it
// asks for counter texts.
void setCounterTarget(int32_t mode, QImage* picture, const QFont& font);

// The fonts the original layout names ("Small Fonts", "MS Sans Serif",
// "Arial") as this game draws them: DejaVu Sans at a pixel size that keeps two
// figures apart on a 43 x 41 counter.
QFont layoutFont(const std::string& name, double points, bool bold = false);

// A regime's counter text colour (stored as "&H" and hexadecimal digits, or
// decimal digits; 0x00BBGGRR); black for a text that is no number and for a
// regime outside 1..20.
QRgb regimeTextColour(int32_t regime);
