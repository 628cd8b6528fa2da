#!/bin/sh
# `make uninstall` removes what `make install` put in place and nothing else. The cases
# run the Makefile's own install and uninstall (the build as it is, not rebuilt) in scratch
# folders whose names hold '[', ']', '*', '?' and a space, and a file of the user's own
# stands beside the install in every directory: it must survive.
#   own-files        only the installed files go; every directory holding a file stays
#   created-dirs     installed twice: the directories the first install created go once
#                    empty, those that were there stay; a staged install and a package
#                    build in between leave the record alone; a second uninstall has
#                    nothing to remove
#   two-prefixes     install A, install B: uninstall prefix=A removes A, not B, and B
#                    stays removable as the latest install
#   relative-prefix  install prefix=REL, then uninstall, and uninstall prefix=REL
#   mismatch         a prefix= or DESTDIR= other than the record's is refused, naming both
#   no-record        without a record (make clean, a fresh clone) uninstall prefix=DIR
#                    removes the files an install puts there and nothing else
#   outside          a record edited to name a path outside the prefix is refused whole
# With `permission`: an uninstall by a user who may not remove all of the install fails,
# names what is left, prints no "Removed" line for it, and the record keeps it; the
# uninstall that may then removes the rest. As root the first runs as nobody (setpriv);
# exit status 77 (skipped) when that cannot be.
# usage: uninstall.sh BUILD_DIR [permission]
set -eu
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
part=${2:-}
unset BATCHCALC_INSTALL_RECORDS DESTDIR prefix PREFIX MAKEFLAGS MFLAGS MAKELEVEL
LC_ALL=C # the reasons in the messages, as rm and rmdir give them
export LC_ALL
command -v make >/dev/null 2>&1 || { echo "SKIP: make is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch" 2>/dev/null || true; rm -rf "$scratch"' EXIT
passed=0
fail() { echo "FAIL $*"; echo "uninstall: $passed passed, 1 failed"; exit 1; }
ok() { passed=$((passed + 1)); }
listing() { (cd "$1" && find . | LC_ALL=C sort); }
# own_files DIR: a file of the user's own in DIR and in every directory below it
own_files() { find "$1" -type d -exec sh -c 'echo mine >"$1/mine [own]*?"' sh {} \; ; }
# what an uninstall must leave of DIR: its directories and the user's files
kept() { (cd "$1" && find . -type d -o -name 'mine*' | LC_ALL=C sort); }
# the output, line breaks and runs of blanks as one space (CMake wraps its messages)
flat() { tr -s ' \n' '  ' <"$out"; }
says() { flat | grep -qF -- "$(printf '%s' "$1" | tr -s ' \n' '  ')"; }

base="$scratch/t [1]*? x"
mkdir -p "$base/cwd"
records="$base/records [r]"
out=$scratch/out
# mk ARGS...: make ARGS in a folder of its own with this build, the records in $records
mk() {
  (cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" -o programs \
     srcdir="$src" BUILD="$build" INSTALL_RECORDS="$records" "$@") >"$out" 2>&1
}
own() { if [ -e "$build/install-records/order" ]; then cksum <"$build/install-records/order"; else echo none; fi; }
own_before=$(own)

if [ "$part" = permission ]; then
  # The make and CMake scripts where the other user can read them (the checkout may be
  # private).
  mkdir "$base/src"
  cp "$src/Makefile" "$base/src/"
  cp -r "$src/cmake" "$base/src/"
  for p in $(cat "$build/programs.txt"); do # what an uninstall without a record looks for
    mkdir "$base/src/$p"
    : >"$base/src/$p/$p.cpp"
  done
  as_other=""
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null 2>&1 || { echo "SKIP: root, and no setpriv to run as another user"; exit 77; }
    id nobody >/dev/null 2>&1 || { echo "SKIP: root, and no user nobody to run as"; exit 77; }
    setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups true 2>/dev/null \
      || { echo "SKIP: setpriv cannot run as nobody here"; exit 77; }
    as_other="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups"
  fi
  P="$base/perm [p]*?"
  mkdir "$P"
  echo mine >"$P/mine [own]*?"
  before=$(listing "$P")
  mk install prefix="$P" || fail "install: $(cat "$out")"
  # The pages may not be removed, nor bin/ once empty; the programs may.
  if [ -n "$as_other" ]; then
    chmod 755 "$scratch"
    chown -R nobody "$base"
  fi
  chmod a-w "$P/share/man/man1" "$P"
  record="$records/$(cat "$records/order").txt"
  # run as the other user, from the copy of the scripts
  (cd "$base/cwd" && HOME=$base $as_other make -s --no-print-directory -f "$base/src/Makefile" \
     srcdir="$base/src" INSTALL_RECORDS="$records" uninstall) >"$out" 2>&1 \
    && fail "permission: an uninstall that could not remove the pages succeeded: $(cat "$out")"
  for p in $(cat "$build/programs.txt"); do
    says "$P/share/man/man1/$p.1.gz: Permission denied" || fail "permission: the failure does not name man1/$p.1.gz: $(cat "$out")"
    grep -qF -- "Removed $P/share/man/man1/$p.1.gz" "$out" && fail "permission: 'Removed' for man1/$p.1.gz, which is still there"
    [ -f "$P/share/man/man1/$p.1.gz" ] || fail "permission: man1/$p.1.gz is gone"
    grep -qF -- "$(printf 'file\t%s' "$P/share/man/man1/$p.1.gz")" "$record" || fail "permission: the record lost man1/$p.1.gz"
    [ ! -e "$P/bin/$p" ] || fail "permission: bin/$p, which could be removed, is still there"
    grep -qF -- "$(printf 'file\t%s' "$P/bin/$p")" "$record" && fail "permission: the record keeps bin/$p, which is gone"
  done
  says "$P/bin/: Permission denied" || fail "permission: the failure does not name bin/: $(cat "$out")"
  grep -qF -- "$(printf 'dir\t%s/bin' "$P")" "$record" || fail "permission: the record lost bin/"
  # The same without a record: the pages named, no "Removed" line for them.
  (cd "$base/cwd" && HOME=$base $as_other make -s --no-print-directory -f "$base/src/Makefile" \
     srcdir="$base/src" INSTALL_RECORDS="$base/no records" uninstall prefix="$P") >"$out" 2>&1 \
    && fail "permission: an uninstall without a record that could not remove the pages succeeded"
  for p in $(cat "$build/programs.txt"); do
    says "$P/share/man/man1/$p.1.gz: Permission denied" || fail "permission: without a record, the failure does not name man1/$p.1.gz: $(cat "$out")"
    grep -qF -- "Removed $P/share/man/man1/$p.1.gz" "$out" && fail "permission: without a record, 'Removed' for man1/$p.1.gz"
  done
  chmod u+w "$P/share/man/man1" "$P"
  (cd "$base/cwd" && HOME=$base $as_other make -s --no-print-directory -f "$base/src/Makefile" \
     srcdir="$base/src" INSTALL_RECORDS="$records" uninstall) >"$out" 2>&1 \
    || fail "permission: the second uninstall failed: $(cat "$out")"
  [ "$(listing "$P")" = "$before" ] || fail "permission: after uninstall the prefix holds: $(listing "$P")"
  [ ! -e "$records" ] || fail "permission: the records outlived the uninstall"
  echo "uninstall: 1 passed, 0 failed"
  exit 0
fi

# own-files
P="$base/own [2]*?"
mk install prefix="$P" || fail "own-files: install: $(cat "$out")"
[ -x "$P/bin/coinways" ] || fail "own-files: install put no bin/coinways in place"
own_files "$P"
expected=$(kept "$P")
mk uninstall || fail "own-files: uninstall failed: $(cat "$out")"
[ "$(listing "$P")" = "$expected" ] || fail "own-files: after uninstall the prefix holds: $(listing "$P")"
[ ! -e "$records" ] || fail "own-files: the records outlived the uninstall: $(ls "$records")"
ok

# created-dirs
P="$base/made [3]*?"
mkdir -p "$P/share/man"
echo mine >"$P/share/mine [own]*?"
before=$(listing "$P")
mk install prefix="$P" || fail "created-dirs: install: $(cat "$out")"
mk install prefix="$P" || fail "created-dirs: second install: $(cat "$out")"
cp -r "$records" "$scratch/saved"
DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
# (no package in a cross build: see tests/install.sh)
if [ -z "${BATCHCALC_EMULATOR:-}" ]; then
  (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB) >"$out" 2>&1 || fail "created-dirs: cpack: $(cat "$out")"
fi
diff -r "$records" "$scratch/saved" >/dev/null || fail "created-dirs: a staged install or a package build changed the record"
mk uninstall || fail "created-dirs: uninstall failed: $(cat "$out")"
[ "$(listing "$P")" = "$before" ] || fail "created-dirs: after uninstall the prefix holds: $(listing "$P")"
[ -x "$scratch/stage/usr/bin/coinways" ] || fail "created-dirs: uninstall removed the staged install elsewhere"
mk uninstall && fail "created-dirs: a second uninstall succeeded"
says "nothing to uninstall" || fail "created-dirs: a second uninstall says: $(cat "$out")"
ok

# two-prefixes
A="$base/A [4]*?"
B="$base/B [5]*?"
mk install prefix="$A" || fail "two-prefixes: install A: $(cat "$out")"
mk install prefix="$B" || fail "two-prefixes: install B: $(cat "$out")"
own_files "$A"
own_files "$B"
expected_a=$(kept "$A")
expected_b=$(kept "$B")
full_b=$(listing "$B")
mk uninstall prefix="$A" || fail "two-prefixes: uninstall prefix=A failed: $(cat "$out")"
[ "$(listing "$A")" = "$expected_a" ] || fail "two-prefixes: after uninstall prefix=A, A holds: $(listing "$A")"
[ "$(listing "$B")" = "$full_b" ] || fail "two-prefixes: uninstall prefix=A changed B: $(listing "$B")"
mk uninstall || fail "two-prefixes: uninstall of B, the latest, failed: $(cat "$out")"
[ "$(listing "$B")" = "$expected_b" ] || fail "two-prefixes: after uninstall B holds: $(listing "$B")"
[ ! -e "$records" ] || fail "two-prefixes: the records outlived both uninstalls"
ok

# relative-prefix
rel="rel [6]*?"
for how in latest named; do
  mk install prefix="$rel" || fail "relative-prefix: install: $(cat "$out")"
  [ -x "$base/cwd/$rel/bin/coinways" ] || fail "relative-prefix: install put no bin/coinways in cwd/$rel"
  own_files "$base/cwd/$rel"
  expected=$(kept "$base/cwd/$rel")
  if [ $how = latest ]; then mk uninstall; else mk uninstall prefix="$rel"; fi \
    || fail "relative-prefix: uninstall ($how) failed: $(cat "$out")"
  [ "$(listing "$base/cwd/$rel")" = "$expected" ] || fail "relative-prefix: after uninstall ($how) it holds: $(listing "$base/cwd/$rel")"
done
ok

# mismatch: a prefix that exists nowhere, so that a wrong uninstall there finds nothing
stage="$base/stage [7]*?"
sp="/nonexistent/bc [8]*?"
mk install DESTDIR="$stage" prefix="$sp" || fail "mismatch: install: $(cat "$out")"
own_files "$stage"
full=$(listing "$stage")
expected=$(kept "$stage")
mk uninstall prefix="$sp" && fail "mismatch: uninstall without the DESTDIR succeeded"
says "DESTDIR='$stage', not DESTDIR=''" || fail "mismatch: refusal of a missing DESTDIR says: $(cat "$out")"
mk uninstall DESTDIR="$base/other" && fail "mismatch: uninstall with another DESTDIR succeeded"
says "DESTDIR='$stage', not DESTDIR='$base/other'" || fail "mismatch: refusal of another DESTDIR says: $(cat "$out")"
mk uninstall DESTDIR="$stage" prefix=/nonexistent/other && fail "mismatch: uninstall with another prefix succeeded"
says "prefix=$sp, not prefix=/nonexistent/other" || fail "mismatch: refusal of another prefix says: $(cat "$out")"
[ "$(listing "$stage")" = "$full" ] || fail "mismatch: a refused uninstall removed files"
mk uninstall DESTDIR="$stage" || fail "mismatch: uninstall with the DESTDIR failed: $(cat "$out")"
[ "$(listing "$stage")" = "$expected" ] || fail "mismatch: after uninstall the stage holds: $(listing "$stage")"
ok

# no-record: installed with a record kept elsewhere, removed without it
P="$base/norec [9]*?"
saved_records=$records
records="$base/elsewhere"
mk install prefix="$P" || fail "no-record: install: $(cat "$out")"
own_files "$P"
echo mine >"$P/bin/coinways.orig"
expected=$( (cd "$P" && find . -type d -o -name 'mine*' -o -name coinways.orig) | LC_ALL=C sort)
records="$base/no records"
mk uninstall prefix="$P" || fail "no-record: uninstall prefix=DIR failed: $(cat "$out")"
[ "$(listing "$P")" = "$expected" ] || fail "no-record: after uninstall the prefix holds: $(listing "$P")"
mk uninstall prefix="$P" && fail "no-record: a second uninstall succeeded"
says "nothing to uninstall in $P" || fail "no-record: a second uninstall says: $(cat "$out")"
rm -r "$base/elsewhere"
records=$saved_records
ok

# outside: each edit names one path outside the prefix besides the real ones
P="$base/out [10]*?"
mkdir -p "$scratch/outside"
echo keep >"$scratch/outside/victim"
mk install prefix="$P" || fail "outside: install: $(cat "$out")"
ln -s "$scratch/outside" "$P/link"
installed=$(listing "$P")
record="$records/$(cat "$records/order").txt"
cp "$record" "$scratch/record.saved"
for outside in "$scratch/outside/victim" "$P/../outside/victim" "$P/link/victim" "$scratch/gone/x" \
               "$P" "$P/bin/../.."; do
  cp "$scratch/record.saved" "$record"
  printf 'file\t%s\n' "$outside" >>"$record"
  mk uninstall && fail "outside: a record naming $outside was accepted"
  says "outside the prefix" || fail "outside: refusal of $outside says: $(cat "$out")"
  [ -f "$scratch/outside/victim" ] || fail "outside: a record naming $outside removed it"
  [ "$(listing "$P")" = "$installed" ] || fail "outside: a refused record naming $outside removed files"
  ok
done
cp "$scratch/record.saved" "$record"
mk uninstall || fail "outside: uninstall of the record as written failed: $(cat "$out")"
[ "$(listing "$P")" = "$(printf '.\n./link')" ] || fail "outside: after uninstall the prefix holds: $(listing "$P")"

[ "$(own)" = "$own_before" ] || fail "the test's installs changed the build's own install records"
echo "uninstall: $passed passed, 0 failed"
