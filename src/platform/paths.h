#pragma once

#include <filesystem>
#include <optional>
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
