#pragma once
// The one place that knows which WebKitGTK the shell is built against.
#include <webkit2/webkit2.h>

// Replies to script messages (the command channel) arrived in WebKitGTK 2.40.
#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "WebKitGTK 2.40 or newer is required for script message handlers with replies"
#endif

namespace quorvel::shell::compat {

/// Registers the named script message handler with replies in the page's main world.
inline bool registerReplyHandler(WebKitUserContentManager* manager, const char* name) {
  return webkit_user_content_manager_register_script_message_handler_with_reply(manager, name,
                                                                                nullptr);
}

/// A web context whose website data (web storage, caches) lives in the given folders.
inline WebKitWebContext* newPersistentContext(const char* dataDirectory,
                                              const char* cacheDirectory) {
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
      "base-data-directory", dataDirectory, "base-cache-directory", cacheDirectory, nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  return context;
}

}  // namespace quorvel::shell::compat
