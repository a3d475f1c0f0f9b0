#include "map_view/unit_counter.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "map_view/picture_buffers.h"
#include "map_view/unit_counter_rules.h"
#include "state/game_state.h"

namespace {

struct Target {
  QImage* picture = nullptr;
  QFont font = layoutFont("Small Fonts", 7);
};

std::array<Target, 10> targets;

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
  const uint32_t code = regimeTextColourCode(regime);
  return qRgb(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF), static_cast<int>((code >> 16) & 0xFF));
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
