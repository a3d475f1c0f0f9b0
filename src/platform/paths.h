#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// A folder string as scenario files store it ("\default\map", bytes of
// Windows-1252, backslashes or slashes), resolved under the program folder.
// The string is joined to the program folder the way the game always did, so a
// leading separator is the usual form; a drive ("C:"), a network root ("\\x"),
// a ".." step or a NUL byte could lead elsewhere and gets nullopt.
std::optional<std::filesystem::path> confinedFolder(std::string_view stored);

// A name without any folder part, drive, ".." or NUL, such as a campaign's
// next scenario file.
bool isBareFileName(std::string_view name);

// The existing regular file of that name (spelt as the file system spells it)
// in the folder: the exact name first, then a match that ignores ASCII case
// (graphics sets come from systems whose file names ignore case). nullopt
// when there is none or the name is not bare.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);

// findFile for many names in a few folders, as a graphics set load asks: each
// folder is listed once, on its first look-up, and its files are taken to
// stay as they were for as long as this object lives.
class FolderFinder {
public:
  std::optional<std::filesystem::path> find(const std::filesystem::path& folder, std::string_view name);

  // The regular files of one folder, by exact name and by name in ASCII lower case.
  struct Listing {
    std::map<std::string, std::filesystem::path, std::less<>> exact;
    std::map<std::string, std::filesystem::path, std::less<>> folded;
  };

private:
  std::map<std::filesystem::path, Listing> listings_;
};

// How many folder listings findFile and FolderFinder have taken since the
// program started: the costly step of a look-up that misses.
std::int64_t folderListingsTaken();
