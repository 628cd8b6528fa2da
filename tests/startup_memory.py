#!/usr/bin/env python3
"""A memory limit that bites at start-up refuses like any other shortage: each program
runs a small case under address-space limits (prlimit --as) swept upward in steps of
4 KiB, from the first at which the dynamic loader hands the program control to one well
above the first at which it answers. Every run must give the answer, or nothing but one
line "PROGRAM: ...out of memory" after the answers of the cases before, exit status 1: never an abort, a crash or a partial
line. A run that the loader itself refuses (it cannot map the C library) is not the
program's and is passed over; the loader's log (LD_DEBUG=files) says which runs reached
the program.

usage: startup_memory.py BIN_DIR PROGRAM...

Exits with 77 (CTest's skip status) when prlimit is missing or the loader keeps no log
(not the GNU C library's).
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, address_space_limiter  # noqa: E402

SKIP = 77
KIB = 1024
STEP = 4 * KIB
# how far past the first full answer the sweep goes: a static object that allocates a
# little, or a table built at the first case, bites within this
BEYOND = 512 * KIB

SMALL = {
    "factdigits": "5 10\n0\n",
    "lcgcycle": "7 5 12 4\n0 0 0 0\n",
    "divclass": "6 12\n0\n",
    "binomial": "5 3\n0 0\n",
    "matchain": "3 2 3 3 4 4 5\n0\n",
    "romancount": "99\n0\n",
    "swapcount": "3 3 2 1\n0\n",
    "coinways": "99\n",
    "polyprint": "0 0 0 0 0 0 0 1 1\n",
}


def run(prlimit, binary, given, size, log):
    """One run under the limit: (reached the program, exit status, stdout, stderr)."""
    for name in os.listdir(os.path.dirname(log)):
        os.unlink(os.path.join(os.path.dirname(log), name))
    env = dict(os.environ, LD_DEBUG="files", LD_DEBUG_OUTPUT=log)
    done = subprocess.run([prlimit, f"--as={size}", binary], input=given, env=env,
                          capture_output=True, timeout=TIMEOUTS["run"])
    text = ""
    for name in os.listdir(os.path.dirname(log)):
        with open(os.path.join(os.path.dirname(log), name), errors="replace") as f:
            text += f.read()
    reached = f"initialize program: {binary}" in text
    return reached, done.returncode, done.stdout, done.stderr


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    prlimit = address_space_limiter()
    if prlimit is None:
        return SKIP
    work = tempfile.mkdtemp(prefix="startup-memory-")
    os.mkdir(os.path.join(work, "log"))
    log = os.path.join(work, "log", "ld")
    passed = failures = 0
    try:
        for program in sys.argv[2:]:
            binary = os.path.join(bin_dir, program)
            given = SMALL[program].encode()
            answer = subprocess.run([binary], input=given, capture_output=True,
                                    timeout=TIMEOUTS["run"]).stdout
            if not run(prlimit, binary, given, 1 << 30, log)[0]:
                print("skipped: the loader keeps no log (LD_DEBUG) here")
                return SKIP
            # the lowest limit at which the loader hands over, to a step (it needs more
            # as the limit grows, never less)
            low, high = 0, 64 * 1024 * KIB
            while high - low > STEP:
                mid = (low + high) // 2 // STEP * STEP
                if run(prlimit, binary, given, mid, log)[0]:
                    high = mid
                else:
                    low = mid
            size, answered_at, bad = high, None, []
            while answered_at is None or size <= answered_at + BEYOND:
                reached, status, out, err = run(prlimit, binary, given, size, log)
                if reached:
                    if (status, out, err) == (0, answer, b""):
                        answered_at = answered_at or size
                    elif not (status == 1 and answer.startswith(out) and out[-1:] in (b"", b"\n")
                              and err.startswith(program.encode() + b": ")
                              and err.endswith(b"out of memory\n") and err.count(b"\n") == 1):
                        bad.append(f"{size // KIB} KiB: exit {status}, output {out[:80]!r},"
                                   f" standard error {err[:160]!r}")
                size += STEP
                if size > high + 64 * 1024 * KIB:
                    bad.append(f"no answer up to {size // KIB} KiB")
                    break
            if bad:
                failures += 1
                print(f"FAIL {program} under a limit from {high // KIB} KiB up: " + "; ".join(bad[:3]))
            else:
                passed += 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"startup memory: {passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
