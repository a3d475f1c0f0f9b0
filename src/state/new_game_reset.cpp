/*
 * Resets the whole game to an empty scenario, driven by the window fields held in form7. makeItSo
 * drops the selection, orders, events and book variables, then clears the map, regimes, units and
 * officers, and clears the rule set only when form7.only is set. Last, it reads the new map size
 * from the two text fields and paints that map with grass. onlyclear forces the smallest map and
 * the rule-set clear before calling makeItSo.
 */
#include "state/new_game_reset.h"

#include <cmath>

#include "platform/numbers.h"
#include "state/engine_vars.h"
#include "state/game_state.h"

// The single instance shared with the window; onlyclear overwrites its fields and leaves them
// changed.
Form7Fields form7;

int readMapSize(const std::string& text) {
  double v = leadingNumber(text);
  // Clamp before converting so that a huge or negative size cannot overflow.
  if (!(v >= 10.0)) return 10;
  if (v > 100.0) return 100;
  int n = roundHalfEven(v);
  if (n < 10) n = 10;
  if (n > 100) n = 100;
  return n;
}

namespace {

void clearOldMap(GameState& g) {
  // Walks only the old map's extent, capped at the table size; hexes beyond it are not touched
  // here.
  for (int x = 1; x <= g.MapWidth && x <= kMaxMap; ++x) {
    for (int y = 1; y <= g.MapHeight && y <= kMaxMap; ++y) {
      g.HexLandscape[x][y] = kGrass;
      g.HexPopulation[x][y] = 0;
      g.HexPeople[x][y] = 0;
      g.HexName[x][y].clear();
      for (int k = 1; k <= kStackSlots; ++k) g.HexUnit[x][y][k] = 0;
      g.HexOwner[x][y] = 0;
      g.HexRangeCost[x][y] = 0;
      g.HexWorkMark[x][y] = 0;
      g.HexRoad[x][y] = 0;
      g.HexRangeLandLeg[x][y] = 0;
      g.HexRangeSeaLeg[x][y] = 0;
      g.HexRangePortX[x][y] = 0;
      g.HexRangePortY[x][y] = 0;
      g.HexRangeStep[x][y] = 0;
      g.HexProdSetting[x][y] = 0;
      g.HexProdPoints[x][y] = 0;
      g.HexSupplySHQ[x][y] = 0;
      for (int k = 1; k <= kMaxSHQSlots; ++k) {
        g.HexSHQSupplyCost[x][y][k] = 0;
        g.HexSHQSeaLeg[x][y][k] = 0;
        g.HexSHQLandLeg[x][y][k] = 0;
        g.HexSHQPortX[x][y][k] = 0;
        g.HexSHQPortY[x][y][k] = 0;
      }
      for (int k = 1; k <= kMaxRegimes; ++k) g.HexExplored[x][y][k] = 0;
      for (int k = 1; k <= kHexSides; ++k) {
        g.HexRiver[x][y][k] = 0;
        g.HexEntrench[x][y][k] = 0;
      }
      g.HexVisible[x][y] = 0;
      g.HexWorkValue[x][y] = 0;
      // A new scenario must not inherit the damage of the map before it.
      g.HexDamage[x][y] = 0;
    }
  }
}

void clearRegimes(GameState& g) {
  // Clears every regime slot up to kMaxRegimeIndex, not just RegimeCount, and each relation pair
  // in both directions.
  for (int r = 1; r <= kMaxRegimeIndex; ++r) {
    for (int r2 = 1; r2 <= kMaxRegimeIndex; ++r2) {
      g.RegimeRelation[r][r2] = 0;
      g.RegimeRelationCost[r][r2] = 0;
      g.RegimeRelationTurn[r][r2] = 0;
      g.RegimeRelation4[r][r2] = 0;
    }
    g.RegimeName[r].clear();
    g.RegimePassword[r].clear();
    g.RegimeEmail[r].clear();
    g.RegimeAI[r] = 0;
    g.RegimePP[r] = 0;
    g.RegimePeople[r] = 0;
    g.RegimeBaseHexSprite[r] = 0;
    for (int f = 1; f <= kMaxResearch; ++f) g.RegimeResearchOwned[r][f] = 0;
    for (int c = 1; c <= kMaxClasses; ++c) {
      g.RegimeKills[r][c] = 0;
      g.RegimeLosses[r][c] = 0;
    }
    for (int k = 1; k <= kMaxSHQSlots; ++k) {
      for (int t = 1; t <= kMaxPoolSlots; ++t) {
        g.SHQPoolType[r][k][t] = 0;
        g.SHQPoolQty[r][k][t] = 0;
      }
      g.RegimeSHQ[r][k] = 0;
      g.SHQPoolMobCap[r][k] = 0;
    }
    for (int e = 1; e <= kMaxReports; ++e) {
      g.ReportText[r][e].clear();
      g.ReportKind[r][e] = 0;
      g.ReportX[r][e] = 0;
      g.ReportY[r][e] = 0;
      g.ReportMarker[r][e] = 0;
    }
    // The text colour here, and unit names in clearUnits, are set to the text "0" rather than
    // emptied.
    g.RegimeTextColour[r] = "0";
    g.RegimeFormationCounter[r] = 0;
    g.RegimeFormationName[r].clear();
    for (int k = 1; k <= kMaxTHQSlots; ++k) g.RegimeTHQ[r][k] = 0;
    g.RegimePortraitSet[r] = 0;
    g.RegimeIntroText[r].clear();
  }
}

void clearUnits(GameState& g) {
  for (int u = 1; u <= kMaxUnits; ++u) {
    g.UnitName[u] = "0";
    g.UnitSHQSlot[u] = 0;
    g.UnitIsTHQ[u] = 0;
    g.UnitHQ[u] = 0;
    g.UnitTheater[u] = 0;
    g.UnitInfType[u] = 0;
    g.UnitInfQty[u] = 0;
    g.UnitMobType[u] = 0;
    g.UnitMobQty[u] = 0;
    g.UnitArtType[u] = 0;
    g.UnitArtQty[u] = 0;
    g.UnitArmType[u] = 0;
    g.UnitArmQty[u] = 0;
    g.UnitRegime[u] = 0;
    g.UnitSupply[u] = 0;
    g.UnitSupplyPoints[u] = 0;
    g.UnitDisruption[u] = 0;
    g.UnitSprite[u] = 0;
    g.UnitTHQSlot[u] = 0;
    g.UnitXP[u] = 0;
    g.UnitMP[u] = 0;
    g.UnitReadiness[u] = 0;
    g.UnitCargo[u] = 0;
    g.UnitOfficer[u] = 0;
    g.UnitFront[u] = 0;
    g.UnitFrontOwnArea[u] = 0;
    g.UnitFrontEnemyArea[u] = 0;
    g.UnitAttackX[u] = 0;
    g.UnitAttackY[u] = 0;
  }
  g.UnitCount = 0;
}

void clearOfficers(GameState& g) {
  // Only records up to OfficerCount are cleared, capped at the table size. Portraits stay, but
  // makeOfficer ignores the portrait of any officer whose regime is 0.
  int count = g.OfficerCount;
  if (count > kMaxOfficers) count = kMaxOfficers;
  for (int o = 1; o <= count; ++o) {
    g.OfficerRegime[o] = 0;
    g.OfficerInPool[o] = 0;
    g.OfficerLandSkill[o] = 0;
    g.OfficerSeaSkill[o] = 0;
    g.OfficerAirSkill[o] = 0;
    g.OfficerFame[o] = 0;
    g.OfficerRetreat[o] = 0;
    g.OfficerValue10[o] = 0;
    g.OfficerName[o].clear();
  }
  g.OfficerCount = 0;
}

void clearRuleSet(GameState& g) {
  // Engine variables return to their initial values together with the types, peoples and research;
  // makeItSo calls this only when form7.only is set.
  initEngineVars();
  for (int t = 1; t <= kMaxTypes; ++t) {
    g.TypeName[t].clear();
    g.TypeText[t].clear();
    g.TypeClass[t] = 0;
    g.TypeResearchNeeded[t] = 0;
    g.TypeSprite[t] = 0;
    g.TypeCounterOverride[t] = 0;
    g.TypeCost[t] = 0;
    g.TypeTheater[t] = 0;
    for (int k = 1; k <= kMaxTypeData; ++k) g.TypeData[t][k] = 0;
    for (int k = 1; k <= kMaxPeople; ++k) {
      g.TypePeopleLiving[t][k] = 0;
      g.TypePeopleOwning[t][k] = 0;
    }
  }
  g.TypeCount = 0;
  g.PeopleCount = 0;
  for (int p = 1; p <= kMaxPeople; ++p) {
    g.PeopleName[p].clear();
    g.PeopleUrbanSprite[p] = 0;
    for (int e = 1; e <= kMaxNames; ++e) {
      g.PeopleFirstName[p][e].clear();
      g.PeopleLastName[p][e].clear();
    }
  }
  for (int f = 1; f <= kMaxResearch; ++f) {
    g.ResearchName[f].clear();
    g.ResearchMemo[f].clear();
    g.ResearchCost[f] = 0;
    g.ResearchNeed1[f] = 0;
    g.ResearchNeed2[f] = 0;
  }
}

}  // namespace

void makeItSo() {
  GameState& g = game;

  // The selection and every pending order are dropped first, so no order still names a hex or unit
  // of the game being cleared.
  g.PrevSelX = g.PrevSelY = 0;
  g.SelX = g.SelY = g.SelSlot = g.SelHexUnits = 0;
  g.OrderMove = g.OrderAttack = g.OrderChangeCommand = g.OrderTransfer = 0;
  g.OrderLoad = g.OrderUnload = g.OrderInterdict = g.OrderStratBomb = 0;
  // A pending air or entrenchment order must not survive into another game.
  g.OrderAirlift = g.OrderAirSupply = g.OrderEntrench = 0;
  g.AirliftUnit = g.AirliftNoParadrop = g.AirSupplySHQ = 0;

  for (int i = 1; i <= kMaxAttackers; ++i) g.AttackerX[i] = g.AttackerY[i] = g.AttackerSlot[i] = 0;

  g.ScenarioValue13 = 0;
  g.ShowGrid = 0;
  g.AttackerCount = 0;
  g.OrderHexX = g.OrderHexY = g.OrderHexSlot = 0;
  g.RangeBoxMinX = g.RangeBoxMinY = g.RangeBoxMaxX = g.RangeBoxMaxY = 0;
  // The tables were set to 0 above, which no reset leaves.
  g.RangeWritten.noteTables({1, 1, kMaxMap, kMaxMap});
  g.EditMode = 0;
  g.PaintRegime = g.PaintLandscape = g.PaintRegimeOn = g.PaintLandscapeOn = 0;
  g.FogOfWar = g.FogOfExploration = g.UsePasswords = 0;
  g.GameEndPop = g.GameWinner = g.GameWinnerPop = g.CurrentRegimePop = 0;
  g.ScenarioValue14 = g.ScenarioValue15 = 0;
  g.ShowAIMoves = g.AnalysisMode = g.ScenarioFlag3 = false;
  g.AIPhase = g.AIPhaseCount = 0;
  g.AIPhaseFlag = 0;
  g.ScenarioStory.clear();
  // Left over from an older file, the bonus would silently carry into the next game.
  g.AIProductionBonus = 0;

  g.SoundDir = "\\default\\sound";
  g.ColorCodeDir = "\\default\\colorcode";
  g.TypeDir = "\\default\\type";
  g.MapDir = "\\default\\map";
  g.OfficerDir = "\\default\\officer";
  g.CustomDirs = 0;
  g.PlayByEmail = 0;
  g.PBEMResume = false;
  g.Turn = 0;
  g.CurrentRegime = 0;
  g.EventCount = 0;

  // Every slot the tables hold, not only those a file keeps: an event or a
  // book variable beyond them would carry into the next game.
  for (int e = 0; e <= kMaxEvents; ++e) {
    g.EventFromTurn[e] = g.EventToTurn[e] = g.EventX[e] = g.EventY[e] = 0;
    g.EventXYOwner[e] = g.EventGameWinner[e] = g.EventNotGameWinner[e] = 0;
    g.EventRandom100[e] = g.EventOnlyOnce[e] = 0;
    g.EventBookVar[e] = g.EventBookVarMin[e] = g.EventBookVarMax[e] = 0;
    g.EventType[e] = g.EventSprite[e] = g.EventFiredTurn[e] = 0;
    g.EventShowAll[e] = g.EventShowReg1[e] = g.EventShowReg2[e] = 0;
    // Older files do not carry these; clear them so no stale test survives.
    g.EventIfAIRegime[e] = g.EventIfPeaceWith[e] = g.EventIfWarWith[e] = g.EventDipLastTurn[e] = 0;
    g.EventStory[e].clear();
    for (int k = 0; k <= kMaxEventData; ++k) g.EventData[e][k] = 0;
    for (int k = 0; k <= kMaxEventStrings; ++k) g.EventString[e][k].clear();
  }
  // Book variables are cleared from index 0, as the events are.
  for (int b = 0; b <= kMaxBookVars; ++b) g.BookVar[b] = 0;

  // Order matters here: clearOldMap reads MapWidth and MapHeight, which get their new values only
  // at the end.
  clearOldMap(g);
  clearRegimes(g);
  g.RegimeCount = 0;
  setEngineVar(g, Ev::PoolSlots, 0);
  clearUnits(g);
  clearOfficers(g);
  // By default the rule set is kept, so a new game from the window reuses the loaded types,
  // peoples and research.
  if (form7.only) clearRuleSet(g);

  g.FogOfWar = g.UsePasswords = g.GameEndPop = g.GameWinner = 0;
  g.GameWinnerPop = g.CurrentRegimePop = g.Turn = g.CurrentRegime = g.RegimeCount = 0;
  // Marks that the reset has run; nothing in this function clears it again.
  form7.form7click = true;

  // Read only after the clears. The "0" that onlyclear writes gives 10, so that reset leaves a 10
  // x 10 map.
  g.MapWidth = readMapSize(form7.Text1);
  g.MapHeight = readMapSize(form7.Text2);
  // Only the landscape is set over the new extent, which includes any hexes beyond the old map
  // that clearOldMap did not reach.
  for (int x = 1; x <= g.MapWidth; ++x)
    for (int y = 1; y <= g.MapHeight; ++y) g.HexLandscape[x][y] = kGrass;
}

void onlyclear() {
  form7.Text1 = "0";
  form7.Text2 = "0";
  // Stays true after the call, as do the "0" sizes, so a later makeItSo from the window also
  // clears the rule set unless they are set again.
  form7.only = true;
  makeItSo();
}
