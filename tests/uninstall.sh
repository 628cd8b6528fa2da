#!/bin/sh
# `make uninstall` removes what `make install` put in place, unchanged, and nothing else.
# The cases run the Makefile's own install and uninstall with a build folder of their own
# (the build's install script and outputs copied, nothing rebuilt), in scratch folders
# whose names hold '[', ']', '*', '?' and a space, and every user's file must survive.
#   own-files        only the installed files go; the directories holding a user's file
#                    stay; the prefix the install created goes when empty
#   created-dirs     installed twice: the directories the first install created go once
#                    empty, those that were there stay; a staged install and a package
#                    build in between leave the record alone; a second uninstall says
#                    that nothing is recorded and succeeds
#   made-prefix      the prefix and its parents that an install created go; so does a
#                    staged install's DESTDIR
#   changed          a file replaced since the install, or a prefix replaced by a link,
#                    is left and named, exit status 1
#   which            with two installs recorded a plain uninstall removes neither and
#                    lists both; prefix= picks one (also with a final '/'); one staged
#                    install is removed by a plain uninstall; two into one DESTDIR are
#                    refused until prefix= names one; a prefix without a record but
#                    beside one that has goes the unrecorded way
#   mismatch         a prefix= or DESTDIR= other than the record's is refused, naming both
#   failed-install   an install that fails half-way records what it put in place
#   no-record        without a record only files equal to the build's go; without a
#                    build none, unless FORCE=1
#   edited           a record edited in any way is refused whole, naming the line; files
#                    other than records in the folder are never read
#   odd-prefix       prefixes holding a space, ';', '$', a backtick, quotes install and
#                    uninstall exactly; a line break is refused before anything is written
#   messages         no CMake call stack, no line holding only '\' in make -n
#   foreign-build    (as root) make install in a build folder another user owns builds
#                    nothing and leaves every file of it that user's
#   no-tests         make check in a build configured without the suite says so and fails
# With `permission`: an uninstall by a user who may not remove all of the install fails,
# names what is left, prints no "removed" line for it, and the record keeps it; the
# uninstall that may then removes the rest. As root the first runs as nobody (setpriv),
# from a scratch folder nobody can reach; exit status 77 (skipped) when that cannot be.
# usage: uninstall.sh BUILD_DIR [permission]
# (UNINSTALL_CASES="changed which" runs those cases alone)
set -eu
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
part=${2:-}
unset BATCHCALC_INSTALL_RECORDS DESTDIR prefix PREFIX FORCE MAKEFLAGS MFLAGS MAKELEVEL
LC_ALL=C # the reasons in the messages, as rm and rmdir give them
export LC_ALL
command -v make >/dev/null 2>&1 || { echo "SKIP: make is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch" 2>/dev/null || true; rm -rf "$scratch"' EXIT
passed=0
fail() { echo "FAIL $*"; echo "uninstall: $passed passed, 1 failed"; exit 1; }
ok() { passed=$((passed + 1)); }
want() { case " ${UNINSTALL_CASES:-$1} " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }
listing() { (cd "$1" && find . | LC_ALL=C sort); }
# own_files DIR: a file of the user's own in DIR and in every directory below it
own_files() { find "$1" -type d -exec sh -c 'echo mine >"$1/mine [own]*?"' sh {} \; ; }
# what an uninstall must leave of DIR: its directories and the user's files
kept() { (cd "$1" && find . -type d -o -name 'mine*' | LC_ALL=C sort); }
# the output, line breaks and runs of blanks as one space
flat() { tr -s ' \n' '  ' <"$out"; }
says() { flat | grep -qF -- "$(printf '%s' "$1" | tr -s ' \n' '  ')"; }
programs=$(cat "$build/programs.txt")

base="$scratch/t [1]*? x"
mkdir -p "$base/cwd"
out=$scratch/out
# a build folder of the test's own: the install script and the outputs it installs
shadow="$base/build [b]"
mkdir "$shadow"
cp "$build/cmake_install.cmake" "$shadow/"
cp -r "$build/bin" "$build/man" "$shadow/"
records="$shadow/install-records"
# mk ARGS...: make ARGS in a folder of its own with that build
mk() {
  (cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" -o programs \
     srcdir="$src" BUILD="$shadow" "$@") >"$out" 2>&1
}
record_of() { echo "$records/$(printf '%s\n%s' "$1" "$2" | sha256sum | cut -c1-64).txt"; }
own() { if [ -d "$build/install-records" ]; then ls -l "$build/install-records" | cksum; else echo none; fi; }
own_before=$(own)

if [ "$part" = permission ]; then
  as_other=""
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null 2>&1 || { echo "SKIP: root, and no setpriv to run as another user"; exit 77; }
    id nobody >/dev/null 2>&1 || { echo "SKIP: root, and no user nobody to run as"; exit 77; }
    as_other="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups"
    # a scratch folder nobody can reach: the temporary folder may be private
    chmod 755 "$scratch"
    if ! $as_other test -x "$base/cwd" 2>/dev/null; then
      rm -rf "$scratch"
      scratch=$(mktemp -d -p /tmp)
      chmod 755 "$scratch"
      $as_other test -x "$scratch" 2>/dev/null \
        || { echo "SKIP: root, and no folder that nobody can reach for a scratch folder"; exit 77; }
      base="$scratch/t [1]*? x"
      out=$scratch/out
      shadow="$base/build [b]"
      records="$shadow/install-records"
      mkdir -p "$base/cwd" "$shadow"
      cp "$build/cmake_install.cmake" "$shadow/"
      cp -r "$build/bin" "$build/man" "$shadow/"
    fi
  fi
  # The make scripts where the other user can read them (the checkout may be private).
  mkdir "$base/src"
  cp "$src/Makefile" "$base/src/"
  cp -r "$src/cmake" "$base/src/"
  P="$base/perm [p]*?"
  mkdir "$P"
  echo mine >"$P/mine [own]*?"
  before=$(listing "$P")
  mk install prefix="$P" || fail "install: $(cat "$out")"
  if [ -n "$as_other" ]; then chown -R nobody "$base"; fi
  # The pages may not be removed, nor bin/ once empty; the programs may.
  chmod a-w "$P/share/man/man1" "$P"
  record=$(record_of "" "$P")
  other() {
    (cd "$base/cwd" && HOME=$base $as_other make -s --no-print-directory -f "$base/src/Makefile" \
       srcdir="$base/src" BUILD="$shadow" "$@") >"$out" 2>&1
  }
  other uninstall && fail "permission: an uninstall that could not remove the pages succeeded: $(cat "$out")"
  for p in $programs; do
    says "cannot remove $P/share/man/man1/$p.1.gz: Permission denied" || fail "permission: the failure does not name man1/$p.1.gz: $(cat "$out")"
    grep -qF -- "removed: $P/share/man/man1/$p.1.gz" "$out" && fail "permission: 'removed' for man1/$p.1.gz, which is still there"
    [ -f "$P/share/man/man1/$p.1.gz" ] || fail "permission: man1/$p.1.gz is gone"
    grep -qF -- "share/man/man1/$p.1.gz" "$record" || fail "permission: the record lost man1/$p.1.gz"
    [ ! -e "$P/bin/$p" ] || fail "permission: bin/$p, which could be removed, is still there"
    grep -qF -- "	bin/$p" "$record" && fail "permission: the record keeps bin/$p, which is gone"
  done
  says "cannot remove $P/bin/: Permission denied" || fail "permission: the failure does not name bin/: $(cat "$out")"
  grep -qxF -- "$(printf 'dir\tbin')" "$record" || fail "permission: the record lost bin/"
  chmod u+w "$P/share/man/man1" "$P"
  other uninstall || fail "permission: the second uninstall failed: $(cat "$out")"
  [ "$(listing "$P")" = "$before" ] || fail "permission: after uninstall the prefix holds: $(listing "$P")"
  [ ! -e "$records" ] || fail "permission: the records outlived the uninstall"
  echo "uninstall: 1 passed, 0 failed"
  exit 0
fi

# own-files
if want own-files; then
mkdir "$base/own [2]*?"
P="$base/own [2]*?/p"
mk install prefix="$P" || fail "own-files: install: $(cat "$out")"
[ -x "$P/bin/coinways" ] || fail "own-files: install put no bin/coinways in place"
echo mine >"$P/bin/mine [own]*?"
mk uninstall || fail "own-files: uninstall failed: $(cat "$out")"
[ "$(listing "$P")" = "$(printf '.\n./bin\n./bin/mine [own]*?')" ] || fail "own-files: after uninstall the prefix holds: $(listing "$P")"
[ ! -e "$records" ] || fail "own-files: the records outlived the uninstall: $(ls "$records")"
ok
fi

# created-dirs
if want created-dirs; then
P="$base/made [3]*?"
mkdir -p "$P/share/man"
echo mine >"$P/share/mine [own]*?"
before=$(listing "$P")
mk install prefix="$P" || fail "created-dirs: install: $(cat "$out")"
mk install prefix="$P" || fail "created-dirs: second install: $(cat "$out")"
cp -r "$records" "$scratch/saved"
DESTDIR="$scratch/stage" cmake --install "$shadow" --prefix /usr >/dev/null
# (no package in a cross build: see tests/install.sh)
if [ -z "${BATCHCALC_EMULATOR:-}" ]; then
  (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB) >"$out" 2>&1 || fail "created-dirs: cpack: $(cat "$out")"
fi
diff -r "$records" "$scratch/saved" >/dev/null || fail "created-dirs: a staged install or a package build changed the record"
mk uninstall || fail "created-dirs: uninstall failed: $(cat "$out")"
[ "$(listing "$P")" = "$before" ] || fail "created-dirs: after uninstall the prefix holds: $(listing "$P")"
[ -x "$scratch/stage/usr/bin/coinways" ] || fail "created-dirs: uninstall removed the staged install elsewhere"
mk uninstall || fail "created-dirs: a second uninstall failed: $(cat "$out")"
says "nothing recorded" || fail "created-dirs: a second uninstall says: $(cat "$out")"
ok
fi

# made-prefix: the prefix and the folders above it that the install created
if want made-prefix; then
mkdir "$base/fresh"
mk install prefix="$base/fresh/a [x]/b" || fail "made-prefix: install: $(cat "$out")"
mk uninstall || fail "made-prefix: uninstall: $(cat "$out")"
[ "$(listing "$base/fresh")" = "." ] || fail "made-prefix: after uninstall there is: $(listing "$base/fresh")"
mk install DESTDIR="$base/fresh/stage" prefix=/usr || fail "made-prefix: staged install: $(cat "$out")"
mk uninstall || fail "made-prefix: staged uninstall: $(cat "$out")"
[ "$(listing "$base/fresh")" = "." ] || fail "made-prefix: after the staged uninstall there is: $(listing "$base/fresh")"
ok
fi

# changed: a program replaced since the install; the prefix replaced by a link
if want changed; then
P="$base/changed [c]"
mk install prefix="$P" || fail "changed: install: $(cat "$out")"
rm "$P/bin/coinways"
echo mine >"$P/bin/coinways"
mk uninstall && fail "changed: an uninstall that left a file succeeded: $(cat "$out")"
says "left: $P/bin/coinways (changed since the install)" || fail "changed: the uninstall says: $(cat "$out")"
[ "$(cat "$P/bin/coinways")" = mine ] || fail "changed: the user's coinways is gone"
[ "$(listing "$P")" = "$(printf '.\n./bin\n./bin/coinways')" ] || fail "changed: after uninstall there is: $(listing "$P")"
# share/ replaced by a link to a user's folder that holds the same page
P="$base/link [l]"
mk install prefix="$P" || fail "changed: install: $(cat "$out")"
mv "$P/share" "$P/share.orig"
mkdir -p "$base/u2/man/man1"
cp "$P/share.orig/man/man1/coinways.1.gz" "$base/u2/man/man1/"
ln -s "$base/u2" "$P/share"
mk uninstall && fail "changed: an uninstall through a link below the prefix succeeded"
says "left: $P/share/man/man1/coinways.1.gz (changed since the install)" || fail "changed: through a link: $(cat "$out")"
[ -f "$base/u2/man/man1/coinways.1.gz" ] || fail "changed: a page was removed through a link"
rm -r "$P" "$base/u2"
P="$base/p6 [6]"
mk install prefix="$P" || fail "changed: install p6: $(cat "$out")"
mv "$P" "$P.orig"
mkdir -p "$base/u/bin"
echo mine >"$base/u/bin/coinways"
ln -s "$base/u" "$P"
mk uninstall && fail "changed: an uninstall through a prefix now a link succeeded: $(cat "$out")"
says "$P is not where the install put its files" || fail "changed: the uninstall through a link says: $(cat "$out")"
[ "$(cat "$base/u/bin/coinways")" = mine ] || fail "changed: the user's u/bin/coinways is gone"
rm "$P"
mv "$P.orig" "$P"
mk uninstall || fail "changed: uninstall of the prefix moved back: $(cat "$out")"
[ ! -e "$P" ] || fail "changed: the prefix moved back outlived its uninstall"
ok
fi

# which: never a guess
if want which; then
A="$base/A [4]*?"
B="$base/B [5]*?"
mk install prefix="$A" || fail "which: install A: $(cat "$out")"
mk install prefix="$B" || fail "which: install B: $(cat "$out")"
full_a=$(listing "$A")
full_b=$(listing "$B")
mk uninstall && fail "which: a plain uninstall with two records succeeded"
says "2 installs are recorded" && says "prefix=$A" && says "prefix=$B" || fail "which: the refusal says: $(cat "$out")"
[ "$(listing "$A")$(listing "$B")" = "$full_a$full_b" ] || fail "which: a refused uninstall removed files"
mk uninstall prefix="$base/none" || fail "which: an uninstall of a prefix without a record failed: $(cat "$out")"
says "nothing recorded for this prefix" || fail "which: a prefix without a record says: $(cat "$out")"
[ "$(listing "$A")$(listing "$B")" = "$full_a$full_b" ] || fail "which: an uninstall of another prefix removed files"
mk uninstall prefix="$A/" || fail "which: uninstall prefix=A/ failed: $(cat "$out")"
[ ! -e "$A" ] || fail "which: after uninstall prefix=A/, A holds: $(listing "$A")"
[ "$(listing "$B")" = "$full_b" ] || fail "which: uninstall prefix=A changed B"
mk uninstall || fail "which: uninstall of B, the one left, failed: $(cat "$out")"
[ ! -e "$B" ] || fail "which: after uninstall B holds: $(listing "$B")"
S="$base/S [s]"
mk install DESTDIR="$S" prefix=/usr || fail "which: staged install: $(cat "$out")"
mk uninstall || fail "which: plain uninstall of the one staged install failed: $(cat "$out")"
[ ! -e "$S" ] || fail "which: after uninstall the stage holds: $(listing "$S")"
mk install DESTDIR="$S" prefix=/usr || fail "which: staged install /usr: $(cat "$out")"
mk install DESTDIR="$S" prefix=/opt || fail "which: staged install /opt: $(cat "$out")"
full=$(listing "$S")
mk uninstall DESTDIR="$S" && fail "which: uninstall DESTDIR= of two staged installs succeeded"
says "prefix=/usr DESTDIR=$S" && says "prefix=/opt DESTDIR=$S" || fail "which: two staged installs: $(cat "$out")"
[ "$(listing "$S")" = "$full" ] || fail "which: a refused uninstall removed staged files"
mk uninstall DESTDIR="$S" prefix=/opt || fail "which: uninstall of /opt failed: $(cat "$out")"
[ ! -e "$S/opt" ] && [ -x "$S/usr/bin/coinways" ] || fail "which: after uninstall of /opt the stage holds: $(listing "$S")"
mk uninstall || fail "which: uninstall of the staged /usr failed: $(cat "$out")"
[ ! -e "$S" ] || fail "which: the stage outlived both uninstalls"
ok
fi

# relative-prefix
if want relative-prefix; then
rel="rel [6]*?"
for how in latest named; do
  mk install prefix="$rel" || fail "relative-prefix: install: $(cat "$out")"
  [ -x "$base/cwd/$rel/bin/coinways" ] || fail "relative-prefix: install put no bin/coinways in cwd/$rel"
  if [ $how = latest ]; then mk uninstall; else mk uninstall prefix="$rel"; fi \
    || fail "relative-prefix: uninstall ($how) failed: $(cat "$out")"
  [ ! -e "$base/cwd/$rel" ] || fail "relative-prefix: after uninstall ($how) it holds: $(listing "$base/cwd/$rel")"
done
ok
fi

# mismatch: a prefix that exists nowhere, so that a wrong uninstall there finds nothing
if want mismatch; then
stage="$base/stage [7]*?"
sp="/nonexistent/bc [8]*?"
mk install DESTDIR="$stage" prefix="$sp" || fail "mismatch: install: $(cat "$out")"
full=$(listing "$stage")
mk uninstall prefix="$sp" && fail "mismatch: uninstall without the DESTDIR succeeded"
says "the install into $sp was made with another DESTDIR than ''" || fail "mismatch: refusal of a missing DESTDIR says: $(cat "$out")"
mk uninstall DESTDIR="$base/other" && fail "mismatch: uninstall with another DESTDIR succeeded"
says "no install recorded below DESTDIR='$base/other'" || fail "mismatch: refusal of another DESTDIR says: $(cat "$out")"
mk uninstall DESTDIR="$stage" prefix=/nonexistent/other && fail "mismatch: uninstall with another prefix succeeded"
says "the install below DESTDIR=$stage was made with another prefix than /nonexistent/other" || fail "mismatch: refusal of another prefix says: $(cat "$out")"
[ "$(listing "$stage")" = "$full" ] || fail "mismatch: a refused uninstall removed files"
mk uninstall DESTDIR="$stage" || fail "mismatch: uninstall with the DESTDIR failed: $(cat "$out")"
[ ! -e "$stage" ] || fail "mismatch: after uninstall the stage holds: $(listing "$stage")"
ok
fi

# failed-install: the second install cannot make its share/ (a file stands there)
if want failed-install; then
G="$base/good [g]"
H="$base/partial [h]"
mk install prefix="$G" || fail "failed-install: install good: $(cat "$out")"
mkdir "$H"
echo mine >"$H/share"
mk install prefix="$H" && fail "failed-install: an install where share/ cannot be made succeeded"
grep -q 'CMake Error\|Call Stack' "$out" && fail "failed-install: the install's failure shows CMake's internals: $(cat "$out")"
[ -x "$H/bin/coinways" ] || fail "failed-install: the programs were not installed before the failure"
mk uninstall && fail "failed-install: a plain uninstall after the failed install succeeded"
[ -x "$G/bin/coinways" ] || fail "failed-install: a plain uninstall removed the good install"
mk uninstall prefix="$H" || fail "failed-install: uninstall of the partial install: $(cat "$out")"
[ "$(listing "$H")" = "$(printf '.\n./share')" ] || fail "failed-install: the partial install left: $(listing "$H")"
mk uninstall || fail "failed-install: uninstall of the good install: $(cat "$out")"
[ ! -e "$G" ] || fail "failed-install: the good install left: $(listing "$G")"
ok
fi

# no-record: the records gone (make clean, another checkout)
if want no-record; then
H="$base/h [n]"
mkdir -p "$H/bin"
echo mine >"$H/bin/binomial"
mk uninstall prefix="$H" && fail "no-record: uninstall left the user's binomial and succeeded"
says "left: $H/bin/binomial (not what this build installs)" || fail "no-record: the uninstall says: $(cat "$out")"
[ "$(cat "$H/bin/binomial")" = mine ] || fail "no-record: the user's binomial is gone"
P="$base/norec [9]*?"
mk install prefix="$P" || fail "no-record: install: $(cat "$out")"
rm -r "$records"
own_files "$P"
expected=$(kept "$P")
mk uninstall prefix="$P" || fail "no-record: uninstall prefix=DIR failed: $(cat "$out")"
[ "$(listing "$P")" = "$expected" ] || fail "no-record: after uninstall the prefix holds: $(listing "$P")"
mk uninstall prefix="$P" || fail "no-record: a second uninstall failed: $(cat "$out")"
says "none of the files an install puts there is there" || fail "no-record: a second uninstall says: $(cat "$out")"
# without a build: listed, removed only with FORCE=1
mkdir "$base/nobuild"
for p in $programs; do echo mine >"$P/bin/$p"; done
(cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" srcdir="$src" BUILD="$base/nobuild" \
   uninstall prefix="$P") >"$out" 2>&1 && fail "no-record: without a build the uninstall succeeded"
says "would remove: $P/bin/coinways" && says "FORCE=1" || fail "no-record: without a build it says: $(cat "$out")"
[ -f "$P/bin/coinways" ] || fail "no-record: without a build coinways was removed"
(cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" srcdir="$src" BUILD="$base/nobuild" \
   uninstall prefix="$P" FORCE=1) >"$out" 2>&1 || fail "no-record: FORCE=1 failed: $(cat "$out")"
[ ! -e "$P/bin/coinways" ] || fail "no-record: FORCE=1 left coinways"
ok
fi

# edited: each edit of a good record is refused whole, naming its line
if want edited; then
P="$base/ed [e]*?"
mkdir -p "$scratch/outside"
echo keep >"$scratch/outside/victim"
mk install prefix="$P" || fail "edited: install: $(cat "$out")"
echo mine >"$P/bin/mine"
installed=$(listing "$P")
record=$(record_of "" "$P")
cp "$record" "$scratch/record.saved"
n=$(wc -l <"$record")
for edit in "\$a prefix\t/" "\$a file\t5\t$(printf 'mine\n' | sha256sum | cut -c1-64)\t../../../outside/victim" \
            "\$a file\t5\t$(printf 'mine\n' | sha256sum | cut -c1-64)\tbin/../../../outside/victim" \
            "\$a dir\tbin/.." "\$a dir\t/etc" "\$a made\t2" "\$a hello" "2s|\$|/other|" "3s|\$|/other|" \
            "\$a file\t5\t00\tbin/mine" "1s/1/2/"; do
  cp "$scratch/record.saved" "$record"
  sed -i "$(printf "$edit")" "$record"
  mk uninstall && fail "edited: a record edited by '$edit' was accepted: $(cat "$out")"
  says "$record: " && says "nothing removed" || fail "edited: refusal of '$edit' says: $(cat "$out")"
  [ -f "$scratch/outside/victim" ] || fail "edited: a record edited by '$edit' removed the victim"
  [ "$(listing "$P")" = "$installed" ] || fail "edited: a refused record ('$edit') removed files"
done
# a record that is a link to a file elsewhere, and a folder of records that is a link
cp "$scratch/record.saved" "$scratch/outside/rec.txt"
mv "$record" "$scratch/record.moved"
ln -s "$scratch/outside/rec.txt" "$record"
mk uninstall && fail "edited: a record that is a link was read"
says "is a symbolic link" || fail "edited: a record that is a link: $(cat "$out")"
rm "$record"
mv "$scratch/record.moved" "$record"
mv "$records" "$scratch/outside/records"
ln -s "$scratch/outside/records" "$records"
mk uninstall && fail "edited: a folder of records that is a link was read"
says "is a symbolic link" || fail "edited: a folder of records that is a link: $(cat "$out")"
[ "$(listing "$P")" = "$installed" ] && [ -f "$scratch/outside/rec.txt" ] || fail "edited: a linked record removed files"
rm "$records"
mv "$scratch/outside/records" "$records"
# a file line added for the user's file, its digest not the file's, leaves the file; an
# `order` file naming a path outside is never read
cp "$scratch/record.saved" "$record"
printf 'file\t5\t%s\tbin/mine\n' "$(printf 'other\n' | sha256sum | cut -c1-64)" >>"$record"
printf '../../../outside/victim\n' >"$records/order"
cp "$scratch/outside/victim" "$scratch/outside/rec.txt"
mk uninstall && fail "edited: an uninstall that left bin/mine succeeded"
says "left: $P/bin/mine (changed since the install)" || fail "edited: bin/mine: $(cat "$out")"
[ -f "$P/bin/mine" ] || fail "edited: a file line naming the user's file removed it"
[ -f "$scratch/outside/rec.txt" ] || fail "edited: the order file led to outside/rec.txt"
rm "$records/order"
rmdir "$records"
[ "$(listing "$P")" = "$(printf '.\n./bin\n./bin/mine')" ] || fail "edited: after uninstall the prefix holds: $(listing "$P")"
rm -r "$P"
ok
fi

# odd-prefix: each installs and uninstalls exactly, touching nothing else
if want odd-prefix; then
for name in 'q`touch PWNED`q' 'd$HOME' 'd$$HOME' 'a"b' "a'b" 'semi;colon' 'sp ace' '-dash'; do
  P="$base/odd/$name"
  mkdir -p "$base/odd"
  mk install prefix="$P" || fail "odd-prefix: install into '$name': $(cat "$out")"
  [ -x "$P/bin/coinways" ] || fail "odd-prefix: '$name': no bin/coinways, the folder holds: $(listing "$base/odd")"
  [ ! -e "$base/cwd/PWNED" ] && [ ! -e "$base/odd/PWNED" ] || fail "odd-prefix: '$name' ran a command"
  mk uninstall || fail "odd-prefix: uninstall of '$name': $(cat "$out")"
  [ "$(listing "$base/odd")" = "." ] || fail "odd-prefix: after uninstall of '$name' there is: $(listing "$base/odd")"
done
for name in "line
break" 'back\slash'; do
  mk install prefix="$base/odd/$name" && fail "odd-prefix: an install into '$name' succeeded"
  says "nothing installed" || fail "odd-prefix: the refusal of '$name' says: $(cat "$out")"
  [ "$(listing "$base/odd")" = "." ] && [ ! -e "$records" ] || fail "odd-prefix: a refused install into '$name' wrote something"
  mk install DESTDIR="$base/odd/$name" && fail "odd-prefix: an install below DESTDIR='$name' succeeded"
  [ "$(listing "$base/odd")" = "." ] && [ ! -e "$records" ] || fail "odd-prefix: a refused install below '$name' wrote something"
done
ok
fi

# messages: no CMake internals, no stray line of make -n; the records folder holds no record
if want messages; then
mk install prefix="$base/msg"
printf 'batchcalc install record 1\ndestdir\t\nprefix\t/x\nwhat\n' >"$records/$(printf '\n/x' | sha256sum | cut -c1-64).txt"
mk uninstall prefix=/x && fail "messages: a bad record was accepted"
grep -q 'CMake Error\|Call Stack' "$out" && fail "messages: the refusal shows CMake's internals: $(cat "$out")"
[ "$(grep -vc '^make: \*\*\*' "$out")" -eq 1 ] || fail "messages: the refusal takes more than one line: $(cat "$out")"
rm "$records/$(printf '\n/x' | sha256sum | cut -c1-64).txt"
(cd "$base/cwd" && make -n -f "$src/Makefile" srcdir="$src" BUILD="$shadow" uninstall) >"$out" 2>&1
grep -qx '[[:space:]]*\\' "$out" && fail "messages: make -n uninstall shows a line holding only '\\': $(cat "$out")"
mk uninstall || fail "messages: uninstall: $(cat "$out")"
ok
fi

# foreign-build: root installs from a user's build folder
if want foreign-build; then
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
  chown -R nobody "$shadow"
  (cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" srcdir="$src" BUILD="$shadow" \
     install prefix="$base/fb") >"$out" 2>&1 || fail "foreign-build: install: $(cat "$out")"
  [ -x "$base/fb/bin/coinways" ] || fail "foreign-build: nothing installed"
  [ -z "$(find "$shadow" ! -user nobody)" ] || fail "foreign-build: root owns in the user's build: $(find "$shadow" ! -user nobody)"
  [ ! -e "$shadow/CMakeCache.txt" ] || fail "foreign-build: the install configured the build"
  mk uninstall || fail "foreign-build: uninstall: $(cat "$out")"
  [ -z "$(find "$shadow" ! -user nobody)" ] || fail "foreign-build: the uninstall left root's files in the build"
  mkdir "$base/notbuilt"
  chown nobody "$base/notbuilt"
  (cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" srcdir="$src" BUILD="$base/notbuilt" \
     install prefix="$base/fb") >"$out" 2>&1 && fail "foreign-build: an install from a user's unbuilt folder succeeded"
  says "build it first, as its owner" || fail "foreign-build: the refusal says: $(cat "$out")"
  [ -z "$(find "$base/notbuilt" ! -user nobody)" ] || fail "foreign-build: root wrote in the user's unbuilt folder"
  chown -R "$(id -u)" "$shadow"
  ok
fi
fi

# no-tests: a build configured without the suite, after one with it
if want no-tests; then
nt="$base/nt [t]"
(cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" srcdir="$src" BUILD="$nt" configure) >"$out" 2>&1 \
  || fail "no-tests: configure: $(cat "$out")"
(cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" srcdir="$src" BUILD="$nt" \
   CMAKE_FLAGS='-DBUILD_TESTING=OFF -DNOTE=`touch${IFS}PWNED`;$(touch${IFS}PWNED)*' configure) >"$out" 2>&1 \
  || fail "no-tests: configure without the suite: $(cat "$out")"
[ ! -e "$base/cwd/PWNED" ] || fail "no-tests: CMAKE_FLAGS ran a command"
grep -qxF 'NOTE:UNINITIALIZED=`touch${IFS}PWNED`;$(touch${IFS}PWNED)*' "$nt/CMakeCache.txt" \
  || fail "no-tests: CMAKE_FLAGS did not reach CMake as written: $(grep NOTE "$nt/CMakeCache.txt")"
(cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" -o all srcdir="$src" BUILD="$nt" check) >"$out" 2>&1 \
  && fail "no-tests: make check without the suite succeeded: $(cat "$out")"
says "configured without the test suite" || fail "no-tests: make check says: $(cat "$out")"
ctest --test-dir "$nt" --no-tests=error >"$out" 2>&1 && fail "no-tests: ctest found tests in a build without the suite"
: >"$nt/CTestTestfile.cmake" # a list of no tests
(cd "$base/cwd" && make -s --no-print-directory -f "$src/Makefile" -o all srcdir="$src" BUILD="$nt" check) >"$out" 2>&1 \
  && fail "no-tests: make check passed with no tests: $(cat "$out")"
ok
fi

[ "$(own)" = "$own_before" ] || fail "the test's installs changed the build's own install records"
echo "uninstall: $passed passed, 0 failed"
