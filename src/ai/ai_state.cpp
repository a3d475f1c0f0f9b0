#include "ai/ai_state.h"

#include <limits>
#include <memory>

void AreaMatrix::reset(int areas) {
  size_ = areas < 0 ? 0 : areas;
  cells_.assign(size_t(size_ + 1) * size_t(size_ + 1), 0);
}

void AreaMatrix::set(int a, int b, int16_t value) {
  if (inside(a, b)) cells_[index(a, b)] = value;
}

void AreaMatrix::bump(int a, int b) {
  if (!inside(a, b)) return;
  int16_t& cell = cells_[index(a, b)];
  if (cell < std::numeric_limits<int16_t>::max()) ++cell;
}

AiState& ai = *std::make_unique<AiState>().release();
