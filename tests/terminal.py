#!/usr/bin/env python3
"""At a terminal each case is answered as soon as the line that completes it is typed, and
through a pipe as soon as the program waits for more input.

usage: terminal.py BIN_DIR PROGRAM...

Each program runs on a pseudo-terminal; one line completing a case is typed, and the
answer must appear while the program still waits for more input (no end of input yet).
Then through pipes: the line is written, and the answer must leave before the second case
is written; that case then ends the input, and the whole output must be that of the two
cases given at once, exit status 0. And with only standard output on the terminal and
standard input a pipe that stays open, the answer must appear too: whether to show each
answer at once follows standard output alone. Last, where SLOW_CASE names a case that
takes a while, the line and that case are typed at once: the first answer must appear
before the slow one, while the program is still computing (with input waiting, only the
flush after each case at a terminal shows it).
The line and the answer are PROGRAM/tests/terminal.tsv: `line <TAB> answer`, written with
the escapes of cases.tsv (a terminal shows a line end as \\r\\n).
"""
import os
import pty
import subprocess
import select
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import ROOT, TIMEOUTS, command, table_rows, unescape  # noqa: E402


def first_case(program):
    """A line that completes the program's first case, and the start of its answer."""
    path = os.path.join(ROOT, program, "tests", "terminal.tsv")
    rows = table_rows(path, {2}) if os.path.exists(path) else []
    if len(rows) != 1:
        raise SystemExit(f"{path} must hold one line: a line typed at a terminal that"
                         " completes a case, a tab, and the start of its answer"
                         f" ({'it holds ' + str(len(rows)) if rows else 'there is none'})")
    (_, (typed, answer)), = rows
    return unescape(typed), unescape(answer)


# A case that takes a while (about 0.1 s, more in a sanitizer build), and the start of its
# answer, for the programs that have one.
SLOW_CASE = {"factdigits": (b"1000000\n", b"1000000! --")}


def read_until(fd, expected, wait):
    """What fd yields within `wait` seconds, up to the first time it holds `expected`."""
    seen = b""
    deadline = time.time() + wait
    while time.time() < deadline and expected not in seen:
        if select.select([fd], [], [], 0.05)[0]:
            try:
                chunk = os.read(fd, 4096)
            except OSError:  # a pseudo-terminal whose other side has closed
                break
            if not chunk:
                break
            seen += chunk
    return seen


def answer_at_terminal(binary, line, expected, wait=TIMEOUTS["terminal"]):
    pid, fd = pty.fork()
    if pid == 0:
        os.execvp(command(binary)[0], command(binary))
    try:
        os.write(fd, line)
        seen = read_until(fd, expected, wait)
        return expected in seen, seen
    finally:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        os.close(fd)


def answer_before_slow_case(binary, line, expected, slow, wait=TIMEOUTS["terminal"]):
    """LINE and a slow case typed at once: whether LINE's answer shows before the slow one."""
    slow_line, slow_answer = slow
    pid, fd = pty.fork()
    if pid == 0:
        os.execvp(command(binary)[0], command(binary))
    try:
        os.write(fd, line + slow_line)
        seen = read_until(fd, expected, wait)
        return expected in seen and slow_answer not in seen, seen
    finally:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        os.close(fd)


def answer_on_terminal_output(binary, line, expected, wait=TIMEOUTS["terminal"]):
    """LINE written to a pipe that stays open, standard output a pseudo-terminal."""
    master, slave = os.openpty()
    child = subprocess.Popen(command(binary), stdin=subprocess.PIPE, stdout=slave,
                             stderr=subprocess.DEVNULL)
    os.close(slave)
    try:
        child.stdin.write(line)
        child.stdin.flush()
        seen = read_until(master, expected, wait)
        return expected in seen, seen
    finally:
        child.kill()
        child.wait()
        child.stdin.close()
        os.close(master)


def answer_through_pipe(binary, line, expected, wait=TIMEOUTS["terminal"]):
    """Whether the answer to `line` leaves before more input is written, and the faults."""
    expected = expected.replace(b"\r\n", b"\n")  # no terminal turns \n into \r\n here
    child = subprocess.Popen(command(binary), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
    faults = []
    try:
        child.stdin.write(line)
        child.stdin.flush()
        seen = read_until(child.stdout.fileno(), expected, wait)
        if expected not in seen:
            faults.append(f"through a pipe, {line!r} written: {seen[:200]!r} within {wait} s,"
                          f" without {expected!r}")
        out, err = child.communicate(line, timeout=wait)
        whole = subprocess.run(command(binary), input=line * 2, capture_output=True, timeout=wait).stdout
        if child.returncode != 0 or err or seen + out != whole:
            faults.append(f"through a pipe, {line!r} twice: exit {child.returncode},"
                          f" output {(seen + out)[:200]!r}, standard error {err[:200]!r}")
    finally:
        child.kill()
        child.wait()
    return faults


def main():
    bin_dir, programs = sys.argv[1], sys.argv[2:]
    passed = failed = 0
    for program in programs:
        line, expected = first_case(program)
        binary = os.path.join(bin_dir, program)
        for how, answer in (("typed", answer_at_terminal),
                            ("piped, standard output alone a terminal,",
                             answer_on_terminal_output)):
            ok, seen = answer(binary, line, expected)
            if ok:
                passed += 1
            else:
                failed += 1
                print(f"FAIL {program}: {how} {line!r}, the terminal shows {seen[:200]!r}")
        if program in SLOW_CASE:
            ok, seen = answer_before_slow_case(binary, line, expected, SLOW_CASE[program])
            passed += ok
            failed += not ok
            if not ok:
                print(f"FAIL {program}: {line!r} typed with a slow case, the terminal shows"
                      f" {seen[:200]!r} (the first answer must come alone)")
        faults = answer_through_pipe(binary, line, expected)
        passed += not faults
        failed += bool(faults)
        for fault in faults:
            print(f"FAIL {program}: {fault}")
    print(f"terminal: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
