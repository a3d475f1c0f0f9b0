#pragma once

#include <filesystem>
#include <string>

#include "platform/program_folder.h"

// Builders of small test situations. Add yours here.

// A fresh, empty folder that serves as the program folder while it lives;
// removed with everything in it afterwards.
class TempProgramFolder {
public:
  TempProgramFolder();
  ~TempProgramFolder();
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file below the folder, making the folders on the way.
  std::filesystem::path addFile(const std::filesystem::path& relative, const std::string& bytes = {}) const;

private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
