#!/usr/bin/env bash
# Builds and runs the host's stress runs (not part of `make test`): each takes from seconds to a
# few minutes and needs about 1.5 GB of free disk in the temporary folder.
# Usage: host/tests/stress/run.sh [race|kills|large|http ...]   (all four when none is given)
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
cmake --build "$root/build/native" --target host_stress
runs=("$@")
[ ${#runs[@]} -gt 0 ] || runs=(race kills large http)
status=0
for run in "${runs[@]}"; do
  "$root/build/native/host/tests/stress/host_stress" "$run" || status=1
done
exit $status
