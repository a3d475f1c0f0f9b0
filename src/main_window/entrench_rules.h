#pragma once
// Fortifying one side of a formation's hex: the formation's SHQ pays in
// supply, its infantry must have the engineer skill, and it spends movement
// points by how far that skill exceeds the cost.

// The Entrench button: arms the order; while it is pending, the map click on
// a neighbour builds that side, and a click on the ordering hex cancels.
void clickEntrench();

// Ends a pending entrenchment (the execute button and the cancel): the
// selection goes back to the ordering hex.
void endEntrenchment();
