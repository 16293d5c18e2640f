// The report helpers as the page sees them: PDF file names, the project summary rows, the size
// an SVG text declares and the size a rasterised image is placed at.

#include <emscripten/bind.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reports/file_names.hpp"
#include "reports/image_size.hpp"
#include "reports/summary_rows.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// The summary's working copies name rows that have no id; those names are never shown, so any
// source serves, and a fixed one spares the browser's generator.
class UnusedIdSource final : public RandomSource {
 public:
  void fill(std::span<std::uint8_t> bytes) override { std::fill(bytes.begin(), bytes.end(), 0); }
};

double numberMember(const val& object, const char* key, const char* function) {
  const auto number = numberArgument(object[key]);
  if (!number) throw ArgumentError(std::string(function) + ": " + key + " must be a number");
  return *number;
}

val size(double width, double height) {
  val result = val::object();
  result.set("width", width);
  result.set("height", height);
  return result;
}

// An absent locale reads as English, as the report vocabulary takes it.
std::optional<std::string_view> viewOf(const std::optional<std::string>& locale) {
  if (!locale) return std::nullopt;
  return *locale;
}

val chainPdfFileNameJs(val projectName, val interfaceId, val locale) {
  const std::optional<std::string> text = localeArgument(locale);
  return val(chainPdfFileName(textArgument(projectName), textArgument(interfaceId), viewOf(text)));
}

val projectPdfFileNameJs(val projectName, val locale) {
  const std::optional<std::string> text = localeArgument(locale);
  return val(projectPdfFileName(textArgument(projectName), viewOf(text)));
}

val summaryRowJs(const SummaryRow& row) {
  val result = val::object();
  result.set("chainId", row.chainId);
  result.set("chainLabel", row.chainLabel);
  result.set("description", row.description);
  result.set("axis", row.axis);
  result.set("nominalGap", row.nominalGap);
  result.set("worstCaseTolerance", row.worstCaseTolerance);
  result.set("rssTolerance", row.rssTolerance);
  result.set("specLower", row.specLower);
  result.set("specUpper", row.specUpper);
  result.set("cp", row.cp);
  result.set("cpk", row.cpk);
  result.set("targetCpk", row.targetCpk);
  result.set("outcome", row.outcome);
  return result;
}

val buildSummaryRowsJs(val project, val locale) {
  UnusedIdSource ids;
  val rows = val::array();
  for (const SummaryRow& row :
       buildSummaryRows(objectArgument(project, "buildSummaryRows", "project"),
                        localeArgument(locale, "en-US"), ids))
    rows.call<void>("push", summaryRowJs(row));
  return rows;
}

val svgPixelSizeJs(val svg) {
  const PixelSize pixels = svgPixelSize(textArgument(svg));
  return size(pixels.width, pixels.height);
}

val fitImageSizeJs(val pixels, val box) {
  if (!isPlainObject(pixels)) throw ArgumentError("fitImageSize: pixels must be an object");
  if (!isPlainObject(box)) throw ArgumentError("fitImageSize: box must be an object");
  const ImageSizeMm fitted = fitImageSize({numberMember(pixels, "width", "fitImageSize"),
                                           numberMember(pixels, "height", "fitImageSize")},
                                          {numberMember(box, "maxWidthMm", "fitImageSize"),
                                           numberMember(box, "maxHeightMm", "fitImageSize")});
  return size(fitted.width, fitted.height);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_reports) {
  exportFunction<&chainPdfFileNameJs, 2>("chainPdfFileName");
  exportFunction<&projectPdfFileNameJs, 1>("projectPdfFileName");
  exportFunction<&buildSummaryRowsJs, 1>("buildSummaryRows");
  exportFunction<&svgPixelSizeJs>("svgPixelSize");
  exportFunction<&fitImageSizeJs>("fitImageSize");
}

}  // namespace quorvel::wasm
