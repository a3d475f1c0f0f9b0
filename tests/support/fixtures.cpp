/*
 * Makes a unique temporary program folder for a test and removes it afterwards.
 */
#include "support/fixtures.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>

// The old folder is kept so the destructor can put it back.
TempProgramFolder::TempProgramFolder() : previous_(programFolder()) {
  static std::atomic<unsigned> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  // create_directory is false when the name exists, so the counter moves on until a new folder is
  // made.
  for (;;) {
    path_ = base / ("varnholt-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (std::filesystem::create_directory(path_)) break;
  }
  setProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
  setProgramFolder(previous_);
  // A failed removal is ignored.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempProgramFolder::addFile(const std::filesystem::path& relative, const std::string& bytes) const {
  const auto file = path_ / relative;
  // Missing parent folders are made first; the bytes are written unchanged.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}
