#pragma once
// Loads the sound module (sound_player.h) from the program folder.

#include <memory>

#include "platform/qt/sound_player.h"

// Starts loading the module on a thread of its own, so that its libraries
// are in when the first sound plays. Once, after the application object is
// made and before any sound.
void startLoadingSoundModule();

// A new sound player, from the module loaded by then or loaded now. Null
// when the module is missing or unusable: the game is then silent. For the
// GUI thread only.
std::unique_ptr<SoundPlayer> makeSoundPlayer();
