#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace quorvel::host {

// The files the page may read and write: the home folder and everything below it, plus the
// files and folders the user picked or saved in a dialog during this run. Every path is
// resolved (".", "..", symbolic links) before it is compared; a file that does not exist yet
// is resolved through its parent folder, which must exist. Names under home that begin with
// "." (configuration and other hidden files) are outside the scope unless picked.
// Thread-safe.
class FileScope {
 public:
  explicit FileScope(std::filesystem::path home);

  // Records a path the user picked or saved in a dialog. A picked folder opens everything
  // below it; a picked file only itself.
  void allow(const std::filesystem::path& picked);

  // Whether file-system commands may touch `path`. Relative paths are never allowed.
  bool isAllowed(const std::filesystem::path& path) const;

  // The resolved form of `path` (see resolve) when file-system commands may touch it, else
  // nothing. The check holds for this form only: a command opens it without following links,
  // so a folder swapped for a link after the check is refused rather than followed.
  std::optional<std::filesystem::path> allowedTarget(const std::filesystem::path& path) const;

  // Whether `path` is a file the user picked or saved in a dialog during this run (the only
  // paths the system may open).
  bool isPicked(const std::filesystem::path& path) const;

  // The absolute, resolved form of `path`: symbolic links followed, "." and ".." removed. A
  // missing last component is kept as written below its resolved parent. Nothing when the
  // path is relative, holds a NUL byte, names no file or folder (ends in "." or ".."), or its
  // parent is missing.
  static std::optional<std::filesystem::path> resolve(const std::filesystem::path& path);

 private:
  std::filesystem::path home_;
  mutable std::mutex mutex_;
  std::set<std::filesystem::path> pickedFiles_;
  std::set<std::filesystem::path> pickedFolders_;
};

}  // namespace quorvel::host
