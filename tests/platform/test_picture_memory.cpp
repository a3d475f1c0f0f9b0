#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <vector>

#include "platform/qt/picture_memory.h"

namespace {

QRgb patternAt(int x, int y) { return qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256); }

void paint(QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, patternAt(x, y));
}

bool showsPattern(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != patternAt(x, y)) return false;
  return true;
}

}  // namespace

// Small pictures share a block, the map's back buffer has one of its own; each
// keeps what is drawn into it beside the others.
TEST(LongLivedPicture, KeepsItsPixelsBesideTheOthers) {
  const QSize sizes[] = {{1, 1}, {43, 41}, {3, 5}, {200, 150}, {958, 448}, {43, 41}};
  std::vector<QImage> pictures;
  for (const QSize size : sizes) {
    QImage picture = longLivedPicture(size);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), size);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    paint(picture);
    pictures.push_back(picture);
  }
  for (const QImage& picture : pictures) {
    SCOPED_TRACE(picture.width());
    EXPECT_TRUE(showsPattern(picture));
  }
}

TEST(LongLivedPicture, NoPictureForAnEmptyOrOversizedSize) {
  for (const QSize size : {QSize(0, 5), QSize(5, 0), QSize(-1, 3), QSize(100000, 100000)}) {
    SCOPED_TRACE(size.width());
    EXPECT_TRUE(longLivedPicture(size).isNull());
  }
}

// A copy shares the pixels until one of the two is written.
TEST(LongLivedPicture, WritingACopyLeavesTheOriginal) {
  QImage original = longLivedPicture(QSize(43, 41));
  paint(original);
  QImage copy = original;
  copy.setPixel(5, 5, qRgb(1, 2, 3));
  EXPECT_TRUE(showsPattern(original));
  EXPECT_EQ(copy.pixel(5, 5), qRgb(1, 2, 3));
}

// Pictures filling several blocks, then all dropped: only the block still
// being filled is kept.
TEST(LongLivedPicture, BlocksGoBackWhenTheirPicturesAreGone) {
  const std::int64_t before = longLivedPictureBlocks();
  {
    std::vector<QImage> pictures;
    // About 120 KB each: three blocks and more.
    for (int i = 0; i < 60; ++i) pictures.push_back(longLivedPicture(QSize(200, 150)));
    pictures.push_back(longLivedPicture(QSize(958, 448)));
    EXPECT_GE(longLivedPictureBlocks(), before + 4);
    const std::int64_t withLarge = longLivedPictureBlocks();
    pictures.pop_back();
    EXPECT_EQ(longLivedPictureBlocks(), withLarge - 1);
  }
  EXPECT_LE(longLivedPictureBlocks(), before + 1);
}

// Trimming gives back only the unused end of the block: pictures made before
// keep their pixels, and pictures made after still hold theirs.
TEST(LongLivedPicture, TrimmingKeepsEveryPictureWhole) {
  std::vector<QImage> pictures;
  for (const QSize size : {QSize(43, 41), QSize(3, 5), QSize(40, 50)}) {
    pictures.push_back(longLivedPicture(size));
    paint(pictures.back());
  }
  trimLongLivedPictureMemory();
  for (const QSize size : {QSize(43, 41), QSize(200, 150)}) {
    pictures.push_back(longLivedPicture(size));
    paint(pictures.back());
  }
  trimLongLivedPictureMemory();
  for (const QImage& picture : pictures) {
    SCOPED_TRACE(picture.width());
    EXPECT_TRUE(showsPattern(picture));
  }
}
