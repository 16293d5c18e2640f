/*
 * Checks how a locale picks the report's language and string table, that both tables fill every
 * listed field, and how project names, row alignment, outcomes and their colours become report
 * texts. Each test walks a table of inputs against the texts expected for them, so the cases spell
 * out each helper's rules.
 */
#include "i18n/report_labels.hpp"

#include <gtest/gtest.h>

#include "i18n/report_strings.hpp"

namespace quorvel {
namespace {

// Only the exact spellings "zh" and "zh-CN" give Chinese; case matters, so "zh-cn" falls back to
// English, as do an empty and an absent locale.
TEST(ReportVocabulary, ChineseOnlyForZhAndZhCn) {
  const std::pair<std::optional<std::string_view>, bool> cases[] = {
      {"zh", true},     {"zh-CN", true}, {"zh-TW", false},      {"zh-cn", false},
      {"en-US", false}, {"", false},     {std::nullopt, false},
  };
  for (const auto& [locale, chinese] : cases) {
    EXPECT_EQ(reportLocale(locale), chinese ? "zh-CN" : "en-US");
    // Addresses are compared, so the same shared table object must be returned, not an equal copy.
    EXPECT_EQ(&getReportStrings(locale), chinese ? &chineseReportStrings : &englishReportStrings);
  }
  EXPECT_EQ(englishReportStrings.reportTitle, "Tolerance Analysis Report");
  EXPECT_EQ(chineseReportStrings.reportTitle, "公差分析报告");
  EXPECT_EQ(chineseReportStrings.alignCenter, "中心对齐");
}

TEST(ReportVocabulary, EveryFieldIsListedOnceAndFilledInBothLanguages) {
  // The count here and the static_assert below guard together: a member added to ReportStrings but
  // left out of reportStringsFields breaks the size check at compile time, and an entry dropped
  // from the list breaks this one.
  ASSERT_EQ(reportStringsFields.size(), 67u);
  EXPECT_EQ(reportStringsFields.front().name, "reportTitle");
  EXPECT_EQ(reportStringsFields.back().name, "noticeRowAt");
  static_assert(sizeof(ReportStrings) == 67 * sizeof(std::string_view));
  for (const auto& field : reportStringsFields) {
    EXPECT_FALSE((englishReportStrings.*field.member).empty()) << field.name;
    EXPECT_FALSE((chineseReportStrings.*field.member).empty()) << field.name;
  }
}

TEST(ReportLabels, ProjectDisplayName) {
  // Names of only whitespace, the ideographic space U+3000 included, give the localised untitled
  // name; other names lose outer spaces but keep inner ones.
  EXPECT_EQ(projectDisplayName("  \t", "en-US"), "Untitled Project");
  EXPECT_EQ(projectDisplayName("", "zh-CN"), "未命名项目");
  EXPECT_EQ(projectDisplayName("\u3000", "zh"), "未命名项目");
  EXPECT_EQ(projectDisplayName(" Gearbox ", "zh-CN"), "Gearbox");
  EXPECT_EQ(projectDisplayName("Two  words", std::nullopt), "Two  words");
}

TEST(ReportLabels, AlignmentLabel) {
  struct Case {
    std::optional<std::string> align;
    const char* english;
    const char* chinese;
  };
  // An absent alignment reads as right, and any value other than left or right, even an unknown
  // one, gets the centre label.
  const Case cases[] = {
      {std::nullopt, "Right align", "右边对齐"}, {"right", "Right align", "右边对齐"},
      {"left", "Left align", "左边对齐"},        {"center", "Float align", "中心对齐"},
      {"sideways", "Float align", "中心对齐"},
  };
  for (const auto& c : cases) {
    ChainRow row;
    row.itemType = "shaft-hole";
    row.shaftHoleAlign = c.align;
    EXPECT_EQ(alignmentLabel(row, "en-US"), c.english);
    EXPECT_EQ(alignmentLabel(row, "zh-CN"), c.chinese);
  }
}

TEST(ReportLabels, OutcomeLabelAndColour) {
  // Only the exact "NOT OK" becomes "NOK" and "OK" stays; any other text, lower-case "ok" too, or
  // no verdict shows "NA".
  const std::pair<std::optional<Verdict>, const char*> cases[] = {
      {"NOT OK", "NOK"}, {"OK", "OK"}, {"NA", "NA"}, {"ok", "NA"}, {std::nullopt, "NA"}};
  for (const auto& [outcome, label] : cases) EXPECT_EQ(outcomeLabel(outcome), label);
  // isNok looks at the shown label, so the verdict text "NOT OK" itself is not NOK; only that
  // label is coloured red, the others black.
  EXPECT_TRUE(isNok("NOK"));
  EXPECT_FALSE(isNok("NOT OK"));
  EXPECT_EQ(outcomeTextColor("NOK"), (RgbColor{220, 38, 38}));
  EXPECT_EQ(outcomeTextColor("OK"), (RgbColor{0, 0, 0}));
  EXPECT_EQ(outcomeTextColor("NA"), (RgbColor{0, 0, 0}));
  EXPECT_EQ(cpFormulaHint, "(USL\u2212LSL)/6\u03c3");
  EXPECT_EQ(cpkFormulaHint, "min((USL\u2212\u03bc)/3\u03c3, (\u03bc\u2212LSL)/3\u03c3)");
}

}  // namespace
}  // namespace quorvel
