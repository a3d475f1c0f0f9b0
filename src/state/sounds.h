#pragma once
// The sound slots of SoundFile, filled when the graphics set loads.

#include <string>

#include "state/game_state.h"

enum class Sound : int {
  Click = 1,
  Intro = 2,
  MoveInfantry = 11,
  MoveArmour = 12,
  AirOrderFighter = 13,
  AirOrderBomber = 14,
  MoveShip = 15,
  AttackInfantry = 21,
  AttackArtillery = 22,
  AttackFighter = 23,
  AttackBomber = 24,
  AttackShip = 25,
  Transfer = 31,
  Victory = 32,
};

constexpr int soundSlot(Sound sound) { return static_cast<int>(sound); }

inline std::string& soundFile(Sound sound) { return game.SoundFile[soundSlot(sound)]; }
