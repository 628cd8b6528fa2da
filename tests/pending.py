#!/usr/bin/env python3
"""Answers leave the program whatever its input and output are doing.

usage: pending.py long-case|nonblocking BIN_DIR PROGRAM...

long-case: with the whole input already there (a FILE), a quick first case and then long
ones (a large factorial or count, a long chain, a tangled list): the first answer must
leave before the long cases are done, so that SIGTERM during them leaves it written.
nonblocking: standard output, and in a second run standard input, a pipe that the parent
set O_NONBLOCK, kept full (the reader waits) or empty (the writer pauses): the output must
be whole, as through a blocking pipe, with status 0 and nothing on standard error.
"""
import os
import random
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import ROOT, TIMEOUTS, command  # noqa: E402
from terminal import first_case  # noqa: E402


def chains(count, length):
    rng = random.Random(7)
    return "".join(f"{length} " + " ".join(f"{rng.randint(1, 100)} {rng.randint(1, 100)}"
                                           for _ in range(length)) + "\n"
                   for _ in range(count))


def heavy_lists():
    with open(os.path.join(ROOT, "swapcount", "tests", "heavy", "lists-of-16.in")) as f:
        return "".join(line for line in f if line.split()[0] != "0")


# program: (a quick first case, the start of its answer, long cases after it, one a line,
# and what each answer holds once, near its start). Each long case takes 0.03 to 0.1 s
# here, all of them together a second or more.
LONG_CASES = {
    "factdigits": ("5\n", b"5! --\n", lambda: "".join(f"{1000000 - i}\n" for i in range(40)),
                   b"! --"),
    "binomial": ("5 3\n", b"5 things taken 3 at a time is 10 exactly.\n",
                 lambda: "".join(f"{3321920 - i} 1660960\n" for i in range(40)),
                 b" things taken "),
    "matchain": ("1 7 9\n", b"Case 1: A1\n", lambda: chains(15, 2000), b"Case "),
    "swapcount": ("3 3 2 1\n", b"There are 2 swap maps for input data set 1.\n",
                  lambda: heavy_lists() * 3, b"There are "),
}


def long_case(binary, program, work):
    quick, answer, rest, each = LONG_CASES[program]
    rest = rest()
    path = os.path.join(work, f"{program}.in")
    with open(path, "w") as f:
        f.write(quick + rest)
    p = subprocess.Popen(command(binary, path), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    seen = b""
    deadline = time.time() + TIMEOUTS["run"]
    while answer not in seen and time.time() < deadline and p.poll() is None:
        if select.select([p.stdout], [], [], 0.01)[0]:
            chunk = os.read(p.stdout.fileno(), 65536)
            if not chunk:
                break
            seen += chunk
    # The first answer came alone, while the program is still running: it did not wait
    # for the next case, nor for the buffer to fill.
    running = p.poll() is None and seen.count(each) == 1
    if running:
        p.send_signal(signal.SIGTERM)
    out, _ = p.communicate(timeout=TIMEOUTS["run"])
    seen += out
    if not running or p.returncode != -signal.SIGTERM:
        return [f"{program}: the first answer did not leave alone before the long cases"
                f" after it (exit {p.returncode})"]
    if not seen.startswith(answer):
        return [f"{program}: after SIGTERM during the long cases, output {seen[:200]!r}"
                f" does not start with the first answer {answer!r}"]
    return []


def nonblocking(binary, program, work):
    line = first_case(program)[0]
    given = line * (300000 // len(line) + 1)  # a few MB of output for most programs
    expected = subprocess.run(command(binary), input=given, capture_output=True,
                              timeout=TIMEOUTS["run"])
    faults = []
    for side in ("output", "input"):
        r, w = os.pipe()
        os.set_blocking(w if side == "output" else r, False)
        with open(os.path.join(work, "err"), "w+b") as err:
            if side == "output":
                p = subprocess.Popen(command(binary), stdin=subprocess.PIPE, stdout=w, stderr=err)
                os.close(w)

                def feed():
                    try:
                        p.stdin.write(given)
                        p.stdin.close()
                    except BrokenPipeError:  # the program has failed: its message tells
                        pass
                feeder = threading.Thread(target=feed)
                feeder.start()
                time.sleep(0.2)  # the pipe fills: a write would fail with EAGAIN
                with os.fdopen(r, "rb") as f:
                    out = f.read()
            else:
                p = subprocess.Popen(command(binary), stdin=r, stdout=subprocess.PIPE, stderr=err)
                os.close(r)

                def feed():
                    try:
                        with os.fdopen(w, "wb", buffering=0) as f:
                            for at in range(0, len(given), 50000):
                                time.sleep(0.02)  # the pipe is empty: a read would fail
                                f.write(given[at:at + 50000])
                    except BrokenPipeError:  # the program has failed: its message tells
                        pass
                feeder = threading.Thread(target=feed)
                feeder.start()
                out = p.stdout.read()
            p.wait(TIMEOUTS["run"])
            feeder.join(TIMEOUTS["run"])
            err.seek(0)
            said = err.read()
        if (p.returncode, out, said) != (expected.returncode, expected.stdout, b""):
            faults.append(f"{program}: non-blocking standard {side}: exit {p.returncode},"
                          f" {len(out)} bytes of {len(expected.stdout)}, standard error"
                          f" {said[:200]!r}")
    return faults


def main():
    check, bin_dir, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = []
    with tempfile.TemporaryDirectory(prefix="pending-") as work:
        for program in programs:
            binary = os.path.join(bin_dir, program)
            if check == "long-case":
                if program in LONG_CASES:
                    faults += long_case(binary, program, work)
            else:
                faults += nonblocking(binary, program, work)
    for text in faults:
        print(f"FAIL {text}")
    print(f"{check}: {len(programs)} programs, {len(faults)} failures")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
