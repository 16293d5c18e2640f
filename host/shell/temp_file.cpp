#include "shell/temp_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "shell/random_hex.hpp"

namespace quorvel::shell {
namespace {

constexpr std::string_view kPrefix = ".quorvel-";
constexpr std::string_view kSuffix = ".tmp";
constexpr size_t kRandomBytes = 6;  // 12 digits

[[noreturn]] void throwErrno() {
  throw std::system_error(errno, std::generic_category());
}

std::string newTemporaryName() {
  return std::string(kPrefix) + randomHex(kRandomBytes) + std::string(kSuffix);
}

// Unnamed files are linked in through /proc; without it they could never get a name.
bool canLinkUnnamedFiles() {
  return ::access("/proc/self/fd", X_OK) == 0;
}

}  // namespace

bool isTemporaryName(std::string_view name) {
  const size_t digits = 2 * kRandomBytes;
  if (name.size() != kPrefix.size() + digits + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return false;
  return name.substr(kPrefix.size(), digits).find_first_not_of("0123456789abcdef") ==
         std::string_view::npos;
}

void removeStaleTemporaries(int folder) {
  const int listingFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listingFd < 0) return;
  DIR* listing = ::fdopendir(listingFd);
  if (listing == nullptr) {
    ::close(listingFd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (!isTemporaryName(entry->d_name)) continue;
    UniqueFd file(::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // A lock we can take is held by no write: the writer is gone.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(listing);
}

TempFile::TempFile(int folder, mode_t mode) : folder_(folder) {
  if (canLinkUnnamedFiles()) {
    fd_ = UniqueFd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    // EISDIR, EOPNOTSUPP and the like: this file system has no unnamed files.
    if (!fd_ && (errno == EACCES || errno == EROFS)) throwErrno();
  }
  while (!fd_) {
    name_ = newTemporaryName();
    fd_ = UniqueFd(::openat(folder, name_.c_str(),
                            O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd_ && errno != EEXIST) {
      name_.clear();
      throwErrno();
    }
  }
  if (::flock(fd_.get(), LOCK_EX) != 0) throwErrno();
}

TempFile::~TempFile() {
  fd_.close();
  if (!name_.empty() && !placed_) ::unlinkat(folder_, name_.c_str(), 0);
}

void TempFile::giveName() {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
  for (;;) {
    std::string name = newTemporaryName();
    if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = std::move(name);
      return;
    }
    if (errno != EEXIST) throwErrno();
  }
}

void TempFile::replace(const std::string& name) {
  if (name_.empty()) giveName();
  // Renamed while still locked, so a cleaner never takes it for a stale one. The bytes were
  // flushed before, so closing afterwards has nothing left to report.
  if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) throwErrno();
  placed_ = true;
  fd_.close();
}

}  // namespace quorvel::shell
