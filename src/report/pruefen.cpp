/*
 * Checks the settings and tells what a run with them would do. The settings are read first; if
 * they cannot be used, the error is reported and the check ends with status 1. Otherwise it prints
 * labelled lines on standard output, whose values the helpers put together from the settings, the
 * time zone rules and a look at the input and output files. What the run would warn of or end on
 * goes through one shared counter to the messages, and that count decides the exit status. Texts
 * are built in UTF-8 and converted for the locale just before they are written.
 */
#include "report/pruefen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "astro/deltat.h"
#include "astro/kalender.h"
#include "astro/koerper.h"
#include "platform/dateien.h"
#include "platform/nachricht.h"
#include "platform/profil.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "report/genauigkeit.h"
#include "report/lauf.h"
#include "report/werteformen.h"
#include "report/zeichensatzangabe.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/inipruefung.h"
#include "settings/komet.h"
#include "settings/warnungen.h"
#include "settings/zeitraum.h"
#include "settings/zonenwahl.h"
#include "text/texte.h"
#include "text/zone.h"
#include "werte/spalten.h"

namespace report {

namespace {

using platform::Text;

// Text takes the German wording first and the English second and picks one by the language of the
// messages. The German marks are UTF-8 bytes, so the result must still pass through Zeile or
// another conversion on its way out.
std::string Zitat(const std::string& name) {
    return std::string(Text("\xE2\x80\x9E", "\"")) + platform::Sichtbar(name) + std::string(Text("\xE2\x80\x9C", "\""));
}

// The values begin at column 18: "INI-Datei:" has 10 characters and gets 7 blanks, while "Zweite
// Tabelle:" has 15 and gets 2. Bytes are counted, so labels should be ASCII and shorter than 16
// characters to keep the column and a gap.
void Zeile(std::string_view was, const std::string& wert) {
    std::string s(was);
    s += ':';
    while (s.size() < 17) s += ' ';
    s += wert;
    s += '\n';
    // The whole line is converted at once, label and value alike; a value that comes in as
    // Windows-1252 must have been turned into UTF-8 before.
    const std::string t = platform::FuerDasGebiet(s);
    std::fwrite(t.data(), 1, t.size(), stdout);
}

// The check's messages on standard error, counted: any one makes the exit status 1.
struct Meldungen {
    // Also set directly by EinstellungenPruefen, for the warnings met while reading the settings.
    std::size_t anzahl = 0;
    void Melden(std::string_view text) {
        platform::Nachricht(text);
        ++anzahl;
    }
};

// The language of the check's own lines (the locale's, as every message).
text::Sprache PruefSprache() { return platform::EnglischeMeldungen() ? text::Sprache::En : text::Sprache::De; }

// The table's date and zone in the check's language, as the report of that
// language writes them ("So 11.07.2004 ... MEZ", "Su 2004-07-11 ... CET").
std::string Tafel(const settings::EinstellungsSatz& e, const settings::Tafelbeginn& t) {
    const text::Sprache sp = PruefSprache();
    // Date, weekday, time and zone name all use the offset that holds at the table's own instant,
    // so they agree with each other near midnight and near a clock change.
    std::string s = text::WochentagText(t.datum, t.zone.zone, sp) + " " + text::DatumText(t.datum, t.zone.zone, sp) +
                    " " + text::StundenMinutenText(astro::OrtsZeitStunden(t.datum, t.zone.zone)) + " " +
                    text::ZeitzonenText(t.zone.zone, 1, t.zone.mez_namen, sp);
    // Names the setting the zone comes from, in order of precedence: a zone name outranks the base
    // zone, with or without automatic summer time.
    if (!e.ZeitzonenName.empty())
        s += " (ZeitzonenName " + e.ZeitzonenName + ")";
    else if (e.AutoSommerzeit)
        s += " (BasisZeitzone " + text::ZahlText(e.BasisZeitzone, 1, -3) + ", AutoSommerzeit)";
    else
        s += " (BasisZeitzone " + text::ZahlText(e.BasisZeitzone, 1, -3) + ")";
    return s;
}

// The site's height, when it has one: only the precise mode uses it.
std::string HoehenText(const settings::EinstellungsSatz& e) {
    // A height of exactly 0 counts as none given, so a site at sea level shows no height.
    if (e.Ort.Hoehe == 0.0) return "";
    std::string s = ", " + text::ZahlText(e.Ort.Hoehe, 1, -3) + " m";
    if (e.Genauigkeit != settings::GenauigkeitsStufe::Hoch)
        s += Text(": im Entwurf nicht verwendet, nur mit Genauigkeit=hoch",
                  ": not used by the default mode, only with Genauigkeit=hoch");
    return s;
}

// The precise mode: Delta T of the first table's date, and whether the run
// states an accuracy (the report's comment line).
std::string GenauigkeitsText(const settings::EinstellungsSatz& e) {
    // Opens a bracket that the last line closes; the notes between them are independent of each
    // other, and several can apply to the same date.
    std::string s = "hoch (TT = UT + " + text::ZahlText(astro::DeltaTSekunden(e.AktDatum), 1, 1) + " s";
    // Any comment other than the one for the full precise mode means that the run does not state
    // its accuracy, so the check follows the same decision as the report. The literal is split
    // after \x9F because the e that follows is a hex digit and would be taken into the escape.
    if (GenauigkeitsKommentar(e) != kGenauigkeitHoch)
        s += Text(", ohne Genauigkeitsangabe: \xCE\x94T au\xC3\x9F" "erhalb 1800..2200 gesch\xC3\xA4tzt",
                  ", no accuracy stated: \xCE\x94T estimated outside 1800..2200");
    if (JenseitsDerTheorien(e))
        s += Text(", jenseits -4000..8000 alle K\xC3\xB6rper wie Genauigkeit=Entwurf",
                  ", beyond -4000..8000 every body as with Genauigkeit=Entwurf");
    if (PlutoAusBahnelementen(e))
        s += Text(", Pluto au\xC3\x9F" "erhalb 1795..2209 aus mittleren Bahnelementen",
                  ", Pluto from mean elements outside 1795..2209");
    return s + ")";
}

// A start or end file: missing is normal; one that exists but cannot be read,
// or that the run refuses, is what the run would end on. A character set it
// declares other than the report's (utf8) is told as the run tells it.
std::string Eingabe(Meldungen& m, const std::string& name, bool utf8) {
    using E = platform::EingabeOeffnung::Ergebnis;
    const platform::EingabeOeffnung o = platform::EingabeOeffnen(name, true);
    switch (o.ergebnis) {
        case E::Offen: {
            ZeichensatzSpuerer spuerer;
            char puffer[4096];
            // Reads blocks of 4096 bytes until a declared character set is found. The question
            // comes before the read, so a file that declares it early is not read to its end. A
            // read that gives 0 or an error ends the search, and the file is closed afterwards in
            // each case.
            for (ssize_t n; !spuerer.Angabe() && (n = ::read(o.fd, puffer, sizeof puffer)) > 0;)
                spuerer.Teil(std::string_view(puffer, static_cast<std::size_t>(n)));
            ::close(o.fd);
            // A declaration alone is no message: it counts only if it leads to a warning for the
            // report's character set.
            if (spuerer.Angabe())
                if (const std::optional<std::string> w = ZeichensatzWarnung(name, *spuerer.Angabe(), utf8))
                    m.Melden(*w);
            return Zitat(name) + std::string(Text(" (lesbar, wird eingef\xC3\xBCgt)", " (readable, copied in)"));
        }
        // Start and end files are optional, so neither case is counted and the exit status stays
        // 0. The refused and unreadable cases below do count.
        case E::Fehlt:
        case E::KeineDatei:
            return Zitat(name) + std::string(Text(" (fehlt, wird \xC3\xBC" "bersprungen)", " (missing, skipped)"));
        case E::Verweigert:
            m.Melden(platform::EingabeFehlerText(name, o));
            return Zitat(name) + std::string(Text(" (Verweis verweigert)", " (link refused)"));
        case E::Fremd:
            m.Melden(platform::EingabeFehlerText(name, o));
            return Zitat(name) + std::string(Text(" (Datei eines anderen Benutzers, verweigert)",
                                                  " (file of another user, refused)"));
        case E::Fehler:
            m.Melden(platform::EingabeFehlerText(name, o));
            return Zitat(name) + std::string(Text(" (nicht lesbar: ", " (not readable: ")) +
                   std::strerror(o.fehlernummer) + ")";
    }
    // Reached only by a value outside the cases above; it gives the name without a remark.
    return Zitat(name);
}

// The report as the run judges it: made anew, replaced, written into an open
// descriptor or a device; or the error the run would end with before writing.
std::string Ausgabe(Meldungen& m, const std::string& name, const std::vector<std::string>& eingaben) {
    using A = platform::Berichtsziel::Art;
    // The target is judged together with the names of the files the run reads, so a report that
    // would collide with one of them can be told here.
    const platform::Berichtsziel z = platform::BerichtszielBeurteilen(name, eingaben);
    switch (z.art) {
        case A::Neu:
            return Zitat(name) + std::string(Text(" (wird angelegt)", " (made anew)"));
        case A::Ersetzen:
            return Zitat(name) + std::string(Text(" (wird ersetzt)", " (replaced)"));
        case A::Strom:
            // A report into an open descriptor is appended to; when z.standard is set, the line
            // also says that the echo is left out.
            return Zitat(name) + std::string(Text(" (Deskriptor ", " (descriptor ")) + std::to_string(z.strom) +
                   std::string(z.standard ? Text(": wird angeh\xC3\xA4ngt, nichts ersetzt, ohne Echo",
                                                 ": appended to, nothing replaced, no echo")
                                          : Text(": wird angeh\xC3\xA4ngt, nichts ersetzt",
                                                 ": appended to, nothing replaced")) +
                   ")";
        case A::Geraet:
            return Zitat(name) + std::string(Text(" (Zeichenger\xC3\xA4t: wird direkt beschrieben, Abbruch nach ",
                                                  " (character device: written directly, given up after ")) +
                   std::to_string(platform::kGeraetFristSek) +
                   std::string(Text(" s ohne Fortschritt)", " s without progress)"));
        case A::Fehler:
            // The single case that leaves the switch: its message is counted, so the exit status
            // becomes 1, and the line says where the run would end.
            break;
    }
    m.Melden(z.meldung);
    return Zitat(name) + std::string(Text(" (der Lauf bricht hier ab)", " (the run stops here)"));
}

// The report's language and time format where they are not the defaults: ", englisch, 13:05".
std::string FormText(const settings::EinstellungsSatz& e) {
    // Each part begins with its own comma, because the text is hung onto the report's line; with
    // the default settings it is empty and leaves no trace there.
    std::string s;
    if (e.Sprache == werte::Sprache::En) s += Text(", englisch", ", English");
    if (e.Zeitformat == werte::Zeitformat::H24) s += ", 13:05";
    if (e.Zeitformat == werte::Zeitformat::H12) s += ", 1:05 pm";
    if (e.Ereigniszeichen == werte::Ereigniszeichen::Deutlich)
        s += Text(", fehlende Ereignisse deutlich (Ereigniszeichen)", ", missing events marked plainly (Ereigniszeichen)");
    return s;
}

// A period page: its kind, its dates and whether it has the night table.
std::string ZeitraumText(const settings::EinstellungsSatz& e) {
    const settings::Zeitraumtage t = settings::ZeitraumtageVon(e);
    const text::Sprache sp = PruefSprache();
    std::string s;
    switch (e.Zeitraum.art) {
        case settings::Zeitraumart::Monat: s = Text("Monat", "month"); break;
        case settings::Zeitraumart::Jahr: s = Text("Jahr", "year"); break;
        // Stands for a span of days. A page without a period does not get here, since the caller
        // asks for that first.
        default: s = Text("Tage", "days"); break;
    }
    s += ", " + std::to_string(t.anzahl) + std::string(Text(" Tage", " days"));
    // Without a date there is no first or last one to name. The last is counted inclusively: 31
    // days from 1 January end at erster + 30, the 31st. The offset is 0 because these are day
    // numbers, not instants.
    if (t.anzahl > 0)
        s += std::string(Text(" vom ", " from ")) + text::DatumText(static_cast<long double>(t.erster), 0.0F, sp) +
             std::string(Text(" bis ", " to ")) +
             text::DatumText(static_cast<long double>(t.erster + t.anzahl - 1), 0.0F, sp);
    if (t.gekuerzt) s += Text(", am Rand des Kalenders gek\xC3\xBCrzt", ", cut at the edge of the calendar");
    s += e.Naechte ? Text(", mit Nachttafel (Naechte)", ", with the night table (Naechte)")
                   : Text(", ohne Nachttafel", ", without the night table");
    return s;
}

// The sky events block: its span and the conjunctions' limit.
std::string EreignisseText(const settings::EinstellungsSatz& e) {
    // On a period page the events cover the period and Ereignistage has no effect on this line;
    // without one they run for that many days from the table's date.
    std::string s = e.Zeitraum.art != settings::Zeitraumart::Keiner
                        ? std::string(Text("der Zeitraum", "the period"))
                        : std::to_string(e.Ereignistage) +
                              std::string(Text(" Tage ab dem Tabellendatum", " days from the table date"));
    return s + std::string(Text(", Konjunktionen bis ", ", conjunctions up to ")) +
           text::ZahlText(e.Konjunktionsabstand, 1, -3) + "\xC2\xB0";
}

// The cells added to the design's columns that are on, each with the shown
// bodies whose lines have it: "Tageslaenge (Sonne), Beleuchtung (Mond, Venus)".
std::string NeueZellenText(const settings::EinstellungsSatz& e) {
    using werte::Spalte;
    // Ties the name of a switch to its column and, by a pointer to member, to its place in the
    // options. A new cell thus needs one more row in the table and no change in the loop. The
    // names are printed alike in both languages.
    struct Schalter {
        const char* name;
        Spalte spalte;
        bool settings::JahrbuchOptionen::*an;
    };
    using O = settings::JahrbuchOptionen;
    static constexpr Schalter kSchalter[] = {
        {"Beleuchtung", Spalte::Beleuchtung, &O::Beleuchtung},   {"Phasenname", Spalte::Phasenname, &O::Phasenname},
        {"MondalterTage", Spalte::MondalterTage, &O::MondalterTage}, {"Tageslaenge", Spalte::Tageslaenge, &O::Tageslaenge},
        {"AufUntAzimut", Spalte::AufUntAzimut, &O::AufUntAzimut}, {"GoldeneStunde", Spalte::GoldeneStunde, &O::GoldeneStunde},
        {"BlaueStunde", Spalte::BlaueStunde, &O::BlaueStunde},
    };
    std::string s;
    for (const Schalter& z : kSchalter) {
        std::string koerper;
        for (const astro::Koerper k : astro::kKoerper) {
            const astro::KoerperDaten& d = astro::Daten(k);
            if (!d.im_objektdurchlauf) continue;
            const O& o = e.Objekte[settings::ObjektPlatz(k)].optionen;
            // Three conditions have to hold: the body is shown, its switch is on, and its line has
            // that column at all. A switch set for a body without the column is therefore left
            // out.
            if (!o.ObjDarstell || !(o.*z.an) || !werte::SpalteFuer(z.spalte, d)) continue;
            if (!koerper.empty()) koerper += ", ";
            // The names of the bodies are Windows-1252, while the check's text is UTF-8 until
            // Zeile converts it.
            koerper += platform::Cp1252NachUtf8(d.name);
        }
        // A switch that applies to no shown body is not named. If this is so for all of them the
        // text is empty, and the caller leaves the line out.
        if (koerper.empty()) continue;
        if (!s.empty()) s += ", ";
        s += z.name;
        s += " (";
        s += koerper;
        s += ')';
    }
    return s;
}

std::string IniDateiText(const settings::EinstellungsSatz& e) {
    std::string s;
    // Shows the name asked for and then the path really used, when the two differ by a
    // redirection.
    if (e.IniUmgeleitet) s = Zitat(e.IniName) + " -> ";
    // An empty path means that there is no file to name, which is not the same as a path whose
    // file was not read, told below.
    if (e.IniPfad.empty()) return s + std::string(Text("keine (alle Vorgaben)", "none (all defaults)"));
    s += Zitat(e.IniPfad);
    if (!e.IniGelesen) s += std::string(Text(" (fehlt: alle Vorgaben)", " (missing: all defaults)"));
    return s;
}

}  // namespace

int EinstellungenPruefen(const std::string& ini_name, bool ausdruecklich) {
    Meldungen m;
    const settings::Geladen g = EinstellungenLesen(ini_name, ausdruecklich, platform::UhrLesen());
    // Counts the warnings from reading without writing them here; those beyond the listed ones add
    // one together. This is an assignment, so it has to stand before the first call of Melden or
    // would wipe out its count.
    m.anzahl = g.warnungen.size() + (g.weitere_warnungen > 0 ? 1 : 0);
    // Without settings nothing below has a value to show, so this ends before any line is printed.
    if (!g.einstellungen) {
        FehlerMelden(g.fehler);
        return 1;
    }
    // The reference points into g, which must stay alive to the end of the function.
    const settings::EinstellungsSatz& e = *g.einstellungen;
    // A question that the run would have to ask and that has no answer counts as a message.
    for (const std::string& frage : FragenOhneAntwort(e)) m.Melden(frage);
    const std::string& ausgabefile = e.Ausgabefile;
    const std::string& startfile = e.Startfile;
    const std::string& endfile = e.Endfile;

    Zeile(Text("INI-Datei", "INI file"), IniDateiText(e));
    // The name is in the report's character set: already UTF-8 for a UTF-8 report, Windows-1252
    // otherwise, and only then converted. The comet's name below is handled the same way.
    const std::string ort = platform::Sichtbar(e.Utf8Bericht ? e.Ort.Name : platform::Cp1252NachUtf8(e.Ort.Name));
    // The sign becomes a letter and the number loses it: a longitude of -13.4 is shown as 13.4 W.
    // Zero counts as east and as north.
    Zeile(Text("Ort", "Site"), ort + " (" + text::ZahlText(std::fabs(e.Ort.Laenge), 1, -3) +
                                   (e.Ort.Laenge >= 0 ? std::string(Text(" O", " E")) : std::string(" W")) + ", " +
                                   text::ZahlText(std::fabs(e.Ort.Breite), 1, -3) +
                                   (e.Ort.Breite >= 0 ? " N" : " S") + HoehenText(e) + ")");
    // The second table is worked out from the zone of the first, so the first has to be found even
    // if only the second were of interest.
    const settings::Tafelbeginn erste = settings::ErsteTafel(e);
    Zeile(Text("Tabelle", "Table"), Tafel(e, erste));
    if (e.Tabelle) Zeile(Text("Zweite Tabelle", "Second table"), Tafel(e, settings::ZweiteTafel(e, erste.zone)));
    if (e.Genauigkeit == settings::GenauigkeitsStufe::Hoch) Zeile(Text("Genauigkeit", "Precision"), GenauigkeitsText(e));
    // The input names go along for the judgement of the target, with the INI file both as asked
    // for and as found.
    Zeile(Text("Bericht", "Report"),
          Ausgabe(m, ausgabefile, {e.IniName, e.IniPfad, startfile, endfile}) +
              (e.Utf8Bericht ? ", UTF-8" : ", Windows-1252") +
              (e.Format == settings::Tabellenform::Html ? std::string(Text(", HTML-Tabellen", ", HTML tables")) : "") +
              FormText(e));
    if (e.Zeitraum.art != settings::Zeitraumart::Keiner) Zeile(Text("Zeitraum", "Period"), ZeitraumText(e));
    if (e.Ereignisse) Zeile(Text("Ereignisse", "Events"), EreignisseText(e));
    if (const std::string z = NeueZellenText(e); !z.empty()) Zeile(Text("Zellen", "Cells"), z);
    // a template's placeholders are replaced
    const std::string vorlage = e.Vorlage ? std::string(Text(" (Vorlage)", " (template)")) : "";
    Zeile(Text("Startdatei", "Start file"), Eingabe(m, startfile, e.Utf8Bericht) + vorlage);
    Zeile(Text("Enddatei", "End file"), Eingabe(m, endfile, e.Utf8Bericht) + vorlage);
    // the comet or minor planet of usable elements, and where they come from
    if (e.Komet.status == settings::KometStatus::Brauchbar) {
        const bool komet = e.Komet.elemente.satz == astro::BahnSatz::Komet;
        std::string woher = komet ? std::string(Text("Kometenbahn", "comet orbit"))
                                  : std::string(Text("Kleinplanetenbahn", "minor-planet orbit"));
        // zeile names the INI line that the elements come from; the equals sign is added to show
        // it as a key. It is left out when empty.
        if (!e.Komet.zeile.empty()) woher += std::string(Text(" aus ", " from ")) + e.Komet.zeile + "=";
        const std::string name = e.Utf8Bericht ? e.KometName : platform::Cp1252NachUtf8(e.KometName);
        Zeile(Text("Komet", "Comet"), Zitat(name) + " (" + woher + ")");
    }
    // the data files that are on
    const std::pair<const char*, const std::string*> daten[] = {
        {"JSON", &e.JSONfile}, {"iCalendar", &e.ICSfile}, {"CSV", &e.CSVfile}};
    for (const auto& [form, name] : daten) {
        if (name->empty()) continue;
        // A target that conflicts with the other files is reported with that conflict and not
        // judged any further, so one bad name gives one message and not two.
        const std::string konflikt = Werteformen::ZielKonflikt(e, *name);
        if (!konflikt.empty()) m.Melden(konflikt);
        Zeile(form, konflikt.empty() ? Ausgabe(m, *name, {e.IniName, e.IniPfad, startfile, endfile})
                                     : Zitat(*name) + std::string(Text(" (der Lauf bricht hier ab)",
                                                                       " (the run stops here)")));
    }
    // Empties the buffer of standard output before the status is returned, so the lines are out
    // when the caller goes on.
    std::fflush(stdout);
    return m.anzahl > 0 ? 1 : 0;
}

}  // namespace report
