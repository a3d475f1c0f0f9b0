/*
 * Moves each byte by the fixed key in place, tells a scrambled image from a plain one by its first
 * byte that is not a blank or tab, and rewrites a whole file in its other form.
 */
#include "scenario_file/file_scrambler.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/frontend.h"

void scrambleBytes(std::span<char> bytes) {
  for (char& c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Below the key the key is added, otherwise it is subtracted: with key 128, 0x31 becomes 0xB1,
    // and 0xB1 becomes 0x31 again.
    c = static_cast<char>(b < kScrambleKey ? b + kScrambleKey : b - kScrambleKey);
  }
}

bool isScrambledImage(std::string_view bytes) {
  for (const char c : bytes) {
    // Only spaces and tabs are skipped; the first other byte decides the answer alone.
    if (c == ' ' || c == '\t') continue;
    return !(c == '-' || (c >= '0' && c <= '9'));
  }
  return true;
}

bool scrambleFile(const std::filesystem::path& path) {
  if (!fileExists(path)) {
    frontend().message("Cancelled, error in encryption. argh.");
    return false;
  }
  std::string bytes = readFileBytes(path);
  if (bytes.empty()) throw PlatformError("Empty file " + path.string());
  scrambleBytes(bytes);
  writeFileAtomically(path, bytes);
  return true;
}
