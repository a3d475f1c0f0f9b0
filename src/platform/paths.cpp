/*
 * Resolves scenario folder strings under the program folder and finds files by name, trying the
 * exact spelling before an ASCII case-insensitive match. findFile lists the folder again on every
 * miss. FolderFinder keeps each folder's listing in listings_ for as long as it lives, so files
 * added or removed afterwards go unseen. Both list through listFolder, which counts each listing
 * in a file-wide counter.
 */
#include "platform/paths.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/program_folder.h"
#include "platform/text_encoding.h"

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string asciiLowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), asciiLower);
  return lower;
}

std::int64_t listingsTaken = 0;

// A folder that cannot be read lists as empty.
FolderFinder::Listing listFolder(const std::filesystem::path& folder) {
  ++listingsTaken;
  FolderFinder::Listing listing;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const auto& path = it->path();
    const std::string name = path.filename().string();
    listing.exact.emplace(name, path);
    // Several spellings of one name: the smallest path, so every run takes the same one.
    auto [at, added] = listing.folded.emplace(asciiLowerCase(name), path);
    if (!added && path < at->second) at->second = path;
  }
  return listing;
}

std::optional<std::filesystem::path> foldedMatch(const FolderFinder::Listing& listing, std::string_view name) {
  const auto at = listing.folded.find(asciiLowerCase(name));
  if (at == listing.folded.end()) return std::nullopt;
  return at->second;
}

}  // namespace

std::optional<std::filesystem::path> confinedFolder(std::string_view stored) {
  // A colon or NUL anywhere is refused before the string is split, so no part can carry a drive.
  if (stored.find(':') != std::string_view::npos || stored.find('\0') != std::string_view::npos) return std::nullopt;
  // Two leading separators of either kind mark a network root; a single leading separator is the
  // usual form.
  if (stored.size() >= 2 && isSeparator(stored[0]) && isSeparator(stored[1])) return std::nullopt;

  std::filesystem::path result = programFolder();
  std::size_t i = 0;
  while (i < stored.size()) {
    std::size_t end = i;
    while (end < stored.size() && !isSeparator(stored[end])) ++end;
    const std::string_view part = stored.substr(i, end - i);
    if (part == "..") return std::nullopt;
    // Empty parts and "." parts are skipped, so "/default//map/" gives the program folder's
    // default/map; each kept part is converted from Windows-1252 before it is joined.
    if (!part.empty() && part != ".") result /= cp1252ToUtf8(part);
    // Steps over the separator; after the last part this passes the size and ends the loop.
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
  // One check of the exact name comes before the costly listing.
  if (isRegularFile(exact)) return exact;
  return foldedMatch(listFolder(folder), name);
}

std::optional<std::filesystem::path> FolderFinder::find(const std::filesystem::path& folder, std::string_view name) {
  if (!isBareFileName(name)) return std::nullopt;
  auto at = listings_.find(folder);
  if (at == listings_.end()) at = listings_.emplace(folder, listFolder(folder)).first;
  const Listing& listing = at->second;
  // The exact name is looked up in the cached listing, not on disk.
  if (const auto exact = listing.exact.find(name); exact != listing.exact.end()) return exact->second;
  return foldedMatch(listing, name);
}

std::int64_t folderListingsTaken() { return listingsTaken; }
