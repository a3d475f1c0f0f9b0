#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

// True for an existing regular file (or a link to one).
bool fileExists(const std::filesystem::path& path);

// True when nothing at all is found under that name. A name that a folder
// one may not enter hides is not known to be missing.
bool noSuchFile(const std::filesystem::path& path);

// True when something already stands under the name itself: a file, a
// folder, or a link, also one that leads nowhere.
bool nameTaken(const std::filesystem::path& path);
// Whether the path names a folder, through any symbolic links.
bool isFolder(const std::filesystem::path& path);

// The whole file as bytes. Throws PlatformError, with the reason, when it
// cannot be read (also when it is a folder, a pipe or a device, which are
// never opened), or when it holds more than `largest` bytes: then before
// anything is read.
std::string readFileBytes(const std::filesystem::path& path,
                          std::size_t largest = std::numeric_limits<std::size_t>::max());

// Replaces the file in one step: the bytes go to a new file in the same
// folder, are flushed to disk and then renamed over the target, so a failure
// at any point leaves the old file as it was. A symbolic link is written
// through: the file it leads to is replaced, the link stays. The new file has
// the old one's permissions. A file nobody may write is not replaced. Throws
// PlatformError on failure; its text names `path`, never the new file.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
