/*
 * Shared test helpers: fixed timestamps, a random source that counts, a check for a lower-case v4
 * UUID and a short wrapper over Json::parse.
 */
#pragma once

#include <cstdint>
#include <regex>
#include <string>

#include "model/json.hpp"
#include "model/random_source.hpp"

namespace quorvel::testing {

inline constexpr const char* kNow = "2026-12-14T13:13:24.123Z";
inline constexpr const char* kLater = "2027-01-02T08:00:00.000Z";

// Bytes 0, 1, 2, … so that every id is new and a run repeats exactly.
class CountingRandomSource final : public RandomSource {
 public:
  // Each call continues where the last one stopped, so two ids from one source differ. The counter
  // is 8-bit and wraps from 255 to 0, so the bytes repeat every 256, which is every 16 ids.
  void fill(std::span<std::uint8_t> bytes) override {
    for (std::uint8_t& byte : bytes) byte = next_++;
  }

 private:
  // Starts at 0, so a fresh source always gives the same first id.
  std::uint8_t next_ = 0;
};

// regex_match needs the whole text to match: lower-case hex only, version nibble 4 and variant
// nibble 8, 9, a or b. Static, so the pattern is built once.
inline bool isUuidV4(const std::string& text) {
  static const std::regex kForm(
      "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  return std::regex_match(text, kForm);
}

inline Json parse(const char* text) {
  return Json::parse(text);
}

}  // namespace quorvel::testing
