#!/usr/bin/env python3
"""Every fault in the mutation lists still applies: its original snippet occurs exactly
once in the program's source, and its mutated snippet differs, as tests/mutate.py needs.
A fault whose code has moved on would otherwise be refused there, unnoticed until run.

usage: tests/mutation_lists.py PROGRAM...
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import ROOT  # noqa: E402
from mutate import load_faults  # noqa: E402


def main():
    errors = []
    for program in sys.argv[1:]:
        with open(os.path.join(ROOT, program, program + ".cpp"), encoding="utf-8") as f:
            errors += load_faults(program, f.read())[1]
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
