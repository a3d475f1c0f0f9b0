#pragma once
// What the editor's windows share: plain-text labels and entry boxes in fixed
// places, and widgets brought up to date with the rules' fields without
// counting as the author's input.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <string>
#include <vector>

class NameLabel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

QLabel* editorLabel(const QString& text, QWidget* parent, const QRect& place);
// A value label: sunken, so that an empty value still shows its box. A value
// may be a name as long as the file holds it, cut to the box.
NameLabel* editorValue(QWidget* parent, const QRect& place);
QLineEdit* editorBox(QWidget* parent, const QRect& place);
QPushButton* editorButton(const QString& caption, QWidget* parent, const QRect& place);
QListWidget* editorList(QWidget* parent, const QRect& place);

// The box shows the game text; the cursor stays where it was when the text is unchanged.
void showText(QLineEdit* box, const std::string& text);
// A multi-line text the game keeps with CR LF line ends, as a box shows it.
QString multiLineText(const std::string& bytes);

// The list shows the rows, with `row` (from 0; -1 for none) current, or the
// current row left as it is. A list whose rows are unchanged is not rebuilt,
// so that a click's own row survives.
inline constexpr int kKeepRow = -2;
void showRows(QListWidget* list, const std::vector<std::string>& rows, int row = kKeepRow);
// The picture of a slot drawn at the box's top-left corner at its own size,
// leaving out its pixels of the key colour; an empty box for no picture.
void showPicture(QLabel* box, const QImage* picture, QRgb key = qRgb(0, 255, 255));
