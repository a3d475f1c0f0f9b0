#pragma once
// The loss step of one troop class of one unit, shared by every fight.

#include <cstdint>
#include <optional>
#include <string>

#include "combat/battle_report.h"

// Optional parts of a loss step: the front a class holds in a land battle,
// the infantry its own armour carries, and the line of submarines that dive
// away (a sea battle's fourth slot).
struct ClassLossOptions {
  std::optional<double> frontPoints;
  std::optional<int32_t> carried;
  const char* evasionLine = nullptr;
  // Air strikes divide the submarines' Subskills by this before the dive test.
  int32_t evasionDivisor = 1;
};

// Takes the troops that `hits` kill out of the slot (through the loss
// bookkeeping) and writes prefix + number + noun to the report.
void doClassLoss(const FightReport& out, int32_t unit, int32_t opponent, int32_t lossKind, int slot, double hits, int32_t share,
                 int32_t hpFactor, const std::string& prefix, const std::string& noun,
                 const ClassLossOptions& options = {});
