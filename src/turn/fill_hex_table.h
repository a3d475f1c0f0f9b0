#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "state/hex_geometry.h"
#include "turn/range_overlay.h"

// What a fill reads about each hex a step can enter, worked out once per
// fill: the fill's box and the hexes beside it, on a map of w x h. Fills
// come one after another, so a table borrows the storage its kind keeps
// spare and gives it back, sparing every fill an allocation; a table made
// while another of its kind is alive finds none spare and makes its own.
template <class Hex>
class FillHexTable {
public:
  FillHexTable(const RouteBox& box, int32_t w, int32_t h)
      : storage_(std::exchange(spare(), {})),
        x0_(std::max(box.minX - 1, 1)),
        y0_(std::max(box.minY - 1, 1)),
        x1_(std::min(box.maxX + 1, w)),
        y1_(std::min(box.maxY + 1, h)),
        w_(w),
        h_(h) {
    height_ = std::max(y1_ - y0_ + 1, 0);
    const std::size_t n = std::size_t(std::max(x1_ - x0_ + 1, 0)) * std::size_t(height_);
    if (storage_.size() < n) storage_.resize(n);
    hexes_ = storage_.data();
    namespace g = hex_geometry_detail;
    for (int32_t d = 1; d <= kHexSides; ++d) {
      for (int32_t odd = 0; odd <= 1; ++odd) {
        const int32_t dx = odd ? g::kOddRowDx[d] : g::kEvenRowDx[d];
        step_[odd].dx[d] = dx;
        step_[odd].offset[d] = std::ptrdiff_t(dx) * height_ + g::kRowDy[d];
      }
    }
  }

  // The larger storage stays spare for the next table.
  ~FillHexTable() {
    if (storage_.capacity() > spare().capacity()) spare() = std::move(storage_);
  }
  FillHexTable(const FillHexTable&) = delete;
  FillHexTable& operator=(const FillHexTable&) = delete;

  int32_t minX() const { return x0_; }
  int32_t maxX() const { return x1_; }
  int32_t minY() const { return y0_; }
  int32_t maxY() const { return y1_; }

  // Calls visit(x, y) for each hex of the table that may lie `reach` steps or
  // fewer from (ox, oy), column by column: a fill of that many passes from
  // there enters no other. A step changes y by at most one, and x by one
  // along a row or by one every second row, so a hex |dy| rows away lies
  // within reach only if |dx| <= reach - |dy| / 2.
  template <class Visit>
  void forEachInReach(int32_t ox, int32_t oy, int64_t reach, Visit&& visit) {
    if (reach < 0) return;
    for (int32_t x = x0_; x <= x1_; ++x) {
      const int64_t across = reach - std::abs(int64_t(x) - ox);
      if (across < 0) continue;
      const int64_t rows = std::min(reach, 2 * across + 1);
      const int32_t yLow = int32_t(std::max<int64_t>(y0_, oy - rows));
      const int32_t yHigh = int32_t(std::min<int64_t>(y1_, oy + rows));
      for (int32_t y = yLow; y <= yHigh; ++y) visit(x, y);
    }
  }

  Hex& at(int32_t x, int32_t y) { return hexes_[index(x, y)]; }
  const Hex& at(int32_t x, int32_t y) const { return hexes_[index(x, y)]; }
  Hex& atIndex(std::size_t i) { return hexes_[i]; }
  const Hex& atIndex(std::size_t i) const { return hexes_[i]; }

  std::size_t index(int32_t x, int32_t y) const {
    return std::size_t(x - x0_) * std::size_t(height_) + std::size_t(y - y0_);
  }

  // Calls visit(direction, neighbour, its index here) for each neighbour of
  // (x, y) on the map, directions 1..6 in order: the hexes getHexNeighbour
  // gives, found by fixed steps. (x, y) lies in the box.
  template <class Visit>
  void forEachNeighbour(int32_t x, int32_t y, Visit&& visit) const {
    const bool inner = x > 1 && x < w_ && y > 1 && y < h_;
    const Steps& st = step_[y & 1];
    const std::size_t i = index(x, y);
    for (int32_t d = 1; d <= kHexSides; ++d) {
      const HexXY n{x + st.dx[d], y + hex_geometry_detail::kRowDy[d]};
      if (!inner && (n.x < 1 || n.x > w_ || n.y < 1 || n.y > h_)) continue;
      visit(d, n, i + std::size_t(st.offset[d]));
    }
  }

private:
  // The fixed steps of a row's parity, by direction (entry 0 unused).
  struct Steps {
    int32_t dx[kHexSides + 1] = {};
    std::ptrdiff_t offset[kHexSides + 1] = {};
  };

  static std::vector<Hex>& spare() {
    static std::vector<Hex> kept;
    return kept;
  }

  std::vector<Hex> storage_;
  int32_t x0_, y0_, x1_, y1_;
  int32_t w_, h_;  // the map's
  int32_t height_ = 0;
  Hex* hexes_ = nullptr;
  Steps step_[2];
};
