#pragma once
// Widgets every game window builds the same way. Labels show game texts as
// plain text, never as markup.

#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

QLabel* plainLabel(const QString& text, QWidget* parent);
// A bold plain label over a group of controls.
QLabel* heading(const QString& text, QWidget* parent);
// Sets a box without it counting as the player's click.
void setBox(QCheckBox* box, bool checked);
// A regime's, people's or type's name may be as long as a file lets it be.
// A control that shows one in a laid-out window is cut to its place, never
// given the room its text asks for, so a long name never widens its window and
// a window shown later with short names has its designed size. With a width,
// the control (a name in a row) is that wide; without, the control spans its
// window and is as wide as the window's other controls make it.
void cutToPlace(QWidget* control, int width = 0);
