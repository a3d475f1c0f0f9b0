#pragma once
// The small scenario the figure sweep plays, and the two ways it plays it:
// every regime by the computer, or regime 1 by a person who gives the
// orders the rules' tests script (a move, an attack, purchases, a transfer,
// an air strike and air supply, unloading and loading, a change of command,
// an entrenchment) while the others play by the computer.
//
// Regimes 1 and 2 face each other across a river on a 14 x 10 map with a
// coast, ports, a neutral town and a third regime at peace with regime 1.
// Each has a strategic headquarters with a full pool, a tactical one,
// formations at the front and in reserve, a fleet, submarines and an air
// wing; every unit has an officer. Six events (one of each kind that acts
// without a file) fire in the first turns.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/frontend.h"

// The units the person's orders use, by record number.
struct SweepUnits {
  int32_t shq = 0;        // regime 1's, in its capital, slot 1
  int32_t thq = 0;        // regime 1's, receives from the pool
  int32_t attacker = 0;   // the regime's front formation facing the other's
  int32_t reserve = 0;    // regime 1's formation behind the front, moves
  int32_t wing = 0;       // regime 1's air wing, strikes `target`
  int32_t airlifter = 0;  // regime 1's wing of transport planes, supplies by air
  int32_t fleet = 0;      // regime 1's fleet in its port, with a formation aboard
  int32_t boarder = 0;    // regime 1's formation beside the port, boards the fleet
  int32_t digger = 0;     // regime 1's formation on the river that digs in
  int32_t cutOff = 0;     // regime 1's formation out of supply, supplied by air
  int32_t target = 0;     // regime 2's formation across the river
};

// Builds the scenario in `game` (turn 0, no regime playing yet).
SweepUnits buildSweepScenario();

// What the person's orders did; each false when the order was refused.
struct OrdersCarriedOut {
  bool moved = false;
  bool attacked = false;
  int bought = 0;    // units made by the New Unit window
  int32_t paid = 0;  // the political points they cost
  bool transferred = false;
  bool struck = false;
  bool suppliedByAir = false;
  bool unloadedAndLoaded = false;
  bool changedCommand = false;
  bool dugIn = false;
};

// Regime 1's orders in its turn, as a person gives them through the order
// buttons, the map and the windows.
OrdersCarriedOut givePersonOrders(const SweepUnits& units);

enum class Players { Computer, PersonAndComputer };

// Plays `rounds` rounds of the loaded game. With PersonAndComputer regime 1
// is a person who gives its orders in each of its turns; the other regimes,
// and every regime with Computer, play by the computer. Returns the orders
// of regime 1's first turn.
OrdersCarriedOut playSweepRounds(Players players, const SweepUnits& units, int rounds);

// Answers the few questions a person's orders ask (a new THQ's name; yes to
// every question) and counts the messages; everything else is left undone,
// as without a screen.
class SweepFrontend : public NullFrontend {
public:
  void message(const std::string&, const std::string&) override { ++messages; }
  bool askYesNo(const std::string&, const std::string&) override { return true; }
  bool askYesNoDefaultNo(const std::string&, const std::string&) override { return true; }
  std::optional<std::string> itemTextBox(const std::string&, const std::string&, const std::string&) override {
    return std::string("Reserve Army");
  }
  int messages = 0;
};
