#pragma once

// Chains whose drawings the label tests look at.

#include <string>
#include <utility>
#include <vector>

#include "engine/analysis.hpp"
#include "engine/records.hpp"
#include "model/defaults.hpp"
#include "model/engine_records.hpp"
#include "model/json.hpp"
#include "model_fixtures.hpp"
#include "visuals/chart_geometry.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals_fixtures.hpp"

namespace quorvel::testing {

struct ChainCase {
  std::string name;
  std::vector<ChainRow> rows;
  Specification specification;
};

// The seed chain of a new project, as the store holds it.
inline ChainCase seedCase(const std::string& locale) {
  CountingRandomSource random;
  return {"seed", readChainRows(seedChainRows(locale, random)),
          readSpecification(defaultSpecification())};
}

// One group of label-chains.json, which the page's browser tests read too: "ordinary" chains
// whose texts stand clear of each other and inside the drawing where the plain positions put
// them (the seed chain is added per language), "crowded" ones whose texts overprinted or were
// cut at the drawing's edge there.
inline std::vector<ChainCase> labelChains(const char* group) {
  std::vector<ChainCase> chains;
  const Json document = Json::parse(readFixture("label-chains.json"));
  for (const Json& chain : document.at(group)) {
    // As the store completes rows and limits that a file leaves out.
    Json specification = chain.at("specification");
    for (const char* limit : {"lowerLimit", "upperLimit"}) {
      if (!specification.contains(limit)) specification[limit] = "NA";
    }
    chains.push_back({chain.at("name").get<std::string>(), readChainRows(chain.at("chainRows")),
                      readSpecification(specification)});
  }
  return chains;
}

inline std::vector<ChainCase> ordinaryChains() {
  return labelChains("ordinary");
}

inline std::vector<ChainCase> crowdedChains() {
  return labelChains("crowded");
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
