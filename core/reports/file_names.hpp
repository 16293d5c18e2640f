#pragma once

// File names of the PDF reports, offered in the save dialog and used for browser downloads.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The text with each of < > : " / \ | ? * replaced by "_" and the bidirectional controls
// dropped (they could show the name in another order); nothing else changes.
std::string replaceReservedFileNameChars(std::string_view text);

// "{name}_{id}_{suffix}.pdf": the trimmed project name (else the locale's untitled name) and the
// interface id as it stands (else "chain" when it is empty).
std::string chainPdfFileName(std::string_view projectName, std::string_view interfaceId,
                             std::optional<std::string_view> locale);
// "{name}_{suffix}.pdf", the name as for the chain report.
std::string projectPdfFileName(std::string_view projectName,
                               std::optional<std::string_view> locale);

}  // namespace quorvel
