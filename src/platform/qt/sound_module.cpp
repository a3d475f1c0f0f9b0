#include "platform/qt/sound_module.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstdio>

#include "platform/program_folder.h"
#include "platform/qt/game_text.h"

namespace {

std::unique_ptr<SoundPlayer> silence(const QString& reason) {
  std::fprintf(stderr, "No sound: %s\n", qPrintable(reason));
  return nullptr;
}

}  // namespace

std::unique_ptr<SoundPlayer> makeSoundPlayer() {
  const QString file = pathToQt(programFolder() / "libvarnholt_sound.so");
  const QFileInfo entry(file);
  if (!entry.exists()) return silence(QStringLiteral("'%1' is missing.").arg(file));
  // Opening a pipe would wait for a writer before the splash ever shows.
  if (!entry.isFile()) return silence(QStringLiteral("'%1' is not a regular file.").arg(file));
  // Qt reads a plugin's description from the file before the system maps
  // any of it, and finds none in a library that is no plugin, nor in a copy
  // cut short before its description; the system's loader would map such a
  // file and the game would die of it. A plugin of another kind, or of
  // another version of ours, is turned away here too, before it is loaded.
  QPluginLoader loader(file);
  const QJsonObject description = loader.metaData();
  if (description.isEmpty()) return silence(loader.errorString());
  const QString kind = description.value(QLatin1String("IID")).toString();
  if (kind != QLatin1String(VARNHOLT_SOUND_MODULE_IID)) {
    return silence(QStringLiteral("'%1' is a plugin of the kind '%2', not the game's sound module '%3'.")
                       .arg(file, kind, QLatin1String(VARNHOLT_SOUND_MODULE_IID)));
  }
  // The plugin stays loaded after its loader is gone, as the players need;
  // once loaded, it loads again at once.
  QObject* plugin = loader.instance();
  auto* module = qobject_cast<SoundModule*>(plugin);
  if (!plugin) return silence(loader.errorString());
  if (!module) return silence(QStringLiteral("'%1' does not offer the game's sound module.").arg(file));
  return module->makePlayer();
}
