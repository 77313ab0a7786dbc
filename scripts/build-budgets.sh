#!/usr/bin/env bash
# The two budgets of building, measured in a scratch copy of the tree with a build folder of its own, so that no
# other build is disturbed or helps: no compiler cache and no cached content.
#
#   CleanBuild     configuring and building the check preset from nothing on 8 cores: 10 minutes at most
#   ChangeToTests  one source file of the game changed, to the first test of its folder running: 20 s at most
#
# Prints a row for each beside its budget and exits non-zero if either is missed. Needs a few gigabytes in $TMPDIR.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
source "$root/scripts/setup.sh"

readonly cores=8 cleanBudget=600 changeBudget=20
readonly changedFile=game/battle/flow/BattleManager.cpp testPattern='^battle\.flow\.'

scratch=$(mktemp -d "${TMPDIR:-/tmp}/build-budgets.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree

export CCACHE_DISABLE=1 CMAKE_BUILD_PARALLEL_LEVEL=$cores ZARKENFALL_CONTENT_CACHE=$scratch/content-cache

now() { date +%s.%N; }
# row NAME SECONDS BUDGET: prints it and answers whether it is met.
row() {
    local verdict=met
    awk -v s="$2" -v b="$3" 'BEGIN { exit !(s <= b) }' || verdict=MISSED
    printf '%-16s %8.1f s, budget %d s: %s\n' "$1" "$2" "$3" "$verdict"
    [[ $verdict == met ]]
}

# What is checked in or would be, without any build folder.
mkdir -p "$tree"
git -C "$root" ls-files -z --cached --others --exclude-standard | (cd "$root" && xargs -0 cp --parents -t "$tree")

echo "Building a clean copy on $cores cores (load average $(cut -d' ' -f1-3 /proc/loadavg))"
start=$(now)
cmake -S "$tree" --preset check --log-level=WARNING >"$scratch/clean.log" 2>&1 &&
    cmake --build "$tree/build/check" >>"$scratch/clean.log" 2>&1 || {
    tail -20 "$scratch/clean.log" >&2
    fail "the clean build failed"
}
clean=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')

# The change a developer makes most: the body of one function. Its tests are the first to run.
echo "// changed" >>"$tree/$changedFile"
tests=$(ctest --test-dir "$tree/build/check" -N -R "$testPattern")
tests=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$tests")
test=${tests%%$'\n'*}
[[ -n $test ]] || fail "no test matches $testPattern"
start=$(now)
cmake --build "$tree/build/check" >"$scratch/change.log" 2>&1 || {
    tail -20 "$scratch/change.log" >&2
    fail "the build after the change failed"
}
# The test is running once CTest shows its command; whether it passes is the tests' business.
ctest --test-dir "$tree/build/check" -R "^${test//./\\.}\$" -V >"$scratch/test.log" 2>&1 &
tester=$!
until grep -qs "Test command:" "$scratch/test.log"; do
    kill -0 "$tester" 2>/dev/null || fail "$test did not start"
    sleep 0.05
done
change=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')
wait "$tester" || true

missed=0
row CleanBuild "$clean" "$cleanBudget" || missed=$((missed + 1))
row ChangeToTests "$change" "$changeBudget" || missed=$((missed + 1))
((missed == 0)) || fail "$missed build budgets missed"
