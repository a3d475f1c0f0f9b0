#include "map_view/unit_counter.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "combat/command_chain.h"
#include "map_view/picture_buffers.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/engine_vars.h"

namespace {

struct Target {
  QImage* picture = nullptr;
  QFont font = layoutFont("Small Fonts", 7);
};

std::array<Target, 10> targets;

bool validUnit(int32_t u) { return u >= 1 && u <= kMaxUnits; }
bool validType(int32_t t) { return t >= 1 && t <= kMaxTypes; }
bool playingRegime(int32_t r) { return r >= 1 && r <= kMaxRegimeIndex; }

int32_t attribute(int32_t type, int attr) { return validType(type) ? game.TypeData[type][attr] : 0; }

// An attribute times a quantity as a 32-bit figure: worked in 64 bits and
// saturated, so a scenario's huge numbers give a big figure, not a wrapped one.
int32_t product(int32_t type, int attr, int32_t quantity) {
  const int64_t p = static_cast<int64_t>(attribute(type, attr)) * quantity;
  return static_cast<int32_t>(std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The figures are divided by engine variable 301; an editor can set it to 0,
// and then the division is left out (the cap of 99 still holds).
double perDivider(double value) {
  const int32_t v = engineVar(Ev::UnitDivider);
  return v == 0 ? value : value / v;
}

bool fogged(int32_t u) {
  return game.UnitRegime[u] != game.CurrentRegime && game.EditMode != 1 && game.FogOfWar != 0;
}

QImage* targetPicture(int32_t mode) {
  if (mode < 0 || mode >= static_cast<int32_t>(targets.size())) return nullptr;
  if (targets[mode].picture) return targets[mode].picture;
  if (mode == 1) return pictureBuffers.picmap;
  if (mode == 2) return pictureBuffers.Picture2;
  return nullptr;
}

bool printingMode(int32_t mode) { return mode == 1 || mode == 2 || mode == 6 || mode == 7 || mode == 9; }

}  // namespace

void setCounterTarget(int32_t mode, QImage* picture, const QFont& font) {
  if (mode < 0 || mode >= static_cast<int32_t>(targets.size())) return;
  targets[mode].picture = picture;
  targets[mode].font = font;
}

QFont layoutFont(const std::string& name, double points, bool bold) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "Small Fonts" is a bitmap face drawn tighter than its size says.
  const double pixels = lower == "small fonts" ? points * 8.0 / 7.0 : points * 4.0 / 3.0;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(6, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

QRgb regimeTextColour(int32_t regime) {
  if (!playingRegime(regime)) return qRgb(0, 0, 0);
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
  if (!any) return qRgb(0, 0, 0);
  return qRgb(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
              static_cast<int>((value >> 16) & 0xFF));
}

double blurDraw(int32_t unit) {
  RandomStream stream;
  stream.reset();
  const int64_t seed = static_cast<int64_t>(game.Turn) + game.CurrentRegime +
                       (validUnit(unit) ? game.UnitReadiness[unit] : 0) + unit;
  stream.randomize(static_cast<double>(seed));
  return stream.rnd();
}

CounterTexts unitCounterTexts(int32_t u) {
  if (!validUnit(u) || game.UnitRegime[u] == 0) return {};

  const double R = game.UnitReadiness[u];
  const double X = game.UnitXP[u];
  const int32_t infT = game.UnitInfType[u], infQ = game.UnitInfQty[u];
  const int32_t mobT = game.UnitMobType[u], mobQ = game.UnitMobQty[u];
  const int32_t artT = game.UnitArtType[u], artQ = game.UnitArtQty[u];
  const int32_t armT = game.UnitArmType[u], armQ = game.UnitArmQty[u];

  double A = 0, D = 0, S = 0;
  double G0 = 0;
  if (game.UnitTheater[u] == 0) {
    double SA = 0, HA = 0, SD = 0, HD = 0;
    if (infT > 0) {
      const double hp = attribute(infT, 15) / 20.0;
      SA += product(infT, 4, infQ) * hp;
      HA += product(infT, 6, infQ) * hp;
      SD += product(infT, 5, infQ) * hp;
      HD += product(infT, 7, infQ) * hp;
    }
    if (armT > 0) {
      const double hp = attribute(armT, 15) / 200.0;
      SA += product(armT, 4, armQ) * hp;
      HA += product(armT, 6, armQ) * hp;
      SD += product(armT, 5, armQ) * hp;
      HD += product(armT, 7, armQ) * hp;
    }
    if (artT > 0) {
      if (attribute(artT, 9) > 1) {
        G0 = static_cast<double>(product(artT, 8, artQ)) + product(artT, 14, artQ);
      } else {
        SA += product(artT, 4, artQ);
        HA += product(artT, 6, artQ);
        SD += product(artT, 5, artQ);
        HD += product(artT, 7, artQ);
      }
    }
    S = SA;
    A = SA + HA;
    D = SD + HD;
    const double L = calcLeadershipMod(u);
    const double M = calcDisruptionMod(u);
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
    double G = 4 * G0;
    G = floorToInt(G * L);
    G = floorToInt(G * M);
    G = floorToInt(G * R / 100);
    G = floorToInt(G * X / 100);
    G = floorToInt(perDivider(G));
    if (attribute(artT, 8) > attribute(artT, 14)) A += G;
    else D += G;
  } else {
    double C = 0;
    if (game.UnitTheater[u] == 1) {
      if (infT > 0) S += product(infT, 8, infQ);
      if (armT > 0) S += product(armT, 13, armQ);
      for (auto [t, q] : {std::pair{infT, infQ}, {mobT, mobQ}, {artT, artQ}, {armT, armQ}})
        if (t > 0) C += product(t, 2, q);
      A = 5 * S;
      D = C / 5;
    } else {
      for (auto [t, q] : {std::pair{infT, infQ}, {mobT, mobQ}, {artT, artQ}})
        if (t > 0) S += static_cast<double>(product(t, 4, q)) + product(t, 6, q) + product(t, 19, q);
      if (artT > 0) S += product(artT, 17, artQ);
      for (auto [t, q] : {std::pair{infT, infQ}, {mobT, mobQ}, {artT, artQ}, {armT, armQ}})
        if (t > 0) C += product(t, 18, q);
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
  if (A > 99) A = 99;
  if (D > 99) D = 99;
  game.CounterAttack = static_cast<int32_t>(A);
  game.CounterDefense = static_cast<int32_t>(D);

  CounterTexts texts;
  if (fogged(u)) {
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
  const int32_t base = playingRegime(regime) ? game.RegimeBaseHexSprite[regime] : 0;
  // The artillery counter of the regime's colour is judged by its guns alone.
  if ((game.UnitSprite[u] - base) % 280 == 0) S = G0;
  const int32_t minimum = engineVar(Ev::MinSoftAttackToOccupy);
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

void drawUnitCounter(int32_t mode, int32_t left, int32_t top, int32_t unit, int32_t /*hexX*/, int32_t /*hexY*/) {
  const CounterTexts texts = unitCounterTexts(unit);
  if (!printingMode(mode) || (texts.left.empty() && texts.right.empty())) return;
  QImage* picture = targetPicture(mode);
  if (!picture || picture->isNull()) return;

  QPainter painter(picture);
  painter.setFont(targets[mode].font);
  painter.setPen(QColor(regimeTextColour(game.UnitRegime[unit])));
  const auto print = [&painter](int x, int y, const std::string& text) {
    if (text.empty()) return;
    painter.drawText(QRect(x, y, 200, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdString(text));
  };
  print(left + (texts.left.size() > 1 ? 10 : 13), top + 22, texts.left);
  print(left + (texts.right.size() > 1 ? 22 : 25), top + 22, texts.right);
}
