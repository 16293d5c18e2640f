#!/usr/bin/env bash
# The embedding rule against a page folder that changes the way a page build changes it: after
# every change the build generates the table again, and it equals the table of the folder as it
# now is; with nothing changed the build has no work.
# Usage: embed_page_rule_test.sh <embed_page.cmake> <generator>
set -euo pipefail
rule=$1
generator=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page=$work/page
mkdir -p "$page/assets" "$work/project"
printf '<p>first</p>' >"$page/index.html"
printf 'first()' >"$page/assets/index-1111.js"

cat >"$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(embedding NONE)
include($rule)
quorvel_embed_page(\${CMAKE_BINARY_DIR}/table.cpp $page $generator)
add_custom_target(table ALL DEPENDS \${CMAKE_BINARY_DIR}/table.cpp)
CMAKE
cmake -S "$work/project" -B "$work/build" -G Ninja >/dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The build's whole output: grep -q on a pipe would stop reading at its first match, and the
# build, still writing, would end on SIGPIPE and fail the pipeline now and then.
build_output() {
  cmake --build "$work/build"
}

# Builds, and checks that the table was generated again and holds the folder as it is now.
expect_embedded() {
  grep -q "Embedding the page's build output" <<<"$(build_output)" ||
    fail "not embedded again: $1"
  "$generator" "$page" "$work/expected.cpp" >/dev/null
  cmp -s "$work/build/table.cpp" "$work/expected.cpp" || fail "embedded table is stale: $1"
}

expect_no_work() {
  grep -q "no work to do" <<<"$(build_output)" || fail "work after no change: $1"
}

expect_embedded "first build"
expect_no_work "first build"

# A page build replaces its scripts by files of other names.
rm "$page/assets/index-1111.js"
printf 'second()' >"$page/assets/index-2222.js"
expect_embedded "a script renamed"
expect_no_work "a script renamed"

printf '<p>second</p>' >"$page/index.html"
expect_embedded "a file rewritten in place"

mkdir -p "$page/help/images"
printf '<svg/>' >"$page/help/images/figure one.svg"
expect_embedded "a file added in a new folder, with a space in its name"
expect_no_work "a file with a space in its name"

rm -r "$page/help"
expect_embedded "a folder removed"
expect_no_work "a folder removed"

# The compressed files kept for the next build are those of the page as it is.
kept=$(find "$work/build/table.cpp.compressed" -type f | wc -l)
files=$(find "$page" -type f | wc -l)
[ "$kept" -eq "$files" ] || fail "$kept compressed files kept for a page of $files"
echo "embedding rule: every change embedded, no work without one"
