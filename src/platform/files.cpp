#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "platform/errors.h"

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw PlatformError(what + " " + path.string() + ": " + std::strerror(error));
}

[[noreturn]] void notARegularFile(const std::filesystem::path& path) {
  throw PlatformError("Cannot open " + path.string() + ": not a regular file");
}

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("Cannot write", path, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Makes the rename itself durable; a folder that cannot be synced is no reason
// to report a save that has already happened as failed.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a save writes: a symbolic link is followed to the file it names,
// so that the link stays and its file gets the bytes. A link that leads
// nowhere yet names the file to create.
std::filesystem::path linkedFile(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(at, error)) return at;
    const std::filesystem::path to = std::filesystem::read_symlink(at, error);
    if (error) fail("Cannot follow", at, error.value());
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  fail("Cannot follow", path, ELOOP);
}

// A file marked read-only is kept even from a user the system would let
// write it anyway. The refusal names the file as the player chose it.
void refuseReadOnly(const std::filesystem::path& path, const struct stat& status,
                    const std::filesystem::path& chosen) {
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) fail("Cannot replace", chosen, EACCES);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) fail("Cannot replace", chosen, errno);
}

}  // namespace

bool fileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool noSuchFile(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool nameTaken(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::string readFileBytes(const std::filesystem::path& path, std::size_t largest) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) fail("Cannot open", path, errno);
  // Opening a pipe would wait for a writer, and a device may never end.
  if (!S_ISREG(status.st_mode)) notARegularFile(path);
  // Without blocking, in case a pipe took the file's place meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail("Cannot open", path, errno);
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    fail("Cannot read", path, error);
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    notARegularFile(path);
  }
  if (static_cast<std::uintmax_t>(status.st_size) > largest) {
    ::close(fd);
    throw PlatformError("Cannot read " + path.string() + ": the file holds " + std::to_string(status.st_size) +
                        " bytes, more than the " + std::to_string(largest) + " it may hold");
  }
  // The size is known, so the whole file comes in one read into a buffer of
  // that size; a file that shrank meanwhile ends at the first empty read.
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      fail("Cannot read", path, error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

void writeFileAtomically(const std::filesystem::path& given, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path = linkedFile(given);
  struct stat old {};
  const bool replaces = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replaces) refuseReadOnly(path, old, given);
  const auto folder = path.parent_path();
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // A short name of its own: the chosen name with more on its end could
    // pass the longest name the system allows.
    temporary = folder / (".varnholt-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) fail("Cannot create", given, errno);
  }
  if (fd < 0) fail("Cannot create", given, EEXIST);

  try {
    // The player knows the file by the name they chose; the new file beside
    // it is ours, so every failure names the chosen one.
    if (replaces && ::fchmod(fd, old.st_mode & 0777) != 0) fail("Cannot set the permissions of", given, errno);
    writeAll(fd, bytes, given);
    if (::fsync(fd) != 0) fail("Cannot flush", given, errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) fail("Cannot close", given, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail("Cannot replace", given, errno);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  syncFolder(folder);
}
