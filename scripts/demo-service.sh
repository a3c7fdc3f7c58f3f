#!/usr/bin/env bash
# The demonstration business service of `scripts/start.sh --demo`, stopped
# and started on its own so that an outage and the recovery can be tried
# while the program stays up:
#
#   scripts/demo-service.sh stop    the service stops answering
#   scripts/demo-service.sh start   it answers again, on the same address
#
# Its port is chosen once and kept in the demo's folder (service-port).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
demo_build="$root/build-journey"
home="${QUILLMAR_DEMO_HOME:-$demo_build/demo-home}"
storage="$home/local/Quillmar/storage"
address="$storage/journeyServiceAddress.txt"
port_file="$home/service-port"
pid_file="$home/service.pid"
server="$demo_build/demo/demoServer.js"

running() {
  [ -s "$pid_file" ] && kill -0 "$(cat "$pid_file")" 2>/dev/null
}

case "${1:-}" in
  start)
    if running; then
      echo "The demonstration business service is already running."
      exit 0
    fi
    mkdir -p "$storage"
    if [ ! -s "$port_file" ]; then
      # A free loopback port, chosen once.
      python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' >"$port_file"
    fi
    rm -f "$address"
    node "$server" "$address" "$(cat "$port_file")" "$home/business-day.json" >>"$home/service.log" 2>&1 &
    echo $! >"$pid_file"
    for _ in $(seq 1 100); do
      [ -s "$address" ] && break
      sleep 0.1
    done
    if [ ! -s "$address" ]; then
      echo "The demonstration business service did not start (see $home/service.log)." >&2
      exit 1
    fi
    echo "The demonstration business service answers at $(tr -d '"' <"$address")."
    ;;
  stop)
    if running; then
      kill "$(cat "$pid_file")"
      # It writes its day out as it stops; a start right after must read that.
      for _ in $(seq 1 100); do
        running || break
        sleep 0.1
      done
      echo "The demonstration business service is stopped; start it again with: bash scripts/demo-service.sh start"
    fi
    rm -f "$pid_file"
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
