#!/bin/sh
# tests/edge_block.py --new starts a program that the edge check accepts, that has its first
# case, terminal line and page, and that builds with the compiler and the warnings of the
# build, as errors, and answers its case.
# usage: new_program.sh PYTHON SOURCE_DIR CXX [OPTION]...
set -eu
python=$1 src=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$python" "$src/tests/edge_block.py" --new tenth "$dir" >/dev/null
# its own layout: main between the edge's interface and its definitions
"$python" "$src/tests/edge_block.py" --check "$dir/tenth/tenth.cpp"
for f in tenth/tests/cases.tsv tenth/tests/terminal.tsv man/tenth.1; do
  [ -s "$dir/$f" ] || { echo "FAIL --new wrote no $f"; exit 1; }
done
"$@" -std=c++20 -Werror -o "$dir/tenth/tenth" "$dir/tenth/tenth.cpp"
answer=$(echo 6 | ${BATCHCALC_EMULATOR:-} "$dir/tenth/tenth")
[ "$answer" = 6 ] || { echo "FAIL the new program answers '$answer' to 6, not 6"; exit 1; }
echo "edge_block.py --new: a program that builds and answers"
