#include "support/no_window_left.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/front_operations.h"
#include "dialogs/diplomacy_dialog.h"
#include "dialogs/event_window.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/new_unit_dialog.h"
#include "dialogs/officer_pool_dialog.h"
#include "dialogs/research_dialog.h"
#include "dialogs/status_dialog.h"
#include "dialogs/transfer_dialog.h"
#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "editor/general_page_window.h"
#include "editor/regimes_window.h"
#include "editor/types_window.h"
#include "editor/unit_editor_window.h"
#include "platform/frontend.h"
#include "platform/qt/window_showing.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"
#include "support/asked_exit.h"
#include "support/once_shown.h"

namespace {

// Qt posts a quit of its own when the last window closes inside the
// application's loop; delivered after that loop is over, it leaves an exit
// asked that the test never asked.
class QtQuitSeen : public QObject {
public:
  bool seen = false;

protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (receiver == qApp && event->type() == QEvent::Quit) seen = true;
    return false;
  }
};

QtQuitSeen& qtQuit() {
  static QtQuitSeen* const watching = [] {
    auto* made = new QtQuitSeen;
    made->setParent(qApp);
    qApp->installEventFilter(made);
    return made;
  }();
  return *watching;
}

}  // namespace

bool exitLeftAsked() { return loopsEndAtOnce() && !qtQuit().seen; }

namespace {

// Runs what is waiting to run (deferred deletions, the keyboard given back by
// a window destroyed while it waited) and forgets an exit asked outside the
// event loop, which would end every later wait at once. Qt posts a quit when
// the last window closes inside the application's loop (the frame closed from
// outside); delivered in the next test, it would end that test's first wait
// and leave its exit asked, so it is run here too, and the loop again.
void runWhatIsPending() {
  bool ranAll = false;
  while (!ranAll) {
    QObject thisRound;
    QTimer::singleShot(0, &thisRound, [&ranAll] {
      ranAll = true;
      QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
  }
}

std::string named(const QWidget& window) {
  return std::string(window.metaObject()->className()) + " \"" + window.windowTitle().toStdString() + "\"";
}

// Each window the frame hands the main window and its pictures to; a test's
// own stands in for it while it runs.
void forgetTheFramesHooks() {
  for (QPointer<QWidget>* mainWindow :
       {&Form3::mainWindow, &Form4::mainWindow, &Form5::mainWindow, &Form6::mainWindow, &Form8::mainWindow,
        &Form9::mainWindow, &Form11::mainWindow, &Form12::mainWindow, &Form13::mainWindow, &Form14::mainWindow,
        &Form15::mainWindow, &Form16::mainWindow, &Form17::mainWindow, &Form18::mainWindow, &Form19::mainWindow,
        &Form20::mainWindow})
    *mainWindow = nullptr;
  for (std::function<const QImage*(int32_t)>* picture :
       {&Form8::spritePicture, &Form11::spritePicture, &Form12::spritePicture, &Form15::spritePicture,
        &Form19::spritePicture, &Form20::spritePicture})
    *picture = nullptr;
  for (std::function<void(const std::string&)>* points :
       {&Form15::showPoliticalPoints, &Form16::showPoliticalPoints, &Form20::showPoliticalPoints})
    *points = nullptr;
  Form5::transferEnded = nullptr;
  Form8::reloadGraphics = nullptr;
  Form11::mainWindowBack = nullptr;
  setAIBattleReport(nullptr);
  setWindowOwner(nullptr, nullptr);
}

}  // namespace

NoWindowLeftForEachTest::NoWindowLeftForEachTest() : programFrontend_(&frontend()) { qtQuit(); }

void NoWindowLeftForEachTest::OnTestStart(const ::testing::TestInfo&) { qtQuit().seen = false; }

void NoWindowLeftForEachTest::OnTestEnd(const ::testing::TestInfo&) {
  // The start-up fault it hid: every wait of the next test would end at once.
  if (exitLeftAsked()) ADD_FAILURE() << "the test left QCoreApplication::exit asked outside the event loop";
  runWhatIsPending();
  // A hidden window may grey itself until it is shown again (Info does, so
  // that its OK is pressed once): what greys a window for the player is a
  // wait, and a wait is recorded.
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible())
      ADD_FAILURE() << "the test left " << named(*window) << (window->isEnabled() ? " shown" : " shown greyed");
  EXPECT_EQ(windowsWaiting(), 0) << "the test left a wait recorded";
  for (QTimer* looking : qApp->findChildren<QTimer*>(kLookingForAWindow, Qt::FindDirectChildrenOnly)) {
    ADD_FAILURE() << "the test waited for a window that never showed";
    delete looking;
  }
  // A frontend the test made is gone with it; only its address is left.
  EXPECT_EQ(&frontend(), programFrontend_) << "the test left its own frontend installed";
  setFrontend(nullptr);

  // Every window left goes: a child dies with the window that holds it.
  std::vector<QPointer<QWidget>> left;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (!window->parentWidget()) left.emplace_back(window);
  for (const QPointer<QWidget>& window : left) delete window.data();
  forgetTheFramesHooks();
  runWhatIsPending();
}
