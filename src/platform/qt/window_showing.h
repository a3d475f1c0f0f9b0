#pragma once
// How the game's own windows are made, and how one comes up over the window
// it greys while it waits.

#include <QPointer>
#include <QWidget>

#include <functional>

// Every window of the game belongs to a window of the game: to the frame, or
// to the game window it was opened from. It is made with its owner as parent
// and the Qt::Dialog flag. A window manager keeps a window above its owner,
// also after a message box or a click on the owner, only when the window
// names the owner in WM_TRANSIENT_FOR, and Qt's X11 back end writes that for
// dialog-like windows alone: a Qt::Window child is transient inside Qt only.
// The frame names itself and the placer that gives each window its place from
// the frame's table as it is made; it clears both as it goes. Without a frame,
// a window has no owner and keeps the place Qt gives it.
void setWindowOwner(QWidget* frame, std::function<void(QWidget&)> placer);
QWidget* windowOwner();
// Hands a window just made to the frame's placer.
void windowMade(QWidget& window);
// Makes the window the owner's, keeping its flags and its place; a window
// already the owner's is left as it is.
void giveOwner(QWidget& window, QWidget* owner);

// The one place each window of the game is kept. A window dies with its
// owner; the next use makes a new one.
template <class Window>
QPointer<Window>& madeWindow() {
  static QPointer<Window> window;
  return window;
}

// The game's windows are made on first use, by this maker alone: owned by
// the frame and placed from its table. A window about to be opened from
// another window of the game is asked for with that window, its opener, as
// owner: made or handed over, it then belongs to the opener.
template <class Window>
Window& gameWindow(QWidget* owner = nullptr) {
  QPointer<Window>& window = madeWindow<Window>();
  if (!window) {
    window = new Window(owner ? owner : windowOwner());
    windowMade(*window);
  } else if (owner) {
    giveOwner(*window, owner);
  }
  return *window;
}

// Whether the window has been made and stands on the screen now.
template <class Window>
bool gameWindowShown() {
  const QPointer<Window>& window = madeWindow<Window>();
  return window && window->isVisible();
}

// Greys the window it is shown over (when there is one), the main window, the
// frame or a window of the game, and brings the window to the front, enabled and
// active. The window may be a child of the greyed one, so it is enabled in
// its own right. Until it is left, the window waits over the greyed window,
// and the list of waiting windows is the one record of that wait: which
// window it greys, and which control had the keyboard there. A window shown
// over a window that another waiting window already greys stands over that
// other one as well and greys it too, with its control recorded: a lower
// window that took clicks could start what the keys, which go to the top,
// cannot. While it is the topmost waiting window, the keyboard is its own:
// whenever a window it stands over, or its owner, takes the keyboard (a
// click, a window manager, another program setting the focus), it takes it
// back, and a key that reaches one of those windows goes to it. A window it
// greys is waiting too: the window manager's close of it is dropped, and the
// player closes it again once the window above is answered (the frame's
// close still ends the program).
// The window opens with the keyboard where the window itself put it: on the
// control the player answers it with. Shown again while it waits over the
// same window, it comes to the top of the windows waiting there and greys
// the one that stood on top.
void showOver(QWidget& window, QWidget* greyed);

// A close of the window (its caption's button, the window manager, close())
// leaves it the way `leaveBy`, the press of its leaving button, does: the
// window is hidden by that press, never by the close itself, so its wait
// always ends through its own rules.
//
// Which close a new window takes: a window the player leaves by a button
// (Production, Research, the editor's windows, ...) gives that button here.
// A window whose opener waits for its answer with waitForAnswer (New Turn,
// an event, Start Game, Random game, the battle window, the splash) takes
// its close in its own closeEvent, which sets the answer a close means and
// lets the wait end.
void closeLeavesBy(QWidget& window, std::function<void()> leaveBy);

// The topmost waiting window that stands on the screen; null when none does.
QWidget* topmostWaitingWindow();

// What becomes of the greyed window once the window is left.
enum class GreyedAfter {
  Shown,    // shown again, as the player goes on there
  AsItWas,  // shown only if it stood on the screen
};

// Hides the window and ends its wait. Each window it greyed is enabled again
// unless another waiting window still greys it, and the keyboard goes back
// where the player goes on: to the control that had it in the window
// returned to (the greyed window, or the owner of a window that greyed
// nothing), or to the topmost window that still waits. A waiting window that
// is destroyed gives back the same, once its destruction is over.
void leave(QWidget& window, GreyedAfter after = GreyedAfter::Shown);

// How many windows wait now, on the screen or not. The tests begin and end
// each with none.
int windowsWaiting();
