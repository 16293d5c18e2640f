#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::shell {

/// The file's bytes; throws std::runtime_error with the system's reason.
std::string readWholeFile(const std::filesystem::path& path);

/// Replaces the file's contents: the bytes go to a temporary file beside it, are flushed to disk
/// and then renamed over the target, so readers see the old or the new file, never a part.
/// An existing file keeps its permission bits; a new one gets the usual 0666 less the umask.
/// Throws std::runtime_error with the system's reason; the target is untouched on failure.
void writeWholeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quorvel::shell
