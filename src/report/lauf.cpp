#include "report/lauf.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/kalender.h"
#include "astro/koerper.h"
#include "astro/numerik.h"
#include "platform/dateien.h"
#include "platform/konsole.h"
#include "platform/nachricht.h"
#include "platform/sprache.h"
#include "platform/zeichensatz.h"
#include "report/ausgabe.h"
#include "report/durchlauf.h"
#include "report/ereignisblock.h"
#include "report/genauigkeit.h"
#include "report/html_form.h"
#include "report/vorlage.h"
#include "report/werteformen.h"
#include "report/naechte_tafel.h"
#include "report/zeitraum.h"
#include "report/zeichensatzangabe.h"
#include "settings/einstellungen.h"
#include "settings/komet.h"
#include "settings/inipruefung.h"
#include "settings/zonenwahl.h"
#include "text/form.h"
#include "text/texte.h"
#include "text/zone.h"

namespace report {

namespace {

constexpr const char* kKontakt = "zylmarek@example.org";
constexpr const char* kStartMarke = "<!Start ZYLMAREK-Insertion ***************************>";
constexpr const char* kEndMarke = "<!End ZYLMAREK-Insertion ***************************>";
// The date stamp reads the clock as local time of this zone and converts it
// back with the same zone [h].
constexpr float kDatumStempelZone = 1.0f;
constexpr long double kEineWoche = 7.0L;  // days: the second block's heading says "in einer Woche"
// A template's line is held whole up to this many bytes [B]; its warnings
// are told up to this many a file, the rest counted.
constexpr std::size_t kVorlagenZeile = std::size_t{1} << 20;
constexpr std::size_t kMaxVorlagenWarnungen = 20;

// Copies a start or end file line by line through the line writer, in pieces;
// a missing file is skipped without a word. An empty file gives one empty line.
// A file that shrinks meanwhile gives a warning.
// A character set the file declares for the page other than the report's
// (utf8) is warned about: a browser would read the report in it.
// With a template's values (vorlage) each line's placeholders are replaced
// (a line is held whole up to kVorlagenZeile bytes; the rest of a longer
// line is copied as it is), their warnings told after the file.
void DateiKopieren(Berichtschreiber& bericht, const std::string& name, bool utf8,
                   const Vorlagenwerte* vorlage = nullptr) {
    platform::EingabeDatei datei;
    bool offen = false;
    AbbrechenBeiFehler(datei.Oeffnen(name, offen));
    if (!offen) return;
    std::string warnung;
    ZeichensatzSpuerer spuerer;
    std::string zeile;            // the template's line so far
    bool zeile_zu_lang = false;   // its rest goes out as it is
    std::uint32_t zeilen_nr = 1;
    std::vector<std::string> platzhalter_warnungen;
    const auto ersetzt = [&]() {
        if (!zeile.empty())
            bericht.AusgabeTeil(PlatzhalterErsetzen(zeile, *vorlage, name, zeilen_nr, platzhalter_warnungen));
        zeile.clear();
    };
    AbbrechenBeiFehler(datei.ZeilenKopieren(
        [&](std::string_view teil) {
            spuerer.Teil(teil);
            if (vorlage == nullptr) {
                bericht.AusgabeTeil(teil);
            } else if (!zeile_zu_lang && zeile.size() + teil.size() <= kVorlagenZeile) {
                zeile.append(teil);
            } else {
                if (!zeile_zu_lang) ersetzt();
                zeile_zu_lang = true;
                bericht.AusgabeTeil(teil);
            }
        },
        [&] {
            if (vorlage != nullptr) {
                ersetzt();
                zeile_zu_lang = false;
                ++zeilen_nr;
            }
            bericht.AusgabeZeilenEnde();
            spuerer.ZeilenEnde();
        },
        warnung));
    for (std::size_t i = 0; i < platzhalter_warnungen.size() && i < kMaxVorlagenWarnungen; ++i)
        platform::Nachricht(platzhalter_warnungen[i]);
    if (platzhalter_warnungen.size() > kMaxVorlagenWarnungen)
        platform::Nachricht(platform::Sichtbar(name) + ": " +
                            std::to_string(platzhalter_warnungen.size() - kMaxVorlagenWarnungen) +
                            std::string(platform::Text(" weitere Platzhalter, die stehen bleiben",
                                                       " more placeholders left as written")));
    if (!warnung.empty()) platform::Nachricht(warnung);
    AbbrechenBeiFehler(datei.Schliessen());
    if (const std::optional<Zeichensatzangabe>& angabe = spuerer.Angabe())
        if (const std::optional<std::string> w = ZeichensatzWarnung(name, *angabe, utf8)) platform::Nachricht(*w);
}

std::string WochentagUndDatum(const Tafelzustand& t, text::Sprache sprache) {
    return text::WochentagText(t.akt_datum, t.zeitzone, sprache) + " " +
           text::DatumText(t.akt_datum, t.zeitzone, sprache);
}

void TafelBeginnen(Tafelzustand& t, const settings::Tafelbeginn& b) {
    t.akt_datum = b.datum;
    t.zeitzone = b.zone.zone;
    t.mez_namen = b.zone.mez_namen;
}

// The page's end: the HTML tables made meanwhile, the end marker, the end
// file; the report and the data files put in place.
int SeiteBeenden(const Laufkontext& lauf, Berichtschreiber& bericht, std::optional<HtmlTafeln>& tafeln,
                 std::optional<Werteformen>& formen, const Vorlagenwerte* werte) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    if (tafeln)
        for (const std::string& z : tafeln->Zeilen()) bericht.AusgabeZeile(z);
    // the sky events after the tables
    // (a period wholly beyond the calendar has no dates, and no block)
    if (const Ereignisblock block = e.Ereignisse ? EreignisseBerechnen(lauf) : Ereignisblock{}; block.bis > block.von) {
        if (tafeln)
            for (const std::string& z : EreignisblockHtml(lauf, block)) bericht.AusgabeZeile(z);
        else
            EreignisblockSchreiben(lauf, bericht, block);
        if (formen) formen->Ereignisse(block);
    }
    bericht.AusgabeZeile(kEndMarke);
    if (!tafeln) bericht.AusgabeZeile("</PRE>");
    DateiKopieren(bericht, e.Endfile, e.Utf8Bericht, werte);
    // The data files written beside the report, then all put in place at once
    // sharing their directories' syncs.
    bericht.Schliessen(formen ? formen->Schreiben() : std::vector<std::unique_ptr<platform::AusgabeDatei>>{});
    std::fflush(stdout);
    return 0;
}

// The report from the loaded settings: frame, first table with the twilight
// table, the second table, end file. With Format=HTML the tables are made
// from the same lines (their fixed-width text goes nowhere) and written as
// HTML between the markers.
int BerichtSchreiben(const Laufkontext& lauf) {
    const settings::EinstellungsSatz& e = lauf.einstellungen;
    const bool html = e.Format == settings::Tabellenform::Html;
    Berichtschreiber bericht(e.EchoOutput, e.Utf8Bericht,
                             html ? Berichtschreiber::Art::Roh : Berichtschreiber::Art::Entitaeten);
    Berichtschreiber verworfen(false, e.Utf8Bericht, Berichtschreiber::Art::Verworfen);
    Berichtschreiber& zeilen = html ? verworfen : bericht;
    std::optional<HtmlTafeln> tafeln;
    if (html) tafeln.emplace(e);
    // the data forms' files are judged before anything is written
    std::optional<Werteformen> formen;
    if (Werteformen::Gewuenscht(e)) {
        formen.emplace(lauf);
        formen->ZielePruefen();
    }
    // the report must not replace what the run reads
    bericht.Erzeugen(e.Ausgabefile, {e.IniName, e.IniPfad, e.Startfile, e.Endfile});

    bericht.AusgabeZeile(std::string("<!Created with ZylMarek.exe  v. 11.07.2004   by ") + kKontakt + ">");
    bericht.AusgabeZeile("<!Date " + text::DatumText(settings::JDDerUhr(lauf.uhr, kDatumStempelZone), kDatumStempelZone) +
                         " >");
    if (lauf.genau) bericht.AusgabeZeile(GenauigkeitsKommentar(e));
    // a template's values: the first table, computed before it is written
    std::optional<Vorlagenwerte> vorlage;
    if (e.Vorlage) vorlage.emplace(lauf);
    const Vorlagenwerte* werte = vorlage ? &*vorlage : nullptr;
    DateiKopieren(bericht, e.Startfile, e.Utf8Bericht, werte);

    bericht.AusgabeZeile(kStartMarke);
    if (!html) bericht.AusgabeZeile("<PRE>");
    if (e.Zeitraum.art != settings::Zeitraumart::Keiner) {
        // with the data forms on, every quantity of each body's lines (the cells are the same)
        const Zeitraumwerte w = ZeitraumBerechnen(lauf, formen.has_value());
        if (formen) formen->ZeitraumUebernehmen(w);
        ZeitraumSeite(lauf, zeilen, w, tafeln ? &*tafeln : nullptr);
        if (e.Naechte) NaechteSeite(lauf, zeilen, w, tafeln ? &*tafeln : nullptr);
        return SeiteBeenden(lauf, bericht, tafeln, formen, werte);
    }
    Tafelzustand tafel{e.AktDatum, e.Zeitzone, e.DaemmTiefe, e.AktPlanet};
    const settings::Tafelbeginn erste = settings::ErsteTafel(e);
    TafelBeginnen(tafel, erste);
    if (formen) {
        tafel.formen = &*formen;
        formen->TafelBeginnen(tafel);
    }
    const text::Sprache sprache = e.Sprache;
    const std::string titel = std::string(text::Wort(sprache, "Auf-, Unterg\xE4nge und Kulminationen ",
                                                     "Rising, setting and culmination ")) +
                              text::Wort(sprache, "f\xFCr ", "for ") + e.Ort.Name;
    const std::string zeiten = text::Wort(sprache, "am ", "on ") + WochentagUndDatum(tafel, sprache) +
                               text::Wort(sprache, ", Zeiten in ", ", times in ") +
                               text::ZeitzonenText(tafel.zeitzone, 1, tafel.mez_namen, sprache);
    if (tafeln) {
        tafel.html = &*tafeln;
        tafeln->TafelBeginnen(HtmlTafelart::Objekte, {titel, zeiten});
    }
    zeilen.AusgabeZeile(std::string(text::Wort(sprache, "<B>Auf-, Unterg\xE4nge und Kulminationen <BR>f\xFCr ",
                                               "<B>Rising, setting and culmination <BR>for ")) +
                        e.Ort.Name + "</B>");
    zeilen.AusgabeZeile(zeiten);
    zeilen.AusgabeZeile("");

    const bool deutlich = e.Ereigniszeichen == werte::Ereigniszeichen::Deutlich;
    const bool daemmerungs_paar =
        ZeigtDaemmerungsPaar(astro::Koerper::Sonne, lauf.Objekt(astro::Koerper::Sonne).optionen);
    const bool koerper_gezeigt = ObjektDurchlauf(lauf, zeilen, tafel);
    if (deutlich) zeilen.AusgabeZeile(LegendeKoerper(sprache, daemmerungs_paar));
    if (tafeln)
        tafeln->TafelBeginnen(HtmlTafelart::Daemmerung,
                              {text::Wort(sprache, "Anfang und Ende der D\xE4mmerung", "Beginning and end of twilight")});
    DaemmerungsTabelle(lauf, zeilen, tafel, !koerper_gezeigt);
    if (deutlich) zeilen.AusgabeZeile(LegendeDaemmerung(sprache));

    if (e.Tabelle) {
        // one zone for the whole table; across a change of zone the local time of day stays
        TafelBeginnen(tafel, settings::ZweiteTafel(e, erste.zone));
        tafel.daemm_tiefe = kDaemmTiefeZweiteTafel;
        if (formen) formen->TafelBeginnen(tafel);
        zeilen.AusgabeZeile("<HR>");
        // "in einer Woche" is chosen by the rounded value, the number shown is DeltaTab itself.
        const std::string spaeter =
            astro::RundeGerade(e.DeltaTab) == kEineWoche
                ? std::string(text::Wort(sprache, "in einer Woche", "in one week"))
                : "in " + text::ZahlText(e.DeltaTab, 1, -3) + text::Wort(sprache, " Tagen", " days");
        const std::string datum = WochentagUndDatum(tafel, sprache);
        if (tafeln) tafeln->TafelBeginnen(HtmlTafelart::Objekte, {spaeter + " (" + datum + ")"});
        zeilen.AusgabeZeile("<B>" + spaeter + "</B> (" + datum + "):");
        zeilen.AusgabeZeile("");
        ObjektDurchlauf(lauf, zeilen, tafel);
        if (deutlich) zeilen.AusgabeZeile(LegendeKoerper(sprache, daemmerungs_paar));
    }
    return SeiteBeenden(lauf, bericht, tafeln, formen, werte);
}

}  // namespace

settings::Geladen EinstellungenLesen(const std::string& ini_name, bool ausdruecklich, const platform::Uhrzeit& jetzt) {
    settings::Geladen g = settings::EinstellungenLaden(ini_name, jetzt, ausdruecklich);
    // what in the INI could not be used, before anything is written
    for (const std::string& w : g.warnungen) platform::Nachricht(w);
    if (g.weitere_warnungen > 0) platform::Nachricht(settings::WeitereWarnungenText(g.weitere_warnungen));
    return g;
}

std::vector<std::string> FragenOhneAntwort(const settings::EinstellungsSatz& e) {
    std::vector<std::string> fragen;
    if (e.AequinTag) return fragen;
    const auto melden = [&](const std::string& sektion, std::string_view was_de, std::string_view was_en) {
        fragen.push_back("[" + sektion + "] StdwDe = 1" +
                         std::string(platform::Text(" ohne AequinTag = 1: der Lauf fragt, ob er weiterrechnen soll; "
                                                    "ohne Terminal (cron) fehlen ",
                                                    " without AequinTag = 1: a run asks whether to go on; without "
                                                    "a terminal (cron) ")) +
                         std::string(platform::Text(was_de, was_en)));
    };
    for (const astro::Koerper k : astro::kKoerper) {
        const astro::KoerperDaten& d = astro::Daten(k);
        const settings::ObjektEinstellungen& oe = e.Objekte[settings::ObjektPlatz(d.koerper)];
        if (!d.im_objektdurchlauf || !oe.optionen.ObjDarstell || !oe.optionen.StdwDe) continue;
        if (d.ort == astro::Ortsart::Bahn && e.Komet.status != settings::KometStatus::Brauchbar) continue;
        melden(std::string(settings::kSektionsVorsatz) + d.name, "die Zeilen dieses Abschnitts",
               "this section's lines are left out");
    }
    // (a period page's twilight block has columns of its own: the main section's do not apply)
    if (e.Optionen.StdwDe && e.Zeitraum.art == settings::Zeitraumart::Keiner)
        melden(settings::kHauptSektion, "die Zeilen der D\xC3\xA4mmerungstabelle",
               "the twilight table's lines are left out");
    return fragen;
}

void FehlerMelden(const settings::IniFehler& fehler) {
    if (!fehler.verweigert.empty()) {
        platform::EingabeOeffnung o;
        o.ergebnis = platform::EingabeOeffnung::Ergebnis::Verweigert;
        platform::Nachricht(platform::EingabeFehlerText(fehler.verweigert, o));
        return;
    }
    platform::Nachricht(fehler.meldung);
}

void AbbrechenBeiFehler(const platform::DateiStatus& status) {
    if (!status.ok()) platform::LaufAbbrechen(status.meldung);
}

void Berichtschreiber::Erzeugen(const std::string& name, const std::vector<std::string>& eingaben) {
    AbbrechenBeiFehler(ausgabe_.Erzeugen(name, eingaben));
}

void Berichtschreiber::Schliessen(const std::vector<std::unique_ptr<platform::AusgabeDatei>>& daten) {
    std::vector<platform::AusgabeDatei*> dateien;
    dateien.reserve(daten.size() + 1);
    for (const std::unique_ptr<platform::AusgabeDatei>& d : daten) dateien.push_back(d.get());
    dateien.push_back(&ausgabe_);
    AbbrechenBeiFehler(platform::AusgabeDatei::AlleSchliessen(dateien));
}

Laufkontext::Laufkontext(const platform::Uhrzeit& jetzt, settings::EinstellungsSatz e)
    : uhr(jetzt), einstellungen(std::move(e)), suche(&lines::StandardSuche()) {
    const settings::EinstellungsSatz& s = einstellungen;
    if (s.Genauigkeit == settings::GenauigkeitsStufe::Hoch) {
        genau = std::make_unique<lines::GenauRechnung>();
        suche = genau.get();
    }
    // A body of orbital elements gets the orbit of the INI section of its
    // name: the comet entry's ([Komet]), when its elements are usable.
    if (s.Komet.status != settings::KometStatus::Brauchbar) return;
    for (const astro::Koerper k : astro::kKoerper) {
        const astro::KoerperDaten& d = astro::Daten(k);
        if (d.ort != astro::Ortsart::Bahn || std::string_view(d.name) != settings::kKometSektion) continue;
        umlaufbahnen_[astro::KoerperIndex(k)] = s.Komet.bahn;
        if (genau) genau->BahnSetzen(k, s.Komet.bahn);
    }
}

const astro::Bahn* Laufkontext::Umlaufbahn(astro::Koerper koerper) const {
    const std::optional<astro::Bahn>& b = umlaufbahnen_[astro::KoerperIndex(koerper)];
    return b ? &*b : nullptr;
}

const settings::ObjektEinstellungen& Laufkontext::Objekt(astro::Koerper koerper) const {
    return einstellungen.Objekte.at(settings::ObjektPlatz(koerper));
}

void Berichtschreiber::AusgabeZeile(const std::string& zeile) {
    if (art_ == Art::Verworfen) return;
    if (art_ == Art::Roh) {
        // (an HTML line is UTF-8 already: written as it is)
        if (!echo_ && platform::BerichtIstUtf8(zeile)) {
            AbbrechenBeiFehler(ausgabe_.ZeileSchreiben(zeile));
            return;
        }
        const std::string s = platform::BerichtNachUtf8(zeile);
        if (echo_) {
            platform::EchoText(s);
            platform::EchoText("\n");
        }
        AbbrechenBeiFehler(ausgabe_.ZeileSchreiben(s));
        return;
    }
    if (utf8_) {
        // UTF-8 already: the echo shows it as it is
        std::string s;
        platform::Utf8Entitaeten entitaeten;
        entitaeten.Anhaengen(s, platform::BerichtNachUtf8(zeile));
        entitaeten.Ende(s);
        if (echo_) {
            platform::EchoText(s);
            platform::EchoText("\n");
        }
        AbbrechenBeiFehler(ausgabe_.ZeileSchreiben(s));
        return;
    }
    const std::string s = EntitaetenErsetzen(zeile);
    if (echo_) platform::EchoZeile(s);
    AbbrechenBeiFehler(ausgabe_.ZeileSchreiben(s));
}

void Berichtschreiber::AusgabeTeil(std::string_view teil) {
    if (art_ == Art::Verworfen) return;
    if (art_ == Art::Roh) {
        if (echo_) platform::EchoText(teil);
        AbbrechenBeiFehler(ausgabe_.Schreiben(teil));
        return;
    }
    std::string s;
    if (utf8_) utf8_entitaeten_.Anhaengen(s, teil);
    else platform::EntitaetenAnhaengen(s, teil);
    if (echo_) {
        if (utf8_) platform::EchoText(s);
        else platform::EchoTeil(s);
    }
    AbbrechenBeiFehler(ausgabe_.Schreiben(s));
}

void Berichtschreiber::AusgabeZeilenEnde() {
    if (art_ == Art::Verworfen) return;
    if (utf8_ && art_ == Art::Entitaeten) {
        std::string rest;
        utf8_entitaeten_.Ende(rest);
        if (!rest.empty()) {
            if (echo_) platform::EchoText(rest);
            AbbrechenBeiFehler(ausgabe_.Schreiben(rest));
        }
    }
    if (echo_) platform::EchoTeil("\n");
    AbbrechenBeiFehler(ausgabe_.ZeilenEnde());
}

int ProgrammLauf(const std::string& ini_name, bool ausdruecklich) {
    // the numeric library's domain messages go to the echo
    astro::MeldungssenkeSetzen(platform::EchoText);
    const platform::Uhrzeit jetzt = platform::UhrLesen();
    settings::Geladen g = EinstellungenLesen(ini_name, ausdruecklich, jetzt);
    if (!g.einstellungen) {
        // nothing is written: an earlier report stays as it is
        FehlerMelden(g.fehler);
        return 1;
    }
    // nobody to answer the hour angle's question (cron, a pipe): said before it is asked
    if (!::isatty(0) || !::isatty(2))
        for (const std::string& frage : FragenOhneAntwort(*g.einstellungen)) platform::Nachricht(frage);
    const Laufkontext lauf(jetzt, std::move(*g.einstellungen));
    return BerichtSchreiben(lauf);
}

}  // namespace report
