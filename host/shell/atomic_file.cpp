#include "atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvel::shell {
namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

mode_t modeForNewFile() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Closes a descriptor and removes the temporary file unless the write went through.
class TempFile {
 public:
  explicit TempFile(std::filesystem::path target)
      : path_(target.parent_path() / ("." + target.filename().string() + ".XXXXXX")) {
    std::string pattern = path_.string();
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) fail("cannot create a temporary file beside", target, errno);
    path_ = pattern;
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  void closeChecked() {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) fail("cannot write", path_, errno);
  }
  void commit() { committed_ = true; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool committed_ = false;
};

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("cannot write", path, errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void syncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename itself went through; a folder we cannot open stays as it is
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot read", path, errno);
  std::string bytes;
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      fail("cannot read", path, error);
    }
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  return bytes;
}

void writeWholeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) fail("cannot write", path, EISDIR);

  TempFile temp(path);
  writeAll(temp.fd(), bytes, path);
  const mode_t mode = exists ? (existing.st_mode & 07777) : modeForNewFile();
  if (::fchmod(temp.fd(), mode) != 0) fail("cannot write", path, errno);
  if (::fsync(temp.fd()) != 0) fail("cannot write", path, errno);
  temp.closeChecked();
  if (::rename(temp.path().c_str(), path.c_str()) != 0) fail("cannot write", path, errno);
  temp.commit();
  syncDirectory(path.parent_path());
}

}  // namespace quorvel::shell
