#pragma once
#include "module.hpp"

namespace quorvel::shell {

/// The "fs" module: read_text_file, write_text_file and write_file, confined to the file scope.
Module fsModule();

}  // namespace quorvel::shell
