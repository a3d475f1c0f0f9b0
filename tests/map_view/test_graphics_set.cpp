#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "map_view/graphics_set.h"
#include "map_view/hex_terrain.h"
#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "scenario_file/scenario_text.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "support/fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

namespace fs = std::filesystem;

// A picture's colour tells which file it came from: the sprite number it was
// made for and a variant that tells sets apart.
QRgb colourFor(int sprite, int variant) { return qRgb(20 + variant, 1 + sprite / 256, sprite % 256); }

struct SetFile {
  std::string folder;  // below the set's root: "map", "colorcode", ...
  std::string name;
  int sprite;
};

// Every fixed picture of a set, by the numbering the game relies on.
std::vector<SetFile> fixedFiles() {
  std::vector<SetFile> files;
  auto map = [&files](const std::string& name, int sprite) { files.push_back({"map", name, sprite}); };
  const auto n = [](int i) { return std::to_string(i); };
  map("hex3b.bmp", 1);
  map("sea0.bmp", 4);
  for (int c = 1; c <= 15; ++c) map("hex3c" + n(c) + "b.bmp", 20 + c);
  map("hex3bB.bmp", 1001);
  map("sea0b.bmp", 1004);
  for (int c = 1; c <= 15; ++c) map("hex3c" + n(c) + "bB.bmp", 1020 + c);
  for (int i = 1; i <= 6; ++i) map("sea" + n(i) + ".bmp", 1540 + i);
  for (int i = 1; i <= 6; ++i) map("sea" + n(i) + "b.bmp", 1560 + i);
  for (int i = 0; i <= 6; ++i) map("forest" + n(i) + ".bmp", 1500 + i);
  for (int i = 0; i <= 5; ++i) map("urban" + n(i) + ".bmp", 1521 + i);
  map("swamp.bmp", 1601);
  map("mountain.bmp", 1611);
  for (int i = 1; i <= 6; ++i) map("road" + n(i) + ".bmp", 1620 + i);
  const char* kinds[] = {"unit1", "unit2", "unit3", "unit4", "unit5", "unit6", "sea1", "air1"};
  for (int k = 1; k <= 8; ++k) {
    for (int c = 1; c <= 15; ++c) map(std::string(kinds[k - 1]) + "c" + n(c) + "b.bmp", 200 + 20 * (k - 1) + c);
    map(std::string(kinds[k - 1]) + "cr2b.bmp", 200 + 20 * (k - 1) + 19);
    map(std::string(kinds[k - 1]) + "crb.bmp", 200 + 20 * (k - 1) + 20);
  }
  map("hexlightb.bmp", 801);
  map("hex_noprod2b.bmp", 802);
  map("hex_noprodb.bmp", 803);
  map("white.bmp", 804);
  map("hex_damb.bmp", 805);
  map("speed_art.bmp", 831);
  map("speed_foot.bmp", 832);
  map("speed_tank.bmp", 833);
  map("speed_truck.bmp", 834);
  for (int i = 1; i <= 6; ++i) map("supply_" + n(i) + ".bmp", 834 + i);
  map("supply_amph.bmp", 841);
  map("supply_land.bmp", 842);
  map("supply_no.bmp", 843);
  map("supply_sea.bmp", 844);
  for (int i = 1; i <= 6; ++i) map("arrow" + n(i) + ".bmp", 844 + i);
  map("arrow7.bmp", 806);
  map("arrow8.bmp", 807);
  map("arrow9.bmp", 810);
  map("hidden.bmp", 808);
  map("shadow.bmp", 809);
  map("clicktojoin.bmp", 891);
  map("joined.bmp", 892);
  map("overlay1.bmp", 893);
  for (int i = 1; i <= 6; ++i) map("def" + n(i) + ".bmp", 1100 + i);
  for (int i = 1; i <= 6; ++i) map("def" + n(i) + "b.bmp", 1110 + i);
  for (int i = 1; i <= 6; ++i) map("def" + n(i) + "c.bmp", 1120 + i);
  for (int i = 1; i <= 30; ++i) files.push_back({"colorcode", "colorcode" + n(i) + "b.bmp", 850 + i});
  return files;
}

// The rules take the folders, the portrait sets and the texts; the window
// then loads the pictures, which changes nothing in the game.
bool loadSet() {
  fillGraphicsSetTables();
  const auto before = std::make_unique<GameState>(game);
  const bool loaded = LoadSprites();
  EXPECT_TRUE(game == *before) << "loading the pictures changed the game";
  return loaded;
}

class GraphicsSet : public ::testing::Test {
protected:
  void SetUp() override {
    for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
    game.CustomDirs = 0;
    game.MapDir = game.ColorCodeDir = game.TypeDir = game.OfficerDir = game.SoundDir = "";
    game.PortraitSet.fill(0);
    game.BookVarCount = 0;
  }
  void TearDown() override {
    for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
  }

  // root "default" writes the folders the game falls back on
  void writePicture(const fs::path& relative, int sprite, int variant) const {
    fs::create_directories((folder.path() / relative).parent_path());
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(colourFor(sprite, variant));
    ASSERT_TRUE(img.save(QString::fromStdString((folder.path() / relative).string()), "BMP"));
  }

  void writeFixedSet(const std::string& root, int variant) const {
    for (const SetFile& f : fixedFiles()) writePicture(fs::path(root) / f.folder / f.name, f.sprite, variant);
  }

  void useFolders(const std::string& root) {
    game.CustomDirs = 1;
    game.MapDir = "\\" + root + "\\map";
    game.ColorCodeDir = "\\" + root + "\\colorcode";
    game.TypeDir = "\\" + root + "\\type";
    game.OfficerDir = "\\" + root + "\\officer";
    game.SoundDir = "\\" + root + "\\sound";
  }

  static bool shows(int sprite, int fileSprite, int variant) {
    return SpritePic.filled(sprite) && SpritePic[sprite].pixel(0, 0) == colourFor(fileSprite, variant);
  }

  TempProgramFolder folder;
  ScriptedFrontend frontend;
};

TEST_F(GraphicsSet, DefaultFoldersAreForcedWhileCustomDirsIsZero) {
  writeFixedSet("default", 1);
  writeFixedSet("mine", 2);
  useFolders("mine");
  game.CustomDirs = 0;
  EXPECT_TRUE(loadSet());
  EXPECT_EQ(game.MapDir, "\\default\\map");
  EXPECT_EQ(game.ColorCodeDir, "\\default\\colorcode");
  EXPECT_EQ(game.TypeDir, "\\default\\type");
  EXPECT_EQ(game.OfficerDir, "\\default\\officer");
  EXPECT_EQ(game.SoundDir, "\\default\\sound");
  EXPECT_EQ(game.CustomDirs, 0);
  EXPECT_TRUE(shows(1, 1, 1));
  EXPECT_TRUE(shows(880, 880, 1));

  useFolders("mine");
  EXPECT_TRUE(loadSet());
  EXPECT_EQ(game.MapDir, "\\mine\\map");
  EXPECT_TRUE(shows(1, 1, 2));
  EXPECT_TRUE(shows(880, 880, 2));
  EXPECT_TRUE(frontend.messages().empty());
}

TEST_F(GraphicsSet, EveryFixedPictureLandsOnItsNumber) {
  writeFixedSet("default", 1);
  ASSERT_TRUE(loadSet());
  std::set<int> expected;
  for (const SetFile& f : fixedFiles()) {
    expected.insert(f.sprite);
    EXPECT_TRUE(shows(f.sprite, f.sprite, 1)) << f.name;
  }
  for (int n = 0; n <= kMaxSprites; ++n)
    if (!expected.count(n)) EXPECT_FALSE(SpritePic.filled(n)) << n;
}

TEST_F(GraphicsSet, LandscapeFolderDropsFourCharactersOfTheMapFolder) {
  writeFixedSet("gfx", 1);
  fs::rename(folder.path() / "gfx" / "map", folder.path() / "gfx" / "maps");
  writePicture("gfx/landscape/3.bmp", 813, 1);
  writePicture("gfx/maps/landscape/4.bmp", 814, 1);  // not beside the map folder
  useFolders("gfx");
  game.MapDir = "\\gfx\\maps";  // four characters off leaves "\gfx\"
  ASSERT_TRUE(loadSet());
  EXPECT_TRUE(shows(813, 813, 1));
  EXPECT_FALSE(SpritePic.filled(814));

  writePicture("default/landscape/1.bmp", 811, 5);
  writeFixedSet("default", 5);
  game.CustomDirs = 0;
  ASSERT_TRUE(loadSet());
  EXPECT_TRUE(shows(811, 811, 5));
}

TEST_F(GraphicsSet, OptionalPicturesLoadOnlyWhenPresentAndKeepTheOldOnes) {
  writeFixedSet("default", 1);
  writePicture("default/type/7.bmp", 507, 1);
  writePicture("default/type/extra100.bmp", 500, 1);
  writePicture("default/type/event1.bmp", 2001, 1);
  writePicture("default/landscape/20.bmp", 830, 1);
  // numbers beyond the ranges and numbers with leading zeros are never looked for
  writePicture("default/type/extra101.bmp", 501, 9);
  writePicture("default/type/201.bmp", 701, 9);
  writePicture("default/type/event101.bmp", 2101, 9);
  writePicture("default/type/extra07.bmp", 407, 9);
  writePicture("default/landscape/21.bmp", 831, 9);
  writePicture("default/officer/a201.bmp", 2001, 9);
  ASSERT_TRUE(loadSet());
  EXPECT_TRUE(shows(507, 507, 1));
  EXPECT_TRUE(shows(500, 500, 1));
  EXPECT_TRUE(shows(2001, 2001, 1));
  EXPECT_TRUE(shows(830, 830, 1));
  EXPECT_FALSE(SpritePic.filled(501));
  EXPECT_FALSE(SpritePic.filled(701));
  EXPECT_FALSE(SpritePic.filled(407));
  EXPECT_TRUE(shows(831, 831, 1));  // the fixed "speed_art.bmp", not landscape 21

  // another type folder without 7.bmp: sprite 507 keeps the former picture
  writeFixedSet("other", 2);
  writePicture("other/type/8.bmp", 508, 2);
  useFolders("other");
  ASSERT_TRUE(loadSet());
  EXPECT_TRUE(shows(507, 507, 1));
  EXPECT_TRUE(shows(508, 508, 2));
  EXPECT_TRUE(shows(830, 830, 1));
}

TEST_F(GraphicsSet, PortraitsAreEmptiedAndALaterLetterWins) {
  writeFixedSet("default", 1);
  writePicture("default/officer/b5.bmp", 1805, 2);
  writePicture("default/officer/e5.bmp", 1805, 5);
  writePicture("default/officer/a12.bmp", 1812, 1);
  writePicture("default/officer/c12.bmp", 1812, 3);
  writePicture("default/officer/f200.bmp", 2000, 6);
  writePicture("default/officer/a1.bmp", 1801, 1);
  ASSERT_TRUE(loadSet());
  EXPECT_TRUE(shows(1805, 1805, 5));
  EXPECT_EQ(game.PortraitSet[5], 5);
  EXPECT_TRUE(shows(1812, 1812, 3));
  EXPECT_EQ(game.PortraitSet[12], 3);
  EXPECT_EQ(game.PortraitSet[200], 6);
  EXPECT_EQ(game.PortraitSet[1], 1);
  EXPECT_EQ(game.PortraitSet[2], 0);

  // an officer folder without portrait 1 leaves it empty, unlike the type pictures
  writeFixedSet("other", 2);
  writePicture("other/officer/c5.bmp", 1805, 3);
  useFolders("other");
  ASSERT_TRUE(loadSet());
  EXPECT_FALSE(SpritePic.filled(1801));
  EXPECT_EQ(game.PortraitSet[1], 0);
  EXPECT_EQ(game.PortraitSet[12], 0);
  EXPECT_TRUE(shows(1805, 1805, 3));
  EXPECT_EQ(game.PortraitSet[5], 3);
}

TEST_F(GraphicsSet, FileNamesMatchExactlyFirstThenIgnoringCase) {
  writeFixedSet("default", 1);
  fs::rename(folder.path() / "default/map/hex3b.bmp", folder.path() / "default/map/HEX3B.BMP");
  writePicture("default/officer/A7.BMP", 1807, 1);
  ASSERT_TRUE(loadSet());
  EXPECT_TRUE(shows(1, 1, 1));
  EXPECT_EQ(game.PortraitSet[7], 1);
  // "hex3bB.bmp" and "hex3b.bmp" are different names; each finds its own file
  EXPECT_TRUE(shows(1001, 1001, 1));
}

// A set lacks most of its numbered pictures; each miss must not cost a
// listing of its folder again.
TEST_F(GraphicsSet, ALoadListsEachOfItsFoldersOnce) {
  writeFixedSet("default", 1);
  writePicture("default/type/7.bmp", 507, 1);
  writePicture("default/officer/c12.bmp", 1812, 3);
  writePicture("default/landscape/2.bmp", 812, 1);
  const std::int64_t before = folderListingsTaken();
  ASSERT_TRUE(loadSet());
  // the rules' look for the portrait sets, then the pictures' map, type,
  // landscape, colour codes and officers
  EXPECT_EQ(folderListingsTaken() - before, 6);
  EXPECT_TRUE(shows(507, 507, 1));
  EXPECT_TRUE(shows(1812, 1812, 3));
  EXPECT_TRUE(shows(812, 812, 1));

  // The next load lists afresh and finds what was added since.
  writePicture("default/type/8.bmp", 508, 1);
  ASSERT_TRUE(loadSet());
  EXPECT_TRUE(shows(508, 508, 1));
  EXPECT_EQ(folderListingsTaken() - before, 12);
}

TEST_F(GraphicsSet, MissingFixedPictureStopsTheLoadAndIsReported) {
  writeFixedSet("default", 1);
  writePicture("default/officer/a3.bmp", 1803, 1);
  ASSERT_TRUE(loadSet());
  ASSERT_EQ(game.PortraitSet[3], 1);

  writeFixedSet("broken", 2);
  writePicture("broken/type/9.bmp", 509, 2);
  fs::remove(folder.path() / "broken/map/white.bmp");
  useFolders("broken");
  EXPECT_FALSE(loadSet());
  EXPECT_EQ(frontend.messages(), std::vector<std::string>{"Graphics set incomplete: \\broken\\map\\white.bmp"});
  // loaded before the missing file
  EXPECT_TRUE(shows(360, 360, 2));
  EXPECT_TRUE(shows(509, 509, 2));
  EXPECT_TRUE(shows(803, 803, 2));
  // not reached
  EXPECT_TRUE(shows(805, 805, 1));
  EXPECT_TRUE(shows(851, 851, 1));
  EXPECT_EQ(game.MapDir, "\\broken\\map");
}

TEST_F(GraphicsSet, UnreadablePictureStopsTheLoadAndIsReported) {
  writeFixedSet("default", 1);
  folder.addFile("default/map/sea0.bmp", "this is no bitmap");
  EXPECT_FALSE(loadSet());
  EXPECT_EQ(frontend.messages(), std::vector<std::string>{"Graphics set incomplete: \\default\\map\\sea0.bmp"});
  EXPECT_TRUE(shows(1, 1, 1));
  EXPECT_FALSE(SpritePic.filled(4));

  // an optional picture that is there must be readable too
  frontend.clearShown();
  writeFixedSet("default", 1);
  folder.addFile("default/type/event3.bmp", "BM garbage");
  EXPECT_FALSE(loadSet());
  EXPECT_EQ(frontend.messages(), std::vector<std::string>{"Graphics set incomplete: \\default\\type\\event3.bmp"});
  EXPECT_FALSE(SpritePic.filled(801));
}

// A picture file far beyond any picture Qt makes is refused without being read.
TEST_F(GraphicsSet, APictureFileAbove256MBIsRefused) {
  writeFixedSet("default", 1);
  writePicture("default/type/event2.bmp", 2002, 1);
  // A readable picture with nothing behind it to a quarter gigabyte and a byte (a sparse file).
  fs::resize_file(folder.path() / "default/type/event2.bmp", (std::uintmax_t(256) << 20) + 1);
  EXPECT_FALSE(loadSet());
  EXPECT_EQ(frontend.messages(), std::vector<std::string>{"Graphics set incomplete: \\default\\type\\event2.bmp"});
  EXPECT_FALSE(SpritePic.filled(2002));
}

TEST_F(GraphicsSet, FolderOutsideTheProgramFolderIsRefused) {
  writeFixedSet("default", 1);
  writePicture("default/landscape/2.bmp", 812, 1);
  const struct {
    std::string mapDir;
  } refused[] = {{"\\..\\default\\map"}, {"\\default\\..\\..\\map"}, {"C:\\default\\map"}, {"\\\\server\\map"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.mapDir);
    frontend.clearShown();
    useFolders("default");
    game.MapDir = r.mapDir;
    EXPECT_TRUE(loadSet());
    EXPECT_EQ(game.MapDir, "\\default\\map");
    ASSERT_EQ(frontend.messages().size(), 1u);
    EXPECT_NE(frontend.messages()[0].find(r.mapDir), std::string::npos);
    EXPECT_TRUE(shows(1, 1, 1));
  }

  // the landscape folder is formed from the map folder and must stay inside too
  frontend.clearShown();
  writeFixedSet("..abcd", 3);
  // the map pictures right in the folder the string names
  for (const SetFile& f : fixedFiles())
    if (f.folder == "map") fs::copy_file(folder.path() / "..abcd/map" / f.name, folder.path() / "..abcd" / f.name);
  useFolders("default");
  game.MapDir = "\\..abcd";
  EXPECT_TRUE(loadSet());
  ASSERT_EQ(frontend.messages().size(), 1u);
  EXPECT_NE(frontend.messages()[0].find("\\..\\landscape"), std::string::npos);
  EXPECT_TRUE(shows(1, 1, 3));
  EXPECT_TRUE(shows(812, 812, 1));
}

TEST_F(GraphicsSet, MapFolderTooShortForALandscapeFolder) {
  writeFixedSet("default", 1);
  ASSERT_TRUE(loadSet());
  useFolders("default");
  game.MapDir = "\\ab";
  EXPECT_FALSE(loadSet());
  ASSERT_EQ(frontend.messages().size(), 1u);
  EXPECT_NE(frontend.messages()[0].find("\\ab"), std::string::npos);
}

TEST_F(GraphicsSet, MessagesQuoteOnlyTheStartOfALongFolderString) {
  writeFixedSet("default", 1);
  const std::string tail = std::string(kFolderTextLimit - 20, 'q');
  const struct {
    std::string mapDir;
    const char* message;
  } cases[] = {
      {"\\missing\\" + tail + "\nsecond line", "Graphics set incomplete: \\missing\\qq"},
      {"\\..\\" + tail + "\r\nsecond line", "Graphics folder refused: \\..\\qq"},
  };
  for (const auto& c : cases) {
    frontend.clearShown();
    useFolders("default");
    game.MapDir = c.mapDir;
    loadSet();
    ASSERT_FALSE(frontend.messages().empty());
    const std::string shown = frontend.messages()[0];
    EXPECT_EQ(shown.rfind(c.message, 0), 0u) << shown;
    EXPECT_EQ(shown.find("second line"), std::string::npos) << shown;
    EXPECT_LT(shown.size(), 150u) << shown;
  }
}

// The set the build draws, loaded from next to the executable.
TEST(DefaultGraphicsSet, LoadsCompletelyWithEveryNumberFilledAndNoOther) {
  ScriptedFrontend frontend;
  const fs::path previous = programFolder();
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  game.CustomDirs = 0;
  for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
  const bool loaded = loadSet();
  setProgramFolder(previous);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(frontend.messages().empty());

  std::set<int> expected;
  for (const SetFile& f : fixedFiles()) expected.insert(f.sprite);
  // the numbered pictures our set brings: 8 extra counters, 16 unit-type
  // pictures, 6 event pictures, 8 landscapes and 200 portraits
  for (int i = 1; i <= 8; ++i) expected.insert(400 + i);
  for (int i = 1; i <= 16; ++i) expected.insert(500 + i);
  for (int i = 1; i <= 6; ++i) expected.insert(2000 + i);
  for (int i = 1; i <= 8; ++i) expected.insert(810 + i);
  for (int i = 1; i <= 200; ++i) expected.insert(1800 + i);
  for (int n = 0; n <= kMaxSprites; ++n) EXPECT_EQ(SpritePic.filled(n), expected.count(n) == 1) << n;

  // map and counter sprites are one hex cell; black is the key around the hex
  for (int n : {1, 4, 21, 1035, 201, 360, 801, 1500, 1626}) {
    EXPECT_EQ(SpritePic[n].size(), QSize(43, 41)) << n;
    EXPECT_EQ(SpritePic[n].pixel(0, 0) & 0xFFFFFF, 0u) << n;
  }
  // a base hex covers its whole hexagon, so that the map has no gaps
  for (int y = 0; y <= 40; ++y) {
    const int half = y < 10 ? (21 * y) / 10 : y > 30 ? (21 * (40 - y)) / 10 : 21;
    for (int x = 21 - half; x <= 21 + half; ++x) EXPECT_NE(SpritePic[1].pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
  }
  // each portrait set owns its numbers
  for (int i = 1; i <= 200; ++i) EXPECT_EQ(game.PortraitSet[i], (i - 1) / 40 + 1) << i;
  for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
}

// The hex of a formation that has just moved stays selected, and its counter
// covers the middle of the hex: the selection mark must leave a band in the
// owner's colour on both sides of the counter, or a hex just taken looks
// neutral until the selection moves on.
TEST(DefaultGraphicsSet, ASelectedHexShowsItsOwnersColourBesideItsCounter) {
  ScriptedFrontend frontend;
  const fs::path previous = programFolder();
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  game.CustomDirs = 0;
  const bool loaded = loadSet();
  setProgramFolder(previous);
  ASSERT_TRUE(loaded);

  resetUnitTestGame(10, 10);
  const int x = 5, y = 5;
  game.HexLandscape[x][y] = 1;
  game.FogOfExploration = 0;
  QImage picture(43, 41, QImage::Format_RGB32);
  QImage* const before = pictureBuffers.picmap;
  pictureBuffers.picmap = &picture;
  // The hex as DrawHex lays it: the terrain (with the mark while selected), then the counter.
  const auto draw = [&](int counter, bool selected) {
    picture.fill(Qt::black);
    game.SelX = selected ? x : 0;
    game.SelY = selected ? y : 0;
    drawHexTerrain(x, y, 0, 0, 0, 1);
    transBlt(picture, 0, 0, 43, 41, SpritePic[counter], 0, 0, 43, 41, 0);
    return picture.copy();
  };
  // The widest run of the owner's hex picture in one row, walking from the
  // hex's edge towards its middle.
  const auto ownerBand = [](const QImage& drawn, const QImage& base, int row, int from, int step) {
    int widest = 0, run = 0;
    for (int px = from; px != 21; px += step) {
      run = drawn.pixel(px, row) == base.pixel(px, row) ? run + 1 : 0;
      widest = std::max(widest, run);
    }
    return widest;
  };
  for (int colour = 1; colour <= 15; ++colour) {
    addTestRegime(1, {.colour = colour});
    game.HexOwner[x][y] = 1;
    const QImage& base = SpritePic[20 + colour];
    for (int kind = 1; kind <= 8; ++kind) {
      const int counter = 180 + 20 * kind + colour;
      SCOPED_TRACE("colour " + std::to_string(colour) + ", counter " + std::to_string(counter));
      const QImage plain = draw(counter, false);
      const QImage selected = draw(counter, true);
      EXPECT_NE(plain, selected) << "the selection shows";
      for (int row = 12; row <= 28; ++row) {
        ASSERT_GE(ownerBand(plain, base, row, 0, 1), 4) << "row " << row << ": the counter leaves a band";
        EXPECT_GE(ownerBand(selected, base, row, 0, 1), 3) << "row " << row << ", left";
        EXPECT_GE(ownerBand(selected, base, row, 42, -1), 3) << "row " << row << ", right";
      }
    }
  }
  pictureBuffers.picmap = before;
  for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
}

}  // namespace
