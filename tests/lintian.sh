#!/bin/sh
# lintian, with informational and pedantic tags, has nothing to say about the Debian
# package, and its version is the one that the Debian changelog and NEWS begin with.
# Exit status 77 (skipped) when lintian is not installed.
# usage: lintian.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v lintian >/dev/null 2>&1; then
  echo "SKIP: lintian is not installed (apt-get install lintian; .ci/run installs it)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL $*"; echo "lintian: 0 passed, 1 failed"; exit 1; }

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null 2>&1) || fail "cpack"
deb=$(ls "$scratch"/*.deb)
version=$(dpkg-deb --field "$deb" Version)
changelog=$(sed -n '1s/^batchcalc (\([^)]*\)).*/\1/p' "$src/packaging/changelog")
[ "$version" = "$changelog" ] || fail "package version $version, packaging/changelog begins with $changelog"
news=$(sed -n '1s/^batchcalc \([^ ]*\) .*/\1/p' "$src/NEWS")
[ "${version%-*}" = "$news" ] || fail "package version $version, NEWS begins with $news"
# Run as root, lintian says so on standard error; that line is left out.
status=0
# lintian leaves work files (mldbm-elf-*) in the temporary folder: they go to the scratch one.
TMPDIR=$scratch lintian --display-info --pedantic "$deb" >"$scratch/tags" 2>"$scratch/err" || status=$?
grep -v 'running with root privileges' "$scratch/err" >>"$scratch/tags" || true
cat "$scratch/tags"
[ "$status" -eq 0 ] || fail "lintian exited with status $status"
[ ! -s "$scratch/tags" ] || fail "lintian -I --pedantic reports the tags above"
echo "lintian: 1 passed, 0 failed"
