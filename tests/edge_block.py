#!/usr/bin/env python3
"""The edge (command line, reading, writing, messages) is the same text in every program,
in two parts: its interface, above the program's own code, and its definitions, after
main at the end of the file. Code that only some programs need (the product of decimal
numbers) is a named block, the same text in every file that carries it, from a line
starting with '// ==== block NAME: begin' to one starting with '// ==== block NAME: end'.

usage: edge_block.py --check FILE...     fails when the parts of the FILEs differ, or when
                                          main does not stand between them, or when a
                                          named block differs among the FILEs that carry it
       edge_block.py --sync FROM [FILE...]
                                          copies both parts of FROM, and each named block
                                          of FROM, into the FILEs (by default every
                                          PROGRAM/PROGRAM.cpp beside FROM's folder) that
                                          carry it
       edge_block.py --new NAME [DIR]     starts a tenth program beside the others (or
                                          in DIR): NAME/NAME.cpp with the edge,
                                          NAME/tests/ with a first case and a terminal
                                          line, man/NAME.1

Each part runs from the line starting with its BEGIN to the line starting with its END,
both included.
"""
import glob
import os
import re
import sys

PARTS = [("interface", "// ==== edge interface: begin", "// ==== edge interface: end ===="),
         ("definitions", "// ==== edge definitions: begin", "// ==== edge definitions: end ====")]
BLOCK_BEGIN = re.compile(r"// ==== block ([A-Za-z0-9_-]+): begin")
BLOCK_END = "// ==== block {}: end ===="
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def split(path):
    """[text before the interface, interface, program code, definitions, text after]."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    bounds = []
    for name, begin, end in PARTS:
        begins = [i for i, line in enumerate(lines) if line.startswith(begin)]
        ends = [i for i, line in enumerate(lines) if line.startswith(end)]
        if len(begins) != 1 or len(ends) != 1 or ends[0] < begins[0]:
            raise SystemExit(f"{path}: expected one '{begin}' line and one '{end}' line after it")
        bounds += [begins[0], ends[0] + 1]
    if sorted(bounds) != bounds:
        raise SystemExit(f"{path}: the edge's interface must come before its definitions")
    cuts = [0] + bounds + [len(lines)]
    return ["".join(lines[a:b]) for a, b in zip(cuts, cuts[1:])]


def named_blocks(path):
    """{name: (first line, line after the last)} of the named blocks of the file."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    blocks = {}
    for i, line in enumerate(lines):
        m = BLOCK_BEGIN.match(line)
        if not m:
            continue
        name = m.group(1)
        ends = [j for j in range(i + 1, len(lines)) if lines[j].startswith(BLOCK_END.format(name))]
        if name in blocks or not ends:
            raise SystemExit(f"{path}: expected one '// ==== block {name}: begin' line and one "
                             f"'{BLOCK_END.format(name)}' line after it")
        blocks[name] = (i, ends[0] + 1)
    spans = sorted(blocks.values())
    if any(a[1] > b[0] for a, b in zip(spans, spans[1:])):
        raise SystemExit(f"{path}: named blocks overlap")
    return blocks


def block_text(path, name):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    first, end = named_blocks(path)[name]
    return "".join(lines[first:end])


def check_blocks(paths):
    """Every named block the same in every file that carries it."""
    carriers = {}
    for path in paths:
        for name in named_blocks(path):
            carriers.setdefault(name, []).append(path)
    failed = set()
    for name, files in sorted(carriers.items()):
        first = block_text(files[0], name).splitlines()
        for path in files[1:]:
            other = block_text(path, name).splitlines()
            if other != first:
                line = next((i for i in range(min(len(first), len(other))) if first[i] != other[i]),
                            min(len(first), len(other)))
                print(f"FAIL {path}: block {name} differs from {files[0]}'s at its line {line + 1}")
                failed.add(path)
        print(f"block {name}: {len(files) - len([p for p in files if p in failed])} of "
              f"{len(files)} files that carry it agree with {files[0]}")
    return failed


def programs_beside(path):
    root = os.path.dirname(os.path.dirname(os.path.abspath(path)))
    return sorted(p for p in glob.glob(os.path.join(root, "*", "*.cpp"))
                  if os.path.basename(p) == os.path.basename(os.path.dirname(p)) + ".cpp")


def check(paths):
    texts = {path: split(path) for path in paths}
    first, failed = paths[0], set()
    for path in paths:
        if not re.search(r"^int main\(", texts[path][2], re.M):
            print(f"FAIL {path}: main does not stand between the edge's interface and its "
                  "definitions")
            failed.add(path)
        for k, (name, _, _) in zip((1, 3), PARTS):
            a, b = texts[first][k].splitlines(), texts[path][k].splitlines()
            if a != b:
                line = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]),
                            min(len(a), len(b)))
                print(f"FAIL {path}: the edge's {name} differs from {first}'s at its line "
                      f"{line + 1}")
                failed.add(path)
    print(f"edge: {len(paths) - len(failed)} of {len(paths)} files agree with {first}")
    failed |= check_blocks(paths)
    return 1 if failed else 0


def sync(source, paths):
    parts = split(source)
    for path in paths:
        if os.path.abspath(path) == os.path.abspath(source):
            continue
        old = split(path)
        new = [old[0], parts[1], old[2], parts[3], old[4]]
        if new != old:
            with open(path, "w", encoding="utf-8") as f:
                f.write("".join(new))
            print(f"updated {path}")
        for name in named_blocks(source):
            if name not in named_blocks(path):
                continue
            with open(path, encoding="utf-8") as f:
                lines = f.read().splitlines(keepends=True)
            first, end = named_blocks(path)[name]
            new_text = "".join(lines[:first]) + block_text(source, name) + "".join(lines[end:])
            if new_text != "".join(lines):
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new_text)
                print(f"updated block {name} in {path}")
    return 0


NEW_SOURCE = """\
// {name}: reads numbers until the end of the input and writes each back on a line of
// its own. (Say here what it computes, its method in two lines, and its limits.)
//
// Numbers are in the 32-bit range, read until the end of the input.

constexpr const char *program_name = "{name}";

{interface}
static void write_about()
{{
    edge::out_format("Reads numbers (each from %d to %d) until the end of the\\n"
                     "input and writes each on a line of its own.\\n"
                     "\\n"
                     "Example: echo 6 | %s   writes   6\\n",
                     INT32_MIN, INT32_MAX, program_name);
}}

int main(int argc, char **argv)
{{
    edge::start(argc, argv);
    int32_t n;
    while (edge::read_int(n)) {{
        char *at = edge::out_room(edge::max_decimal + 1);
        at = edge::put_i64(at, n); // "%" PRId32 "\\n"
        edge::out_done(edge::put_text(at, "\\n"));
        edge::end_case();
    }}
    return edge::finish();
}}

{definitions}"""

NEW_CASES = """\
# name\tstatus\tinput\texpected output\texpected in the message
one number\t0\t6\\n\t6\\n
a bad token\t1\t6 x\\n\t6\\n\t'x' is not a decimal integer
"""

NEW_TERMINAL = """\
# At a terminal (tests/terminal.py): a line that completes the first case <TAB>
# the start of its answer as the terminal shows it (escapes as in cases.tsv).
6\\n\t6
"""


def section(page, title):
    """The section .SH TITLE of a page, up to the next one ('' when there is none)."""
    m = re.search(r"^\.SH " + title + r"\n(?:(?!\.SH ).*\n)*", page, re.M)
    return m.group(0) if m else ""


def new_program(name, root=ROOT):
    if not re.fullmatch(r"[a-z][a-z0-9]*", name):
        raise SystemExit(f"edge_block.py: {name!r}: a program's name is lower-case letters "
                         "and digits")
    source = os.path.join(root, name, name + ".cpp")
    page = os.path.join(root, "man", name + ".1")
    for path in (source, page, os.path.join(root, name)):
        if os.path.exists(path):
            raise SystemExit(f"edge_block.py: {path} exists already")
    parts = split(programs_beside(os.path.join(ROOT, "tests", "x"))[0])
    os.makedirs(os.path.join(root, name, "tests"))
    os.makedirs(os.path.join(root, "man"), exist_ok=True)
    with open(source, "w", encoding="utf-8") as f:
        f.write(NEW_SOURCE.format(name=name, interface=parts[1], definitions=parts[3]))
    with open(os.path.join(root, name, "tests", "cases.tsv"), "w", encoding="utf-8") as f:
        f.write(NEW_CASES)
    with open(os.path.join(root, name, "tests", "terminal.tsv"), "w", encoding="utf-8") as f:
        f.write(NEW_TERMINAL)
    # The page: the sections every program shares, taken from polyprint's, with the
    # program's own ones to write.
    with open(os.path.join(ROOT, "man", "polyprint.1"), encoding="utf-8") as f:
        shared = f.read()
    head = shared[:shared.index(".SH ")]
    options = section(shared, "OPTIONS") + section(shared, "EXIT STATUS")
    see_also = section(shared, "SEE ALSO")
    with open(page, "w", encoding="utf-8") as f:
        f.write((head.replace("POLYPRINT", name.upper()) +
                 f".SH NAME\n{name} \\- write numbers back, one a line\n"
                 f".SH SYNOPSIS\n.B {name}\n.RI [ OPTION ]...\\&\n.RI [ FILE ]...\n"
                 f".SH DESCRIPTION\n.B {name}\nreads numbers and writes each on a line of "
                 "its own.\n" + options.replace("polyprint", name) +
                 ".SH INPUT RULES\nNumbers are decimal integers, an optional sign and digits, "
                 "separated by any\nwhite space.\n"
                 ".SH EXAMPLES\n.EX\n$ echo 6 | " + name + "\n6\n.EE\n" +
                 see_also.rstrip("\n") + ",\n.BR polyprint (1)\n"))
    for path in (source, os.path.join(root, name, "tests", "cases.tsv"),
                 os.path.join(root, name, "tests", "terminal.tsv"), page):
        print(f"wrote {path}")
    print(f"To build it, add {name} to the list in cmake/programs.cmake:\n"
          f"set(PROGRAMS ... {name})")
    return 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--check":
        return check(sys.argv[2:])
    if len(sys.argv) >= 3 and sys.argv[1] == "--sync":
        return sync(sys.argv[2], sys.argv[3:] or programs_beside(sys.argv[2]))
    if len(sys.argv) in (3, 4) and sys.argv[1] == "--new":
        return new_program(*sys.argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
