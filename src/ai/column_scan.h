#pragma once
// A quick test that lets a walk over the map pass a whole column by: a column
// none of whose hexes can give the walk anything is walked without effect.

#include <cstdint>
#include <limits>
#include <type_traits>

// Whether rows 1..h of a map column hold the value. One sweep without an
// early exit, in the column's own type, so that the compiler tests many rows
// at once.
template <class Column>
bool columnHolds(const Column& column, int32_t h, int32_t value) {
  using T = std::remove_cvref_t<decltype(column[0])>;
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
  const T v = T(value);
  const T* rows = column.data() + 1;
  T hits = 0;
  for (int32_t i = 0; i < h; ++i) hits |= T(rows[i] == v);
  return hits != 0;
}
