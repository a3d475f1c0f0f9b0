#pragma once
// The two orders that follow the command chain (formation -> tactical HQ ->
// strategic HQ): a change of command gives the ordering unit a new HQ, a
// transfer sends troops or supplies to a unit the chain links it with. The
// ordering unit stands at the order hex; the selection holds the new HQ or the
// receiver. The main window's execute button runs these and then does what
// the result asks of its own controls.

#include <cstdint>
#include <string>

enum class ChangeCommandEnd {
  // No unit in the selected slot: the order has ended (hide the execute
  // button, refresh the order buttons) and the executor goes on.
  NoUnit,
  // The ordering unit itself or its present HQ was selected: the order has
  // ended unchanged (hide the execute button, refresh the order buttons, show
  // the status help).
  Cancelled,
  // The new HQ stands in a hex of another regime: nothing happened, the order
  // stays pending.
  Pending,
  // The order has ended, with or without the change (a refused pair showed
  // its message), and the selection is back on the ordering unit, redrawn
  // with the information panel (hide the execute button, refresh the order
  // buttons).
  Done,
};

// Runs a pending change of command (OrderChangeCommand 1: a new THQ for a
// formation; 2: a new SHQ for a THQ).
ChangeCommandEnd changeCommandOrder();

enum class TransferOrderEnd {
  // The order has ended (a failed chain test showed its message, or the slot
  // was empty, or the giver itself was selected): hide the execute button,
  // refresh the order buttons, show the status help.
  Ended,
  // Two formations of different theaters: the message was shown and the
  // order stays pending.
  Pending,
  // The Transfer window is open for the giver and the receiver; it ends the
  // order when it closes.
  DialogOpened,
};

// Runs a pending transfer order (OrderTransfer above 0).
TransferOrderEnd transferOrder();

// Why the command chain does not let `giver` transfer to `receiver` (0 = an
// empty slot, tested like a formation without HQ); empty when it does.
std::string transferChainRefusal(int32_t giver, int32_t receiver);
