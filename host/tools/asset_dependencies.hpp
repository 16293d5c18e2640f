#pragma once

#include <filesystem>
#include <string>

namespace quorvel::host::tools {

// A dependency file in the make syntax compilers write: `target` depends on `root` and on every
// folder and regular file below it. The folders count because the page's file names change from
// build to build: a file added, removed or renamed changes the time of its folder, and no list of
// names known beforehand would see it. Throws std::runtime_error when the folder cannot be read.
std::string folderDependencyFile(const std::filesystem::path& target,
                                 const std::filesystem::path& root);

}  // namespace quorvel::host::tools
