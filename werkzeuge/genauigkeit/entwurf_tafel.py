#!/usr/bin/env python3
"""Merges the cells written by entwurf_messen and prints the README's tables.

    werkzeuge/genauigkeit/entwurf_tafel.py RUN.txt [RUN.txt ...]

Events: per body and event, the largest error and the 99th percentile in
minutes (the upper edge of its histogram bin, within 15 %, at most the largest), by band of latitude (both
hemispheres together) over 1800..2200, and by band of years for |latitude|
below 60 degrees; the share of printed minutes that differ from the
yardstick's (by one, by more) below 60 degrees; at every latitude the days
where the default misses an event the yardstick has (or shows one without a
counterpart), and the culminations it gives at the lower transit. Places: the largest angle between the printed and
the geometric place, and the largest relative error of the distance.
"""
import sys
from collections import defaultdict

BREITEN = ["0-50", "50-60", "60-66", "66-70", "70-80", "80-90"]
JAHRE = ["1800-1900", "1900-1950", "1950-2050", "2050-2100", "2100-2200"]
KOERPER = ["Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"]
ENGLISCH = {"Sonne": "Sun", "Mond": "Moon", "Merkur": "Mercury", "Venus": "Venus", "Mars": "Mars",
            "Jupiter": "Jupiter", "Saturn": "Saturn", "Uranus": "Uranus", "Neptun": "Neptune", "Pluto": "Pluto"}


class Zelle:
    def __init__(self):
        self.n = self.fehlt = self.ohne = self.untere = 0
        self.minute = [0, 0, 0]
        self.fach = defaultdict(int)
        self.max = 0.0
        self.fall = ""

    def dazu(self, o):
        self.n += o.n
        self.fehlt += o.fehlt
        self.ohne += o.ohne
        self.untere += o.untere
        self.minute = [a + b for a, b in zip(self.minute, o.minute)]
        for k, v in o.fach.items():
            self.fach[k] += v
        if o.max > self.max:
            self.max, self.fall = o.max, o.fall

    def perzentil(self, p):
        if self.n == 0:
            return None
        ziel, s = p * self.n, 0
        for k in sorted(self.fach):
            s += self.fach[k]
            if s >= ziel:
                return min(self.max, 0.001 if k == 0 else 0.001 * 10 ** (k / 16))
        return self.max


def lesen(namen):
    ereignisse, orte = defaultdict(Zelle), defaultdict(Zelle)
    for name in namen:
        for zeile in open(name, encoding="utf-8"):
            f = zeile.rstrip("\n").split("\t")
            z = Zelle()
            if f[0] == "E":
                z.n, z.fehlt, z.ohne, z.untere = (int(x) for x in f[2:6])
                z.minute = [int(x) for x in f[6:9]]
                z.max, faecher, z.fall = float(f[9]), f[10], f[11]
                ziel = ereignisse
            else:
                z.n, z.max, faecher, z.fall = int(f[2]), float(f[3]), f[5], f[6]
                z.entfernung = float(f[4])
                ziel = orte
            for paar in filter(None, faecher.split(",")):
                k, v = paar.split(":")
                z.fach[int(k)] += int(v)
            alt = ziel.get(f[1])
            if alt is None:
                ziel[f[1]] = z
            else:
                alt.dazu(z)
                if f[0] == "O":
                    alt.entfernung = max(getattr(alt, "entfernung", 0.0), z.entfernung)
    return ereignisse, orte


def zahl(x):
    if x is None:
        return "–"
    if x >= 100:
        return "%.0f" % x
    if x >= 10:
        return "%.0f" % x
    if x >= 1:
        return "%.1f" % x
    return "%.2f" % x


def summe(ereignisse, was, arten, breiten, jahre):
    z = Zelle()
    for art in arten:
        for b in breiten:
            for j in jahre:
                for h in "NS":
                    c = ereignisse.get("%s|%s|%s%s|%s" % (was, art, h, b, j))
                    if c is not None:
                        z.dazu(c)
    return z


def zeilen():
    zs = [("Sun rise, set", "Sonne", ["Auf", "Unt"]), ("Sun culmination", "Sonne", ["Kulm"])]
    for t in (6, 12, 18):
        zs.append(("twilight −%d°" % t, "Daemmerung%d" % t, ["Auf", "Unt"]))
    zs += [("Moon rise, set", "Mond", ["Auf", "Unt"]), ("Moon culmination", "Mond", ["Kulm"])]
    for k in KOERPER[2:]:
        zs.append(("%s rise, set" % ENGLISCH[k], k, ["Auf", "Unt"]))
        zs.append(("%s culmination" % ENGLISCH[k], k, ["Kulm"]))
    return zs


def zelle(z):
    if z.n == 0:
        return "–"
    return "%s (%s)" % (zahl(z.max), zahl(z.perzentil(0.99)))


def main():
    ereignisse, orte = lesen(sys.argv[1:])
    print("Events by |latitude| (both hemispheres), 1800–2200: largest error (99 %), minutes\n")
    print("| event | " + " | ".join("%s°" % b.replace("-", "–") for b in BREITEN) + " |")
    print("|---|" + "---|" * len(BREITEN))
    for titel, was, arten in zeilen():
        print("| %s | " % titel + " | ".join(zelle(summe(ereignisse, was, arten, [b], JAHRE)) for b in BREITEN) + " |")

    print("\nEvents below 60° by years: largest error (99 %), minutes\n")
    print("| event | " + " | ".join(j.replace("-", "–") for j in JAHRE) + " |")
    print("|---|" + "---|" * len(JAHRE))
    for titel, was, arten in zeilen():
        zellen = (zelle(summe(ereignisse, was, arten, BREITEN[:2], [j])) for j in JAHRE)
        print("| %s | " % titel + " | ".join(zellen) + " |")

    print("\nPrinted minutes below 60° (events compared, the printed minute the yardstick's, one off, more), "
          "and at every latitude the days missing an event, the events without a counterpart within 0.75 d, "
          "the culminations at the lower transit\n")
    print("| event | compared | right | 1 off | more | missing | no counterpart | lower culmination |")
    print("|---|---|---|---|---|---|---|---|")
    for titel, was, arten in zeilen():
        z = summe(ereignisse, was, arten, BREITEN[:2], JAHRE)
        alle = summe(ereignisse, was, arten, BREITEN, JAHRE)
        if z.n == 0:
            continue
        m = z.minute
        print("| %s | %d | %.1f %% | %.1f %% | %.1f %% | %d | %d | %d |" % (
            titel, z.n, 100.0 * m[0] / z.n, 100.0 * m[1] / z.n, 100.0 * m[2] / z.n, alle.fehlt, alle.ohne,
            alle.untere))

    print("\nPlaces by years: largest angle printed − geometric (99 %), and relative distance error\n")
    print("| body | " + " | ".join(j.replace("-", "–") for j in JAHRE) + " | distance |")
    print("|---|" + "---|" * (len(JAHRE) + 1))
    for k in KOERPER:
        zellen = []
        entf = 0.0
        for j in JAHRE:
            c = orte.get("%s|%s" % (k, j))
            if c is None:
                zellen.append("–")
                continue
            entf = max(entf, c.entfernung)
            zellen.append("%s″ (%s″)" % (zahl(c.max), zahl(c.perzentil(0.99))))
        print("| %s | " % ENGLISCH[k] + " | ".join(zellen) + " | %.1e |" % entf)

    print("\nWorst cases by band of latitude\n")
    for titel, was, arten in zeilen():
        for b in BREITEN:
            z = summe(ereignisse, was, arten, [b], JAHRE)
            if z.n:
                print("- %s, %s°: %s" % (titel, b, z.fall))


if __name__ == "__main__":
    main()
