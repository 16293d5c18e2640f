#pragma once
#include <cstddef>
#include <string>

namespace quorvel::shell {

/// `bytes` bytes from the system's random source as lower-case hexadecimal digits (twice as
/// many). Throws std::runtime_error when the system has none to give.
std::string randomHex(std::size_t bytes);

}  // namespace quorvel::shell
