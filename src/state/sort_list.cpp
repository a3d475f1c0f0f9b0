#include "state/sort_list.h"

#include <algorithm>
#include <utility>

#include "state/game_state.h"

void clearSortList() {
  for (int i = 1; i <= kMaxSortList; ++i) {
    game.SortItemA[i] = 0;
    game.SortItemB[i] = 0;
    game.SortScore[i] = 0;
  }
  game.SortCount = 0;
}

void addToSortList(int32_t a, int32_t b, int32_t score) {
  if (game.SortCount == 0) {
    game.SortItemA[1] = a;
    game.SortItemB[1] = b;
    game.SortScore[1] = score;
    game.SortCount = 1;
    return;
  }
  game.SortCount = std::min(game.SortCount + 1, kMaxSortList);

  // Carry the candidate down the list, swapping it with every entry it beats;
  // what is carried past the end falls off.
  for (int i = 1; i <= game.SortCount; ++i) {
    if (game.SortScore[i] < score) {
      std::swap(game.SortItemA[i], a);
      std::swap(game.SortItemB[i], b);
      std::swap(game.SortScore[i], score);
    }
  }
}
