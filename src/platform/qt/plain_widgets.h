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
