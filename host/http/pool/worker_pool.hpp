#pragma once

#include <functional>
#include <memory>

namespace quorvel::host {

/// Runs `task` detached on the async task pool, which is created by the first call. Nobody waits
/// for a task or cancels it; tasks run concurrently with no limit on how many are in flight.
/// Callable from any thread.
void runDetached(std::function<void()> task);

/// Queues `work` on the default GLib main context, so it runs on the thread that iterates that
/// context (the GTK main loop). Never runs `work` before returning, even on the loop's own thread.
void postToMainLoop(std::function<void()> work);

/// A queue of tasks that run on the async task pool one at a time, in the order they were queued:
/// for work whose order matters, such as writes to the same file. Callable from any thread.
class TaskLane {
 public:
  TaskLane();

  /// Queues `task` behind those already queued and returns at once. `task` must not throw.
  void run(std::function<void()> task);

  /// Blocks until every task queued so far has run.
  void waitUntilIdle();

 private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
};

}  // namespace quorvel::host
