#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::host {

// One entry of a permission's scope: the one field every entry here has, keyed "path" for
// file-system paths or "url" for web addresses.
struct ScopeEntry {
  std::string field;
  std::string value;

  bool operator==(const ScopeEntry&) const = default;
};

struct ModulePermission {
  std::string identifier;
  std::vector<std::string> allowedCommands;
  std::vector<std::string> deniedCommands;
  std::optional<std::vector<ScopeEntry>> scopeAllow;
};

// A named list of permissions (or other sets) of the same manifest; in the `core` default set,
// qualified default sets of other manifests ("core:path:default").
struct PermissionGroup {
  std::string identifier;
  std::vector<std::string> members;
};

struct ModuleManifest {
  std::string key;  // "core:window", "fs", ...
  PermissionGroup defaultSet;
  std::map<std::string, ModulePermission> permissions;
  std::map<std::string, PermissionGroup> permissionSets;
};

// Which permissions each shell module offers. The page's grant is decided from the grant
// alone; the catalogue documents what could be granted.
struct PermissionCatalogue {
  std::vector<ModuleManifest> manifests;  // in the order core, core:app, ..., opener

  const ModuleManifest* manifest(const std::string& key) const;
  std::size_t permissionCount() const;
  std::size_t permissionSetCount() const;
};

PermissionCatalogue buildPermissionCatalogue();

}  // namespace quorvel::host
