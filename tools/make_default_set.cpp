// Writes the default graphics set and sounds under a program folder:
//   make_default_set <program folder> [--contact-sheet <file.png>]
#include "default_set/canvas.h"
#include "default_set/catalogue.h"
#include "default_set/contact_sheet.h"
#include "default_set/sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// QSaveFile writes to a temporary file and replaces the file at path only on commit, so a failed
// write leaves any earlier file there untouched; false means open or commit failed.
bool writeBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  // Text on the contact sheet needs fonts, and fonts need a platform; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: make_default_set <program folder> [--contact-sheet <file.png>]\n");
    return 2;
  }
  const QDir root(args.at(1));
  QString sheetPath;
  // indexOf gives -1 when the flag is absent, and index 0 is the program name. For
  // "make_default_set out --contact-sheet s.png", sheetArg is 2 and sheetPath "s.png"; a trailing
  // flag with no file leaves sheetPath empty, so no sheet is made.
  const int sheetArg = static_cast<int>(args.indexOf("--contact-sheet"));
  if (sheetArg > 0 && sheetArg + 1 < args.size()) sheetPath = args.at(sheetArg + 1);

  // mkpath also makes missing parent folders and succeeds when a folder already exists; any
  // failure exits with 1 before anything is written.
  for (const char* sub : {"map", "landscape", "colorcode", "type", "officer", "sound"}) {
    if (!root.mkpath(QString("default/") + sub)) {
      std::fprintf(stderr, "make_default_set: cannot create %s/default/%s\n", qPrintable(root.path()), sub);
      return 1;
    }
  }

  const std::vector<defset::Picture> set = defset::catalogue();
  for (const defset::Picture& pic : set) {
    const QString path = root.filePath("default/" + pic.folder + "/" + pic.fileName);
    // The first failed save exits with 1, leaving files already written in place.
    if (!defset::toKeyed(pic.image).save(path, "BMP")) {
      std::fprintf(stderr, "make_default_set: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  for (const defset::SoundEffect& sound : defset::soundEffects()) {
    const QString path = root.filePath("default/sound/" + sound.fileName);
    if (!writeBytes(path, sound.wav)) {
      std::fprintf(stderr, "make_default_set: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  // The sheet is drawn from the same catalogue vector whose pictures were just saved.
  if (!sheetPath.isEmpty() && !defset::contactSheet(set).save(sheetPath, "PNG")) {
    std::fprintf(stderr, "make_default_set: cannot write %s\n", qPrintable(sheetPath));
    return 1;
  }
  return 0;
}
