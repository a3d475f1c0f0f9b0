#pragma once
// The game's sounds through Qt Multimedia. Qt Multimedia brings some twenty
// libraries of its own, which took a tenth of the program's start-up to load
// and link before main; the player lives in a Qt plugin of its own
// (libvarnholt_sound.so, beside the program) that sound_module loads for the
// first sound.

#include <QString>
#include <QtPlugin>

#include <memory>

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  // Plays the sound file from its start and stops the sound still playing,
  // if another; stays silent when the machine has no sound output.
  virtual void play(const QString& file) = 0;
};

// What the plugin offers.
class SoundModule {
public:
  virtual ~SoundModule() = default;
  virtual std::unique_ptr<SoundPlayer> makePlayer() = 0;
};

// The version goes up whenever SoundPlayer or SoundModule change: the game
// then turns away a plugin built against the old ones before it is loaded,
// instead of calling into it.
#define VARNHOLT_SOUND_MODULE_IID "varnholt.SoundModule/1"
Q_DECLARE_INTERFACE(SoundModule, VARNHOLT_SOUND_MODULE_IID)
