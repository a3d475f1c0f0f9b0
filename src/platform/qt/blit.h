#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// Copies src into dst with its top-left corner at (left, top), leaving out
// every pixel whose colour equals key (alpha ignored); clipped to dst. A
// destination that is not 32 bits deep is turned into Format_RGB32 first.
// Keep the destination unshared: writing into a shared QImage copies it.
void transBlt(QImage& dst, int left, int top, const QImage& src, QRgb key);

// How many transBlt calls have copied pixels since the program started (calls
// clipped away entirely are not counted): what a drawing routine costs in
// blits, for comparing it with as many plain ones.
std::int64_t transBltCount();

// One blit as it was made: its picture, place and key.
struct BlitRecord {
  QImage source;
  int left = 0;
  int top = 0;
  QRgb key = 0;
};

// While set, every transBlt that copies pixels is also appended to `records`
// (null stops): the very blits a drawing routine makes, to time them alone.
void recordBlitsInto(std::vector<BlitRecord>* records);
