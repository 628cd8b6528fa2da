#!/bin/sh
# `make uninstall`: removes what an install put in place, and only what still is what was
# installed. The Makefile passes its variables in the environment, never in a command:
#   BATCHCALC_BUILD      the build folder; its install-records/ holds the records
#                        (cmake/record.cmake writes them, HACKING.md describes them)
#   BATCHCALC_PREFIX     with BATCHCALC_PREFIX_GIVEN not empty: the install into it
#   BATCHCALC_DESTDIR    with BATCHCALC_DESTDIR_GIVEN not empty: the install below it
#   BATCHCALC_FORCE      not empty: without a record or a build, remove the files anyway
# Which install: the one recorded, or the one that prefix= and DESTDIR= name; with several
# recorded and none named, nothing is removed and they are listed. A record is read whole
# and checked before anything is removed: one line that is not as written refuses it.
#
# A file goes only when it is a regular file reached through real directories (no link
# on the way below the prefix, and the prefix where it was) whose size and SHA-256 are the
# recorded ones; a directory only when the install created it and it is empty. Whatever
# changed is left and named ("left: PATH (changed since the install)"), exit status 1. A
# file that cannot be removed is named too, and the record keeps it for a later try.
# Without a record, a file that an install puts into the prefix goes only when it equals
# this build's own; without a build, the files are listed and removed only with FORCE.
set -eu
set -f
LC_ALL=C
export LC_ALL
me=uninstall
tab=$(printf '\t')
nl=$(printf '\nx')
nl=${nl%x}
old_ifs=$IFS
src=$(cd "$(dirname "$0")/.." && pwd)
status=0
say() { printf '%s\n' "$*"; }
warn() { printf '%s\n' "$*" >&2; }
complain() { printf '%s: %s\n' "$me" "$*" >&2; }
refuse() { complain "$*"; exit 1; }

# absolute PATH: PATH against the working folder, without . and .. names, repeated or
# final '/' (by the names alone, as the install wrote them).
absolute() {
  case $1 in /*) path=$1 ;; *) path=$PWD/$1 ;; esac
  result=""
  old_ifs=$IFS
  IFS=/
  for name in $path; do
    case $name in
      '' | .) ;;
      ..) result=${result%/*} ;;
      *) result=$result/$name ;;
    esac
  done
  IFS=$old_ifs
  printf '%s\n' "${result:-/}"
}

# under ROOT REL: ROOT/REL
under() { if [ "$1" = / ]; then printf '/%s\n' "$2"; else printf '%s/%s\n' "$1" "$2"; fi; }

# real_way ROOT REL: whether every directory between ROOT and ROOT/REL is a real directory,
# not a symbolic link (0), or some name on the way is missing (2), or is something else (1).
real_way() {
  step_at=$1
  step_rest=$2
  while :; do
    case $step_rest in */*) ;; *) return 0 ;; esac
    step_at=$(under "$step_at" "${step_rest%%/*}")
    step_rest=${step_rest#*/}
    if [ -L "$step_at" ]; then return 1; fi
    if [ ! -e "$step_at" ]; then return 2; fi
    if [ ! -d "$step_at" ]; then return 1; fi
  done
}

# the reason an rm or rmdir gave (in $errors), from its last ': '
reason() { printf '%s\n' "$errors" | sed -n '$s/.*: //p'; }
# remove_file PATH: removes it and says so, or says why not (status 1).
remove_file() {
  if errors=$(rm -f -- "$1" 2>&1) && [ ! -e "$1" ]; then
    say "removed: $1"
  else
    complain "cannot remove $1: $(reason)"
    return 1
  fi
}

# digest FILE: its size and SHA-256, as "SIZE<TAB>HEX"
digest() {
  size=$(wc -c <"$1" | tr -d ' ')
  hex=$(sha256sum <"$1" | cut -c1-64)
  printf '%s\t%s\n' "$size" "$hex"
}

build=$(absolute "${BATCHCALC_BUILD:-build}")
folder=$build/install-records
errors=""
# Root removing an install from a user's build: the records stay the user's.
finish() {
  if [ "$(id -u)" -eq 0 ] && [ -e "$build" ] && [ ! -O "$build" ] && [ -d "$folder" ]; then
    chown -R --reference="$build" -- "$folder"
  fi
}
trap finish EXIT

given_prefix=""
if [ -n "${BATCHCALC_PREFIX_GIVEN:-}" ]; then
  [ -n "${BATCHCALC_PREFIX:-}" ] || refuse "an empty prefix; nothing removed"
  case $BATCHCALC_PREFIX in *"$nl"*) refuse "a prefix holding a line break; nothing removed" ;; esac
  given_prefix=$(absolute "$BATCHCALC_PREFIX")
fi
given_destdir=""
if [ -n "${BATCHCALC_DESTDIR_GIVEN:-}" ] && [ -n "${BATCHCALC_DESTDIR:-}" ]; then
  case $BATCHCALC_DESTDIR in *"$nl"*) refuse "a DESTDIR holding a line break; nothing removed" ;; esac
  given_destdir=$(absolute "$BATCHCALC_DESTDIR")
fi

# check RECORD: reads the record whole into rec_destdir, rec_prefix, rec_real, rec_made
# and the lists in rec_files and rec_dirs (one entry a line); refuses it, naming the
# line, unless every line is as the install writes it and the name is its key.
# A relative name is one or more names joined by '/', none empty, '.' or '..'.
relative_ok() {
  case /$1/ in *//* | */./* | */../*) return 1 ;; esac
  case $1 in /* | '') return 1 ;; esac
  return 0
}
absolute_ok() {
  case $1 in /) return 0 ;; /*/ | //* | *//* | */./* | */../* | */. | */..) return 1 ;; /*) return 0 ;; esac
  return 1
}
check() {
  record=$1
  n=0
  rec_destdir="" rec_prefix="" rec_real="" rec_made=0 rec_files="" rec_dirs=""
  have_made=""
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    bad=""
    case $n:$line in
      "1:batchcalc install record 1") ;;
      1:*) bad="not an install record" ;;
      "2:destdir$tab"*)
        rec_destdir=${line#destdir"$tab"}
        [ -z "$rec_destdir" ] || absolute_ok "$rec_destdir" || bad="not a plain absolute DESTDIR" ;;
      2:*) bad="the DESTDIR line is missing" ;;
      "3:prefix$tab"*)
        rec_prefix=${line#prefix"$tab"}
        absolute_ok "$rec_prefix" || bad="not a plain absolute prefix" ;;
      3:*) bad="the prefix line is missing" ;;
      "4:real$tab"*)
        rec_real=${line#real"$tab"}
        absolute_ok "$rec_real" || bad="not a plain absolute path" ;;
      *:"made$tab"*)
        value=${line#made"$tab"}
        case $value in '' | *[!0-9]* | 0*) bad="not a count" ;; esac
        [ -z "$have_made" ] || bad="a second count of created directories"
        [ -z "$bad" ] && [ "$value" -gt 64 ] && bad="not a count"
        have_made=1
        [ -n "$bad" ] || rec_made=$value ;;
      *:"dir$tab"*)
        value=${line#dir"$tab"}
        relative_ok "$value" || bad="not a path inside the prefix"
        rec_dirs="$rec_dirs$value$nl" ;;
      *:"file$tab"*)
        value=${line#file"$tab"}
        size=${value%%"$tab"*}
        value=${value#*"$tab"}
        hex=${value%%"$tab"*}
        name=${value#*"$tab"}
        case $size in '' | *[!0-9]*) bad="not a size" ;; esac
        case $hex in *[!0-9a-f]*) bad="not a SHA-256" ;; esac
        [ ${#hex} -eq 64 ] || bad="not a SHA-256"
        relative_ok "$name" || bad="not a path inside the prefix"
        rec_files="$rec_files$size$tab$hex$tab$name$nl" ;;
      *) bad="not a line of an install record" ;;
    esac
    if [ -n "$bad" ]; then
      line=$(printf '%s' "$line" | cut -c1-200)
      refuse "$record: line $n: $bad: '$line'; nothing removed"
    fi
  done <"$record"
  [ "$n" -ge 3 ] || refuse "$record: ends at line $n, before its prefix; nothing removed"
  key=$(printf '%s\n%s' "$rec_destdir" "$rec_prefix" | sha256sum | cut -c1-64)
  [ "$(basename "$record")" = "$key.txt" ] \
    || refuse "$record: its name is not the key of its DESTDIR and prefix (lines 2 and 3); nothing removed"
}

# write_record: the record rewritten with what is left, or deleted when nothing is.
write_record() {
  if [ -z "$left_files$left_dirs" ]; then
    rm -f -- "$record"
    rmdir -- "$folder" 2>/dev/null || true
    return
  fi
  {
    printf 'batchcalc install record 1\ndestdir\t%s\nprefix\t%s\n' "$rec_destdir" "$rec_prefix"
    [ -z "$rec_real" ] || printf 'real\t%s\n' "$rec_real"
    [ "$rec_made" -eq 0 ] || printf 'made\t%s\n' "$rec_made"
    printf '%s' "$left_dirs" | sed 's/^/dir\t/'
    printf '%s' "$left_files" | sed 's/^/file\t/'
  } >"$record.new"
  mv -f -- "$record.new" "$record"
}

# remove_recorded: the install that $record holds.
remove_recorded() {
  root=$rec_destdir$rec_prefix
  [ -n "$rec_destdir" ] && [ "$rec_prefix" = / ] && root=$rec_destdir
  [ -n "$root" ] || root=/
  left_files=""
  left_dirs=""
  if [ -e "$root" ] || [ -L "$root" ]; then
    now=$(cd "$root" 2>/dev/null && pwd -P) || now="?"
    if [ -n "$rec_real" ] && [ "$now" != "$rec_real" ]; then
      complain "$root is not where the install put its files (it was $rec_real, it is $now): nothing removed"
      exit 1
    fi
  fi
  IFS=$nl
  for entry in $rec_files; do
    IFS=$old_ifs
    size=${entry%%"$tab"*}
    rest=${entry#*"$tab"}
    hex=${rest%%"$tab"*}
    name=${rest#*"$tab"}
    path=$(under "$root" "$name")
    way=0
    real_way "$root" "$name" || way=$?
    if [ $way -eq 2 ]; then continue; fi # removed already, with its directory
    if [ $way -eq 0 ] && [ ! -e "$path" ] && [ ! -L "$path" ]; then continue; fi
    if [ $way -ne 0 ] || [ -L "$path" ] || [ ! -f "$path" ] || [ "$(digest "$path")" != "$size$tab$hex" ]; then
      warn "left: $path (changed since the install)"
      status=1
      continue
    fi
    if ! remove_file "$path"; then
      status=1
      left_files="$left_files$entry$nl"
    fi
  done
  IFS=$old_ifs
  # the directories, the deepest first (a name sorts after every name it begins)
  IFS=$nl
  for name in $(printf '%s' "$rec_dirs" | sort -r); do
    IFS=$old_ifs
    path=$(under "$root" "$name")
    way=0
    real_way "$root" "$name" || way=$?
    if [ $way -ne 0 ] || [ -L "$path" ] || [ ! -d "$path" ]; then continue; fi
    if errors=$(rmdir -- "$path" 2>&1); then
      say "removed: $path/"
    elif [ -n "$(ls -A -- "$path" 2>/dev/null)" ]; then
      # it stays; in the record while it holds what the record keeps for a later try
      case $nl$left_files$left_dirs in
        *"$tab$name/"* | *"$nl$name/"*) left_dirs="$left_dirs$name$nl" ;;
      esac
    else
      complain "cannot remove $path/: $(reason)"
      status=1
      left_dirs="$left_dirs$name$nl"
    fi
  done
  IFS=$old_ifs
  # the prefix itself, and the directories above it that the install created
  if [ -z "$left_files$left_dirs" ]; then
    path=$root
    count=$rec_made
    while [ "$count" -gt 0 ] && [ "$path" != / ] && [ -d "$path" ] && [ ! -L "$path" ]; do
      rmdir -- "$path" 2>/dev/null || break
      say "removed: $path/"
      path=${path%/*}
      path=${path:-/}
      count=$((count - 1))
    done
  fi
  write_record
}

# remove_unrecorded ROOT: without a record, the files that an install puts into ROOT.
remove_unrecorded() {
  root=$1
  programs=$(sed -n 's/^set(PROGRAMS \(.*\))$/\1/p' "$src/cmake/programs.cmake")
  found="" missing_build=""
  for p in $programs; do
    for pair in "bin/$p:bin/$p" "share/man/man1/$p.1.gz:man/$p.1.gz"; do
      name=${pair%%:*}
      ours=$build/${pair#*:}
      path=$(under "$root" "$name")
      way=0
      real_way "$root" "$name" || way=$?
      [ $way -ne 2 ] || continue
      [ -e "$path" ] || [ -L "$path" ] || continue
      found=1
      if [ $way -ne 0 ] || [ -L "$path" ] || [ ! -f "$path" ]; then
        warn "left: $path (not a file this build installs)"
        status=1
      elif [ -f "$ours" ]; then
        if cmp -s -- "$path" "$ours"; then
          remove_file "$path" || status=1
        else
          warn "left: $path (not what this build installs)"
          status=1
        fi
      elif [ -n "${BATCHCALC_FORCE:-}" ]; then
        remove_file "$path" || status=1
      else
        warn "would remove: $path"
        missing_build=1
      fi
    done
  done
  if [ -z "$found" ]; then
    say "$me: $root: nothing recorded for this prefix, and none of the files an install puts there is there"
  elif [ -n "$missing_build" ]; then
    complain "$root: nothing recorded for this prefix, and no build in $build to compare the files with: nothing removed (FORCE=1 removes the files listed)"
    status=1
  fi
}

# The records: every KEY.txt in the folder, each checked whole.
records=""
count=0
if [ -L "$folder" ]; then
  refuse "$folder is a symbolic link, not the build's folder of records; nothing removed"
fi
if [ -d "$folder" ]; then
  set +f
  set -- "$folder"/*.txt
  set -f
  for record in "$@"; do
    [ -f "$record" ] || [ -L "$record" ] || continue
    basename "$record" | grep -Eqx '[0-9a-f]{64}\.txt' || continue
    [ ! -L "$record" ] || refuse "$record is a symbolic link, not a record; nothing removed"
    check "$record"
    records="$records$record$nl"
    count=$((count + 1))
  done
fi
# describe RECORD: how to name the install it holds
describe() {
  check "$1"
  if [ -n "$rec_destdir" ]; then printf '  prefix=%s DESTDIR=%s\n' "$rec_prefix" "$rec_destdir"
  else printf '  prefix=%s\n' "$rec_prefix"; fi
}
# pick: the records that match in $chosen (one a line), with $matches of them
pick() {
  chosen="" matches=0
  IFS=$nl
  for record in $records; do
    IFS=$old_ifs
    check "$record"
    if { [ -z "$given_prefix" ] || [ "$rec_prefix" = "$given_prefix" ]; } &&
       { [ -z "$1" ] || [ "$rec_destdir" = "$given_destdir" ]; }; then
      chosen="$chosen$record$nl"
      matches=$((matches + 1))
    fi
  done
  IFS=$old_ifs
}
list_all() { printf '%s' "$records" | while IFS= read -r record; do describe "$record"; done >&2; }

if [ -n "$given_prefix" ]; then
  pick destdir
  if [ "$matches" -eq 0 ]; then
    pick ""
    if [ "$matches" -gt 0 ]; then
      complain "the install into $given_prefix was made with another DESTDIR than '$given_destdir'; nothing removed. Recorded:"
      list_all
      exit 1
    fi
    if [ -n "$given_destdir" ]; then
      saved=$given_prefix
      given_prefix=""
      pick destdir
      given_prefix=$saved
      if [ "$matches" -gt 0 ]; then
        complain "the install below DESTDIR=$given_destdir was made with another prefix than $given_prefix; nothing removed. Recorded:"
        list_all
        exit 1
      fi
    fi
    root=$given_destdir$given_prefix
    [ -n "$given_destdir" ] && [ "$given_prefix" = / ] && root=$given_destdir
    remove_unrecorded "$root"
    exit $status
  fi
elif [ -n "${BATCHCALC_DESTDIR_GIVEN:-}" ]; then
  pick destdir
  if [ "$matches" -eq 0 ] && [ "$count" -gt 0 ]; then
    complain "no install recorded below DESTDIR='$given_destdir'; nothing removed. Recorded:"
    list_all
    exit 1
  fi
else
  chosen=$records
  matches=$count
fi
if [ "$matches" -eq 0 ]; then
  say "$me: nothing recorded in $folder: nothing to remove"
  exit 0
fi
if [ "$matches" -gt 1 ]; then
  complain "$matches installs are recorded; name one with prefix= (and DESTDIR=): nothing removed"
  printf '%s' "$chosen" | while IFS= read -r record; do describe "$record"; done >&2
  exit 1
fi
record=${chosen%"$nl"}
check "$record"
remove_recorded
exit $status
