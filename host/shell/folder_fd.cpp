#include "shell/folder_fd.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel::shell {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

UniqueFd::~UniqueFd() {
  close();
}

int UniqueFd::close() {
  if (fd_ < 0) return 0;
  return ::close(std::exchange(fd_, -1));
}

namespace {

// An absolute path without "." or ".." names: the form that the file scope resolves to.
bool isPlainAbsolute(const std::filesystem::path& folder) {
  if (!folder.is_absolute()) return false;
  for (const auto& name : folder.relative_path())
    if (name == "." || name == "..") return false;
  return true;
}

}  // namespace

UniqueFd openFolderByNames(const std::filesystem::path& folder) {
  if (!isPlainAbsolute(folder)) {
    errno = EINVAL;
    return UniqueFd();
  }
  UniqueFd current(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  for (const auto& name : folder.relative_path()) {
    if (!current) return current;
    if (name.empty()) continue;  // a trailing separator
    // O_PATH opens a link itself rather than failing; O_DIRECTORY then refuses it.
    current = UniqueFd(
        ::openat(current.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  if (!current) return current;
  // The folder itself is opened for reading (listing, fsync) through the descriptor of its path.
  return UniqueFd(::openat(current.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

UniqueFd openFolderNoFollow(const std::filesystem::path& folder) {
  if (!isPlainAbsolute(folder)) {
    errno = EINVAL;
    return UniqueFd();
  }
  open_how how{};
  how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, folder.c_str(), &how, sizeof how);
  if (fd >= 0) return UniqueFd(static_cast<int>(fd));
  // An older kernel, or a sandbox that filters the call.
  if (errno == ENOSYS || errno == EPERM) return openFolderByNames(folder);
  return UniqueFd();
}

}  // namespace quorvel::shell
