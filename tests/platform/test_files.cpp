/*
 * Checks the file helpers writeFileAtomically, readFileBytes and fileExists, each case in a fresh
 * TempProgramFolder. Most cases read the bytes back and then count the folder's entries, so a
 * temporary file left beside the target fails the test. Other cases check that failures throw
 * PlatformError and leave the old data, that the size limit is checked before a read, that
 * permissions are kept, and that a write through symbolic links replaces the file they lead to.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

namespace {

// Counts only the folder's direct entries, without recursing, so one left-behind temporary file
// shows up as an extra count.
int entriesIn(const fs::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace

TEST(Files, WriteAndReadBackEveryByte) {
  TempProgramFolder root;
  std::string bytes;
  // Three rounds of all 256 byte values (768 bytes), then CRLF text, so any newline translation or
  // stop at a zero byte changes what is read back.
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

// The system allows names of up to 255 bytes: a save under such a name, new
// or replacing one, is written, and nothing else stays beside it.
TEST(Files, AWriteUnderTheLongestNamesTheSystemAllows) {
  TempProgramFolder root;
  // The length includes the 4 bytes of ".vh1": 255 gives 251 'n's plus ".vh1". Each name is
  // removed at the end of its round, so the count of 1 means only this round's file is there.
  for (const std::size_t length : {250u, 254u, 255u}) {
    const auto file = root.path() / (std::string(length - 4, 'n') + ".vh1");
    writeFileAtomically(file, "new");
    writeFileAtomically(file, "again");
    EXPECT_EQ(readFileBytes(file), "again") << length;
    EXPECT_EQ(entriesIn(root.path()), 1) << length;
    fs::remove(file);
  }
}

TEST(Files, WriteReplacesTheWholeOldFile) {
  TempProgramFolder root;
  // Going from 10000 bytes to 5 and then to 0 catches a write that overwrites without truncating.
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
  // The target is a directory that is not empty, so it cannot be replaced; the root's single entry
  // must be that directory, with no written data left beside it.
  root.addFile("blocked/keep.txt", "kept");
  EXPECT_THROW(writeFileAtomically(blocked, "new"), PlatformError);
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_EQ(readFileBytes(blocked / "keep.txt"), "kept");
  EXPECT_EQ(entriesIn(root.path()), 1);
}

TEST(Files, ReadingWhatIsNoFileThrows) {
  TempProgramFolder root;
  EXPECT_THROW(readFileBytes(root.path() / "missing.vh1"), PlatformError);
  // The root path is a directory: reading it throws, and fileExists reports false for it.
  EXPECT_THROW(readFileBytes(root.path()), PlatformError);
  EXPECT_FALSE(fileExists(root.path()));
  EXPECT_FALSE(fileExists(root.path() / "missing.vh1"));
}

TEST(Files, AFileAboveTheLargestSizeIsRefusedBeforeItIsRead) {
  TempProgramFolder root;
  const auto small = root.addFile("small.vh1", std::string(1000, 's'));
  // The second argument is an inclusive maximum: 1000 bytes pass a limit of 1000 and fail a limit
  // of 999.
  EXPECT_EQ(readFileBytes(small, 1000), std::string(1000, 's'));
  EXPECT_THROW(readFileBytes(small, 999), PlatformError);

  // A terabyte of nothing, as a damaged or hostile file can claim to be:
  // reading it whole would end the program.
  const auto huge = root.addFile("huge.vh1");
  const std::uintmax_t terabyte = std::uintmax_t{1} << 40;
  // The file claims 2^40 = 1099511627776 bytes, and the error text must name that size in decimal.
  fs::resize_file(huge, terabyte);
  try {
    readFileBytes(huge, 1000);
    ADD_FAILURE() << "a file above the largest size was read";
  } catch (const PlatformError& refused) {
    EXPECT_NE(std::string(refused.what()).find(std::to_string(terabyte)), std::string::npos) << refused.what();
  }
}

TEST(Files, AWriteKeepsThePermissionsOfTheFileItReplaces) {
  TempProgramFolder root;
  for (const fs::perms kept : {fs::perms(0600), fs::perms(0640), fs::perms(0660), fs::perms(0755)}) {
    const auto file = root.addFile("save.vh1", "old");
    fs::permissions(file, kept);
    writeFileAtomically(file, "new");
    EXPECT_EQ(readFileBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), kept);
    EXPECT_EQ(entriesIn(root.path()), 1);
  }
}

TEST(Files, AReadOnlyFileIsNotReplaced) {
  TempProgramFolder root;
  // Mode 0600 is restored before reading and removing, since the helpers could not read a file of
  // mode 0000.
  for (const fs::perms readOnly : {fs::perms(0444), fs::perms(0400), fs::perms(0000)}) {
    const auto file = root.addFile("save.vh1", "kept");
    fs::permissions(file, readOnly);
    EXPECT_THROW(writeFileAtomically(file, "new"), PlatformError);
    fs::permissions(file, fs::perms(0600));
    EXPECT_EQ(readFileBytes(file), "kept");
    EXPECT_EQ(entriesIn(root.path()), 1) << "a temporary file left behind";
    fs::remove(file);
  }
}

TEST(Files, AWriteThroughASymbolicLinkReplacesTheFileItLeadsTo) {
  struct Case {
    const char* name;
    bool absolute;      // the link names its file by its full path
    bool chained;       // through a second link
    bool targetExists;  // else the link leads nowhere yet
  };
  for (const Case c : {Case{"relative", false, false, true}, Case{"absolute", true, false, true},
                       Case{"chain", false, true, true}, Case{"dangling", false, false, false}}) {
    TempProgramFolder root;
    const auto target = root.path() / "games" / "save.vh1";
    fs::create_directories(target.parent_path());
    if (c.targetExists) root.addFile("games/save.vh1", "old");
    fs::perms mode = fs::perms(0640);
    if (c.targetExists) fs::permissions(target, mode);
    // A relative link target is resolved from the link's folder, the root, so "games/save.vh1"
    // leads to the target.
    fs::path leadsTo = c.absolute ? target : fs::path("games") / "save.vh1";
    if (c.chained) {
      fs::create_symlink(leadsTo, root.path() / "middle.vh1");
      // In a chain, link.vh1 leads to middle.vh1, which leads to the target.
      leadsTo = "middle.vh1";
    }
    const auto link = root.path() / "link.vh1";
    fs::create_symlink(leadsTo, link);

    writeFileAtomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    // The link must stay the same symbolic link and not become a regular file; in the dangling
    // case, the target is created.
    EXPECT_EQ(fs::read_symlink(link), leadsTo) << c.name;
    EXPECT_EQ(readFileBytes(target), "new") << c.name;
    if (c.targetExists) EXPECT_EQ(fs::status(target).permissions(), mode) << c.name;
    EXPECT_EQ(entriesIn(target.parent_path()), 1) << c.name;
    // The root holds games and link.vh1, plus middle.vh1 when chained.
    EXPECT_EQ(entriesIn(root.path()), c.chained ? 3 : 2) << c.name;
  }
}
