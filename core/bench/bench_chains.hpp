#pragma once

// The chains the benchmarks run on; web/bench/analyze-chain.mjs builds the same ones as page
// records.

#include <string>

#include "engine/records.hpp"

namespace quorvel::bench {

// Row ids as the page makes them: 36-character UUID texts, too long for the short-string buffer.
inline std::string uuidOf(std::size_t i) {
  std::string digits = std::to_string(i);
  return "6f1c2a9e-4b7d-4c1e-9a3f-" + std::string(12 - digits.size(), '0') + digits;
}

inline ChainWorkingCopy chainOf(std::size_t rowCount) {
  ChainWorkingCopy copy;
  for (std::size_t i = 0; i < rowCount; ++i) {
    ChainRow row;
    row.id = uuidOf(i);
    if (i % 3 == 2) {
      row.itemType = "shaft-hole";
      row.holeNominal = 3.4;
      row.holeTolerance = 0.05;
      row.shaftNominal = 3;
      row.shaftTolerance = 0.05;
      row.shaftHoleAlign = "center";
    } else {
      row.nominalDim = 8 + 0.1 * static_cast<double>(i % 7);
      row.dimTolerance = 0.05;
      row.direction = i % 2 == 0 ? 1 : -1;
    }
    copy.chainRows.push_back(row);
  }
  return copy;
}

}  // namespace quorvel::bench
