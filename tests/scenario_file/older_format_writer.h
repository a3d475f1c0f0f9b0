#pragma once

#include <cstdint>
#include <string>

// The plain text of `game` as a program of an older format version wrote it,
// laid out independently of the game's own writer. With versionLine false the
// file has no version line at all (the oldest files) and every field that
// came with a version is left out; `version` is then ignored.
std::string writeOlderScenario(int32_t version, bool versionLine = true);
