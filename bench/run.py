#!/usr/bin/env python3
"""Times filediff beside GNU diff, diff --minimal, git diff --word-diff and Python's
difflib.HtmlDiff on generated pairs of files, and prints a table of wall times (median and
min-max of repeated runs, the tools taking turns within each repetition), peak memory and ratios.

Usage: bench/run.py [--filediff PATH] [--repeat N] [--pairs p1,p10,...] [--tools filediff,diff,...]
                    [--timeout SECONDS] [--difflib-timeout SECONDS] [--markdown] [--check-identical]
"""
import argparse
import collections
import hashlib
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from benchlib import machine_line, median_spread, run_child

HERE = os.path.dirname(os.path.abspath(__file__))
WORDS = ("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho "
         "sigma tau upsilon phi chi psi omega return if else for while int const char void static "
         "value count index result buffer length offset error status next first last").split()

PAIRS = collections.OrderedDict([
    ("p1", "100,000 lines, 1% changed"),
    ("p10", "100,000 lines, 10% changed"),
    ("disjoint", "20,000 lines, no line shared"),
    ("long1m", "one line of 1 MB, 5 places differ"),
    ("m10", "1,000,000 lines, 10% changed"),
    ("l80", "one line of 80 KB of a and b, 10% flipped"),
    ("l1m", "one line of 1 MB of a and b, 10% flipped"),
])
# l1m may keep filediff busy for minutes, so it runs only when named.
DEFAULT_PAIRS = [name for name in PAIRS if name != "l1m"]

# Short name, heading, exit codes of a successful comparison (diff and git exit 1 on differences).
TOOLS = (
    ("filediff", "filediff", (0,)),
    ("diff", "diff", (0, 1)),
    ("minimal", "diff --minimal", (0, 1)),
    ("git", "git --word-diff", (0, 1)),
    ("difflib", "difflib", (0,)),
)
HEADING = {name: heading for name, heading, _ in TOOLS}
SUCCESS = {name: codes for name, _, codes in TOOLS}

DIFFLIB = ("import difflib, sys\n"
           "a = open(sys.argv[1]).read().splitlines(True)\n"
           "b = open(sys.argv[2]).read().splitlines(True)\n"
           "sys.stdout.write(difflib.HtmlDiff().make_file(a, b))\n")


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


def text_of(lines):
    return "\n".join(lines) + "\n"


def first_pairs():
    """p1, p10, disjoint and long1m, drawn from one random stream in this order so that their
    files stay byte for byte those of earlier figures."""
    rnd = random.Random(2024)
    texts = {}
    base = [make_line(rnd, i) for i in range(100000)]
    for percent in (1, 10):
        texts["p%d" % percent] = (text_of(base), text_of(changed_pair(rnd, base, percent / 100.0)))
    one = text_of(["a %s" % make_line(rnd, i) for i in range(20000)])
    texts["disjoint"] = (one, text_of(["b %s" % make_line(rnd, i) for i in range(20000)]))
    words = []
    size = 0
    while size < 1 << 20:
        word = rnd.choice(WORDS)
        words.append(word)
        size += len(word) + 1
    one = " ".join(words)[: 1 << 20]
    other = list(one)
    for _ in range(5):
        other[rnd.randrange(len(other))] = "#"
    texts["long1m"] = (one, "".join(other))
    return texts


def many_lines():
    rnd = random.Random(1000000)
    base = [make_line(rnd, i) for i in range(1000000)]
    return text_of(base), text_of(changed_pair(rnd, base, 0.1))


def two_letters(size):
    """One line without line feed over the letters a and b; a tenth of the positions flipped."""
    rnd = random.Random(size)
    one = rnd.choices("ab", k=size)
    other = list(one)
    for at in rnd.sample(range(size), size // 10):
        other[at] = "b" if other[at] == "a" else "a"
    return "".join(one), "".join(other)


def generate(names, directory):
    """Writes the named pairs into directory; returns (name, label, path a, path b) in table order."""
    first = first_pairs() if any(name in ("p1", "p10", "disjoint", "long1m") for name in names) else {}
    made = {"m10": many_lines, "l80": lambda: two_letters(80 * 1024), "l1m": lambda: two_letters(1 << 20)}
    pairs = []
    for name in PAIRS:
        if name not in names:
            continue
        print("generating %s" % name, file=sys.stderr)
        texts = first[name] if name in first else made[name]()
        paths = []
        for side, text in zip("ab", texts):
            paths.append(os.path.join(directory, "%s_%s.txt" % (name, side)))
            with open(paths[-1], "w") as f:
                f.write(text)
        pairs.append((name, PAIRS[name], paths[0], paths[1]))
    return pairs


def commands(filediff):
    """Command before the two file names, per tool; None when the tool is not installed."""
    diff = shutil.which("diff")
    git = shutil.which("git")
    return {
        "filediff": [filediff],
        "diff": [diff] if diff else None,
        "minimal": [diff, "--minimal"] if diff else None,
        "git": [git, "diff", "--no-index", "--word-diff"] if git else None,
        "difflib": [sys.executable, "-c", DIFFLIB] if sys.executable else None,
    }


def first_line(command):
    try:
        out = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    except OSError:
        return None
    return out.decode(errors="replace").splitlines()[0] if out else None


def peers_line(tools, found):
    """Versions of the selected peers that are installed."""
    found = {tool: found[tool] for tool in tools if found[tool]}
    facts = []
    diff = found.get("diff") or found.get("minimal")
    if diff:
        facts.append(first_line([diff[0], "--version"]))
    if "git" in found:
        facts.append(first_line([found["git"][0], "--version"]))
    if "difflib" in found:
        facts.append("Python %s" % sys.version.split()[0])
    return "peers: " + ", ".join(fact for fact in facts if fact) if facts else None


def measure(pairs, tools, found, args, directory):
    """Per pair, the Results of each tool, or the reason it has none. The tools take turns within
    each repetition, so slow phases of the machine fall on all of them alike."""
    rows = []
    for name, label, a, b in pairs:
        inputs = os.path.getsize(a) + os.path.getsize(b)
        runs = {tool: [] for tool in tools}
        missing = {tool: "not installed" for tool in tools if found[tool] is None}
        for repetition in range(args.repeat):
            print("%s: repetition %d of %d" % (name, repetition + 1, args.repeat), file=sys.stderr)
            for tool in tools:
                # difflib is slow: once per pair.
                if tool in missing or (tool == "difflib" and repetition > 0):
                    continue
                timeout = args.difflib_timeout if tool == "difflib" else args.timeout
                result = run_child(found[tool] + [a, b], timeout, cwd=directory)
                if result.timed_out:
                    missing[tool] = "timed out (%g s)" % timeout
                elif result.code not in SUCCESS[tool]:
                    missing[tool] = "failed (exit %d)" % result.code
                    print("%s on %s: %s" % (tool, name, result.error), file=sys.stderr)
                else:
                    runs[tool].append(result)
        results = {tool: missing.get(tool) or runs[tool] for tool in tools}
        rows.append((name, label, inputs, results))
    return rows


def seconds(results, tool):
    """Median seconds of tool, or None when it is not in the table or has no runs."""
    runs = results.get(tool)
    if not runs or isinstance(runs, str):
        return None
    return statistics.median(r.seconds for r in runs)


def ratio(numerator, denominator):
    if numerator is None or denominator is None:
        return "-"
    value = numerator / denominator
    return "%.0fx" % value if value >= 10 else "%.2fx" % value


def size_text(size):
    return "%.1f MB" % (size / 1e6) if size >= 1e6 else "%.0f KB" % (size / 1e3)


def peak_bytes(runs):
    return max(r.peak_kib for r in runs) * 1024


def table(rows, tools, markdown):
    header = ["pair", "inputs"]
    for tool in tools:
        header += ["%s s" % HEADING[tool], "MB"]
    ratios = [(label, top, bottom) for label, top, bottom in (
        ("filediff/diff", "filediff", "diff"),
        ("filediff/minimal", "filediff", "minimal"),
        ("difflib/filediff", "difflib", "filediff")) if top in tools and bottom in tools]
    header += [label for label, _, _ in ratios]
    if "filediff" in tools:
        header.append("filediff peak/inputs")
    lines = []
    for name, label, inputs, results in rows:
        cells = ["%s (`%s`)" % (label, name) if markdown else name, size_text(inputs)]
        for tool in tools:
            runs = results[tool]
            if isinstance(runs, str):
                cells += [runs, "-"]
            else:
                cells += [median_spread([r.seconds for r in runs]), "%.1f" % (peak_bytes(runs) / 1e6)]
        cells += [ratio(seconds(results, top), seconds(results, bottom)) for _, top, bottom in ratios]
        if "filediff" in tools:
            runs = results["filediff"]
            cells.append("-" if isinstance(runs, str) else "%.1fx" % (peak_bytes(runs) / inputs))
        lines.append(cells)
    if markdown:
        out = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
        out += ["| " + " | ".join(cells) + " |" for cells in lines]
    else:
        widths = [max(len(c) for c in column) for column in zip(header, *lines)]
        out = ["  ".join(c.ljust(w) for c, w in zip(cells, widths)).rstrip() for cells in [header] + lines]
        out += [""] + ["%-9s %s" % (name, label) for name, label, _, _ in rows]
    return "\n".join(out)


def check_identical(filediff, pairs, timeout, directory):
    """Runs filediff with one thread and with the default count on each pair and compares the
    outputs byte for byte; returns whether all were equal."""
    same = True
    output = os.path.join(directory, "output.html")
    for name, _, a, b in pairs:
        digests = []
        for threads in ("1", None):
            env = {k: v for k, v in os.environ.items() if k != "OMP_NUM_THREADS"}
            if threads:
                env["OMP_NUM_THREADS"] = threads
            result = run_child([filediff, a, b], timeout, output=output, env=env, cwd=directory)
            if result.timed_out or result.code != 0:
                digests.append("timed out" if result.timed_out else "failed (exit %d)" % result.code)
                continue
            digest = hashlib.sha256()
            with open(output, "rb") as f:
                for block in iter(lambda: f.read(1 << 20), b""):
                    digest.update(block)
            digests.append(digest.hexdigest())
        ok = digests[0] == digests[1] and len(digests[0]) == 64
        same = same and ok
        print("%-9s %-9s %s" % (name, "ok" if ok else "DIFFERENT",
                                digests[0] if ok else "1 thread: %s, default: %s" % tuple(digests)))
    return same


def names_list(text, known, what):
    names = [n for n in text.split(",") if n]
    unknown = [n for n in names if n not in known]
    if unknown:
        sys.exit("unknown %s: %s (known: %s)" % (what, ", ".join(unknown), ", ".join(known)))
    return names


def main():
    parser = argparse.ArgumentParser(description=" ".join(__doc__.split("\n\n")[0].split()))
    parser.add_argument("--filediff", default=os.path.join(HERE, "..", "build", "filediff", "filediff"))
    parser.add_argument("--repeat", type=int, default=5, help="runs per tool and pair (difflib: 1)")
    parser.add_argument("--pairs", default=",".join(DEFAULT_PAIRS),
                        help="comma-separated, from %s (default: all but l1m)" % ",".join(PAIRS))
    parser.add_argument("--tools", default=",".join(name for name, _, _ in TOOLS),
                        help="comma-separated, from %(default)s")
    parser.add_argument("--timeout", type=float, default=600.0, help="per run, all tools but difflib")
    parser.add_argument("--difflib-timeout", type=float, default=120.0, help="0 leaves difflib out")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--check-identical", action="store_true",
                        help="only compare filediff's output with OMP_NUM_THREADS=1 and by default")
    args = parser.parse_args()
    if args.repeat < 1:
        sys.exit("--repeat must be at least 1")
    filediff = os.path.abspath(args.filediff)
    if not os.access(filediff, os.X_OK):
        sys.exit("no filediff at %s; build first or pass --filediff" % filediff)
    pair_names = names_list(args.pairs, PAIRS, "pair")
    tools = [t for t in names_list(args.tools, HEADING, "tool") if t != "difflib" or args.difflib_timeout > 0]
    tools = [name for name, _, _ in TOOLS if name in tools]  # the table's column order

    directory = tempfile.mkdtemp(prefix="filediff-bench-")
    try:
        pairs = generate(pair_names, directory)
        # Files just written are flushed to disk in the background for half a minute; the
        # kernel's work on that takes cores from the tools, filediff's threads most.
        os.sync()
        if args.check_identical:
            print(machine_line(filediff))
            print("filediff's output with OMP_NUM_THREADS=1 against OMP_NUM_THREADS unset, by sha256")
            sys.exit(0 if check_identical(filediff, pairs, args.timeout, directory) else 1)
        found = commands(filediff)
        # What starting a command costs, included in every time below.
        launch = statistics.median(run_child([shutil.which("true") or "/bin/true"]).seconds
                                  for _ in range(args.repeat))
        rows = measure(pairs, tools, found, args, directory)
    finally:
        shutil.rmtree(directory)

    threads = os.environ.get("OMP_NUM_THREADS")
    print("%s; OMP_NUM_THREADS %s" % (machine_line(filediff), "=" + threads if threads else "unset"))
    peers = peers_line(tools, found)
    if peers:
        print(peers)
    print("seconds: wall time (starting a command: %.3f s), median (min-max) of %d run%s, tools taking "
          "turns%s; MB: largest peak resident set of the runs, 10^6 bytes"
          % (launch, args.repeat, "s" if args.repeat > 1 else "", "; difflib runs once" if "difflib" in tools else ""))
    print()
    print(table(rows, tools, args.markdown))


if __name__ == "__main__":
    main()
