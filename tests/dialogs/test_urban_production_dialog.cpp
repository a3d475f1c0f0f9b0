// The Urban Production window and the Info window it opens: what they show,
// and which window each hands back to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/unit_type_info_rules.h"
#include "dialogs/urban_production_dialog.h"
#include "dialogs/urban_production_rules.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/cut_names.h"
#include "support/list_rows.h"
#include "support/patience.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

// Fixture with the town Midford at 5,5 owned by regime 1, two producible land types and regime 1's
// SHQ in slot 1. Both windows are made children of a shown main window.
class ProductionWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    for (int a = 1; a <= kMaxTypeData; ++a) game.TypeDataName[a] = std::string(typeAttrName(a));
    addTestRegime(1);
    game.CurrentRegime = 1;
    ownTestHex(5, 5, kUrban, 1);
    game.HexName[5][5] = "Midford";
    game.HexPeople[5][5] = 1;
    // With a population of 100, Rifles at cost 40 gives 100 / 40 = 2 per turn. Field Guns at 250
    // needs 250 / 100 = 2.5, shown as 3 turns.
    game.HexPopulation[5][5] = 100;
    game.SelX = 5;
    game.SelY = 5;
    rifles = type("Rifles", 0, 1, 40);
    guns = type("Field Guns", 0, 3, 250);
    // Attribute 1 of the guns, which the Info window lists as "Weight = 10".
    game.TypeData[guns][1] = 10;
    army = addTestUnit(1, 0, 0, 0);
    game.UnitName[army] = "First Army";
    game.UnitSHQSlot[army] = 1;
    game.RegimeSHQ[1][1] = army;
    Form4::mainWindow = &main;
    Form14::mainWindow = &main;
    urbanProductionDialog() = UrbanProductionRules{};
    unitTypeInfoDialog() = UnitTypeInfoRules{};
    main.show();
  }
  // Info is left before production, because Info opened from production is that window's child.
  void TearDown() override {
    if (unitTypeInfoWindowShown()) leave(form14());
    if (urbanProductionWindowShown()) leave(form4());
    Form4::mainWindow = nullptr;
    Form14::mainWindow = nullptr;
  }

  // Makes a type whose living and owning entries for people 1 are 1, which the town needs before
  // it may produce the type.
  static int32_t type(const std::string& name, int32_t theater, int32_t typeClass, int32_t cost) {
    const int32_t t = addTestType({.theater = theater, .typeClass = typeClass, .weight = 0, .movementCap = 0,
                                   .cost = cost});
    game.TypeName[t] = name;
    game.TypePeopleLiving[t][1] = 1;
    game.TypePeopleOwning[t][1] = 1;
    return t;
  }

  ScriptedFrontend fe;
  QWidget main;
  int32_t rifles = 0, guns = 0, army = 0;
};

// Opening disables the main window. Each row pads the name to 20 characters before the cost
// ("Rifles" plus 14 spaces, "Field Guns" plus 10), and the first row's estimate reads " 2".
TEST_F(ProductionWindowTest, ShowsTheTownsChoicesAndStoresTheChosenType) {
  showUrbanProductionWindow();
  Form4& w = form4();
  ASSERT_TRUE(urbanProductionWindowShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Urban Production");
  EXPECT_EQ(w.l1b->text(), "Midford");
  EXPECT_EQ(w.l2b->text(), "Political Points");
  EXPECT_EQ(w.l3b->text(), "None");
  EXPECT_EQ(rows(w.List1), (QStringList{"Rifles" + QString(14, ' ') + " 40", "Field Guns" + QString(10, ' ') + " 250"}));
  EXPECT_EQ(rows(w.List2), QStringList{"First Army"});
  EXPECT_EQ(w.List1->currentRow(), 0);
  EXPECT_EQ(w.l5b->text(), " 2");
  // Every button's caption fits.
  for (QPushButton* b : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5, w.Command6})
    EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();

  w.List1->setCurrentRow(1);
  EXPECT_EQ(w.l4b->text(), "Field Guns");
  EXPECT_EQ(w.l5b->text(), " 3 turns");
  // Command1 stores the selected type as the town's production and shows it as the current
  // setting.
  w.Command1->click();
  EXPECT_EQ(game.HexProdSetting[5][5], guns);
  EXPECT_EQ(w.l2b->text(), "Field Guns");

  // Command6 switches to supply and drops the row selection, which disables Command1.
  w.Command6->click();
  EXPECT_EQ(w.l2b->text(), "Supply Points");
  EXPECT_EQ(w.List1->currentRow(), -1);
  EXPECT_FALSE(w.Command1->isEnabled());

  // OK closes the window and gives the main window back. With no delivery set, it names the slot-1
  // SHQ as the town's.
  w.Command3->click();
  EXPECT_FALSE(urbanProductionWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(game.HexSupplySHQ[5][5], army);

  // Reopened with supply chosen and a delivery set, the setting reads "Extra Supply" and the
  // delivery line names the SHQ.
  showUrbanProductionWindow();
  EXPECT_EQ(w.l2b->text(), "Extra Supply");
  EXPECT_EQ(w.l3b->text(), "First Army");
}

// Info opened with Command4 on the selected row disables production. Once Info closes, production
// is enabled and active again with its row kept, the main window stays disabled, and no info panel
// redraw is asked for.
TEST_F(ProductionWindowTest, InfoOpensOverProductionAndGivesItBackAsItWas) {
  showUrbanProductionWindow();
  Form4& w = form4();
  w.List1->setCurrentRow(1);
  w.Command4->click();
  ASSERT_TRUE(unitTypeInfoWindowShown());
  Form14& info = form14();
  EXPECT_FALSE(w.isEnabled());
  // Info belongs to the window it was opened from.
  EXPECT_EQ(info.parentWidget(), &w);
  EXPECT_EQ(info.windowTitle(), "Field Guns");
  EXPECT_EQ(info.Text1->text(), "Text1");
  // Field Guns is land class 3, so its class word is ARTILLERY, followed by its one attribute
  // above 0.
  EXPECT_EQ(rows(info.List1), (QStringList{"ARTILLERY", "Weight = 10"}));

  info.Command1->click();
  EXPECT_FALSE(unitTypeInfoWindowShown());
  EXPECT_TRUE(w.isEnabled());
  EXPECT_TRUE(urbanProductionWindowShown());
  // The window that opened Info becomes the active window again once Info is closed.
  EXPECT_TRUE(comesTrue([&w] { return QApplication::activeWindow() == &w; }));
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.List1->currentRow(), 1);
  EXPECT_EQ(w.l4b->text(), "Field Guns");
  EXPECT_FALSE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

// Opened from the map, Info titles the type with its cost. Closing it through the window's own
// close re-enables the main window and redraws the info panel at the selected x.
TEST_F(ProductionWindowTest, InfoFromTheMapNamesTheCostAndRedrawsThePanel) {
  showUnitTypeInfoWindow(rifles);
  Form14& info = form14();
  ASSERT_TRUE(unitTypeInfoWindowShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(info.windowTitle(), "Rifles (40)");
  EXPECT_EQ(rows(info.List1), QStringList{"INFANTRY"});
  info.close();
  EXPECT_FALSE(unitTypeInfoWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(fe.last(ScriptedFrontend::Kind::RedrawInfoPanel)->x, 5);
}

// The window opens with the keyboard on the type list, its first row
// selected: a Space pressed at once leaves the town's production as it was.
TEST_F(ProductionWindowTest, ASpaceAtTheOpeningChangesNoProduction) {
  // Production is set to the second type while the first row is selected, so a Space that acted on
  // the row would store Rifles.
  game.HexProdSetting[5][5] = guns;
  showUrbanProductionWindow();
  Form4& w = form4();
  ASSERT_TRUE(comesTrue([&w] { return QApplication::activeWindow() == &w; }));
  EXPECT_EQ(QApplication::focusWidget(), w.List1);
  EXPECT_EQ(w.List1->currentRow(), 0);
  // As the keyboard sends it: to the window, and in it to the control with
  // the keyboard.
  QTest::keyClick(w.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(game.HexProdSetting[5][5], guns);
  EXPECT_EQ(w.l2b->text().toStdString(), "Field Guns");
  EXPECT_EQ(w.List1->currentRow(), 0);
  EXPECT_EQ(w.List1->selectedItems(), QList<QListWidgetItem*>{w.List1->item(0)});
  w.Command3->click();
  EXPECT_EQ(game.HexProdSetting[5][5], guns);
}

// Town, type and headquarters names as long as a file holds them stay in
// their places, cut with "…" and whole in their tips; short names are shown
// whole, also after long ones.
TEST_F(ProductionWindowTest, LongNamesKeepTheWindowOnTheScreen) {
  // A set delivery and a selected SHQ row put the name into l3b and l6b as well, so every name
  // label gets checked.
  game.HexProdSetting[5][5] = rifles;
  game.HexSupplySHQ[5][5] = army;
  const std::string names[] = {"Rifles", std::string(255, 'W'), longNameOfWords(), "Rifles"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    game.HexName[5][5] = name;
    game.TypeName[rifles] = name;
    game.TypeName[guns] = name;
    game.UnitName[army] = name;
    showUrbanProductionWindow();
    Form4& w = form4();
    ASSERT_TRUE(urbanProductionWindowShown());
    w.List2->setCurrentRow(0);
    for (const NameLabel* label : {w.l1b, w.l2b, w.l3b, w.l4b, w.l6b}) {
      if (name.size() < 10)
        expectShownWhole(label, name);
      else
        expectShownCut(label, name);
    }
    // The window keeps one size for every name length.
    EXPECT_EQ(w.size(), QSize(960, 451));
    expectFitsTheScreen(w);
    w.Command3->click();
  }
}

}  // namespace
