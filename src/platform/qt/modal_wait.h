#pragma once
// How a game window waits for the player: the window stays modeless, the
// program's other events keep running, and the code that opened the window
// goes on once the player has answered.

#include <functional>

class QWidget;

// Lets window events run until `answered` holds, the window is no longer on
// the screen (its own close), or the application is asked to quit, also when
// that was asked before the wait began. `answered` is looked at whenever the
// events that came in have been handled. Returns whether the answer came.
bool waitForAnswer(const QWidget& window, const std::function<bool()>& answered);
