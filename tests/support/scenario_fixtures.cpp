/*
 * Fills the global `game` with a scenario of a given size, starting from what makeItSo leaves and
 * then writing the file's fields group by group: header values, events, book variables, hexes,
 * peoples, officers, regimes, units, research, types and engine variables. Values come from small
 * modulo patterns and from vary, so neighbouring records differ yet stay in range. A few records
 * are left empty, free or carried, to reach the edge cases a file must keep. Units are put on
 * hexes inside the hex loop, before their own records are written, so both loops must agree on
 * which units stand. savedAndLoaded then sends the result through the scenario text and back.
 */
#include "support/scenario_fixtures.h"

#include <algorithm>
#include <string>

#include "scenario_file/save_game.h"
#include "scenario_file/scenario_reader.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/unit_slots.h"

namespace {

// Builds a label from a prefix and one or two numbers: numbered("Town ", 4, 8) gives "Town 4-8"
// and numbered("Unit ", 5) gives "Unit 5". A negative second number, the default, leaves out the
// dash; 0 still adds "-0".
std::string numbered(const char* prefix, int a, int b = -1) {
  std::string text = prefix;
  text += std::to_string(a);
  if (b >= 0) text += "-" + std::to_string(b);
  return text;
}

// Varies from record to record without ever being a multiple of a table size.
int32_t vary(int a, int b, int32_t modulo) { return static_cast<int32_t>((a * 7919 + b * 104729) % modulo); }

}  // namespace

void buildScenario(const ScenarioSize& s) {
  form7.Text1 = std::to_string(s.width);
  form7.Text2 = std::to_string(s.height);
  form7.only = true;
  makeItSo();
  // Every field below is written after makeItSo, so any of them that it set is replaced.
  GameState& g = game;
  const int32_t R = s.regimes;
  const int32_t P = s.people;
  const int32_t T = s.types;
  const int32_t U = s.units;

  g.FogOfWar = 1;
  g.FogOfExploration = 1;
  g.UsePasswords = 1;
  g.GameEndPop = 12345;
  g.GameWinner = 0;
  g.GameWinnerPop = -7;
  g.CurrentRegimePop = 4321;
  g.Turn = 17;
  // Regime 1 is the one to move when there is any regime; with none, the current regime is 0.
  g.CurrentRegime = R > 0 ? 1 : 0;
  g.MapWidth = s.width;
  g.MapHeight = s.height;
  g.ScenarioValue13 = 13;
  g.ScenarioValue14 = -14;
  g.ScenarioValue15 = 15;
  g.MapDir = "\\default\\map";
  g.ColorCodeDir = "\\default\\colorcode";
  g.SoundDir = "\\default\\sound";
  g.TypeDir = "\\default\\type";
  g.CustomDirs = 1;
  g.OfficerDir = "\\default\\officer";
  g.PlayByEmail = 0;
  g.ShowAIMoves = true;
  g.AnalysisMode = false;
  g.ScenarioFlag3 = true;
  // \xe9 is a single byte above 127 in this narrow literal. It sits beside a comma, quotes and a
  // CR-LF break, which are the cases a text field must survive.
  g.ScenarioStory = "The river war, 1936.\r\nSecond line, with a comma; \"quoted\" and caf\xe9.";
  g.RegimeCount = R;
  g.AIProductionBonus = 25;

  g.EventCount = s.events;
  for (int e = 1; e <= s.events; ++e) {
    g.EventFromTurn[e] = e % 40;
    g.EventToTurn[e] = 40 + e % 60;
    // Coordinates run from 0 to the map size, so some events have no hex and none point past the
    // map; the same modulo-plus-one pattern keeps the owner and regime fields in 0..R.
    g.EventX[e] = e % (s.width + 1);
    g.EventY[e] = e % (s.height + 1);
    g.EventXYOwner[e] = e % (R + 1);
    g.EventGameWinner[e] = e % 3;
    g.EventNotGameWinner[e] = e % 5;
    g.EventRandom100[e] = e % 101;
    g.EventOnlyOnce[e] = e % 2;
    g.EventBookVar[e] = e % 200;
    g.EventBookVarMin[e] = -(e % 9);
    g.EventBookVarMax[e] = e % 77;
    g.EventType[e] = 1 + e % 7;
    g.EventStory[e] = numbered("Story ", e) + "\r\nnext line\nlone break";
    g.EventSprite[e] = e % 3 == 0 ? 0 : 2000 + e % 101;
    g.EventFiredTurn[e] = -(e % 4);
    g.EventShowAll[e] = e % 2;
    g.EventShowReg1[e] = e % (R + 1);
    g.EventShowReg2[e] = (e + 1) % (R + 1);
    g.EventIfAIRegime[e] = e % 3;
    // vary with modulo 2001 gives 0..2000, so the data spans -1000..1000.
    for (int k = 1; k <= kMaxEventData; ++k) g.EventData[e][k] = vary(e, k, 2001) - 1000;
    for (int k = 1; k <= kMaxEventStrings; ++k) {
      // The second string of each event stays empty, so there is an empty field between filled
      // ones; the others read like "Answer 4-1, \"yes\"".
      g.EventString[e][k] = k == 2 ? "" : numbered("Answer ", e, k) + ", \"yes\"";
    }
    g.EventIfWarWith[e] = e % (R + 1);
    g.EventIfPeaceWith[e] = (e + 2) % (R + 1);
    g.EventDipLastTurn[e] = e % 11;
  }

  g.BookVarCount = s.bookVars;
  for (int k = 1; k <= s.bookVars; ++k) g.BookVar[k] = vary(k, 3, 1000) - 500;

  // Units stand three to a hex from the first hex on, each in one hex only;
  // free records and carried units stand nowhere, as in a game.
  const auto isFree = [&](int u) { return R == 0 || u % 17 == 0; };
  // A unit is carried when it and the next record are both live and the next record is a multiple
  // of 31. Unit 30 goes in the hold of 31, because neither 30 nor 31 is a multiple of 17. The last
  // record, u == U, has no next record and is never carried.
  const auto carrierOf = [&](int u) { return u < U && !isFree(u) && !isFree(u + 1) && (u + 1) % 31 == 0 ? u + 1 : 0; };
  const auto stands = [&](int u) { return !isFree(u) && carrierOf(u) == 0; };
  int32_t nextUnit = 1;
  // Hands out standing units in rising order, one per call, and 0 once all are placed. The hex
  // loop calls it for every slot, x outer and y inner, so units fill the first hexes and later
  // slots stay empty; no unit comes out twice.
  const auto nextStanding = [&] {
    while (nextUnit <= U && !stands(nextUnit)) ++nextUnit;
    return nextUnit <= U ? nextUnit++ : 0;
  };
  for (int x = 1; x <= s.width; ++x) {
    for (int y = 1; y <= s.height; ++y) {
      // For hex (1, 1), vary works out 112648 before the modulo, so the population is 2648 and the
      // landscape is 1 + 4 = 5.
      g.HexPopulation[x][y] = vary(x, y, 5000);
      g.HexLandscape[x][y] = 1 + vary(x, y, 6);
      // The arguments are swapped, so peoples do not follow the population's pattern; values are
      // in 0..P.
      g.HexPeople[x][y] = vary(y, x, P + 1);
      g.HexName[x][y] = (x + y) % 4 == 0 ? numbered("Town ", x, y) : "";
      for (int k = 1; k <= kStackSlots; ++k) g.HexUnit[x][y][k] = nextStanding();
      // Some neutral hexes among the owned (an old file's 99 loads as 0).
      g.HexOwner[x][y] = (x * y) % 23 == 0 ? 0 : vary(x, y, R + 1);
      // Settings range from -2 to T, so negative settings and every type number occur.
      g.HexProdSetting[x][y] = vary(x, y, T + 3) - 2;
      g.HexProdPoints[x][y] = vary(x, y, 300);
      g.HexSupplySHQ[x][y] = vary(x, y, U + 1);
      g.HexVisible[x][y] = static_cast<int16_t>((x + y) % 2);
      for (int r = 1; r <= R; ++r) g.HexExplored[x][y][r] = static_cast<int16_t>((x + y + r) % 2);
      g.HexRoad[x][y] = (x * 3 + y) % 5 == 0;
      for (int k = 1; k <= kHexSides; ++k) {
        g.HexRiver[x][y][k] = static_cast<int16_t>((x + y + k) % 7 == 0);
        g.HexEntrench[x][y][k] = (x + k) % 4;
      }
      g.HexDamage[x][y] = static_cast<int16_t>(vary(x, y, 101));
    }
  }

  g.PeopleCount = P;
  for (int p = 1; p <= P; ++p) {
    g.PeopleName[p] = numbered("People ", p);
    for (int k = 1; k <= kMaxNames; ++k) {
      g.PeopleFirstName[p][k] = k % 11 == 0 ? "" : numbered("Fr\xe4nz", p, k);
      g.PeopleLastName[p][k] = k % 13 == 0 ? "" : numbered("O'Neil, ", p, k);
    }
    g.PeopleUrbanSprite[p] = p % 2 ? 0 : 810 + p % 20;
  }

  g.OfficerCount = s.officers;
  for (int o = 1; o <= s.officers; ++o) {
    g.OfficerPortrait[o] = 1 + o % kMaxPortraits;
    g.OfficerName[o] = numbered("Gen. ", o);
    g.OfficerRegime[o] = o % (R + 1);
    g.OfficerInPool[o] = o % 2;
    g.OfficerLandSkill[o] = o % 7;
    g.OfficerSeaSkill[o] = o % 5;
    g.OfficerAirSkill[o] = o % 3;
    g.OfficerFame[o] = o % 100;
    g.OfficerRetreat[o] = 20 + o % 60;
    g.OfficerValue10[o] = -(o % 3);
  }

  // With the defaults, K is 500. A scenario with fewer pool slots than types gets T slots instead.
  const int32_t K = std::max(s.poolSlots, T);
  setEngineVar(g, Ev::PoolSlots, K);
  for (int r = 1; r <= R; ++r) {
    for (int r2 = 1; r2 <= R; ++r2) {
      g.RegimeRelation[r][r2] = (r + r2) % 2;
      g.RegimeRelationCost[r][r2] = r == r2 ? 999 : 10 * r + r2;
      g.RegimeRelationTurn[r][r2] = r * r2;
      g.RegimeRelation4[r][r2] = r - r2;
    }
    g.RegimeName[r] = numbered("Regime ", r);
    g.RegimeAI[r] = r % 2;
    g.RegimePassword[r] = "$pbkdf2-sha256$100000$" + numbered("c2FsdA", r) + "$aGFzaA";
    g.RegimePP[r] = 100 - 30 * r;
    g.RegimeTextColour[r] = "&H00FF" + std::to_string(r);
    g.RegimeFormationCounter[r] = r * 4;
    g.RegimeFormationName[r] = "Bataljon";
    g.RegimeBaseHexSprite[r] = 1 + r % 15;
    g.RegimeEmail[r] = numbered("regime", r) + "@example.org";
    // 1 + r % P keeps each regime's people in 1..P; with no peoples it is 0.
    g.RegimePeople[r] = P > 0 ? 1 + r % P : 0;
    for (int f = 1; f <= kMaxResearch; ++f) g.RegimeResearchOwned[r][f] = (f + r) % 3 == 0;
    // The headquarters slots start empty; the unit loop puts each regime's strategic headquarters
    // in slot 1.
    for (int k = 1; k <= kMaxTHQSlots; ++k) g.RegimeTHQ[r][k] = 0;
    for (int sl = 1; sl <= kMaxSHQSlots; ++sl) {
      for (int k = 1; k <= K; ++k) {
        g.SHQPoolType[r][sl][k] = T > 0 ? 1 + vary(sl, k, T) : 0;
        g.SHQPoolQty[r][sl][k] = vary(r, k + sl, 50);
      }
      g.RegimeSHQ[r][sl] = 0;
      g.SHQPoolMobCap[r][sl] = vary(r, sl, 900);
    }
    for (int c = 1; c <= kMaxClasses; ++c) {
      g.RegimeLosses[r][c] = vary(r, c, 5000);
      g.RegimeKills[r][c] = vary(c, r, 5000);
    }
    for (int n = 1; n <= kMaxReports; ++n) {
      // Every third report has kind 150 and a text; the rest have kinds 2..91 and an empty text.
      g.ReportKind[r][n] = n % 3 == 0 ? 150 : 2 + n % 90;
      g.ReportText[r][n] = n % 3 == 0 ? numbered("Report ", r, n) + ", \"news\"" : "";
      g.ReportX[r][n] = static_cast<int16_t>(1 + n % s.width);
      g.ReportY[r][n] = static_cast<int16_t>(1 + n % s.height);
      g.ReportMarker[r][n] = static_cast<int16_t>(1 + n % kMaxMarkers);
    }
    g.RegimePortraitSet[r] = 1 + r % 6;
    g.RegimeIntroText[r] = numbered("Intro of regime ", r) + "\r\n\r\nGood luck.";
  }

  // A strategic headquarters per regime, tactical ones under it, formations
  // under those; every seventeenth record is free.
  g.UnitCount = U;
  // A 0 entry means the regime has no headquarters of that kind yet; entries are indexed by regime
  // number.
  Table<int32_t, kMaxRegimeIndex> shqOf{};
  Table<int32_t, kMaxRegimeIndex> lastTHQ{};
  for (int u = 1; u <= U; ++u) {
    // Live units cycle through regimes as 1 + u % R. With R = 10, units 1..9 go to regimes 2..10
    // and unit 10 to regime 1, so units 1..10 become the ten strategic headquarters.
    const int32_t r = isFree(u) ? 0 : 1 + u % R;
    g.UnitName[u] = numbered("Unit ", u);
    g.UnitRegime[u] = r;
    g.UnitSHQSlot[u] = 0;
    g.UnitIsTHQ[u] = 0;
    g.UnitHQ[u] = 0;
    // This branch is tested before u % 9, so unit 9 becomes regime 10's strategic headquarters
    // rather than a tactical one. Unit 18, of regime 9, is the first tactical one and sits under
    // unit 8.
    if (r > 0 && shqOf[r] == 0) {
      shqOf[r] = u;
      g.UnitSHQSlot[u] = 1;
      g.RegimeSHQ[r][1] = u;
    } else if (r > 0 && u % 9 == 0) {
      g.UnitIsTHQ[u] = 1;
      g.UnitHQ[u] = shqOf[r];
      lastTHQ[r] = u;
    } else if (r > 0) {
      // Other units answer to their regime's latest tactical headquarters, or to none before the
      // regime has one: unit 11, of regime 2, gets UnitHQ 0.
      g.UnitHQ[u] = lastTHQ[r];
    }
    // The four types use different values of k, so they differ within a unit; each is in 1..T, or
    // 0 when there are no types.
    const auto type = [&](int k) { return T > 0 ? 1 + vary(u, k, T) : 0; };
    g.UnitInfType[u] = type(1);
    g.UnitInfQty[u] = u % 12;
    g.UnitMobType[u] = type(2);
    g.UnitMobQty[u] = u % 5;
    g.UnitArtType[u] = type(3);
    g.UnitArtQty[u] = u % 4;
    g.UnitArmType[u] = type(4);
    g.UnitArmQty[u] = u % 6;
    g.UnitSupply[u] = u % 7 == 0 ? 0 : 100;
    g.UnitSprite[u] = 0;
    g.UnitTHQSlot[u] = 0;
    g.UnitXP[u] = u % 100;
    g.UnitMP[u] = u % 13;
    g.UnitReadiness[u] = 50 + u % 51;
    // Units ending in 3 go to theater 1, units ending in 7 to theater 2, and the rest to 0.
    g.UnitTheater[u] = u % 10 == 3 ? 1 : (u % 10 == 7 ? 2 : 0);
    // A carrier holds the unit just before it: UnitCargo[31] is 30, which mirrors carrierOf(30) =
    // 31 in the placing above.
    g.UnitCargo[u] = carrierOf(u - 1) == u ? u - 1 : 0;
    g.UnitOfficer[u] = s.officers > 0 ? u % (s.officers + 1) : 0;
    g.UnitFront[u] = u % 8;
    g.UnitFrontOwnArea[u] = u % 9;
    g.UnitFrontEnemyArea[u] = -(u % 2);
    g.UnitDisruption[u] = u % 101;
    g.UnitAttackX[u] = u % (s.width + 1);
    g.UnitAttackY[u] = u % (s.height + 1);
    g.UnitSupplyPoints[u] = u % 333;
  }

  for (int f = 1; f <= kMaxResearch; ++f) {
    g.ResearchName[f] = numbered("Field ", f);
    g.ResearchCost[f] = 10 * f;
    g.ResearchNeed1[f] = f > 1 ? f - 1 : 0;
    g.ResearchNeed2[f] = f % 5 == 0 ? f / 5 : 0;
    g.ResearchMemo[f] = numbered("Memo ", f) + "\r\nmore, with \"quotes\"";
  }

  g.TypeCount = T;
  for (int t = 1; t <= T; ++t) {
    g.TypeName[t] = numbered("Type ", t);
    g.TypeTheater[t] = t % 3;
    g.TypeClass[t] = 1 + t % 4;
    for (int a = 1; a <= kMaxTypeData; ++a) g.TypeData[t][a] = vary(t, a, 40);
    // Frontsize 0 on land would come back as the class's default.
    if (g.TypeTheater[t] == 0 && g.TypeData[t][16] == 0) g.TypeData[t][16] = 3;
    g.TypeText[t] = numbered("About type ", t) + ", \"text\"";
    g.TypeSprite[t] = 500 + t % 201;
    g.TypeCost[t] = 5 + t % 50;
    for (int p = 1; p <= P; ++p) {
      g.TypePeopleLiving[t][p] = static_cast<int16_t>((t + p) % 2);
      g.TypePeopleOwning[t][p] = static_cast<int16_t>((t * p) % 3 == 0);
    }
    g.TypeResearchNeeded[t] = t % 200;
    g.TypeCounterOverride[t] = t % 7 == 0 ? 400 + t % 100 : 0;
  }

  // Every engine variable except 616, the pool slot count set above, gets a value in 1..997 and so
  // is never 0. The campaign flag is put back to 0 after the loop.
  for (int n = 1; n <= kMaxEngineVars; ++n) {
    if (n != 616) setEngineVarByNumber(g, n, 1 + vary(n, 1, 997));
  }
  setEngineVar(g, Ev::Campaign, 0);

  g.FileVersion = 111;
  g.EditMode = 0;
  // Runs over all kMaxUnits records, not only the first U, so every record that has a regime gets
  // derived values computed from the fields above; records of regime 0 are skipped.
  for (int u = 1; u <= kMaxUnits; ++u) {
    if (g.UnitRegime[u] > 0) updateUnitStats(u);
  }
}

// The scenario goes through writeScenario and readScenarioText as a string in memory, with no file
// on disk, into a new GameState that the caller owns.
std::unique_ptr<GameState> savedAndLoaded() {
  auto loaded = std::make_unique<GameState>();
  const std::string text = writeScenario(game);
  readScenarioText(text, *loaded, 10);
  return loaded;
}
