# Sourced by scripts/run-tests.sh and bench/with-display.sh:
# start_private_display starts a private Xvfb, exports DISPLAY once the server
# takes clients and leaves its process id in private_display_pid.
# -noreset: without it the server restarts whenever its last client leaves,
# and a program starting at that moment loses its display.
start_private_display() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  private_display_pid=$!
  # Xvfb writes its display number once it accepts clients.
  for _ in $(seq 1 300); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
  rm -f "$display_file"
}
