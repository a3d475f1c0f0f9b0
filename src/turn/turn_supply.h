#pragma once
// Supply at the start of a regime's turn: from towns to strategic HQs, from
// each SHQ (directly or through a tactical HQ) to its formations.

// The supply pass for CurrentRegime: fills the per-SHQ supply maps, gives
// every formation it serves its supply level, lets them recover from
// disruption and settles each SHQ's stock. The turn cycle has set UnitSupply
// of every non-SHQ to 0 before.
void doTurnSupply();
