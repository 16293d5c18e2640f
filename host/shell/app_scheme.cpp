#include "shell/app_scheme.hpp"

#include <memory>
#include <optional>
#include <string>

#include "shell/command_channel.hpp"

namespace quorvel::shell {
namespace {

// One request in flight: looked up (and decompressed) on a worker thread, answered on the main
// loop, so that a large asset neither holds up the requests behind it nor the window.
struct SchemeJob {
  std::shared_ptr<const ServeAsset> serve;
  std::string path;
  std::optional<SchemeAnswer> answer;
};

void finishRequest(WebKitURISchemeRequest* request, std::optional<SchemeAnswer> answer,
                   const std::string& path) {
  if (!answer) {
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", path.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const auto length = static_cast<gint64>(answer->body.size());
  auto* body = new std::string(std::move(answer->body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer text) { delete static_cast<std::string*>(text); },
      body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
  webkit_uri_scheme_response_set_content_type(response, answer->contentType.c_str());
  // The page's fetch() reads the type from the headers, not from the line above: without it a
  // streaming WebAssembly compile is refused and the module is compiled only once it is whole.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", answer->contentType.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_response_set_status(response, 200, nullptr);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto* job = new SchemeJob{*static_cast<std::shared_ptr<const ServeAsset>*>(data),
                            path ? path : "", std::nullopt};
  // The task holds the request; its callback runs on this (the main) thread's loop.
  GTask* task = g_task_new(
      request, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer) {
        auto* done = static_cast<SchemeJob*>(g_task_get_task_data(G_TASK(result)));
        finishRequest(WEBKIT_URI_SCHEME_REQUEST(source), std::move(done->answer), done->path);
      },
      nullptr);
  g_task_set_task_data(task, job, [](gpointer done) { delete static_cast<SchemeJob*>(done); });
  g_task_run_in_thread(task, [](GTask* running, gpointer, gpointer taskData, GCancellable*) {
    auto* work = static_cast<SchemeJob*>(taskData);
    work->answer = (*work->serve)(work->path);
    g_task_return_boolean(running, TRUE);
  });
  g_object_unref(task);
}

}  // namespace

std::string appPageUri(std::string_view page) {
  return std::string(kAppScheme) + "://localhost/" + std::string(page);
}

void registerAppScheme(WebKitWebContext* context, ServeAsset serve) {
  const std::string scheme(kAppScheme);
  // Shared with the requests in flight, which may outlive the context.
  auto* shared =
      new std::shared_ptr<const ServeAsset>(std::make_shared<const ServeAsset>(std::move(serve)));
  webkit_web_context_register_uri_scheme(
      context, scheme.c_str(), answerRequest, shared,
      [](gpointer data) { delete static_cast<std::shared_ptr<const ServeAsset>*>(data); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quorvel::shell
