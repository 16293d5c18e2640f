/*
 * Fills a buffer from getrandom and spells each byte as two lower-case hex digits, high half
 * first.
 */
#include "shell/random_hex.hpp"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace quorvel::shell {

std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  std::size_t filled = 0;
  while (filled < bytes) {
    const ssize_t got = ::getrandom(random.data() + filled, bytes - filled, 0);
    if (got < 0) {
      // Short reads and interrupted calls loop on the bytes still missing.
      if (errno == EINTR) continue;
      throw std::runtime_error("no random bytes from the system");
    }
    filled += static_cast<std::size_t>(got);
  }
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes * 2);
  for (const unsigned char byte : random) {
    // Byte 167 gives kDigits[10] = 'a', then kDigits[7] = '7'.
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

}  // namespace quorvel::shell
