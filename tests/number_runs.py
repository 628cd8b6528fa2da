#!/usr/bin/env python3
"""Runs of numbers as a program reads them many at a time: odd white space, signs, leading
zeros, long numbers, and one fault somewhere in the run.

usage: number_runs.py PROGRAM_BINARY REFERENCE_BINARY matchain|lcgcycle [INPUTS]

Each seeded input is a batch of the program's cases written with every kind of white
space (runs of them, CRLF, VT, FF, runs longer than a block of the reader), + before some
numbers, leading zeros (up to 30 digits in all), -0; some numbers stand across the
reader's 64 KiB block of input; one input in four holds only short numbers, one space or
newline apart. Five inputs in six then hold one fault at a random case,
each fault in turn: a token
that is no decimal integer (a byte that is no digit after digits, a lone or doubled sign,
a sign after digits, a NUL, control bytes beside the white space ones, 0x7F, 0x80), one
out of range, the input ending inside the
case, or (lcgcycle) a modulus of 0. The program must write exactly what the reference
(scanf, the plain method) writes for the complete cases before the fault, and then the
message this script works out from where it put the fault: the line of the token's first
byte (or of the last byte, where the input ends), the case, the token as shown. Without
a fault, the reference's whole output and exit status 0.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, command, run_limited  # noqa: E402

INT32 = (-2**31, 2**31 - 1)
SPACES = [b" "] * 12 + [b"\n"] * 4 + [b"\t", b"\r\n", b"  ", b" \n ", b"\x0b", b"\x0c",
                                      b"\r", b"\n\n", b" " * 70, b"\t\r\n"]


# Inputs in the short style hold only numbers of 1 to 3 digits, plainly written, one
# space or newline apart: the runs that a build without SSE2 reads by blocks.
short_style = False


def space(rng):
    return rng.choice([b" "] * 5 + [b"\n"]) if short_style else rng.choice(SPACES)


def number_text(rng, v):
    """v in decimal, as a user might write it."""
    digits = str(abs(v))
    if short_style:
        return str(v).encode()
    roll = rng.random()
    if roll < 0.08:
        digits = "0" * rng.randint(1, 30 - len(digits)) + digits
    elif roll < 0.10:
        digits = "0" * rng.randint(1, 8) + digits  # 9 to 18 digits around the 16 of a block
    if v < 0:
        return b"-" + digits.encode()
    if v == 0 and rng.random() < 0.2:
        return b"-" + digits.encode()
    return (b"+" if rng.random() < 0.07 else b"") + digits.encode()


def dimension(rng):
    if short_style:
        return rng.randint(1, 100)
    roll = rng.random()
    if roll < 0.7:
        return rng.randint(1, 100)
    if roll < 0.9:
        return rng.randint(-1000, 100000)
    return rng.randint(*INT32)


def cases_of(kind, rng, count):
    """The cases, each a list of numbers (a chain's count first, or a, c, m, seed)."""
    cases = []
    for _ in range(count):
        if kind == "matchain":
            n = rng.choice([1, 2, 5, 14, 14, 14, 16, 17, 30])
            cases.append([n] + [dimension(rng) for _ in range(2 * n)])
        else:
            m = rng.randint(1, 10001) if rng.random() < 0.9 else rng.randint(1, 100000)
            cases.append([rng.randint(-10000, 10000), rng.randint(-10000, 10000), m,
                          rng.randint(-10000, 10000)])
    return cases


def shown(token):
    """A token of single-byte characters as a message shows it."""
    out = []
    for b in token[:40]:
        ch = chr(b)
        out.append(ch if 0x20 <= b < 0x7F and ch not in "\\'" else f"\\x{b:02X}")
    return "".join(out) + ("..." if len(token) > 40 else "")


NOT_A_NUMBER = "is not a decimal integer"
OUT_OF_RANGE = "is out of range (-2147483648 to 2147483647)"
# The faults, taken in turn: tokens, the input ending inside a case, a modulus of 0.
FAULTS = [(token, NOT_A_NUMBER) for token in (
    b"12x", b"7:", b"3/", b"5-3", b"8+", b"-", b"+", b"--5", b"+-5", b"-+5", b"4\x00",
    b"\x7f", b"9\x80", b"0x10", b"1e5", b"x", b"4!", b"6\x0e", b"2\x08", b"3\x1f",
    b"\x0e5")] + [(token, OUT_OF_RANGE) for token in (
    b"2147483648", b"-2147483649", b"99999999999999999", b"0000000000000002147483648",
    b"18446744073709551621")] + [("end", None), ("modulus", None)]


def rest(numbers, cases):
    """The numbers and cases after a fault, which the program never reaches, as plain text:
    there is input after the fault, as much as before it, for the reader to look ahead in."""
    return " ".join(str(v) for v in numbers + [v for case in cases for v in case]).encode() + b"\n"


def make_input(kind, rng, count, fault):
    """(input bytes, the complete cases before the fault, the message or None) of a batch
    of `count` cases with the fault (one of FAULTS, or None) in one of them."""
    cases = cases_of(kind, rng, count)
    fault_case = rng.randrange(count) if fault else None
    if fault == ("modulus", None) and kind != "lcgcycle":
        fault = ("end", None)
    fault_kind = fault[0] if fault and fault[1] is None else "token"
    text = bytearray()

    def line_of(position):
        return text.count(b"\n", 0, position) + 1

    for k, case in enumerate(cases):
        if k == fault_case:
            numbers = case
            # the chain's count stays as it is (it is read alone); any later number may go
            first = 1 if kind == "matchain" else 0
            at = rng.randrange(first, len(numbers))
            if fault_kind == "modulus":
                numbers = case[:2] + [0] + case[3:]
                for i, v in enumerate(numbers):
                    text += number_text(rng, v) if i != 2 else b"0"
                    if i == 2:  # a line break after it, so that the seed's line is not its line
                        place = line_of(len(text) - 1)
                        text += rng.choice([b"\n", b" \n", b"\r\n", b"\n\n"])
                    else:
                        text += space(rng)
                text += rest([], cases[k + 1:])
                return bytes(text), cases[:k], (
                    f"line {place}: case {k + 1}: "
                    "the modulus is 0, which leaves the remainder undefined")
            for i in range(at):
                text += number_text(rng, numbers[i]) + space(rng)
            if fault_kind == "end":
                if kind == "matchain":
                    why = f"input ends inside the chain ({(at - 1) // 2} of {numbers[0]} matrices read)"
                else:
                    why = f"input ends inside a group of four numbers ({at} read)"
                last = len(text) - 1
                line = line_of(last) if not text.endswith(b"\n") else text.count(b"\n")
                if kind == "lcgcycle" and at == 0:
                    return bytes(text), cases[:k], None  # the end where a case begins
                return bytes(text), cases[:k], f"line {line}: case {k + 1}: {why}"
            token, why = fault
            line = line_of(len(text))
            text += token + space(rng) + rest(numbers[at + 1:], cases[k + 1:])
            return bytes(text), cases[:k], f"line {line}: case {k + 1}: '{shown(token)}' {why}"
        for v in case:
            text += number_text(rng, v) + space(rng)
    text += b"0\n" if kind == "matchain" else b"0 0 0 0\n"
    return bytes(text), cases, None


def plain_text(kind, cases):
    lines = [" ".join(str(v) for v in case) for case in cases]
    return ("\n".join(lines) + ("\n0\n" if kind == "matchain" else "\n0 0 0 0\n")).encode()


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[3] not in ("matchain", "lcgcycle"):
        sys.exit(__doc__)
    program, reference, kind = sys.argv[1:4]
    inputs = int(sys.argv[4]) if len(sys.argv) == 5 else 6 * len(FAULTS)
    name = os.path.basename(program)
    failures = 0
    for seed in range(1, inputs + 1):
        rng = random.Random(seed)
        # every eighth input long enough to cross the reader's blocks of 64 KiB
        count = rng.randint(2000, 4000) if seed % 16 == 0 else rng.randint(1, 40)
        global short_style
        short_style = seed % 4 == 1
        # five inputs in six with a fault, each fault in turn
        fault = FAULTS[(seed - seed // 6) % len(FAULTS)] if seed % 6 else None
        given, complete, message = make_input(kind, rng, count, fault)
        run, stopped = run_limited(command(program), given, TIMEOUTS["differential"])
        ref, ref_stopped = run_limited(command(reference), plain_text(kind, complete),
                                       TIMEOUTS["differential"])
        if stopped or ref_stopped:
            print(f"seed {seed}: {stopped or ref_stopped}")
            failures += 1
            continue
        want_err = f"{name}: {message}\n".encode() if message else b""
        want = (ref.stdout, want_err, 1 if message else 0)
        got = (run.stdout, run.stderr, run.returncode)
        if got != want:
            failures += 1
            path = os.path.join(os.getcwd(), f"{name}-number-runs-{seed}.in")
            with open(path, "wb") as saved:
                saved.write(given)
            print(f"seed {seed}: status {got[2]} (want {want[2]}), stderr {got[1][:200]!r}"
                  f" (want {want_err!r}), output {'same' if got[0] == want[0] else 'differs'};"
                  f" input saved as {path}")
    print(f"{inputs - failures} of {inputs} inputs as expected")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
