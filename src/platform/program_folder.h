#pragma once

#include <filesystem>

// The folder of the executable: graphics sets, sounds and scenarios are
// looked for under it.
std::filesystem::path programFolder();

// Tests point the program at a folder of their own.
void setProgramFolder(const std::filesystem::path& folder);
