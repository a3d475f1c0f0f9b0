#pragma once
// What the stages of one battle share. Lives for one call of doAttack.

#include <array>
#include <cstdint>
#include <string>

#include "combat/battle_report.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

struct Battle {
  BattleReport* report = nullptr;
  int32_t showBattle = 0;
  int32_t pace = 0;
  int32_t round = 0;
  int32_t roundLimit = 0;
  int32_t defenderCount = 0;
  int32_t attackerIndex = 0;
  int32_t directEngagements = 0;
  bool ended = false;  // a verdict was given

  // set-up
  int32_t prongs = 0;
  int32_t attackerCoordination = 0;
  int32_t defenderLine = 0;
  int32_t defenderCoordination = 0;
  double landSoftDefenseMod = 0.0;
  double landHardAttackMod = 0.0;

  // Sized to the whole attackers list, so that a list longer than thirty
  // entries cannot write past the table.
  std::array<int32_t, kMaxAttackers + 1> attackerStartStrength{};
  std::array<double, kStackSlots + 1> defenderStartStrength{};

  // the current engagement
  int32_t attacker = 0;
  int32_t defender = 0;
  int32_t defenderSlot = 0;
  int32_t attackDistance = 0;
  int32_t combatKind = 0;
  int32_t fromDistance = 0;
  double softAttack = 0, hardAttack = 0, softDefense = 0, hardDefense = 0;
  double softAttackTotal = 0, hardAttackTotal = 0, softDefenseTotal = 0, hardDefenseTotal = 0;
  int32_t frontLimit = 0;
  std::array<double, 5> attackerFront{};  // front points by troop slot
  std::array<double, 5> defenderFront{};
  int32_t attackerCarried = 0;
  int32_t defenderCarried = 0;
  bool attackerObliterated = false;
  bool attackerLeftList = false;

  void line(const std::string& text) const { report->addtolist(text, pace); }
  FightReport out() const { return {report, pace}; }
  // Sounds only while the fight is watched and sound is on.
  void sound(Sound s) const;
};

// ---- what the stages share ------------------------------------------------
// Troop slots, type attributes and bounds come from state/.


bool allTroopsGone(int32_t unit);

// The unit of an attackers-list position: the unit number itself in a
// landing, else the unit in the named hex and slot.
int32_t attackerListUnit(int32_t position);

// ---- stages of the battle, in their order --------------------------------
void doBattleSetup(Battle& b);
void doRoundHead(Battle& b);
void doEngagementOpening(Battle& b);
void doEngagementStrengths(Battle& b);
void doBattleModifiers(Battle& b);
void doEngagementLosses(Battle& b);
void doNavalLosses(Battle& b);
void doObliterationTest(Battle& b);
void doRetreatStage(Battle& b);
void doVerdict(Battle& b);
void doLossSummary(BattleReport& report);

// Takes the current engagement's attacker out of its hex stack and out of the
// attackers list (the last entry moves into its place).
void removeAttackerFromBattle(Battle& b);

// Text of a number in the modifier listing: no blanks, no 0 before the point.
std::string listingNumber(double value);
