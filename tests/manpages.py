#!/usr/bin/env python3
"""Every program has a manual page that renders cleanly and whose examples are true.

usage: manpages.py --version VERSION MAN_DIR BIN_DIR PROGRAM...
       manpages.py --mandoc MAN_DIR PROGRAM...

For each program, MAN_DIR/PROGRAM.1 must exist, name "batchcalc VERSION" in its footer
(the .TH line), hold the sections OPTIONS and EXIT STATUS, and render with
`groff -man -ww -z` without a single warning. Rendered by groff for a terminal of 80
columns (lines of 78), no line may pass the margin and no word may be broken across two
lines except at a hyphen of its own (so no command or option name is hyphenated).
`PROGRAM --version` must print "PROGRAM (batchcalc) VERSION" first, the version the page
names. In its EXAMPLES section, each .EX/.EE block holds commands ("$ " lines) each
followed by the output it prints; every command is run by sh with BIN_DIR first on PATH,
and it must exit 0 with exactly the lines that follow it.

With --mandoc, every page must pass `mandoc -Tlint` with exit status 0 and no message,
and mandoc's rendering must keep to the same margin and breaks; exit status 77 (skipped)
when mandoc is not installed, and without groff the rendering checks are skipped too.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SKIPPED, examples as pairs_of, program_folder, run_example  # noqa: E402

# man(1) on a terminal of 80 columns sets lines of 78: no rendered line may pass them.
LINE_LENGTH = 78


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


def source_words(page):
    """The page's text with its escapes and font changes taken out, for finding words."""
    text = re.sub(r"\\f[BIRP]|\\f\(..|\\f\[[^]]*\]", "", unroff(page))
    return text.replace("\\", "")


def rendering_faults(rendered, page):
    """Lines of a rendering past the margin, and words broken across two lines where the
    page has no hyphen (a hyphenated name such as ro-mancount)."""
    faults, lines, words = [], rendered.splitlines(), source_words(page)
    for number, line in enumerate(lines, 1):
        if len(line) > LINE_LENGTH:
            faults.append(f"line {number} is {len(line)} columns wide: {line.strip()!r}")
        if re.search("[A-Za-z][-\u2010]$", line) and number < len(lines):
            left = line.split()[-1][:-1].lstrip("(\"'")
            after = lines[number].split()
            right = re.sub(r"[^A-Za-z0-9-]+$", "", after[0]) if after else ""
            if left and right and f"{left}-{right}" not in words:
                faults.append(f"line {number} breaks {left}-{right} where the page has no hyphen")
    return faults


def groff_rendering(path):
    """The page as man(1) shows it on an 80-column terminal, without bold or underline."""
    run = subprocess.run(["groff", "-man", "-Tutf8", "-P-cbou", f"-rLL={LINE_LENGTH}n", path],
                         capture_output=True, text=True)
    return run.stdout


def mandoc_check(man_dir, programs):
    if shutil.which("mandoc") is None:
        print("SKIP: mandoc is not installed (apt-get install mandoc; .ci/run installs it)")
        return SKIPPED
    passed = failed = 0
    for program in programs:
        path = os.path.join(man_dir, program + ".1")
        lint = subprocess.run(["mandoc", "-Tlint", path], capture_output=True, text=True)
        messages = (lint.stdout + lint.stderr).strip()
        render = subprocess.run(["mandoc", "-Tutf8", f"-Owidth={LINE_LENGTH}", path],
                                capture_output=True, text=True)
        plain = re.sub(r".\x08", "", render.stdout)  # overstruck bold and underline
        with open(path, encoding="utf-8") as f:
            faults = rendering_faults(plain, f.read())
        for ok, what in ((lint.returncode == 0 and not messages,
                          f"mandoc -Tlint exits {lint.returncode}: {messages}"),
                         (render.returncode == 0 and not faults,
                          "mandoc renders: " + "; ".join(faults))):
            if ok:
                passed += 1
            else:
                failed += 1
                print(f"FAIL {program}: {what}")
    print(f"manpages-mandoc: {passed} passed, {failed} failed")
    return 1 if failed else 0


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "--mandoc":
        return mandoc_check(sys.argv[2], sys.argv[3:])
    if len(sys.argv) < 5 or sys.argv[1] != "--version":
        sys.exit(__doc__)
    version, man_dir, bin_dir, programs = sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
    if shutil.which("groff") is None:
        print("SKIP manual pages: groff is not installed (apt-get install groff-base)")
        return SKIPPED
    bin_dir = program_folder(bin_dir)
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
        faults = rendering_faults(groff_rendering(path), page)
        verdict(not faults, f"{program}: groff renders: " + "; ".join(faults))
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
