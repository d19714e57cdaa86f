#include "report/lauf.h"

#include <cmath>
#include <string>

#include "astro/kalender.h"
#include "astro/numerik.h"
#include "platform/dateien.h"
#include "report/ausgabe.h"
#include "report/durchlauf.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "text/texte.h"

namespace report {

namespace {

using settings::Einstellungen;
using settings::kHauptSektion;

constexpr const char* kKontakt = "zylmarek@example.org";
constexpr const char* kStartMarke = "<!Start ZYLMAREK-Insertion ***************************>";
constexpr const char* kEndMarke = "<!End ZYLMAREK-Insertion ***************************>";

// Copies a start or end file line by line through the line writer, in pieces;
// a missing file is skipped without a word. An empty file gives one empty line.
void DateiKopieren(const std::string& name) {
    platform::EingabeDatei datei;
    if (!datei.Oeffnen(name)) return;
    datei.ZeilenKopieren(AusgabeTeil, AusgabeZeilenEnde);
    datei.Schliessen();
}

std::string WochentagUndDatum() {
    return text::WochentagText(Einstellungen.AktDatum, Einstellungen.Zeitzone) + " " +
           text::DatumText(Einstellungen.AktDatum, Einstellungen.Zeitzone);
}

void SommerzeitFallsVerlangt() {
    if (Einstellungen.AutoSommerzeit)
        astro::SommerzeitPruefen(Einstellungen.AktDatum, Einstellungen.BasisZeitzone,
                                 Einstellungen.Zeitzone);
}

}  // namespace

int ProgrammLauf() {
    Einstellungen.IniName = "zylmarek.ini";
    settings::EinstellungenLaden();

    const bool zweiter_block = Einstellungen.Tabelle;
    Einstellungen.Tabelle = false;

    EchoOutput = settings::LeseIniBool(kHauptSektion, "EchoOutput", true);
    const std::string ausgabefile = settings::LeseIniDateiname(kHauptSektion, "Ausgabefile", "ZylMarek.htm");
    AusgabeOeffnen(ausgabefile);

    const std::string startfile = settings::LeseIniDateiname(kHauptSektion, "Startfile", "Start.txt");
    AusgabeZeile(std::string("<!Created with ZylMarek.exe  v. 11.07.2004   by ") + kKontakt + ">");
    AusgabeZeile("<!Date " + text::DatumText(astro::JDJetzt(1.0f), 1.0f) + " >");
    DateiKopieren(startfile);

    AusgabeZeile(kStartMarke);
    AusgabeZeile("<PRE>");
    SommerzeitFallsVerlangt();
    AusgabeZeile("<B>Auf-, Unterg\xE4nge und Kulminationen <BR>f\xFCr " + Einstellungen.Ort.Name + "</B>");
    AusgabeZeile("am " + WochentagUndDatum() + ", Zeiten in " + text::ZeitzonenText(Einstellungen.Zeitzone, 1));
    AusgabeZeile("");

    ObjektDurchlauf();
    DaemmerungsTabelle();

    if (zweiter_block) {
        Einstellungen.Startdat = Einstellungen.Startdat + Einstellungen.DeltaTab;
        Einstellungen.AktDatum = Einstellungen.Startdat;
        SommerzeitFallsVerlangt();
        AusgabeZeile("<HR>");
        // "in einer Woche" is chosen by the rounded value, the number shown is DeltaTab itself.
        if (astro::RundeGerade(Einstellungen.DeltaTab) == 7.0L)
            AusgabeZeile("<B>in einer Woche</B> (" + WochentagUndDatum() + "):");
        else
            AusgabeZeile("<B>in " + text::ZahlText(Einstellungen.DeltaTab, 1, -3) + " Tagen</B> (" +
                         WochentagUndDatum() + "):");
        AusgabeZeile("");
        ObjektDurchlauf();
    }

    AusgabeZeile(kEndMarke);
    AusgabeZeile("</PRE>");
    DateiKopieren(settings::LeseIniDateiname(kHauptSektion, "Endfile", "End.txt"));
    AusgabeSchliessen();
    std::fflush(stdout);
    return 0;
}

}  // namespace report
