#pragma once
// Controls that show a game text of any length in the place their window
// gives them. A regime's, people's or type's name, or an address, may be as
// long as a file lets it be; such a control is never given the room its text
// asks for, so a long text never widens its window, and a window shown later
// with short texts has its designed size. A text cut to its place says so with
// "…", and the whole text is the control's tool tip, in lines that fit the
// screen. A game text is plain text: neither the control nor its tip reads
// markup in it.

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

class QPaintEvent;

// `text` as a tip shows it: in lines that fit the screen `control` is on,
// broken between words, or anywhere in a word wider than the screen. Each
// line keeps the blank it ends with, so the lines joined give `text` back.
QString wrappedForTip(const QString& text, const QWidget* control);
// `lines` as a tip shows them, character for character and in those lines.
// Left to itself QToolTip takes a text that looks like markup for rich text
// (a name "<img src=…>" loads a picture) and wraps rich text by its own rule.
QString plainTip(const QString& lines);
// Answers a tip's request with `tip`, shown as plain text in the lines it
// has; false when `tip` is empty, and the control answers as it would.
bool showTip(QEvent* event, const QString& tip, QWidget* control);

// What the controls below share: the tip that shows their whole text when
// the text is cut.
template <class Control>
class CutToPlace : public Control {
public:
  using Control::Control;
  // The tip as it would show now: empty when the whole text is in sight.
  QString tip() const {
    const QString whole = wholeText();
    return shownText() == whole ? QString() : wrappedForTip(whole, this);
  }
  // The text as it fits the control now.
  virtual QString shownText() const = 0;

protected:
  virtual QString wholeText() const = 0;

  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip && showTip(event, tip(), this)) return true;
    return Control::event(event);
  }
};

// A label for a name, which is plain text: a name from a file that looks
// like markup ("<b>", "<img src=…>") shows as the characters it is, drawn and
// in its tip. One line is cut at its end; a label that wraps its words keeps
// them, and cuts only a word wider than the whole label, unless the text needs
// more lines than the label may take: then it is cut in its middle, so that
// both its start and its end stay in sight. The label's text is the whole
// name, however it was set (QLabel::setText included); only its drawing is
// cut.
class NameLabel : public CutToPlace<QLabel> {
public:
  NameLabel(const QString& text, QWidget* parent);
  QString shownText() const override;
  // The most lines a label that wraps its words takes; 0, as many as its
  // text needs.
  void setMostLines(int lines);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

protected:
  QString wholeText() const override { return text(); }
  void paintEvent(QPaintEvent* event) override;

private:
  // The name cut to `room` pixels.
  QString cut(int room) const;
  // Where QLabel would draw the text.
  QRect textRect() const;
  Qt::LayoutDirection direction() const;
  // The size of the name cut to a label `width` pixels wide.
  QSize sizeAt(int width) const;

  int mostLines_ = 0;
};

// A name in a row of names: the label is `width` pixels wide.
void cutToWidth(NameLabel* label, int width);
// A name across its window: the label is as wide as the window's other
// controls make it.
void cutToWindowWidth(NameLabel* label);

// A button whose caption is a game text ("&" shows as itself and marks no
// shortcut), in lines separated by "\n". A line that does not fit is cut in
// its middle, so that both its start and its end stay in sight. The button's
// text is the whole caption, however it was set (QPushButton::setText
// included); only its drawing is cut. The button is as wide as its window
// makes it, and no less than its minimum width.
class CaptionButton : public CutToPlace<QPushButton> {
public:
  explicit CaptionButton(QWidget* parent);
  void setCaption(const QString& caption);
  // How wide the button must be to show its whole caption.
  int wholeWidth() const;
  QString shownText() const override;

protected:
  QString wholeText() const override { return text(); }
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  // The width its caption's lines are drawn in.
  int captionRoom() const;
};
