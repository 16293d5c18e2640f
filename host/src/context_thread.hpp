#pragma once
// Runs the context builder on a thread of its own with a large stack while the caller waits.
#include <pthread.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace quorvel::host {

inline constexpr size_t kContextThreadStack = 8 * 1024 * 1024;
inline constexpr const char* kContextThreadName = "create generated application context";

/// Builds a value on a new thread with an 8 MiB stack and returns it; nullopt after a failure,
/// which is reported on standard error (two lines when the builder itself fails).
template <typename Value>
std::optional<Value> buildOnContextThread(std::function<Value()> build) {
  struct Job {
    std::function<Value()> build;
    std::optional<Value> value;
  } job{std::move(build), std::nullopt};

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextThreadStack);
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attributes,
      [](void* data) -> void* {
        auto* job = static_cast<Job*>(data);
        try {
          job->value = job->build();
        } catch (const std::exception& error) {
          std::fprintf(stderr, "thread '%s' failed: %s\n", kContextThreadName, error.what());
        } catch (...) {
          std::fprintf(stderr, "thread '%s' failed\n", kContextThreadName);
        }
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attributes);
  if (created != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", std::strerror(created));
    return std::nullopt;
  }
  pthread_setname_np(thread, "app-context");  // the kernel keeps 15 characters
  pthread_join(thread, nullptr);
  if (!job.value)
    std::fprintf(stderr, "the generated application context failed during creation\n");
  return std::move(job.value);
}

}  // namespace quorvel::host
