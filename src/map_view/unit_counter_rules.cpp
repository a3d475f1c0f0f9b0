/*
 * Works out what a formation's counter says. unitCounterTexts combines the troop types and
 * quantities into an attack and a defence figure, scales them by readiness, experience and the
 * engine divider (land formations also by leadership and disruption), and caps each at 99. Under
 * fog of war it shows a blurred figure instead; otherwise "Low", "   0" or "SHQ" can replace the
 * figures. blurDraw gives each formation a repeatable draw, used by both the fogged counter and
 * blurredFigures.
 */
#include "map_view/unit_counter_rules.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "combat/command_chain.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"

namespace {

// A number that is not a type, such as an empty slot's 0, counts as 0 for every attribute.
int32_t attribute(int32_t type, Attr attr) { return isType(type) ? typeAttr(type, attr) : 0; }

// An attribute times a quantity as a 32-bit figure: worked in 64 bits and
// saturated, so a scenario's huge numbers give a big figure, not a wrapped one.
int32_t product(int32_t type, Attr attr, int32_t quantity) {
  // For example, an attribute of 100000 times a quantity of 50000 is 5e9, which is clamped to
  // 2147483647.
  const int64_t p = static_cast<int64_t>(attribute(type, attr)) * quantity;
  return static_cast<int32_t>(std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The figures are divided by engine variable 301; an editor can set it to 0,
// and then the division is left out (the cap of 99 still holds).
double perDivider(double value) {
  const int32_t v = engineVar(Ev::UnitDivider);
  // For example, with the divider at 4 a figure of 83 becomes 20.75, which the callers floor to
  // 20.
  return v == 0 ? value : value / v;
}

// Counters of the regime's colour come in blocks of 280 sprites from its base.
constexpr int32_t kCounterBlock = 280;

}  // namespace

bool foggedUnit(int32_t u) {
  // The current regime's own formations are never fogged, and edit mode 1 shows every formation.
  return game.UnitRegime[u] != game.CurrentRegime && game.EditMode != 1 && game.FogOfWar != 0;
}

// Leading spaces are skipped, then either "&H" followed by hex digits or plain decimal digits are
// read up to the first other character, keeping 32 bits as they go and the low 24 bits at the end.
// For example, "&HFF" gives 0xFF, "12abc" gives 12, and "" or "abc" give 0.
uint32_t regimeTextColourCode(int32_t regime) {
  if (!isRegime(regime)) return 0;
  const std::string& text = game.RegimeTextColour[regime];
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  uint64_t value = 0;
  bool any = false;
  if (text.size() >= i + 2 && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h')) {
    for (i += 2; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
      value = ((value << 4) | static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10)) & 0xFFFFFFFFu;
      any = true;
    }
  } else {
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      value = (value * 10 + static_cast<uint64_t>(text[i] - '0')) & 0xFFFFFFFFu;
      any = true;
    }
  }
  if (!any) return 0;
  return static_cast<uint32_t>(value & 0xFFFFFFu);
}

double blurDraw(int32_t unit) {
  RandomStream stream;
  stream.reset();
  // The same turn, regime, readiness and unit number always give the same seed, and so the same
  // draw.
  const int64_t seed = static_cast<int64_t>(game.Turn) + game.CurrentRegime +
                       (isUnit(unit) ? game.UnitReadiness[unit] : 0) + unit;
  stream.randomize(static_cast<double>(seed));
  return stream.rnd();
}

BlurredFigures blurredFigures(int32_t u) {
  BlurredFigures b;
  if (!isUnit(u)) return b;
  const double r = blurDraw(u);
  const double X = game.UnitXP[u];
  // Each figure is scaled by 1.2 - 0.4r, so it lies between 0.8 and 1.2 times the true value;
  // quantities use 1.3 - 0.6r. For example, experience 50 with r = 0.5 gives 60 - 10 = 50.
  b.experience = floorToInt(std::clamp((X + X * 0.2) - (X * r) * 0.4, 10.0, 99.0));
  const double R = game.UnitReadiness[u];
  b.readiness = floorToInt(std::clamp((R + R * 0.2) - (R * r) * 0.4, 10.0, 100.0));
  for (int k = 1; k <= kTroopSlots; ++k) {
    const double Q = slotQty(u, k);
    if (Q <= 0) continue;
    b.quantity[k] = floorToInt(std::max((Q + Q * 0.3) - (Q * r) * 0.6, 1.0));
  }
  return b;
}

CounterTexts unitCounterTexts(int32_t u) {
  // A free record, or one with regime 0, gets two empty texts, which drawUnitCounter prints
  // nothing for.
  if (!isUnit(u) || game.UnitRegime[u] == 0) return {};

  const double R = game.UnitReadiness[u];
  const double X = game.UnitXP[u];
  const int32_t infT = game.UnitInfType[u], infQ = game.UnitInfQty[u];
  const int32_t mobT = game.UnitMobType[u], mobQ = game.UnitMobQty[u];
  const int32_t artT = game.UnitArtType[u], artQ = game.UnitArtQty[u];
  const int32_t armT = game.UnitArmType[u], armQ = game.UnitArmQty[u];

  double A = 0, D = 0, S = 0;
  double G0 = 0;
  // For theater 0, infantry strength is weighted by hit points / 20 and armour by hit points /
  // 200. Artillery with a range over 1 goes into the gun figure G0 instead of the attack and
  // defence sums. S keeps the soft attack alone.
  if (game.UnitTheater[u] == 0) {
    double SA = 0, HA = 0, SD = 0, HD = 0;
    if (infT > 0) {
      const double hp = attribute(infT, Attr::HitPoints) / 20.0;
      SA += product(infT, Attr::SoftAttack, infQ) * hp;
      HA += product(infT, Attr::HardAttack, infQ) * hp;
      SD += product(infT, Attr::SoftDefense, infQ) * hp;
      HD += product(infT, Attr::HardDefense, infQ) * hp;
    }
    if (armT > 0) {
      const double hp = attribute(armT, Attr::HitPoints) / 200.0;
      SA += product(armT, Attr::SoftAttack, armQ) * hp;
      HA += product(armT, Attr::HardAttack, armQ) * hp;
      SD += product(armT, Attr::SoftDefense, armQ) * hp;
      HD += product(armT, Attr::HardDefense, armQ) * hp;
    }
    if (artT > 0) {
      if (attribute(artT, Attr::ArtilleryRange) > 1) {
        G0 = static_cast<double>(product(artT, Attr::ArtilleryAttack, artQ)) + product(artT, Attr::AntiAirCap, artQ);
      } else {
        SA += product(artT, Attr::SoftAttack, artQ);
        HA += product(artT, Attr::HardAttack, artQ);
        SD += product(artT, Attr::SoftDefense, artQ);
        HD += product(artT, Attr::HardDefense, artQ);
      }
    }
    S = SA;
    A = SA + HA;
    D = SD + HD;
    const double L = calcLeadershipMod(u);
    const double M = calcDisruptionMod(u);
    // Every step floors before the next, so the order matters. For example, A = 200, R = 80 and X
    // = 50 give 160 and then 80 before leadership and disruption.
    A = floorToInt(A * R / 100);
    A = floorToInt(A * X / 100);
    D = floorToInt(D * R / 100);
    D = floorToInt(D * X / 100);
    A = floorToInt(A * L);
    D = floorToInt(D * L);
    A = floorToInt(A * M);
    D = floorToInt(D * M);
    A = floorToInt(perDivider(A));
    D = floorToInt(perDivider(D));
    // The guns count four times, are scaled by the same factors and go to attack when the
    // artillery attack exceeds the anti-air capacity. Otherwise they go to defence, which is also
    // where a zero G goes when there is no artillery.
    double G = 4 * G0;
    G = floorToInt(G * L);
    G = floorToInt(G * M);
    G = floorToInt(G * R / 100);
    G = floorToInt(G * X / 100);
    G = floorToInt(perDivider(G));
    if (attribute(artT, Attr::ArtilleryAttack) > attribute(artT, Attr::AntiAirCap)) A += G;
    else D += G;
  } else {
    double C = 0;
    // Theater 1: attack is 5 times the infantry's artillery attack plus the armour's subskills,
    // and defence is carrying capacity / 5. Any other theater adds up soft, hard and
    // naval-interdiction attack plus strategic bombing, with defence 5 times the dogfight sum.
    // Neither uses leadership or disruption.
    if (game.UnitTheater[u] == 1) {
      if (infT > 0) S += product(infT, Attr::ArtilleryAttack, infQ);
      if (armT > 0) S += product(armT, Attr::Subskills, armQ);
      for (auto [t, q] : {std::pair{infT, infQ}, {mobT, mobQ}, {artT, artQ}, {armT, armQ}})
        if (t > 0) C += product(t, Attr::CarryCap, q);
      A = 5 * S;
      D = C / 5;
    } else {
      for (auto [t, q] : {std::pair{infT, infQ}, {mobT, mobQ}, {artT, artQ}})
        if (t > 0) S += static_cast<double>(product(t, Attr::SoftAttack, q)) + product(t, Attr::HardAttack, q) + product(t, Attr::NavalInterdict, q);
      if (artT > 0) S += product(artT, Attr::StrategicBombing, artQ);
      for (auto [t, q] : {std::pair{infT, infQ}, {mobT, mobQ}, {artT, artQ}, {armT, armQ}})
        if (t > 0) C += product(t, Attr::Dogfight, q);
      A = S;
      D = 5 * C;
    }
    A = floorToInt(A * R / 100);
    A = floorToInt(A * X / 100);
    D = floorToInt(D * R / 100);
    D = floorToInt(D * X / 100);
    A = floorToInt(perDivider(A));
    D = floorToInt(perDivider(D));
  }
  // Only an upper cap applies; figures are not raised to any minimum.
  if (A > 99) A = 99;
  if (D > 99) D = 99;

  CounterTexts texts;
  if (foggedUnit(u)) {
    // For example, A = 40, D = 20 and r = 0.25 give F = 30, Y = 36 and Z = 32.4, shown as "+-32"
    // with no right text.
    const double F = floorToInt((A + D) / 2);
    const double r = blurDraw(u);
    const double Y = F + 0.2 * F;
    double Z = Y - 0.4 * r * Y;
    if (Z < 0) Z = 0;
    texts.left = "+-" + std::to_string(floorToInt(Z));
    return texts;
  }

  texts.left = std::to_string(static_cast<int32_t>(A));
  texts.right = std::to_string(static_cast<int32_t>(D));
  const int32_t regime = game.UnitRegime[u];
  const int32_t base = isRegime(regime) ? game.RegimeBaseHexSprite[regime] : 0;
  // The artillery counter of the regime's colour is judged by its guns alone.
  if ((counterPicture(u) - base) % kCounterBlock == 0) S = G0;
  const int32_t minimum = engineVar(Ev::MinSoftAttackToOccupy);
  // A land formation whose soft attack is under the minimum and whose guns are at most the minimum
  // shows "Low" alone. Then S == 0 replaces that with "   0", and "SHQ" replaces any left text
  // last, keeping whatever right text is left.
  if (game.UnitTheater[u] == 0 && S < minimum && G0 <= minimum) {
    texts.left = "Low";
    texts.right.clear();
  }
  if (S == 0 && G0 <= minimum) {
    texts.left = "   0";
    texts.right.clear();
  }
  if (game.UnitSHQSlot[u] > 0) texts.left = "SHQ";
  return texts;
}

