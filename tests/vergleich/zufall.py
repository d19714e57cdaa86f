#!/usr/bin/env python3
"""Old build against new build on random settings files.

    tests/vergleich/zufall.py OLD/zylmarek NEW/zylmarek [count] [seed] [jobs]

With ZYL_VERGLEICH_ALLE=1 every differing case is listed with its first
differing line (to count the kinds of a difference), not only the first five.
With ZYL_VERGLEICH_FORMEN=1 the INIs also pick the report's forms and data
files (Format, Sprache, Zeitformat, JSONfile, ICSfile, CSVfile, ICSInhalt,
Vorlage) and the start file holds placeholders.
With ZYL_VERGLEICH_GENAU=1 every random INI asks for Genauigkeit=hoch (the
same INIs otherwise), and the summary counts the report's cells (its lines'
blank-separated fields) and how many of them differ.

Writes `count` random zylmarek.ini files (default 3000, seed 20270103), adds
every INI of the golden table, and runs both programs on each of them in a
scratch directory of its own, once in each of three locales (UTF-8, C and
ISO-8859-1 for the messages), at a fixed SOURCE_DATE_EPOCH and with standard
input from /dev/null (so the hour-angle question is answered "no" by both).
Compared: the report's bytes (whatever Ausgabefile names), standard output,
standard error and the exit status.

Prints the number of cases, then for each kind of difference its count and the
first cases with the INI that gave them; exits 1 if anything differs. The
random INIs mix valid values with typos, absurd numbers, unknown keys and
sections, the comet's elements, both modes and the second table, so that the
warnings, the check of the values and the cells are all reached.
"""
import concurrent.futures
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

HAUPT = "Astronomieprogramm Einstellungen"
KOERPER = ["Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"]
SCHALTER = ["ObjDarstell", "Wochentag", "Datum", "Uhrzeit", "RaDe", "StdwDe", "EklipKoor", "AzimKoor",
            "AufKulmUnt", "AEDaemm", "Entfernung", "Elongation", "Helligkeit", "Durchmesser", "PhysEph",
            "Mondphase", "Mondalter", "MondTopozentrisch"]
LOCALES = [
    {"LC_ALL": "de_DE.UTF-8"},
    {"LC_ALL": "C"},
    {"LANG": "en_US.ISO-8859-1"},
]
EPOCHE = "1783000000"  # 2026-07-02, a summer date for the clock rows
GENAU = os.environ.get("ZYL_VERGLEICH_GENAU") == "1"

# Values that are wrong in a way a user might write them.
SCHLECHT = ["ja", "nein", "", " ", "1,5", "0x10", "1e400", "-1e400", "nan", "inf", "TRUE ", "wahr",
            "\u22121", "1\u00a02", "24.12.2026", "2026-12-24", "20261224", "#", "\x1b[31m", "\u202e1"]


def bool_wert(z):
    return z.choice(["0", "1", "1", "0", "TRUE", "FALSE", "true", "false"] + ([z.choice(SCHLECHT)] if z.random() < 0.1 else []))


def zahl(z, lo, hi, nachkomma=2):
    return f"{z.uniform(lo, hi):.{nachkomma}f}"


def haupt_schluessel(z):
    s = {}
    if z.random() < 0.6: s["Ort.Name"] = z.choice(["Haltern", "Sternwarte M\u00fcnchen", "Troms\u00f8", "A" * 30, "K\u00f6ln-S\u00fcd"])
    if z.random() < 0.7: s["Ort.Laenge"] = zahl(z, -180, 180)
    if z.random() < 0.7: s["Ort.Breite"] = z.choice([zahl(z, -90, 90), zahl(z, 60, 90), zahl(z, -90, -60), "90", "-90", "0"])
    if z.random() < 0.2: s["DatSpeichern"] = bool_wert(z)
    if z.random() < 0.8:
        s["Startdat"] = z.choice([zahl(z, 2378497, 2524594, 3), str(z.randint(2378497, 2524594)), zahl(z, 2000000, 2500000, 1),
                                  "2453198", "2451545.0"])
    if z.random() < 0.3: s["Tabelle"] = bool_wert(z)
    if z.random() < 0.3: s["DeltaTab"] = z.choice(["7", "30", zahl(z, -400, 400, 1), "6.6", "7.4"])
    if z.random() < 0.4: s["BasisZeitzone"] = z.choice(["0", "1", "-5", "5.5", "9.5", "-3.5", "13", zahl(z, -12, 14, 1)])
    if z.random() < 0.3: s["AutoSommerzeit"] = bool_wert(z)
    if z.random() < 0.2:
        s["ZeitzonenName"] = z.choice(["Europe/Berlin", "America/New_York", "Australia/Sydney", "Asia/Kolkata",
                                       "Pacific/Chatham", "Europe/Brelin", "UTC", "Antarctica/Troll"])
    if z.random() < 0.1: s["Zeichensatz"] = z.choice(["UTF-8", "utf-8", "Windows-1252", "latin1"])
    if z.random() < 0.3: s["Aequinokt"] = z.choice(["1950", "2000", "2025", zahl(z, 1800, 2200, 1)])
    if z.random() < 0.3: s["AequinTag"] = bool_wert(z)
    if z.random() < 0.4: s["Objekt"] = str(z.randint(-3, 10))
    if z.random() < 0.4: s["PlanetNr"] = str(z.randint(0, 10))
    if z.random() < 0.3: s["DaemmTiefe"] = z.choice(["18", "6", "12", "0", "-0.833", zahl(z, -90, 90, 1)])
    if z.random() < 0.25: s["Genauigkeit"] = z.choice(["hoch", "hoch", "Entwurf", "genau"])
    if GENAU: s["Genauigkeit"] = "hoch"
    if z.random() < 0.2: s["EchoOutput"] = bool_wert(z)
    if z.random() < 0.05: s["Ausgabefile"] = z.choice(["bericht.htm", "unter/bericht.htm", "fehlt/bericht.htm", "ZylMarek.htm"])
    if z.random() < 0.05: s["Startfile"] = z.choice(["fehlt.txt", "Start.txt", "End.txt"])
    if z.random() < 0.05: s["Endfile"] = z.choice(["fehlt.txt", "Start.txt"])
    for k in SCHALTER[1:]:
        if z.random() < 0.2: s[k] = bool_wert(z)
    if z.random() < 0.1: s[z.choice(["Ort.Lange", "Startdatum", "Zeitzone", "Objekt ", "RADE"])] = "1"
    return s


FORMEN = os.environ.get("ZYL_VERGLEICH_FORMEN") == "1"


def formen_schluessel(z):
    s = {}
    if z.random() < 0.6: s["Format"] = z.choice(["HTML", "HTML", "PRE", "html", "XML"])
    if z.random() < 0.4: s["Sprache"] = z.choice(["en", "de", "fr"])
    if z.random() < 0.4: s["Zeitformat"] = z.choice(["24h", "12h", "klassisch", "25h"])
    if z.random() < 0.7: s["JSONfile"] = z.choice(["werte.json", "unter/werte.json", "fehlt/werte.json", "ZylMarek.htm"])
    if z.random() < 0.6: s["ICSfile"] = z.choice(["werte.ics", "unter/werte.ics", "werte.json"])
    if z.random() < 0.6: s["CSVfile"] = z.choice(["werte.csv", "unter/werte.csv", "zylmarek.ini"])
    if z.random() < 0.3: s["ICSInhalt"] = z.choice(["Sonne,Mond,Daemmerung", "Daemmerung", "Mond", "Sonne,Sterne", ""])
    if z.random() < 0.4: s["Vorlage"] = bool_wert(z)
    if z.random() < 0.3: s["Ort.Hoehe"] = z.choice(["0", "120", "2900.5", "-30", zahl(z, -400, 9000, 1)])
    for k in ["AufUntAzimut", "Tageslaenge", "GoldeneStunde", "BlaueStunde", "Beleuchtung"]:
        if z.random() < 0.3: s[k] = bool_wert(z)
    if z.random() < 0.15: s["Zeitraum"] = z.choice(["Monat", "7", "2", "Jahr" if z.random() < 0.1 else "3", "0", "Woche"])
    if z.random() < 0.2: s["Ereignisse"] = bool_wert(z)
    if z.random() < 0.1: s["Ereignistage"] = z.choice(["1", "10", "60", "0"])
    return s


def koerper_schluessel(z):
    s = {}
    for k in SCHALTER:
        if z.random() < 0.3: s[k] = bool_wert(z)
    return s


def komet_schluessel(z):
    art = z.choice(["komet", "kleinplanet", "mpc", "kaputt"])
    if art == "komet":
        s = {"T": zahl(z, 2440000, 2470000, 3), "q": zahl(z, 0.05, 5, 4), "e": z.choice(["0.9671", "1", "1.0003", zahl(z, 0.1, 1.2, 4)]),
             "i": zahl(z, 0, 180), "Knoten": zahl(z, 0, 360), "Perihel": zahl(z, 0, 360)}
        if z.random() < 0.5: s["H"] = zahl(z, -2, 15, 1)
        if z.random() < 0.3: s["K"] = zahl(z, 2, 15, 1)
    elif art == "kleinplanet":
        s = {"Epoche": zahl(z, 2451000, 2462000, 1), "M": zahl(z, 0, 360), "a": zahl(z, 0.5, 60, 3), "e": zahl(z, 0, 0.9, 4),
             "i": zahl(z, 0, 40), "Knoten": zahl(z, 0, 360), "Perihel": zahl(z, 0, 360), "H": zahl(z, 3, 20, 1)}
        if z.random() < 0.3: s["G"] = zahl(z, -0.2, 0.6, 2)
    elif art == "mpc":
        s = {"MPC": "    CK25A010  2025 03 12.4321  0.801234  1.000123  131.2345  228.1234  141.1234  20250301  10.0  4.0  C/2025 A1 (Test)"}
    else:
        s = {"T": z.choice(SCHLECHT), "q": "-60.01", "e": "0.5", "i": "1e308", "H": "1e308", "G": "1e308"}
    if z.random() < 0.5: s["Name"] = z.choice(["Halley", "C/2023 A3 (Tsuchinshan\u2013ATLAS)", "Ceres", "K\u00f6nig"])
    return s


def ini_text(z):
    zeilen = []
    if z.random() < 0.05:
        zeilen += ["[Ini]", "IniFile=" + z.choice(["", "anders.ini"])]
    zeilen.append(f"[{HAUPT}]")
    zeilen += [f"{k}={v}" for k, v in haupt_schluessel(z).items()]
    if FORMEN: zeilen += [f"{k}={v}" for k, v in formen_schluessel(z).items()]
    for name in KOERPER:
        if z.random() < 0.35:
            zeilen.append(f"[Jahrbucheinstellungen {name}]")
            zeilen += [f"{k}={v}" for k, v in koerper_schluessel(z).items()]
    if z.random() < 0.3:
        zeilen.append("[Komet]")
        zeilen += [f"{k}={v}" for k, v in komet_schluessel(z).items()]
    if z.random() < 0.05:
        zeilen.append(z.choice(["[Jahrbucheinstellungen Sone]", "[Unbekannt]", "Garbage line", "; comment"]))
        zeilen.append("X=1")
    text = "\n".join(zeilen) + "\n"
    enc = "utf-8" if z.random() < 0.5 else "cp1252"
    data = text.encode(enc, errors="replace")
    if z.random() < 0.3: data = data.replace(b"\n", b"\r\n")
    return data


def lauf(programm, verzeichnis, ini, umgebung):
    """Runs one program in a fresh copy of the case's directory."""
    if verzeichnis.exists(): shutil.rmtree(verzeichnis)
    verzeichnis.mkdir()
    (verzeichnis / "unter").mkdir()
    (verzeichnis / "zylmarek.ini").write_bytes(ini)
    (verzeichnis / "anders.ini").write_bytes(b"[Astronomieprogramm Einstellungen]\r\nOrt.Name=Anderswo\r\n")
    start = "<html><body>\r\n<h1>Himmel \u00fcber uns</h1>\r\n"
    if FORMEN:
        start += ("<p>{{site.name}} {{date}} {{time}} {{sun.rise}} {{sun.set}} {{moon.phase}} {{moon.age_days}}\r\n"
                  "{{twilight.astronomical.end}} {{mars.ra_hours}} {{ saturn.ring_arcsec }} {{unbekannt}} {{offen\r\n")
    (verzeichnis / "Start.txt").write_bytes(start.encode("cp1252"))
    (verzeichnis / "End.txt").write_bytes(b"</body></html>\r\n")
    vorher = {p.name for p in verzeichnis.iterdir()}
    env = {"PATH": "/usr/bin:/bin", "HOME": str(verzeichnis), "SOURCE_DATE_EPOCH": EPOCHE, "TZ": "UTC"}
    env.update(umgebung)
    try:
        r = subprocess.run([programm], cwd=verzeichnis, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        status, aus, fehler = r.returncode, r.stdout, r.stderr
    except subprocess.TimeoutExpired:
        status, aus, fehler = "timeout", b"", b""
    dateien = {}
    for p in sorted(verzeichnis.rglob("*")):
        if p.is_file() and (p.name not in vorher or p.name in ("Start.txt", "End.txt", "zylmarek.ini")):
            dateien[str(p.relative_to(verzeichnis))] = p.read_bytes()
    return {"status": status, "aus": aus, "fehler": fehler, "dateien": dateien}


def zellen(a, b):
    """Fields of the files of a and their fields that differ in b, line by line."""
    gesamt = anders = 0
    for name, inhalt in a.items():
        za, zb = inhalt.split(b"\n"), b.get(name, b"").split(b"\n")
        for i, x in enumerate(za):
            fa = x.split()
            fb = zb[i].split() if i < len(zb) else []
            gesamt += len(fa)
            anders += sum(1 for j, f in enumerate(fa) if j >= len(fb) or fb[j] != f)
    return gesamt, anders


def fall(args):
    nummer, ini, alt, neu, wurzel = args
    unterschiede = []
    zaehler = [0, 0]
    for i, umgebung in enumerate(LOCALES):
        verzeichnis = pathlib.Path(wurzel) / f"f{nummer}"
        a = lauf(alt, verzeichnis, ini, umgebung)
        b = lauf(neu, verzeichnis, ini, umgebung)
        shutil.rmtree(verzeichnis, ignore_errors=True)
        g, d = zellen(a["dateien"], b["dateien"])
        zaehler[0] += g
        zaehler[1] += d
        for teil in ("status", "aus", "fehler", "dateien"):
            if a[teil] != b[teil]:
                unterschiede.append((teil, " ".join(f"{k}={v}" for k, v in umgebung.items()), a[teil], b[teil]))
    return nummer, ini, unterschiede, zaehler


def kurz(wert, grenze=600):
    if isinstance(wert, dict):
        wert = b"\n".join(k.encode() + b": " + v[:grenze] for k, v in wert.items())
    if isinstance(wert, bytes):
        wert = wert.decode("utf-8", errors="backslashreplace")
    wert = str(wert)
    return wert if len(wert) <= grenze else wert[:grenze] + " ..."


def erste_abweichung(a, b):
    """The first differing line of two outputs, for the summary."""
    if isinstance(a, dict):
        for k in sorted(set(a) | set(b)):
            if a.get(k) != b.get(k):
                return k + ": " + erste_abweichung(a.get(k, b""), b.get(k, b""))
        return ""
    if not isinstance(a, bytes):
        return f"{a} -> {b}"
    za, zb = a.split(b"\n"), b.split(b"\n")
    for x, y in zip(za, zb):
        if x != y:
            return f"{kurz(x, 200)!r} -> {kurz(y, 200)!r}"
    return f"{len(za)} lines -> {len(zb)} lines"


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    alt, neu = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    anzahl = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    saat = int(sys.argv[4]) if len(sys.argv) > 4 else 20270103
    jobs = int(sys.argv[5]) if len(sys.argv) > 5 else os.cpu_count()
    z = random.Random(saat)
    inis = [ini_text(z) for _ in range(anzahl)]
    golden = pathlib.Path(__file__).resolve().parent.parent / "data" / "golden" / "tabelle"
    inis += [p.read_bytes() for p in sorted(golden.glob("*.ini"))]
    arten = {}
    zaehler = [0, 0]
    with tempfile.TemporaryDirectory(prefix="zyl_vergleich_") as wurzel:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for nummer, ini, unterschiede, z in pool.map(fall, [(n, t, alt, neu, wurzel) for n, t in enumerate(inis)]):
                zaehler[0] += z[0]
                zaehler[1] += z[1]
                for teil, umgebung, a, b in unterschiede:
                    arten.setdefault(teil, []).append((nummer, umgebung, ini, a, b))
    print(f"{len(inis)} INIs x {len(LOCALES)} locales: {len(inis) * len(LOCALES)} cases")
    if GENAU: print(f"cells of the files: {zaehler[0]}, differing: {zaehler[1]}")
    if not arten:
        print("no differences")
        return 0
    for teil, liste in sorted(arten.items()):
        print(f"\n== {teil}: {len(liste)} cases differ")
        alle = os.environ.get("ZYL_VERGLEICH_ALLE") == "1"
        for nummer, umgebung, ini, a, b in (liste if alle else liste[:5]):
            print(f"-- INI #{nummer} ({umgebung}): {erste_abweichung(a, b)}")
            if not alle: print(kurz(ini, 1500))
    return 1


if __name__ == "__main__":
    sys.exit(main())
