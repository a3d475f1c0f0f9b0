// The Transfer window shows the type names of the troops it moves.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <string>

#include "dialogs/transfer_dialog.h"
#include "dialogs/transfer_fixture.h"
#include "support/window_fit.h"

namespace {

class TransferWindowTest : public TransferTestBase {
protected:
  void SetUp() override {
    TransferTestBase::SetUp();
    Form5::mainWindow = &main;
    main.show();
  }
  void TearDown() override {
    if (transferWindowShown()) form5().hide();
    Form5::mainWindow = nullptr;
  }
  QWidget main;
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

}  // namespace
