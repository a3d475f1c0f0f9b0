#include "platform/qt/blit.h"

#include <algorithm>

namespace {

bool is32Bit(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      return false;
  }
}

std::int64_t blits = 0;
std::vector<BlitRecord>* recording = nullptr;

// Copies the rows y0..y1 and columns x0..x1 of a 32-bit source, already
// clipped, with one write access to the destination for the whole copy:
// scanLine() checks for sharing on every row.
void copyKeyed(QImage& dst, int left, int top, const QImage& source, long long x0, long long y0, long long x1,
               long long y1, QRgb key) {
  uchar* const dstBits = dst.bits();
  const qsizetype dstStride = dst.bytesPerLine();
  const uchar* const srcBits = source.constBits();
  const qsizetype srcStride = source.bytesPerLine();
  const QRgb keyColour = key & 0x00FFFFFFu;
  for (long long y = y0; y < y1; ++y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(srcBits + y * srcStride);
    QRgb* d = reinterpret_cast<QRgb*>(dstBits + (top + y) * dstStride);
    for (long long x = x0; x < x1; ++x) {
      if ((s[x] & 0x00FFFFFFu) != keyColour) d[left + x] = s[x] | 0xFF000000u;
    }
  }
}

}  // namespace

std::int64_t transBltCount() { return blits; }

void recordBlitsInto(std::vector<BlitRecord>* records) { recording = records; }

void transBlt(QImage& dst, int left, int top, const QImage& src, QRgb key) {
  if (dst.isNull() || src.isNull()) return;
  if (!is32Bit(dst)) dst = dst.convertToFormat(QImage::Format_RGB32);

  // In 64 bits: a position far off the picture must clip, not overflow.
  const long long x0 = std::max(0LL, -static_cast<long long>(left));
  const long long y0 = std::max(0LL, -static_cast<long long>(top));
  const long long x1 = std::min<long long>(src.width(), static_cast<long long>(dst.width()) - left);
  const long long y1 = std::min<long long>(src.height(), static_cast<long long>(dst.height()) - top);
  if (x0 >= x1 || y0 >= y1) return;
  ++blits;
  if (recording) recording->push_back({src, left, top, key});

  // Sprites come from 24-bit bitmaps, which load as Format_RGB32; others pay a
  // conversion on every call.
  if (is32Bit(src))
    copyKeyed(dst, left, top, src, x0, y0, x1, y1, key);
  else
    copyKeyed(dst, left, top, src.convertToFormat(QImage::Format_RGB32), x0, y0, x1, y1, key);
}
