#pragma once

#include <string>
#include <string_view>

namespace quorvel::host {

// The content type of an asset, by the extension of its key and, for an unknown extension, by
// the first bytes of its contents. Text types carry "charset=utf-8".
std::string assetContentType(std::string_view key, std::string_view body);

}  // namespace quorvel::host
