#include "platform/qt/sound_module.h"

#include <QLibrary>

#include "platform/program_folder.h"
#include "platform/qt/game_text.h"

std::unique_ptr<SoundPlayer> makeSoundPlayer() {
  // A library stays loaded after its QLibrary is gone, as the players need;
  // once loaded, it loads again at once.
  QLibrary module(pathToQt(programFolder() / "libvarnholt_sound.so"));
  const auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve("varnholtMakeSoundPlayer"));
  return std::unique_ptr<SoundPlayer>(make ? make() : nullptr);
}
