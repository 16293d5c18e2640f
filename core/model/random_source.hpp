#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvel {

// Where random identifiers come from. Natively a generator seeded from the system; the
// WebAssembly module draws from the browser's crypto; tests pass a fixed sequence.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void fill(std::span<std::uint8_t> bytes) = 0;
};

// A generator seeded once per thread from std::random_device. Not for the WebAssembly module.
RandomSource& systemRandomSource();

// A random version 4 UUID in its 36-character lower-case text form.
std::string newId(RandomSource& random);

}  // namespace quorvel
