#include "shell/stop_signals.hpp"

#include <glib-unix.h>

#include <csignal>
#include <utility>

namespace quorvel::shell {

StopSignals::StopSignals(std::function<void()> stop) : stop_(std::move(stop)) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // GLib notes the signal in its handler and runs this on the loop: no work in the handler.
    GSource* source = g_unix_signal_source_new(signal);
    g_source_set_priority(source, G_PRIORITY_LOW);
    g_source_set_callback(
        source,
        +[](gpointer self) -> gboolean {
          static_cast<StopSignals*>(self)->stop_();
          return G_SOURCE_CONTINUE;
        },
        this, nullptr);
    g_source_attach(source, nullptr);
    sources_.push_back(source);
  }
}

StopSignals::~StopSignals() {
  for (GSource* source : sources_) {
    g_source_destroy(source);
    g_source_unref(source);
  }
}

}  // namespace quorvel::shell
