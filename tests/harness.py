"""What the test runners share: the time limits, the program list, the limits a program
declares, the golden-case tables, the status and message rule, and the `$ ` examples of
the README and the manual pages.

A program's folder PROGRAM/ holds its source PROGRAM/PROGRAM.cpp and its test material in
PROGRAM/tests/; the list of programs is the one the build was configured with
(BUILD/programs.txt, written by CMake from the PROGRAMS list of the top CMakeLists.txt).
"""
import atexit
import os
import re
import resource
import shlex
import shutil
import signal
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# -- how a built program is started -----------------------------------------------------
# Directly, or, in a cross build, through the emulator that the toolchain file names
# (CMAKE_CROSSCOMPILING_EMULATOR, qemu-user with its options), which tests/CMakeLists.txt
# passes to every test as BATCHCALC_EMULATOR. The shell tests start a program as
# `$BATCHCALC_EMULATOR "$program"`, its words split alike.
EMULATOR = shlex.split(os.environ.get("BATCHCALC_EMULATOR", ""))
# An emulated program runs several times slower (a tangled swapcount list that the
# work budget refuses: 1.8 s here, 9.8 s under qemu-aarch64 of processor time), so the
# limits below, which catch hangs, are that much longer under an emulator.
EMULATED_SLOWDOWN = 10 if EMULATOR else 1
# A sanitizer build (with the check build's plain twins) runs several times slower too:
# that kind of list, 2.3 s in a release build, takes 11.8 s of processor time there.
SANITIZED_SLOWDOWN = 4 if os.environ.get("BATCHCALC_SANITIZED") else 1

# Seconds before a run counts as a hang. These catch hangs, they are no speed limits: the
# sanitizer builds run several times slower, on a machine shared with other builds.
TIMEOUTS = {
    "case": 60,           # one golden case, or one input of bench/memory
    "differential": 120,  # one generated input, through the generator, program or reference
    "run": 10,            # one hostile input, one replayed fuzzing input, one output fault
    "example": 60,        # one `$ ` example of the README or of a manual page
    "terminal": 5,        # the answer to a line typed at a terminal
    "long": 300,          # a check of a program's largest cases in one run
    "test": 600,          # one whole test, for tests/mutate.py (a fault may make a program hang)
}
TIMEOUTS = {what: seconds * EMULATED_SLOWDOWN * SANITIZED_SLOWDOWN
            for what, seconds in TIMEOUTS.items()}

# The exit status of a check that cannot run here (a tool, a library or a user missing):
# CTest reports it as Skipped (the SKIP_RETURN_CODE of the tests in tests/CMakeLists.txt),
# and the check prints why.
SKIPPED = 77


def address_space_limiter():
    """The path of prlimit, to run a program under an address-space limit; None, after
    saying why the check is skipped, where it is missing or where the program runs under
    an emulator (the limit would bind the emulator's address space, not the program's)."""
    prlimit = shutil.which("prlimit")
    if prlimit is None:
        print("skipped: prlimit (util-linux) is not installed")
    elif EMULATOR:
        print(f"skipped: under the emulator ({EMULATOR[0]}) prlimit --as would limit the"
              " emulator's address space, not the program's")
        prlimit = None
    return prlimit


def command(binary, *args):
    """The command line that runs BINARY with ARGS, through the emulator if there is one."""
    return [*EMULATOR, binary, *args]


def program_folder(bin_dir):
    """A folder to put first on PATH (or to name in a command) in which each program of
    BIN_DIR runs by its name: BIN_DIR itself, or, under an emulator, a temporary folder of
    scripts that start each one through it (removed at exit)."""
    if not EMULATOR:
        return bin_dir
    folder = tempfile.mkdtemp(prefix="emulated-")
    atexit.register(shutil.rmtree, folder, True)
    for name in os.listdir(bin_dir):
        binary = os.path.join(os.path.abspath(bin_dir), name)
        if os.path.isfile(binary) and os.access(binary, os.X_OK):
            script = os.path.join(folder, name)
            with open(script, "w", encoding="utf-8") as f:
                f.write(f"#!/bin/sh\nexec {shlex.join(EMULATOR)} {shlex.quote(binary)} \"$@\"\n")
            os.chmod(script, 0o755)
    return folder


# -- the programs ----------------------------------------------------------------------
def programs(build):
    """The programs the build in BUILD was configured with, in the order of the list."""
    path = os.path.join(build, "programs.txt")
    if not os.path.exists(path):
        raise SystemExit(f"{path} is missing: configure the build first"
                         " (cmake -S . -B build)")
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip()]


def program_of(case_dir):
    """(program, the folder holding the program folders) of a test folder PROGRAM/tests."""
    folder = os.path.dirname(os.path.abspath(case_dir))
    return os.path.basename(folder), os.path.dirname(folder)


# -- limits declared in a program's source -----------------------------------------------
LIMIT = re.compile(r"^(?:static\s+)?(?:constexpr|const)\s+(?:[\w:]+\s+)+?(\w+)\s*=\s*([^;{}]*"
                   r"(?:\{[^;{}]*\}[^;{}]*)*);", re.M)
WIDTH = re.compile(r"\b(?:u?int\d+_t|size_t|unsigned|int|long)\s*\{\s*([^{}]*)\s*\}")
SUFFIX = re.compile(r"\b(\d+)(?:[uU](?:ll|LL|l|L)?|(?:ll|LL|l|L)[uU]?)\b")
ARITHMETIC = re.compile(r"[\d\s()+\-*/%<>]*\Z")


def limits(program, root=ROOT, source=None):
    """The integer constants declared in PROGRAM/PROGRAM.cpp (`constexpr TYPE NAME = VALUE;`
    or `static const TYPE NAME = VALUE;`, VALUE written with digits, ' separators, integer
    suffixes, TYPE{X}, the operators + - * / % << and earlier such constants): name -> value.
    """
    source = source or os.path.join(root, program, program + ".cpp")
    with open(source, encoding="utf-8") as f:
        text = f.read()
    found = {}
    for name, value in LIMIT.findall(text):
        expression = WIDTH.sub(r"(\1)", value.replace("'", ""))
        expression = re.sub(r"static_cast<[^<>]*>", "", expression)
        expression = SUFFIX.sub(r"\1", expression)
        expression = re.sub(r"\b[A-Za-z_]\w*\b",
                            lambda m: str(found[m.group()]) if m.group() in found else m.group(),
                            expression)
        if ARITHMETIC.match(expression) and expression.strip():
            try:
                found[name] = int(eval(expression.replace("/", "//"), {"__builtins__": {}}))
            except (SyntaxError, ZeroDivisionError, TypeError):
                pass
    return found


def limit(program, name, root=ROOT):
    """One constant of PROGRAM's source; an error naming it when it is not found."""
    values = limits(program, root)
    if name not in values:
        raise SystemExit(f"{program}/{program}.cpp declares no integer constant {name}")
    return values[name]


PLACEHOLDER = re.compile(r"\{([A-Za-z_]\w*)(?:\s*([-+*])\s*(\d+))?\}")


def expand(text, program, root=ROOT):
    """TEXT with each {NAME}, {NAME + K}, {NAME - K} or {NAME * K} replaced by the value of
    PROGRAM's constant NAME, so that tables name a limit instead of retyping it."""
    if "{" not in text:
        return text

    def value(match):
        number = limit(program, match.group(1), root)
        if match.group(2):
            k = int(match.group(3))
            number = {"+": number + k, "-": number - k, "*": number * k}[match.group(2)]
        return str(number)
    return PLACEHOLDER.sub(value, text)


# -- golden cases ------------------------------------------------------------------------
def unescape(text):
    """Bytes of a table field: \\n \\t \\r \\v \\f \\0 \\\\ and \\xHH escapes; "-" is nothing."""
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


def table_rows(path, fields):
    """(line number, fields) of a tab-separated table; blank lines and # comments skipped.
    FIELDS is the set of accepted field counts."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            row = line.split("\t")
            if len(row) not in fields:
                raise SystemExit(f"{path}:{number}: expected {' or '.join(map(str, sorted(fields)))}"
                                 " tab-separated fields")
            rows.append((number, row))
    return rows


def load_cases(case_dir, table_name="cases.tsv", files=True):
    """(name, input, output, status, message) of CASE_DIR/TABLE_NAME and, with FILES, of
    CASE_DIR/cases/NAME.in, NAME.out and NAME.err. Input, output and message may name
    the program's constants as {NAME} (see expand)."""
    program, root = program_of(case_dir)
    cases = []
    table = os.path.join(case_dir, table_name)
    if os.path.exists(table):
        for number, row in table_rows(table, {4, 5}):
            name, status, given, expected = (expand(field, program, root) for field in row[:4])
            message = expand(row[4], program, root) if len(row) == 5 else ""
            cases.append((f"{table_name}:{number} {name}", unescape(given),
                          unescape(expected), int(status), message))
    folder = os.path.join(case_dir, "cases") if files else None
    if folder and os.path.isdir(folder):
        for entry in sorted(os.listdir(folder)):
            if not entry.endswith(".in"):
                continue
            base = os.path.join(folder, entry[:-3])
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


def sample_case(case_dir):
    """The first golden case of CASE_DIR that passes (status 0) with output, as
    (name, input, output, status, message); the runners that need a valid input with an
    answer take it. An error saying what is missing when there is none."""
    for case in load_cases(case_dir):
        if case[3] == 0 and case[2]:
            return case
    raise SystemExit(f"{os.path.abspath(case_dir)} has no golden case with status 0 and"
                     " output: add one to its cases.tsv (name, 0, input, output) or as"
                     " cases/NAME.in with NAME.out")


# -- the rule every run keeps ------------------------------------------------------------
def rule_fault(program, status, err):
    """What breaks the rule "exit 0 with nothing on standard error, or exit 1 with exactly
    one line on standard error starting with 'PROGRAM: '", or None when it holds."""
    if status == 0:
        return f"status 0 with standard error {err[:300]!r}" if err else None
    if status != 1:
        return f"exit status {status}, standard error {err[:300]!r}"
    if not (err.startswith(f"{program}: ".encode()) and err.endswith(b"\n")
            and err.count(b"\n") == 1):
        return (f"status 1 with standard error {err[:300]!r}"
                " (not one line starting with the program's name)")
    return None


# The limit of a run catches a program that spins or one that waits for ever. Counted in
# processor time, a program that spins is caught alike under any load: with one test per
# core, the sanitizer build's runs take several times longer by the clock than alone. A
# program that waits is caught by the clock, at WAIT_FACTOR times the limit.
WAIT_FACTOR = 6


def run_limited(command, given, limit=TIMEOUTS["run"], **options):
    """subprocess.run(COMMAND) on the bytes GIVEN, output captured, with at most LIMIT
    seconds of processor time (RLIMIT_CPU: the kernel stops it with SIGXCPU) and
    WAIT_FACTOR * LIMIT seconds by the clock. Returns (run, None), or (the run or None,
    why it was stopped). OPTIONS go to subprocess.Popen: stdin=a file, GIVEN None."""
    options.setdefault("stdin", subprocess.PIPE)
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             **options)
    try:  # set from outside, so that no preexec_fn runs in a threaded runner
        # no core file when it is stopped; the hard limit stays, as the sanitizers' start
        # sets the soft one to 0 too and fails if the hard one changed under it
        resource.prlimit(child.pid, resource.RLIMIT_CORE,
                         (0, resource.prlimit(child.pid, resource.RLIMIT_CORE)[1]))
        resource.prlimit(child.pid, resource.RLIMIT_CPU, (limit, limit + 1))
    except (ProcessLookupError, PermissionError):
        pass  # it has ended already
    try:
        out, err = child.communicate(given, timeout=WAIT_FACTOR * limit)
    except subprocess.TimeoutExpired:
        child.kill()
        child.communicate()
        return None, f"did not end within {WAIT_FACTOR * limit} s (waiting, not computing)"
    run = subprocess.CompletedProcess(command, child.returncode, out, err)
    if child.returncode in (-signal.SIGXCPU, -signal.SIGKILL):
        return run, f"did not end within {limit} s of processor time"
    return run, None


def run_checked(binary, given, timeout=TIMEOUTS["run"]):
    """Runs BINARY on GIVEN (see run_limited): (completed run, None), or (None or the run,
    what broke the rule), a hang included."""
    run, stopped = run_limited(command(binary), given, timeout)
    if stopped:
        return run, stopped
    return run, rule_fault(os.path.basename(binary), run.returncode, run.stderr)


# -- `$ ` examples -----------------------------------------------------------------------
def examples(blocks):
    """(command, expected output lines) of blocks of lines: each `$ ` line is a command,
    the lines after it, up to the next command or the end of the block, its output."""
    pairs = []
    for block in blocks:
        command, output = None, []
        for line in block:
            if line.startswith("$ "):
                if command is not None:
                    pairs.append((command, output))
                command, output = line[2:], []
            elif command is not None:
                output.append(line)
        if command is not None:
            pairs.append((command, output))
    return pairs


def run_example(command, expected, **options):
    """None when `sh -c COMMAND` prints exactly the lines EXPECTED and exits 0, else what
    it did. OPTIONS go to subprocess.run (cwd, env)."""
    run = subprocess.run(["sh", "-c", command], capture_output=True, text=True,
                         timeout=TIMEOUTS["example"], **options)
    got = run.stdout.splitlines()
    if got == expected and run.returncode == 0:
        return None
    return f"`{command}` (status {run.returncode}) prints {got!r}, expected {expected!r}"
