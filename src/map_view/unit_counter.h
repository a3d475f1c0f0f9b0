#pragma once
// Printing a formation's counter texts (worked out in unit_counter_rules)
// over its sprite.

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <string>

#include "map_view/unit_counter_rules.h"

// Prints the counter texts of `unit` over its sprite, already drawn at
// (left, top) of the picture that `mode` names: 1 the map, 2 the panel's hex
// picture, 6 and 7 the panel's cargo pictures, 9 the panel's stack; any other
// mode prints nothing. hexX and hexY are not used.
void drawUnitCounter(int32_t mode, int32_t left, int32_t top, int32_t unit, int32_t hexX, int32_t hexY);
// The same texts through a painter the caller keeps open on its picture, in
// the given font: a whole-map redraw prints every counter with one painter.
void drawUnitCounter(QPainter& painter, const QFont& font, int32_t left, int32_t top, int32_t unit);

// The picture and its current font that a mode prints into. Mode 1 and 2 fall
// back to the map's and the panel's back buffers when nothing is set; the
// panel sets its pictures (with the font each has at the moment) before it
// asks for counter texts.
void setCounterTarget(int32_t mode, QImage* picture, const QFont& font);

// The fonts the original layout names ("Small Fonts", "MS Sans Serif",
// "Arial") as this game draws them: DejaVu Sans at a pixel size that keeps two
// figures apart on a 43 x 41 counter.
QFont layoutFont(const std::string& name, double points, bool bold = false);

// A regime's counter text colour (regimeTextColourCode as a colour).
QRgb regimeTextColour(int32_t regime);
