#include <gtest/gtest.h>

#include <elf.h>
#include <sys/stat.h>

#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/program_folder.h"
#include "platform/qt/sound_module.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

// The build puts the module beside the program, where the game looks for it.
TEST(SoundModule, PlayersComeFromTheModuleBesideTheProgram) {
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  EXPECT_NE(makeSoundPlayer(), nullptr);
  {
    TempProgramFolder withoutModule;
    EXPECT_EQ(makeSoundPlayer(), nullptr);
  }
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  EXPECT_NE(makeSoundPlayer(), nullptr);
}

namespace {

const fs::path kModuleName = "libvarnholt_sound.so";

struct ModuleCase {
  const char* what;
  // Writes the file the game finds under the module's name.
  std::function<void(const fs::path& built, const fs::path& module)> write;
  // Part of what the game prints once on the standard error; empty: nothing.
  QString reason;
};

void cutTo(const fs::path& built, const fs::path& module, std::uintmax_t size) {
  fs::copy_file(built, module);
  fs::resize_file(module, size);
}

// How much of the library's file the system maps: the end of its last
// loadable segment. What lies behind (debug information, the table of
// sections) loading never reads; a build with debug information has most of
// its file there.
std::uintmax_t loadedPart(const fs::path& library) {
  std::ifstream in(library, std::ios::binary);
  Elf64_Ehdr header{};
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  std::uintmax_t end = 0;
  for (int k = 0; in && k < header.e_phnum; ++k) {
    Elf64_Phdr segment{};
    in.seekg(std::streamoff(header.e_phoff + std::uint64_t(k) * header.e_phentsize));
    in.read(reinterpret_cast<char*>(&segment), sizeof segment);
    if (in && segment.p_type == PT_LOAD) end = std::max<std::uintmax_t>(end, segment.p_offset + segment.p_filesz);
  }
  return end;
}

// A copy of the program in a folder of its own, beside the build's pictures
// and sounds, started as far as the game being ready: the splash plays the
// first sound on the way.
struct CopyRun {
  int exitCode = -1;
  bool crashed = true;
  QString out;
  QString err;
};

CopyRun startCopy(const ModuleCase& c, const fs::path& folder) {
  const fs::path built = VARNHOLT_PROGRAM_FOLDER;
  for (const auto& entry : fs::directory_iterator(built)) {
    const fs::path name = entry.path().filename();
    if (name != kModuleName && name != fs::path(VARNHOLT_PROGRAM).filename())
      fs::create_symlink(entry.path(), folder / name);
  }
  // The system names a program by where it lies, links resolved: a copy.
  const fs::path program = folder / fs::path(VARNHOLT_PROGRAM).filename();
  fs::copy_file(VARNHOLT_PROGRAM, program);
  if (c.write) c.write(built / kModuleName, folder / kModuleName);

  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("VARNHOLT_STARTUP_PROBE"), QStringLiteral("1"));
  game.setProcessEnvironment(environment);
  game.start(QString::fromStdString(program.string()), {});
  CopyRun run;
  if (!game.waitForFinished(120000)) {
    game.kill();
    game.waitForFinished();
    return run;
  }
  run.crashed = game.exitStatus() != QProcess::NormalExit;
  run.exitCode = game.exitCode();
  run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(game.readAllStandardError());
  return run;
}

}  // namespace

// A pipe or a folder, an interrupted copy, another library or another plugin
// under the module's name: the game comes up all the same, silent, and says
// why once.
TEST(SoundModule, TheGameStartsSilentBesideAnUnusableModule) {
  const QString qtLibraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
  const QString qtPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
  const std::vector<ModuleCase> cases = {
      {"the module itself", [](const fs::path& built, const fs::path& module) { fs::copy_file(built, module); }, {}},
      {"no module", nullptr, QStringLiteral("is missing")},
      {"a pipe", [](const fs::path&, const fs::path& module) { ASSERT_EQ(::mkfifo(module.c_str(), 0600), 0); },
       QStringLiteral("is not a regular file")},
      {"a folder", [](const fs::path&, const fs::path& module) { fs::create_directory(module); },
       QStringLiteral("is not a regular file")},
      {"its first 4 KB", [](const fs::path& built, const fs::path& module) { cutTo(built, module, 4096); },
       QStringLiteral("is not a valid ELF object")},
      {"the first half of what the system maps",
       [](const fs::path& built, const fs::path& module) { cutTo(built, module, loadedPart(built) / 2); },
       QStringLiteral("is not a valid ELF object")},
      {"all but the last byte the system maps",
       [](const fs::path& built, const fs::path& module) { cutTo(built, module, loadedPart(built) - 1); },
       QStringLiteral("is not a valid ELF object")},
      // Cut behind all that the system maps: the module loads and plays.
      {"all but its last byte",
       [](const fs::path& built, const fs::path& module) { cutTo(built, module, fs::file_size(built) - 1); }, {}},
      {"another library",
       [&qtLibraries](const fs::path&, const fs::path& module) {
         fs::copy_file(fs::path(qtLibraries.toStdString()) / "libQt6Core.so.6", module);
       },
       QStringLiteral("plugin meta data")},
      {"a plugin of another kind",
       [&qtPlugins](const fs::path&, const fs::path& module) {
         fs::copy_file(fs::path(qtPlugins.toStdString()) / "platforms" / "libqoffscreen.so", module);
       },
       QStringLiteral("not the game's sound module '" VARNHOLT_SOUND_MODULE_IID "'")},
  };
  for (const ModuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    const CopyRun run = startCopy(c, folder.path());
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("main\nready\n"))) << run.out.toStdString();
    if (c.reason.isEmpty()) {
      EXPECT_FALSE(run.err.contains(QStringLiteral("No sound"))) << run.err.toStdString();
    } else {
      EXPECT_EQ(run.err.count(QStringLiteral("No sound: ")), 1) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(QString::fromStdString((folder.path() / kModuleName).string())))
          << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
    }
  }
}
