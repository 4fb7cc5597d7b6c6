#!/usr/bin/env python3
"""Checks a generated folder of NPC scripts with veltrane-check and decodes the same bytes with
iconv, timing both in one run.

    bench/check_folder.py [--checker PATH] [--files N] [--jobs N] [--rounds N]

The folder holds N scripts (default 2000) of about 9 KB of GBK each, in 40 subfolders; every
tenth has a few faults. iconv decodes all of them in one process (iconv -f GBK -t UTF-8
FILE...), veltrane-check checks the folder; both write to /dev/null and are timed from start
to exit, in turns, for a number of rounds (default 9), and the medians are compared: a machine
shared with others slows single runs by a third and more. The checker's peak memory is read
from the operating system.
"""

import argparse
import os
import resource
import subprocess
import tempfile
import time


def generate(folder, count):
    total = 0
    for f in range(count):
        sub = os.path.join(folder, "npc%02d" % (f % 40))
        os.makedirs(sub, exist_ok=True)
        sections = 55
        out = []
        for i in range(sections):
            nxt = "s%d" % ((i + 1) % sections)
            out.append("[@s%d]\r\n" % i)
            out.append("{\r\n#IF\r\nchecklevelex > %d\r\n#ACT\r\ngive 金创药 1\r\n" % i)
            out.append("#SAY\r\n<勇者>，欢迎来到第%d号驿站！<提示/AUTOCOLOR=133>\\\r\n" % i)
            out.append("『<下一站/@%s>』  『<回城/@s0>』 <离开/@exit>\\\r\n}\r\n" % nxt)
        if f % 10 == 0:
            out.append("[@shop] ;sells potions\r\n<Buy/@Shop>\r\n<x/SCOLOR=200>\r\n")
        data = "".join(out).encode("gbk")
        total += len(data)
        with open(os.path.join(sub, "script%04d.txt" % f), "wb") as handle:
            handle.write(data)
    return total


def timed(command, output=subprocess.DEVNULL):
    start = time.perf_counter()
    result = subprocess.run(command, stdout=output, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start, result


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--checker", default="build/tools/check/veltrane-check")
    parser.add_argument("--files", type=int, default=2000)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--rounds", type=int, default=9)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        size = generate(folder, args.files)
        files = sorted(os.path.join(root, name) for root, _, names in os.walk(folder)
                       for name in names)
        print("folder: %d files, %.1f MB" % (len(files), size / 1e6))
        # Warm the page cache, so neither run pays for reading the disk.
        timed(["cat"] + files)
        check = [args.checker, "--jobs", str(args.jobs), folder]
        _, result = timed(check, subprocess.PIPE)
        findings = result.stdout.count(b"\n")
        iconv_times = []
        check_times = []
        for _ in range(args.rounds):
            iconv_times.append(timed(["iconv", "-f", "GBK", "-t", "UTF-8"] + files)[0])
            check_times.append(timed(check)[0])
        peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        iconv_seconds = median(iconv_times)
        check_seconds = median(check_times)
        print("iconv -f GBK -t UTF-8: %.3f s (median of %d; fastest %.3f s)"
              % (iconv_seconds, args.rounds, min(iconv_times)))
        print("veltrane-check:        %.3f s (median of %d; fastest %.3f s; exit %d, %d findings,"
              " %d jobs)" % (check_seconds, args.rounds, min(check_times), result.returncode,
                             findings, args.jobs))
        print("ratio of medians:      %.1f (fastest to fastest %.1f)"
              % (check_seconds / iconv_seconds, min(check_times) / min(iconv_times)))
        print("largest child's peak memory: %.1f MB" % (peak_kb / 1024))


if __name__ == "__main__":
    main()
