#!/usr/bin/env python3
"""Every program's command line behaves as a Unix filter's.

usage: command_line.py PROGRAM_BINARY CASE_DIR VERSION

Takes the first passing golden case with output from CASE_DIR and checks, each row of
the table below on its own: --help and --version as GNU tools write them, and their
abbreviations; a wrong option (exit 2, nothing read, GNU's two lines); FILE operands read in order as one stream, the end of a FILE ending a number, with
"-" for standard input and "--" ending the options; a FILE that is missing, a directory or unreadable
(PROGRAM: FILE: reason); the rule that shows FILE names and tokens in messages (the table
tests/quoting.tsv); a message about a token that names its FILE and line; and
endless tokens (/dev/zero, an endless run of 9s) that end the run at once with status 1.
Tests run as root on CI: the unreadable FILE is then read by a run as user nobody, for
whom a mode of 000 means what it says.
"""
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TIMEOUTS, command, limit, rule_fault, sample_case, table_rows, unescape  # noqa: E402
from terminal import first_case  # noqa: E402

TIMEOUT = TIMEOUTS["run"]


def quoting_table():
    """(bytes, as a message shows them) of each row of tests/quoting.tsv."""
    rows = []
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "quoting.tsv"),
              encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                raw, shown = line.split("\t")
                raw = unescape(raw)
                rows.append((raw, raw if shown == "=" else unescape(shown)))
    return rows


def numbers_cases(case_dir):
    """Whether the program numbers its cases (hostile-overrides.tsv: cases numbered)."""
    table = os.path.join(case_dir, "hostile-overrides.tsv")
    return os.path.exists(table) and ["cases", "numbered"] in [r for _, r in table_rows(table, {2})]


PORTABLE = re.compile(rb"[A-Za-z0-9._/-]+")


def as_name(shown, raw):
    """A FILE name in a message: in quotes unless all of it is portable file-name
    characters, as coreutils' quote() writes it."""
    return shown if PORTABLE.fullmatch(raw) else b"'" + shown + b"'"


def main():
    binary, case_dir, version = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    program = os.path.basename(binary)
    sample = sample_case(case_dir)
    given, expected = sample[1], sample[2]
    work = tempfile.mkdtemp(prefix=f"{program}-cmdline-")
    atexit.register(shutil.rmtree, work, ignore_errors=True)
    failures = []
    # How a message names the case of a bad token in the first case and in the second
    in_first, in_second = ("case 1: ", "case 2: ") if numbers_cases(case_dir) else ("", "")

    def path(name, content=None):
        p = os.path.join(work, name)
        if content is not None:
            with open(p, "wb") as f:
                f.write(content)
        return p

    def run(args, stdin=b"", cwd=None):
        return subprocess.run(command(binary, *args), input=stdin, capture_output=True,
                              timeout=TIMEOUT, cwd=cwd)

    def expect(label, r, status, out=None, err=None, err_has=None, out_starts=None):
        wrong = []
        if r.returncode != status:
            wrong.append(f"exit {r.returncode}, expected {status}")
        if out is not None and r.stdout != out:
            wrong.append(f"standard output {r.stdout[:200]!r}, expected {out[:200]!r}")
        if out_starts is not None and not r.stdout.startswith(out_starts):
            wrong.append(f"standard output {r.stdout[:200]!r} does not start {out_starts!r}")
        if err is not None and r.stderr != err:
            wrong.append(f"standard error {r.stderr[:300]!r}, expected {err[:300]!r}")
        if err_has is not None and (err_has not in r.stderr or rule_fault(program, 1, r.stderr)):
            wrong.append(f"standard error {r.stderr[:300]!r}: not one line with {err_has!r}")
        if wrong:
            failures.append(f"{label}: " + "; ".join(wrong))

    name = program.encode()
    # --help and --version as GNU tools write them: standard output, exit 0, nothing read.
    # The help in lines of at most 79 columns, ending with where the manual is.
    r = run(["--help"], stdin=given)
    expect("--help", r, 0, err=b"", out_starts=b"Usage: " + name + b" ")
    helped = r.stdout
    for word in (b"--help", b"--version", b"FILE", b"Exit status", b"Example"):
        if word not in helped:
            failures.append(f"--help: the usage does not mention {word!r}")
    wide = [line for line in helped.decode("utf-8", "replace").splitlines() if len(line) > 79]
    if wide:
        failures.append(f"--help: {len(wide)} lines past 79 columns, the first {wide[0]!r}")
    if not helped.endswith(f"\nFull documentation: man {program}\n".encode()):
        failures.append(f"--help does not end by pointing to man {program}: {helped[-80:]!r}")
    versioned = (f"{program} (batchcalc) {version}\n"
                 "Copyright (C) 2026-2027 batchcalc developers.\n"
                 "License MIT: <https://opensource.org/licenses/MIT>.\n"
                 "This is free software: you are free to change and redistribute it.\n"
                 "There is NO WARRANTY, to the extent permitted by law.\n").encode()
    expect("--version", run(["--version"], stdin=given), 0, err=b"", out=versioned)
    expect("--help after a FILE operand", run([path("missing-1"), "--help"]), 0,
           out_starts=b"Usage: ")
    # Any prefix of a long option abbreviates it (the two share no first letter).
    for option, out in (("--help", helped), ("--version", versioned)):
        for length in range(3, len(option)):
            expect(f"{option[:length]} for {option}", run([option[:length]], stdin=given), 0,
                   out=out, err=b"")

    # A wrong option: exit 2, two lines on standard error, nothing read or written. A
    # short option by its first character, a long one whole, each shown by the quoting
    # rule.
    for option, said in (("--x", "unrecognized option '--x'"),
                         ("---", "unrecognized option '---'"),
                         ("--helpx", "unrecognized option '--helpx'"),
                         ("--help=foo", "option '--help' doesn't allow an argument"),
                         ("--he=", "option '--help' doesn't allow an argument"),
                         ("--version=1", "option '--version' doesn't allow an argument"),
                         ("--v=x", "option '--version' doesn't allow an argument"),
                         ("--=1", "unrecognized option '--=1'"),
                         ("--x'y", "unrecognized option '--x\\x27y'"),
                         ("--versions", "unrecognized option '--versions'"),
                         ("--v\x1b[2J", "unrecognized option '--v\\x1B[2J'"),
                         ("-x", "invalid option -- 'x'"),
                         ("-xyz", "invalid option -- 'x'"),
                         ("-h", "invalid option -- 'h'"),
                         ("-\x1b[2J", "invalid option -- '\\x1B'"),
                         ("-\u00e9", "invalid option -- '\u00e9'")):
        with open(path("input", given), "rb") as stdin:
            r = subprocess.run(command(binary, option), stdin=stdin, capture_output=True,
                               timeout=TIMEOUT)
            offset = os.lseek(stdin.fileno(), 0, os.SEEK_CUR)
        expect(f"wrong option {option!r}", r, 2, out=b"",
               err=f"{program}: {said}\n"
                   f"Try '{program} --help' for more information.\n".encode())
        if offset != 0:
            failures.append(f"wrong option {option!r}: {offset} bytes of input read")

    # FILE operands read in order, "-" for standard input, "--" before a FILE whose name
    # starts with "-". The end of a FILE ends a number: a cut inside a token gives what
    # a space there gives (the status and the output; a message would name the FILE).
    for cut in sorted({0, 1, len(given) // 2, len(given) - 1, len(given)}):
        a, b = path("a", given[:cut]), path("b", given[cut:])
        inside = (0 < cut < len(given) and not given[cut - 1:cut].isspace()
                  and not given[cut:cut + 1].isspace())
        spaced = run([], stdin=given[:cut] + b" " + given[cut:]) if inside else None
        status, out, err = ((spaced.returncode, spaced.stdout, None) if inside
                            else (0, expected, b""))
        expect(f"two FILEs cut at byte {cut}", run([a, b]), status, out=out, err=err)
        expect(f"FILE, -, FILE cut at byte {cut}", run([path("a1", given[:cut]), "-", b],
               stdin=b""), status, out=out, err=err)
        expect(f"-, FILE cut at byte {cut}", run(["-", b], stdin=given[:cut]), status,
               out=out, err=err)
    expect("- alone", run(["-"], stdin=given), 0, out=expected, err=b"")
    expect("FILE read instead of standard input", run([path("whole", given)], stdin=b"x"), 0,
           out=expected, err=b"")
    path("--help", given)
    path("-5", given)
    expect("-- then a FILE named --help", run(["--", "--help"], cwd=work), 0, out=expected,
           err=b"")
    expect("-- then a FILE named -5", run(["--", "-5"], cwd=work), 0, out=expected, err=b"")

    # A FILE that cannot be read: the message names it and says why; nothing before it.
    missing = path("missing")
    expect("missing FILE", run([missing, path("whole")]), 1, out=b"",
           err=f"{program}: {missing}: No such file or directory\n".encode())
    expect("directory", run([work]), 1, out=b"",
           err=f"{program}: {work}: Is a directory\n".encode())

    # Standard input closed: "-" cannot be read, also after a FILE that was given its
    # descriptor 0 (and must not be read again in its place).
    closed = subprocess.run(["sh", "-c", 'exec $BATCHCALC_EMULATOR "$0" "$1" - <&-', binary,
                             path("blank", b"\n")],
                            capture_output=True, timeout=TIMEOUT)
    expect("- with standard input closed, after a FILE", closed, 1,
           err=f"{program}: -: Bad file descriptor\n".encode())
    closed = subprocess.run(["sh", "-c", 'exec $BATCHCALC_EMULATOR "$0" <&-', binary],
                            capture_output=True,
                            timeout=TIMEOUT)
    expect("standard input closed, no FILE", closed, 1,
           err=f"{program}: read error: Bad file descriptor\n".encode())

    # A FILE name with a line break or other control bytes keeps the message on one line.
    odd = path("odd\nname\t\\")
    expect("missing FILE whose name has a line break", run([odd]), 1, out=b"",
           err=f"{program}: '{work}/odd\\x0Aname\\x09\\x5C': No such file or directory\n".encode())
    path("bad\nname", b"abc\n")
    expect("bad token in a FILE whose name has a line break", run(["bad\nname"], cwd=work), 1,
           err=f"{program}: 'bad\\x0Aname': line 1: {in_first}'abc' is not a decimal integer\n"
               .encode())

    # The one rule that shows FILE names and tokens (tests/quoting.tsv): each row as the
    # name of a missing FILE and, where it can be one token, as a token.
    for raw, shown in quoting_table():
        where = f"quoting {raw!r}"
        expect(f"{where} as a FILE name", run([raw], cwd=work), 1, out=b"",
               err=name + b": " + as_name(shown, raw) + b": No such file or directory\n")
        if raw and len(raw) <= 40 and not any(c in raw for c in b" \t\n\v\f\r\0"):
            expect(f"{where} as a token", run([], stdin=raw + b"\n"), 1,
                   err=name + b": line 1: " + in_first.encode() + b"'" + shown
                   + b"' is not a decimal integer\n")
    # FILE names in quotes where they hold more than the portable file-name characters,
    # so that a name cannot pass for a message; standard input is "-" among FILEs.
    for raw, shown in (("no such", "'no such'"),
                       ("x: line 3: 'y' is not a decimal integer",
                        "'x: line 3: \\x27y\\x27 is not a decimal integer'"),
                       ("it's", "'it\\x27s'"),
                       ("data,1.txt", "'data,1.txt'"),
                       ("Data_1.in-2", "Data_1.in-2"),
                       ("./sub/x", "./sub/x")):
        expect(f"missing FILE {raw!r}", run([raw], cwd=work), 1, out=b"",
               err=f"{program}: {shown}: No such file or directory\n".encode())
    expect("an empty FILE name", run([""]), 1, out=b"",
           err=f"{program}: '': No such file or directory\n".encode())

    # A bad token in a FILE: the message names the FILE and the line within it.
    bad = path("bad", b"\n\n  abc\n")
    expect("bad token in a FILE", run([bad]), 1,
           err_has=f"{program}: {bad}: line 3: {in_first}'abc' is not a decimal integer".encode())
    expect("bad token in the second FILE", run([path("newline", b"\n"), path("bad2", b"\nabc")]),
           1, err_has=f"{program}: {work}/bad2: line 2: {in_first}'abc'".encode())
    expect("bad token on standard input after a FILE", run([path("newline"), "-"], stdin=b"\n\nabc"),
           1, err=f"{program}: -: line 3: {in_first}'abc' is not a decimal integer\n".encode())
    expect("bad token on standard input between FILEs",
           run([path("newline"), "-", path("whole")], stdin=b"\nabc"),
           1, err=f"{program}: -: line 2: {in_first}'abc' is not a decimal integer\n".encode())
    expect("bad token on standard input alone", run([], stdin=b"\nabc"), 1,
           err=f"{program}: line 2: {in_first}'abc' is not a decimal integer\n".encode())

    # Standard input named twice: read to its end once; the second "-" finds it ended.
    expect("- - (standard input named twice)", run(["-", "-"], stdin=given), 0,
           out=expected, err=b"")
    expect("-, empty FILE, -", run(["-", path("empty", b""), "-"], stdin=given), 0,
           out=expected, err=b"")

    # The byte 0x7F in a FILE name is shown as \x7F, the message on one line.
    expect("missing FILE whose name has 0x7F", run([path("del\x7fname")]), 1, out=b"",
           err_has=b"del\\x7Fname': No such file or directory")
    path("bad\x7f", b"abc\n")
    expect("bad token in a FILE whose name has 0x7F", run(["bad\x7f"], cwd=work), 1,
           err_has=f"{program}: 'bad\\x7F': line 1: {in_first}'abc' is not a decimal integer"
           .encode())

    # The last token of a line across the end of the first read (64 KiB), then a bad
    # token two lines on: the message counts the lines across the read, the line break
    # after the token included, in a FILE and on standard input.
    line = first_case(program)[0]
    block = limit(program, "input_block")  # what one read takes
    last = line.split()[-1]
    pad = block - max(1, len(last) // 2) - (len(line.rstrip()) - len(last))  # newlines
    crossing = b"\n" * pad + line + b"\nabc\n"
    answer = run([], stdin=line).stdout
    for label, args in (("in a FILE", [path("crossing", crossing)]), ("on standard input", [])):
        with open(path("crossing"), "rb") as stdin:
            r = subprocess.run(command(binary, *args), stdin=stdin, capture_output=True,
                               timeout=TIMEOUT)
        where = f"{path('crossing')}: " if args else ""
        expect(f"a token across the first 64 KiB read {label}, then a bad token", r, 1,
               err_has=f"{program}: {where}line {pad + 3}: {in_second}'abc' is not a decimal"
                       " integer".encode())
        if not (r.stdout and answer.startswith(r.stdout)):
            failures.append(f"a token across the first 64 KiB read {label}: standard output"
                            f" {r.stdout[:200]!r}, not the answer to {line!r} ({answer[:200]!r})")

    # Endless tokens end the run at once (TIMEOUT is only there to catch a hang).
    zeros = "\\x00" * 40 + "..."
    with open("/dev/zero", "rb") as stdin:
        r = subprocess.run(command(binary), stdin=stdin, capture_output=True, timeout=TIMEOUT)
    expect("/dev/zero as standard input", r, 1,
           err_has=f"line 1: {in_first}'{zeros}' is not a decimal integer".encode())
    expect("/dev/zero as a FILE", run(["/dev/zero"]), 1,
           err_has=f"/dev/zero: line 1: {in_first}'{zeros}' is not a decimal integer".encode())
    nines = subprocess.run(["sh", "-c", "yes 9 | tr -d '\\n' | $BATCHCALC_EMULATOR \"$0\"", binary],
                           capture_output=True, timeout=TIMEOUT)
    expect("an endless run of 9s", nines, 1,
           err_has=f"line 1: {in_first}'{'9' * 40}...' is out of range".encode())

    # Out of range, unless a byte that is no digit follows within the 40 bytes shown.
    for digits, verdict in ((39, "is not a decimal integer"), (40, "is out of range")):
        r = run([], stdin=b"1" * digits + b"x\n")
        expect(f"{digits} digits then x", r, 1, err_has=f"line 1: {in_first}'{'1' * min(digits, 40)}"
               f"{'x' if digits < 40 else '...'}' {verdict}".encode())

    for text in failures:
        print(f"FAIL {program} {text}")
    print(f"{program}: command line, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
