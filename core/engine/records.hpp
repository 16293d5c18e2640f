#pragma once

// The records the analysis reads: one chain's header, specification and rows, with every value
// already in its computational type. Documents from outside (project files, web storage) are
// read into these records by core/model, which decides how values of the wrong type are taken.
// Each record has a field table in engine/record_fields.hpp: a member added here goes there too.

#include <optional>
#include <string>
#include <vector>

#include "engine/number_or_na.hpp"

namespace quorvel {

struct ChainHeader {
  std::string projectName;
  std::string responsibleDesigners;
  std::string date;  // year-month-day
  std::string calculatedInterface;
  std::string axis = "Z";
  std::string interfaceId = "1";
  std::string documentCode;
  std::string version = "1.0";
  std::string notes;
};

struct Specification {
  NumberOrNA lowerLimit = -1.0;
  NumberOrNA upperLimit = 1.0;
  std::optional<double> gasketNominalGap;
  std::optional<double> gasketTolerance;
  std::optional<double> stackUpVariation;
  std::optional<double> gasketMinCompressionPct;
  std::optional<double> gasketMaxCompressionPct;
  std::string objectiveType = "limits";  // "limits" or "gasket-compression"
  std::optional<double> targetCpk = 1.5;
};

// One dimension of a chain. Lengths in millimetres, tolerances as ± half-widths.
struct ChainRow {
  std::string id;
  std::string itemType = "linear";  // "linear" or "shaft-hole"
  std::optional<double> no;
  std::string partCode;
  std::string description;
  std::string shaftPartCode;
  std::string shaftDescription;
  std::optional<double> nominalDim;
  std::optional<double> dimTolerance;
  std::optional<double> direction = 1.0;
  std::optional<double> cp = 1.0;
  std::optional<double> holeNominal;
  std::optional<double> holeTolerance;
  std::optional<double> holeCp = 1.0;
  std::optional<double> shaftNominal;
  std::optional<double> shaftTolerance;
  std::optional<double> shaftCp = 1.0;
  std::optional<std::string> shaftHoleAlign;  // pair rows: "left", "right" or "center"
  std::optional<std::string> shaftHoleOrder;  // pair rows: "hole-first" or "shaft-first"
};

struct ChainWorkingCopy {
  ChainHeader header;
  Specification specification;
  std::vector<ChainRow> chainRows;
};

}  // namespace quorvel
