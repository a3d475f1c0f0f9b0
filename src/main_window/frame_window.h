#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <optional>
#include <vector>

#include "main_window/main_window_frontend.h"

class Form1;
class Form2;
class Form10;
class QAction;
class QCloseEvent;
class QMdiArea;

// What placing a window reads of the frame: whether it stands normal (neither
// maximised nor minimised), and its outer size.
struct FrameShape {
  bool normal = true;
  QSize size;
};

// The frame window: the program's one top-level window, which holds the main
// window and cannot be closed from its caption. Quit, or a close request from
// outside the program, ends the program.
class MDIForm1 : public QMainWindow {
  Q_OBJECT

public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // Start-up: brings the program up, shows the splash until "Allright" and
  // then the frame with the main window in the editing state.
  void MDIForm_Load();

  // "Quit": ends the program at once, without asking and without saving.
  void mquit_Click();

  QMdiArea* workspace() const { return workspace_; }
  QAction* quitAction() const;
  MainWindowFrontend& windowFrontend() { return frontend_; }
  Form1* mainWindow() const { return form1_; }
  Form10* splash() const { return form10_; }
  // Every window of the game that the frame's table places, in the table's
  // order; those not made yet are made now.
  std::vector<QWidget*> gameWindows();

signals:
  // Start-up has made the windows it did not show: from now on every command
  // finds its window made.
  void gameWindowsMade();

protected:
  void closeEvent(QCloseEvent* event) override;
  // The main window's keys, whichever of its controls has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Takes the Close command off the frame's caption.
  void RemoveCloseMenuItem();
  // Moves a window down, keeping its left, when its top edge stands above the
  // bottom of the frame's menu bar; a window shown for the first time and not
  // framed yet moves by the caption it is about to get.
  void keepBelowMenuBar(QWidget* window);
  // A window of the game was made: it takes its place once start-up has
  // come to placing the windows, and at once from then on.
  void gameWindowMade(QWidget& made);
  // Makes every window of the game that no one has made yet.
  void makeGameWindows();

  MainWindowFrontend frontend_;
  QMdiArea* workspace_ = nullptr;
  Form1* form1_ = nullptr;
  Form10* form10_ = nullptr;
  bool quitting_ = false;
  std::optional<FrameShape> placedFrom_;
  std::vector<QPointer<QWidget>> madeBeforePlacing_;
  // The windows keepBelowMenuBar has seen shown.
  std::vector<QPointer<QWidget>> shownBefore_;
  bool gameWindowsMade_ = false;
};

// Runs the program: start-up, then the game, until Quit or a close of the
// frame ends it, at any moment, start-up included. Returns the exit code.
int runGame(MDIForm1& frame);

// Dialog placement relative to the frame, for a frame that is not maximised.
void placeDialog(QWidget* frame, QWidget* dialog);
void centerFrame(QWidget* frame, QWidget* dialog);

// The battle report of the player's orders, made on first use and kept
// hidden between fights; it disables the main window while a fight runs.
Form2& battleWindow();
