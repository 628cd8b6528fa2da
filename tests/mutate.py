#!/usr/bin/env python3
"""Mutation testing: do a program's tests catch the faults listed for it?

usage: tests/mutate.py [--work DIR] [--sanitize] [--shared] [--every] [--no-baseline]
                       PROGRAM [NAME...]

PROGRAM/tests/mutations.tsv lists faults, one a line, fields separated by tabs:

    name <TAB> exact original snippet <TAB> mutated snippet [<TAB> PLAIN|SANITIZE]

with \\t, \\n and \\\\ as escapes in the snippets; blank lines and # comments are skipped.
A fourth field PLAIN tries the fault in a build of the portable code alone (-DPLAIN=ON,
in DIR/build-plain), for code that only that build compiles; SANITIZE tries it in the
sanitizer build (as --sanitize does, in DIR/build-sanitize), for a fault whose only effect
is undefined behaviour (a read before a table that may find the right value).
The original must occur exactly once in PROGRAM/PROGRAM.cpp, else the fault is reported
as an error and not run. Each fault (or only those NAMEd) is applied alone to a copy of
the source tree in DIR/src (default build-mutate/ in the repository, or $MUTATE_WORK),
built in DIR/build (one tree and one build folder for all faults, so that each build
recompiles only what the fault touches), and the program's tests `ctest -R '^PROGRAM\\.'`
run there with -j4; then the source is restored. First the unchanged copy must pass its
tests (skip with --no-baseline). Prints per fault KILLED with the first failing test,
SURVIVED, or NOT BUILT (the fault does not compile, so it proves nothing), and a summary.
Without --every, ctest stops at the first failing test. --shared adds the tests of all
programs at once (those whose name has no dot: terminal, manpages, readme-examples; not
edge-block, which any fault in one copy of the edge block breaks, nor mutation-lists,
which any fault breaks), for faults in what the programs share. With --sanitize the copy
is built with AddressSanitizer and UndefinedBehaviorSanitizer as a check build (-DCHECK=ON),
as CI runs the suite a second time (in DIR/build-sanitize), for faults that only read or
write out of bounds, or that only a fast path's plain twin sees (a kernel the processor
does not take, compared by the check build all the same).
Exit status 0 when every fault listed was killed.

This is a tool to run by hand; it is not part of the test suite.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import ROOT, TIMEOUTS, table_rows  # noqa: E402

JOBS = "4"              # the machine is shared: at most four builds and tests at a time
FAILED = re.compile(r"^\s*\d+ - (\S+) \(([^)]*)\)", re.M)


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in "tn\\":
            out.append({"t": "\t", "n": "\n", "\\": "\\"}[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def load_faults(program, source):
    path = os.path.join(ROOT, program, "tests", "mutations.tsv")
    if not os.path.exists(path):
        raise SystemExit(f"{path} is missing")
    faults, errors = [], []
    for number, (name, original, mutated, *kind) in table_rows(path, {3, 4}):
        original, mutated = unescape(original), unescape(mutated)
        count = source.count(original)
        if kind not in ([], ["PLAIN"], ["SANITIZE"]):
            errors.append(f"{path}:{number} {name}: the fourth field is PLAIN, SANITIZE"
                          " or nothing")
        elif count != 1:
            errors.append(f"{path}:{number} {name}: the original occurs {count} times in"
                          f" {program}/{program}.cpp, not once")
        elif original == mutated:
            errors.append(f"{path}:{number} {name}: the mutated snippet is the original")
        else:
            faults.append((name, original, mutated, kind[0] if kind else ""))
    return faults, errors


def skipped(directory, names):
    if os.path.abspath(directory) == ROOT:
        return [n for n in names if n == ".git" or n.startswith("build")]
    return [n for n in names if n == "__pycache__"]


def sync_tree(target):
    """Makes TARGET a copy of the repository, rewriting only the files that differ (so
    that the build folder stays valid and the next build is incremental)."""
    wanted = set()
    for directory, subdirs, files in os.walk(ROOT):
        subdirs[:] = [d for d in subdirs if d not in skipped(directory, subdirs)]
        relative = os.path.relpath(directory, ROOT)
        os.makedirs(os.path.join(target, relative), exist_ok=True)
        for name in files:
            if name in skipped(directory, files):
                continue
            source = os.path.join(directory, name)
            copy = os.path.normpath(os.path.join(target, relative, name))
            wanted.add(copy)
            with open(source, "rb") as f:
                data = f.read()
            if os.path.exists(copy):
                with open(copy, "rb") as f:
                    if f.read() == data:
                        continue
            shutil.copyfile(source, copy)
            shutil.copymode(source, copy)
    for directory, _, files in os.walk(target):
        for name in files:
            path = os.path.normpath(os.path.join(directory, name))
            if path not in wanted and "__pycache__" not in path:
                os.remove(path)


def build(src, out, sanitize, plain):
    """None when the build succeeds, else the last lines of its log."""
    if not os.path.exists(os.path.join(out, "CMakeCache.txt")):
        kind = ["-DSANITIZE=ON", "-DCHECK=ON", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"] if sanitize else \
            ["-DCMAKE_BUILD_TYPE=Release"]
        kind += ["-DPLAIN=ON"] if plain else []
        run = subprocess.run(["cmake", "-S", src, "-B", out, *kind],
                             capture_output=True, text=True)
        if run.returncode:
            return run.stdout[-2000:] + run.stderr[-2000:]
    run = subprocess.run(["cmake", "--build", out, "-j", JOBS], capture_output=True, text=True)
    if run.returncode:
        return "\n".join((run.stdout + run.stderr).splitlines()[-15:])
    return None


def run_tests(out, program, every, shared):
    """(number of tests run, names of the failing tests)."""
    pattern = f"^{re.escape(program)}\\." + ("|^[^.]*$" if shared else "")
    command = ["ctest", "--test-dir", out, "-R", pattern, "-j", JOBS,
               "--timeout", str(TIMEOUTS["test"])]
    # A fault in one copy of the edge block always breaks edge-block, and any fault breaks
    # mutation-lists (its original is gone from the source): neither proves anything.
    if shared:
        command += ["-E", "^(edge-block|mutation-lists)$"]
    if not every:
        command.append("--stop-on-failure")
    run = subprocess.run(command, capture_output=True, text=True)
    total = re.search(r"tests passed, (\d+) tests failed out of (\d+)", run.stdout)
    failing = [name for name, _ in FAILED.findall(run.stdout.split("The following tests FAILED:")[-1])
               ] if "The following tests FAILED:" in run.stdout else []
    if run.returncode and not failing:
        failing = ["(ctest: " + (run.stdout + run.stderr).strip().splitlines()[-1] + ")"]
    return (int(total.group(2)) if total else 0), failing


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--work", default=os.environ.get("MUTATE_WORK",
                                                        os.path.join(ROOT, "build-mutate")))
    parser.add_argument("--every", action="store_true", help="run all tests of each fault")
    parser.add_argument("--sanitize", action="store_true", help="a sanitizer build")
    parser.add_argument("--shared", action="store_true", help="also the tests of all programs")
    parser.add_argument("--no-baseline", action="store_true")
    parser.add_argument("program")
    parser.add_argument("names", nargs="*")
    opts = parser.parse_args()
    program = opts.program
    source_path = os.path.join(ROOT, program, program + ".cpp")
    if not os.path.exists(source_path):
        raise SystemExit(f"no program {program} ({source_path})")
    with open(source_path, encoding="utf-8") as f:
        source = f.read()
    faults, errors = load_faults(program, source)
    if opts.names:
        unknown = set(opts.names) - {name for name, _, _, _ in faults}
        errors += [f"no fault named {name!r} that can be applied" for name in sorted(unknown)]
        faults = [f for f in faults if f[0] in opts.names]
    # The builds the faults need: "" the default one (the sanitizer build under --sanitize),
    # "PLAIN" the portable code alone, "SANITIZE" the sanitizer build in any case.
    kinds = sorted({kind for _, _, _, kind in faults}) or [""]
    for text in errors:
        print("ERROR " + text)

    src = os.path.join(opts.work, "src")
    def sanitized(kind):
        return opts.sanitize or kind == "SANITIZE"
    outs = {kind: os.path.join(opts.work, ("build-sanitize" if sanitized(kind) else "build")
                               + ("-plain" if kind == "PLAIN" else "")) for kind in kinds}
    sync_tree(src)
    copy = os.path.join(src, program, program + ".cpp")
    if not opts.no_baseline:
        # One baseline a build folder (under --sanitize, "" and "SANITIZE" share one).
        for kind in {outs[k]: k for k in kinds}.values():
            failure = build(src, outs[kind], sanitized(kind), kind == "PLAIN")
            if failure:
                raise SystemExit(f"the unchanged copy does not build:\n{failure}")
            ran, failing = run_tests(outs[kind], program, True, opts.shared)
            if failing or not ran:
                raise SystemExit(f"the unchanged copy fails its tests ({', '.join(failing)}):"
                                 " nothing to measure")
            print(f"baseline: {ran} tests of {program} pass" + (f" ({kind})" if kind else ""))

    killed, survived, not_built = [], [], []
    try:
        for name, original, mutated, kind in faults:
            out = outs[kind]
            with open(copy, "w", encoding="utf-8") as f:
                f.write(source.replace(original, mutated, 1))
            failure = build(src, out, sanitized(kind), kind == "PLAIN")
            if failure:
                not_built.append(name)
                print(f"NOT BUILT {name}\n    " + failure.replace("\n", "\n    "), flush=True)
                continue
            _, failing = run_tests(out, program, opts.every, opts.shared)
            if failing:
                killed.append(name)
                more = f" and {len(failing) - 1} more" if len(failing) > 1 else ""
                print(f"KILLED    {name}  by {failing[0]}{more}", flush=True)
            else:
                survived.append(name)
                print(f"SURVIVED  {name}", flush=True)
    finally:
        with open(copy, "w", encoding="utf-8") as f:
            f.write(source)
    print(f"{program}: {len(faults)} faults, {len(killed)} killed, {len(survived)} survived"
          + (f", {len(not_built)} not built" if not_built else "")
          + (f"; {len(errors)} errors in the list" if errors else ""))
    return 0 if not survived and not not_built and not errors else 1


if __name__ == "__main__":
    sys.exit(main())
