#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
#
#   scripts/start.sh          the program as shipped
#   scripts/start.sh --demo   the program against a demonstration business on
#                             this machine: no business service needed
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

demo=false
if [ "${1:-}" = "--demo" ]; then
  demo=true
  shift
fi

bash "$root/scripts/install-deps.sh"

if [ "$demo" = false ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j"$(nproc)"
  program="$build/src/main/quillmar-cloud"
  if [ ! -x "$program" ]; then
    echo "The desktop program is not part of this build yet; the host services and their tests are." >&2
    exit 0
  fi
  exec "$program" "$@"
fi

# The demonstration runs the journey build of the program: its page takes the
# business service's address from the program's storage at start, which the
# shipped page never does. The shipped build in build/ is left as it is.
demo_build="$root/build-journey"
(cd "$root/web" && [ -d node_modules ] || npm ci)
cmake -S "$root" -B "$demo_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAR_JOURNEY_PAGE=ON
cmake --build "$demo_build" -j"$(nproc)" --target quillmar-cloud
program="$demo_build/src/main/quillmar-cloud"

# The fake business service with the demonstration business, bundled for node.
(cd "$root/web" && npx rolldown journeys/fakeService/demoServer.ts --platform node --format esm -d "$demo_build/demo" >/dev/null)

# The demonstration keeps its own home, so the user's own data is not touched.
home="${QUILLMAR_DEMO_HOME:-$demo_build/demo-home}"
storage="$home/local/Quillmar/storage"
mkdir -p "$storage"
address="$storage/journeyServiceAddress.txt"
rm -f "$address"

node "$demo_build/demo/demoServer.js" "$address" &
service=$!
trap 'kill "$service" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -s "$address" ] && break
  sleep 0.1
done
if [ ! -s "$address" ]; then
  echo "The demonstration business service did not start." >&2
  exit 1
fi

echo "Sign in to the business \"demo\"; the demonstration user name and password are filled in."
HOME="$home" LOCALAPPDATA="$home/local" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" "$program" "$@"
