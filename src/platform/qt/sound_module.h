#pragma once
// Loads the sound plugin (sound_player.h) from the program folder.

#include <memory>

#include "platform/qt/sound_player.h"

// A new sound player from the plugin, which the first call loads. Null when
// the plugin is missing or unusable (no regular file, cut short, another
// library, another kind or version of plugin): the game is then silent, and
// the reason is printed on the standard error.
std::unique_ptr<SoundPlayer> makeSoundPlayer();
