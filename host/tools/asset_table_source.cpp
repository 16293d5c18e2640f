#include <cstdio>
#include <sstream>

#include "tools/asset_table_builder.hpp"

namespace quorvel::host::tools {
namespace {

// A C++ string literal of arbitrary bytes, split over lines. Octal escapes are used because,
// unlike hex escapes, they cannot swallow a following digit.
void writeLiteral(std::ostringstream& out, std::string_view bytes) {
  constexpr std::size_t kLineWidth = 96;
  std::size_t column = 0;
  out << '"';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char escaped[8];
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\' && c != '?') {
      escaped[0] = c;
      escaped[1] = '\0';
    } else {
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
    }
    out << escaped;
    column += std::string_view(escaped).size();
    if (column >= kLineWidth) {
      out << "\"\n    \"";
      column = 0;
    }
  }
  out << '"';
}

}  // namespace

std::string embeddedTableSource(const BuiltAssetTable& built) {
  std::ostringstream out;
  out << "// Generated from the page's build output by quorvel_asset_gen. Do not edit.\n"
         "#include <string_view>\n\n#include \"assets/asset_table.hpp\"\n\n"
         "namespace quorvel::host {\nnamespace {\n\n";
  for (std::size_t i = 0; i < built.entries.size(); ++i) {
    out << "constexpr char kKey" << i << "[] = ";
    writeLiteral(out, built.entries[i].first);
    out << ";\nconstexpr char kData" << i << "[] =\n    ";
    writeLiteral(out, built.entries[i].second);
    out << ";\n";
  }
  out << "\n}  // namespace\n\nconst AssetTable& AssetTable::embedded() {\n"
         "  static const AssetTable table(\n      0x"
      << std::hex << built.hashKey << std::dec << "ULL,\n      {";
  for (const AssetDisplacement& pair : built.displacements) {
    out << "{" << pair.d1 << "u, " << pair.d2 << "u}, ";
  }
  out << "},\n      {\n";
  for (std::size_t i = 0; i < built.entries.size(); ++i) {
    out << "          {std::string_view(kKey" << i << ", " << built.entries[i].first.size()
        << "), std::string_view(kData" << i << ", " << built.entries[i].second.size() << ")},\n";
  }
  out << "      },\n      {\n";
  for (const std::string& hash : built.scriptHashes) {
    out << "          ";
    writeLiteral(out, hash);
    out << ",\n";
  }
  out << "      });\n  return table;\n}\n\n}  // namespace quorvel::host\n";
  return std::move(out).str();
}

}  // namespace quorvel::host::tools
