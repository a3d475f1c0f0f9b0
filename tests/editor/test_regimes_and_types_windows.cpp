// The Regimes and Types windows show their rules' fields and hand the
// author's typing and clicks to them.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "editor/regimes_editor_rules.h"
#include "editor/regimes_window.h"
#include "editor/type_editor_rules.h"
#include "editor/types_window.h"
#include "platform/qt/window_showing.h"
#include "state/graphics_set_tables.h"
#include "state/game_state.h"
#include "support/cut_names.h"
#include "support/heading_spans.h"
#include "support/scripted_frontend.h"
#include "support/tab_moves_on.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

using Strings = std::vector<std::string>;

QStringList rowsOf(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

void typeInto(QLineEdit* box, const QString& text) {
  box->clear();
  QTest::keyClicks(box, text);
}

class RegimesAndTypesWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    game.EditMode = 1;
    fillGraphicsSetTables();
    regimesEditor() = RegimesEditorRules{};
    typeEditor() = TypeEditorRules{};
    // A red square on cyan: the cyan is left out when it is drawn.
    sprite = QImage(43, 41, QImage::Format_RGB32);
    sprite.fill(qRgb(0, 255, 255));
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) sprite.setPixel(x, y, qRgb(200, 30, 30));
    auto picture = [this](int32_t n) -> const QImage* { return n == 22 || n == 505 ? &sprite : nullptr; };
    // The windows belong to this main window as they belong to the frame in
    // the game, and die with it.
    setWindowOwner(&main, nullptr);
    Form11::mainWindow = &main;
    Form11::spritePicture = picture;
    Form12::mainWindow = &main;
    Form12::spritePicture = picture;
    main.show();
  }
  void TearDown() override {
    form11().hide();
    form12().hide();
    Form11::mainWindow = nullptr;
    Form11::spritePicture = nullptr;
    Form12::mainWindow = nullptr;
    Form12::spritePicture = nullptr;
    setWindowOwner(nullptr, nullptr);
  }

  ScriptedFrontend fe;
  QWidget main;
  QImage sprite;
};

TEST_F(RegimesAndTypesWindowTest, RegimesWindowMakesAndEditsARegime) {
  game.PeopleName[1] = "Saxons";
  game.PeopleCount = 1;
  Form11& w = form11();
  w.doregimes();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Regimes");
  EXPECT_EQ(w.Label1->text(), "1 of 1");
  EXPECT_EQ(w.l2[0]->text(), "Regime 1");
  EXPECT_EQ(w.l2[5]->text(), "Bataljon");
  EXPECT_EQ(w.u1[2]->text(), "New Ammount");
  EXPECT_EQ(w.tx1->text(), "Pick New Color");
  EXPECT_EQ(rowsOf(w.List1), QStringList{"1) Saxons"});

  // The name box refuses what would break the file's item texts.
  typeInto(w.t1[0], "North, \"Mark\"");
  w.u1[0]->click();
  EXPECT_EQ(game.RegimeName[1], "North Mark");
  EXPECT_EQ(w.l2[0]->text(), "North Mark");
  EXPECT_EQ(w.t1[0]->text(), "North Mark");

  typeInto(w.t1[6], "2");
  w.u1[6]->click();
  EXPECT_EQ(game.RegimeBaseHexSprite[1], 2);
  EXPECT_EQ(w.t1[6]->text(), "");
  EXPECT_EQ(w.Picture1->pixmap().toImage().pixel(5, 5), qRgb(200, 30, 30));
  EXPECT_NE(w.Picture1->pixmap().toImage().pixel(30, 30), qRgb(0, 255, 255));

  typeInto(w.t1[7], "3");
  w.u1[7]->click();
  EXPECT_EQ(fe.messages(), Strings{"make ppl first."});
  EXPECT_EQ(w.t1[7]->text(), "3");

  QTest::keyClicks(w.Text5, "Rise");
  QTest::keyClick(w.Text5, Qt::Key_Return);
  QTest::keyClicks(w.Text5, "up");
  EXPECT_EQ(game.RegimeIntroText[1], "Rise\r\nup");

  w.Command3->click();
  EXPECT_EQ(w.Label1->text(), "2 of 2");
  EXPECT_EQ(w.Text5->toPlainText(), "");
  EXPECT_EQ(game.RegimeIntroText[1], "Rise\r\nup");

  // A people named, then its pools.
  typeInto(w.Text1, "");
  typeInto(w.Text2, "Danes");
  w.Command6->click();
  EXPECT_EQ(rowsOf(w.List1), (QStringList{"1) Saxons", "2) Danes"}));
  w.List1->setCurrentRow(1);
  emit w.List1->itemClicked(w.List1->item(1));
  EXPECT_EQ(w.Text1->text(), " 2");
  EXPECT_EQ(w.Text2->text(), "Danes");
  typeInto(w.Text3, "Bjorn");
  w.Command7->click();
  EXPECT_EQ(rowsOf(w.List2), QStringList{"Bjorn"});
  EXPECT_EQ(game.PeopleFirstName[2][1], "Bjorn");

  w.Command5->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(fe.redraws().back().kind, ScriptedFrontend::RedrawKind::Map);
}

TEST_F(RegimesAndTypesWindowTest, TabMovesOnFromTheIntroAndKeepsItsText) {
  Form11& w = form11();
  w.doregimes();
  expectTabMovesOn(w.Text5);
  EXPECT_EQ(game.RegimeIntroText[1], "Once upon a time");
}

TEST_F(RegimesAndTypesWindowTest, TypesWindowMakesATypeAndSetsItsAttributes) {
  Form12& w = form12();
  w.dotypes();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Types");
  EXPECT_EQ(w.Label1->text(), "1 of 1");
  EXPECT_EQ(rowsOf(w.List6), QStringList{" 1) Type 1"});
  EXPECT_TRUE(w.theaterOption[0]->isChecked());
  EXPECT_TRUE(w.classOption[0]->isChecked());
  EXPECT_EQ(w.List4->count(), 20);
  EXPECT_EQ(w.List4->item(11)->text(), "Engineer Skill");

  typeInto(w.t1[0], "Marines");
  w.u1[0]->click();
  typeInto(w.t1[6], "5");
  w.u1[3]->click();
  EXPECT_EQ(game.TypeName[1], "Marines");
  EXPECT_EQ(w.l2[3]->text(), "505");
  EXPECT_EQ(w.Picture1->pixmap().toImage().pixel(5, 5), qRgb(200, 30, 30));

  // An attribute the rules allow, then one they refuse.
  w.List4->setCurrentRow(11);
  emit w.List4->itemClicked(w.List4->item(11));
  EXPECT_EQ(w.Text2->text(), "0");
  typeInto(w.Text2, "4");
  w.Command5->click();
  EXPECT_EQ(game.TypeData[1][12], 4);
  EXPECT_EQ(rowsOf(w.List1), (QStringList{"Engineer Skill = 4", "Frontsize = 1"}));
  emit w.List4->itemClicked(w.List4->item(1));
  typeInto(w.Text2, "7");
  w.Command5->click();
  EXPECT_EQ(fe.messages(), Strings{"Only mobile and armor may have carrycap."});
  EXPECT_EQ(w.Text2->text(), "7");
  EXPECT_EQ(w.List4->currentRow(), 1);

  // Air: the fourth class goes and the others are relabelled; the class stays.
  w.classOption[2]->click();
  EXPECT_EQ(game.TypeClass[1], 3);
  w.theaterOption[2]->click();
  EXPECT_EQ(game.TypeTheater[1], 2);
  EXPECT_EQ(w.classOption[0]->text(), "Fig");
  EXPECT_EQ(w.classOption[2]->text(), "Bom");
  EXPECT_TRUE(w.classOption[2]->isChecked());
  EXPECT_FALSE(w.classOption[3]->isVisible());
  EXPECT_EQ(game.TypeData[1][12], 4);

  // A second type; the list shows it, a click goes back to the first.
  w.Command3->click();
  EXPECT_EQ(w.Label1->text(), "2 of 2");
  EXPECT_EQ(rowsOf(w.List6), (QStringList{" 1) Marines", " 2) Type 2"}));
  EXPECT_EQ(w.List6->currentRow(), 1);
  emit w.List6->itemClicked(w.List6->item(0));
  EXPECT_EQ(w.Label1->text(), "1 of 2");
  EXPECT_EQ(w.l2[0]->text(), "Marines");

  w.Command6->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(fe.redraws().back().kind, ScriptedFrontend::RedrawKind::Map);
}

// The type list marks the type the window shows and names each type as it is
// named now, whichever button moved or renamed it.
TEST_F(RegimesAndTypesWindowTest, TheTypeListFollowsTheShownTypeAndItsName) {
  Form12& w = form12();
  w.dotypes();
  w.Command3->click();
  w.Command3->click();
  ASSERT_EQ(w.Label1->text(), "3 of 3");
  EXPECT_EQ(w.List6->currentRow(), 2);

  typeInto(w.t1[0], "Marines");
  w.u1[0]->click();
  EXPECT_EQ(rowsOf(w.List6), (QStringList{" 1) Type 1", " 2) Type 2", " 3) Marines"}));
  EXPECT_EQ(w.List6->currentRow(), 2);

  w.Command1->click();
  EXPECT_EQ(w.Label1->text(), "2 of 3");
  EXPECT_EQ(w.List6->currentRow(), 1);
  w.Command1->click();
  EXPECT_EQ(w.List6->currentRow(), 0);
  w.Command1->click();  // no type before the first
  EXPECT_EQ(w.List6->currentRow(), 0);
  w.Command2->click();
  EXPECT_EQ(w.Label1->text(), "2 of 3");
  EXPECT_EQ(w.List6->currentRow(), 1);

  typeInto(w.t1[0], "Hussars");
  w.u1[0]->click();
  w.Command3->click();
  EXPECT_EQ(rowsOf(w.List6), (QStringList{" 1) Type 1", " 2) Hussars", " 3) Marines", " 4) Type 4"}));
  EXPECT_EQ(w.List6->currentRow(), 3);
  typeInto(w.t1[0], "Lancers");
  w.u1[0]->click();
  EXPECT_EQ(w.List6->item(3)->text(), " 4) Lancers");
  EXPECT_EQ(w.List6->currentRow(), 3);
}

TEST_F(RegimesAndTypesWindowTest, ClosingEitherWindowGivesTheMainWindowBack) {
  form11().doregimes();
  form11().close();
  EXPECT_FALSE(form11().isVisible());
  EXPECT_TRUE(main.isEnabled());
  form12().dotypes();
  form12().close();
  EXPECT_FALSE(form12().isVisible());
  EXPECT_TRUE(main.isEnabled());
}

// Each word of the headings over the people boxes is drawn over its own box,
// more than over either of the other two.
TEST_F(RegimesAndTypesWindowTest, PeopleHeadingsStandOverTheirBoxes) {
  Form11& w = form11();
  w.doregimes();
  expectHeadingsOverTheirColumns(w, {"###", "Name", "Urban", "sp", "overrule"},
                                 {w.Text1, w.Text2, w.Text4, w.Text4, w.Text4});
  expectFitsTheScreen(w);
  EXPECT_LE(w.frameGeometry().height(), 768);
}

// Names as long as a file holds them stay in their boxes and lists, cut with
// "…" and whole in their tips: both windows keep their size and every control
// on the screen. A short name is shown whole.
TEST_F(RegimesAndTypesWindowTest, LongNamesKeepBothWindowsOnTheScreen) {
  const std::string name(255, 'W');
  Form11& regimes = form11();
  regimes.doregimes();
  expectShownWhole(regimes.l2[0], "Regime 1");
  expectShownWhole(regimes.l2[5], "Bataljon");
  const QSize regimesSize = regimes.size();
  regimes.hide();
  game.RegimeName[1] = name;
  game.RegimeFormationName[1] = name;
  game.PeopleName[1] = name;
  game.PeopleCount = 1;
  regimes.doregimes();
  expectShownCut(regimes.l2[0], name);
  expectShownCut(regimes.l2[5], name);
  expectFitsTheScreen(regimes);
  EXPECT_EQ(regimes.size(), regimesSize);

  Form12& types = form12();
  types.dotypes();
  expectShownWhole(types.l2[0], "Type 1");
  const QSize typesSize = types.size();
  types.hide();
  game.TypeName[1] = name;
  types.dotypes();
  expectShownCut(types.l2[0], name);
  expectFitsTheScreen(types);
  EXPECT_EQ(types.size(), typesSize);
}

}  // namespace
