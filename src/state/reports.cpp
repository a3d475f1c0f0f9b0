/*
 * Files a report into a regime's fixed list, handing neutral map reports to the regime whose unit
 * holds the hex.
 */
#include "state/reports.h"

#include "state/bounds.h"
#include "state/game_state.h"

void addReport(int32_t regime, int32_t unit, int32_t kind, std::string_view text, int16_t x, int16_t y,
               int16_t marker) {
  // An owner outside the regime tables (the editor's 99) counts as neutral.
  if (!isRegimeIndex(regime)) regime = 0;

  // x and y are checked before HexUnit is read; an empty slot 1, or a unit of no valid regime,
  // leaves the report with regime 0.
  if (regime == 0 && kind < 100 && x >= 0 && x <= kMaxMap && y >= 0 && y <= kMaxMap) {
    const int32_t u = game.HexUnit[x][y][1];
    if (isUnit(u) && isRegimeIndex(game.UnitRegime[u])) regime = game.UnitRegime[u];
  }

  int32_t k = 1;
  while (k <= kMaxReports && game.ReportKind[regime][k] != 0) ++k;
  if (k > kMaxReports) return;

  // Kinds 0 and 100 and negative kinds match no branch, so they write nothing and the entry stays
  // free.
  if (kind == kReportLostFormation) {
    game.ReportKind[regime][k] = kind;
    game.ReportText[regime][k] = (unit >= 0 && unit <= kMaxUnits) ? game.UnitName[unit] : std::string();
  } else if (kind >= 2 && kind <= 99) {
    game.ReportKind[regime][k] = kind;
    game.ReportX[regime][k] = x;
    game.ReportY[regime][k] = y;
    game.ReportMarker[regime][k] = marker;
  } else if (kind > 100) {
    game.ReportKind[regime][k] = kind;
    game.ReportText[regime][k] = text;
  }
}
