#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "turn/range_overlay.h"

// What a fill reads about each hex a step can enter, worked out once per
// fill: the fill's box and the hexes beside it, on a map of w x h. One fill
// runs at a time, so each kind of table keeps its storage for the next.
template <class Hex>
class FillHexTable {
public:
  FillHexTable(const RouteBox& box, int32_t w, int32_t h)
      : x0_(std::max(box.minX - 1, 1)),
        y0_(std::max(box.minY - 1, 1)),
        x1_(std::min(box.maxX + 1, w)),
        y1_(std::min(box.maxY + 1, h)) {
    height_ = std::max(y1_ - y0_ + 1, 0);
    const std::size_t n = std::size_t(std::max(x1_ - x0_ + 1, 0)) * std::size_t(height_);
    static std::vector<Hex> storage;
    if (storage.size() < n) storage.resize(n);
    hexes_ = storage.data();
  }

  int32_t minX() const { return x0_; }
  int32_t maxX() const { return x1_; }
  int32_t minY() const { return y0_; }
  int32_t maxY() const { return y1_; }

  Hex& at(int32_t x, int32_t y) { return hexes_[index(x, y)]; }
  const Hex& at(int32_t x, int32_t y) const { return hexes_[index(x, y)]; }

private:
  std::size_t index(int32_t x, int32_t y) const {
    return std::size_t(x - x0_) * std::size_t(height_) + std::size_t(y - y0_);
  }

  int32_t x0_, y0_, x1_, y1_;
  int32_t height_ = 0;
  Hex* hexes_ = nullptr;
};
