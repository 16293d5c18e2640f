#pragma once
// The signals that ask a desktop program to stop: the session ending (SIGTERM, SIGHUP) and
// Ctrl+C in a terminal (SIGINT).
#include <glib.h>

#include <functional>
#include <vector>

namespace quorvel::shell {

class StopSignals {
 public:
  /// While this lives, each of the three signals calls `stop` on the main loop, below the
  /// toolkit's own events, so that input delivered before the signal is dispatched first.
  explicit StopSignals(std::function<void()> stop);
  /// Gives the signals their default action back.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  std::function<void()> stop_;
  std::vector<GSource*> sources_;
};

}  // namespace quorvel::shell
