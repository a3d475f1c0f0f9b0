#include "state/game_state.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

#include "state/game_states_alive.h"

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
GameStatesAlive alive;
}  // namespace

GameStatesAlive gameStatesAlive() { return alive; }
void restartMostGameStatesAlive() { alive.most = alive.now; }

void* GameState::operator new(std::size_t size) {
  // Whole huge pages, on a huge page's boundary; from the ordinary heap all
  // the same, where the leak checker of the sanitizers looks for the texts a
  // state holds.
  const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  void* state = std::aligned_alloc(kHugePage, rounded);
  if (state == nullptr) throw std::bad_alloc();
  // Only advice: without huge pages the state takes ordinary ones. The last,
  // partly filled huge page stays in ordinary pages, so that the memory
  // past the state's end is never taken (close to 2 MB for each state).
  const std::size_t filled = size / kHugePage * kHugePage;
  auto* const bytes = static_cast<char*>(state);
  if (filled > 0) ::madvise(bytes, filled, MADV_HUGEPAGE);
  if (rounded > filled) ::madvise(bytes + filled, rounded - filled, MADV_NOHUGEPAGE);
  alive.most = std::max(alive.most, ++alive.now);
  return state;
}

void GameState::operator delete(void* state) noexcept {
  --alive.now;
  std::free(state);
}

// Through make_unique: clang 14 crashes on a plain new-expression of this
// aggregate here, and the fuzz build needs clang.
GameState& game = *std::make_unique<GameState>().release();
