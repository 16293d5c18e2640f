#pragma once

#include <functional>

namespace quorvel::host {

/// Runs `task` detached on the async task pool, which is created by the first call. Nobody waits
/// for a task or cancels it; tasks run concurrently with no limit on how many are in flight.
/// Callable from any thread.
void runDetached(std::function<void()> task);

/// Queues `work` on the default GLib main context, so it runs on the thread that iterates that
/// context (the GTK main loop). Never runs `work` before returning, even on the loop's own thread.
void postToMainLoop(std::function<void()> work);

}  // namespace quorvel::host
