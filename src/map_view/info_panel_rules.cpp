#include "map_view/info_panel_rules.h"

FrontShares frontShares(int32_t P1, int32_t P3, int32_t P4, bool hasInfantry, bool hasArtillery, bool hasArmour,
                        bool frontArtillery, int32_t front) {
  FrontShares s;
  double& I = s.infantry;
  double& A = s.artillery;
  double& M = s.armour;
  double& R = s.uncovered;
  R = front;
  const double L = front / 3.0;
  if (hasInfantry) {
    I = P1 >= L ? L : P1;
    R -= I;
  }
  if (hasArtillery && frontArtillery) {
    A = P3 >= L ? L : P3;
    R -= A;
  }
  if (hasArmour) {
    M = P4 >= L ? L : P4;
    R -= M;
  }
  // The Part makes up to `front` passes, but once a pass hands out no point
  // every later one would find the same shares and hand out none either: a
  // file with a huge front must not keep each click busy for seconds.
  for (int64_t c = 0; c < front && R > 0;) {
    ++c;
    s.passes = c;
    bool changed = false;
    if (R > 0 && P1 >= I) {
      I += 1;
      R -= 1;
      changed = true;
    }
    if (R > 0 && P3 >= A && frontArtillery) {
      A += 1;
      R -= 1;
      changed = true;
    }
    if (R > 0 && P4 >= M) {
      M += 1;
      R -= 1;
      changed = true;
    }
    if (!changed) break;
  }
  return s;
}
