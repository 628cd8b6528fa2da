#!/usr/bin/env python3
"""At a terminal each case is answered as soon as the line that completes it is typed.

usage: terminal.py BIN_DIR PROGRAM...

Each program runs on a pseudo-terminal; one line completing a case is typed, and the
answer must appear while the program still waits for more input (no end of input yet).
"""
import os
import pty
import select
import sys
import time

# program: a line that completes the first case, and the start of its answer
FIRST_CASE = {
    "factdigits": ("10\n", "10! --"),
    "lcgcycle": ("7 5 12 4\n", "Case 1: 6"),
    "divclass": ("6\n", "PERFECTION OUTPUT\r\n    6  PERFECT"),
    "binomial": ("5 3\n", "5 things taken 3 at a time is 10 exactly."),
    "matchain": ("1 7 9\n", "Case 1: A1"),
    "romancount": ("4\n", "4: 7 i, 1 v, 0 x, 0 l, 0 c"),
    "swapcount": ("3 3 2 1\n", "There are 2 swap maps for input data set 1."),
    "coinways": ("5\n", "There are 2 ways to produce 5 cents change."),
    "polyprint": ("0 0 0 0 0 0 0 1 1\n", "x + 1"),
}


def answer_at_terminal(binary, line, expected, wait=5.0):
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(binary, [binary])
    try:
        os.write(fd, line.encode())
        seen = b""
        deadline = time.time() + wait
        while time.time() < deadline and expected.encode() not in seen:
            ready, _, _ = select.select([fd], [], [], 0.05)
            if ready:
                try:
                    seen += os.read(fd, 4096)
                except OSError:
                    break
        return expected.encode() in seen, seen
    finally:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        os.close(fd)


def main():
    bin_dir, programs = sys.argv[1], sys.argv[2:]
    passed = failed = 0
    for program in programs:
        line, expected = FIRST_CASE[program]
        ok, seen = answer_at_terminal(os.path.join(bin_dir, program), line, expected)
        if ok:
            passed += 1
        else:
            failed += 1
            print(f"FAIL {program}: typed {line!r}, the terminal shows {seen[:200]!r}")
    print(f"terminal: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
