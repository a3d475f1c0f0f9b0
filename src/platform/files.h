#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// True for an existing regular file (or a link to one).
bool fileExists(const std::filesystem::path& path);

// The whole file as bytes. Throws PlatformError when it cannot be read.
std::string readFileBytes(const std::filesystem::path& path);

// Replaces the file in one step: the bytes go to a new file in the same
// folder, are flushed to disk and then renamed over the target, so a failure
// at any point leaves the old file as it was. Throws PlatformError on failure.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
