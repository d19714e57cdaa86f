#!/usr/bin/env python3
"""Checks the data forms of one run with real parsers.

formen_pruefen.py SCHEMA JSON ICS CSV
    The JSON validates against the schema (JSON Schema 2020-12); the ICS
    parses with icalendar, every DTSTART is an instant of the JSON (an event
    of the Sun or the Moon, a twilight begin or end) to the second; the CSV
    parses and each row equals its body in the JSON.
formen_pruefen.py --falsch SCHEMA JSON
    Damaged copies of the JSON (a missing field, an unknown one, a wrong type,
    null) each fail the validation.
Prints what is wrong and exits 1; exits 0 when all holds.
"""

import copy
import csv
import datetime
import io
import json
import sys

import icalendar
import jsonschema

fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def validator(schema_pfad):
    with open(schema_pfad, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def instant(text):
    return datetime.datetime.fromisoformat(text).astimezone(datetime.timezone.utc)


def json_instants(doc):
    """The instants of every event the calendar may hold."""
    zeiten = set()
    for t in doc["tables"]:
        for b in t["bodies"]:
            if b["id"] in ("sun", "moon"):
                for k in ("rise", "set"):
                    if isinstance(b[k], str):
                        zeiten.add(instant(b[k]))
        for d in t["twilight"]:
            if d["name"] != "custom":
                for k in ("begin", "end"):
                    if isinstance(d[k], str):
                        zeiten.add(instant(d[k]))
    for e in doc.get("events", []):
        zeiten.add(instant(e["time"]))
    return zeiten


def ics_pruefen(doc, pfad):
    with open(pfad, "rb") as f:
        roh = f.read()
    kal = icalendar.Calendar.from_ical(roh)
    pruefe(str(kal.get("VERSION")) == "2.0", "VERSION")
    pruefe(str(kal.get("METHOD")) == "PUBLISH", "METHOD")
    pruefe(str(kal.get("X-WR-CALNAME")) == doc["site"]["name"], "X-WR-CALNAME %r" % kal.get("X-WR-CALNAME"))
    zone = doc["site"]["zone"]
    pruefe((kal.get("X-WR-TIMEZONE") is None) == (zone is None), "X-WR-TIMEZONE")
    erlaubt = json_instants(doc)
    uids = set()
    for ev in kal.walk("VEVENT"):
        start = ev.decoded("DTSTART")
        pruefe(start.tzinfo is not None and start.utcoffset() == datetime.timedelta(0), "DTSTART not UTC")
        pruefe(start in erlaubt, "DTSTART %s is no instant of the JSON" % start)
        uid = str(ev.get("UID"))
        pruefe(uid not in uids, "UID twice: " + uid)
        uids.add(uid)
        pruefe(str(ev.get("LOCATION")) == doc["site"]["name"], "LOCATION %r" % ev.get("LOCATION"))
        geo = ev.get("GEO")
        pruefe(abs(geo.latitude - doc["site"]["latitude_deg"]) < 1e-6, "GEO latitude")
        pruefe(abs(geo.longitude - doc["site"]["longitude_deg"]) < 1e-6, "GEO longitude")
        for k in ("DTSTAMP", "SUMMARY", "DURATION"):
            pruefe(ev.get(k) is not None, "no " + k)
    return len(uids)


def csv_pruefen(doc, pfad):
    with open(pfad, "rb") as f:
        roh = f.read()
    pruefe(b"\n" not in roh.replace(b"\r\n", b""), "CSV: a line end other than CR LF")
    zeilen = list(csv.DictReader(io.StringIO(roh.decode("utf-8"), newline="")))
    koerper = [(t, b) for t in doc["tables"] for b in t["bodies"]]
    pruefe(len(zeilen) == len(koerper), "CSV: %d rows for %d bodies" % (len(zeilen), len(koerper)))
    for z, (t, b) in zip(zeilen, koerper):
        pruefe(z["date"] == t["date"] and z["body"] == b["id"] and z["name"] == b["name"],
               "CSV row %s/%s" % (z["date"], z["body"]))
        for k in ("rise", "transit", "set"):
            if isinstance(b[k], str):
                pruefe(z[k + "_instant"] == b[k], "CSV %s %s" % (b["id"], k))
                # the local time of day to the nearest minute
                lokal = datetime.datetime.fromisoformat(b[k]) + datetime.timedelta(seconds=30)
                pruefe(z[k] == lokal.strftime("%H:%M"), "CSV %s %s %s" % (b["id"], k, z[k]))
            else:
                pruefe(z[k] == b[k]["none"] and z[k + "_instant"] == "", "CSV %s %s none" % (b["id"], k))
        ereignisse = ("rise", "transit", "set")
        lichtstunden = ("golden_hour", "blue_hour")
        for feld, wert in z.items():
            if feld in ("date", "body", "name") or feld in ereignisse or feld[:-len("_instant")] in ereignisse:
                continue
            if feld.startswith(lichtstunden):
                # the four ends of the golden or blue hour: each time among the ends of the JSON's spans
                name = "golden_hour" if feld.startswith("golden_hour") else "blue_hour"
                pruefe((wert == "") == (name not in b), "CSV %s: %s" % (b["id"], feld))
                if wert and ":" in wert:
                    enden = [e for i in b[name] for e in (i["begin"], i["end"]) if isinstance(e, str)]
                    lokal = [(datetime.datetime.fromisoformat(e) + datetime.timedelta(seconds=30)).strftime("%H:%M")
                             for e in enden]
                    pruefe(wert in lokal, "CSV %s: %s %s not in the JSON's spans" % (b["id"], feld, wert))
                continue
            if wert == "":
                pruefe(feld not in b, "CSV %s: %s missing" % (b["id"], feld))
            elif feld == "phase_name":
                pruefe(b.get(feld) == wert, "CSV %s: %s %s" % (b["id"], feld, wert))
            else:
                pruefe(feld in b and float(wert) == b[feld], "CSV %s: %s %s" % (b["id"], feld, wert))
        for feld in b:
            # the id is the column "body"; the spans of the golden and blue hour are four columns each
            pruefe(feld == "id" or feld in z or (feld in lichtstunden and feld + "_morning_begin" in z),
                   "CSV has no column " + feld)


def falsch_pruefen(v, doc):
    def ohne(d):
        del d["tables"][0]["bodies"][0]["rise"]

    def fremd(d):
        d["tables"][0]["bodies"][0]["colour"] = "red"

    def typ(d):
        d["tables"][0]["bodies"][0]["ra_hours"] = "5h"

    def zeit(d):
        d["tables"][0]["instant"] = "2027-01-03 07:45"

    def grund(d):
        d["tables"][0]["bodies"][0]["set"] = {"none": "cloudy"}

    def null(d):
        # a NaN as a JSON library writes it
        d["tables"][0]["bodies"][0]["dec_deg"] = None

    def mond_in_ae(d):
        # the Moon's distance is in km; a distance it has not
        for b in d["tables"][0]["bodies"]:
            if b["id"] == "moon":
                b["distance_au"] = b.pop("distance_km") / 149597870.0

    def sonne_ohne_breite(d):
        del d["tables"][0]["bodies"][0]["earth_latitude_deg"]

    def ortfehlt(d):
        del d["site"]["zone"]

    pruefe(v.is_valid(doc), "the document itself does not validate")
    for schaden in (ohne, fremd, typ, zeit, grund, null, mond_in_ae, sonne_ohne_breite, ortfehlt):
        d = copy.deepcopy(doc)
        schaden(d)
        pruefe(not v.is_valid(d), "damaged document (%s) validates" % schaden.__name__)


def main(argv):
    if argv[1] == "--falsch":
        v = validator(argv[2])
        with open(argv[3], encoding="utf-8") as f:
            doc = json.load(f)
        falsch_pruefen(v, doc)
    else:
        v = validator(argv[1])
        with open(argv[2], "rb") as f:
            doc = json.loads(f.read().decode("utf-8"))
        for e in v.iter_errors(doc):
            fehler.append("schema: %s at %s" % (e.message, list(e.absolute_path)))
        if not fehler:
            ics_pruefen(doc, argv[3])
            csv_pruefen(doc, argv[4])
    for f in fehler[:30]:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
