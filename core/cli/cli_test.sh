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


# What a plan proposes about itself: proposals, vital-few.
expect "proposals lists Proposal records in the engine's order" 0 '^\[\{"id":"p[a-z0-9]+","kind":"vitalFew","title":"One small step for this week",.*"key":"vital:2026-12-14","options":\[\{"id":"o[a-z0-9]+","label":"Add 1 Me Do","change":\{"type":"batch",.*"state":"waiting","createdAt":[0-9]+\},\{"id":"p[a-z0-9]+","kind":"weeklyReview",.*"key":"review:2026-12-14"' '^$' -- proposals "$data/plan.json" --today 2026-12-15
expect "proposals of a plan without goals is an empty list" 0 '^\[\]$' '^$' -- proposals "$data/no-goals.json" --today 2026-12-15
expect "proposals refuses an invalid plan" 1 '^$' 'unknown scorecard' -- proposals "$data/no-also-in.json"
expect "proposals refuses a bad day" 2 '^$' 'YYYY-MM-DD' -- proposals "$data/plan.json" --today 2026-13-01
expect "proposals needs a file" 2 '^$' 'Usage: lumaro-plan proposals' -- proposals
expect "proposals refuses an unknown option" 2 '^$' 'Unknown option' -- proposals "$data/plan.json" --weeks 2
expect "vital-few gives goal, item, change and last score" 0 '^\[\{"goal":"g1","item":"Take a 10 minute walk after lunch","change":\{"type":"addMeDo","item":"Take a 10 minute walk after lunch","scorecards":\["healthy","better"\],"goalId":"g1","priority":8,"motivation":"Feel better"\},"lastScore":100\}\]$' '^$' -- vital-few "$data/plan.json" --today 2026-12-15
expect "vital-few of a goal not yet scored says null" 0 '"lastScore":null\}\]$' '^$' -- vital-few "$data/plan.json" --today 2026-12-02
expect "vital-few refuses a missing file" 2 '^$' 'no such file' -- vital-few "$data/nothing-here.json"
expect "vital-few refuses an invalid plan" 1 '^$' 'unknown scorecard' -- vital-few "$data/no-also-in.json"

# Making goals: draft, tags, smart.
expect "draft reads a sentence into a whole draft" 0 '^\{"scorecardId":"healthy","area":"My Body","name":"Walk 10,000 steps a day","want":"I want to walk 10,000 steps a day\.","why":"","weeks":12,"rhythm":"daily","measures":\[\{"kind":"howMuch","role":"do","label":"Steps per day","unit":"steps","period":"day","target":10000\}\],"firstAction":"Check how many steps I take on a normal day","libraryId":"h-walk-daily-steps"\}$' '^$' -- draft "Walk 10,000 steps a day" --today 2026-03-10
expect "draft counts weeks to a month's first day from --today" 0 '"name":"Save \$5k".*"weeks":38,.*"target":125\}.*"label":"Dollars saved so far".*"target":5000,"start":0\}' '^$' -- draft 'I want to save $5k by December' --today 2026-03-10
expect "draft stays in the scorecard it is given" 0 '^\{"scorecardId":"money","area":"Earn",' '^$' -- draft "Call Mom twice a week" --scorecard money --today 2026-03-10
expect "draft without a library goal has no libraryId" 0 '"firstAction":"Count my drinks in a normal week"\}$' '^$' -- draft "No more than 3 drinks a week" --today 2026-03-10
expect "draft of nothing is still a whole draft" 0 '"name":"My new goal","want":"".*"label":"Days I worked on this"' '^$' -- draft "" --today 2026-03-10
expect "draft works without --today" 0 '^\{"scorecardId":"better","area":"Work","name":"Get promoted",' '^$' -- draft "Get promoted by June"
expect "draft of bytes that are not UTF-8 answers in UTF-8" 0 '"name":"Caf'$'\xef\xbf\xbd'' run"' '^$' -- draft "$(printf 'Caf\xe9 run')" --today 2026-03-10
expect "draft refuses an unknown scorecard" 2 '^$' '^--scorecard takes healthy, people, money or better\.$' -- draft "Walk" --scorecard work
expect "draft refuses a bad day" 2 '^$' 'YYYY-MM-DD' -- draft "Walk" --today tomorrow
expect "draft refuses an unknown option" 2 '^$' '^Unknown option --color\.' -- draft "Walk" --color red
expect "draft refuses an option without a value" 2 '^$' 'needs a value' -- draft "Walk" --today
expect "draft needs a sentence" 2 '^$' 'Usage: lumaro-plan draft' -- draft
expect "tags lists topic tags strongest first" 0 '^\["family","movement"\]$' '^$' -- tags "Walk with my mom every Sunday"
expect "tags keeps to a scorecard" 0 '^\["movement"\]$' '^$' -- tags "Walk with my mom every Sunday" --scorecard healthy
expect "tags of nothing is an empty list" 0 '^\[\]$' '^$' -- tags "nothing here"
expect "tags refuses an unknown scorecard" 2 '^$' '^--scorecard takes' -- tags "Walk" --scorecard all
expect "smart reports on a card" 0 '^\{"lines":\[\{"letter":"specific","word":"Specific","ok":true,"text":"\\"Walk more\\": walk 7,000 steps a day\."\},.*"text":"Ends Jun 2, with check-ins every day\."\}\],"score":4,"summary":"Nearly there: one letter to go\."\}$' '^$' -- smart "$data/card.json" --today 2026-03-10
expect "smart says what is not met" 0 '"ok":false,"text":"Add a few words.*"ok":true,"text":"Days I walked: 8 days a week\.".*"text":"8 days a week is more than there are\. Bring the target down to 7 or fewer\.".*"score":2,' '^$' -- smart "$data/card-short.json" --today 2026-03-10
expect "smart refuses a card that is not one" 2 '^$' '^The card.s rhythm is not daily, twiceWeekly or weekly\.$' -- smart "$data/card-bad-rhythm.json"
expect "smart refuses text that is not JSON" 2 '^$' 'is not JSON' -- smart "$data/not-json.txt"
expect "smart refuses a missing file" 2 '^$' 'no such file' -- smart "$data/nothing-here.json"
expect "smart refuses a bad day" 2 '^$' 'YYYY-MM-DD' -- smart "$data/card.json" --today 2026/03/10

# Plan files: the CSV files byte for byte as the app saves them, and import.
# same-bytes NAME GOLDEN -- ARGS...: standard output is exactly the golden file.
same_bytes() {
  local name=$1 golden=$2
  shift 3
  if "$tool" "$@" 2>/dev/null | cmp -s - "$golden"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: differs from %s\n' "$name" "$golden"
  fi
}
same_bytes "csv checkins writes the check-ins file" "$data/awkward-check-ins.csv" -- csv checkins "$data/awkward-plan.json"
same_bytes "csv goals writes the goals file as of --today" "$data/awkward-goals.csv" -- csv goals "$data/awkward-plan.json" --today 2026-12-16
expect "csv files begin with a byte-order mark" 0 '^'$'\xef\xbb\xbf''Date,Scorecard,' '^$' -- csv checkins "$data/plan.json"
expect "csv goals works without --today" 0 '^'$'\xef\xbb\xbf''Scorecard,Also in,' '^$' -- csv goals "$data/plan.json"
expect "csv refuses a file kind it does not write" 2 '^$' '^Unknown file "meDos"' -- csv meDos "$data/plan.json"
expect "csv checkins takes no --today" 2 '^$' '^Unknown option --today' -- csv checkins "$data/plan.json" --today 2026-12-16
expect "csv needs a file" 2 '^$' 'Usage: lumaro-plan csv' -- csv goals
expect "csv of a missing file is a run error" 2 '^$' 'no such file' -- csv checkins "$data/nothing-here.json"
expect "csv of a file that holds no plan says why" 1 '^$' '^That file is not a whole Lumaro plan\. Item 1 in goals has an unknown scorecard\. Choose a file made with Export everything \(JSON\)\. Nothing was changed\.$' -- csv goals "$data/no-also-in.json"
expect "import gives the plan ready to use" 0 '^\{"schema":1,"updatedAt":1765800000000,"profile":\{"name":"Zoë 🌱",' '^$' -- import "$data/awkward-plan.json"
expect "import moves old goal lines" 0 '"goalLines":\{"long-2":"Run a marathon"\}' '^$' -- import "$data/old-goal-lines.json"
expect "import of text that is not JSON says so" 1 '^$' '^That file could not be read as a plan\. Choose a file made with Export everything \(JSON\)\. Nothing was changed\.$' -- import "$data/not-json.txt"
expect "import of a plan with a problem says which" 1 '^$' '^That file is not a whole Lumaro plan\. Item 1 in goals has an unknown scorecard\.' -- import "$data/no-also-in.json"
expect "import of a missing file is a run error" 2 '^$' 'no such file' -- import "$data/nothing-here.json"
expect "import takes one file" 2 '^$' 'Usage: lumaro-plan import FILE' -- import "$data/plan.json" "$data/plan.json"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
