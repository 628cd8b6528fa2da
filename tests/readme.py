#!/usr/bin/env python3
"""The examples in the README are what the programs print, and its links lead somewhere.

usage: readme.py README BUILD_DIR

Each ``` block of the README that holds "$ " lines is a set of examples: each command
(run by sh in the project folder, with build/bin/ read as BUILD_DIR/bin/ and that folder
first in PATH, so that a program may be called by its name) must exit 0 and
print exactly the lines that follow it, up to the next command or the end of the block.
Every link of the README, and of the Markdown files it links to, must name a file of the
project or a heading (`#anchor`, as the heading's words in lower case joined by hyphens).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import examples, program_folder, run_example  # noqa: E402


def blocks(text):
    """The lines of each ``` block."""
    found, inside = [], False
    for line in text.splitlines():
        if line.startswith("```"):
            inside = not inside
            if inside:
                found.append([])
        elif inside:
            found[-1].append(line)
    return found


def anchor(heading):
    """The anchor a Markdown renderer gives a heading."""
    words = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return words.replace(" ", "-")


def outside_blocks(text):
    """The lines of TEXT that are not inside ``` blocks."""
    lines, inside = [], False
    for line in text.splitlines():
        if line.startswith("```"):
            inside = not inside
        elif not inside:
            lines.append(line)
    return lines


def broken_links(path, seen):
    """Links of the Markdown file PATH (and of the Markdown files it links to) that lead
    nowhere."""
    seen.add(path)
    with open(path, encoding="utf-8") as f:
        lines = outside_blocks(f.read())
    anchors = {anchor(line.lstrip("#")) for line in lines if line.startswith("#")}
    broken, name = [], os.path.basename(path)
    for target in re.findall(r"\]\(([^)\s]+)\)", "\n".join(lines)):
        if re.match(r"[a-z]+:", target):
            continue  # a URL: not checked here
        file, _, fragment = target.partition("#")
        where = os.path.join(os.path.dirname(path), file) if file else path
        if not os.path.exists(where):
            broken.append(f"{name}: link to {target}: no such file")
        elif fragment and not file and fragment not in anchors:
            broken.append(f"{name}: link to {target}: no such heading")
        elif file.endswith(".md") and where not in seen:
            broken += broken_links(where, seen)
    return broken


def main():
    readme, build = sys.argv[1], os.path.abspath(sys.argv[2])
    top = os.path.dirname(os.path.abspath(readme))
    with open(readme, encoding="utf-8") as f:
        pairs = examples(blocks(f.read()))
    passed = failed = 0
    # The examples call the programs by name, as after an install or with build/bin/ first
    # in PATH, as the README says (under an emulator, scripts that start them through it).
    programs = program_folder(os.path.join(build, "bin"))
    env = dict(os.environ, PATH=programs + os.pathsep + os.environ.get("PATH", ""))
    for command, expected in pairs:
        fault = run_example(command.replace("build/bin/", programs + "/"), expected, cwd=top,
                            env=env)
        if fault:
            failed += 1
            print(f"FAIL {fault} (the README)")
        else:
            passed += 1
    for fault in broken_links(os.path.abspath(readme), set()):
        failed += 1
        print(f"FAIL {fault}")
    print(f"readme: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
