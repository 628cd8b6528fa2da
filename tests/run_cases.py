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

Status 0 requires an empty standard error. Status 1 requires standard error to be exactly
one line that starts with "PROGRAM: " and holds the expected text, if any.
"""
import os
import subprocess
import sys

TIMEOUT = 60  # a hang, not a speed limit: sanitizer builds on a loaded machine are slow


def unescape(text):
    if text == "-":
        return b""
    out = bytearray()
    i = 0
    simple = {"n": 10, "t": 9, "r": 13, "v": 11, "f": 12, "0": 0, "\\": 92}
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            if nxt in simple:
                out.append(simple[nxt])
                i += 2
                continue
            if nxt == "x":
                out.append(int(text[i + 2:i + 4], 16))
                i += 4
                continue
        out.extend(ch.encode())
        i += 1
    return bytes(out)


def load_cases(case_dir, table_name="cases.tsv", files=True):
    cases = []
    table = os.path.join(case_dir, table_name)
    if os.path.exists(table):
        with open(table, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                fields = line.split("\t")
                if len(fields) not in (4, 5):
                    raise SystemExit(f"{table}:{number}: expected 4 or 5 tab-separated fields")
                name, status, given, expected = fields[:4]
                message = fields[4] if len(fields) == 5 else ""
                cases.append((f"{table_name}:{number} {name}", unescape(given),
                              unescape(expected), int(status), message))
    files = os.path.join(case_dir, "cases") if files else None
    if files and os.path.isdir(files):
        for entry in sorted(os.listdir(files)):
            if not entry.endswith(".in"):
                continue
            base = os.path.join(files, entry[:-3])
            with open(base + ".in", "rb") as f:
                given = f.read()
            with open(base + ".out", "rb") as f:
                expected = f.read()
            status, message = 0, ""
            if os.path.exists(base + ".err"):
                status = 1
                with open(base + ".err", encoding="utf-8") as f:
                    message = f.readline().rstrip("\n")
            cases.append((f"cases/{entry[:-3]}", given, expected, status, message))
    return cases


def check(binary, program, given, expected, status, message):
    """Returns a list of what went wrong (empty when the case passes)."""
    try:
        run = subprocess.run([binary], input=given, capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return [f"did not end within {TIMEOUT} s"]
    faults = []
    if run.returncode != status:
        faults.append(f"exit status {run.returncode}, expected {status}")
    if run.stdout != expected:
        faults.append(f"output differs\n      got:      {run.stdout[:300]!r}\n"
                      f"      expected: {expected[:300]!r}")
    err = run.stderr
    if status == 0 and err:
        faults.append(f"standard error not empty: {err[:300]!r}")
    if status != 0:
        prefix = (program + ": ").encode()
        if not (err.startswith(prefix) and err.endswith(b"\n") and err.count(b"\n") == 1):
            faults.append(f"standard error is not one line starting with {prefix!r}: {err[:300]!r}")
        elif message.encode() not in err:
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
