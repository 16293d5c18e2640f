// Build step: turns the page's build output into the C++ source of the embedded asset table and,
// when asked, a dependency file naming every folder and file of the page it read.
// Usage: quorvel_asset_gen <page build folder> <output .cpp> [<dependency file>]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/asset_dependencies.hpp"
#include "tools/asset_table_builder.hpp"

namespace {

namespace fs = std::filesystem;

// Written beside the target and renamed, so an interrupted build never leaves half a file.
void replaceFile(const fs::path& target, const std::string& text) {
  const fs::path partial = target.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  fs::rename(partial, target);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvel::host::tools;
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <page build folder> <output .cpp> [<dependency file>]\n",
                 argv[0]);
    return 2;
  }
  try {
    const fs::path page = argv[1];
    const fs::path output = argv[2];
    const std::string dependencies = folderDependencyFile(output, page);
    const std::vector<SourceAsset> assets = readAssetDirectory(page);
    const BuiltAssetTable built = buildAssetTable(assets);
    replaceFile(output, embeddedTableSource(built));
    if (argc == 4) replaceFile(argv[3], dependencies);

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
