#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

program="$build/src/main/quillmar-cloud"
if [ ! -x "$program" ]; then
  echo "The desktop program is not part of this build yet; the host services and their tests are." >&2
  exit 0
fi
exec "$program" "$@"
