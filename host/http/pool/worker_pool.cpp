#include "http/pool/worker_pool.hpp"

#include <glib.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace quorvel::host {
namespace {

using Work = std::function<void()>;

void runPoolTask(gpointer data, gpointer /*userData*/) {
  std::unique_ptr<Work> task(static_cast<Work*>(data));
  (*task)();
}

GThreadPool* taskPool() {
  // Shared (non-exclusive) GLib threads without an upper bound: a stalled fetch never delays
  // another one. The pool lives as long as the process; tasks are never joined.
  static GThreadPool* const pool = [] {
    GError* error = nullptr;
    GThreadPool* created = g_thread_pool_new(runPoolTask, nullptr, -1, FALSE, &error);
    if (created == nullptr) {
      // Non-exclusive pools cannot fail to be created; keep the error from leaking all the same.
      g_clear_error(&error);
    }
    return created;
  }();
  return pool;
}

gboolean runPosted(gpointer data) {
  (*static_cast<Work*>(data))();
  return G_SOURCE_REMOVE;
}

void deletePosted(gpointer data) {
  delete static_cast<Work*>(data);
}

}  // namespace

void runDetached(std::function<void()> task) {
  auto owned = std::make_unique<Work>(std::move(task));
  GError* error = nullptr;
  GThreadPool* pool = taskPool();
  if (pool != nullptr && g_thread_pool_push(pool, owned.get(), &error)) {
    owned.release();  // the pool task owns it now
    return;
  }
  // A pool without a thread limit only fails when no thread can be spawned at all; the work still
  // has to run so that its caller's reply is settled.
  g_clear_error(&error);
  (*owned)();
}

void postToMainLoop(std::function<void()> work) {
  // An idle source rather than g_main_context_invoke: invoke would run the work right here when
  // the calling thread can acquire the context, e.g. while no loop is running.
  GSource* source = g_idle_source_new();
  g_source_set_callback(source, runPosted, new Work(std::move(work)), deletePosted);
  g_source_attach(source, g_main_context_default());
  g_source_unref(source);
}

struct TaskLane::Queue {
  std::mutex mutex;
  std::condition_variable idle;
  std::deque<Work> waiting;
  bool draining = false;  // a pool task is running the queue

  // Runs queued tasks until none is left; one pool task at a time does this.
  void drain() {
    std::unique_lock lock(mutex);
    while (!waiting.empty()) {
      Work next = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();
      next();
      lock.lock();
    }
    draining = false;
    idle.notify_all();
  }
};

TaskLane::TaskLane() : queue_(std::make_shared<Queue>()) {}

void TaskLane::run(std::function<void()> task) {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->waiting.push_back(std::move(task));
    if (std::exchange(queue_->draining, true)) return;  // the running drain takes it
  }
  runDetached([queue = queue_] { queue->drain(); });
}

void TaskLane::waitUntilIdle() {
  std::unique_lock lock(queue_->mutex);
  queue_->idle.wait(lock, [this] { return !queue_->draining; });
}

}  // namespace quorvel::host
