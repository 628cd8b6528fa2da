#!/usr/bin/env python3
"""A pair refused for its count's length names, like a bad token, the FILE it was read from
and the line within it; read from standard input, only the line.

usage: file_message.py BINOMIAL_BINARY
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from harness import command  # noqa: E402

PAIRS = b"5 3\n\n2147483647 1073741823\n"
ANSWER = b"5 things taken 3 at a time is 10 exactly.\n"
REFUSAL = b"line 3: 2147483647 things taken 1073741823 at a time is a count of about"


def main():
    binary = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, "in"))
        with open(os.path.join(work, "in", "pairs"), "wb") as f:
            f.write(PAIRS)
        for label, args, stdin, prefix in (
                ("FILE", ["in/pairs"], b"", b"binomial: in/pairs: "),
                ("FILE after standard input", ["-", "in/pairs"], b"\n", b"binomial: in/pairs: "),
                ("standard input", [], PAIRS, b"binomial: ")):
            r = subprocess.run(command(binary, *args), input=stdin, capture_output=True,
                               cwd=work, timeout=10)
            if (r.returncode != 1 or r.stdout != ANSWER or r.stderr.count(b"\n") != 1
                    or not r.stderr.startswith(prefix + REFUSAL)):
                failures.append(f"{label}: exit {r.returncode}, standard output {r.stdout!r},"
                                f" standard error {r.stderr!r}")
    for text in failures:
        print(f"FAIL binomial refused pair from a {text}")
    print(f"binomial: refused pair messages, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
