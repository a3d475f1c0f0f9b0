#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/window_hooks.h"
#include "state/game_state.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "turn/turn_handover.h"

namespace {

using Kind = ScriptedFrontend::Kind;

// While a computer regime plays, the window events that run at its events
// points paint and tick, but no key, menu or click gives an order, and the
// timer ends the turn only once the computer has finished.
TEST(ComputerTurnInput, NoKeyMenuOrClickReachesTheGameWhileTheComputerPlays) {
  MDIForm1 frame;
  ScriptedFrontend ui;
  Form1& window = *frame.mainWindow();
  passToWindow(ui, window);
  window.Timer1->stop();
  buildAiMap({
      "111111222222", "1A1111222B22", "111111222222", "111111222222", "111111222222",
      "111111222222", "111111222222", "111111222222", "111111222222", "111111222222",
  });
  game.RegimeAI[1] = 0;
  game.RegimeAI[2] = 1;
  game.HideEditing = true;
  game.ShowAILog = 0;
  placeAiFormation(2, 9, 4, 20);
  frame.show();
  window.show();

  int pointsWhilePlaying = 0;
  ui.hooks[Kind::ProcessEvents] = [&](const ScriptedFrontend::Call&) {
    if (ui.statusLine() != "AI FOR Regime 2") return;
    ++pointsWhilePlaying;
    EXPECT_TRUE(window.busy());
    QTest::keyClick(&frame, Qt::Key_Z);    // the status report
    QTest::keyClick(&frame, Qt::Key_F11);  // the log panel
    QTest::keyClick(&frame, Qt::Key_M);    // a move order
    for (QAction* item : {window.mload, window.msave, window.mstart, window.mend, window.msurrender, window.mstatus})
      item->trigger();
    QTest::mouseClick(window.Command[1], Qt::LeftButton);  // Next turn
    window.Timer1_Timer();
    QApplication::processEvents();
  };
  game.CurrentRegime = 1;
  doNextTurn();

  EXPECT_EQ(pointsWhilePlaying, 5);
  EXPECT_EQ(game.CurrentRegime, 2) << "the timer waited for the computer";
  EXPECT_FALSE(ui.called(Kind::StatusReport));
  EXPECT_FALSE(ui.called(Kind::OpenFile));
  EXPECT_FALSE(ui.called(Kind::SaveFile));
  EXPECT_FALSE(ui.called(Kind::Question));
  EXPECT_EQ(game.ShowAILog, 0);
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_EQ(game.EditMode, 0) << "still in the game";
  const auto log = ui.aiLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1], "AI: Regime 2");

  EXPECT_FALSE(window.busy());
  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 1) << "once it has finished, the timer hands the turn on";
  QTest::keyClick(&frame, Qt::Key_Z);
  EXPECT_EQ(ui.count(Kind::StatusReport), 1) << "the person's keys work again";
}

}  // namespace
