#include "platform/qt/sound_module.h"

#include <QLibrary>
#include <QString>

#include <future>

#include "platform/program_folder.h"
#include "platform/qt/game_text.h"

namespace {

QString modulePath() { return pathToQt(programFolder() / "libvarnholt_sound.so"); }

MakeSoundPlayer loadModule(const QString& path) {
  // A library stays loaded after its QLibrary is gone, as the players need.
  QLibrary module(path);
  return reinterpret_cast<MakeSoundPlayer>(module.resolve("varnholtMakeSoundPlayer"));
}

std::future<MakeSoundPlayer>& loading() {
  static std::future<MakeSoundPlayer> pending;
  return pending;
}

}  // namespace

void startLoadingSoundModule() {
  if (loading().valid()) return;
  loading() = std::async(std::launch::async, loadModule, modulePath());
}

std::unique_ptr<SoundPlayer> makeSoundPlayer() {
  // Once loaded, a library loads again at once.
  const MakeSoundPlayer make = loading().valid() ? loading().get() : loadModule(modulePath());
  return std::unique_ptr<SoundPlayer>(make ? make() : nullptr);
}
