#!/usr/bin/env python3
"""Runs one program's cases given as FILEs, and checks every message whole: that it says
where (FILE, line and, where the program numbers its cases, the case).

usage: files.py PROGRAM_BINARY CASE_DIR

CASE_DIR/files.tsv holds one case a line, fields separated by tabs:

    name <TAB> FILE a <TAB> FILE b <TAB> status <TAB> output <TAB> standard error

FILE a and FILE b are the contents of two FILEs named a and b, run as `PROGRAM a b`; FILE b
"(none)" gives only a, and then the case also runs with a as standard input, where the
message must be the same without its leading "a: ". Contents and output are written with
the escapes of cases.tsv ("-" alone for nothing), {NAME} standing for the program's
constant NAME. Standard error is the whole line after "PROGRAM: " (none for status 0).
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, command, expand, program_of, table_rows, unescape  # noqa: E402

NONE = "(none)"


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    binary, case_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    program, root = program_of(case_dir)
    work = tempfile.mkdtemp(prefix=f"{program}-files-")
    passed = failed = 0
    try:
        for number, row in table_rows(os.path.join(case_dir, "files.tsv"), {5, 6}):
            name, a, b, status, output = (expand(f, program, root) for f in row[:5])
            message = expand(row[5], program, root) if len(row) == 6 else ""
            err = f"{program}: {message}\n".encode() if message else b""
            with open(os.path.join(work, "a"), "wb") as f:
                f.write(unescape(a))
            runs = [(["a"], b"", err)]
            if b == NONE:
                shown = err.replace(f"{program}: a: ".encode(), f"{program}: ".encode(), 1)
                runs.append(([], unescape(a), shown))
            else:
                with open(os.path.join(work, "b"), "wb") as f:
                    f.write(unescape(b))
                runs[0][0].append("b")
            for args, stdin, want in runs:
                run = subprocess.run(command(binary, *args), input=stdin, capture_output=True,
                                     cwd=work, timeout=TIMEOUTS["case"])
                got = (run.returncode, run.stdout, run.stderr)
                if got != (int(status), unescape(output), want):
                    failed += 1
                    how = " ".join(args) if args else "standard input"
                    print(f"FAIL {program} files.tsv:{number} {name} ({how}): exit"
                          f" {run.returncode}, output {run.stdout[:200]!r}, standard error"
                          f" {run.stderr[:200]!r}; expected {status}, {unescape(output)[:200]!r},"
                          f" {want!r}")
                else:
                    passed += 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{program}: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
