// Messages on standard error, end to end: the texts are UTF-8 and reach a
// UTF-8 locale as they are, any other locale in Windows-1252.

#include <gtest/gtest.h>

#include <string>

#include "e2e/lauf_hilfe.h"

namespace {

TEST(Meldungen, FrageNachDemGebiet) {
    const std::string text_utf8 =
        "Falsches \xC3\x84quinoktium:\n"
        "Der Stundenwinkel ist nur bei Rechnung\n"
        "mit dem \xC3\x84quinoktium des Tages genau!\n"
        "Trotzdem weiterrechnen?\n"
        "Antwort: Nein (kein Terminal)\n";
    std::string text_1252 = text_utf8;
    for (std::size_t p; (p = text_1252.find("\xC3\x84")) != std::string::npos;) text_1252.replace(p, 2, "\xC4");
    struct Fall { const char* gebiet; const std::string* fehler; };
    const Fall kFaelle[] = {{"de_DE.UTF-8", &text_utf8}, {"C.utf8", &text_utf8}, {"C", &text_1252},
                            {"de_DE.ISO-8859-1", &text_1252}};
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.gebiet);
        e2e::TempVerzeichnis dir;
        // the Sun's line asks once; nobody answers, so it is dropped
        dir.schreiben("zylmarek.ini", "[Jahrbucheinstellungen Sonne]\nStdwDe=1\n[Astronomieprogramm Einstellungen]\nEchoOutput=0\n");
        const e2e::Ergebnis e =
            e2e::Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LC_CTYPE=", std::string("LANG=") + f.gebiet});
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.fehler, *f.fehler);
    }
}

TEST(Meldungen, FalscherAufrufGibtDieHilfe) {
    e2e::TempVerzeichnis dir;
    const e2e::Ergebnis hilfe = e2e::Ausfuehren(dir.pfad(), {"--help"});
    const e2e::Ergebnis falsch = e2e::Ausfuehren(dir.pfad(), {"-x"});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.fehler, hilfe.aus);  // the same text, one line end at its end
}

}  // namespace
