#pragma once
// Controls that show a game text of any length in the place their window
// gives them. A regime's, people's or type's name, or an address, may be as
// long as a file lets it be; such a control is never given the room its text
// asks for, so a long text never widens its window, and a window shown later
// with short texts has its designed size. A text cut to its place says so with
// "…", and the whole text is the control's tool tip.

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>

// What the controls below share: the whole text, shown again as cut whenever
// the text, the control's width or its font changes.
template <class Control>
class CutToPlace : public Control {
public:
  using Control::Control;
  const QString& wholeText() const { return whole_; }

protected:
  void setWholeText(const QString& text) {
    whole_ = text;
    recut();
  }
  // The text as it fits the control now.
  virtual QString cut(const QString& whole) const = 0;
  virtual void showCut(const QString& shown) = 0;

  void resizeEvent(QResizeEvent* event) override {
    Control::resizeEvent(event);
    recut();
  }
  void changeEvent(QEvent* event) override {
    Control::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) recut();
  }

private:
  void recut() {
    const QString shown = cut(whole_);
    showCut(shown);
    this->setToolTip(shown == whole_ ? QString() : whole_);
  }
  QString whole_;
};

// A label for a name. One line is cut at its end; a label that wraps its
// words keeps them, and cuts only a word wider than the whole label.
class NameLabel : public CutToPlace<QLabel> {
public:
  NameLabel(const QString& text, QWidget* parent);
  // Takes the place of QLabel::setText, so that the cut follows every text.
  void setText(const QString& text) { setWholeText(text); }

protected:
  QString cut(const QString& whole) const override;
  void showCut(const QString& shown) override;
};

// A name in a row of names: the label is `width` pixels wide.
void cutToWidth(NameLabel* label, int width);
// A name across its window: the label is as wide as the window's other
// controls make it.
void cutToWindowWidth(NameLabel* label);

// A button whose caption is a game text ("&" shows as itself), in lines
// separated by "\n". A line that does not fit is cut in its middle, so that
// both its start and its end stay in sight. The button is as wide as its
// window makes it, and no less than its minimum width.
class CaptionButton : public CutToPlace<QPushButton> {
public:
  explicit CaptionButton(QWidget* parent);
  void setCaption(const QString& caption) { setWholeText(caption); }
  // How wide the button must be to show its whole caption.
  int wholeWidth() const;

protected:
  QString cut(const QString& whole) const override;
  void showCut(const QString& shown) override;

private:
  // The width its caption's lines are drawn in.
  int captionRoom() const;
};
