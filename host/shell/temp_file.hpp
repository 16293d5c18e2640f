#pragma once
// The temporary file a whole-file write goes through, made in the target's folder.
#include <sys/types.h>

#include <string>
#include <string_view>

#include "shell/folder_fd.hpp"

namespace quorvel::shell {

/// Whether `name` is one of our temporary names: ".quorvel-" + 12 hexadecimal digits + ".tmp",
/// the same length whatever the target's name, so a name the system takes always has room.
bool isTemporaryName(std::string_view name);

/// Removes the temporaries in `folder` that no write holds any more (a write that was killed
/// leaves its file behind); a write holds its temporary locked until it is renamed or removed.
void removeStaleTemporaries(int folder);

/// A new file in a folder, locked for as long as it lives. Without a name where the file system
/// allows it (O_TMPFILE), so a write that is killed leaves nothing; else under a temporary name,
/// removed again unless the file was put in place.
class TempFile {
 public:
  /// Throws std::system_error with the errno of the failure.
  TempFile(int folder, mode_t mode);
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  int fd() const { return fd_.get(); }

  /// Renames the file over `name` in the folder, in one step for readers, and closes it. Throws
  /// std::system_error with the errno of the failure; the file is then removed.
  void replace(const std::string& name);

 private:
  void giveName();

  int folder_;
  UniqueFd fd_;
  std::string name_;  // empty while the file has no name
  bool placed_ = false;
};

}  // namespace quorvel::shell
