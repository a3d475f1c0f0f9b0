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

// A counter-sized sprite with keyed pixels scattered through every row,
// copied at places inside and across each edge of a picture, gives what a
// copy pixel by pixel gives.
TEST(TransBlt, MatchesAPixelByPixelCopyAtAnyPlace) {
  QImage source(43, 41, QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      source.setPixel(x, y, (x * 7 + y * 3) % 5 == 0 ? 0xFF000000u : qRgb(x * 5, y * 6, (x + y) % 256));
  QImage background(100, 60, QImage::Format_RGB32);
  for (int y = 0; y < background.height(); ++y)
    for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(200, x, y));
  const int places[][2] = {{0, 0}, {10, 7}, {57, 19}, {-20, -15}, {80, 40}, {-42, 5}, {99, 59}, {30, -40}, {1, 1}};
  for (const auto& [left, top] : places) {
    QImage copied = background.copy();
    transBlt(copied, left, top, source, 0xFF000000u);
    QImage expected = background.copy();
    for (int y = 0; y < source.height(); ++y) {
      for (int x = 0; x < source.width(); ++x) {
        const QRgb p = source.pixel(x, y);
        if ((p & 0xFFFFFFu) != 0 && expected.valid(left + x, top + y)) expected.setPixel(left + x, top + y, p);
      }
    }
    EXPECT_TRUE(copied == expected) << "at " << left << "," << top;
  }
}

// What a drawing routine blits can be taken down and made again: every blit
// that lands, none that falls wholly outside.
TEST(TransBlt, RecordsTheBlitsThatLand) {
  std::vector<BlitRecord> records;
  QImage dst = filled(2, 2, kBack);
  recordBlitsInto(&records);
  transBlt(dst, -1, -1, sprite(), kKey);
  transBlt(dst, 2, 0, sprite(), kKey);
  transBlt(dst, 0, 1, sprite(), kRed);
  recordBlitsInto(nullptr);
  transBlt(dst, 0, 0, sprite(), kKey);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].left, -1);
  EXPECT_EQ(records[0].top, -1);
  EXPECT_EQ(records[1].key, kRed);
  QImage replayed = filled(2, 2, kBack);
  for (const BlitRecord& r : records) transBlt(replayed, r.left, r.top, r.source, r.key);
  QImage direct = filled(2, 2, kBack);
  transBlt(direct, -1, -1, sprite(), kKey);
  transBlt(direct, 0, 1, sprite(), kRed);
  EXPECT_EQ(pixels(replayed), pixels(direct));
}
