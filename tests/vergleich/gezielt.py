#!/usr/bin/env python3
"""Old build against new build on random settings files aimed at the line
record's mends, which the general comparison (zufall.py) seldom reaches.

    tests/vergleich/gezielt.py OLD/zylmarek NEW/zylmarek [count] [seed]

Three kinds of INI, random otherwise (date, site, equinox, mode, switches):
the Moon's section with MondTopozentrisch=1, the twilight table of the Moon
(Objekt=0) with the main section's MondTopozentrisch=1, and a comet whose
elements may put it far out (q up to 1e12 AU) or give it an absurd
magnitude. Compares the report's bytes and the exit status (C locale, fixed
SOURCE_DATE_EPOCH) and sorts every differing line into the mends it may be:

  mond, daemmerung  the topocentric Moon's distance and diameter when no
                    column of right ascension, hour angle, horizon or rise is
                    on (the old build printed them geocentric then); a
                    difference with such a column on is listed as unexpected
  komet inf/nan     a cell that printed inf or nan is blank
  komet zu breit    a number wider than its cell is blank
  komet ohne Trennzeichen
                    a number that filled its cell to the first column (no
                    blank before it) is blank

Prints the counts and exits 1 if any difference is unexpected.
"""
import collections
import os
import random
import shutil
import subprocess
import sys
import tempfile

SCHALTER = ["Wochentag", "Datum", "Uhrzeit", "RaDe", "StdwDe", "EklipKoor", "AzimKoor", "AufKulmUnt", "AEDaemm",
            "Entfernung", "Elongation", "Helligkeit", "Durchmesser", "PhysEph", "Mondphase", "Mondalter"]
# columns that computed the topocentric place before (so no difference may come with them)
AEQUATOR = ["RaDe", "StdwDe", "AzimKoor", "AufKulmUnt", "PhysEph"]


def ini_text(z):
    art = z.choice(["mond", "daemmerung", "komet"])
    ini = ["[Astronomieprogramm Einstellungen]", "EchoOutput=0", f"Startdat={z.uniform(2415020, 2488070):.3f}",
           f"Ort.Breite={z.uniform(-70, 70):.2f}", f"Ort.Laenge={z.uniform(-180, 180):.2f}",
           "AequinTag=1" if z.random() < 0.5 else f"Aequinokt={z.choice(['1950', '2000', '2025'])}"]
    if z.random() < 0.3:
        ini.append("Genauigkeit=hoch")
    haupt = [f"{s}={z.choice('01')}" for s in SCHALTER]
    if art == "daemmerung":
        ini += ["Objekt=0", "MondTopozentrisch=1"] + haupt
    abschnitt = [f"{s}={z.choice('01')}" for s in SCHALTER]
    ini.append("[Jahrbucheinstellungen " + ("Komet" if art == "komet" else "Mond") + "]")
    if art == "mond":
        ini.append("MondTopozentrisch=1")
    ini += abschnitt
    if art == "komet":
        q = z.choice([z.uniform(0.1, 5), z.uniform(50, 500), 10 ** z.uniform(3, 12)])
        ini += ["[Komet]", "Name=Fern", f"T={z.uniform(2440000, 2470000):.2f}", f"q={q:.4f}", f"e={z.uniform(0, 1.5):.4f}",
                f"i={z.uniform(0, 180):.1f}", f"Knoten={z.uniform(0, 360):.1f}", f"Perihel={z.uniform(0, 360):.1f}",
                f"H={z.choice(['5', '15', '1e3', '1e308', '-50'])}"]
    schalter = haupt if art == "daemmerung" else abschnitt
    an = {s.split("=")[0] for s in schalter if s.endswith("=1")}
    return art, "\n".join(ini) + "\n", an


def lauf(programm, text):
    d = tempfile.mkdtemp(prefix="zyl_gezielt_")
    try:
        with open(os.path.join(d, "zylmarek.ini"), "w") as f:
            f.write(text)
        r = subprocess.run([programm], cwd=d, stdin=subprocess.DEVNULL, capture_output=True, timeout=60,
                           env={"SOURCE_DATE_EPOCH": "1734775200", "LC_ALL": "C", "PATH": "/usr/bin:/bin"})
        pfad = os.path.join(d, "ZylMarek.htm")
        bericht = open(pfad, "rb").read() if os.path.exists(pfad) else b""
        return bericht, r.returncode
    finally:
        shutil.rmtree(d)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    alt, neu = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    anzahl = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    z = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 20270103)
    arten = collections.Counter()
    for nummer in range(anzahl):
        art, text, an = ini_text(z)
        a, b = lauf(alt, text), lauf(neu, text)
        if a == b:
            continue
        if a[1] != b[1]:
            arten["UNERWARTET exit"] += 1
            continue
        for x, y in zip(a[0].split(b"\r\n"), b[0].split(b"\r\n")):
            if x == y:
                continue
            if art != "komet":
                unerwartet = an & set(AEQUATOR)
                arten[("UNERWARTET " if unerwartet else "") + art] += 1
            elif b"inf" in x or b"nan" in x:
                arten["komet inf/nan"] += 1
            elif len(x) > len(y):
                arten["komet zu breit"] += 1
            elif len(x) == len(y) and all(cy == 32 for cx, cy in zip(x, y) if cx != cy):
                arten["komet ohne Trennzeichen"] += 1
            else:
                arten["UNERWARTET komet"] += 1
            if arten.total() <= 3 or any(k.startswith("UNERWARTET") for k in arten):
                print(f"-- INI #{nummer}:\n{text}  old: {x.decode('cp1252')}\n  new: {y.decode('cp1252')}")
    print(f"{anzahl} INIs; differing lines by kind: {dict(sorted(arten.items()))}")
    return 1 if any(k.startswith("UNERWARTET") for k in arten) else 0


if __name__ == "__main__":
    sys.exit(main())
