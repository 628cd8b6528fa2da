#!/usr/bin/env python3
"""A program whose standard output cannot be written must say so and exit 1.

usage: output_faults.py PROGRAM_BINARY CASE_DIR

Takes the first passing golden case with output from CASE_DIR/cases.tsv or CASE_DIR/cases
and runs the program on it: with standard output on /dev/full (every write fails), with
standard output closed, and into a file that may grow to one byte less than the output
(the last write is cut short, for divclass inside its closing line). Each must end with
exit status 1 and one line on standard error starting with the program's name; the cut
file with "write error: File too large". Then runs whose answers fill the output buffer
before a bad token, on /dev/full and into a file that holds one byte less than 1, 2, ...
blocks (or than three answers): the write error comes first and is the one reported, not
the token. Last, endless input and a reader that goes away: with SIGPIPE at its default
the program dies of it, silently; with SIGPIPE ignored it ends at once with exit status 1
and "PROGRAM: write error: Broken pipe", as seq does in `(trap '' PIPE; seq 1 200000 |
head -c 10)`. And two promises of the writing: output into a pipe of one page, stopped
by SIGSTOP while a write waits (which then returns the part it wrote) and continued, is
the whole output; and a message leaves in one write(2) (counted by strace, where it runs).
"""
import fcntl
import os
import resource
import signal
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, command, rule_fault, sample_case  # noqa: E402
from terminal import first_case  # noqa: E402

MANY = 20000  # cases of the first line: well over a megabyte of output for most programs
SHIFTS = 12    # output blocks cut short in turn, one a run
BLOCK = 65536  # the programs' output buffer


def limited_file(size):
    """preexec_fn: files may grow to `size` bytes; a write past it fails with EFBIG."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def main():
    binary, case_dir = sys.argv[1], sys.argv[2]
    program = os.path.basename(binary)
    sample = sample_case(case_dir)
    given = sample[1]
    passed = failed = 0
    for label, shell in (("/dev/full", 'exec $BATCHCALC_EMULATOR "$0" >/dev/full'),
                         ("closed standard output", 'exec $BATCHCALC_EMULATOR "$0" >&-')):
        run = subprocess.run(["sh", "-c", shell, binary], input=given,
                             stderr=subprocess.PIPE, timeout=TIMEOUTS["run"])
        err = run.stderr
        if run.returncode == 1 and not rule_fault(program, run.returncode, err):
            passed += 1
        else:
            failed += 1
            print(f"FAIL {program} with {label}: exit {run.returncode}, standard error {err!r}")

    expected = sample[2]
    with tempfile.TemporaryFile() as out:
        run = subprocess.run(command(binary), input=given, stdout=out, stderr=subprocess.PIPE,
                             timeout=TIMEOUTS["run"],
                             preexec_fn=limited_file(len(expected) - 1))
        out.seek(0)
        written = out.read()
    want = f"{program}: write error: File too large\n".encode()
    if run.returncode == 1 and run.stderr == want and expected.startswith(written):
        passed += 1
    else:
        failed += 1
        print(f"FAIL {program} with a file one byte short of the output: exit"
              f" {run.returncode}, standard error {run.stderr!r}, {len(written)} of"
              f" {len(expected)} bytes written")

    line = first_case(program)[0]
    want = f"{program}: write error: No space left on device\n".encode()
    run = subprocess.run(["sh", "-c", 'exec $BATCHCALC_EMULATOR "$0" >/dev/full', binary],
                         input=line * MANY + b"x\n", stderr=subprocess.PIPE,
                         timeout=TIMEOUTS["run"])
    if run.returncode == 1 and run.stderr == want:
        passed += 1
    else:
        failed += 1
        print(f"FAIL {program}: {MANY} cases then a bad token on /dev/full: exit"
              f" {run.returncode}, standard error {run.stderr!r}, expected {want!r}")

    # The k-th block is the first that cannot be written whole, and the bad token follows
    # within the next block: for each k another piece of an answer ends that block.
    def output_length(cases):
        return len(subprocess.run(command(binary), input=line * cases, capture_output=True,
                                  timeout=TIMEOUTS["run"]).stdout)

    def cases_for(length):  # a number of cases whose output is about `length` bytes
        cases = max(1, length * 1000 // max(1, output_length(1000)))
        return max(1, cases * length // max(1, output_length(cases)))

    want = f"{program}: write error: File too large\n".encode()
    for k in range(0, SHIFTS + 1):
        # k = 0: three answers, all still in the buffer when the bad token is read, and a
        # file one byte too short for them.
        cases = cases_for(BLOCK * k + BLOCK // 2) if k else 3
        size = BLOCK * k - 1 if k else len(subprocess.run(
            command(binary), input=line * 3 + b"x\n", capture_output=True,
            timeout=TIMEOUTS["run"]).stdout) - 1
        with tempfile.TemporaryFile() as out:
            run = subprocess.run(command(binary), input=line * cases + b"x\n", stdout=out,
                                 stderr=subprocess.PIPE, timeout=TIMEOUTS["run"],
                                 preexec_fn=limited_file(size))
        if run.returncode == 1 and run.stderr == want:
            passed += 1
        else:
            failed += 1
            print(f"FAIL {program}: block {k} cut short, then a bad token: exit"
                  f" {run.returncode}, standard error {run.stderr!r}, expected {want!r}")

    # A reader that goes away while the input is endless: the next write raises SIGPIPE,
    # or, with SIGPIPE ignored, fails with EPIPE, a write error like any other.
    broken = f"{program}: write error: Broken pipe\n".encode()
    for disposition, want_status, want_err in ((signal.SIG_DFL, -signal.SIGPIPE, b""),
                                               (signal.SIG_IGN, 1, broken)):
        feeder = subprocess.Popen(["yes", line.rstrip(b"\n").decode()], stdout=subprocess.PIPE)
        run = subprocess.Popen(command(binary), stdin=feeder.stdout, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE,
                               preexec_fn=lambda d=disposition: signal.signal(signal.SIGPIPE, d))
        feeder.stdout.close()
        run.stdout.read(20)
        run.stdout.close()
        run.stdout = None
        try:
            err = run.communicate(timeout=TIMEOUTS["run"])[1]
            status = run.returncode
        except subprocess.TimeoutExpired:
            run.kill()
            run.communicate()
            status, err = run.returncode, b"(did not end)"
        feeder.kill()
        feeder.wait()
        if status == want_status and err == want_err:
            passed += 1
        else:
            failed += 1
            name = "at its default" if disposition == signal.SIG_DFL else "ignored"
            print(f"FAIL {program}: endless input, reader gone, SIGPIPE {name}: exit {status},"
                  f" standard error {err!r}, expected exit {want_status} and {want_err!r}")
    ok = partial_write_continued(binary, program, line)
    passed, failed = passed + ok, failed + (not ok)
    ok = message_in_one_write(binary, program, line)
    if ok is not None:
        passed, failed = passed + ok, failed + (not ok)
    print(f"{program}: {passed} passed, {failed} failed")
    return 1 if failed else 0


def partial_write_continued(binary, program, line):
    """A write into a full pipe stopped by SIGSTOP returns the part it wrote; the rest
    must follow once the program is continued, byte for byte."""
    cases = 2000
    want = subprocess.run(command(binary), input=line * cases, capture_output=True,
                          timeout=TIMEOUTS["run"]).stdout
    read_end, write_end = os.pipe()
    fcntl.fcntl(read_end, fcntl.F_SETPIPE_SZ, 4096)  # one page: every block is cut short
    with tempfile.TemporaryFile() as given:
        given.write(line * cases)
        given.seek(0)
        run = subprocess.Popen(command(binary), stdin=given, stdout=write_end)
    os.close(write_end)
    try:
        deadline = time.monotonic() + TIMEOUTS["run"]
        while time.monotonic() < deadline:  # the pipe full: the writer waits in write(2)
            held = fcntl.ioctl(read_end, termios.FIONREAD, b"\0\0\0\0")
            if int.from_bytes(held, sys.byteorder) >= 4096:
                break
            time.sleep(0.01)
        time.sleep(0.05)
        run.send_signal(signal.SIGSTOP)
        time.sleep(0.05)
        run.send_signal(signal.SIGCONT)
        got = b""
        while chunk := os.read(read_end, 1 << 16):
            got += chunk
        status = run.wait(timeout=TIMEOUTS["run"])
    finally:
        os.close(read_end)
        if run.poll() is None:
            run.kill()
            run.wait()
    if status == 0 and got == want:
        return True
    print(f"FAIL {program}: output through a full pipe, stopped and continued: exit {status},"
          f" {len(got)} bytes, expected {len(want)}"
          f"{'' if len(got) != len(want) else ', other bytes'}")
    return False


def message_in_one_write(binary, program, line):
    """The answers before a bad token, then its message in one write(2) (strace counts
    them); None where strace cannot trace."""
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "writes")
        try:
            # LeakSanitizer cannot run under ptrace
            options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
            run = subprocess.run(["strace", "-qq", "-e", "trace=write", "-o", log, *command(binary)],
                                 input=line * 3 + b"x\n", capture_output=True,
                                 timeout=TIMEOUTS["run"],
                                 env=dict(os.environ, ASAN_OPTIONS=options))
        except FileNotFoundError:
            return None
        if not os.path.exists(log):
            return None
        with open(log) as f:
            writes = [w for w in f if w.startswith("write(2,")]
    if run.returncode == 1 and len(writes) == 1 and run.stderr.count(b"\n") == 1:
        return True
    print(f"FAIL {program}: a message in {len(writes)} writes, exit {run.returncode},"
          f" standard error {run.stderr!r}")
    return False


if __name__ == "__main__":
    sys.exit(main())
