#pragma once
// The game's sounds through Qt Multimedia. Qt Multimedia brings some twenty
// libraries of its own, which took a tenth of the program's start-up to load
// and link before main; the player lives in a module of its own
// (libvarnholt_sound.so, beside the program) that sound_module loads for the
// first sound.

#include <QString>

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  // Plays the sound file from its start and stops the sound still playing,
  // if another; stays silent when the machine has no sound output.
  virtual void play(const QString& file) = 0;
};

// The module's one entry point: a new player, owned by the caller.
extern "C" SoundPlayer* varnholtMakeSoundPlayer();
using MakeSoundPlayer = SoundPlayer* (*)();
