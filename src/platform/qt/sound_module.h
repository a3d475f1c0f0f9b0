#pragma once
// Loads the sound module (sound_player.h) from the program folder.

#include <memory>

#include "platform/qt/sound_player.h"

// A new sound player from the module, which the first call loads. Null when
// the module is missing or unusable: the game is then silent.
std::unique_ptr<SoundPlayer> makeSoundPlayer();
