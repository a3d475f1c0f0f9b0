#include "main_window/form7_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main_window/main_window.h"
#include "map_view/graphics_set.h"
#include "map_view/map_picture.h"
#include "platform/frontend.h"
#include "platform/qt/game_text.h"
#include "platform/qt/modal_wait.h"
#include "platform/qt/window_showing.h"
#include "setup/clean_slate.h"
#include "state/graphics_set_tables.h"
#include "state/new_game_reset.h"

Form7::Form7(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Clear / New Game"));
  setFixedSize(260, 140);
  auto label = [this](const QString& text, QRect place) {
    auto* l = new QLabel(text, this);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
  };
  Label1 = label(QStringLiteral("Map Width"), QRect(16, 14, 100, 20));
  Text1 = new QLineEdit(this);
  Text1->setGeometry(130, 12, 80, 24);
  Label2 = label(QStringLiteral("Map Height"), QRect(16, 44, 100, 20));
  Text2 = new QLineEdit(this);
  Text2->setGeometry(130, 42, 80, 24);
  Label3 = label(QStringLiteral("(max 100x100 map.. minimal 10x10)"), QRect(16, 72, 230, 20));
  Command1 = new QPushButton(QStringLiteral("Make it so"), this);
  Command1->setGeometry(70, 100, 120, 28);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form7::showEvent(QShowEvent* event) {
  // The boxes show what they last held, also the "0" of a silent reset.
  Text1->setText(fromGameText(form7.Text1));
  Text2->setText(fromGameText(form7.Text2));
  QWidget::showEvent(event);
}

void Form7::Command1_Click() {
  form7.Text1 = toGameText(Text1->text());
  form7.Text2 = toGameText(Text2->text());
  makeItSo();
  // The reset put the default folders back: what the tables took from the
  // last load's folders (portrait sets, sound paths) follows them, and so do
  // the pictures, loaded again only when they came from other folders.
  fillGraphicsSetTables();
  if (!spritesFollowFolders()) frontend().scenarioLoaded();
  clearBesideGame();
}

void Form7::closeEvent(QCloseEvent* event) {
  if (!form7.form7click) Command1_Click();
  event->accept();
}

Form7& form7Window() { return gameWindow<Form7>(); }

void doclear(bool full) {
  Form7& window = form7Window();
  showOver(window, form1);
  form7.form7click = false;
  form7.only = full;
  // Left without an answer, the reset runs as on the window's own close.
  if (!waitForAnswer(window, [] { return form7.form7click; })) window.Command1_Click();
  leave(window);
  if (form1) form1->picmap->setEnabled(true);
}
