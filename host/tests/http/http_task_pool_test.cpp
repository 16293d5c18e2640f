/*
 * Checks that a TaskLane runs queued tasks one at a time, in the order they were queued, on a
 * thread other than the one queuing them. It also checks that a lane that has gone idle starts
 * again when the next task arrives.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "http/pool/worker_pool.hpp"

namespace quorvel::host {
namespace {

TEST(TaskLane, RunsItsTasksOneAtATimeInOrderOffTheCallingThread) {
  TaskLane lane;
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<int> inFlight = 0;
  std::atomic<int> mostInFlight = 0;
  std::atomic<bool> ranOnCaller = false;
  const std::thread::id caller = std::this_thread::get_id();
  constexpr int kTasks = 200;
  for (int i = 0; i < kTasks; ++i) {
    lane.run([&, i] {
      const int now = ++inFlight;
      // Keeps the highest count of tasks seen running at once; a lane that runs one task at a time
      // leaves it at 1.
      if (now > mostInFlight) mostInFlight = now;
      if (std::this_thread::get_id() == caller) ranOnCaller = true;
      std::this_thread::yield();  // gives an unordered pool every chance to overlap tasks
      {
        std::lock_guard lock(mutex);
        order.push_back(i);
      }
      --inFlight;
    });
  }
  // Waiting for idle before reading `order` makes all 200 pushes visible; reading earlier could
  // see a partial list.
  lane.waitUntilIdle();

  std::vector<int> expected(kTasks);
  for (int i = 0; i < kTasks; ++i) expected[i] = i;
  std::lock_guard lock(mutex);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(mostInFlight, 1);
  EXPECT_FALSE(ranOnCaller);

  // An idle lane starts again on the next task.
  bool again = false;
  lane.run([&] { again = true; });
  lane.waitUntilIdle();
  EXPECT_TRUE(again);
}

}  // namespace
}  // namespace quorvel::host
