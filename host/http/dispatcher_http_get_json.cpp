#include "http/dispatcher_http_get_json.hpp"

#include <curl/curl.h>
#include <glib.h>

#include <memory>
#include <optional>
#include <string_view>

#include "http/http_client.hpp"
#include "http/pool/worker_pool.hpp"
#include "json/bounded_json.hpp"

namespace quorvel::host {
namespace {

using Clock = std::chrono::steady_clock;

CommandOutcome failure(std::string text) {
  return {false, nlohmann::json(std::move(text))};
}

// The command channel's wording for arguments it cannot decode; nullopt when `url` is a text.
std::optional<std::string> urlArgumentError(const nlohmann::json& args) {
  const std::string prefix = "invalid args `url` for command `http_get_json`: ";
  if (!args.is_object() || !args.contains("url")) {
    return prefix + "command http_get_json missing required key url";
  }
  try {
    (void)args.at("url").get<std::string>();
  } catch (const nlohmann::json::exception& error) {
    return prefix + error.what();
  }
  return std::nullopt;
}

// A head larger than this is no answer of a release server; libcurl refuses single lines of
// this length itself.
constexpr size_t kMaxHeadBytes = 100 * 1024;

// What one request of the redirect chain saw.
struct Hop {
  CURL* handle = nullptr;
  long status = 0;
  bool bodyStarted = false;    // the head of a 2xx answer arrived; what follows is its body
  bool stoppedAtHead = false;  // the head of another status arrived and the exchange was cut
  bool headTooLarge = false;   // cut because the head passed kMaxHeadBytes
  bool bodyTooLarge = false;   // cut because the body passed (or announced more than) the cap
  size_t headBytes = 0;
  std::string location;  // the last Location header's value, as sent
  std::string body;
};

// A 2xx head announcing a body over the cap ends the exchange before the body is read.
bool announcesTooLargeBody(CURL* handle) {
  curl_off_t length = -1;
  return curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
         length > static_cast<curl_off_t>(kMaxBodyBytes);
}

size_t onHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* hop = static_cast<Hop*>(user);
  const size_t length = size * count;
  hop->headBytes += length;
  if (hop->headBytes > kMaxHeadBytes) {
    hop->headTooLarge = true;
    return 0;
  }
  std::string_view line(data, length);
  if (line != "\r\n" && line != "\n") {
    constexpr std::string_view kLocation = "location:";
    if (line.size() > kLocation.size() &&
        g_ascii_strncasecmp(line.data(), kLocation.data(), kLocation.size()) == 0) {
      line.remove_prefix(kLocation.size());
      const auto first = line.find_first_not_of(" \t");
      const auto last = line.find_last_not_of(" \t\r\n");
      hop->location = first == std::string_view::npos
                          ? std::string()
                          : std::string(line.substr(first, last - first + 1));
    }
    return length;
  }
  long status = 0;
  curl_easy_getinfo(hop->handle, CURLINFO_RESPONSE_CODE, &status);
  if (status == 0 || (status >= 100 && status < 200)) return length;  // interim: a head follows
  hop->status = status;
  if (status >= 200 && status <= 299) {
    hop->bodyStarted = true;
    if (announcesTooLargeBody(hop->handle)) {
      hop->bodyTooLarge = true;
      return 0;
    }
    return length;
  }
  hop->stoppedAtHead = true;
  return 0;  // cut here, so the body of a refused answer is never read
}

size_t onBodyBytes(char* data, size_t size, size_t count, void* user) {
  auto* hop = static_cast<Hop*>(user);
  const size_t length = size * count;
  if (hop->body.size() + length > kMaxBodyBytes) {
    hop->bodyTooLarge = true;
    return 0;  // cut here: what came so far is dropped with the call
  }
  hop->body.append(data, length);
  return length;
}

bool isFollowedRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct CurlUrlCleanup {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlFree {
  void operator()(char* text) const { curl_free(text); }
};

// An absolute URL in libcurl's normal form; no scheme is ever guessed for a relative address.
// With `base`, `address` may be relative to it (a redirect's Location).
std::optional<std::string> absoluteUrl(const std::string& address, std::string& error,
                                       const std::string* base = nullptr) {
  std::unique_ptr<CURLU, CurlUrlCleanup> parsed(curl_url());
  if (!parsed) {
    error = curl_url_strerror(CURLUE_OUT_OF_MEMORY);
    return std::nullopt;
  }
  for (const std::string* part : {base, &address}) {
    if (part == nullptr) continue;
    if (CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, part->c_str(), 0);
        code != CURLUE_OK) {
      error = curl_url_strerror(code);
      return std::nullopt;
    }
  }
  char* text = nullptr;
  if (CURLUcode code = curl_url_get(parsed.get(), CURLUPART_URL, &text, 0); code != CURLUE_OK) {
    error = curl_url_strerror(code);
    return std::nullopt;
  }
  std::unique_ptr<char, CurlFree> owned(text);
  return std::string(text);
}

// The body as JSON of bounded depth; the deadline covers the parsing too.
CommandOutcome parsedBody(const std::string& body, Clock::time_point sentAt,
                          std::chrono::milliseconds deadline) {
  auto parsed = parseBoundedJson(body);
  if (auto* error = std::get_if<JsonError>(&parsed)) return failure(std::move(error->text));
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sentAt);
  if (spent > deadline) {
    return failure("Operation timed out after " + std::to_string(spent.count()) +
                   " milliseconds while the body was read");
  }
  return {true, std::move(std::get<nlohmann::json>(parsed))};
}

CommandOutcome fetchJson(const std::string& address, std::chrono::milliseconds deadline,
                         const EnvironmentLookup& env) {
  auto built = buildHttpClient();
  if (auto* error = std::get_if<std::string>(&built)) return failure(*error);
  CURL* handle = std::get<HttpClient>(built).get();

  Hop hop;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeaderLine);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &hop);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBodyBytes);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &hop);

  // Redirects are followed here rather than by libcurl so that each address gets its own proxy.
  const auto sentAt = Clock::now();
  std::string urlError;
  std::optional<std::string> url = absoluteUrl(address, urlError);
  for (int redirects = 0;; ++redirects) {
    if (!url) return failure(urlError);
    const auto left =
        deadline - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sentAt);
    if (left.count() <= 0) return failure(networkError(CURLE_OPERATION_TIMEDOUT, ""));

    const ProxyChoice proxy = chooseProxy(*url, env);
    curl_easy_setopt(handle, CURLOPT_URL, url->c_str());
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.proxy.c_str());  // "" means a direct connection
    curl_easy_setopt(handle, CURLOPT_NOPROXY, proxy.noProxy.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));

    hop = Hop{};
    hop.handle = handle;
    errorText[0] = '\0';
    const CURLcode code = curl_easy_perform(handle);
    const std::string description = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);

    if (hop.stoppedAtHead) {
      if (!isFollowedRedirect(hop.status) || hop.location.empty()) {
        return failure("HTTP_" + std::to_string(hop.status));
      }
      if (redirects == kMaxRedirects) {
        return failure("Maximum (" + std::to_string(kMaxRedirects) + ") redirects followed");
      }
      const std::string from = *url;
      url = absoluteUrl(hop.location, urlError, &from);
      continue;
    }
    if (hop.bodyTooLarge) return failure(kBodyTooLargeText);
    // libcurl reports a header line over its own limit as running out of memory.
    if (hop.headTooLarge || (!hop.bodyStarted && code == CURLE_OUT_OF_MEMORY))
      return failure("the response head is too large");
    // Once the head of a 2xx answer is in, any failure (the deadline too) is a body failure and
    // is not classified.
    if (code != CURLE_OK)
      return failure(hop.bodyStarted ? description : networkError(code, description));
    if (!hop.bodyStarted) return failure("the response ended before its head was complete");
    return parsedBody(hop.body, sentAt, deadline);
  }
}

}  // namespace

CommandOutcome httpGetJson(const nlohmann::json& args, std::chrono::milliseconds deadline,
                           const EnvironmentLookup& env) {
  if (auto error = urlArgumentError(args)) return failure(*error);
  try {
    return fetchJson(args.at("url").get<std::string>(), deadline, env);
  } catch (const std::exception& error) {
    return failure(error.what());  // out of memory and the like: the call still settles
  }
}

void startHttpGetJson(nlohmann::json args, std::chrono::milliseconds deadline,
                      EnvironmentLookup env, CommandReply reply) {
  runDetached(
      [args = std::move(args), deadline, env = std::move(env), reply = std::move(reply)]() mutable {
        auto outcome = std::make_shared<const CommandOutcome>(httpGetJson(args, deadline, env));
        postToMainLoop(
            [reply = std::move(reply), outcome] { reply(outcome->ok, outcome->valueOrError); });
      });
}

}  // namespace quorvel::host
