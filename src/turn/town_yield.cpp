/*
 * Divides a town's people by an engine variable to give supply or political points, returning 0.0
 * when that divider is 0.
 */
#include "turn/town_yield.h"

#include "state/engine_vars.h"

double townSupplyYield(double people) {
  const int32_t divider = engineVar(Ev::PopulationDivider);
  return divider == 0 ? 0.0 : people / double(divider);
}

double townPoliticalYield(double people) {
  const int32_t divider = engineVar(Ev::PopPerPoliticalPoint);
  return divider == 0 ? 0.0 : people / double(divider);
}
