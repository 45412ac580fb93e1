#!/usr/bin/env bash
# lumaro-plan as a user meets it: what it prints, where, and its exit status.
# Usage: cli_test.sh PATH-TO-lumaro-plan
set -u
tool=$1
data=$(cd "$(dirname "$0")/testdata" && pwd)
passed=0 failed=0

# expect NAME STATUS STDOUT-PATTERN STDERR-PATTERN -- ARGS...
# Patterns are grep -E expressions; "^$" means "prints nothing".
expect() {
  local name=$1 status=$2 out_pattern=$3 err_pattern=$4
  shift 5
  local out err code
  out=$("$tool" "$@" 2>/tmp/lumaro-plan-err.$$); code=$?
  err=$(cat /tmp/lumaro-plan-err.$$); rm -f /tmp/lumaro-plan-err.$$
  if [ "$code" = "$status" ] && grep -Eq -- "$out_pattern" <<<"$out" && grep -Eq -- "$err_pattern" <<<"$err" \
     && { [ "$err_pattern" != "^$" ] || [ -z "$err" ]; } && { [ "$out_pattern" != "^$" ] || [ -z "$out" ]; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: exit %s\n  stdout: %s\n  stderr: %s\n' "$name" "$code" "${out:0:300}" "$err"
  fi
}

expect "a valid plan checks ok" 0 '^ok$' '^$' -- check "$data/plan.json"
expect "a check problem is printed exactly" 1 '^Item 1 in goals has an unknown scorecard\.$' '^$' -- check "$data/no-also-in.json"
expect "text that is not JSON is not a plan" 1 '^This is not a Lumaro plan\.$' '^$' -- check "$data/not-json.txt"
expect "a missing file is a run error" 2 '^$' 'no such file' -- check "$data/nothing-here.json"
expect "a folder is a run error" 2 '^$' 'cannot be read|Cannot read' -- check "$data"
expect "text that is not UTF-8 is a run error" 2 '^$' 'not UTF-8' -- check "$data/not-utf8.json"
expect "an unknown command is a run error" 2 '^$' 'Unknown command' -- frobnicate "$data/plan.json"
expect "no arguments is a run error" 2 '^$' 'Usage' --
expect "migrate moves goal lines out of the answers" 0 '"goalLines":\{"long-2":"Run a marathon"\}' '^$' -- migrate "$data/old-goal-lines.json"
expect "migrate refuses an invalid plan" 1 '^$' 'unknown scorecard' -- migrate "$data/no-also-in.json"
expect "scores covers plan, scorecards, goals and measures" 0 '^\{"plan":\{"score":100,.*"scorecards":\{"healthy".*"goals":\{"g1".*"measures":\{"m1":\{.*"results":' '^$' -- scores "$data/plan.json" --today 2026-12-15
expect "scores takes a number of weeks" 0 '"series":\[null,100\]' '^$' -- scores "$data/plan.json" --today 2026-12-15 --weeks 2
expect "scores refuses a bad day" 2 '^$' 'YYYY-MM-DD' -- scores "$data/plan.json" --today 15/12/2026
expect "scores refuses a day the calendar does not have" 2 '^$' 'YYYY-MM-DD' -- scores "$data/plan.json" --today 2026-02-30
expect "scores refuses zero weeks" 2 '^$' 'whole number' -- scores "$data/plan.json" --today 2026-12-15 --weeks 0
expect "scores refuses an unknown option" 2 '^$' 'Unknown option' -- scores "$data/plan.json" --color

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
