/*
 * Reads and replaces whole files through a descriptor of the parent folder, opening the last name
 * without following links, and turns each failure into a std::runtime_error "<what> <path>:
 * <reason>". A read opens without blocking, checks that the file is regular and within the byte
 * limit, then reads it in 64 KiB chunks. A write checks the target and folder for type and write
 * access, clears stale temporaries, writes and flushes a TempFile, calls its replace with the
 * name, then flushes the folder.
 */
#include "shell/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "shell/folder_fd.hpp"
#include "shell/temp_file.hpp"

namespace quorvel::shell {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* what, const fs::path& path, const std::string& reason) {
  throw std::runtime_error(std::string(what) + " " + path.string() + ": " + reason);
}

// The system's reason, said plainly where the usual text would mislead.
std::string reasonFor(int error) {
  // ELOOP here comes from a link met where O_NOFOLLOW is in force, which the system's text would
  // describe as too many levels of links.
  if (error == ELOOP) return "a link appeared on the way";
  return std::strerror(error);
}

UniqueFd openParent(const char* what, const fs::path& path) {
  UniqueFd folder = openFolderNoFollow(path.parent_path());
  if (!folder) fail(what, path, reasonFor(errno));
  return folder;
}

mode_t modeForNewFile() {
  // The umask can only be read by setting it, so it is set to 0 and put straight back; with a
  // umask of 022 a new file gets 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Without any write bit, a file or folder counts as read-only even where we could write it.
bool isReadOnly(int folder, const char* name, const struct stat& info) {
  // faccessat with AT_EACCESS tests the effective user, so write bits that do not apply to this
  // process still make the file count as read-only.
  return (info.st_mode & 0222) == 0 || ::faccessat(folder, name, W_OK, AT_EACCESS) != 0;
}

void writeAll(int fd, std::string_view bytes, const fs::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // An interrupted call is retried; a short write drops only the bytes written and the loop
      // sends the rest.
      if (errno == EINTR) continue;
      fail("cannot write", path, reasonFor(errno));
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

std::string readAll(int fd, std::size_t maxBytes, const fs::path& path) {
  std::string bytes;
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      fail("cannot read", path, reasonFor(errno));
    }
    if (got == 0) return bytes;
    bytes.append(chunk.data(), static_cast<size_t>(got));
    // The size checked before reading can be out of date, so the bytes read are checked as well;
    // passing maxBytes fails like an oversized file.
    if (bytes.size() > maxBytes) break;  // grew while it was read
  }
  fail("cannot read", path, "the file is larger than " + std::to_string(maxBytes >> 20) + " MiB");
}

}  // namespace

std::string readRegularFile(const fs::path& path, std::size_t maxBytes) {
  const UniqueFd folder = openParent("cannot read", path);
  // Not blocking: opening a FIFO would otherwise wait for a writer.
  const UniqueFd file(::openat(folder.get(), path.filename().c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) fail("cannot read", path, errno == ELOOP ? "not a regular file" : reasonFor(errno));
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) fail("cannot read", path, reasonFor(errno));
  if (!S_ISREG(info.st_mode)) fail("cannot read", path, "not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    fail("cannot read", path, "the file is larger than " + std::to_string(maxBytes >> 20) + " MiB");
  ::fcntl(file.get(), F_SETFL, 0);
  return readAll(file.get(), maxBytes, path);
}

void writeWholeFileAtomically(const fs::path& path, std::string_view bytes) {
  const UniqueFd folder = openParent("cannot write", path);
  const std::string name = path.filename().string();

  struct stat existing {};
  const bool exists = ::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) fail("cannot write", path, reasonFor(errno));
  if (exists && !S_ISREG(existing.st_mode)) fail("cannot write", path, "not a regular file");
  if (exists && isReadOnly(folder.get(), name.c_str(), existing))
    fail("cannot write", path, "the file is read-only");
  struct stat folderInfo {};
  if (::fstat(folder.get(), &folderInfo) != 0) fail("cannot write", path, reasonFor(errno));
  if (isReadOnly(folder.get(), ".", folderInfo))
    fail("cannot write", path, "its folder is read-only");

  removeStaleTemporaries(folder.get());
  const mode_t mode = exists ? (existing.st_mode & 07777) : modeForNewFile();
  try {
    TempFile temp(folder.get(), mode);
    writeAll(temp.fd(), bytes, path);
    // fchmod sets the chosen bits regardless of the mode the temporary was created with, and fsync
    // puts the bytes on disk before the rename can expose them.
    if (::fchmod(temp.fd(), mode) != 0 || ::fsync(temp.fd()) != 0)
      fail("cannot write", path, reasonFor(errno));
    temp.replace(name);
  } catch (const std::system_error& error) {
    // EACCES and EROFS from the temporary file become the read-only folder text; any other code
    // keeps the system's reason, rethrown as std::runtime_error.
    const int code = error.code().value();
    fail("cannot write", path,
         code == EACCES || code == EROFS ? "its folder is read-only" : reasonFor(code));
  }
  ::fsync(folder.get());  // the rename went through; a folder that cannot be flushed stays so
}

}  // namespace quorvel::shell
