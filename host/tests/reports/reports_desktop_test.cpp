// The PDF export of the real page in a desktop window: the page comes from the embedded asset
// table, the test answers the save dialog as the user would, and poppler reads the file back.
#include <glib.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/shell/real_page_fixture.hpp"

namespace quorvel::shell::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProjectReportSuffix = "_project-tolerance-analysis.pdf";

/// The standard output of a tool run with these arguments (no shell); empty when it failed.
std::string toolOutput(const std::vector<std::string>& command) {
  std::vector<gchar*> argv;
  for (const auto& word : command) argv.push_back(const_cast<gchar*>(word.c_str()));
  argv.push_back(nullptr);
  gchar* out = nullptr;
  gint status = 0;
  const bool ran = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                nullptr, &out, nullptr, &status, nullptr);
  std::string text = ran && g_spawn_check_wait_status(status, nullptr) && out ? out : "";
  g_free(out);
  return text;
}

/// The visible top-level windows of one GTK type (the shell's file choosers, message boxes).
std::vector<GtkWindow*> shownWindowsOf(GType type) {
  std::vector<GtkWindow*> found;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item; item = item->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(item->data, type) &&
        gtk_widget_get_visible(GTK_WIDGET(item->data)))
      found.push_back(GTK_WINDOW(item->data));
  g_list_free(toplevels);
  return found;
}

/// The file the chooser would give now; empty while it is still changing folder.
fs::path chosenFile(GtkFileChooser* chooser) {
  gchar* name = gtk_file_chooser_get_filename(chooser);
  fs::path path = name ? name : "";
  g_free(name);
  return path;
}

class DesktopReportTest : public RealPageFixture {
 protected:
  void SetUp() override {
    RealPageFixture::SetUp();
    // The chooser would otherwise note the saved file in the user's recent list.
    g_object_set(gtk_settings_get_default(), "gtk-recent-files-enabled", FALSE, nullptr);
    openWorkbench(data_.path());
  }

  /// File ▸ Print Project Report, chosen with the pointer as a user would.
  void choosePrintProjectReport() {
    const nlohmann::json chosen = runInPage(R"(
      const trigger = document.querySelector('[data-slot="menubar-trigger"]');
      trigger.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, cancelable: true, button: 0, pointerType: 'mouse' }));
      for (let i = 0; i < 250; i++) {
        const item = [...document.querySelectorAll('[role="menuitem"]')].find((m) => m.textContent.trim() === 'Print Project Report');
        if (item) { item.click(); return true; }
        await new Promise((r) => setTimeout(r, 20));
      }
      return false;)");
    ASSERT_EQ(chosen, true);
  }

  /// The save dialog the export shows, once it is on screen.
  GtkFileChooser* awaitSaveDialog() {
    std::vector<GtkWindow*> choosers;
    EXPECT_TRUE(spinUntil([&] {
      choosers = shownWindowsOf(GTK_TYPE_FILE_CHOOSER_DIALOG);
      return !choosers.empty();
    }));
    return choosers.size() == 1 ? GTK_FILE_CHOOSER(choosers.front()) : nullptr;
  }

  TempFolder data_;
};

TEST_F(DesktopReportTest, SavesTheProjectReportWhereTheUserChoseAndOpensIt) {
  choosePrintProjectReport();
  GtkFileChooser* chooser = awaitSaveDialog();
  ASSERT_NE(chooser, nullptr);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(chooser)), "Export Project PDF");
  EXPECT_EQ(gtk_file_chooser_get_action(chooser), GTK_FILE_CHOOSER_ACTION_SAVE);
  GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
  ASSERT_NE(filter, nullptr);
  EXPECT_STREQ(gtk_file_filter_get_name(filter), "PDF");
  gchar* offered = gtk_file_chooser_get_current_name(chooser);
  const std::string name = offered ? offered : "";
  g_free(offered);
  ASSERT_TRUE(name.size() > std::string(kProjectReportSuffix).size() &&
              name.ends_with(kProjectReportSuffix))
      << name;

  const fs::path target = scope_.home / "reports" / name;
  fs::create_directories(target.parent_path());
  gtk_file_chooser_set_current_folder(chooser, target.parent_path().c_str());
  ASSERT_TRUE(spinUntil([&] { return chosenFile(chooser) == target; }));
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);

  // The page writes the file, then hands it to the system viewer.
  gchar* uri = g_filename_to_uri(target.c_str(), nullptr, nullptr);
  const std::string expectedUri = uri;
  g_free(uri);
  ASSERT_TRUE(spinUntil([&] { return !opened_.empty(); }));
  EXPECT_EQ(opened_, std::vector<std::string>{expectedUri});
  ASSERT_TRUE(fs::is_regular_file(target));

  const std::string info = toolOutput({"pdfinfo", target.string()});
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:\s+595\.28 x 841\.89)"))) << info;
  std::smatch pages;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex(R"(Pages:\s+(\d+))"))) << info;
  EXPECT_GE(std::stoi(pages[1]), 2);  // the summary, then the chain on pages of its own
  const std::string fonts = toolOutput({"pdffonts", target.string()});
  EXPECT_TRUE(
      std::regex_search(fonts, std::regex(R"(NotoSansSC\S*\s+CID TrueType\s+Identity-H\s+yes)")))
      << fonts;
  const std::string text = toolOutput({"pdftotext", "-layout", target.string(), "-"});
  EXPECT_NE(text.find("1 Project Summary"), std::string::npos);
  EXPECT_NE(text.find("公差链 · Tolerance Chain"), std::string::npos);
  EXPECT_TRUE(shownWindowsOf(GTK_TYPE_MESSAGE_DIALOG).empty());
}

TEST_F(DesktopReportTest, ACancelledSaveDialogWritesOpensAndShowsNothing) {
  choosePrintProjectReport();
  GtkFileChooser* chooser = awaitSaveDialog();
  ASSERT_NE(chooser, nullptr);
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);

  // The command is idle again once a second print shows its dialog: the first one has ended.
  choosePrintProjectReport();
  chooser = awaitSaveDialog();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(fs::is_empty(scope_.home));
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(shownWindowsOf(GTK_TYPE_MESSAGE_DIALOG).empty());
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
}

}  // namespace
}  // namespace quorvel::shell::testing
