#pragma once
// The Diplomatics window: one row per other regime with its owned-hex
// picture, the relation and the button that changes it. It shows the fields
// that diplomacyDialog() holds and passes every click to those rules.
// Modeless: the main window stays disabled while it is open.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "dialogs/diplomacy_rules.h"
#include "platform/qt/cut_to_place.h"

class QLabel;
class QPushButton;

class Form20 : public QWidget {
  Q_OBJECT

public:
  explicit Form20(QWidget* parent = nullptr);

  // Fills the rows and shows the window over the main window; returns at once.
  void doDip();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;
  // Set by the main window: the picture of a sprite slot, nullptr for none.
  static std::function<const QImage*(int32_t)> spritePicture;
  // Set by the main window: shows the political points in its panel.
  static std::function<void(const std::string&)> showPoliticalPoints;

  NameLabel* Label1;
  std::array<QLabel*, kDiplomacyRows> Picture1{};
  std::array<NameLabel*, kDiplomacyRows> Label2{};
  std::array<QPushButton*, kDiplomacyRows> Command2{};
  QPushButton* Command1;

private:
  void showRules();
  void Command1_Click();
};

// The one Diplomatics window of the program, made on first use.
Form20& form20();
void showDiplomacyWindow();
bool diplomacyWindowShown();
