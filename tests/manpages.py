#!/usr/bin/env python3
"""Every program has a manual page that renders cleanly and whose examples are true.

usage: manpages.py --version VERSION MAN_DIR BIN_DIR PROGRAM...
       manpages.py --mandoc MAN_DIR PROGRAM...

For each program, MAN_DIR/PROGRAM.1 must exist, name "batchcalc VERSION" in its footer
(the .TH line), hold the sections OPTIONS and EXIT STATUS, and render with
`groff -man -ww -z` without a single warning. `PROGRAM --version` must print "PROGRAM
(batchcalc) VERSION" first, the version the page names. In its EXAMPLES section, each
.EX/.EE block holds commands ("$ " lines) each followed by the output it prints; every
command is run by sh with BIN_DIR first on PATH, and it must exit 0 with exactly the
lines that follow it. With --mandoc, each page must pass `mandoc -Tlint` without a
message (mandoc's style hint about source lines over 80 bytes aside). Where groff or
mandoc is not installed, the check that needs it exits with status 77 (Skipped), saying so.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SKIPPED, examples as pairs_of, run_example  # noqa: E402

# mandoc's one style hint that the pages do not follow: their source lines are not wrapped
# at 80 bytes (the rendered text is filled whatever the source width).
MANDOC_IGNORED = "input text line longer than 80 bytes"


def unroff(line):
    for escape, plain in (("\\e", "\\"), ("\\-", "-"), ("\\(aq", "'"), ("\\(dq", '"'),
                          ("\\&", "")):
        line = line.replace(escape, plain)
    return line


def examples(page):
    """(command, expected output) pairs of the .EX/.EE blocks of the EXAMPLES section."""
    blocks, section, inside = [], "", False
    for line in page.splitlines():
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        elif section == "EXAMPLES" and line.startswith(".EX"):
            inside = True
            blocks.append([])
        elif inside and line.startswith(".EE"):
            inside = False
        elif inside:
            blocks[-1].append(unroff(line))
    return pairs_of(blocks)


def sections(page):
    return {line[3:].strip().strip('"') for line in page.splitlines() if line.startswith(".SH")}


def mandoc_messages(path):
    run = subprocess.run(["mandoc", "-Tlint", path], capture_output=True, text=True)
    lines = (run.stdout + run.stderr).splitlines()
    return [line for line in lines if MANDOC_IGNORED not in line]


def lint(man_dir, programs):
    """mandoc -Tlint on every page: status 0 when none has a message."""
    if shutil.which("mandoc") is None:
        print("SKIP mandoc -Tlint: mandoc is not installed (apt-get install mandoc)")
        return SKIPPED
    failed = 0
    for program in programs:
        messages = mandoc_messages(os.path.join(man_dir, program + ".1"))
        if messages:
            failed += 1
            print(f"FAIL {program}: mandoc -Tlint says: " + "; ".join(messages))
    print(f"manpages, mandoc -Tlint: {len(programs) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--mandoc":
        return lint(sys.argv[2], sys.argv[3:])
    if len(sys.argv) < 5 or sys.argv[1] != "--version":
        sys.exit(__doc__)
    version, man_dir, bin_dir, programs = sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
    if shutil.which("groff") is None:
        print("SKIP manual pages: groff is not installed (apt-get install groff-base)")
        return SKIPPED
    env = dict(os.environ, PATH=os.path.abspath(bin_dir) + os.pathsep + os.environ["PATH"])
    passed = failed = 0

    def verdict(ok, what):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            print("FAIL " + what)

    for program in programs:
        path = os.path.join(man_dir, program + ".1")
        if not os.path.exists(path):
            verdict(False, f"{program}: no manual page {path}")
            continue
        render = subprocess.run(["groff", "-man", "-ww", "-z", path], capture_output=True,
                                text=True)
        verdict(render.returncode == 0 and not render.stderr,
                f"{program}: groff warns: {render.stderr.strip()}")
        with open(path, encoding="utf-8") as f:
            page = f.read()
        th = next((line for line in page.splitlines() if line.startswith(".TH")), "")
        verdict(f'"batchcalc {version}"' in th and "@" not in th,
                f"{program}: the footer does not name batchcalc {version}: {th}")
        missing = {"OPTIONS", "EXIT STATUS"} - sections(page)
        verdict(not missing, f"{program}: the page lacks {', '.join(sorted(missing))}")
        answer = subprocess.run([os.path.join(bin_dir, program), "--version"],
                                capture_output=True, text=True, stdin=subprocess.DEVNULL)
        first = (answer.stdout.splitlines() or [""])[0]
        verdict(answer.returncode == 0 and first == f"{program} (batchcalc) {version}",
                f"{program}: --version prints {first!r}, status {answer.returncode}")
        pairs = examples(page)
        verdict(bool(pairs), f"{program}: the page has no example")
        for command, expected in pairs:
            fault = run_example(command, expected, env=env)
            verdict(not fault, f"{program}: {fault} (the page)")
    print(f"manpages: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
