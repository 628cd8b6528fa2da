#!/bin/sh
# `make uninstall` removes exactly what the last `make install` put in place, whatever
# ran in between, and never a file outside the prefix it recorded.
#  1. An install into a prefix that already holds a file of its own and an empty share/man/,
#     recorded as `make install` records it; then what the test suite's install test and
#     `make deb` do: another install, staged elsewhere, and a package build. The
#     uninstall leaves the prefix as it was before and everything else untouched.
#  2. A record edited to name files outside the prefix (by an absolute path, by .., and
#     through a symbolic link inside the prefix, in a folder that does not exist) is refused
#     as a whole: nothing removed.
# usage: uninstall.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
fail() { echo "FAIL $*"; echo "uninstall: $passed passed, 1 failed"; exit 1; }
listing() { (cd "$1" && find . | LC_ALL=C sort); }

prefix=$scratch/prefix
mkdir -p "$prefix/share/man" "$scratch/outside"
echo mine >"$prefix/share/notes"
echo keep >"$scratch/outside/victim"
before=$(listing "$prefix")
record=$scratch/record
BATCHCALC_INSTALL_RECORD="$record" cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/coinways" ] || fail "install put no bin/coinways in place"
cp "$record" "$scratch/record.saved"

# In between: a staged install without a record, and the package build. Neither writes
# a record, here or where `make install` keeps its own (build/install-record.txt).
own() { if [ -e "$build/install-record.txt" ]; then cksum <"$build/install-record.txt"; else echo none; fi; }
own_before=$(own)
DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
cmp -s "$record" "$scratch/record.saved" || fail "the install record changed after a staged install or a package build"
[ "$(own)" = "$own_before" ] || fail "a staged install or a package build wrote build/install-record.txt"

cmake -P "$src/cmake/uninstall.cmake" "$record" >/dev/null || fail "uninstall failed"
[ "$(listing "$prefix")" = "$before" ] || fail "after uninstall the prefix holds: $(listing "$prefix")"
[ -x "$scratch/stage/usr/bin/coinways" ] || fail "uninstall removed the staged install elsewhere"
[ -f "$scratch/outside/victim" ] || fail "uninstall removed a file outside the prefix"
[ ! -e "$record" ] || fail "the record outlived the uninstall"
if cmake -P "$src/cmake/uninstall.cmake" "$record" >"$scratch/again" 2>&1; then
  fail "a second uninstall succeeded silently"
fi
grep -q "nothing to uninstall" "$scratch/again" || fail "a second uninstall says: $(cat "$scratch/again")"
passed=$((passed + 1))

# Tampered records: each names one file outside the prefix besides the real ones.
BATCHCALC_INSTALL_RECORD="$record" cmake --install "$build" --prefix "$prefix" >/dev/null
ln -s "$scratch/outside" "$prefix/link"
installed=$(listing "$prefix")
cp "$record" "$scratch/record.saved"
for outside in "$scratch/outside/victim" "$prefix/../outside/victim" "$prefix/link/victim" "$scratch/gone/x" \
               "$prefix" "$prefix/bin/../.."; do
  cp "$scratch/record.saved" "$record"
  printf 'file\t%s\n' "$outside" >>"$record"
  if cmake -P "$src/cmake/uninstall.cmake" "$record" >"$scratch/out" 2>&1; then
    fail "a record naming $outside was accepted"
  fi
  grep -q "outside the prefix" "$scratch/out" || fail "refusal of $outside says: $(cat "$scratch/out")"
  [ -f "$scratch/outside/victim" ] || fail "a record naming $outside removed it"
  [ "$(listing "$prefix")" = "$installed" ] || fail "a refused record naming $outside removed files"
  passed=$((passed + 1))
done
echo "uninstall: $passed passed, 0 failed"
