#!/usr/bin/env python3
"""Measures testplugin's event throughput against the stand-in plugin client library: a
destination receiving messages and a source handing out messages (each request followed by
its completion), with the console going to /dev/null, to a file, and copied by -output_file.

Usage: bench/testplugin.py [--build DIR] [--events N] [--repeat N] [--markdown]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run_once(program, library, component, events, console, extra, env_extra):
    env = {k: v for k, v in os.environ.items() if not k.startswith("VQX_STANDIN_")}
    env["VQX_STANDIN_EVENTS"] = str(events)
    env.update(env_extra)
    args = [program, "-vqx_dll", library] + extra + ["localhost", "6123", "bench", component]
    if component == "source":
        args[1:1] = ["-message_generation_delay", "0"]
    start = time.perf_counter()
    with open(console, "wb") as out:
        proc = subprocess.run(args, stdout=out, stderr=subprocess.PIPE, env=env)
    elapsed = time.perf_counter() - start
    if proc.returncode != 0:
        sys.exit("testplugin failed (%d): %s" % (proc.returncode, proc.stderr.decode(errors="replace")))
    return elapsed


def best(repeat, *args):
    return min(run_once(*args) for _ in range(repeat))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--events", type=int, default=200000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--markdown", action="store_true")
    opts = parser.parse_args()

    program = os.path.abspath(os.path.join(opts.build, "testplugin", "testplugin"))
    library = os.path.abspath(os.path.join(opts.build, "standin", "libVQX.so"))
    for path in (program, library):
        if not os.path.exists(path):
            sys.exit("not built: %s (cmake --build %s)" % (path, opts.build))

    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        console_file = os.path.join(tmp, "console.txt")
        copy_file = os.path.join(tmp, "copy.txt")
        # Startup cost alone: a connection without events.
        startup = best(opts.repeat, program, library, "destination", 0, os.devnull, [], {})
        for component in ("destination", "source"):
            for label, console, extra in (
                ("console to /dev/null", os.devnull, []),
                ("console to a file", console_file, []),
                ("console to /dev/null, -output_file", os.devnull, ["-output_file", copy_file]),
            ):
                seconds = best(opts.repeat, program, library, component, opts.events, console, extra, {})
                rate = opts.events / max(seconds - startup, 1e-9)
                rows.append((component, label, seconds, rate))

    if opts.markdown:
        print("| component | output | %d events, s | events per second |" % opts.events)
        print("|---|---|---|---|")
        for component, label, seconds, rate in rows:
            print("| %s | %s | %.3f | %s |" % (component, label, seconds, format(int(rate), ",")))
        print()
        print("Start-up and shut-down without events: %.3f s (subtracted before dividing)." % startup)
    else:
        print("start-up without events: %.3f s" % startup)
        for component, label, seconds, rate in rows:
            print("%-12s %-38s %8.3f s %12s events/s" % (component, label, seconds, format(int(rate), ",")))


if __name__ == "__main__":
    main()
