#!/usr/bin/env bash
# Runs one benchmark program on a private X display:
#   bash bench/with-display.sh build/bench/shell_bench [benchmark flags]
set -uo pipefail

source "$(dirname "$0")/../scripts/private-display.sh"
private_display_pid=""
trap '[ -n "$private_display_pid" ] && kill "$private_display_pid" 2>/dev/null' EXIT
start_private_display || exit 1
"$@"
