#!/usr/bin/env bash
# Runs one benchmark program on a private X display:
#   bash bench/with-display.sh build/bench/shell_bench [benchmark flags]
# The server runs with -noreset: without it, it restarts whenever its last
# client leaves, and a program starting at that moment loses its display.
set -uo pipefail

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 1 300); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$(tr -d '[:space:]' <"$display_file")" "$@"
