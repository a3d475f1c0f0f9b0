#pragma once
// The scenario author's scripted happenings: each event is a set of trigger
// conditions, one action and a story. They are weighed when a game begins and
// at the end of every round; what fires is stamped with the turn so that the
// turn cycle can show it to the regimes it concerns.

#include <cstdint>

#include "state/game_state.h"

// Action numbers of game.EventType.
inline constexpr int32_t kEventNewFormation = 1;
inline constexpr int32_t kEventPoliticalPoints = 2;
inline constexpr int32_t kEventBookVars = 3;
inline constexpr int32_t kEventChoice = 4;
inline constexpr int32_t kEventLoadFile = 5;
inline constexpr int32_t kEventDiplomacy = 6;
inline constexpr int32_t kEventSetWinner = 7;

// The book variables events read and write: those the scenario file keeps, so
// that a game saved and loaded goes as the same game played on.
inline constexpr int32_t kLastEventBookVar = kSavedBookVars;

// Whether data field `field` (1..30) of an event of action `type` may hold
// `value`: an event makes only what the tables name and the file can keep
// (theater, troop types of the slot's class, quantities, readiness and
// experience of a new formation; regime, relation and book-variable numbers).
// Fields without such a meaning take any value.
bool eventDataFits(int32_t type, int32_t field, int32_t value);

// Weighs every event 1..EventCount in order; each sees what the ones before it
// did in the same pass.
void doScenarioEvents();

// Applies answer `choice` (0 counts as 1) of event `event` to the book
// variables. Numbers outside the tables change nothing.
void applyEventChoice(int32_t event, int32_t choice);
