#!/usr/bin/env bash
# Random play from three saves (a new player's, one in the second chapter, one past the last level), ACTIONS in all,
# in the driver given. Usage: monkey.sh DRIVER ACTIONS [RUNS]. Prints each run's answer; fails if any run failed.
set -euo pipefail
driver=$1 total=$2 runs=${3:-6}

save() {
  case $1 in
    new) ;;
    chapter-two) echo finish-lessons
                 echo "set CurrentLevel 14"; echo "set TotalLevel 14"; echo "set Coin 3000"; echo "set Diam 200" ;;
    past-the-last) echo finish-lessons
                   echo "set CurrentLevel 120"; echo "set TotalLevel 120"; echo "set Coin 50000"; echo "set Diam 2000" ;;
  esac
}

kinds=(new chapter-two past-the-last)
logs=$(mktemp -d)
each=$((total / runs))
pids=()
for ((run = 0; run < runs; ++run)); do
  kind=${kinds[run % ${#kinds[@]}]}
  count=$each
  if ((run == runs - 1)); then count=$((total - each * (runs - 1))); fi
  { save "$kind"; echo boot; echo "monkey $count"; } |
    "$driver" --language en --seed $((run + 1)) >"$logs/$run.out" 2>"$logs/$run.err" &
  pids+=($!)
done
failed=0
for ((run = 0; run < runs; ++run)); do
  if ! wait "${pids[run]}"; then failed=1; fi
  echo "${kinds[run % ${#kinds[@]}]} (seed $((run + 1))): $(tail -n 1 "$logs/$run.out")"
  if grep -q 'runtime error\|ERROR: AddressSanitizer' "$logs/$run.err"; then
    failed=1
    grep -m 5 'runtime error\|ERROR: AddressSanitizer' "$logs/$run.err"
  fi
done
rm -rf "$logs"
exit $failed
