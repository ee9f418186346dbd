#!/usr/bin/env python3
"""Times filediff beside GNU diff, git diff --word-diff and Python's difflib.HtmlDiff on
generated pairs of files, and prints a table of wall times, ratios and peak memory.

Usage: bench/run.py [--filediff PATH] [--repeat N] [--difflib-timeout SECONDS] [--markdown]
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WORDS = ("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho "
         "sigma tau upsilon phi chi psi omega return if else for while int const char void static "
         "value count index result buffer length offset error status next first last").split()


def make_line(rnd, serial):
    words = [rnd.choice(WORDS) for _ in range(rnd.randint(3, 9))]
    indent = "    " * rnd.randint(0, 3)
    return "%s%s(%d);" % (indent, " ".join(words), serial)


def changed_pair(rnd, lines, fraction):
    """Copies lines, changing about fraction of them: most edited in place, some removed,
    some with a new line added after them."""
    out = []
    serial = len(lines)
    for line in lines:
        if rnd.random() >= fraction:
            out.append(line)
            continue
        kind = rnd.random()
        if kind < 0.7:
            words = line.split(" ")
            words[rnd.randrange(len(words))] = rnd.choice(WORDS)
            out.append(" ".join(words) + " /* edited */")
        elif kind < 0.85:
            pass
        else:
            out.append(line)
            serial += 1
            out.append(make_line(rnd, serial))
    return out


def write_lines(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def generate(directory):
    rnd = random.Random(2024)
    pairs = []
    base = [make_line(rnd, i) for i in range(100000)]
    for percent in (1, 10):
        a = os.path.join(directory, "p%d_a.txt" % percent)
        b = os.path.join(directory, "p%d_b.txt" % percent)
        write_lines(a, base)
        write_lines(b, changed_pair(rnd, base, percent / 100.0))
        pairs.append(("100,000 lines, %d%% changed" % percent, a, b))
    a = os.path.join(directory, "disjoint_a.txt")
    b = os.path.join(directory, "disjoint_b.txt")
    write_lines(a, ["a %s" % make_line(rnd, i) for i in range(20000)])
    write_lines(b, ["b %s" % make_line(rnd, i) for i in range(20000)])
    pairs.append(("20,000 lines, no line shared", a, b))
    a = os.path.join(directory, "long_a.txt")
    b = os.path.join(directory, "long_b.txt")
    text = []
    size = 0
    while size < 1 << 20:
        word = rnd.choice(WORDS)
        text.append(word)
        size += len(word) + 1
    one = " ".join(text)[: 1 << 20]
    other = list(one)
    for _ in range(5):
        at = rnd.randrange(len(other))
        other[at] = "#"
    with open(a, "w") as f:
        f.write(one)
    with open(b, "w") as f:
        f.write("".join(other))
    pairs.append(("one line of 1 MB, 5 places differ", a, b))
    return pairs


DIFFLIB = ("import difflib, sys\n"
           "a = open(sys.argv[1]).read().splitlines(True)\n"
           "b = open(sys.argv[2]).read().splitlines(True)\n"
           "sys.stdout.write(difflib.HtmlDiff().make_file(a, b))\n")


def tools(filediff):
    found = [("filediff", [filediff])]
    found.append(("GNU diff", [shutil.which("diff")] if shutil.which("diff") else None))
    git = shutil.which("git")
    found.append(("git diff --word-diff", [git, "diff", "--no-index", "--word-diff"] if git else None))
    found.append(("difflib HtmlDiff", [sys.executable, "-c", DIFFLIB] if sys.executable else None))
    return found


def measure(command, a, b, timeout):
    """Wall time in seconds and peak resident memory in KiB, or None on time-out."""
    best = None
    start = time.monotonic()
    try:
        proc = subprocess.run(["/usr/bin/time", "-f", "%M"] + command + [a, b], stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None
    wall = time.monotonic() - start
    peak = int(proc.stderr.decode().strip().splitlines()[-1])
    best = (wall, peak)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--filediff", default=os.path.join(HERE, "..", "build", "filediff", "filediff"))
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--difflib-timeout", type=float, default=120.0)
    parser.add_argument("--markdown", action="store_true")
    args = parser.parse_args()
    if not os.access(args.filediff, os.X_OK):
        sys.exit("no filediff at %s; build first or pass --filediff" % args.filediff)
    if not os.path.exists("/usr/bin/time"):
        sys.exit("needs /usr/bin/time (apt-get install time) for peak memory")

    directory = tempfile.mkdtemp(prefix="filediff-bench-")
    try:
        pairs = generate(directory)
        rows = []
        for label, a, b in pairs:
            inputs = os.path.getsize(a) + os.path.getsize(b)
            results = {}
            for name, command in tools(args.filediff):
                if command is None:
                    results[name] = "not installed"
                    continue
                timeout = args.difflib_timeout if name.startswith("difflib") else 600
                runs = []
                for _ in range(args.repeat if not name.startswith("difflib") else 1):
                    got = measure(command, a, b, timeout)
                    if got is None:
                        runs = None
                        break
                    runs.append(got)
                if runs is None:
                    results[name] = "timed out (%ds)" % timeout
                else:
                    results[name] = (min(r[0] for r in runs), max(r[1] for r in runs))
            rows.append((label, inputs, results))
        report(rows, args.markdown)
    finally:
        shutil.rmtree(directory)


def report(rows, markdown):
    names = ["filediff", "GNU diff", "git diff --word-diff", "difflib HtmlDiff"]
    header = ["pair", "inputs"] + ["%s s (MB)" % n for n in names] + ["filediff / diff", "difflib / filediff",
                                                                       "filediff peak / inputs"]
    lines = []
    for label, inputs, results in rows:
        cells = [label, "%.1f MB" % (inputs / 1e6)]
        for n in names:
            r = results[n]
            cells.append(r if isinstance(r, str) else "%.3f (%.1f)" % (r[0], r[1] / 1024.0))
        fd = results["filediff"]
        gd = results["GNU diff"]
        dl = results["difflib HtmlDiff"]
        cells.append("%.2fx" % (fd[0] / gd[0]) if not isinstance(gd, str) else "-")
        cells.append("%.0fx" % (dl[0] / fd[0]) if not isinstance(dl, str) else "-")
        cells.append("%.1fx" % (fd[1] * 1024.0 / inputs))
        lines.append(cells)
    if markdown:
        print("| " + " | ".join(header) + " |")
        print("|" + "---|" * len(header))
        for cells in lines:
            print("| " + " | ".join(cells) + " |")
    else:
        widths = [max(len(str(c)) for c in col) for col in zip(header, *lines)]
        for cells in [header] + lines:
            print("  ".join(str(c).ljust(w) for c, w in zip(cells, widths)))


if __name__ == "__main__":
    main()
