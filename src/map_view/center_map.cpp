// Scrolling the map so that a hex comes into view, roughly in the middle.

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "main_window/main_window.h"
#include "state/game_state.h"

namespace {

// A scroll position is a 16-bit value.
int scrollPosition(int maximum, double fraction) {
  const double position = std::floor(static_cast<double>(maximum) * fraction);
  return static_cast<int16_t>(std::clamp(position, -32768.0, 32767.0));
}

}  // namespace

void Form1::centerMap(int x, int y) {
  int a = y - 6;
  int b = x - 10;
  if (game.MapHeight <= 12 && game.MapWidth <= 21) return;
  const int e = std::max(1, game.MapHeight - 6);
  const int w = std::max(1, game.MapWidth - 10);
  a = std::max(0, a);
  b = std::max(0, b);
  {
    // One redraw below serves both bars.
    const QSignalBlocker blockH(HScroll1);
    const QSignalBlocker blockV(VScroll1);
    if (game.MapHeight > 12) {
      VScroll1->setValue(scrollPosition(VScroll1->maximum(), static_cast<double>(a) / e));
    }
    HScroll1->setValue(scrollPosition(HScroll1->maximum(), static_cast<double>(b) / w));
  }
  DoDrawhex();
}
