#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

namespace {

int entriesIn(const fs::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace

TEST(Files, WriteAndReadBackEveryByte) {
  TempProgramFolder root;
  std::string bytes;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  }
  bytes += "line\r\nnext\r\n";
  const auto file = root.path() / "save.vh1";
  writeFileAtomically(file, bytes);
  EXPECT_TRUE(fileExists(file));
  EXPECT_EQ(readFileBytes(file), bytes);
  EXPECT_EQ(entriesIn(root.path()), 1);  // no temporary file left behind
}

TEST(Files, WriteReplacesTheWholeOldFile) {
  TempProgramFolder root;
  const auto file = root.addFile("save.vh1", std::string(10000, 'o'));
  writeFileAtomically(file, "short");
  EXPECT_EQ(readFileBytes(file), "short");
  writeFileAtomically(file, "");
  EXPECT_EQ(readFileBytes(file), "");
  EXPECT_EQ(entriesIn(root.path()), 1);
}

TEST(Files, FailedWriteThrowsAndLeavesNoTrace) {
  TempProgramFolder root;
  EXPECT_THROW(writeFileAtomically(root.path() / "no-such-folder" / "save.vh1", "x"), PlatformError);

  // A target that cannot be replaced: the rename fails after the data was written.
  const auto blocked = root.path() / "blocked";
  root.addFile("blocked/keep.txt", "kept");
  EXPECT_THROW(writeFileAtomically(blocked, "new"), PlatformError);
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_EQ(readFileBytes(blocked / "keep.txt"), "kept");
  EXPECT_EQ(entriesIn(root.path()), 1);
}

TEST(Files, ReadingWhatIsNoFileThrows) {
  TempProgramFolder root;
  EXPECT_THROW(readFileBytes(root.path() / "missing.vh1"), PlatformError);
  EXPECT_THROW(readFileBytes(root.path()), PlatformError);
  EXPECT_FALSE(fileExists(root.path()));
  EXPECT_FALSE(fileExists(root.path() / "missing.vh1"));
}
