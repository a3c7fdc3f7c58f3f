#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
# Ends with one line "N passed, N failed" over all suites.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
jobs=$(nproc)

bash "$root/scripts/install-deps.sh" || exit 1
# Beside the programs, the same programs with the page built for the
# end-to-end journeys (web/dist-journey), from the same compiled host; their
# journeys start their fake business service on a free port each run.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAR_JOURNEY_PROGRAMS=ON || exit 1
cmake --build "$build" -j"$jobs" || exit 1

# The window tests need a display; start a private one when there is none.
private_display_pid=""
cleanup() {
  if [ -n "$private_display_pid" ]; then kill "$private_display_pid" 2>/dev/null; fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  source "$root/scripts/private-display.sh"
  start_private_display || exit 1
fi

passed=0
failed=0
# Names of what failed, repeated just above the summary so a short log shows them.
failures=$(mktemp)

# ctest's summary: "NN% tests passed, F tests failed out of T".
ctest_log=$(mktemp)
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600 2>&1 | tee "$ctest_log"
summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$ctest_log" | tail -1)
if [ -n "$summary" ]; then
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  sed -n '/The following tests FAILED:/,/^Errors while running/p' "$ctest_log" | grep -E '^\s+[0-9]+ - ' \
    | sed -E 's/^\s+[0-9]+ - /ctest: /' >>"$failures"
  # Where they failed, so that a log cut to its end still says why.
  grep -E -A4 '^\S+:[0-9]+: Failure$' "$ctest_log" | cut -c1-300 | head -40 | sed 's/^/  /' >>"$failures"
else
  failed=$((failed + 1))
  echo "ctest: no summary" >>"$failures"
fi
rm -f "$ctest_log"

# A suite that reports {numPassedTests, numFailedTests} as JSON (Vitest, the
# journeys); a suite that wrote no report counts as one failure, and so does a
# test file that failed without a failing test (its set-up failed and its tests
# were skipped).
count_json_report='
import json, sys
d = json.load(open(sys.argv[1]))
failed = d["numFailedTests"]
with open(sys.argv[2], "a") as names:
    for f in d.get("testResults", []):
        tests = f.get("assertionResults", [])
        for t in tests:
            if t.get("status") == "failed":
                names.write("%s: %s\n" % (f.get("name", "?"), t.get("fullName", t.get("title", "?"))))
        if f.get("status") == "failed" and not any(t.get("status") == "failed" for t in tests):
            failed += max(1, sum(1 for t in tests if t.get("status") != "passed"))
            names.write("%s: %s\n" % (f.get("name", "?"), (f.get("message") or "failed before its tests").splitlines()[0]))
print(d["numPassedTests"], failed)
'
# A suite that exited non-zero with no failed test counted (an unhandled
# error, no test files), or that ran no test at all, counts as one failure.
add_json_report() {
  local report=$1 status=$2
  local counts suite_passed suite_failed
  if counts=$(python3 -c "$count_json_report" "$report" "$failures" 2>/dev/null); then
    suite_passed=${counts% *}
    suite_failed=${counts#* }
    if [ "$suite_failed" -eq 0 ] && { [ "$status" -ne 0 ] || [ "$suite_passed" -eq 0 ]; }; then
      echo "suite of $report exited with $status after $suite_passed passed tests" >&2
      echo "$report: exited with $status" >>"$failures"
      suite_failed=1
    fi
    passed=$((passed + suite_passed))
    failed=$((failed + suite_failed))
  else
    echo "no test report in $report" >&2
    echo "$report: wrote no test report" >>"$failures"
    failed=$((failed + 1))
  fi
  rm -f "$report"
}

# The page's type check, its lint (the layer, test-support and cycle rules
# among them) and its start-up size, one suite each: a pass counts one passed,
# a failure one failed.
add_command_suite() {
  local name=$1
  shift
  if (cd "$root/web" && "$@"); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "web: $name" >>"$failures"
  fi
}
add_command_suite "tsc -b" npx tsc -b
add_command_suite "eslint ." npx eslint .
add_command_suite "lint probes" npm run --silent lint-probes
# The start-up script's size budget, over the production page the build above
# made into web/dist.
add_command_suite "startup size" npm run --silent startup-size

# The web application's unit tests (its packages were installed by the build).
web_report=$(mktemp --suffix=.json)
(cd "$root/web" && npx vitest run --reporter=default --reporter=json --outputFile="$web_report")
add_json_report "$web_report" $?

# Journeys: the built page in Chromium against the fake business service, then
# the real program driven by WebKitWebDriver. The browser suite serves the page
# the journey programs embed, built above (the same sources, mode and address),
# rather than building it again, and runs its files side by side, as many as
# vitest.journeys.config.ts takes from the machine's cores, and so do the
# desktop files. Each has its own time limits; the outer limit stops a
# suite that hangs anyway (the browser suite took 14 to 18 minutes one file at
# a time, so its limit leaves room to grow).
browser_report=$(mktemp --suffix=.json)
(cd "$root/web" && QUILLMAR_JOURNEYS=browser QUILLMAR_JOURNEY_BUILT_PAGE="$root/web/dist-journey" \
  timeout 2400 npx vitest run --config vitest.journeys.config.ts \
  --reporter=default --reporter=json --outputFile="$browser_report")
add_json_report "$browser_report" $?

desktop_report=$(mktemp --suffix=.json)
(cd "$root/web" && QUILLMAR_JOURNEYS=desktop QUILLMAR_JOURNEY_PROGRAM="$build/src/main/quillmar-cloud-journey" \
  QUILLMAR_JOURNEY_FEED_PROGRAM="$build/tests/program/quillmar-cloud-journey-with-test-feed" \
  timeout 1200 npx vitest run --config vitest.journeys.config.ts \
  --reporter=default --reporter=json --outputFile="$desktop_report")
add_json_report "$desktop_report" $?

if [ -s "$failures" ]; then
  echo "Failed:"
  sed "s|$root/||" "$failures"
fi
rm -f "$failures"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
