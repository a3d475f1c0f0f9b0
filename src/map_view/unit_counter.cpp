/*
 * Prints a formation's two counter texts onto a picture. Ten mode slots each hold a picture and a
 * font, set by setCounterTarget. drawUnitCounter by mode picks the picture (modes 1 and 2 fall
 * back to the map's and the panel's buffers), opens a painter on it and prints through
 * printCounterTexts. The painter overload skips the lookup and uses the painter the caller keeps
 * open. The texts are laid out once per font and reused from a cache.
 */
#include "map_view/unit_counter.h"

#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "map_view/picture_buffers.h"
#include "map_view/unit_counter_rules.h"
#include "state/game_state.h"

namespace {

struct Target {
  QImage* picture = nullptr;
  QFont font = layoutFont("Small Fonts", 7);
};

std::array<Target, 10> targets;

// A mode outside 0..9 has no picture; modes other than 1 and 2 have one only after
// setCounterTarget.
QImage* targetPicture(int32_t mode) {
  if (mode < 0 || mode >= static_cast<int32_t>(targets.size())) return nullptr;
  if (targets[mode].picture) return targets[mode].picture;
  if (mode == 1) return pictureBuffers.picmap;
  if (mode == 2) return pictureBuffers.Picture2;
  return nullptr;
}

// Modes 1, 2, 6, 7 and 9 print; any other mode prints nothing, even with a picture set.
bool printingMode(int32_t mode) { return mode == 1 || mode == 2 || mode == 6 || mode == 7 || mode == 9; }

// Laying a text out is most of what printing it costs, and the counters show
// the same few figures over and over: each is laid out once for each font.
const QStaticText& laidOut(const std::string& text, const QFont& font) {
  struct FontTexts {
    QFont font;
    std::unordered_map<std::string, QStaticText> texts;
  };
  // The cache is searched one font at a time, and a new font gets an entry of its own.
  static std::vector<FontTexts> cache;
  auto fontTexts = std::find_if(cache.begin(), cache.end(), [&font](const FontTexts& f) { return f.font == font; });
  if (fontTexts == cache.end()) fontTexts = cache.insert(cache.end(), FontTexts{font, {}});
  auto& texts = fontTexts->texts;
  // Figures are short; the bound only keeps a long game's odd texts in check.
  if (texts.size() > 4096) texts.clear();
  auto found = texts.find(text);
  if (found == texts.end()) {
    QStaticText laid(QString::fromStdString(text));
    laid.setTextFormat(Qt::PlainText);
    // Preparing with the font fixes the layout, so drawing it later does not lay the text out
    // again.
    laid.prepare(QTransform(), font);
    found = texts.emplace(text, std::move(laid)).first;
  }
  return found->second;
}

void printCounterTexts(QPainter& painter, const QFont& font, const CounterTexts& texts, int32_t left, int32_t top,
                       int32_t unit) {
  painter.setFont(font);
  painter.setPen(QColor(regimeTextColour(game.UnitRegime[unit])));
  const auto print = [&painter, &font](int x, int y, const std::string& text) {
    if (text.empty()) return;
    painter.drawStaticText(QPoint(x, y), laidOut(text, font));
  };
  // Both texts sit 22 px below the counter's top; a one-character text moves 3 px right, to 13 on
  // the left and 25 on the right.
  print(left + (texts.left.size() > 1 ? 10 : 13), top + 22, texts.left);
  print(left + (texts.right.size() > 1 ? 22 : 25), top + 22, texts.right);
}

}  // namespace

void setCounterTarget(int32_t mode, QImage* picture, const QFont& font) {
  if (mode < 0 || mode >= static_cast<int32_t>(targets.size())) return;
  targets[mode].picture = picture;
  targets[mode].font = font;
}

// The name is compared without case. "Small Fonts" at 7 points gives 8 px; any other name at 9
// points gives 12 px; no font is smaller than 6 px.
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
  // The code holds red in its low byte, then green, then blue; for example, 0x0000FF gives pure
  // red.
  return qRgb(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF), static_cast<int>((code >> 16) & 0xFF));
}

void drawUnitCounter(int32_t mode, int32_t left, int32_t top, int32_t unit, int32_t /*hexX*/, int32_t /*hexY*/) {
  // Nothing is drawn for a mode that does not print, for a missing or null picture, or when both
  // texts are empty.
  if (!printingMode(mode)) return;
  QImage* picture = targetPicture(mode);
  if (!picture || picture->isNull()) return;
  const CounterTexts texts = unitCounterTexts(unit);
  if (texts.left.empty() && texts.right.empty()) return;
  QPainter painter(picture);
  printCounterTexts(painter, targets[mode].font, texts, left, top, unit);
}

void drawUnitCounter(QPainter& painter, const QFont& font, int32_t left, int32_t top, int32_t unit) {
  const CounterTexts texts = unitCounterTexts(unit);
  if (texts.left.empty() && texts.right.empty()) return;
  printCounterTexts(painter, font, texts, left, top, unit);
}
