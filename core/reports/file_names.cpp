/*
 * Builds PDF report file names from a project name, an optional interface id and the locale's
 * suffix. Each part the user supplies passes through replaceReservedFileNameChars.
 */
#include "reports/file_names.hpp"

#include "i18n/bidi_controls.hpp"
#include "i18n/report_labels.hpp"
#include "i18n/report_strings.hpp"

namespace quorvel {
namespace {

constexpr std::string_view kReservedChars = "<>:\"/\\|?*";

}  // namespace

std::string replaceReservedFileNameChars(std::string_view text) {
  std::string result = withoutBidiControls(text);
  // Bytes are replaced one at a time. The reserved characters are all ASCII, and every byte of a
  // multi-byte UTF-8 sequence is 0x80 or above, so such sequences pass through unchanged.
  for (char& c : result) {
    if (kReservedChars.find(c) != std::string_view::npos) c = '_';
  }
  return result;
}

std::string chainPdfFileName(std::string_view projectName, std::string_view interfaceId,
                             std::optional<std::string_view> locale) {
  // The id is sanitised too, after an empty one has become "chain". For example, a project shown
  // as "A/B" with id "X:1" gives "A_B_X_1_", then the suffix and ".pdf".
  const std::string id = interfaceId.empty() ? "chain" : std::string(interfaceId);
  return replaceReservedFileNameChars(projectDisplayName(projectName, locale)) + "_" +
         replaceReservedFileNameChars(id) + "_" +
         std::string(getReportStrings(locale).chainPdfFilenameSuffix) + ".pdf";
}

std::string projectPdfFileName(std::string_view projectName,
                               std::optional<std::string_view> locale) {
  return replaceReservedFileNameChars(projectDisplayName(projectName, locale)) + "_" +
         std::string(getReportStrings(locale).projectPdfFilenameSuffix) + ".pdf";
}

}  // namespace quorvel
