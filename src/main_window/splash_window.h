#pragma once
// The splash shown at start-up until "Allright" is pressed.

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;

class Form10 : public QWidget {
  Q_OBJECT

public:
  explicit Form10(QWidget* parent = nullptr);

  // Shows the splash with the intro sound and returns once it is dismissed.
  void doform10();
  void Command1_Click();

  QLabel* Picture1;
  QPushButton* Command1;
  int16_t form10key = 0;

protected:
  // Closing the splash dismisses it, so that the start-up cannot hang.
  void closeEvent(QCloseEvent* event) override;
};
