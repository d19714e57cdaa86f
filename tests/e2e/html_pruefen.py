#!/usr/bin/env python3
"""Checks the HTML tables of one run (Format=HTML) with a real HTML5 parser.

html_pruefen.py REPORT JSON TIEFE
    REPORT is read as UTF-8 and parsed with html5lib; its only parse errors
    are those of the frame's comment lines (and the missing doctype). Every
    table has a caption, a header row of <th scope="col"> and rows with a
    <th scope="row"> each, their cells' classes those of the header. The
    object tables hold the JSON's bodies in its order, with their full names;
    every <time datetime> of an event is the JSON's instant rounded to the
    minute (either minute at exactly 30 s), and a missing event has none.
    The Sun's twilight pair is the JSON's at TIEFE degrees (the first table;
    the second's is 18), the twilight table's rows those of the JSON.
Prints what is wrong and exits 1; exits 0 when all holds.
"""

import datetime
import json
import re
import sys

import html5lib

fehler = []

IDS = {"sun": "sonne", "moon": "mond", "mercury": "merkur", "venus": "venus", "mars": "mars",
       "jupiter": "jupiter", "saturn": "saturn", "uranus": "uranus", "neptune": "neptun",
       "pluto": "pluto", "comet": "komet"}
SPALTEN = ["wochentag", "datum", "uhrzeit", "rektaszension", "stundenwinkel", "deklination",
           "ekl-laenge", "ekl-breite", "azimut", "hoehe", "aufgang", "kulmination", "untergang",
           "daemmerung-anfang", "daemmerung-ende", "phase", "alter", "elongation", "entfernung",
           "helligkeit", "durchmesser", "ring", "phasenwinkel", "positionswinkel", "breite-erde",
           "zentralmeridian", "zentralmeridian-2"]
DAEMMERUNG = {"buergerlich": "civil", "nautisch": "nautical", "astronomisch": "astronomical"}
ZEITFORM = re.compile(r"^-?\d{4}-\d\d-\d\dT\d\d:\d\d[+-]\d\d:\d\d$")


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def klassen(e):
    return (e.get("class") or "").split()


def text(e):
    return "".join(e.itertext())


def minuten(iso):
    """The instant to the nearest minute, both minutes when it lies exactly between them."""
    t = datetime.datetime.fromisoformat(iso)
    unten = t.replace(second=0)
    if t.second < 30:
        return {unten}
    if t.second > 30:
        return {unten + datetime.timedelta(minutes=1)}
    return {unten, unten + datetime.timedelta(minutes=1)}


def zelle_pruefen(td, wert, wo):
    """An event's cell against its JSON value: an instant, or {"none": ...}."""
    zeiten = td.findall("time")
    if isinstance(wert, str):
        pruefe(len(zeiten) == 1, "%s: no <time> for %s" % (wo, wert))
        if len(zeiten) != 1:
            return
        dt = zeiten[0].get("datetime") or ""
        pruefe(ZEITFORM.match(dt) is not None, "%s: datetime %r" % (wo, dt))
        if ZEITFORM.match(dt):
            t = datetime.datetime.fromisoformat(dt)
            pruefe(t in minuten(wert), "%s: datetime %s, JSON %s" % (wo, dt, wert))
            pruefe(t.utcoffset() == datetime.datetime.fromisoformat(wert).utcoffset(), "%s: offset" % wo)
        pruefe(text(zeiten[0]).strip() != "", "%s: empty time text" % wo)
    else:
        pruefe(not zeiten, "%s: a <time> for no event" % wo)
        pruefe(text(td).strip() in ("-----", "---"), "%s: %r for no event" % (wo, text(td)))


def tafel_pruefen(tafel, nummer):
    """The structure every table has; returns its column classes and its rows."""
    wo = "table %d" % nummer
    pruefe("zylmarek" in klassen(tafel), wo + ": class " + str(klassen(tafel)))
    kinder = [k.tag for k in tafel]
    pruefe(kinder == ["caption", "thead", "tbody"], "%s: parts %s" % (wo, kinder))
    caption = tafel.find("caption")
    pruefe(caption is not None and text(caption).strip() != "", wo + ": caption")
    kopf = tafel.findall("thead/tr")
    pruefe(len(kopf) == 1, wo + ": header rows")
    if len(kopf) != 1:
        return [], []
    ths = list(kopf[0])
    pruefe(all(t.tag == "th" and t.get("scope") == "col" for t in ths), wo + ": header cells")
    pruefe(ths and klassen(ths[0]) == ["name"], wo + ": name header")
    spalten = [klassen(t)[0] if klassen(t) else "" for t in ths[1:]]
    pruefe(all(s in SPALTEN for s in spalten), "%s: columns %s" % (wo, spalten))
    pruefe(spalten == [s for s in SPALTEN if s in spalten], "%s: column order %s" % (wo, spalten))
    reihen = tafel.findall("tbody/tr")
    pruefe(reihen, wo + ": no rows")
    for r in reihen:
        zellen = list(r)
        pruefe(zellen and zellen[0].tag == "th" and zellen[0].get("scope") == "row", wo + ": row header")
        pruefe([z.tag for z in zellen[1:]] == ["td"] * len(spalten), wo + ": row cells")
        pruefe([klassen(z) for z in zellen[1:]] == [[s] for s in spalten], wo + ": cell classes")
        pruefe(text(zellen[0]).strip() != "", wo + ": empty name")
    return spalten, reihen


def ereignisse_pruefen(tafel, ereignisse):
    """The sky events' table: caption, a header of date, time, event and figures, a row per
    event of the JSON in its order, of its kind's class, its <time> the JSON's minute."""
    kinder = [k.tag for k in tafel]
    pruefe(kinder == ["caption", "thead", "tbody"], "events: parts %s" % kinder)
    caption = tafel.find("caption")
    pruefe(caption is not None and text(caption).strip() != "", "events: caption")
    ths = tafel.findall("thead/tr/th")
    pruefe([klassen(t) for t in ths] == [["datum"], ["zeit"], ["ereignis"], ["werte"]], "events: header")
    pruefe(all(t.get("scope") == "col" for t in ths), "events: header cells")
    reihen = tafel.findall("tbody/tr")
    pruefe(len(reihen) == len(ereignisse), "events: %d rows, JSON %d" % (len(reihen), len(ereignisse)))
    for r, e in zip(reihen, ereignisse):
        zellen = list(r)
        wo = "event %s %s" % (e["kind"], e["time"])
        pruefe(klassen(r) == [e["kind"]], wo + ": class %s" % klassen(r))
        pruefe([z.tag for z in zellen] == ["th", "td", "td", "td"] and zellen[0].get("scope") == "row", wo + ": cells")
        if len(zellen) == 4:
            zelle_pruefen(zellen[1], e["time"], wo)
            # the date a <time> of the printed minute's date
            datum, zeit = zellen[0].findall("time"), zellen[1].findall("time")
            pruefe(len(datum) == 1, wo + ": no <time> for the date")
            if len(datum) == 1 and len(zeit) == 1:
                pruefe(datum[0].get("datetime") == (zeit[0].get("datetime") or "")[:10],
                       wo + ": date %r, time %r" % (datum[0].get("datetime"), zeit[0].get("datetime")))
                pruefe(text(datum[0]).strip() != "", wo + ": empty date text")
            pruefe(text(zellen[2]) == e["text"], wo + ": text %r, JSON %r" % (text(zellen[2]), e["text"]))


def main():
    bericht_pfad, json_pfad, tiefe = sys.argv[1], sys.argv[2], float(sys.argv[3])
    with open(bericht_pfad, "rb") as f:
        roh = f.read()
    try:
        inhalt = roh.decode("utf-8")
    except UnicodeDecodeError as e:
        print("the report is not UTF-8: %s" % e)
        return 1
    with open(json_pfad, encoding="utf-8") as f:
        doc = json.load(f)
    # between the markers: no <PRE>, no entities for German letters (the start and end files may have them)
    anfang, ende = inhalt.find("<!Start ZYLMAREK-Insertion"), inhalt.find("<!End ZYLMAREK-Insertion")
    pruefe(0 <= anfang < ende, "the markers")
    eingefuegt = inhalt[anfang:ende]
    pruefe("<PRE>" not in eingefuegt.upper(), "a <PRE> block")
    pruefe("&auml;" not in eingefuegt and "&uuml;" not in eingefuegt, "German letters as entities")

    parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder("etree"), namespaceHTMLElements=False)
    wurzel = parser.parse(inhalt)
    zeilen = inhalt.split("\n")
    for (zeile, spalte), code, _ in parser.errors:
        rahmen = 1 <= zeile <= len(zeilen) and zeilen[zeile - 1].startswith("<!")
        pruefe(rahmen or code.startswith("expected-doctype"),
               "parse error %s at %d:%d: %r" % (code, zeile, spalte, zeilen[zeile - 1][:80]))

    tafeln = [t for t in wurzel.iter("table") if "zylmarek" in klassen(t)]
    # each table in a box of its own, the box that scrolls
    boxen = [d for d in wurzel.iter("div") if "zylmarek-rahmen" in klassen(d)]
    pruefe([[k.tag for k in b] for b in boxen] == [["table"]] * len(tafeln), "boxes of the tables")
    objekte = [t for t in tafeln if "objekte" in klassen(t)]
    daemmerung = [t for t in tafeln if "daemmerung" in klassen(t)]
    pruefe(len(daemmerung) <= 1, "twilight tables: %d" % len(daemmerung))
    ereignisse = [t for t in tafeln if "ereignisse" in klassen(t)]
    pruefe(len(ereignisse) <= 1, "event tables: %d" % len(ereignisse))
    pruefe(len(objekte) + len(daemmerung) + len(ereignisse) == len(tafeln), "tables of no kind")
    for tafel in ereignisse:
        ereignisse_pruefen(tafel, doc.get("events", []))
    json_tafeln = [t for t in doc["tables"] if t["bodies"]]
    pruefe(len(objekte) == len(json_tafeln), "object tables %d, JSON %d" % (len(objekte), len(json_tafeln)))

    for n, (tafel, jt) in enumerate(zip(objekte, json_tafeln)):
        spalten, reihen = tafel_pruefen(tafel, n)
        pruefe([klassen(r) for r in reihen] == [[IDS[b["id"]]] for b in jt["bodies"]],
               "table %d: rows %s" % (n, [klassen(r) for r in reihen]))
        depth = tiefe if n == 0 else 18.0
        sonnen_daemmerung = [d for d in jt["twilight"] if d["depth_deg"] == depth]
        for r, b in zip(reihen, jt["bodies"]):
            zellen = dict(zip(spalten, list(r)[1:]))
            wo = "table %d %s" % (n, b["id"])
            pruefe(text(list(r)[0]) == b["name"], "%s: name %r, JSON %r" % (wo, text(list(r)[0]), b["name"]))
            for spalte, feld in (("aufgang", "rise"), ("kulmination", "transit"), ("untergang", "set")):
                if spalte in zellen:
                    zelle_pruefen(zellen[spalte], b[feld], wo + " " + spalte)
            if b["id"] == "sun" and sonnen_daemmerung:
                for spalte, feld in (("daemmerung-anfang", "begin"), ("daemmerung-ende", "end")):
                    if spalte in zellen:
                        zelle_pruefen(zellen[spalte], sonnen_daemmerung[0][feld], wo + " " + spalte)

    for tafel in daemmerung:
        spalten, reihen = tafel_pruefen(tafel, len(objekte))
        pruefe(len(reihen) == 3, "twilight rows: %d" % len(reihen))
        for r in reihen:
            k = klassen(r)
            art = [DAEMMERUNG[x] for x in k if x in DAEMMERUNG]
            pruefe(len(k) == 2 and len(art) == 1, "twilight row classes %s" % k)
            if "sonne" not in k or len(art) != 1:
                continue
            eintrag = [d for d in doc["tables"][0]["twilight"] if d["name"] == art[0]]
            zellen = dict(zip(spalten, list(r)[1:]))
            for spalte, feld in (("daemmerung-anfang", "begin"), ("daemmerung-ende", "end")):
                if spalte in zellen and eintrag:
                    zelle_pruefen(zellen[spalte], eintrag[0][feld], "twilight %s %s" % (art[0], spalte))

    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
