/*
 * Serialises the global game into the text of an older scenario format, one value per CRLF-ended
 * line. It walks a fixed order: header, events, book variables, map, people, officers, regimes,
 * units, research, types and engine variables. Out collects the text, and the requested version
 * gates which fields appear. The result can then be handed to the loader as an older file.
 */
#include "scenario_file/older_format_writer.h"

#include "state/engine_vars.h"
#include "state/game_state.h"

namespace {

// Builds the file by appending; every writer ends its value with CRLF, so each call adds exactly
// one line.
class Out {
public:
  // Non-negative numbers get a leading space and every number a trailing space: 10 becomes " 10
  // \r\n", -1 becomes "-1 \r\n".
  void num(long long v) { text += (v >= 0 ? " " : "") + std::to_string(v) + " \r\n"; }
  void flag(bool v) { text += v ? "True\r\n" : "False\r\n"; }
  // Writes the string unchanged; unlike line, it leaves any line breaks inside it as they are.
  void item(const std::string& s) { text += s + "\r\n"; }
  // Free text may hold line breaks; each CRLF becomes //x// so the text stays on one line, e.g.
  // "a\r\nb" is written as "a//x//b".
  void line(std::string s) {
    for (std::size_t at; (at = s.find("\r\n")) != std::string::npos;) s.replace(at, 2, "//x//");
    text += s + "\r\n";
  }
  std::string text;
};

}  // namespace

std::string writeOlderScenario(int32_t version, bool versionLine) {
  const GameState& g = game;
  // With no version line v is 0, so has() is false for every gate below, since all of them start
  // at 100 or more.
  const int32_t v = versionLine ? version : 0;
  const auto has = [v](int32_t from) { return v >= from; };
  Out o;
  if (versionLine) o.num(version);
  o.num(g.FogOfWar);
  // Thirteen header numbers follow the fog flag, in exactly this order.
  for (int32_t n : {g.FogOfExploration, g.UsePasswords, g.GameEndPop, g.GameWinner, g.GameWinnerPop,
                    g.CurrentRegimePop, g.Turn, g.CurrentRegime, g.MapWidth, g.MapHeight, g.ScenarioValue13,
                    g.ScenarioValue14, g.ScenarioValue15}) {
    o.num(n);
  }
  o.item(g.MapDir);
  o.item(g.ColorCodeDir);
  o.item(g.SoundDir);
  o.item(g.TypeDir);
  o.num(g.CustomDirs);
  o.item(g.OfficerDir);
  o.num(g.PlayByEmail);
  o.flag(g.ShowAIMoves);
  o.flag(g.AnalysisMode);
  o.flag(g.ScenarioFlag3);
  o.line(g.ScenarioStory);
  // A field gated by has(n) exists only from version n on; for version 105 the event war and peace
  // fields are written, but unit disruption (106) is not.
  if (has(100)) o.num(g.RegimeCount);
  if (has(110)) o.num(g.AIProductionBonus);

  if (has(101)) {
    o.num(g.EventCount);
    for (int e = 1; e <= g.EventCount; ++e) {
      for (int32_t n : {g.EventFromTurn[e], g.EventToTurn[e], g.EventX[e], g.EventY[e], g.EventXYOwner[e],
                        g.EventGameWinner[e], g.EventNotGameWinner[e], g.EventRandom100[e], g.EventOnlyOnce[e],
                        g.EventBookVar[e], g.EventBookVarMin[e], g.EventBookVarMax[e], g.EventType[e]}) {
        o.num(n);
      }
      o.line(g.EventStory[e]);
      for (int32_t n : {g.EventSprite[e], g.EventFiredTurn[e], g.EventShowAll[e], g.EventShowReg1[e],
                        g.EventShowReg2[e]}) {
        o.num(n);
      }
      if (has(102)) o.num(g.EventIfAIRegime[e]);
      for (int k = 1; k <= 30; ++k) o.num(g.EventData[e][k]);
      for (int k = 1; k <= 5; ++k) o.item(g.EventString[e][k]);
      if (has(105)) {
        o.num(g.EventIfWarWith[e]);
        o.num(g.EventIfPeaceWith[e]);
        o.num(g.EventDipLastTurn[e]);
      }
    }
  }
  if (has(103)) {
    o.num(g.BookVarCount);
    for (int k = 1; k <= g.BookVarCount; ++k) o.num(g.BookVar[k]);
  }

  const int32_t R = g.RegimeCount;
  for (int x = 1; x <= g.MapWidth; ++x) {
    for (int y = 1; y <= g.MapHeight; ++y) {
      o.num(g.HexPopulation[x][y]);
      o.num(g.HexLandscape[x][y]);
      o.num(g.HexPeople[x][y]);
      o.item(g.HexName[x][y]);
      for (int k = 1; k <= 3; ++k) o.num(g.HexUnit[x][y][k]);
      for (int32_t n : {g.HexOwner[x][y], g.HexProdSetting[x][y], g.HexProdPoints[x][y], g.HexSupplySHQ[x][y]}) {
        o.num(n);
      }
      o.num(g.HexVisible[x][y]);
      if (has(100)) {
        // Exploration for every regime sits inside the hex record from version 100 on; each regime
        // record below repeats its own column.
        for (int r = 1; r <= R; ++r) o.num(g.HexExplored[x][y][r]);
      }
      o.num(g.HexRoad[x][y]);
      for (int k = 1; k <= 6; ++k) {
        o.num(g.HexRiver[x][y][k]);
        if (has(109)) o.num(g.HexEntrench[x][y][k]);
      }
      o.num(g.HexDamage[x][y]);
    }
  }

  o.num(g.PeopleCount);
  for (int p = 1; p <= g.PeopleCount; ++p) {
    // Each people record starts with the people count once more.
    o.num(g.PeopleCount);
    o.item(g.PeopleName[p]);
    for (int k = 1; k <= 300; ++k) {
      o.item(g.PeopleFirstName[p][k]);
      o.item(g.PeopleLastName[p][k]);
    }
    o.num(g.PeopleUrbanSprite[p]);
  }

  o.num(g.OfficerCount);
  for (int i = 1; i <= g.OfficerCount; ++i) {
    o.num(g.OfficerPortrait[i]);
    o.item(g.OfficerName[i]);
    for (int32_t n : {g.OfficerRegime[i], g.OfficerInPool[i], g.OfficerLandSkill[i], g.OfficerSeaSkill[i],
                      g.OfficerAirSkill[i], g.OfficerFame[i], g.OfficerRetreat[i], g.OfficerValue10[i]}) {
      o.num(n);
    }
  }

  // Every SHQ pool holds K type and quantity pairs, with K taken from the engine variable.
  const int32_t K = engineVar(g, Ev::PoolSlots);
  o.num(K);
  o.num(R);
  for (int r = 1; r <= R; ++r) {
    if (has(104)) {
      for (int r2 = 1; r2 <= R; ++r2) {
        o.num(g.RegimeRelation[r][r2]);
        o.num(g.RegimeRelationCost[r][r2]);
        o.num(g.RegimeRelationTurn[r][r2]);
        o.num(g.RegimeRelation4[r][r2]);
      }
    }
    o.item(g.RegimeName[r]);
    o.num(g.RegimeAI[r]);
    o.item(g.RegimePassword[r]);
    o.num(g.RegimePP[r]);
    o.item(g.RegimeTextColour[r]);
    o.num(g.RegimeFormationCounter[r]);
    o.item(g.RegimeFormationName[r]);
    o.num(g.RegimeBaseHexSprite[r]);
    o.item(g.RegimeEmail[r]);
    o.num(g.RegimePeople[r]);
    for (int f = 1; f <= 200; ++f) o.num(g.RegimeResearchOwned[r][f]);
    for (int k = 1; k <= 50; ++k) o.num(g.RegimeTHQ[r][k]);
    for (int s = 1; s <= 50; ++s) {
      for (int k = 1; k <= K; ++k) {
        o.num(g.SHQPoolType[r][s][k]);
        o.num(g.SHQPoolQty[r][s][k]);
      }
      o.num(g.RegimeSHQ[r][s]);
      o.num(g.SHQPoolMobCap[r][s]);
    }
    for (int c = 1; c <= 12; ++c) {
      o.num(g.RegimeLosses[r][c]);
      o.num(g.RegimeKills[r][c]);
    }
    // Each regime carries all 1000 report slots of five lines, whether they are used or not.
    for (int n = 1; n <= 1000; ++n) {
      o.num(g.ReportKind[r][n]);
      o.item(g.ReportText[r][n]);
      o.num(g.ReportX[r][n]);
      o.num(g.ReportY[r][n]);
      o.num(g.ReportMarker[r][n]);
    }
    // The regime's own exploration column of the map, x outer and y inner, as in the map section.
    for (int x = 1; x <= g.MapWidth; ++x) {
      for (int y = 1; y <= g.MapHeight; ++y) o.num(g.HexExplored[x][y][r]);
    }
    o.num(g.RegimePortraitSet[r]);
    o.line(g.RegimeIntroText[r]);
  }

  o.num(g.UnitCount);
  for (int u = 1; u <= g.UnitCount; ++u) {
    o.item(g.UnitName[u]);
    for (int32_t n : {g.UnitSHQSlot[u], g.UnitIsTHQ[u], g.UnitHQ[u], g.UnitInfType[u], g.UnitInfQty[u],
                      g.UnitMobType[u], g.UnitMobQty[u], g.UnitArtType[u], g.UnitArtQty[u], g.UnitArmType[u],
                      g.UnitArmQty[u], g.UnitRegime[u], g.UnitSupply[u], g.UnitSprite[u], g.UnitTHQSlot[u],
                      g.UnitXP[u], g.UnitMP[u], g.UnitReadiness[u], g.UnitTheater[u], g.UnitCargo[u],
                      g.UnitOfficer[u], g.UnitFront[u], g.UnitFrontOwnArea[u], g.UnitFrontEnemyArea[u]}) {
      o.num(n);
    }
    if (has(106)) o.num(g.UnitDisruption[u]);
    if (has(107)) {
      o.num(g.UnitAttackX[u]);
      o.num(g.UnitAttackY[u]);
    }
    if (has(108)) o.num(g.UnitSupplyPoints[u]);
  }

  for (int f = 1; f <= 200; ++f) {
    o.item(g.ResearchName[f]);
    o.num(g.ResearchCost[f]);
    o.num(g.ResearchNeed1[f]);
    o.num(g.ResearchNeed2[f]);
    // Before version 100 the memo was a plain item: one line, no marks.
    if (has(100)) {
      o.line(g.ResearchMemo[f]);
    } else {
      o.item(g.ResearchMemo[f]);
    }
  }

  o.num(g.TypeCount);
  for (int t = 1; t <= g.TypeCount; ++t) {
    o.item(g.TypeName[t]);
    o.num(g.TypeClass[t]);
    for (int a = 1; a <= 20; ++a) o.num(g.TypeData[t][a]);
    o.item(g.TypeText[t]);
    o.num(g.TypeSprite[t]);
    o.num(g.TypeCost[t]);
    for (int p = 1; p <= g.PeopleCount; ++p) {
      o.num(g.TypePeopleLiving[t][p]);
      o.num(g.TypePeopleOwning[t][p]);
    }
    o.num(g.TypeTheater[t]);
    o.num(g.TypeResearchNeeded[t]);
    o.num(g.TypeCounterOverride[t]);
  }

  // The file ends with engine variables 1 to 1000, looked up by number.
  for (int n = 1; n <= 1000; ++n) o.num(engineVarByNumber(g, n));
  return o.text;
}
