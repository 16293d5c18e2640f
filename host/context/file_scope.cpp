#include "context/file_scope.hpp"

#include <algorithm>
#include <system_error>

namespace quorvel::host {
namespace {

namespace fs = std::filesystem;

bool isWithin(const fs::path& path, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
         folder.end();
}

// Whether any name of `path` below `folder` starts with "." (hidden files and folders).
bool hasHiddenNameBelow(const fs::path& path, const fs::path& folder) {
  auto it = path.begin();
  for (auto base = folder.begin(); base != folder.end(); ++base) ++it;
  for (; it != path.end(); ++it) {
    if (it->native().starts_with('.')) return true;
  }
  return false;
}

}  // namespace

std::optional<fs::path> FileScope::resolve(const fs::path& path) {
  // The system reads a path only up to a NUL byte: the checked path would not be the one used.
  if (!path.is_absolute() || path.native().find('\0') != std::string::npos) return std::nullopt;
  std::error_code error;
  fs::path resolved = fs::canonical(path, error);
  if (!error) return resolved;

  // Only a path that does not exist yet is resolved through its parent. Anything else that
  // cannot be resolved (a dangling link, a loop, no access) is refused: a dangling link would
  // let a write create its target anywhere.
  const fs::file_status status = fs::symlink_status(path, error);
  if (status.type() != fs::file_type::not_found) return std::nullopt;
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  fs::path parent = fs::canonical(path.parent_path(), error);
  if (error || !fs::is_directory(parent, error)) return std::nullopt;
  return parent / name;
}

FileScope::FileScope(fs::path home) {
  std::error_code error;
  home_ = fs::canonical(home, error);
  if (error) home_ = home.lexically_normal();
}

void FileScope::allow(const fs::path& picked) {
  const std::optional<fs::path> resolved = resolve(picked);
  if (!resolved) return;
  std::error_code error;
  const bool folder = fs::is_directory(*resolved, error);
  std::lock_guard lock(mutex_);
  (folder ? pickedFolders_ : pickedFiles_).insert(*resolved);
}

bool FileScope::isAllowed(const fs::path& path) const {
  return allowedTarget(path).has_value();
}

std::optional<fs::path> FileScope::allowedTarget(const fs::path& path) const {
  std::optional<fs::path> resolved = resolve(path);
  if (!resolved) return std::nullopt;
  {
    std::lock_guard lock(mutex_);
    if (pickedFiles_.contains(*resolved)) return resolved;
    for (const fs::path& folder : pickedFolders_) {
      if (isWithin(*resolved, folder)) return resolved;
    }
  }
  if (!home_.empty() && isWithin(*resolved, home_) && !hasHiddenNameBelow(*resolved, home_))
    return resolved;
  return std::nullopt;
}

bool FileScope::isPicked(const fs::path& path) const {
  const std::optional<fs::path> resolved = resolve(path);
  if (!resolved) return false;
  std::lock_guard lock(mutex_);
  return pickedFiles_.contains(*resolved);
}

}  // namespace quorvel::host
