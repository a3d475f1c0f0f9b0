/*
 * Finds the hex under a pixel of the whole map picture, using the same arithmetic the main window
 * applies to a click once it has added its scroll positions. Rows are 30 px apart and half-columns
 * 21 px.
 */
#include "map_view/map_view_rules.h"

#include <algorithm>
#include <cstdlib>

#include "state/game_state.h"

namespace {

// Int of the rules: toward minus infinity.
int floorDiv(int a, int b) {
  const int q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool odd(int a) { return a % 2 != 0; }

}  // namespace

HexXY hexAtMapPixel(int mx, int my) {
  const int m = my % 30;
  const int r = m > 14 ? my - m + 30 : my - m;
  const int n = mx % 21;
  const int c = n > 11 ? mx - n + 21 : mx - n;
  HexXY hex;
  if (odd(c / 21) == odd(r / 30)) {
    hex.y = r / 30;
    hex.x = odd(c / 21) ? floorDiv(c - 21, 42) : floorDiv(c, 42);
  } else if (std::abs(my - r) < 10) {
    hex.y = r / 30;
    hex.x = mx >= c ? floorDiv(c + 21, 42) : floorDiv(c - 21, 42);
  }
  if (hex.x < 1 || hex.x > game.MapWidth) hex.x = 0;
  if (hex.y < 1 || hex.y > game.MapHeight) hex.y = 0;
  return hex;
}
