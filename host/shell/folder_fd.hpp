#pragma once
// Opening a folder by a path that was checked, so that nothing swapped in after the check is
// followed: every later step works relative to the descriptor.
#include <filesystem>
#include <utility>

namespace quorvel::shell {

/// An owned file descriptor, closed with the object.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  /// Closes now and reports close()'s result: 0, or -1 with errno set.
  int close();

 private:
  int fd_ = -1;
};

/// Opens the folder at `folder`, an absolute path without "." or "..", for reading, refusing any
/// symbolic link on the way (errno ELOOP or ENOTDIR). Uses openat2 with RESOLVE_NO_SYMLINKS where
/// the kernel has it, else walks the path one name at a time with O_NOFOLLOW. An invalid
/// descriptor with errno set on failure.
UniqueFd openFolderNoFollow(const std::filesystem::path& folder);

/// The walk one name at a time, on its own: the fallback of openFolderNoFollow.
UniqueFd openFolderByNames(const std::filesystem::path& folder);

}  // namespace quorvel::shell
