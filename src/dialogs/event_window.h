#pragma once
// The event window: one scenario event's story, its picture and, for a
// choice event, the answers.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "dialogs/event_window_rules.h"
#include "platform/qt/cut_to_place.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Form19 : public QWidget {
  Q_OBJECT

public:
  explicit Form19(QWidget* parent = nullptr);

  // Shows event e and waits until a button (or the window's own close) ends it.
  void DoShowEvent(int32_t e);

  // The main window, disabled while this window waits; set by the main window.
  static QPointer<QWidget> mainWindow;
  // The picture of a sprite slot, or nullptr when that slot holds none; set
  // by whoever loads the graphics set.
  static std::function<const QImage*(int32_t)> spritePicture;

  QLabel* Picture1;
  QPlainTextEdit* Text1;
  QPushButton* Command1;
  // Command2 .. Command6: the answers 1..5 (index 0 unused), texts of the
  // scenario's, cut to the window's width.
  std::array<CaptionButton*, kEventChoiceButtons + 1> choiceButtons{};

  EventWindowRules rules;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QImage picture_;
};

// The one event window of the program, made on first use.
Form19& form19();
void showEventWindow(int32_t e);
