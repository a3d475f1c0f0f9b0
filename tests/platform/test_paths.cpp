#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paths.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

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
  EXPECT_FALSE(confinedFolder(std::string_view("\\default\0\\map", 13)).has_value());
}

TEST(Paths, BareFileNames) {
  for (const char* name : {"next.vh1", "2PL_Two_Rivers.vh1", "end", "a..b"}) EXPECT_TRUE(isBareFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../x.vh1", "a/b", "a\\b", "\\x", "C:x.vh1", "/etc/passwd"}) {
    EXPECT_FALSE(isBareFileName(name)) << name;
  }
}

TEST(Paths, FindFileTriesTheExactNameThenIgnoresCase) {
  TempProgramFolder root;
  const auto folder = root.path() / "map";
  const auto upper = root.addFile("map/HEX1.BMP", "x");
  const auto exactLower = root.addFile("map/grass.bmp", "a");
  root.addFile("map/Grass.bmp", "b");
  fs::create_directories(folder / "town.bmp");

  EXPECT_EQ(findFile(folder, "HEX1.BMP"), upper);
  EXPECT_EQ(findFile(folder, "hex1.bmp"), upper);
  EXPECT_EQ(findFile(folder, "Hex1.Bmp"), upper);
  EXPECT_EQ(findFile(folder, "grass.bmp"), exactLower);
  EXPECT_EQ(findFile(folder, "gRASS.bmp").has_value(), true);
  EXPECT_FALSE(findFile(folder, "town.bmp").has_value());  // a folder is no file
  EXPECT_FALSE(findFile(folder, "missing.bmp").has_value());
  EXPECT_FALSE(findFile(root.path() / "nowhere", "hex1.bmp").has_value());
}

TEST(Paths, FindFileRefusesNamesWithAFolderPart) {
  TempProgramFolder root;
  root.addFile("secret.txt", "x");
  root.addFile("map/hex1.bmp", "x");
  EXPECT_FALSE(findFile(root.path() / "map", "../secret.txt").has_value());
  EXPECT_FALSE(findFile(root.path() / "map", "..\\secret.txt").has_value());
  EXPECT_FALSE(findFile(root.path() / "map", (root.path() / "secret.txt").string()).has_value());
}
