// Unit counters of the default set, with their military symbols.
#pragma once

#include <QColor>
#include <QImage>

namespace defset {

// Counter kinds in the order of their file prefixes.
enum class CounterKind { Foot = 1, TacticalHQ, StrategicHQ, Motorised, Artillery, Armour, Fleet, AirWing };

// Regime colour c = 1..15 of the base hexes and counters.
QColor regimeColour(int c);

// Variant of a counter: a regime colour, or the two states of a unit of the
// regime whose turn it is.
enum class CounterState { Normal, OutOfSupply, OutOfCommand };

QImage unitCounter(CounterKind kind, int colour, CounterState state);

// Counter pictures that unit types may name instead of the computed one:
// 1 warship, 2 cargo ship, 3 carrier, 4 submarine, 5 fighter, 6 transport plane, 7 bomber, 8 rocket.
inline constexpr int kExtraCounters = 8;
QImage extraCounter(int n);

// Colour code of tactical headquarters n = 1..30, a tab beside the counter.
QImage colourCode(int n);

}  // namespace defset
