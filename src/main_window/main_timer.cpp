// The main window's 100 ms timer.

#include "main_window/main_window.h"

void Form1::Timer1_Timer() {
  if (game.ScrollRedrawPending && !leftButtonHeld()) {
    DoDrawhex();
    game.ScrollRedrawPending = false;
  }
}
