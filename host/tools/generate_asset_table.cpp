// Build step: turns the page's build output into the C++ source of the embedded asset table.
// Usage: quorvel_asset_gen <page build folder> <output .cpp> [<dependency file> <cache folder>]
// With the last two it also writes a dependency file naming every folder and file of the page it
// read, and keeps the compressed files in the cache folder for the next run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "tools/asset_dependencies.hpp"
#include "tools/asset_table_builder.hpp"
#include "tools/compression_cache.hpp"
#include "tools/files.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace quorvel::host::tools;
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr,
                 "usage: %s <page build folder> <output .cpp> [<dependency file> <cache folder>]\n",
                 argv[0]);
    return 2;
  }
  try {
    const fs::path page = argv[1];
    const fs::path output = argv[2];
    const std::string dependencies = folderDependencyFile(output, page);
    const std::vector<SourceAsset> assets = readAssetDirectory(page);
    std::optional<CompressionCache> cache;
    Compress compress = compressAsset;
    if (argc == 5) {
      cache.emplace(argv[4]);
      compress = [&cache](std::string_view bytes) { return cache->compressed(bytes); };
    }
    const BuiltAssetTable built = buildAssetTable(assets, compress);
    // Left alone when the page's bytes are the same, so nothing is compiled or linked again.
    const std::string source = embeddedTableSource(built);
    if (readFile(output) != source) replaceFile(output, source);
    if (cache) {
      cache->removeUnused();
      replaceFile(argv[3], dependencies);
    }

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
