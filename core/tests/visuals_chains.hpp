#pragma once

// Chains whose drawings the label tests look at: ordinary ones, whose drawings must not change
// while their texts stand clear of each other, and crowded ones, whose texts met or left the
// drawing where the plain positions put them.

#include <string>
#include <utility>
#include <vector>

#include "engine/analysis.hpp"
#include "engine/records.hpp"
#include "model/defaults.hpp"
#include "model/engine_records.hpp"
#include "model_fixtures.hpp"
#include "visuals/chart_geometry.hpp"
#include "visuals/diagram_drawing.hpp"

namespace quorvel::testing {

struct ChainCase {
  std::string name;
  std::vector<ChainRow> rows;
  Specification specification;
};

inline ChainRow caseLinear(double no, double nominal, double tolerance, double direction = 1,
                           const std::string& partCode = "") {
  ChainRow row;
  row.id = "row-" + std::to_string(static_cast<int>(no));
  row.no = no;
  row.partCode = partCode;
  row.nominalDim = nominal;
  row.dimTolerance = tolerance;
  row.direction = direction;
  return row;
}

inline ChainRow casePair(double no, const std::string& partCode, double hole, double shaft,
                         const std::string& align, const std::string& order = "hole-first") {
  ChainRow row;
  row.id = "pair-" + std::to_string(static_cast<int>(no));
  row.itemType = "shaft-hole";
  row.no = no;
  row.partCode = partCode;
  row.holeNominal = hole;
  row.holeTolerance = 0.02;
  row.shaftNominal = shaft;
  row.shaftTolerance = 0.02;
  row.shaftHoleAlign = align;
  row.shaftHoleOrder = order;
  return row;
}

inline Specification caseLimits(NumberOrNA lower, NumberOrNA upper) {
  Specification specification;
  specification.lowerLimit = lower;
  specification.upperLimit = upper;
  return specification;
}

// The seed chain of a new project, as the store holds it.
inline ChainCase seedCase(const std::string& locale) {
  CountingRandomSource random;
  return {"seed", readChainRows(seedChainRows(locale, random)),
          readSpecification(defaultSpecification())};
}

// Chains whose texts stand clear of each other and inside the drawing where the plain positions
// put them (the seed chain is added per language).
inline std::vector<ChainCase> ordinaryChains() {
  const NumberOrNA na = NumberOrNA::na();
  return {
      {"two rows", {caseLinear(1, 10, 0.1), caseLinear(2, 4, 0.05, -1)}, caseLimits(5, 7)},
      {"pair then rows",
       {casePair(1, "H", 10, 9.5, "right"), caseLinear(2, 5, 0.05), caseLinear(3, 3, 0.05)},
       caseLimits(7, 9)},
      {"six rows",
       {caseLinear(1, 30, 0.1, 1, "BASE"), caseLinear(2, 8, 0.05, -1), caseLinear(3, 6, 0.05, -1),
        caseLinear(4, 5, 0.02, -1), caseLinear(5, 4, 0.02), caseLinear(6, 3, 0.02, -1)},
       caseLimits(9, 15)},
      {"two pairs",
       {caseLinear(1, 30, 0.1), caseLinear(2, 20, 0.05, -1), casePair(3, "B1", 6, 5.9, "left"),
        caseLinear(4, 5, 0.05), casePair(5, "B2", 4, 3.96, "center"), caseLinear(6, 20, 0.05)},
       caseLimits(NumberOrNA::na(), NumberOrNA::na())},
      {"one limit", {caseLinear(1, 10, 0.1), caseLinear(2, 2, 0.1, -1)}, caseLimits(na, 8.4)},
  };
}

// Chains whose texts overprinted or were cut at the drawing's edge where the plain positions
// put them.
inline std::vector<ChainCase> crowdedChains() {
  Specification gasket = caseLimits(2.03, 2.79);
  gasket.objectiveType = "gasket-compression";
  gasket.gasketNominalGap = 3;
  gasket.gasketTolerance = 0.1;
  gasket.gasketMinCompressionPct = 10;
  gasket.gasketMaxCompressionPct = 30;
  std::vector<ChainRow> narrowBlocks;
  for (int i = 1; i <= 24; ++i) {
    narrowBlocks.push_back(caseLinear(i, 0.5 + 0.125 * (i % 5), 0.01, i % 7 == 0 ? -1 : 1));
  }
  return {
      // "LL 10.300" over "UL 11.200"; blocks too narrow for their labels.
      {"gap in a 50 mm chain",
       {caseLinear(1, 50, 0.15), caseLinear(2, 12, 0.1, -1), caseLinear(3, 8.5, 0.05, -1),
        caseLinear(4, 10, 0.05, -1), caseLinear(5, 4.5, 0.05, -1), caseLinear(6, 4.25, 0.05, -1)},
       caseLimits(10.3, 11.2)},
      // The right-most pair's label cut at the edge, the limits over each other.
      {"three pairs",
       {casePair(1, "H0", 10, 9.9, "left"), casePair(2, "H1", 8, 7.96, "right"),
        casePair(3, "H2", 12, 11.9, "center")},
       caseLimits(-0.1, 0.2)},
      // The sum label cut at the left edge.
      {"sum at the left edge",
       {casePair(1, "H2", 12, 11.9, "right"), casePair(2, "H3", 12, 11.96, "right"),
        caseLinear(3, 0.09, 0.01, -1)},
       caseLimits(-0.05, 0.05)},
      // The chart's limits over each other and its capability labels over each other.
      {"mean far from the limits",
       {caseLinear(1, 10.5288, 0.02), caseLinear(2, 10, 0.02, -1)},
       caseLimits(-0.05, 0.05)},
      // The chart's limit labels cut at both edges.
      {"gasket", {caseLinear(1, 20, 0.03), caseLinear(2, 17.6, 0.02, -1)}, gasket},
      {"many narrow blocks", narrowBlocks, caseLimits(10, 11)},
      // A pair's label cut at the right edge.
      {"pair at the right edge",
       {casePair(1, "B1", 20, 19.9, "left"), caseLinear(2, 12, 0.05),
        casePair(3, "B2", 8, 7.95, "center"), caseLinear(4, 6, 0.05, -1)},
       caseLimits(NumberOrNA::na(), NumberOrNA::na())},
      {"long part codes",
       {caseLinear(1, 4, 0.05, 1, "HOUSING-FRONT-FLANGE-0001"),
        caseLinear(2, 3, 0.05, 1, "\u8f74\u627f\u5ea7\u7aef\u9762\u5230\u58f3\u4f53"),
        casePair(3, "BEARING-SEAT-BORE-AND-SHAFT-JOURNAL-0002", 30, 29.9, "right"),
        caseLinear(4, 1, 0.05, -1, "SPACER")},
       caseLimits(6.5, 7.5)},
  };
}

inline ChainDiagramInput diagramInputOf(const ChainCase& chain, const std::string& locale) {
  const ChainWorkingCopy copy{{}, chain.specification, chain.rows};
  return {chain.rows, chain.specification, diagramAnalysis(analyzeChain(copy)), locale};
}

inline ChartAnalysis chartAnalysisOf(const ChainCase& chain) {
  const ChainWorkingCopy copy{{}, chain.specification, chain.rows};
  return chartAnalysis(analyzeChain(copy));
}

}  // namespace quorvel::testing
