#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/qt/blit.h"

namespace {

constexpr QRgb kBack = 0xFF000080;  // navy
constexpr QRgb kKey = 0xFF000000;   // black
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;

QImage filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(colour);
  return image;
}

// A 3 x 2 sprite: red, key, green / green, red, key.
QImage sprite(QImage::Format format = QImage::Format_RGB32) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, kRed);
  image.setPixel(1, 0, kKey);
  image.setPixel(2, 0, kGreen);
  image.setPixel(0, 1, kGreen);
  image.setPixel(1, 1, kRed);
  image.setPixel(2, 1, kKey);
  return image.convertToFormat(format);
}

std::vector<QRgb> pixels(const QImage& image) {
  std::vector<QRgb> result;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) result.push_back(image.pixel(x, y) | 0xFF000000u);
  }
  return result;
}

}  // namespace

TEST(TransBlt, CopiesAllButTheKeyColour) {
  QImage dst = filled(5, 3, kBack);
  transBlt(dst, 1, 1, sprite(), kKey);
  const std::vector<QRgb> expected = {
      kBack, kBack,  kBack, kBack,  kBack,  //
      kBack, kRed,   kBack, kGreen, kBack,  //
      kBack, kGreen, kRed,  kBack,  kBack,
  };
  EXPECT_EQ(pixels(dst), expected);
}

TEST(TransBlt, ClipsAtEveryEdge) {
  struct Case {
    int left, top;
    std::vector<QRgb> expected;
  };
  const Case cases[] = {
      {-1, -1, {kRed, kBack, kBack, kBack}},       // only the sprite's bottom middle lands
      {1, 1, {kBack, kBack, kBack, kRed}},         // only its top left lands
      {-2, 0, {kGreen, kBack, kBack, kBack}},
      {0, 1, {kBack, kBack, kRed, kBack}},
      {2, 0, {kBack, kBack, kBack, kBack}},        // wholly outside
      {-3, 0, {kBack, kBack, kBack, kBack}},
      {0, -2, {kBack, kBack, kBack, kBack}},
      {100000, -100000, {kBack, kBack, kBack, kBack}},
      {INT_MIN, INT_MAX, {kBack, kBack, kBack, kBack}},
      {INT_MAX, INT_MIN, {kBack, kBack, kBack, kBack}},
  };
  for (const auto& c : cases) {
    QImage dst = filled(2, 2, kBack);
    const std::int64_t before = transBltCount();
    transBlt(dst, c.left, c.top, sprite(), kKey);
    EXPECT_EQ(pixels(dst), c.expected) << "at " << c.left << "," << c.top;
    // Benchmarks weigh a redraw by its blits: one that lands counts, one wholly outside does not.
    const bool lands = pixels(dst) != std::vector<QRgb>(4, kBack);
    EXPECT_EQ(transBltCount() - before, lands ? 1 : 0) << "at " << c.left << "," << c.top;
  }
}

TEST(TransBlt, KeyIgnoresAlphaAndOtherFormatsWork) {
  QImage dst = filled(3, 2, kBack, QImage::Format_RGB888);
  transBlt(dst, 0, 0, sprite(QImage::Format_RGB888), 0x00000000u);
  EXPECT_EQ(dst.format(), QImage::Format_RGB32);
  const std::vector<QRgb> expected = {kRed, kBack, kGreen, kGreen, kRed, kBack};
  EXPECT_EQ(pixels(dst), expected);

  // Another key: now black is drawn and red is left out.
  QImage dst2 = filled(3, 2, kBack, QImage::Format_ARGB32_Premultiplied);
  transBlt(dst2, 0, 0, sprite(), kRed);
  const std::vector<QRgb> expected2 = {kBack, kKey, kGreen, kGreen, kBack, kKey};
  EXPECT_EQ(pixels(dst2), expected2);
}

TEST(TransBlt, DoesNotWriteIntoASharedCopy) {
  QImage dst = filled(3, 2, kBack);
  const QImage before = dst;  // shares the pixels until written
  transBlt(dst, 0, 0, sprite(), kKey);
  EXPECT_EQ(pixels(before), std::vector<QRgb>(6, kBack));
  EXPECT_EQ(dst.pixel(0, 0), kRed);
}
