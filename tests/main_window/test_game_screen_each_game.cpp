// What the main window shows belongs to one game: a fresh game shows nothing
// of the one before, and a random game that is cancelled leaves the game it
// opened over as the window showed it. Played through the program's own
// windows and frontend, with its boxes answered.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "main_window/form7_window.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/quiet_window_frontend.h"
#include "map_view/graphics_set.h"
#include "map_view/map_picture.h"
#include "map_view/sprites.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "scenario_file/save_game.h"
#include "setup/random_scenario_dialog.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "support/fixtures.h"
#include "support/once_shown.h"
#include "support/unit_fixtures.h"

namespace {

namespace fs = std::filesystem;

// The program's frontend; its file dialog chooses the file the test names.
class AnsweredWindowFrontend : public QuietWindowFrontend {
public:
  fs::path openFileDialog(const std::string&, const fs::path&, const std::string&) override { return file; }
  fs::path file;
};

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QStringList rows(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

class GameScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousFolder_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    frontend_.setParentWidget(&frame_);
    setFrontend(&frontend_);
    main().Timer1->stop();
    // The set start-up loads.
    initEngineVars();
    fillGraphicsSetTables();
    LoadSprites();
    main().setup();
    frame_.show();
    main().show();
    QApplication::processEvents();
  }
  void TearDown() override {
    setFrontend(nullptr);
    setProgramFolder(previousFolder_);
  }

  Form1& main() { return *frame_.mainWindow(); }

  // Files > Load.
  void load(const fs::path& file) {
    frontend_.file = file;
    main().mload_Click();
  }
  // Editing > New Scenario, "Make it so" on the map size it proposes.
  void newScenario() {
    onceShown<Form7>([](Form7* w) { w->Command1->click(); });
    main().mclear_Click();
  }

  // A scenario in the editor with two named regimes, saved as `name`.
  fs::path scenario(const std::string& name) {
    resetUnitTestGame(12, 10);
    initEngineVars();
    fillGraphicsSetTables();
    addTestRegime(1);
    addTestRegime(2);
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    game.Turn = 0;
    game.EditMode = 1;
    const fs::path file = fs::path(files_.path().toStdString()) / name;
    EXPECT_TRUE(saveGameTo(file));
    return file;
  }

  fs::path saved(const std::string& name) {
    const fs::path file = fs::path(files_.path().toStdString()) / name;
    EXPECT_TRUE(saveGameTo(file));
    return file;
  }

  MDIForm1 frame_;
  AnsweredWindowFrontend frontend_;
  QTemporaryDir files_;

private:
  fs::path previousFolder_;
};

// Files > Load the base scenario, edit it, Files > Random game, Cancel: the
// same scenario, to the byte, on the same screen; twice in a row, and each
// time the window shows what a first opening shows.
TEST_F(GameScreenTest, RandomGameCancelPutsBackTheEditedScenarioAsTheWindowShowedIt) {
  load(fs::path(VARNHOLT_PROGRAM_FOLDER) / "scenarios" / kBaseScenario);
  ASSERT_EQ(game.EditMode, 1);
  ASSERT_GT(game.UnitCount, 0);
  // Unsaved work and the state of the editor.
  game.RegimeName[1] = "Edited regime";
  game.HexLandscape[3][3] = 2;
  game.PaintLandscape = 4;
  main().ClickMap(4, 5, 1);
  frontend().addAILog("a line of the computer's");  // held while the list is hidden
  main().DoDrawhex();
  QApplication::processEvents();
  const std::string before = bytesOf(saved("before.vh1"));
  const QImage map = main().picmap->buffer().copy();
  const QString status = main().LabHelp->text();
  const qint64 hexPicture = SpritePic[1].cacheKey();
  const int32_t selX = game.SelX, selY = game.SelY;

  for (int opening = 1; opening <= 2; ++opening) {
    bool shown = false;
    onceShown<Form18>([&](Form18* w) {
      shown = true;
      EXPECT_EQ(w->l1[0]->text(), "Groschken Empire");
      EXPECT_TRUE(w->c1[0]->isChecked());
      EXPECT_EQ(w->t1[0]->text(), "");
      EXPECT_FALSE(w->Check1->isChecked());
      w->Command2->click();
    });
    main().mstart2_Click();
    ASSERT_TRUE(shown) << opening;

    EXPECT_EQ(bytesOf(saved("after.vh1")), before) << opening;
    EXPECT_EQ(game.EditMode, 1);
    EXPECT_EQ(game.PaintLandscape, 4);
    EXPECT_EQ(game.SelX, selX);
    EXPECT_EQ(game.SelY, selY);
    EXPECT_EQ(SpritePic[1].cacheKey(), hexPicture) << "the pictures of the scenario's folders";
    EXPECT_TRUE(main().isEnabled());
    for (const QWidget* shownPart : {static_cast<QWidget*>(main().picmap), static_cast<QWidget*>(main().HScroll1),
                                     static_cast<QWidget*>(main().VScroll1), static_cast<QWidget*>(main().PicControl),
                                     static_cast<QWidget*>(main().LabHelp)})
      EXPECT_TRUE(shownPart->isVisible()) << shownPart->objectName().toStdString();
    EXPECT_TRUE(main().picmap->isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(main().picmap->buffer() == map) << "the map as it was drawn";
    EXPECT_EQ(main().LabHelp->text(), status);
    EXPECT_EQ(main().computerLog().waiting, QStringList{"a line of the computer's"});
  }
}

// The computer's log of one game, the lines shown and those held while it was
// hidden, is gone in the next: after a load, New Scenario and New ScenarioSet.
TEST_F(GameScreenTest, TheComputersLogStartsEmptyInEveryFreshGame) {
  const fs::path file = scenario("two.vh1");
  struct Case {
    const char* start;
    std::function<void()> begin;
  };
  const Case cases[] = {
      {"load", [&] { load(file); }},
      {"New Scenario", [&] { newScenario(); }},
      {"New ScenarioSet",
       [&] {
         onceShown<Form7>([](Form7* w) { w->Command1->click(); });
         main().mclear2_Click();
       }},
  };
  for (const Case& c : cases) {
    load(file);
    main().PicEdit->show();
    main().List3->show();
    frontend().addAILog("shown line");
    main().List3->hide();
    frontend().addAILog("held line");
    ASSERT_EQ(rows(main().List3), QStringList{"shown line"});

    c.begin();
    main().PicEdit->show();
    main().List3->show();
    QApplication::processEvents();
    EXPECT_EQ(rows(main().List3), QStringList{}) << c.start;
    main().List3->hide();
  }
}

// New Scenario after "Exit this Game": the header and the status line say
// nothing of the game that was left, but what a first click says.
TEST_F(GameScreenTest, NewScenarioAfterExitShowsWhatAFirstClickShows) {
  scenario("unused.vh1");
  game.RegimePP[1] = 37;
  game.Turn = 5;
  game.CurrentRegime = 1;
  game.RegimeAI[2] = 1;
  load(saved("turn5.vh1"));
  ASSERT_EQ(game.Turn, 5);
  ASSERT_EQ(main().HeaderLabel[5]->text(), "North");
  main().mend_Click();

  newScenario();
  const QString header[3] = {main().HeaderLabel[5]->text(), main().HeaderLabel[6]->text(),
                             main().HeaderLabel[7]->text()};
  const QString status = main().LabHelp->text();
  EXPECT_NE(header[0], "North");
  EXPECT_FALSE(header[1].contains('5'));
  EXPECT_FALSE(header[2].contains("37"));
  for (int i = 2; i <= 7; ++i) EXPECT_TRUE(main().HeaderLabel[i]->isVisible()) << i;

  main().ClickMap(3, 3, 1);
  EXPECT_EQ(main().HeaderLabel[5]->text(), header[0]);
  EXPECT_EQ(main().HeaderLabel[6]->text(), header[1]);
  EXPECT_EQ(main().HeaderLabel[7]->text(), header[2]);
  EXPECT_EQ(main().LabHelp->text(), status);
}

// New Scenario after a scenario with portraits of its own: the officers of the
// new scenario show the default folder's portraits, as the tables say.
TEST_F(GameScreenTest, NewScenarioShowsThePortraitsOfTheDefaultFolder) {
  TempProgramFolder folder;
  fs::create_directory_symlink(fs::path(VARNHOLT_PROGRAM_FOLDER) / "default", folder.path() / "default");
  QImage own(43, 41, QImage::Format_RGB32);
  own.fill(qRgb(200, 10, 10));
  fs::create_directories(folder.path() / "northern" / "officer");
  for (int i = 1; i <= 3; ++i)
    ASSERT_TRUE(own.save(QString::fromStdString((folder.path() / "northern" / "officer" / portraitFileName(3, i)).string())));

  resetUnitTestGame(12, 10);
  initEngineVars();
  addTestRegime(1, {.portraitSet = 3});
  game.RegimeName[1] = "North";
  game.CustomDirs = 1;
  game.OfficerDir = "\\northern\\officer";
  game.Turn = 0;
  game.EditMode = 1;
  const fs::path file = folder.path() / "northern.vh1";
  ASSERT_TRUE(saveGameTo(file));
  load(file);
  ASSERT_EQ(game.PortraitSet[1], 3);
  ASSERT_EQ(SpritePic[1801].pixel(20, 20), own.pixel(20, 20));

  newScenario();
  ASSERT_EQ(game.OfficerDir, "\\default\\officer");
  int portraits = 0;
  for (int p = 1; p <= kMaxPortraits; ++p) {
    const int set = game.PortraitSet[p];
    if (set < 1) continue;
    const QImage file(QString::fromStdString(
        (fs::path(VARNHOLT_PROGRAM_FOLDER) / "default" / "officer" / portraitFileName(set, p)).string()));
    ASSERT_FALSE(file.isNull()) << p;
    ASSERT_TRUE(SpritePic.filled(1800 + p)) << "portrait " << p << " is an empty box";
    EXPECT_EQ(SpritePic[1800 + p].pixel(20, 20), file.pixel(20, 20)) << p;
    ++portraits;
  }
  EXPECT_GT(portraits, 3);
}

// New Scenario over a scenario of the default folders keeps the pictures it
// has, which are those folders' already; once anything else has set a
// picture, the next New Scenario loads the set again.
TEST_F(GameScreenTest, NewScenarioLoadsThePicturesOnlyWhenTheFoldersChanged) {
  load(scenario("default_folders.vh1"));
  ASSERT_EQ(game.MapDir, "\\default\\map");
  ASSERT_TRUE(SpritePic.filled(1));
  const qint64 hexPicture = SpritePic[1].cacheKey();
  const qint64 portrait = SpritePic[1801].cacheKey();

  newScenario();
  EXPECT_EQ(SpritePic[1].cacheKey(), hexPicture) << "the same folders: nothing loaded";
  EXPECT_EQ(SpritePic[1801].cacheKey(), portrait);

  SpritePic.clear(1);
  newScenario();
  EXPECT_TRUE(SpritePic.filled(1)) << "a picture set since: loaded again";
}

}  // namespace
