/*
 * Builders of ChainRow records for the engine tests: linear rows, shaft-hole pairs, and the
 * three-row seed chain with an empty header and specification.
 */
#pragma once

#include "engine/records.hpp"

namespace quorvel::testing {

inline ChainRow linearRow(const std::string& id, double nominal, double tolerance,
                          double direction = 1) {
  ChainRow row;
  row.id = id;
  row.nominalDim = nominal;
  row.dimTolerance = tolerance;
  row.direction = direction;
  return row;
}

// Either nominal may be missing, which builds half a pair; the order is always hole-first.
inline ChainRow pairRow(const std::string& id, std::optional<double> hole, double holeTolerance,
                        std::optional<double> shaft, double shaftTolerance,
                        const std::string& align) {
  ChainRow row;
  row.id = id;
  row.itemType = "shaft-hole";
  row.holeNominal = hole;
  row.holeTolerance = holeTolerance;
  row.shaftNominal = shaft;
  row.shaftTolerance = shaftTolerance;
  row.shaftHoleAlign = align;
  row.shaftHoleOrder = "hole-first";
  return row;
}

// The three rows every new project starts with.
inline std::vector<ChainRow> seedRows() {
  // The seed chain is two linear rows pointing in opposite directions plus one centred pair.
  return {linearRow("r1", 8, 0.2, 1), linearRow("r2", 8.3, 0.05, -1),
          pairRow("r3", 3.4, 0.05, 3, 0.05, "center")};
}

inline ChainWorkingCopy seedCopy() {
  return {{}, {}, seedRows()};
}

}  // namespace quorvel::testing
