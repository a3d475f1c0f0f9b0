#pragma once
// Units going on and off a fleet: unloading the cargo onto a neighbouring
// land hex (an invasion when another regime holds it) and loading a formation
// aboard.

class BattleReport;

enum class FleetOrderEnd {
  // Refused, with or without a message: the order stays pending.
  Pending,
  // The order has ended; the controls are already seen to.
  Done,
};

// OrderUnload: the fleet at the order hex unloads its cargo onto the selected hex.
FleetOrderEnd unloadOrder(BattleReport& report);

// OrderLoad: the selected formation, in the fleet's hex or a neighbouring
// one, boards the fleet at the order hex.
FleetOrderEnd loadOrder();
