#!/usr/bin/env python3
"""Runs one program's golden cases and reports every mismatch.

usage: run_cases.py PROGRAM_BINARY CASE_DIR

CASE_DIR/cases.tsv holds one case a line, fields separated by tabs:

    name <TAB> status <TAB> input <TAB> expected output [<TAB> expected in the message]

Input and output are written with escapes: \\n \\t \\r \\v \\f \\0 \\\\ and \\xHH; "-" alone
stands for nothing. Blank lines and lines starting with # are skipped.

CASE_DIR/cases/NAME.in with NAME.out is a case kept as files, for long input or output;
a NAME.err beside them makes it a failing case (status 1) whose message must contain the
first line of NAME.err. The expected message text is taken literally, without escapes.
In the table, {NAME} (or {NAME + 1}, {NAME - 1}) stands for the value of the constant NAME
of the program's source, so that a limit is written in one place.

Every run keeps the rule of tests/harness.py (status 0 and an empty standard error, or
status 1 and one line starting with "PROGRAM: "); a failing case's line holds the expected
text, if any.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, command, load_cases, rule_fault, unescape  # noqa: E402,F401

TIMEOUT = TIMEOUTS["case"]


def check(binary, program, given, expected, status, message):
    """Returns a list of what went wrong (empty when the case passes)."""
    try:
        run = subprocess.run(command(binary), input=given, capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return [f"did not end within {TIMEOUT} s"]
    faults = []
    if run.returncode != status:
        faults.append(f"exit status {run.returncode}, expected {status}")
    if run.stdout != expected:
        faults.append(f"output differs\n      got:      {run.stdout[:300]!r}\n"
                      f"      expected: {expected[:300]!r}")
    err = run.stderr
    broken = rule_fault(program, run.returncode, err)
    if broken:
        faults.append(broken)
    elif status != 0 and message.encode() not in err:
        faults.append(f"message {err!r} lacks {message!r}")
    return faults


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    binary, case_dir = sys.argv[1], sys.argv[2]
    program = os.path.basename(binary)
    passed = failed = 0
    for name, given, expected, status, message in load_cases(case_dir):
        faults = check(binary, program, given, expected, status, message)
        if faults:
            failed += 1
            print(f"FAIL {program} {name}")
            for fault in faults:
                print("    " + fault)
        else:
            passed += 1
    print(f"{program}: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
