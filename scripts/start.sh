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
cmake --build "$demo_build" -j"${QUILLMAR_BUILD_JOBS:-$(nproc)}" --target quillmar-cloud
program="$demo_build/src/main/quillmar-cloud"

# The fake business service with the demonstration business and its print
# server, bundled for node.
(cd "$root/web" && npx rolldown journeys/fakeService/demoServer.ts journeys/fakeService/demoPrintServer.ts --platform node --format esm -d "$demo_build/demo" >/dev/null)

# The demonstration keeps its own home, so the user's own data is not touched;
# its printed receipts and pages land there as PDF files.
home="${QUILLMAR_DEMO_HOME:-$demo_build/demo-home}"
export QUILLMAR_DEMO_HOME="$home"
mkdir -p "$home"

print_socket="$home/print/cups.sock"
node "$demo_build/demo/demoPrintServer.js" "$home" >>"$home/print-server.log" 2>&1 &
printing=$!
stop_demo() {
  bash "$root/scripts/demo-service.sh" stop >/dev/null || true
  kill "$printing" 2>/dev/null || true
}
trap stop_demo EXIT
for _ in $(seq 1 300); do
  [ -S "$print_socket" ] && grep -q 'Demonstration print server' "$home/print-server.log" && break
  sleep 0.1
done
if ! grep -q 'Demonstration print server' "$home/print-server.log"; then
  echo "The demonstration print server did not start (see $home/print-server.log)." >&2
  exit 1
fi

bash "$root/scripts/demo-service.sh" start

echo "Sign in to the business \"demo\": the cashier's user name and password are filled in (README: the demonstration's users)."
echo "Receipts print as PDF files into $home/printed/Receipts; pages into $home/printed/Pages."
echo "Try an outage: bash scripts/demo-service.sh stop, then bash scripts/demo-service.sh start."
env -u LPDEST -u PRINTER HOME="$home" LOCALAPPDATA="$home/local" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  CUPS_SERVER="$print_socket" CUPS_SERVERROOT="$home/print/root" "$program" "$@"
