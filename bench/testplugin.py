#!/usr/bin/env python3
"""Measures testplugin's event throughput against the stand-in plugin client library: a
destination receiving messages and a source handing out messages (each request followed by
its completion), with the console going to /dev/null, to a file, and copied by -output_file;
wall times are the median and min-max of repeated runs.

Usage: bench/testplugin.py [--build DIR] [--events N] [--repeat N] [--markdown]
"""
import argparse
import os
import statistics
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from benchlib import machine_line, median_spread, run_child

HERE = os.path.dirname(os.path.abspath(__file__))


def run_once(program, library, component, events, console, extra):
    env = {k: v for k, v in os.environ.items() if not k.startswith("VQX_STANDIN_")}
    env["VQX_STANDIN_EVENTS"] = str(events)
    args = [program, "-vqx_dll", library] + extra + ["localhost", "6123", "bench", component]
    if component == "source":
        args[1:1] = ["-message_generation_delay", "0"]
    result = run_child(args, output=console, env=env)
    if result.code != 0:
        sys.exit("testplugin failed (%d): %s" % (result.code, result.error))
    return result.seconds


def main():
    parser = argparse.ArgumentParser(description=" ".join(__doc__.split("\n\n")[0].split()))
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--events", type=int, default=200000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--markdown", action="store_true")
    opts = parser.parse_args()
    if opts.repeat < 1:
        sys.exit("--repeat must be at least 1")

    program = os.path.abspath(os.path.join(opts.build, "testplugin", "testplugin"))
    library = os.path.abspath(os.path.join(opts.build, "standin", "libVQX.so"))
    for path in (program, library):
        if not os.path.exists(path):
            sys.exit("not built: %s (cmake --build %s)" % (path, opts.build))

    with tempfile.TemporaryDirectory() as tmp:
        console_file = os.path.join(tmp, "console.txt")
        copy_file = os.path.join(tmp, "copy.txt")
        # The first case, a connection without events, is the start-up cost alone.
        cases = [("destination", None, 0, os.devnull, [])]
        for component in ("destination", "source"):
            for label, console, extra in (
                ("console to /dev/null", os.devnull, []),
                ("console to a file", console_file, []),
                ("console to /dev/null, -output_file", os.devnull, ["-output_file", copy_file]),
            ):
                cases.append((component, label, opts.events, console, extra))
        # The cases take turns within each repetition, so slow phases of the machine fall on all alike.
        times = [[] for _ in cases]
        for _ in range(opts.repeat):
            for case, seconds in zip(cases, times):
                component, _, events, console, extra = case
                seconds.append(run_once(program, library, component, events, console, extra))

    startup = times[0]
    rows = []
    for (component, label, _, _, _), seconds in zip(cases[1:], times[1:]):
        rate = opts.events / max(statistics.median(seconds) - statistics.median(startup), 1e-9)
        rows.append((component, label, median_spread(seconds), format(int(rate), ",")))

    print(machine_line(program))
    print("seconds: wall time, median (min-max) of %d run%s, cases taking turns; events per second from "
          "the medians" % (opts.repeat, "s" if opts.repeat > 1 else ""))
    print()
    if opts.markdown:
        print("| component | output | %d events, s | events per second |" % opts.events)
        print("|---|---|---|---|")
        for row in rows:
            print("| %s | %s | %s | %s |" % row)
        print()
        print("Start-up and shut-down without events: %s s (subtracted before dividing)." % median_spread(startup))
    else:
        print("start-up without events: %s s" % median_spread(startup))
        for row in rows:
            print("%-12s %-38s %22s s %12s events/s" % row)


if __name__ == "__main__":
    main()
