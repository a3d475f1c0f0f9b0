#include "map_view/graphics_set.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "state/graphics_set_tables.h"
#include "map_view/sprites.h"
#include "platform/frontend.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/quoted_text.h"
#include "state/game_state.h"

namespace {

constexpr const char* kDefaultLandscapeDir = "\\default\\landscape";

// A folder of the set: the string the scenario names (shown in messages, so
// that the player recognises it), where it lies on this machine, and the
// load's listings, so that the hundreds of pictures a set may lack cost one
// listing per folder.
struct Folder {
  std::string stored;
  std::filesystem::path resolved;
  FolderFinder* finder;

  std::optional<std::filesystem::path> find(const std::string& name) const { return finder->find(resolved, name); }
};

// Stops the load; carries the text of the message.
struct SetIncomplete {
  std::string shown;
};

// The rules have refused the five folders already when they led elsewhere;
// the landscape folder, worked out here from the map folder, is refused the
// same way, and neither changes the game.
Folder confine(const std::string& stored, const char* fallback, FolderFinder& finder) {
  if (auto resolved = confinedFolder(stored)) return {stored, *resolved, &finder};
  frontend().message("Graphics folder refused: " + quotedText(stored) + ". The default folder is used.");
  return {fallback, *confinedFolder(fallback), &finder};
}

// Qt makes no picture above 256 MB; a file larger than that is not read into memory either.
constexpr qint64 kLargestPictureFile = qint64(256) << 20;

QImage readPicture(const std::filesystem::path& path) {
  // The whole file in one read: read through the file's own buffer, each
  // picture took twice the system calls.
  QFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > kLargestPictureFile) return {};
  QByteArray data = file.readAll();
  file.close();
  QBuffer device(&data);
  device.open(QIODevice::ReadOnly);
  QImageReader reader(&device);
  // A file that begins as a Windows bitmap is one to every reader Qt has: the
  // others would each be loaded and asked, only to pass it on to the bitmap
  // reader. Anything else is read as the contents say.
  if (data.startsWith("BM")) {
    reader.setFormat("bmp");
    reader.setAutoDetectImageFormat(false);
  }
  return reader.read();
}

std::string shownName(const Folder& folder, const std::string& name) { return quotedText(folder.stored) + "\\" + name; }

void loadFixed(int sprite, const Folder& folder, const std::string& name) {
  const auto path = folder.find(name);
  if (!path) throw SetIncomplete{shownName(folder, name)};
  const QImage picture = readPicture(*path);
  if (picture.isNull()) throw SetIncomplete{shownName(folder, name)};
  SpritePic.set(sprite, picture);
}

// A numbered picture that a set may or may not have; one that is there must be readable.
bool loadOptional(int sprite, const Folder& folder, const std::string& name) {
  const auto path = folder.find(name);
  if (!path) return false;
  const QImage picture = readPicture(*path);
  if (picture.isNull()) throw SetIncomplete{shownName(folder, name)};
  SpritePic.set(sprite, picture);
  return true;
}

std::string num(int n) { return std::to_string(n); }

void loadMapPictures(const Folder& map) {
  loadFixed(1, map, "hex3b.bmp");
  loadFixed(4, map, "sea0.bmp");
  for (int c = 1; c <= 15; ++c) loadFixed(20 + c, map, "hex3c" + num(c) + "b.bmp");
  loadFixed(1001, map, "hex3bB.bmp");
  loadFixed(1004, map, "sea0b.bmp");
  for (int c = 1; c <= 15; ++c) loadFixed(1020 + c, map, "hex3c" + num(c) + "bB.bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(1540 + n, map, "sea" + num(n) + ".bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(1560 + n, map, "sea" + num(n) + "b.bmp");
  for (int n = 0; n <= 6; ++n) loadFixed(1500 + n, map, "forest" + num(n) + ".bmp");
  for (int n = 0; n <= 5; ++n) loadFixed(1521 + n, map, "urban" + num(n) + ".bmp");
  loadFixed(1601, map, "swamp.bmp");
  loadFixed(1611, map, "mountain.bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(1620 + n, map, "road" + num(n) + ".bmp");

  static const char* const kinds[8] = {"unit1", "unit2", "unit3", "unit4", "unit5", "unit6", "sea1", "air1"};
  for (int k = 1; k <= 8; ++k) {
    const int first = 200 + 20 * (k - 1);
    const std::string prefix = kinds[k - 1];
    for (int c = 1; c <= 15; ++c) loadFixed(first + c, map, prefix + "c" + num(c) + "b.bmp");
    loadFixed(first + 19, map, prefix + "cr2b.bmp");
    loadFixed(first + 20, map, prefix + "crb.bmp");
  }
}

void loadTypePictures(const Folder& type) {
  for (int i = 1; i <= 100; ++i) loadOptional(400 + i, type, "extra" + num(i) + ".bmp");
  for (int i = 1; i <= 200; ++i) loadOptional(500 + i, type, num(i) + ".bmp");
  for (int i = 1; i <= 100; ++i) loadOptional(2000 + i, type, "event" + num(i) + ".bmp");
}

void loadMarkers(const Folder& map) {
  loadFixed(801, map, "hexlightb.bmp");
  loadFixed(802, map, "hex_noprod2b.bmp");
  loadFixed(803, map, "hex_noprodb.bmp");
  loadFixed(804, map, "white.bmp");
  loadFixed(805, map, "hex_damb.bmp");
  loadFixed(831, map, "speed_art.bmp");
  loadFixed(832, map, "speed_foot.bmp");
  loadFixed(833, map, "speed_tank.bmp");
  loadFixed(834, map, "speed_truck.bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(834 + n, map, "supply_" + num(n) + ".bmp");
  loadFixed(841, map, "supply_amph.bmp");
  loadFixed(842, map, "supply_land.bmp");
  loadFixed(843, map, "supply_no.bmp");
  loadFixed(844, map, "supply_sea.bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(844 + n, map, "arrow" + num(n) + ".bmp");
  loadFixed(806, map, "arrow7.bmp");
  loadFixed(807, map, "arrow8.bmp");
  loadFixed(810, map, "arrow9.bmp");
  loadFixed(808, map, "hidden.bmp");
  loadFixed(809, map, "shadow.bmp");
  loadFixed(891, map, "clicktojoin.bmp");
  loadFixed(892, map, "joined.bmp");
  loadFixed(893, map, "overlay1.bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(1100 + n, map, "def" + num(n) + ".bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(1110 + n, map, "def" + num(n) + "b.bmp");
  for (int n = 1; n <= 6; ++n) loadFixed(1120 + n, map, "def" + num(n) + "c.bmp");
}

// Each portrait number shows the file of the set the rules found for it.
void loadPortraits(const Folder& officer) {
  for (int i = 1; i <= kMaxPortraits; ++i) {
    SpritePic.clear(1800 + i);
    const int set = game.PortraitSet[i];
    if (set >= 1 && set <= kPortraitSets) loadOptional(1800 + i, officer, portraitFileName(set, i));
  }
}

// What a load reads its pictures by.
struct SetSource {
  std::filesystem::path programFolder;
  std::string map, colourCode, type, officer;
  Table<int32_t, kMaxPortraits> portraits{};
  bool operator==(const SetSource&) const = default;
};

SetSource sourceNow() {
  return {programFolder(), game.MapDir, game.ColorCodeDir, game.TypeDir, game.OfficerDir, game.PortraitSet};
}

// The last complete load, and the picture table's count of changes after it.
struct CompleteLoad {
  SetSource source;
  std::uint64_t pictures = 0;
};
std::optional<CompleteLoad> lastLoad;

}  // namespace

bool spritesFollowFolders() {
  return lastLoad && lastLoad->pictures == SpritePic.changes() && lastLoad->source == sourceNow();
}

bool LoadSprites() {
  lastLoad.reset();
  FolderFinder finder;
  const Folder map = confine(game.MapDir, kDefaultMapDir, finder);
  const Folder colourCode = confine(game.ColorCodeDir, kDefaultColorCodeDir, finder);
  const Folder type = confine(game.TypeDir, kDefaultTypeDir, finder);
  const Folder officer = confine(game.OfficerDir, kDefaultOfficerDir, finder);

  try {
    // The landscape folder lies beside the map folder: four characters off, whatever they are.
    if (game.MapDir.size() < 4) throw SetIncomplete{quotedText(game.MapDir) + " (no landscape folder beside it)"};
    const Folder landscape =
        confine(game.MapDir.substr(0, game.MapDir.size() - 4) + "\\landscape", kDefaultLandscapeDir, finder);

    loadMapPictures(map);
    loadTypePictures(type);
    loadMarkers(map);
    for (int i = 1; i <= 20; ++i) loadOptional(810 + i, landscape, num(i) + ".bmp");
    for (int n = 1; n <= 30; ++n) loadFixed(850 + n, colourCode, "colorcode" + num(n) + "b.bmp");
    loadPortraits(officer);
  } catch (const SetIncomplete& incomplete) {
    frontend().message("Graphics set incomplete: " + incomplete.shown);
    return false;
  }
  lastLoad = CompleteLoad{sourceNow(), SpritePic.changes()};
  return true;
}
