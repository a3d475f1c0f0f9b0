#pragma once
// The attackers list of a pending attack: the formations the player clicks
// join or leave it one at a time; the execute button hands it to the battle.

#include <cstdint>
#include <string>

// Whether the formation in the selected hex's stack slot reaches the attack's
// target hex with its guns (land artillery, or a fleet's warships).
bool artyok();
bool artyok2(int32_t slot);

// Toggles the selected formation in or out of the attackers list while an
// attack is pending.
void Picture2_Click();

// The order label's summary of the list ("Attackers: 3 units."); with no one
// listed it is this text, which the status line also gives when such an
// attack ends without a battle.
inline constexpr char kNoAttackersSelected[] = "No attackers selected.";
std::string attackersSummary();
// Has the order label show the summary.
void showAttackers();
