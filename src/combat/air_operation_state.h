#pragma once
// What the stages of one air operation share. Lives for one call of
// doInterdict.

#include <cstdint>
#include <string>

#include "combat/air_operations.h"
#include "combat/battle_report.h"

struct AirOperation {
  BattleReport* report = nullptr;
  int32_t showBattle = 0;
  int32_t pace = 0;
  int32_t wing = 0;
  int32_t target = 0;  // as the target slot stood when the call began

  void line(const std::string& text) const { report->addtolist(text, pace); }
  FightReport out() const { return {report, pace}; }
  // Sounds only while the operation is watched and sound is on.
  void sound(Sound s) const;
};

// ---- stages, in their order ----------------------------------------------
void doInterception(AirOperation& op);
void doAntiAircraftFire(AirOperation& op);
void doStrategicBombing(AirOperation& op);
void doInterdictionStrike(AirOperation& op);
