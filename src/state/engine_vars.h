#pragma once
// The numbered rule parameters. Each scenario can tune them; every rule reads
// them by the names below, so that one search finds every use of a parameter.
// The numbers are the ones the scenario file and the editor use.

#include <algorithm>
#include <cstdint>

#include "state/game_state.h"

enum class Ev : int16_t {
  LandMoveGrass = 1,
  LandMoveForest = 2,
  LandMoveUrban = 3,
  LandMoveSea = 4,
  LandMoveSwamp = 5,
  LandMoveMountain = 6,
  MobileForestExtraMove = 7,
  RiverCrossingExtraMove = 8,
  EnemyLandExtraMove = 9,
  // A sea unit's cost of a port is 10 and of open sea 11, whatever the
  // editor's texts of the two say.
  SeaUnitMoveUrban = 10,
  SeaUnitMoveSea = 11,
  AirMovePerHex = 12,
  SupplyMoveGrass = 21,
  SupplyMoveForest = 22,
  SupplyMoveUrban = 23,
  SupplyMoveSea = 24,
  SupplyMoveSwamp = 25,
  SupplyMoveMountain = 26,
  SupplyMoveRoad = 27,
  SupplyWeight = 28,
  MinSoftAttackToOccupy = 101,
  MaxUnitWeight = 102,
  EntrenchCostLevel1 = 111,
  EntrenchCostLevel2 = 112,
  EntrenchCostLevel3 = 113,
  EntrenchAttackModLevel1 = 121,
  EntrenchAttackModLevel2 = 122,
  EntrenchAttackModLevel3 = 123,
  PopulationDivider = 201,
  ThqSupplyDistance0 = 210,
  ThqSupplyDistance1 = 211,
  ThqSupplyDistance2 = 212,
  ThqSupplyDistance3 = 213,
  ThqSupplyDistance4 = 214,
  ThqSupplyDistance5 = 215,
  ShoreSupplyPct = 216,
  ShqStockMultiplier = 217,
  ShqAlwaysAllowedStock = 218,
  ReadinessAttritionInSupply = 221,
  ReadinessAttritionOutOfSupply = 222,
  ReadinessGainXpDivider = 223,
  MinReadinessOutOfSupply = 224,
  MinReadinessInSupply = 225,
  ReadinessGainBySupply = 226,
  ReadinessBonusXpDivider = 227,
  AutoXpLimit = 228,
  AutoXpGain = 229,
  ShqRange = 230,
  PopPerPoliticalPoint = 231,
  ReconPointsPerHex = 232,
  HexDamageRecovery = 233,
  ThqSupplyDistanceFar = 234,
  ProdPointsPerFame = 235,
  ArtilleryReadinessLossPerRound = 236,
  SupplyProductionMultiplier = 237,
  UnitDivider = 301,
  LandInterdictedDefenderReadinessLoss = 401,
  LandInterdictedAttackerReadinessLoss = 402,
  LandInterdictedDefenderXpGain = 403,
  LandInterdictedAttackerXpGain = 404,
  LandBattleDefenderReadinessLoss = 405,
  LandBattleAttackerReadinessLoss = 406,
  LandBattleDefenderXpGain = 407,
  LandBattleAttackerXpGain = 408,
  LandVsArtilleryDefenderReadinessLoss = 409,
  LandVsArtilleryAttackerReadinessLoss = 410,
  LandVsArtilleryDefenderXpGain = 411,
  LandVsArtilleryAttackerXpGain = 412,
  SeaInterdictedDefenderReadinessLoss = 413,
  SeaInterdictedAttackerReadinessLoss = 414,
  SeaInterdictedDefenderXpGain = 415,
  SeaInterdictedAttackerXpGain = 416,
  SeaInHarbourDefenderReadinessLoss = 417,
  SeaInHarbourAttackerReadinessLoss = 418,
  SeaInHarbourDefenderXpGain = 419,
  SeaInHarbourAttackerXpGain = 420,
  SeaBattleDefenderReadinessLoss = 421,
  SeaBattleAttackerReadinessLoss = 422,
  SeaBattleDefenderXpGain = 423,
  SeaBattleAttackerXpGain = 424,
  SeaVsArtilleryDefenderReadinessLoss = 425,
  SeaVsArtilleryAttackerReadinessLoss = 426,
  SeaVsArtilleryDefenderXpGain = 427,
  SeaVsArtilleryAttackerXpGain = 428,
  AirInterdictedOnLandDefenderReadinessLoss = 429,
  AirInterdictedOnLandAttackerReadinessLoss = 430,
  AirInterdictedOnLandDefenderXpGain = 431,
  AirInterdictedOnLandAttackerXpGain = 432,
  DogfightDefenderReadinessLoss = 433,
  DogfightAttackerReadinessLoss = 434,
  DogfightDefenderXpGain = 435,
  DogfightAttackerXpGain = 436,
  AirAttackedOnLandDefenderReadinessLoss = 437,
  AirAttackedOnLandAttackerReadinessLoss = 438,
  AirAttackedOnLandDefenderXpGain = 439,
  AirAttackedOnLandAttackerXpGain = 440,
  AirVsArtilleryDefenderReadinessLoss = 441,
  AirVsArtilleryAttackerReadinessLoss = 442,
  AirVsArtilleryDefenderXpGain = 443,
  AirVsArtilleryAttackerXpGain = 444,
  XpGainModXp75To100 = 451,
  XpGainModXp101To150 = 452,
  ReadinessLossModBelow30 = 453,
  ReadinessLossMod30To60 = 454,
  TownSpritePop1 = 461,
  TownSpritePop2 = 462,
  TownSpritePop3 = 463,
  TownSpritePop4 = 464,
  TownSpritePop5 = 465,
  OfficerSkillThreshold1 = 471,
  OfficerSkillThreshold2 = 472,
  OfficerSkillThreshold3 = 473,
  OfficerSkillThreshold4 = 474,
  OfficerSkillThreshold5 = 475,
  OfficerSkillThreshold6 = 476,
  OfficerRetreatBase = 477,
  OfficerRetreatRandom = 478,
  InterdictionRange = 501,
  AntiAirRange = 502,
  SubDiveDivider = 503,
  SoftDefenseModGrass = 511,
  SoftDefenseModForest = 512,
  SoftDefenseModUrban = 513,
  SoftDefenseModSea = 514,
  SoftDefenseModSwamp = 515,
  SoftDefenseModMountain = 516,
  HardAttackModGrass = 521,
  HardAttackModForest = 522,
  HardAttackModUrban = 523,
  HardAttackModSea = 524,
  HardAttackModSwamp = 525,
  HardAttackModMountain = 526,
  InvasionSoftDefenseMod = 531,
  InvasionHardAttackMod = 532,
  CombatRounds = 533,
  MinBattleMoveCost = 534,
  MaxMoveLeftAfterBattle = 535,
  RiverAttackMod = 536,
  MultiProngAttackBonus = 537,
  FrontsizeLimit = 538,
  BreakOffReadinessMod = 541,
  FleeReadinessMod = 542,
  CannotFleeReadinessMod = 543,
  NewCommanderDisruption = 544,
  NewUnitDisruption = 545,
  RetreatDisruption = 546,
  BreakOffDisruption = 547,
  TransferLandDivider = 601,
  TransferSeaDivider = 602,
  TransferAfterSeaDivider = 603,
  CostLandUnit = 611,
  CostSeaUnit = 612,
  CostAirUnit = 613,
  CostThq = 614,
  CostShq = 615,
  PoolSlots = 616,
  FailedAttackMobileLossDivider = 650,
  FailedAttackArtilleryLossDivider = 651,
  MinReadinessToIntercept = 661,
  AiForbidden = 701,
  ProductionLossValue = 702,
  NeutralHexNoAutoJoin = 703,
  Campaign = 704,
  CampaignFogOfExploration = 705,
  CampaignBlockedForPlayers = 706,
  ExperienceDrainModifier = 707,
};

// Gives the named engine variables their default values, editor names and
// editor groups; every other number keeps its value.
void initEngineVars();

// The value of one parameter, in the game or in a staged copy of it.
// Inline: the range fills and the turn start read them in their inner loops.
inline int32_t engineVar(const GameState& g, Ev v) { return g.EngineVar[static_cast<int>(v)]; }
inline int32_t engineVar(Ev v) { return engineVar(game, v); }
inline void setEngineVar(GameState& g, Ev v, int32_t value) { g.EngineVar[static_cast<int>(v)] = value; }
inline void setEngineVar(Ev v, int32_t value) { setEngineVar(game, v, value); }

// The troop pool slots in use: the PoolSlots parameter kept within the pool tables.
inline int32_t poolSlotCount() { return std::clamp(engineVar(Ev::PoolSlots), 0, kMaxPoolSlots); }

// A pool has at least one slot per unit type, as a save makes it: after a
// reset the parameter is 0 until then, and a pool with no slots keeps nothing.
inline void raisePoolSlotsToTypeCount() {
  if (engineVar(Ev::PoolSlots) < game.TypeCount) setEngineVar(Ev::PoolSlots, game.TypeCount);
}

// By number, for the scenario file and the editor, which hold every number
// 1..1000 whether it has a name or not; 0 (and nothing written) outside.
int32_t engineVarByNumber(const ScenarioRuleTables& g, int number);
void setEngineVarByNumber(ScenarioRuleTables& g, int number, int32_t value);

// The ranges that rules index into. A landscape is 1..6 as HexLandscape holds
// it; anything else reads as 0.
int32_t softDefenseMod(int landscape);
int32_t hardAttackMod(int landscape);
// level 1..3; 0 for anything else.
int32_t entrenchmentCost(int level);
// level 0..3 (level 0 reads the unnamed parameter just below level 1).
int32_t entrenchmentAttackMod(int level);
// distance 0..5 from the THQ; beyond that ThqSupplyDistanceFar applies.
int32_t thqDistanceSupplyPct(int distance);
// step 1..6: the d100 thresholds of the officer skill table.
int32_t officerSkillThreshold(int step);
// One of the four battle loss modifiers that follow `first` (one of the
// ...DefenderReadinessLoss parameters): 0 defender readiness loss,
// 1 attacker readiness loss, 2 defender XP gain, 3 attacker XP gain.
int32_t battleLossModifier(Ev first, int which);
