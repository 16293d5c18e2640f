#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "visuals/chart_svg.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals_chains.hpp"
#include "visuals_fixtures.hpp"

namespace quorvel {
namespace {

constexpr const char* kFixture = "ordinary-drawings.txt";
constexpr std::string_view kHeading = "## ";

// Every drawing of the ordinary chains, by "name, locale, kind", in a stable order.
std::map<std::string, std::string> ordinaryDrawings() {
  std::map<std::string, std::string> drawings;
  const auto add = [&](const testing::ChainCase& chain, const std::string& locale) {
    const std::string key = chain.name + ", " + locale;
    if (const auto diagram = renderChainDiagramMarkup(testing::diagramInputOf(chain, locale))) {
      drawings[key + ", diagram"] = *diagram;
    }
    const ChartAnalysis analysis = testing::chartAnalysisOf(chain);
    const Specification& spec = chain.specification;
    if (const auto chart =
            renderDistributionChartSvg(analysis, spec.lowerLimit, spec.upperLimit, locale)) {
      drawings[key + ", chart"] = *chart;
    }
  };
  // The language changes the sum's and the caption's words only: the seed chain in both.
  for (const std::string locale : {"en-US", "zh-CN"}) add(testing::seedCase(locale), locale);
  for (const testing::ChainCase& chain : testing::ordinaryChains()) add(chain, "en-US");
  return drawings;
}

std::string fixtureText(const std::map<std::string, std::string>& drawings) {
  std::string text;
  for (const auto& [key, drawing] : drawings) {
    text.append(kHeading).append(key).append("\n").append(drawing).append("\n");
  }
  return text;
}

std::map<std::string, std::string> parseFixture(const std::string& text) {
  std::map<std::string, std::string> drawings;
  std::istringstream in(text);
  std::string line;
  std::string key;
  while (std::getline(in, line)) {
    if (line.rfind(kHeading, 0) == 0) {
      key = line.substr(kHeading.size());
      drawings[key];
    } else if (!key.empty()) {
      std::string& drawing = drawings[key];
      if (!drawing.empty()) drawing += '\n';
      drawing += line;
    }
  }
  return drawings;
}

// The drawings of ordinary chains, whose texts stand clear of each other, are written exactly as
// they were before labels were ever moved.
TEST(OrdinaryDrawings, AreWrittenAsBefore) {
  const std::map<std::string, std::string> drawings = ordinaryDrawings();
  const std::map<std::string, std::string> expected = parseFixture(testing::readFixture(kFixture));
  EXPECT_EQ(drawings.size(), 14u);
  bool same = true;
  for (const auto& [key, drawing] : drawings) {
    const auto found = expected.find(key);
    const bool matches = found != expected.end() && found->second == drawing;
    EXPECT_TRUE(matches) << key << " differs";
    same = same && matches;
  }
  if (!same) std::ofstream(::testing::TempDir() + kFixture) << fixtureText(drawings);
  EXPECT_TRUE(same) << "this run's drawings are in " << ::testing::TempDir() << kFixture;
}

}  // namespace
}  // namespace quorvel
