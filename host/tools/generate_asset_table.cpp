// Build step: turns the page's build output into the C++ source of the embedded asset table.
// Usage: quorvel_asset_gen <page build folder> <output .cpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/asset_table_builder.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace quorvel::host::tools;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <page build folder> <output .cpp>\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<SourceAsset> assets = readAssetDirectory(argv[1]);
    const BuiltAssetTable built = buildAssetTable(assets);

    // Written beside the target and renamed, so an interrupted build never leaves half a file.
    const fs::path output = argv[2];
    const fs::path partial = output.string() + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out << embeddedTableSource(built);
      if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, output);

    std::size_t fileBytes = 0, storedBytes = 0;
    for (const SourceAsset& asset : assets) fileBytes += asset.bytes.size();
    for (const auto& entry : built.entries) storedBytes += entry.second.size();
    std::printf("asset table: %zu entries, %zu pairs, %zu bytes of files stored in %zu\n",
                built.entries.size(), built.displacements.size(), fileBytes, storedBytes);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorvel_asset_gen: %s\n", error.what());
    return 1;
  }
}
