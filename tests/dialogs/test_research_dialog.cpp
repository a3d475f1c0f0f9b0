// The Research window shows the rules' lists and details, buys through them
// and shows every caption whole.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <string>

#include "dialogs/research_dialog.h"
#include "dialogs/research_rules.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "support/cut_names.h"
#include "support/list_rows.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

class ResearchWindowTest : public ::testing::Test {
protected:
  // The research table is emptied, then Engines (cost 5) and Tanks & Guns (cost 10, needing
  // Engines, with a markup memo) are set. mainWindow is disabled while the window shows.
  // showPoliticalPoints receives the new point text so the test can read it.
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    game.CurrentRegime = 1;
    game.RegimePP[1] = 12;
    for (int32_t f = 1; f <= kMaxResearch; ++f) {
      game.ResearchName[f].clear();
      game.ResearchCost[f] = game.ResearchNeed1[f] = game.ResearchNeed2[f] = 0;
      game.ResearchMemo[f].clear();
    }
    game.ResearchName[1] = "Engines";
    game.ResearchCost[1] = 5;
    game.ResearchName[2] = "Tanks & Guns";
    game.ResearchCost[2] = 10;
    game.ResearchNeed1[2] = 1;
    game.ResearchMemo[2] = "<b>Heavy</b> armour";
    Form16::mainWindow = &main;
    Form16::showPoliticalPoints = [this](const std::string& points) { shownPoints = points; };
    researchDialog() = ResearchRules{};
  }
  void TearDown() override {
    // An open window is left here so a failed test does not leave main disabled. The static hooks
    // are cleared so they stop pointing at this fixture's members.
    if (researchWindowShown()) leave(form16());
    Form16::mainWindow = nullptr;
    Form16::showPoliticalPoints = nullptr;
  }

  ScriptedFrontend fe;
  QWidget main;
  std::string shownPoints;
};

TEST_F(ResearchWindowTest, ShowsTheListsAndDetailsAndBuysAField) {
  main.show();
  showResearchWindow();
  Form16& w = form16();
  EXPECT_TRUE(researchWindowShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Research");
  EXPECT_EQ(w.Label1->text(), "Current Knowledge");
  EXPECT_EQ(w.Label2->text(), "Possible new buys");
  EXPECT_EQ(w.Command2->text(), "Buy this Research Field");
  EXPECT_EQ(w.Label7->text(), "(12pp available)");
  EXPECT_EQ(w.List1->count(), 0);
  // "***" marks Tanks & Guns, whose first need is not owned. The editing buttons stay hidden
  // outside edit mode.
  EXPECT_EQ(rows(w.List2), (QStringList{"Engines (5)", "***Tanks & Guns (10)"}));
  for (QPushButton* editing : {w.Command3, w.Command4, w.Command5, w.Command6, w.Command7})
    EXPECT_TRUE(editing->isHidden()) << editing->text().toStdString();

  w.List2->setCurrentRow(1);
  EXPECT_EQ(w.Label3->text(), "Tanks & Guns (10)");
  EXPECT_EQ(w.Label4->text(), "NEED1: Engines");
  EXPECT_EQ(w.Label6->text(), "NR: 2");
  EXPECT_EQ(w.Text1->toPlainText(), "<b>Heavy</b> armour");
  // Label3 is plain text, so the "&" in the name shows as typed. The memo's markup appears raw in
  // Text1.
  EXPECT_EQ(w.Label3->textFormat(), Qt::PlainText);
  w.Command2->click();
  EXPECT_EQ(fe.messages(), std::vector<std::string>{"You dont have Resneed1"});

  // Buying Engines costs 5, and 12 − 5 gives 7 in both Label7 and showPoliticalPoints. Engines
  // moves to the known list, Tanks loses its mark, and the details are cleared.
  w.List2->setCurrentRow(0);
  w.Command2->click();
  EXPECT_EQ(fe.messages().back(), "You gained a research field");
  EXPECT_EQ(rows(w.List1), QStringList{"Engines"});
  EXPECT_EQ(rows(w.List2), QStringList{"Tanks & Guns (10)"});
  EXPECT_EQ(w.Label7->text(), "(7pp available)");
  EXPECT_EQ(shownPoints, "7");
  EXPECT_EQ(w.Label3->text(), "");

  // Command1 closes the window, enables main again and redraws the info panel.
  w.Command1->click();
  EXPECT_FALSE(researchWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

TEST_F(ResearchWindowTest, EditingShowsItsButtonsAndEveryCaptionFits) {
  game.EditMode = 1;
  main.show();
  showResearchWindow();
  Form16& w = form16();
  EXPECT_EQ(w.Command3->text(), "delete [editor only]");
  EXPECT_EQ(w.Command5->text(), "Add researchfield [editor only]");
  EXPECT_EQ(w.Command4->text(), "Change name");
  EXPECT_EQ(w.Command6->text(), "Change need");
  EXPECT_EQ(w.Command7->text(), "Delete");
  EXPECT_EQ(w.Command1->text(), "OK");
  // Every button must be visible, at least as wide as its caption needs, and inside the window.
  // Closing the window ends like Command1 and leaves CurrentRegime at 0.
  for (QPushButton* button : w.findChildren<QPushButton*>()) {
    EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    EXPECT_TRUE(w.rect().contains(button->geometry())) << button->text().toStdString();
  }
  for (QLabel* label : {w.Label1, w.Label2, w.Label7})
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
  w.close();
  EXPECT_FALSE(researchWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(game.CurrentRegime, 0);
}

// Field names as long as a file holds them stay in their places, cut with
// "…" and whole in their tips; short names are shown whole, also after long
// ones.
TEST_F(ResearchWindowTest, LongFieldNamesAreCutInTheirPlaces) {
  // Need2 is set so Label5 shows a NEED2 line as well. Names under 10 characters must show whole
  // and longer ones cut. The final "Engines" checks that a short name shown after long ones is not
  // left cut. Command1 closes each time, so the next show starts fresh.
  game.ResearchNeed2[2] = 1;
  main.show();
  const std::string names[] = {"Engines", std::string(255, 'W'), longNameOfWords(), "Engines"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    game.ResearchName[1] = name;
    game.ResearchName[2] = name;
    showResearchWindow();
    Form16& w = form16();
    ASSERT_TRUE(researchWindowShown());
    w.List2->setCurrentRow(1);
    const std::string shown[] = {name + " (10)", "NEED1: " + name, "NEED2: " + name};
    const NameLabel* labels[] = {w.Label3, w.Label4, w.Label5};
    for (int i = 0; i < 3; ++i) {
      if (name.size() < 10)
        expectShownWhole(labels[i], shown[i]);
      else
        expectShownCut(labels[i], shown[i]);
    }
    expectFitsTheScreen(w);
    w.Command1->click();
  }
}

}  // namespace
