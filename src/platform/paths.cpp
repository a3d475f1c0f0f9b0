#include "platform/paths.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/program_folder.h"
#include "platform/text_encoding.h"

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> confinedFolder(std::string_view stored) {
  if (stored.find(':') != std::string_view::npos || stored.find('\0') != std::string_view::npos) return std::nullopt;
  if (stored.size() >= 2 && isSeparator(stored[0]) && isSeparator(stored[1])) return std::nullopt;

  std::filesystem::path result = programFolder();
  std::size_t i = 0;
  while (i < stored.size()) {
    std::size_t end = i;
    while (end < stored.size() && !isSeparator(stored[end])) ++end;
    const std::string_view part = stored.substr(i, end - i);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") result /= cp1252ToUtf8(part);
    i = end + 1;
  }
  return result;
}

bool isBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return isSeparator(c) || c == ':' || c == '\0'; });
}

std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name) {
  if (!isBareFileName(name)) return std::nullopt;
  const auto exact = folder / std::string(name);
  if (isRegularFile(exact)) return exact;

  std::vector<std::filesystem::path> matches;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto& entry = it->path();
    if (equalIgnoringAsciiCase(entry.filename().string(), name) && isRegularFile(entry)) matches.push_back(entry);
  }
  if (matches.empty()) return std::nullopt;
  // Several spellings of one name: take the same one on every run.
  return *std::min_element(matches.begin(), matches.end());
}
