/*
 * Checks the permission catalogue and the grants built from it. The catalogue holds one manifest
 * per module key; each manifest has named permissions (with allowed and denied commands and
 * optional scope entries), named permission sets and a default set. The tests pin their sizes and
 * a few entries whose names differ from the commands they cover. PermissionGrant maps command keys
 * to the windows and origins allowed to call them, lets deny lists override allow lists, and
 * checks URLs against scopes. buildPageGrant is the grant the page actually receives, limited to
 * the commands it sends.
 */
#include <gtest/gtest.h>

#include <set>

#include "context/permission_catalogue.hpp"
#include "context/permission_grant.hpp"

namespace quorvel::host {
namespace {

class Catalogue : public ::testing::Test {
 protected:
  PermissionCatalogue catalogue = buildPermissionCatalogue();

  // Looks up one permission by manifest key and id; the key must name a manifest, and at throws
  // std::out_of_range for an unknown id.
  const ModulePermission& permission(const std::string& manifest, const std::string& id) {
    return catalogue.manifest(manifest)->permissions.at(id);
  }
};

TEST_F(Catalogue, HoldsEveryManifestWithItsSize) {
  struct Size {
    const char* key;
    std::size_t permissions;
    std::size_t sets;
  };
  // Rows are compared to catalogue.manifests by index, so their order must match. fs is the only
  // manifest with sets, 151 of them. The permission column sums to 485, the total checked below.
  const Size sizes[] = {{"core", 0, 0},
                        {"core:app", 30, 0},
                        {"core:event", 8, 0},
                        {"core:image", 10, 0},
                        {"core:menu", 44, 0},
                        {"core:path", 16, 0},
                        {"core:resources", 2, 0},
                        {"core:tray", 24, 0},
                        {"core:webview", 36, 0},
                        {"core:window", 156, 0},
                        {"dialog", 10, 0},
                        {"fs", 140, 151},
                        {"log", 2, 0},
                        {"opener", 7, 0}};
  ASSERT_EQ(catalogue.manifests.size(), std::size(sizes));
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    const ModuleManifest& manifest = catalogue.manifests[i];
    EXPECT_EQ(manifest.key, sizes[i].key);
    EXPECT_EQ(manifest.permissions.size(), sizes[i].permissions) << manifest.key;
    EXPECT_EQ(manifest.permissionSets.size(), sizes[i].sets) << manifest.key;
    // Every member of a default set names something that exists.
    for (const std::string& member : manifest.defaultSet.members) {
      // A member that contains a colon refers to another manifest, so it is not checked against
      // this manifest's names.
      const bool qualified = member.find(':') != std::string::npos;
      const bool known = qualified || manifest.permissions.contains(member) ||
                         manifest.permissionSets.contains(member);
      EXPECT_TRUE(known) << manifest.key << " " << member;
    }
  }
  EXPECT_EQ(catalogue.permissionCount(), 485u);
  EXPECT_EQ(catalogue.permissionSetCount(), 151u);
}

TEST_F(Catalogue, PermissionsThatDifferFromTheirCommandName) {
  using Names = std::vector<std::string>;
  // The confirm and ask dialogs are both served by the message command, so their permissions name
  // message.
  EXPECT_EQ(permission("dialog", "allow-confirm").allowedCommands, Names{"message"});
  EXPECT_EQ(permission("dialog", "deny-ask").deniedCommands, Names{"message"});
  // Writing a file needs three commands: open and write as well as write_file.
  EXPECT_EQ(permission("fs", "allow-write-file").allowedCommands,
            (Names{"write_file", "open", "write"}));
  EXPECT_EQ(permission("fs", "allow-read-text-file").allowedCommands, Names{"read_text_file"});
  EXPECT_EQ(permission("fs", "deny-read-text-file").deniedCommands, Names{"read_text_file"});
  EXPECT_EQ(permission("opener", "allow-default-urls").scopeAllow->size(), 4u);
  EXPECT_FALSE(catalogue.manifest("opener")->permissions.contains("deny-default-urls"));
  // No permission in any manifest allows a command named confirm, which is why the page grant
  // later refuses plugin:dialog|confirm.
  for (const ModuleManifest& manifest : catalogue.manifests) {
    for (const auto& [id, p] : manifest.permissions) {
      for (const std::string& command : p.allowedCommands) EXPECT_NE(command, "confirm") << id;
    }
  }
}

TEST_F(Catalogue, HomeReadRecursiveResolvesToReadAllAndTheHomeScope) {
  const ModuleManifest& fs = *catalogue.manifest("fs");
  const PermissionGroup& set = fs.permissionSets.at("allow-home-read-recursive");
  // The set grants no commands of its own; it combines a permission that grants commands with one
  // that grants only a scope.
  ASSERT_EQ(set.members, (std::vector<std::string>{"read-all", "scope-home-recursive"}));
  EXPECT_EQ(fs.permissions.at("read-all").allowedCommands.size(), 14u);
  EXPECT_EQ(*fs.permissions.at("scope-home-recursive").scopeAllow,
            (std::vector<ScopeEntry>{{"path", "$HOME"}, {"path", "$HOME/**"}}));
  EXPECT_EQ(fs.permissions.at("scope-app-index").scopeAllow->size(), 5u);
  EXPECT_EQ(fs.permissions.at("scope-app").scopeAllow->at(1).value, "$APPCONFIG/*");
}

TEST_F(Catalogue, LogIsOnlyInItsOwnDefaultSet) {
  // The core default set must not bring in logging; logging comes only from the log manifest's own
  // default set.
  for (const std::string& member : catalogue.manifest("core")->defaultSet.members) {
    EXPECT_EQ(member.find("log"), std::string::npos) << member;
  }
  EXPECT_EQ(catalogue.manifest("log")->defaultSet.members, std::vector<std::string>{"allow-log"});
}

TEST(PageGrant, AllowsExactlyTheCommandsThePageUses) {
  const PermissionGrant grant = buildPageGrant();
  struct Case {
    const char* key;
    const char* window;
    CommandOrigin origin;
    bool allowed;
  };
  constexpr auto local = CommandOrigin::LocalPage;
  constexpr auto remote = CommandOrigin::RemotePage;
  // A call must match the command key exactly and come from window main and a local page. Keys
  // with a trailing space, or an empty plugin name, are refused rather than trimmed or matched by
  // prefix.
  const Case cases[] = {
      {"plugin:dialog|message", "main", local, true},
      {"plugin:dialog|open", "main", local, true},
      {"plugin:dialog|save", "main", local, true},
      {"plugin:fs|read_text_file", "main", local, true},
      {"plugin:fs|write_text_file", "main", local, true},
      {"plugin:fs|write_file", "main", local, true},
      {"plugin:opener|open_url", "main", local, true},
      {"plugin:opener|open_path", "main", local, true},
      {"plugin:window|set_title", "main", local, true},
      {"http_get_json", "main", local, true},
      // window.confirm's command exists in no permission.
      {"plugin:dialog|confirm", "main", local, false},
      // Granted by the broad default sets, but the page never sends them.
      {"plugin:fs|remove", "main", local, false},
      {"plugin:fs|read_dir", "main", local, false},
      {"plugin:app|version", "main", local, false},
      {"plugin:opener|reveal_item_in_dir", "main", local, false},
      {"plugin:log|log", "main", local, false},
      {"plugin:dialog|message", "other", local, false},
      {"plugin:dialog|message", "main", remote, false},
      {"http_get_json", "main", remote, false},
      {"plugin:", "main", local, false},
      {"plugin:dialog|message ", "main", local, false},
  };
  for (const Case& c : cases) {
    const auto refusal = grant.refusal(c.key, c.window, c.origin);
    if (c.allowed) {
      EXPECT_FALSE(refusal) << c.key << " " << c.window;
    } else {
      // Every refusal uses the same text with the key inserted, whatever the reason for refusing.
      EXPECT_EQ(refusal, "Command " + std::string(c.key) + " not allowed by ACL")
          << c.key << " " << c.window;
    }
  }
}

TEST(PageGrant, OpensOnlyWebMailAndPhoneAddresses) {
  const PermissionGrant grant = buildPageGrant();
  for (const char* url :
       {"https://example.com/releases", "http://127.0.0.1:8080/x", "mailto:support@example.com",
        "tel:+4930123456", "HTTPS://EXAMPLE.COM/"}) {
    EXPECT_FALSE(grant.openUrlRefusal(url)) << url;
  }
  for (const char* url : {"file:///etc/passwd", "ftp://example.com/file", "javascript:alert(1)",
                          "https", "/home/user/report.pdf", "", "https://exa mple.com/"}) {
    EXPECT_EQ(grant.openUrlRefusal(url), "Not allowed to open url " + std::string(url)) << url;
  }
}

// The page's grant denies nothing; a grant that does must refuse what it denies, even where it
// also allows it.
TEST(PermissionGrant, DenyListsOverrideTheAllowLists) {
  // Only the second field (the window list naming main) and the local page origin are set here;
  // the first field is nullopt and the third is empty.
  const CommandGrant forMain{std::nullopt, {"main"}, {}, CommandOrigin::LocalPage};
  std::map<std::string, PermissionScope> scopes;
  // Each PermissionScope holds an allow list and then a deny list; here every https address is
  // allowed except those on blocked.example.
  scopes["opener"] = {{{"url", "https://*"}}, {{"url", "https://blocked.example/*"}}};
  // The first map holds allowed commands and the second denied ones; write_file appears in both
  // and must still be refused.
  const PermissionGrant grant(
      {{"plugin:fs|read_text_file", {forMain}}, {"plugin:fs|write_file", {forMain}}},
      {{"plugin:fs|write_file", {forMain}}, {"plugin:fs|remove", {forMain}}}, {}, scopes);
  struct Case {
    const char* key;
    bool allowed;
  };
  for (const Case& c : {Case{"plugin:fs|read_text_file", true}, Case{"plugin:fs|write_file", false},
                        Case{"plugin:fs|remove", false}}) {
    const auto refusal = grant.refusal(c.key);
    if (c.allowed) {
      EXPECT_FALSE(refusal) << c.key;
    } else {
      EXPECT_EQ(refusal, "Command " + std::string(c.key) + " not allowed by ACL") << c.key;
    }
  }
  EXPECT_FALSE(grant.openUrlRefusal("https://example.com/a"));
  EXPECT_EQ(grant.openUrlRefusal("https://blocked.example/a"),
            "Not allowed to open url https://blocked.example/a");
}

TEST(PageGrant, ScopesAndRefusalTexts) {
  const PermissionGrant grant = buildPageGrant();
  EXPECT_EQ(grant.globalScopes().at("fs").allow,
            (std::vector<ScopeEntry>{{"path", "$HOME"}, {"path", "$HOME/**"}}));
  EXPECT_EQ(grant.allowedCommands().size(), 9u);
  // Each helper builds its text from a fixed prefix followed by the path exactly as given.
  EXPECT_EQ(forbiddenPathText("/mnt/usb/a.json"), "forbidden path: /mnt/usb/a.json");
  EXPECT_EQ(openPathRefusalText("/tmp/x.pdf"), "Not allowed to open path /tmp/x.pdf");
}

}  // namespace
}  // namespace quorvel::host
