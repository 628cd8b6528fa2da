#!/usr/bin/env python3
"""Hostile input for any of the programs: bad tokens, odd white space, range limits, huge
tokens, every valid example cut at every byte, and a reader that goes away early.

usage: hostile.py [--dump DIR] PROGRAM_BINARY CASE_DIR

CASE_DIR is PROGRAM/tests (its status-0 golden cases are the valid examples V, with their
output O). hostile-overrides.tsv there, if present, holds the few facts that differ
between programs, as lines "key <TAB> value":

    range   MIN MAX   the numbers accepted as the first number of an input
                      (default -2147483648 2147483647; {NAME} is the program's constant)
    tail    TEXT      what the program writes after its last answer when the input ends
                      where a case would begin (escaped as in cases.tsv; default nothing)
    empty   TEXT      the whole output for an empty input (default: the tail)
    cases   numbered  the program numbers its cases, one answer line each: a message
                      about a token names the case under way ("line L: case K: ...")

CASE_DIR/hostile.tsv, if present, adds the program's own hostile cases in the
cases.tsv format (huge counts followed by little data, and the like).

Every run must end within 10 s of processor time (harness.run_limited: the same under
any load), with exit status 0 and nothing on standard error, or exit status 1 and one
line on standard error starting with "PROGRAM: ". On top of that rule, what the output
must be is pinned down without knowing the program:

- empty input and white space only (up to 10 MB): exactly the `empty` output, status 0;
- a first token that is not a decimal integer (--5, 5-, 12abc, 0x10, a NUL byte, 0x7F,
  bytes 0x80-0xFF, 40 and 41 bytes, ...) or out of `range` (MIN-1, MAX+1, MIN and MAX
  with one more digit, 2^64 + 5, 99999999999999999999, ten million digits): status 1,
  the message names the line and the token as shown (\\xHH, cut after 40 bytes), and
  the output is a whole-line prefix of the empty output without its tail;
- MIN, MAX, +5, -0, 1000 leading zeros as a first token (where in range): the rule, and
  no complaint that it is not a number or out of range; ten million zeros before a 1:
  the same as 1 alone;
- V with CRLF line ends, with each white space run replaced by a tab, a VT, a FF or a CR,
  with + before each non-negative number, with 1000 zeros after each number's sign, with
  each 0 written -0: exactly O, status 0;
- V cut at every byte k (the smallest examples, CUT_BUDGET bytes in all): let A(k) be
  the output without the tail. Where the cut does not split a token, A(k) is a
  whole-line prefix of O; inside a token, A(k) extends the A of the last such cut before
  it (the earlier numbers are all read and unchanged). V cut where no token is split,
  with " x" appended, gives status 1, output A(k) and "line L: 'x' is not a decimal
  integer" (likewise 999999999999999999999999 and "is out of range") - or, if the
  terminator was read already, exactly O with status 0; a cut right after a lone sign
  that would be read gives status 1 ("'-' is not a decimal integer");
- early reader: a cut of V that ends with status 0, with answers, before the terminator
  (x appended is read) is a complete run of cases; repeated until the output passes
  2 MiB, it goes to a reader that closes after 20 bytes. With SIGPIPE at its default the
  program must die of it, silently; with SIGPIPE ignored it must exit 1 with
  "PROGRAM: write error: Broken pipe"; either way within 10 s.

--dump DIR writes every input of the suite into DIR (for bench/memory) and runs nothing.
"""
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from harness import (TIMEOUTS, command, expand, limit, load_cases, program_of,  # noqa: E402
                     rule_fault, run_limited, table_rows, unescape)
from run_cases import check  # noqa: E402

TIMEOUT = TIMEOUTS["run"]
SPACE = b" \t\n\v\f\r"
NUMBER = re.compile(rb"[+-]?[0-9]+\Z")
CUT_BUDGET = 1500      # bytes of examples cut at every offset (1 or 3 runs a cut)
EXAMPLE_LIMIT = 2000   # largest example cut at every byte or rewritten token by token
APPENDED = [(b" x\n", "not a decimal integer"),
            (b" 999999999999999999999999\n", "out of range")]  # beyond 2^64 too
MAX_HANGS = 10         # after this many runs that do not end, the suite gives up
ACROSS_BUDGET = 300    # runs with a number of a valid example across the first read
# Bytes just outside '0' to '9' ('/' is 0x2F, ':' 0x3A) after, inside and before digits, at
# the ends of the reader's 8-byte words.
BESIDE_DIGITS = [b"1/", b"1:", b"/1", b":1", b"/", b":", b"-/", b"+:", b"1/2", b"12:34",
                 b"1234567/", b"1234567:", b"12345678/", b"12345678:", b"123456789/",
                 b"123456789:", b"1234567/9", b"12345678:9", b"0/", b"0000000:", b"00000000/",
                 b"000000000:1", b"1234567812345678/", b"-12345678:"]


class Suite:
    def __init__(self, binary, case_dir):
        self.binary = binary
        self.program = os.path.basename(binary)
        self.faults = []
        self.lock = threading.Lock()
        self.runs = 0
        self.hangs = 0
        facts = {"range": "-2147483648 2147483647", "tail": "-"}
        table = os.path.join(case_dir, "hostile-overrides.tsv")
        if os.path.exists(table):
            for _, (key, value) in table_rows(table, {2}):
                facts[key] = expand(value, *program_of(case_dir))
        self.low, self.high = (int(x) for x in facts["range"].split())
        self.tail = unescape(facts["tail"])
        self.empty = unescape(facts["empty"]) if "empty" in facts else self.tail
        self.numbered = facts.get("cases") == "numbered"
        self.block = limit(self.program, "input_block", program_of(case_dir)[1])
        self.examples = [(name, given, expected) for name, given, expected, status, _
                         in load_cases(case_dir) if status == 0]
        self.extra = load_cases(case_dir, "hostile.tsv", files=False)

    # -- running -----------------------------------------------------------------------
    def run(self, given, **options):
        """Returns (status, output, error) or None after a fault (rule broken, hang).
        OPTIONS go to subprocess.Popen (stdin=a file, GIVEN None)."""
        with self.lock:
            if self.hangs >= MAX_HANGS:
                return None
            self.runs += 1
        r, stopped = run_limited(command(self.binary), given, TIMEOUT, **options)
        if stopped:
            with self.lock:
                self.hangs += 1
                if self.hangs == MAX_HANGS:
                    self.faults.append(f"{MAX_HANGS} runs did not end: the rest is skipped")
            return self.fault(given, stopped)
        err = r.stderr
        broken = rule_fault(self.program, r.returncode, err)
        if broken:
            return self.fault(given, broken)
        return r.returncode, r.stdout, err.decode("utf-8", "replace")

    def case(self, answers):
        """How a message names the case read after ANSWERS ("case K: ", or nothing)."""
        return f"case {len(answers.splitlines()) + 1}: " if self.numbered else ""

    def fault(self, given, text):
        shown = given if len(given) <= 120 else given[:100] + b"..." + given[-10:]
        with self.lock:
            self.faults.append(f"input {shown!r} ({len(given)} bytes): {text}")
        return None

    def parallel(self, function, items):
        with ThreadPoolExecutor(os.cpu_count() or 4) as pool:
            return list(pool.map(function, items))

    def strip_tail(self, status, out):
        if status == 0 and self.tail and out.endswith(self.tail):
            return out[:-len(self.tail)]
        return out

    # -- the parts of the suite --------------------------------------------------------
    def first_tokens(self):
        """(token, kind) for lone first tokens: kind is what the message must say, None
        for a number that must be read."""
        not_number = [b"--5", b"5-", b"12abc", b"0x10", b"-", b"+", b"abc", b"\x00",
                      b"1\x002", b"5\\", b"\x7f", b"7\x7f", bytes(range(0x80, 0x100)),
                      b"x" * 40, b"x" * 41]
        numbers = [str(self.low - 1).encode(), str(self.high + 1).encode(),
                   str(self.low * 10).encode(), str(self.high * 10).encode(),
                   str(self.high * 10 + 9).encode(), str(self.low * 10 - 9).encode(),
                   str(2**64 + 5).encode(),  # 20 digits, 5 modulo 2^64
                   b"99999999999999999999" + b"9" * max(0, len(str(self.high)) - 19),
                   str(self.low).encode(), str(self.high).encode(), b"+5", b"-0",
                   b"0" * 1000 + b"5", b"-" + b"0" * 1000 + b"1", b"+" + b"0" * 1000]
        not_number += BESIDE_DIGITS
        numbers += self.word_boundaries()
        cases = [(t, "not a decimal integer") for t in not_number]
        cases += [(t, None if self.low <= int(t) <= self.high else "out of range")
                  for t in numbers]
        cases.append((b"1" * 10_000_000, "out of range"))
        return cases

    def word_boundaries(self):
        """Numbers at the edges of the word-at-a-time reader: 8 digits to a word, then a
        digit at a time up to 19, where the reader gives up for the bytewise one: 10^k - 1
        and 10^k for k = 8, 16, 19 and their negatives, tokens of exactly 8, 16, 19 and 20
        digits, and the range's ends after 1, 7, 8, 9, 15, 16 and 17 leading zeros (the
        zeros end across the words)."""
        found = []
        for k in (8, 16, 19):
            for value in (10**k - 1, 10**k):
                found += [str(value).encode(), str(-value).encode()]
        for digits in (8, 16, 19, 20):
            found += [b"9" * digits, b"1" + b"0" * (digits - 1), b"1" * digits]
        for zeros in (1, 7, 8, 9, 15, 16, 17):
            for value in (self.high, self.high + 1, self.low, self.low - 1):
                sign = b"-" if value < 0 else b""
                found.append(sign + b"0" * zeros + str(abs(value)).encode())
        return found

    def check_read_twice(self, tokens):
        """Each number in range ends the same read by either reader: with a line break
        after it, the word-at-a-time reader takes it; at the very end of the input, the
        bytewise one. Same status, output and message."""
        numbers = [t for t, kind in tokens if kind is None and len(t) < 2000]
        runs = self.parallel(self.run, [t + b"\n" for t in numbers] + numbers)
        for token, fast, bytewise in zip(numbers, runs, runs[len(numbers):]):
            if fast and bytewise and fast != bytewise:
                self.fault(token, f"read with a line break after it: status {fast[0]}, output"
                           f" {fast[1][:200]!r}, message {fast[2].strip()[:200]!r}; at the end"
                           f" of the input: status {bytewise[0]}, output {bytewise[1][:200]!r},"
                           f" message {bytewise[2].strip()[:200]!r}")

    def check_across_reads(self, examples):
        """Each number of the valid examples (the smallest first, up to ACROSS_BUDGET runs)
        read by the bytewise reader: spaces before it put it across the end of the first
        read (or, a single byte, as its last byte). The output stays the golden one."""
        jobs = []
        for name, given, expected in sorted(examples, key=lambda e: len(e[1])):
            for match in re.finditer(rb"[^ \t\n\v\f\r]+", given):
                if len(jobs) < ACROSS_BUDGET and len(given) < self.block // 2:
                    start = self.block - max(1, len(match.group()) // 2)
                    spaces = b" " * (start - match.start())
                    jobs.append((name, match.group(), given[:match.start()] + spaces
                                 + given[match.start():], expected))

        def one(job):
            name, token, given, expected = job
            with tempfile.TemporaryFile() as source:  # a file: each read takes a whole block
                source.write(given)
                source.seek(0)
                got = self.run(None, stdin=source)
            if got and got[:2] != (0, expected):
                self.fault(given, f"{name} with {token!r} across the first read: status"
                           f" {got[0]}, output {got[1][:200]!r}, expected {expected[:200]!r}")
        self.parallel(one, jobs)

    @staticmethod
    def shown(token):
        text = "".join(chr(c) if 0x20 < c < 0x7f and c != 0x5c else f"\\x{c:02X}"
                       for c in token[:40])
        return text + ("..." if len(token) > 40 else "")

    def check_lone_tokens(self):
        empty_runs = self.parallel(self.run, [b"", b" \n\t\r\n\v\f ", b"\n" * 1000,
                                              b" \t" * 5_000_000])
        for given, got in zip([b"", b"white space", b"newlines", b"10 MB of white space"],
                              empty_runs):
            if got and got[:2] != (0, self.empty):
                self.fault(given, f"status {got[0]}, output {got[1][:200]!r};"
                           f" expected status 0 and {self.empty!r}")
        before = self.empty[:-len(self.tail)] if self.tail else self.empty
        jobs = []
        for token, kind in self.first_tokens():
            for lead, line in ((b"", 1), (b"\n\n", 3), (b"\r\n \t\r\n", 3)):
                if lead and len(token) > 1000:
                    continue
                jobs.append((lead + token + b"\n", token, kind, line))

        def one(job):
            given, token, kind, line = job
            got = self.run(given)
            if got is None:
                return
            status, out, err = got
            reader = f"'{self.shown(token)}' is "
            if kind is None:
                if reader + "not a decimal integer" in err or reader + "out of range" in err:
                    self.fault(given, f"a valid number refused: {err.strip()!r}")
                return
            want = f"line {line}: {self.case(b'')}'{self.shown(token)}' is {kind}"
            if kind == "out of range":
                want += f" ({self.low} to {self.high})"
            if status != 1 or want not in err:
                self.fault(given, f"status {status}, message {err.strip()[:200]!r}; expected"
                           f" status 1 and {want[:200]!r}")
            if not (before.startswith(out) and (not out or out.endswith(b"\n"))):
                self.fault(given, f"output {out[:200]!r} is not a whole-line prefix of"
                           f" {before!r}")
        self.parallel(one, jobs)
        one_alone, one_late = self.parallel(self.run, [b"1\n", b"0" * 10_000_000 + b"1\n"])
        if one_alone and one_late and one_alone[:2] != one_late[:2]:
            self.fault(b"0" * 10_000_000 + b"1\n", f"ten million zeros and 1: status"
                       f" {one_late[0]}, output {one_late[1][:200]!r}; 1 alone gives status"
                       f" {one_alone[0]}, output {one_alone[1][:200]!r}")

    def rewritings(self, given):
        tokens = re.split(rb"([ \t\n\v\f\r]+)", given)

        def each_number(change):
            return b"".join(change(t) if NUMBER.match(t) else t for t in tokens)

        def zeros(t):
            sign = t[:1] if t[:1] in (b"+", b"-") else b""
            return sign + b"0" * 1000 + t[len(sign):]

        yield "CRLF line ends", given.replace(b"\n", b"\r\n")
        for name, sep in (("tabs", b"\t"), ("vertical tabs", b"\v"), ("form feeds", b"\f"),
                          ("carriage returns", b"\r")):
            yield name, b"".join(sep if i % 2 else t for i, t in enumerate(tokens))
        yield "+ before each number", each_number(lambda t: t if t[:1] in (b"-", b"+") else b"+" + t)
        yield "1000 zeros in each number", each_number(zeros)
        yield "0 written -0", each_number(lambda t: b"-0" if t == b"0" else t)

    def check_rewritings(self, examples):
        jobs = [(name, how, given, expected) for name, source, expected in examples
                if len(source) <= EXAMPLE_LIMIT for how, given in self.rewritings(source)
                if given != source]

        def one(job):
            name, how, given, expected = job
            got = self.run(given)
            if got and got[:2] != (0, expected):
                self.fault(given, f"{name} with {how}: status {got[0]}, output"
                           f" {got[1][:200]!r}, expected status 0 and {expected[:200]!r}")
        self.parallel(one, jobs)

    def check_cuts(self, examples):
        """Returns (example, cut) pairs that end with status 0 after some answers."""
        chosen, budget = [], CUT_BUDGET
        for example in sorted(examples, key=lambda e: len(e[1])):
            if len(example[1]) <= min(budget, EXAMPLE_LIMIT):
                chosen.append(example)
                budget -= len(example[1])
        jobs = []
        for name, given, expected in chosen:
            for k in range(len(given)):
                whole = k == 0 or given[k - 1] in SPACE or given[k] in SPACE
                jobs.append((given[:k], None))
                if whole:
                    jobs += [(given[:k] + bad, given[:k]) for bad, _ in APPENDED]
        results = dict(zip(jobs, self.parallel(lambda j: self.run(j[0]), jobs)))
        complete = []
        for name, given, expected in chosen:
            full = self.strip_tail(0, expected)
            last = b""
            first = None
            for k in range(len(given)):
                cut = given[:k]
                got = results[(cut, None)]
                if got is None:
                    continue
                status, out, err = got
                if status == 0 and self.tail and not out.endswith(self.tail):
                    self.fault(cut, f"status 0 without the closing {self.tail!r}")
                answers = self.strip_tail(status, out)
                if k == 0 or given[k - 1] in SPACE or given[k] in SPACE:
                    if not (full.startswith(answers) and (not answers or answers.endswith(b"\n"))):
                        self.fault(cut, f"cut of {name}: output {answers[:200]!r} is not a"
                                   f" whole-line prefix of {full[:200]!r}")
                    if not answers.startswith(last):
                        self.fault(cut, f"cut of {name}: fewer answers than a shorter cut")
                    last = answers
                    first = answers if first is None else first
                    appended = results[(cut + b" x\n", cut)]
                    if (status == 0 and len(answers) > len(first) and appended
                            and appended[0] == 1):
                        complete.append((cut, len(answers) - len(first)))
                    for bad, kind in APPENDED:
                        self.check_appended(name, cut, bad, kind, answers,
                                            results[(cut + bad, cut)], expected)
                # (before the first complete number, a header may be still unwritten)
                elif not answers.startswith(last) and not (
                        not cut.split()[:-1] and last.startswith(answers)
                        and (not answers or answers.endswith(b"\n"))):
                    self.fault(cut, f"cut of {name} inside a token: output {answers[:200]!r}"
                               f" drops answers of the complete numbers {last[:200]!r}")
                if (cut[-1:] in (b"-", b"+") and (k == 1 or cut[-2] in SPACE)
                        and (results[(cut[:-1] + b" x\n", cut[:-1])] or (0,))[0] == 1
                        and (status != 1 or f"'{cut[-1:].decode()}' is not a decimal"
                             " integer" not in err)):
                    self.fault(cut, f"a lone sign: status {status}, message {err.strip()!r}")
        return complete

    def check_appended(self, name, cut, bad, kind, answers, got, expected):
        if got is None:
            return
        status, out, err = got
        given = cut + bad
        if not cut.split() and answers.startswith(out) and (not out or out.endswith(b"\n")):
            out = answers  # nothing read yet: a header may still be unwritten
        line = cut.count(b"\n") + 1
        want = f"line {line}: {self.case(answers)}'{bad.strip().decode()}' is {kind}"
        if status == 0:
            if out != expected:
                self.fault(given, f"{name} cut, bad token appended: status 0 but output"
                           f" {out[:200]!r}, not the whole output {expected[:200]!r}")
        elif out != answers or want not in err:
            self.fault(given, f"{name} cut, bad token appended: output {out[:200]!r},"
                       f" message {err.strip()!r}; expected {answers[:200]!r} and {want!r}")

    def early_input(self, complete):
        if not complete:
            return None
        cut, extra = max(complete, key=lambda c: (c[1] / (len(c[0]) + 1), -len(c[0])))
        copies = (2 << 20) // extra + 1
        return (cut + b"\n") * copies

    def check_early_reader(self, given):
        with tempfile.TemporaryFile() as source, tempfile.TemporaryFile() as errors:
            source.write(given)
            broken = f"{self.program}: write error: Broken pipe\n".encode()
            for disposition, expected, said in ((signal.SIG_DFL, -signal.SIGPIPE, b""),
                                                (signal.SIG_IGN, 1, broken)):
                source.seek(0)
                errors.seek(0)
                errors.truncate()
                child = subprocess.Popen(
                    command(self.binary), stdin=source, stdout=subprocess.PIPE, stderr=errors,
                    preexec_fn=lambda d=disposition: signal.signal(signal.SIGPIPE, d))
                deadline, head = time.monotonic() + TIMEOUT, b""
                while len(head) < 20 and select.select([child.stdout], [], [],
                                                       max(0, deadline - time.monotonic()))[0]:
                    chunk = os.read(child.stdout.fileno(), 20 - len(head))
                    if not chunk:
                        break
                    head += chunk
                child.stdout.close()
                try:
                    status = child.wait(timeout=max(1, deadline - time.monotonic()))
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
                    self.fault(given, f"early reader: did not end within {TIMEOUT} s")
                    continue
                errors.seek(0)
                err = errors.read()
                name = "default" if disposition == signal.SIG_DFL else "ignored"
                if status != expected or err != said:
                    self.fault(given, f"early reader, SIGPIPE {name}: status {status},"
                               f" standard error {err[:200]!r}; expected {expected}, {said!r}")

    def check_extra(self):
        def one(case):
            name, given, expected, status, message = case
            for text in check(self.binary, self.program, given, expected, status, message):
                self.fault(given, f"{name}: {text}")
        self.parallel(one, self.extra)

    def examples_as_run(self):
        """The valid examples whose golden output the program gives (others are faults)."""
        runs = self.parallel(lambda e: self.run(e[1]), self.examples)
        good = []
        for (name, given, expected), got in zip(self.examples, runs):
            if got and got[:2] == (0, expected):
                good.append((name, given, expected))
            elif got:
                self.fault(given, f"golden case {name} fails; left out of the suite")
        return good

    def inputs(self):
        """Every input of the suite, for bench/memory."""
        for token, _ in self.first_tokens():
            yield token + b"\n"
        yield b""
        yield b" \t" * 5_000_000
        yield b"0" * 10_000_000 + b"1\n"
        for name, given, _ in self.examples:
            yield given
            if len(given) <= EXAMPLE_LIMIT:
                for _, rewritten in self.rewritings(given):
                    yield rewritten
                for k in range(0, len(given), max(1, len(given) // 20)):
                    yield given[:k]
        for case in self.extra:
            yield case[1]


def main():
    args = sys.argv[1:]
    dump = None
    if args[:1] == ["--dump"]:
        dump, args = args[1], args[2:]
    if len(args) != 2:
        raise SystemExit(__doc__)
    suite = Suite(*args)
    if dump:
        os.makedirs(dump, exist_ok=True)
        for number, given in enumerate(suite.inputs()):
            with open(os.path.join(dump, f"{number:05d}.in"), "wb") as f:
                f.write(given)
        return 0
    suite.check_lone_tokens()
    suite.check_read_twice(suite.first_tokens())
    examples = suite.examples_as_run()
    suite.check_rewritings(examples)
    suite.check_across_reads(examples)
    complete = suite.check_cuts(examples)
    early = suite.early_input(complete)
    if early is None:
        suite.faults.append("no cut of a valid example ends with answers and status 0:"
                            " nothing to feed the early reader")
    else:
        suite.check_early_reader(early)
    suite.check_extra()
    for text in suite.faults[:40]:
        print("FAIL " + text)
    if len(suite.faults) > 40:
        print(f"... and {len(suite.faults) - 40} more")
    print(f"{suite.program}: {suite.runs} runs, {len(suite.faults)} faults")
    return 1 if suite.faults else 0


if __name__ == "__main__":
    sys.exit(main())
