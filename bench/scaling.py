#!/usr/bin/env python3
"""How a program's cost grows with the size of a case, beside a peer, as a table and a plot.

usage: bench/scaling.py [--build DIR] [--runs N] [--out DIR] PROGRAM...

PROGRAM/scaling.tsv lists the sizes, one a line, fields separated by tabs:

    size <TAB> input command <TAB> peer name <TAB> peer command

Both commands are shell commands in which {build} stands for the build folder. The input
command writes one input on its standard output; it is run once per size. Ours
(DIR/bin/PROGRAM) and the peer then read that same input on standard input, alternately,
N times each, as whole processes. The table gives each side's median and the ratio (peer
over ours: above 1 means we are faster); with matplotlib installed the same figures are
drawn on log-log axes into OUT/PROGRAM-scaling.svg (OUT is bench/ unless given).
"""
import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def load_sizes(program):
    path = os.path.join(ROOT, program, "scaling.tsv")
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            size, make_input, peer_name, peer = line.split("\t")
            rows.append((size, make_input, peer_name, peer))
    return rows


def timed(command, path):
    with open(path, "rb") as given:
        start = time.perf_counter()
        run = subprocess.run(command, shell=True, stdin=given, stdout=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
    if run.returncode != 0:
        raise SystemExit(f"{command} failed on {path} with status {run.returncode}")
    return elapsed


def measure(program, build, runs, scratch):
    ours = shlex.quote(os.path.join(build, "bin", program))
    table = []
    for size, make_input, peer_name, peer in load_sizes(program):
        path = os.path.join(scratch, f"{program}-{size}")
        with open(path, "wb") as f:
            subprocess.run(make_input.replace("{build}", build), shell=True, stdout=f,
                           check=True)
        peer = peer.replace("{build}", build)
        ours_times, peer_times = [], []
        for _ in range(runs):
            ours_times.append(timed(ours, path))
            peer_times.append(timed(peer, path))
        ours_s, peer_s = statistics.median(ours_times), statistics.median(peer_times)
        table.append((size, ours_s, peer_name, peer_s))
        print(f"| {size} | {ours_s * 1000:.1f} ms | {peer_s * 1000:.1f} ms | "
              f"{peer_s / ours_s:.2f}x |", flush=True)
    return table


# Debian's python3-matplotlib belongs to the system's interpreter, which may not be the one
# running this script (a python3 of a virtual environment or pyenv comes first in PATH).
SYSTEM_PYTHON = "/usr/bin/python3"


def plot(program, table, out):
    try:
        import matplotlib
        matplotlib.use("svg")
        import matplotlib.pyplot as plt
    except ImportError:
        if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
            subprocess.run([SYSTEM_PYTHON, os.path.abspath(__file__), "--out", out,
                            "--plot", json.dumps(table), program], check=False)
        else:
            print(f"(matplotlib not installed: no plot for {program})")
        return
    sizes = [float(row[0]) for row in table]
    figure, axes = plt.subplots(figsize=(6, 4))
    axes.loglog(sizes, [row[1] for row in table], "o-", label=program)
    axes.loglog(sizes, [row[3] for row in table], "s--", label=table[0][2])
    axes.set_xlabel("size of the case")
    axes.set_ylabel("seconds, whole process (median)")
    axes.set_title(f"{program}: cost by size")
    axes.grid(True, which="both", alpha=0.3)
    axes.legend()
    figure.tight_layout()
    path = os.path.join(out, f"{program}-scaling.svg")
    # A fixed hash salt keeps the SVG's element ids, and so the file, the same run to run.
    matplotlib.rcParams["svg.hashsalt"] = program
    figure.savefig(path, metadata={"Date": None})
    print(f"plot: {path}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--out", default=HERE)
    parser.add_argument("--plot", help=argparse.SUPPRESS)  # a measured table, as JSON
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    if args.plot:
        plot(args.programs[0], json.loads(args.plot), args.out)
        return 0
    build = os.path.abspath(args.build)
    with tempfile.TemporaryDirectory() as scratch:
        for program in args.programs:
            print(f"\n{program}, {args.runs} runs each, medians\n")
            print(f"| size | {program} | peer | ratio |")
            print("|---|---|---|---|")
            table = measure(program, build, args.runs, scratch)
            if table:
                print(f"\npeer: {table[0][2]}")
                plot(program, table, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
