/*
 * Supply runs after joining and before the unit pass, whose readiness reads the supply it sets;
 * transport capacity is counted after towns fill the pools.
 */
#include "turn/turn_start_rules.h"

#include "turn/turn_readiness.h"
#include "turn/turn_supply.h"
#include "turn/turn_territory.h"

void doTurnStartRules() {
  joinHexesAtTurnStart();
  doTurnSupply();
  doTurnUnitsAndTowns();
  calcPoolTransportCap();
}
