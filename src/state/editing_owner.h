#pragma once
// In the editor a new unit or a town's records belong to the owner of the
// selected hex while they are worked on; the editor itself runs as regime 0
// again however the work ends.

#include <cstdint>

#include "state/bounds.h"
#include "state/game_state.h"

// The selected hex's owner as a regime row (0 for none, off the map or neutral).
inline int32_t ownerOfSelection() {
  return onMap(game.SelX, game.SelY) ? regimeRow(game.HexOwner[game.SelX][game.SelY]) : 0;
}

class EditingOwner {
public:
  EditingOwner() {
    if (game.EditMode == 1) game.CurrentRegime = ownerOfSelection();
  }
  ~EditingOwner() {
    if (game.EditMode == 1) game.CurrentRegime = 0;
  }
  EditingOwner(const EditingOwner&) = delete;
  EditingOwner& operator=(const EditingOwner&) = delete;
};
