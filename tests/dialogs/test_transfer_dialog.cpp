// The Transfer window shows the type names of the troops it moves, and keeps
// its controls where they stand while its numbers change.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/transfer_dialog.h"
#include "dialogs/transfer_fixture.h"
#include "platform/qt/window_showing.h"
#include "support/window_fit.h"

namespace {

class TransferWindowTest : public TransferTestBase {
protected:
  void SetUp() override {
    TransferTestBase::SetUp();
    Form5::mainWindow = &main;
    // A frame made by an earlier test would end its order after each close.
    frameEnds_ = std::exchange(Form5::transferEnded, nullptr);
    main.show();
  }
  void TearDown() override {
    if (transferWindowShown()) leave(form5());
    Form5::mainWindow = nullptr;
    Form5::transferEnded = std::move(frameEnds_);
  }
  QWidget main;

private:
  std::function<void()> frameEnds_;
};

// A type's name is cut in its row, and ends with "…" when it is: the window
// and its slider, counts and buttons stay on the screen, and a long name
// leaves no wider window behind for the next transfer.
TEST_F(TransferWindowTest, ALongTypeNameWidensNeitherThisWindowNorTheNext) {
  const int32_t giver = shq(2, 2, 1);
  const int32_t receiver = formation(3, 2);
  setTestTroops(receiver, 1, types.infantry, 10);
  setTestTroops(receiver, 2, types.artillery, 4);
  pool(giver, 1, types.infantry, 20);
  pool(giver, 2, types.artillery, 8);
  between(giver, receiver);
  const std::string names[] = {"Rifles", std::string(255, 'W'), "Rifles"};
  int firstWidth = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    game.TypeName[types.infantry] = name;
    game.TypeName[types.artillery] = name;
    dialog().dotransfer(false);
    showTransferWindow();
    ASSERT_TRUE(transferWindowShown());
    const QString whole = QString::fromStdString(name);
    EXPECT_EQ(form5().t[1]->text(), whole);
    if (name.size() < 10) {
      EXPECT_EQ(form5().t[1]->shownText(), whole);
      EXPECT_EQ(form5().t[1]->tip(), "");
    } else {
      EXPECT_TRUE(form5().t[1]->shownText().startsWith("WWW")) << form5().t[1]->shownText().toStdString();
      EXPECT_TRUE(form5().t[1]->shownText().endsWith(u'…'));
      EXPECT_EQ(form5().t[1]->tip().remove(u'\n'), whole);
    }
    expectFitsTheScreen(form5());
    if (firstWidth == 0) firstWidth = form5().width();
    EXPECT_EQ(form5().width(), firstWidth);
    form5().Command3->click();
  }
}

// Where every control of the window stands, and the window's own size.
std::vector<std::string> placesIn(const QWidget& window) {
  QApplication::processEvents();
  auto place = [](const char* what, const QRect& r) {
    return QString("%1 at %2,%3 %4x%5").arg(what).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
  };
  std::vector<std::string> places{place("window", QRect(QPoint(0, 0), window.size()))};
  for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    places.push_back(place(control->metaObject()->className(), control->geometry()));
  return places;
}

// Numbers that change move no control: neither a pool row taken into the
// window nor amounts moved up to the most a slider offers shift the pool list,
// its "Transfer" button or Cancel, or anything else. To a formation the window
// has no supply row; to a headquarters it has.
TEST_F(TransferWindowTest, ControlsStandStillWhileTheNumbersChange) {
  const int32_t giver = shq(2, 2, 1);
  pool(giver, 1, types.infantry, kTransferScrollLimit + 1);
  game.UnitSupply[giver] = kTransferScrollLimit + 1;
  for (const int32_t receiver : {formation(3, 2), shq(4, 2, 2)}) {
    SCOPED_TRACE(receiver);
    between(giver, receiver);
    dialog().dotransfer(false);
    showTransferWindow();
    Form5& w = form5();
    ASSERT_TRUE(w.List1->isVisible());
    const std::vector<std::string> before = placesIn(w);

    w.List1->setCurrentRow(0);
    w.Command2->click();
    EXPECT_EQ(w.a[1]->text(), QString::number(kTransferScrollLimit));
    EXPECT_EQ(placesIn(w), before);

    for (int row : {1, 5}) {
      if (!w.HScroll[row]->isEnabled()) continue;
      SCOPED_TRACE(row);
      w.HScroll[row]->setValue(w.HScroll[row]->maximum());
      EXPECT_EQ(w.c[row]->text(), QString::number(kTransferScrollLimit));
      EXPECT_EQ(placesIn(w), before);
    }
    w.Command3->click();
  }
}

}  // namespace
