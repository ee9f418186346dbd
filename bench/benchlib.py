"""Helpers shared by the benchmark scripts: running a child with a time-out while taking its
peak memory, the median and spread of repeated runs, and the machine facts a figure depends on.

Linux 5.3 or later (pidfd, child subreaper, ru_maxrss in KiB, /proc/cpuinfo), Python 3.9 or
later and /bin/sh; standard library only.
"""
import collections
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# seconds: wall time; peak_kib: peak resident set size; code: exit code (negative: signal);
# timed_out: the child and its process group were killed at the time-out; error: end of stderr.
Result = collections.namedtuple("Result", "seconds peak_kib code timed_out error")

PR_SET_CHILD_SUBREAPER = 36
_subreaper = False

# The child's peak resident set (ru_maxrss of os.wait4) counts the memory of the process it was
# forked from: a fork of this interpreter starts at several MB, more after the inputs were
# generated. So a small shell forks the command and exits; as subreaper this process inherits
# the command, waits for it and takes its own figure. The shell tells the command's process id
# on its standard output; the command waits for a line on the shell's standard input before it
# starts, so that the shell is gone before it could collect it, and then writes to the file
# named first.
TRAMPOLINE = 'out=$1; shift; exec 3<&0; (read go <&3 && exec "$@" 3<&- >"$out") & echo $!'


def run_child(command, timeout=None, output=os.devnull, env=None, cwd=None):
    """Runs command in a session of its own with its standard output into the file output;
    on time-out kills its whole process group."""
    global _subreaper
    if not _subreaper:
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")
        _subreaper = True
        # A terminated script then ends its running command too (see below).
        if signal.getsignal(signal.SIGTERM) == signal.SIG_DFL:
            signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
    with tempfile.TemporaryFile() as errors:
        shell = subprocess.Popen(["/bin/sh", "-c", TRAMPOLINE, "sh", output] + command,
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, env=env,
                                 cwd=cwd, start_new_session=True)
        try:
            pid = int(shell.stdout.readline())
            shell.stdout.close()
            shell.wait()
            # The pidfd turns readable when the command ends, so the wait can have a time-out while
            # the command stays unreaped and its process group id cannot be reused before killpg.
            pidfd = os.pidfd_open(pid)
            try:
                start = time.perf_counter()
                shell.stdin.write(b"go\n")
                shell.stdin.close()
                ended, _, _ = select.select([pidfd], [], [], timeout)
            finally:
                os.close(pidfd)
        except BaseException:
            # An interrupted script must not leave the command running in its own session.
            end_group(shell.pid)
            raise
        if not ended:
            os.killpg(shell.pid, signal.SIGKILL)
        _, status, usage = os.wait4(pid, 0)
        seconds = time.perf_counter() - start
        if not ended:
            end_group(shell.pid)
        errors.seek(0)
        error = errors.read()[-2000:].decode(errors="replace").strip()
    return Result(seconds, usage.ru_maxrss, os.waitstatus_to_exitcode(status), not ended, error)


def end_group(group):
    """Kills what is left of group and collects the members that came to this process as orphans."""
    try:
        os.killpg(group, signal.SIGKILL)
    except ProcessLookupError:
        return
    while True:
        try:
            os.waitpid(-group, 0)
        except ChildProcessError:
            return


def precision(value):
    """Decimals that keep two or three significant digits of a time in seconds."""
    return 4 if value < 0.01 else 3 if value < 1 else 2 if value < 10 else 1


def median_spread(values):
    """'0.372 (0.350-0.401)': median, then min-max, at the median's precision; one value alone."""
    middle = statistics.median(values)
    digits = precision(middle)
    if len(values) == 1:
        return "%.*f" % (digits, middle)
    return "%.*f (%.*f-%.*f)" % (digits, middle, digits, min(values), digits, max(values))


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown CPU"


def build_type(binary):
    """CMAKE_BUILD_TYPE of the CMake build tree holding binary, or 'unknown'."""
    directory = os.path.dirname(os.path.abspath(binary))
    while True:
        cache = os.path.join(directory, "CMakeCache.txt")
        if os.path.exists(cache):
            break
        parent = os.path.dirname(directory)
        if parent == directory:
            return "unknown"
        directory = parent
    with open(cache, errors="replace") as f:
        for line in f:
            if line.startswith("CMAKE_BUILD_TYPE:"):
                value = line.split("=", 1)[1].strip()
                if value:
                    return value
    # A default set in CMakeLists.txt, not in the cache, still shows in the Ninja file.
    try:
        with open(os.path.join(directory, "build.ninja"), errors="replace") as f:
            for line in f:
                if line.startswith("CONFIGURATION = "):
                    return line.split("=", 1)[1].strip() or "unknown"
    except OSError:
        pass
    return "unknown"


def machine_line(binary):
    return "machine: %s, %d cores; %s built %s" % (cpu_model(), os.cpu_count() or 0, binary, build_type(binary))
