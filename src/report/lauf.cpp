#include "report/lauf.h"

#include <cstdio>
#include <string>

#include "astro/kalender.h"
#include "astro/numerik.h"
#include "lines/komet.h"
#include "platform/dateien.h"
#include "platform/konsole.h"
#include "platform/nachricht.h"
#include "platform/zeichensatz.h"
#include "report/ausgabe.h"
#include "report/durchlauf.h"
#include "report/genauigkeit.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "settings/inipruefung.h"
#include "settings/zonenwahl.h"
#include "text/texte.h"
#include "text/zone.h"

namespace report {

namespace {

using settings::kHauptSektion;

constexpr const char* kKontakt = "zylmarek@example.org";
constexpr const char* kStartMarke = "<!Start ZYLMAREK-Insertion ***************************>";
constexpr const char* kEndMarke = "<!End ZYLMAREK-Insertion ***************************>";
// The date stamp reads the clock as local time of this zone and converts it
// back with the same zone [h].
constexpr float kDatumStempelZone = 1.0f;
constexpr long double kEineWoche = 7.0L;  // days: the second block's heading says "in einer Woche"

// Copies a start or end file line by line through the line writer, in pieces;
// a missing file is skipped without a word. An empty file gives one empty line.
void DateiKopieren(Lauf& lauf, const std::string& name) {
    platform::EingabeDatei datei;
    bool offen = false;
    AbbrechenBeiFehler(datei.Oeffnen(name, offen));
    if (!offen) return;
    std::string warnung;
    AbbrechenBeiFehler(datei.ZeilenKopieren([&](std::string_view teil) { lauf.AusgabeTeil(teil); },
                                            [&] { lauf.AusgabeZeilenEnde(); }, warnung));
    if (!warnung.empty()) platform::Nachricht(warnung);
    AbbrechenBeiFehler(datei.Schliessen());
}

std::string WochentagUndDatum(const Tafelzustand& t) {
    return text::WochentagText(t.akt_datum, t.zeitzone) + " " + text::DatumText(t.akt_datum, t.zeitzone);
}

void TafelBeginnen(Tafelzustand& t, const settings::Tafelbeginn& b) {
    t.akt_datum = b.datum;
    t.zeitzone = b.zone.zone;
    t.mez_namen = b.zone.mez_namen;
}

}  // namespace

void AbbrechenBeiFehler(const platform::DateiStatus& status) {
    if (!status.ok()) platform::LaufAbbrechen(status.meldung);
}

Lauf::Lauf() : Lauf(platform::UhrLesen()) {}

Lauf::Lauf(const platform::Uhrzeit& jetzt) : uhr(jetzt), tafel{}, suche(&lines::StandardSuche()) {
    settings::IniZustandBinden(&ini);
}

Lauf::~Lauf() { settings::IniZustandBinden(nullptr); }

void Lauf::AusgabeZeile(const std::string& zeile) {
    if (einstellungen.Utf8Bericht) {
        // UTF-8 already: the echo shows it as it is
        std::string s;
        platform::Utf8Entitaeten entitaeten;
        entitaeten.Anhaengen(s, platform::BerichtNachUtf8(zeile));
        entitaeten.Ende(s);
        if (echo_output) {
            platform::EchoText(s);
            platform::EchoText("\n");
        }
        AbbrechenBeiFehler(ausgabe.ZeileSchreiben(s));
        return;
    }
    const std::string s = EntitaetenErsetzen(zeile);
    if (echo_output) platform::EchoZeile(s);
    AbbrechenBeiFehler(ausgabe.ZeileSchreiben(s));
}

void Lauf::AusgabeTeil(std::string_view teil) {
    std::string s;
    if (einstellungen.Utf8Bericht) utf8_entitaeten.Anhaengen(s, teil);
    else platform::EntitaetenAnhaengen(s, teil);
    if (echo_output) {
        if (einstellungen.Utf8Bericht) platform::EchoText(s);
        else platform::EchoTeil(s);
    }
    AbbrechenBeiFehler(ausgabe.Schreiben(s));
}

void Lauf::AusgabeZeilenEnde() {
    if (einstellungen.Utf8Bericht) {
        std::string rest;
        utf8_entitaeten.Ende(rest);
        if (!rest.empty()) {
            if (echo_output) platform::EchoText(rest);
            AbbrechenBeiFehler(ausgabe.Schreiben(rest));
        }
    }
    if (echo_output) platform::EchoTeil("\n");
    AbbrechenBeiFehler(ausgabe.ZeilenEnde());
}

Lauf::Dateinamen Lauf::EinstellungenLesen() {
    einstellungen = settings::EinstellungenLaden(ini_name, uhr);
    for (const std::string& w : settings::KometWarnZeilen(einstellungen.Komet.warnungen)) platform::Nachricht(w);
    echo_output = settings::LeseIniBool(kHauptSektion, "EchoOutput", true);
    Dateinamen namen;
    namen.ausgabe = settings::LeseIniDateiname(kHauptSektion, "Ausgabefile", "ZylMarek.htm");
    namen.start = settings::LeseIniDateiname(kHauptSektion, "Startfile", "Start.txt");
    // what in the INI could not be used, before anything is written
    settings::IniPruefen();
    namen.ende = settings::LeseIniDateiname(kHauptSektion, "Endfile", "End.txt");
    return namen;
}

int Lauf::Ausfuehren() {
    // the numeric library's domain messages go to the echo
    astro::MeldungssenkeSetzen(platform::EchoText);
    const Dateinamen namen = EinstellungenLesen();
    const settings::EinstellungsSatz& e = einstellungen;
    if (e.Komet.status == settings::KometStatus::Brauchbar) komet = lines::KometOrtsquelle(e.Komet.bahn);
    tafel = Tafelzustand{e.AktDatum, e.Zeitzone, e.DaemmTiefe, e.AktPlanet};
    if (e.Genauigkeit == settings::GenauigkeitsStufe::Hoch) {
        genau = std::make_unique<lines::GenauRechnung>();
        if (e.Komet.status == settings::KometStatus::Brauchbar) genau->KometSetzen(e.Komet.bahn);
        suche = genau.get();
    }

    // the report must not replace what the run reads
    AbbrechenBeiFehler(ausgabe.Erzeugen(namen.ausgabe, {ini_name, settings::IniDatei, namen.start, namen.ende}));

    AusgabeZeile(std::string("<!Created with ZylMarek.exe  v. 11.07.2004   by ") + kKontakt + ">");
    AusgabeZeile("<!Date " + text::DatumText(settings::JDDerUhr(uhr, kDatumStempelZone), kDatumStempelZone) + " >");
    if (genau) AusgabeZeile(GenauigkeitsKommentar(e));
    DateiKopieren(*this, namen.start);

    AusgabeZeile(kStartMarke);
    AusgabeZeile("<PRE>");
    const settings::Tafelbeginn erste = settings::ErsteTafel(e);
    TafelBeginnen(tafel, erste);
    AusgabeZeile("<B>Auf-, Unterg\xE4nge und Kulminationen <BR>f\xFCr " + e.Ort.Name + "</B>");
    AusgabeZeile("am " + WochentagUndDatum(tafel) + ", Zeiten in " +
                 text::ZeitzonenText(tafel.zeitzone, 1, tafel.mez_namen));
    AusgabeZeile("");

    ObjektDurchlauf(*this);
    DaemmerungsTabelle(*this);

    if (e.Tabelle) {
        // one zone for the whole table; across a change of zone the local time of day stays
        TafelBeginnen(tafel, settings::ZweiteTafel(e, erste.zone));
        AusgabeZeile("<HR>");
        // "in einer Woche" is chosen by the rounded value, the number shown is DeltaTab itself.
        if (astro::RundeGerade(e.DeltaTab) == kEineWoche)
            AusgabeZeile("<B>in einer Woche</B> (" + WochentagUndDatum(tafel) + "):");
        else
            AusgabeZeile("<B>in " + text::ZahlText(e.DeltaTab, 1, -3) + " Tagen</B> (" + WochentagUndDatum(tafel) +
                         "):");
        AusgabeZeile("");
        ObjektDurchlauf(*this);
    }

    AusgabeZeile(kEndMarke);
    AusgabeZeile("</PRE>");
    DateiKopieren(*this, namen.ende);
    AbbrechenBeiFehler(ausgabe.Schliessen());
    std::fflush(stdout);
    return 0;
}

int ProgrammLauf(const std::string& ini_name) {
    Lauf lauf;
    lauf.ini_name = ini_name;
    return lauf.Ausfuehren();
}

}  // namespace report
