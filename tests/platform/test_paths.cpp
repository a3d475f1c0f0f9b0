/*
 * Tests three things: how stored folder names become folders under the program folder, which names
 * count as bare file names, and how a file is found in a folder. A lookup tries the exact name
 * first and then ignores case. FolderFinder lists each folder once and keeps that listing, while
 * findFile alone lists the folder again for each miss.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/paths.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

// Both separators are accepted, and empty parts, '.' parts and trailing separators drop out. A
// '..' inside a longer name is kept, and the stored bytes E9 and E0 come out as é and à.
TEST(Paths, StoredFoldersResolveUnderTheProgramFolder) {
  TempProgramFolder root;
  const struct {
    const char* stored;
    fs::path expected;
  } cases[] = {
      {"\\default\\map", root.path() / "default" / "map"},
      {"\\default\\landscape", root.path() / "default" / "landscape"},
      {"default/map", root.path() / "default" / "map"},
      {"/default/map/", root.path() / "default" / "map"},
      {"/etc", root.path() / "etc"},  // joined to the program folder, never a root of its own
      {"\\mygfx\\.\\map", root.path() / "mygfx" / "map"},
      {"\\a\\\\b", root.path() / "a" / "b"},
      {"\\set..1\\map", root.path() / "set..1" / "map"},
      {"", root.path()},
      {"\\d\xE9j\xE0", root.path() / "d\u00E9j\u00E0"},
  };
  for (const auto& c : cases) {
    const auto resolved = confinedFolder(c.stored);
    ASSERT_TRUE(resolved.has_value()) << c.stored;
    EXPECT_EQ(*resolved, c.expected) << c.stored;
  }
}

// Any '..' part is refused, even in \default\map\.., which would end inside the program folder.
// Drive letters, server shares and a colon in any part are refused too.
TEST(Paths, FoldersThatCouldLeaveTheProgramFolderAreRefused) {
  TempProgramFolder root;
  const char* refused[] = {
      "..",
      "\\..",
      "\\default\\..\\..\\etc",
      "../../etc",
      "\\default\\map\\..",
      "C:\\Windows",
      "c:map",
      "\\\\server\\share",
      "//server/share",
      "\\default\\map:stream",
  };
  for (const char* stored : refused) EXPECT_FALSE(confinedFolder(stored).has_value()) << stored;
  // The explicit length keeps the embedded NUL that a plain C string would stop at, so the name
  // with a NUL is refused.
  EXPECT_FALSE(confinedFolder(std::string_view("\\default\0\\map", 13)).has_value());
}

TEST(Paths, BareFileNames) {
  for (const char* name : {"next.vh1", "2PL_Two_Rivers.vh1", "end", "a..b"}) EXPECT_TRUE(isBareFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../x.vh1", "a/b", "a\\b", "\\x", "C:x.vh1", "/etc/passwd"}) {
    EXPECT_FALSE(isBareFileName(name)) << name;
  }
}

// gRASS.bmp matches both grass.bmp and Grass.bmp when case is ignored. Grass.bmp is chosen because
// 'G' sorts before 'g', whatever order the folder lists them in.
TEST(Paths, FindFileTriesTheExactNameThenIgnoresCase) {
  TempProgramFolder root;
  const auto folder = root.path() / "map";
  const auto upper = root.addFile("map/HEX1.BMP", "x");
  const auto exactLower = root.addFile("map/grass.bmp", "a");
  const auto capital = root.addFile("map/Grass.bmp", "b");
  // This is a folder that carries a file's name, which no lookup may return.
  fs::create_directories(folder / "town.bmp");

  const struct {
    fs::path folder;
    const char* name;
    std::optional<fs::path> found;
  } cases[] = {
      {folder, "HEX1.BMP", upper},
      {folder, "hex1.bmp", upper},
      {folder, "Hex1.Bmp", upper},
      {folder, "grass.bmp", exactLower},
      {folder, "Grass.bmp", capital},
      {folder, "gRASS.bmp", capital},  // of two spellings, the smaller path, on every run
      {folder, "town.bmp", std::nullopt},  // a folder is no file
      {folder, "missing.bmp", std::nullopt},
      {root.path() / "nowhere", "hex1.bmp", std::nullopt},
  };
  FolderFinder finder;
  for (const auto& c : cases) {
    EXPECT_EQ(findFile(c.folder, c.name), c.found) << c.name;
    EXPECT_EQ(finder.find(c.folder, c.name), c.found) << c.name;
  }
}

TEST(Paths, FolderFinderListsEachFolderOnce) {
  TempProgramFolder root;
  const auto map = root.path() / "map";
  const auto type = root.path() / "type";
  const auto hex = root.addFile("map/hex1.bmp", "x");
  const auto seven = root.addFile("type/7.bmp", "x");

  FolderFinder finder;
  // The listing counter covers the whole program, so only its growth is compared. Four hundred
  // misses across two folders cost just 2 listings.
  const std::int64_t before = folderListingsTaken();
  for (int i = 1; i <= 200; ++i) {
    EXPECT_EQ(finder.find(type, std::to_string(i) + ".bmp"), i == 7 ? std::optional(seven) : std::nullopt) << i;
    EXPECT_FALSE(finder.find(map, "extra" + std::to_string(i) + ".bmp").has_value()) << i;
  }
  EXPECT_EQ(finder.find(map, "HEX1.bmp"), hex);
  EXPECT_EQ(folderListingsTaken() - before, 2);

  // What the folder held when it was listed is what this finder knows; a new
  // finder sees the folder as it is now.
  const auto eight = root.addFile("type/8.bmp", "x");
  // The finder still answers from its first listing of the type folder, which had no 8.bmp.
  EXPECT_FALSE(finder.find(type, "8.bmp").has_value());
  EXPECT_EQ(FolderFinder().find(type, "8.bmp"), eight);

  // findFile alone lists the folder for every name that is not there exactly.
  const std::int64_t single = folderListingsTaken();
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(findFile(map, "extra" + std::to_string(i) + ".bmp").has_value());
  EXPECT_EQ(folderListingsTaken() - single, 3);
}

TEST(Paths, FindFileRefusesNamesWithAFolderPart) {
  TempProgramFolder root;
  root.addFile("secret.txt", "x");
  root.addFile("map/hex1.bmp", "x");
  FolderFinder finder;
  // Each name is refused even though secret.txt exists, whether it reaches out by a parent step
  // with either separator or by a full path.
  for (const std::string& name : {std::string("../secret.txt"), std::string("..\\secret.txt"),
                                  (root.path() / "secret.txt").string()}) {
    EXPECT_FALSE(findFile(root.path() / "map", name).has_value()) << name;
    EXPECT_FALSE(finder.find(root.path() / "map", name).has_value()) << name;
  }
}
