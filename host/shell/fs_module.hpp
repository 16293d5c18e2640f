#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "atomic_file.hpp"
#include "module.hpp"

namespace quorvel::shell {

/// Replaces a whole file with `bytes`; throws with the reason on failure. Runs on a pool thread.
using FileWriter = std::function<void(const std::filesystem::path& path, std::string_view bytes)>;

/// The "fs" module: read_text_file, write_text_file and write_file, confined to the file scope.
/// Reads are answered at once. Writes run on the async task pool through `write`, one at a time
/// in the order they came, so a multi-megabyte file never stalls the window; each is answered on
/// the main loop once the file is in place.
Module fsModule(FileWriter write = writeWholeFileAtomically);

/// Blocks until every write that an fs module has taken so far has finished.
void waitForFileWrites();

}  // namespace quorvel::shell
