/*
 * Checks the label and value pairs the report builds from a chain header, a specification, an
 * analysis result and the outcome summary. The locale picks the labels, while values are formatted
 * with fixed decimals or "NA". The two helpers split a pair list into its labels and its values,
 * so each test compares both columns as whole ordered lists.
 */
#include "i18n/report_pairs.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvel {
namespace {

// Keeps the pairs' order, which the tests check as well as the texts.
std::vector<std::string> values(const std::vector<LabelValue>& pairs) {
  std::vector<std::string> out;
  for (const auto& p : pairs) out.push_back(p.value);
  return out;
}
std::vector<std::string> labels(const std::vector<LabelValue>& pairs) {
  std::vector<std::string> out;
  for (const auto& p : pairs) out.push_back(p.label);
  return out;
}

using Texts = std::vector<std::string>;

TEST(ReportPairs, ChainInfoKeepsHeaderTexts) {
  ChainHeader header;
  header.interfaceId = "7";
  header.axis = "X";
  header.calculatedInterface = "Cover gap";
  header.documentCode = "";
  header.responsibleDesigners = "Ada";
  header.version = "2.1";
  header.date = "2024-05-01";
  const auto pairs = chainInfoPairs(header, "en-US");
  EXPECT_EQ(labels(pairs),
            (Texts{"ID", "Axis", "Description", "Drawing No.", "Owner", "Version", "Date"}));
  // Header texts pass through unchanged: an empty drawing number stays empty rather than becoming
  // a placeholder, and the date is not reformatted.
  EXPECT_EQ(values(pairs), (Texts{"7", "X", "Cover gap", "", "Ada", "2.1", "2024-05-01"}));
  EXPECT_EQ(chainInfoPairs(header, "zh").front().label, "编号");
}

// Outside gasket mode only four pairs appear, even when gasket fields hold values.
TEST(ReportPairs, SpecificationInLimitsMode) {
  Specification spec;
  spec.lowerLimit = NumberOrNA::na();
  spec.upperLimit = 1.0;
  spec.targetCpk = std::nullopt;
  spec.gasketNominalGap = 3.0;  // ignored outside gasket mode
  const auto pairs = specificationPairs(spec, "en-US");
  EXPECT_EQ(labels(pairs), (Texts{"Target Mode", "LSL", "USL", "Target Cpk"}));
  // An NA limit and an absent target Cpk both print "NA"; limits take four decimals.
  EXPECT_EQ(values(pairs), (Texts{"Limits", "NA", "1.0000", "NA"}));
}

TEST(ReportPairs, SpecificationInGasketMode) {
  Specification spec;
  spec.objectiveType = "gasket-compression";
  spec.gasketNominalGap = 2.5;
  spec.gasketTolerance = -0.1;
  spec.gasketMinCompressionPct = 10.125;
  spec.gasketMaxCompressionPct = std::nullopt;
  spec.lowerLimit = 1.5;
  spec.upperLimit = 2.25;
  spec.targetCpk = 1.33;
  const auto pairs = specificationPairs(spec, "zh-CN");
  EXPECT_EQ(labels(pairs), (Texts{"目标模式", "垫片名义厚度", "垫片公差 (±)", "最小压缩 %",
                                  "最大压缩 %", "规格下限", "规格上限", "目标 Cpk"}));
  // Gasket mode puts four gasket rows between the mode and the limits. The tolerance is shown with
  // "±" and without its sign (-0.1 gives "±0.1000"), compression percentages take two decimals
  // (10.125 gives "10.13") and an absent one prints "NA".
  EXPECT_EQ(values(pairs),
            (Texts{"垫片压缩率", "2.5000", "±0.1000", "10.13", "NA", "1.5000", "2.2500", "1.33"}));
}

TEST(ReportPairs, CapabilityUsesTheEffectiveTarget) {
  AnalysisResult analysis;
  analysis.cp = 1.666;
  analysis.cpk = NumberOrNA::na();
  analysis.targetCpk = 1.5;
  const auto pairs = capabilityPairs(analysis, "zh-CN");
  ASSERT_EQ(pairs.size(), 3u);
  // Cp and Cpk take two decimals (1.666 gives "1.67") and carry their formula hints; the target
  // Cpk row has a localised label and no hint.
  EXPECT_EQ(pairs[0], (CapabilityPair{"Cp", "1.67", "(USL−LSL)/6σ"}));
  EXPECT_EQ(pairs[1], (CapabilityPair{"Cpk", "NA", "min((USL−μ)/3σ, (μ−LSL)/3σ)"}));
  EXPECT_EQ(pairs[2], (CapabilityPair{"目标 Cpk", "1.50", std::nullopt}));
}

TEST(ReportPairs, OutcomeSummaryAddsCompressionOnlyInGasketMode) {
  AnalysisResult analysis;
  analysis.nominalGap = 0.25;
  analysis.worstCaseTolerance = 0.35;
  analysis.rssTolerance = std::sqrt(0.0125);
  analysis.gasketCompressionMinPct = 12.5;
  analysis.gasketCompressionMidPct = NumberOrNA::na();
  analysis.gasketCompressionMaxPct = 30.005;
  Specification limits;
  Specification gasket;
  gasket.objectiveType = "gasket-compression";

  // With no locale the labels come out in English, and the nominal label carries "(μ)".
  const auto plain = outcomeSummaryPairs(analysis, limits, std::nullopt);
  EXPECT_EQ(labels(plain), (Texts{"Nominal Result (μ)", "Worst-case Tolerance",
                                  "RSS Statistical Tolerance (σ total)"}));
  // The RSS value sqrt(0.0125), about 0.11180, prints as "±0.1118".
  EXPECT_EQ(values(plain), (Texts{"0.2500", "±0.3500", "±0.1118"}));

  // plainLabels drops the "(μ)"; the gasket objective adds the three compression rows, where
  // 30.005 prints as "30.00".
  const auto withGasket = outcomeSummaryPairs(analysis, gasket, "en-US", {.plainLabels = true});
  EXPECT_EQ(labels(withGasket),
            (Texts{"Nominal Result", "Worst-case Tolerance", "RSS Statistical Tolerance (σ total)",
                   "Compression % (Min)", "Compression % (Median)", "Compression % (Max)"}));
  EXPECT_EQ(values(withGasket), (Texts{"0.2500", "±0.3500", "±0.1118", "12.50", "NA", "30.00"}));
}

}  // namespace
}  // namespace quorvel
