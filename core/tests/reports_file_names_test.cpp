#include <gtest/gtest.h>

#include "reports/file_names.hpp"

namespace quorvel {
namespace {

TEST(ReportFileNames, ChainAndProjectReports) {
  struct Case {
    const char* projectName;
    const char* interfaceId;
    const char* locale;
    const char* chain;
    const char* project;
  };
  const Case cases[] = {
      {"Demo", "1", "en-US", "Demo_1_chain-report.pdf", "Demo_project-tolerance-analysis.pdf"},
      {"Demo", "1", "zh-CN", "Demo_1_尺寸链.pdf", "Demo_项目公差分析.pdf"},
      {" Demo ", "A/B", "en-US", "Demo_A_B_chain-report.pdf",
       "Demo_project-tolerance-analysis.pdf"},
      {"   ", "", "en-US", "Untitled Project_chain_chain-report.pdf",
       "Untitled Project_project-tolerance-analysis.pdf"},
      {"", " ", "zh", "未命名项目_ _尺寸链.pdf", "未命名项目_项目公差分析.pdf"},
      {"a<b>c:d\"e/f\\g|h?i*j", "1?", "en-US", "a_b_c_d_e_f_g_h_i_j_1__chain-report.pdf",
       "a_b_c_d_e_f_g_h_i_j_project-tolerance-analysis.pdf"},
      // Bidirectional controls go (here U+202E, U+2066 to U+2069, U+200E, U+200F, U+061C and
      // U+202A to U+202D), so that no name is shown in another order than it has.
      {"Demo\u202Efdp.exe", "\u2066A\u2069\u200E\u200F", "en-US", "Demofdp.exe_A_chain-report.pdf",
       "Demofdp.exe_project-tolerance-analysis.pdf"},
      {"\u061C\u202A\u202B\u202C\u202D齿\u2067\u2068轮", "1", "zh-CN", "齿轮_1_尺寸链.pdf",
       "齿轮_项目公差分析.pdf"},
      // Only these are dropped; dots, blanks and CJK text stay, with no length cap, and so do
      // characters next to the controls (U+2065, U+202F, U+200D).
      {"a\u2065b\u202Fc\u200Dd", "1", "en-US", "a\u2065b\u202Fc\u200Dd_1_chain-report.pdf",
       "a\u2065b\u202Fc\u200Dd_project-tolerance-analysis.pdf"},
      {"..  Gear.box 齿轮", "x.y", "en-US", "..  Gear.box 齿轮_x.y_chain-report.pdf",
       "..  Gear.box 齿轮_project-tolerance-analysis.pdf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chainPdfFileName(c.projectName, c.interfaceId, c.locale), c.chain) << c.projectName;
    EXPECT_EQ(projectPdfFileName(c.projectName, c.locale), c.project) << c.projectName;
  }
  EXPECT_EQ(chainPdfFileName("Demo", "1", std::nullopt), "Demo_1_chain-report.pdf");
}

}  // namespace
}  // namespace quorvel
