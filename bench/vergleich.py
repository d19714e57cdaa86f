#!/usr/bin/env python3
"""Compares two builds of zylmarek_bench: runs them in turn (old, new, old,
new, ...) so that a busy machine slows both alike, and prints the median CPU
time of each benchmark in both and their ratio.

    bench/vergleich.py OLD/zylmarek_bench NEW/zylmarek_bench [runs] [min_time_s] [filter]

filter is a regular expression of Google Benchmark's --benchmark_filter
(default: all). A benchmark that only one build has is listed with its own
median.
"""
import csv
import io
import statistics
import subprocess
import sys


def lauf(programm, min_zeit, filter_):
    """One run of every benchmark: name -> CPU time [ns]."""
    aus = subprocess.run([programm, "--benchmark_format=csv", f"--benchmark_min_time={min_zeit}",
                          f"--benchmark_filter={filter_}"],
                         check=True, capture_output=True, text=True).stdout
    zeilen = aus[aus.index("name,"):]
    zeiten = {}
    for z in csv.DictReader(io.StringIO(zeilen)):
        faktor = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[z["time_unit"]]
        zeiten[z["name"]] = float(z["cpu_time"]) * faktor
    return zeiten


def main():
    alt, neu = sys.argv[1], sys.argv[2]
    laeufe = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    min_zeit = sys.argv[4] if len(sys.argv) > 4 else "0.2"
    filter_ = sys.argv[5] if len(sys.argv) > 5 else "."
    messungen = {alt: {}, neu: {}}
    for _ in range(laeufe):
        for programm in (alt, neu):
            for name, t in lauf(programm, min_zeit, filter_).items():
                messungen[programm].setdefault(name, []).append(t)
    namen = list(dict.fromkeys(list(messungen[alt]) + list(messungen[neu])))
    print(f"{'benchmark':40} {'old [ns]':>12} {'new [ns]':>12} {'new/old':>8}   ({laeufe} interleaved runs, medians)")
    for name in namen:
        a = messungen[alt].get(name)
        n = messungen[neu].get(name)
        ma = statistics.median(a) if a else None
        mn = statistics.median(n) if n else None
        verhaeltnis = f"{mn / ma:8.3f}" if ma and mn else "       -"
        print(f"{name:40} {ma or 0:12.0f} {mn or 0:12.0f} {verhaeltnis}")


if __name__ == "__main__":
    main()
