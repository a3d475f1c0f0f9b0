/*
 * Remembers the program folder: the first call to programFolder() takes the executable's folder
 * from /proc/self/exe, or the current folder when that link cannot be read. setProgramFolder()
 * replaces it at any time.
 */
#include "platform/program_folder.h"

#include <optional>
#include <system_error>

namespace {

std::optional<std::filesystem::path>& chosenFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::filesystem::path executableFolder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && executable.has_parent_path()) return executable.parent_path();
  return std::filesystem::current_path(error);
}

}  // namespace

std::filesystem::path programFolder() {
  auto& folder = chosenFolder();
  if (!folder) folder = executableFolder();
  return *folder;
}

void setProgramFolder(const std::filesystem::path& folder) { chosenFolder() = folder; }
