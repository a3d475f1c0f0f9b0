#pragma once
// The execute button: carries out or ends the pending orders in a fixed
// order.

class BattleReport;

// The execute button (also the space bar, Enter, and the cancel of a change
// of command or transfer). A refused order stays pending.
void Command8_Click(BattleReport& report);

