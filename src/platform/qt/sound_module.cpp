#include "platform/qt/sound_module.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <elf.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/program_folder.h"
#include "platform/qt/game_text.h"

namespace {

std::unique_ptr<SoundPlayer> silence(const QString& reason) {
  std::fprintf(stderr, "No sound: %s\n", qPrintable(reason));
  return nullptr;
}

// The linker writes a library's table of sections last: a file that ends
// before the table does was cut short (an interrupted copy), even where the
// part the system maps is whole. A file that is no such library is for Qt to
// judge.
bool cutShort(const QString& file) {
  QFile library(file);
  Elf64_Ehdr header;
  if (!library.open(QIODevice::ReadOnly) ||
      library.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header))
    return false;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return false;
  const std::uint64_t end = header.e_shoff + std::uint64_t(header.e_shnum) * header.e_shentsize;
  return end > std::uint64_t(library.size());
}

}  // namespace

std::unique_ptr<SoundPlayer> makeSoundPlayer() {
  const QString file = pathToQt(programFolder() / "libvarnholt_sound.so");
  if (!QFileInfo::exists(file)) return silence(QStringLiteral("'%1' is missing.").arg(file));
  if (cutShort(file)) return silence(QStringLiteral("'%1' is cut short.").arg(file));
  // Qt reads a plugin's description from the file before the system maps
  // any of it, and finds none in a library that is no plugin, nor in one
  // whose mapped part is not all there; the system's loader would map such a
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
