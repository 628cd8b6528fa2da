#!/bin/sh
# The Makefile's install, configure and distclean steps; its variables come in the
# environment (see the Makefile), never as text of a command.
#   install.sh [--strip]   cmake --install BUILD into prefix (below DESTDIR), recorded in
#                          BUILD/install-records/ (cmake/record.cmake)
#   install.sh --configure cmake -S SRC -B BUILD CMAKE_FLAGS
#   install.sh --distclean removes BUILD and SRC's build/ and build-*/, each only when it
#                          is a build folder of SRC (its CMakeCache.txt says so)
# CMake's errors are shown as plain lines, without its call stacks.
set -eu
set -f
me=install
nl=$(printf '\nx')
nl=${nl%x}
refuse() { printf '%s: %s\n' "$me" "$*" >&2; exit 1; }
# absolute PATH: PATH against the working folder (the one make runs in)
absolute() { case $1 in /*) printf '%s\n' "$1" ;; *) printf '%s/%s\n' "$PWD" "$1" ;; esac; }
build=$(absolute "${BATCHCALC_BUILD:-build}")
src=$(cd "${BATCHCALC_SRC:-.}" && pwd)

case ${1:-} in
  --configure)
    # CMAKE_FLAGS split at blanks, each piece one argument
    exec cmake -S "$src" -B "$build" ${BATCHCALC_CMAKE_FLAGS:-} ;;
  --distclean)
    me=distclean
    home=$(cd "$src" && pwd -P)
    set +f
    set -- "$build" "$src"/build "$src"/build-*
    set -f
    for folder in "$@"; do
      if [ -f "$folder/CMakeCache.txt" ] && [ ! -L "$folder" ] &&
         grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$home" "$folder/CMakeCache.txt"; then
        rm -rf -- "$folder"
        printf 'removed %s\n' "$folder"
      fi
    done
    exit 0 ;;
  --strip | '') ;;
  *) refuse "usage: install.sh [--strip | --configure | --distclean]" ;;
esac

prefix=${BATCHCALC_PREFIX:-}
destdir=${BATCHCALC_DESTDIR:-}
[ -n "$prefix" ] || refuse "an empty prefix; nothing installed"
case $prefix$destdir in *"$nl"*) refuse "a prefix or DESTDIR holding a line break cannot be recorded; nothing installed" ;; esac
# CMake takes a backslash in a path for a separator, and would install elsewhere
case $prefix$destdir in *\\*) refuse "a prefix or DESTDIR holding a backslash cannot be installed into exactly; nothing installed" ;; esac
prefix=$(absolute "$prefix")
[ -z "$destdir" ] || destdir=$(absolute "$destdir")
[ -f "$build/cmake_install.cmake" ] || refuse "$build is not built; build it first (make)"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
DESTDIR=$destdir BATCHCALC_INSTALL_RECORDS=$build/install-records \
  cmake --install "$build" --prefix "$prefix" ${1:+"$1"} 2>"$errors" || status=$?
# "CMake Error at FILE:LINE (CALL):" and its indented text as one line; no call stacks
awk -v me="$me" '
  function flush() { if (text != "") { if (text !~ ("^" me ": ")) text = me ": " text; print text }; text = "" }
  /^CMake Error/ { flush(); error = 1; stack = 0; next }
  /^Call Stack/ { stack = 1; next }
  /^$/ { if (error) { flush(); error = 0 }; stack = 0; next }
  stack { next }
  error && /^  / { sub(/^ +/, ""); text = (text == "" ? $0 : text " " $0); next }
  { print }
  END { flush() }' "$errors" >&2
# Root installing from a user's build: the records stay the user's.
if [ "$(id -u)" -eq 0 ] && [ ! -O "$build" ]; then
  [ ! -d "$build/install-records" ] || chown -R --reference="$build" -- "$build/install-records"
  [ ! -f "$build/install_manifest.txt" ] || chown --reference="$build" -- "$build/install_manifest.txt"
fi
exit $status
