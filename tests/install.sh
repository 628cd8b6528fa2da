#!/bin/sh
# Staged install and uninstall, and the Debian package: every program and manual page
# lands where it should, a program runs from there, and uninstall leaves nothing behind;
# the package also holds its copyright file, its changelog, NEWS and the README.
# usage: install.sh BUILD_DIR PROGRAM...
set -eu
build=$1; shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL $*"; echo "install: 0 passed, 1 failed"; exit 1; }

src=$(cd "$(dirname "$0")/.." && pwd)
BATCHCALC_INSTALL_RECORDS="$scratch/install-records" DESTDIR="$scratch/stage" \
  cmake --install "$build" --prefix /opt/bc >/dev/null
for p in "$@"; do
  [ -x "$scratch/stage/opt/bc/bin/$p" ] || fail "staged install lacks bin/$p"
  [ -f "$scratch/stage/opt/bc/share/man/man1/$p.1.gz" ] || fail "staged install lacks man1/$p.1.gz"
  gzip -dc "$scratch/stage/opt/bc/share/man/man1/$p.1.gz" | cmp -s - "$build/man/$p.1" \
    || fail "installed man1/$p.1.gz is not build/man/$p.1"
done
out=$(printf '0 0 0 0 0 0 0 1 1\n' | ${BATCHCALC_EMULATOR:-} "$scratch/stage/opt/bc/bin/polyprint")
[ "$out" = "x + 1" ] || fail "staged polyprint printed '$out'"
[ ! -e "$scratch/stage/opt/bc/share/doc" ] || fail "a plain install holds the package's share/doc"
BATCHCALC_BUILD="$scratch" BATCHCALC_DESTDIR_GIVEN=1 BATCHCALC_DESTDIR="$scratch/stage" \
  sh "$src/cmake/uninstall.sh" >/dev/null
[ ! -e "$scratch/stage" ] || fail "uninstall left: $(find "$scratch/stage")"

# A cross build's package needs dpkg-shlibdeps to know the target's C library as a package
# of that architecture, which the cross compiler's copy in /usr/TRIPLET is not.
if [ -n "${BATCHCALC_EMULATOR:-}" ]; then
  echo "SKIP the Debian package: a cross build, whose libraries dpkg-shlibdeps cannot"\
       "resolve here (the staged install and uninstall passed)"
  exit 77
fi

(cd "$scratch" && cpack --config "$(cd "$build" && pwd)/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$scratch"/*.deb)
contents=$(dpkg-deb --contents "$deb")
for p in "$@"; do
  echo "$contents" | grep -q "\./usr/bin/$p\$" || fail "package lacks /usr/bin/$p"
  echo "$contents" | grep -q "\./usr/share/man/man1/$p\.1\.gz\$" || fail "package lacks man1/$p.1.gz"
done
[ "$(dpkg-deb --field "$deb" Package)" = batchcalc ] || fail "package name"
dpkg -x "$deb" "$scratch/root"
doc=$scratch/root/usr/share/doc/batchcalc
cmp -s "$doc/copyright" "$src/packaging/copyright" || fail "package lacks doc/batchcalc/copyright"
for pair in changelog.Debian.gz:packaging/changelog NEWS.gz:NEWS README.md.gz:README.md; do
  [ -f "$doc/${pair%%:*}" ] || fail "package lacks doc/batchcalc/${pair%%:*}"
  gzip -dc "$doc/${pair%%:*}" | cmp -s - "$src/${pair#*:}" || fail "doc/batchcalc/${pair%%:*} is not ${pair#*:}"
done
out=$(printf '5\n' | "$scratch/root/usr/bin/coinways")
[ "$out" = "There are 2 ways to produce 5 cents change." ] || fail "packaged coinways printed '$out'"
echo "install: 1 passed, 0 failed"
