#pragma once

namespace quorvel::host {

/// The host's start-up: modules, dispatcher and hook, the asset table, the context (built on a
/// thread of its own), then the window "main" and the event loop; file writes still in flight
/// when the window closes are finished before it returns. Returns the exit status:
/// 0 when the window closed, 101 after a start-up failure (reported on standard error).
int run();

}  // namespace quorvel::host
