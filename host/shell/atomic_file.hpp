#pragma once
// Whole-file reads and crash-safe whole-file writes of paths that the file scope resolved. Both
// open the path without following any link, so a folder swapped for a link after the check is
// refused rather than followed.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::shell {

/// The bytes of the regular file at `path` (absolute, no links, no ".."). Throws
/// std::runtime_error "cannot read <path>: <reason>" for anything else (a FIFO, a device, a
/// folder), for a file larger than `maxBytes`, and with the system's reason on failure. Never
/// waits for a writer.
std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Replaces the contents of the regular file at `path` (absolute, no links, no ".."), or creates
/// it: the bytes go to a temporary file in the same folder (an unnamed one where the file system
/// allows it), are flushed to disk and then renamed over the target, so readers see the old or
/// the new file, never a part, and a killed write leaves nothing behind (or a temporary the next
/// write to the folder removes). An existing file keeps its permission bits; a new one gets the
/// usual 0666 less the umask.
/// Throws std::runtime_error "cannot write <path>: <reason>"; the target is untouched then. A
/// read-only file, or a file in a read-only folder (where no temporary file can be made), is
/// refused rather than written in place.
void writeWholeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quorvel::shell
