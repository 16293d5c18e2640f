#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "shell/atomic_file.hpp"
#include "shell/module.hpp"

namespace quorvel::shell {

/// The largest file read_text_file reads: the largest project file the page reads and writes
/// (kMaxProjectFileBytes of core/model/project_limits.hpp; a host test holds the two together).
inline constexpr std::size_t kMaxReadBytes = std::size_t{128} << 20;

/// Replaces a whole file with `bytes`; throws with the reason on failure. Runs on a pool thread.
using FileWriter = std::function<void(const std::filesystem::path& path, std::string_view bytes)>;

/// The "fs" module: read_text_file, write_text_file and write_file, confined to the file scope; a
/// path that is relative or holds a NUL byte is refused.
/// Every command runs on the async task pool, one at a time in the order they came (a read after
/// a write sees what was written), so neither a large file nor a slow disk stalls the window; each
/// is answered on the main loop. Writes go through `write`.
Module fsModule(FileWriter write = writeWholeFileAtomically);

/// Blocks until every command that an fs module has taken so far has finished.
void waitForFileWrites();

}  // namespace quorvel::shell
