#!/usr/bin/env bash
# Opens the desktop window when there is a display and the host is built; otherwise serves the
# built page on a loopback address.
set -euo pipefail
cd "$(dirname "$0")/.."

host=build/native/host/src/quorvel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$host" ]; then
  exec "$host"
fi

echo "No display: serving the page instead."
# The installed binary itself: npx would spend seconds finding it.
cd web && exec node_modules/.bin/vite preview --host 127.0.0.1 --port 4173 --strictPort
