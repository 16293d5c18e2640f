/*
 * Builds a chain's display label from its header's interface id and trimmed description. Only the
 * exact locale en-US gets the English prefix and hyphen, and a missing header reads as empty
 * through memberOf.
 */
#include "model/chain_label.hpp"

#include "i18n/js_whitespace.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"

namespace quorvel {

std::string formatChainLabel(const Json& chain, std::string_view locale) {
  const Json& header = memberOf(chain, "header");
  std::string id = readText(memberOf(header, "interfaceId"));  // deliberately not trimmed
  if (id.empty()) id = "?";
  const std::string description(
      trimJsWhitespace(readText(memberOf(header, "calculatedInterface"))));
  const bool english = locale == "en-US";
  std::string label = (english ? "ID " : "编号 ") + id;
  if (!description.empty()) label += (english ? " - " : " — ") + description;
  return label;
}

}  // namespace quorvel
