#pragma once
// The four air orders of the execute button: air supply, airlift or airdrop,
// strategic bombing and interdiction. The ordering unit stands at the order
// hex and slot, the range overlay holds its reach for the pending order, and
// the selection names the target. Each routine tests the order, flies it
// through the air operation and carries out what the flight left to deliver;
// the main window then does what the result asks of its own controls.

#include "combat/battle_report.h"

enum class AirOrderEnd {
  // Refused (with its message or without): the order stays pending with its
  // overlay, so that another target can be selected.
  Pending,
  // The order has been carried out; the selection is back on the ordering
  // unit's hex and redrawn with the information panel. The window hides the
  // execute button (and the cancel button after an airlift or an
  // interdiction) and, after a bombing or an interdiction, refreshes the
  // order buttons.
  Done,
  // An air supply or an airlift lost everything it carried: the order has
  // ended as after Done, and the press that ran it goes no further.
  Lost,
};

// OrderAirSupply: supplies from the SHQ AirSupplySHQ go by air to the selected
// formation, as much as the transporters that come through can carry.
AirOrderEnd airSupplyOrder(BattleReport& report);

// OrderAirlift: the formation AirliftUnit flies with the transporters to the
// selected hex; into a hex held by another regime it jumps as an airdrop.
AirOrderEnd airliftOrder(BattleReport& report);

// OrderStratBomb: the wing bombs the selected town.
AirOrderEnd strategicBombingOrder(BattleReport& report);

// OrderInterdict: the wing strikes the selected formation.
AirOrderEnd interdictionOrder(BattleReport& report);
