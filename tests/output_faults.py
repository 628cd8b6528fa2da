#!/usr/bin/env python3
"""A program whose standard output cannot be written must say so and exit 1.

usage: output_faults.py PROGRAM_BINARY CASE_DIR

Takes the first passing golden case with output from CASE_DIR/cases.tsv or CASE_DIR/cases
and runs the program on it twice: with standard output on /dev/full (every write fails)
and with standard output closed. Both must end with exit status 1 and one line on
standard error starting with the program's name.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, load_cases, rule_fault  # noqa: E402


def main():
    binary, case_dir = sys.argv[1], sys.argv[2]
    program = os.path.basename(binary)
    sample = next(c for c in load_cases(case_dir) if c[3] == 0 and c[2])
    given = sample[1]
    passed = failed = 0
    for label, command in (("/dev/full", 'exec "$0" >/dev/full'),
                           ("closed standard output", 'exec "$0" >&-')):
        run = subprocess.run(["sh", "-c", command, binary], input=given,
                             stderr=subprocess.PIPE, timeout=TIMEOUTS["run"])
        err = run.stderr
        if run.returncode == 1 and not rule_fault(program, run.returncode, err):
            passed += 1
        else:
            failed += 1
            print(f"FAIL {program} with {label}: exit {run.returncode}, standard error {err!r}")
    print(f"{program}: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
