// Messages on standard error, end to end: each begins with "zylmarek: ", the
// texts are UTF-8 and reach a UTF-8 locale as they are, any other locale in
// plain ASCII.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/lauf_hilfe.h"

namespace {

TEST(Meldungen, FrageNachDemGebiet) {
    // nobody can answer: said first, with what is left out
    const std::string kein_terminal =
        "zylmarek: [Jahrbucheinstellungen Sonne] StdwDe = 1 ohne AequinTag = 1: der Lauf fragt, ob er weiterrechnen "
        "soll; ohne Terminal (cron) fehlen die Zeilen dieses Abschnitts\n";
    const std::string text_utf8 = kein_terminal +
        "zylmarek: Falsches \xC3\x84quinoktium:\n"
        "Der Stundenwinkel ist nur bei Rechnung\n"
        "mit dem \xC3\x84quinoktium des Tages genau!\n"
        "Trotzdem weiterrechnen?\n"
        "zylmarek: Antwort: Nein (kein Terminal)\n";
    // the raw 0xC4 that once reached the C locale
    const std::string text_ascii = kein_terminal +
        "zylmarek: Falsches Aequinoktium:\n"
        "Der Stundenwinkel ist nur bei Rechnung\n"
        "mit dem Aequinoktium des Tages genau!\n"
        "Trotzdem weiterrechnen?\n"
        "zylmarek: Antwort: Nein (kein Terminal)\n";
    struct Fall { const char* gebiet; const std::string* fehler; };
    const Fall kFaelle[] = {{"de_DE.UTF-8", &text_utf8}, {"C.utf8", &text_utf8}, {"C", &text_ascii},
                            {"POSIX", &text_ascii}, {"de_DE.ISO-8859-1", &text_ascii}};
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
    // an English locale: the question in English
    e2e::TempVerzeichnis dir;
    dir.schreiben("zylmarek.ini", "[Jahrbucheinstellungen Sonne]\nStdwDe=1\n[Astronomieprogramm Einstellungen]\nEchoOutput=0\n");
    const e2e::Ergebnis e = e2e::Ausfuehren(dir.pfad(), {}, {"LC_ALL=", "LC_CTYPE=", "LANG=en_US.UTF-8"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.fehler.rfind("zylmarek: [Jahrbucheinstellungen Sonne] StdwDe = 1 without AequinTag = 1: a run asks "
                             "whether to go on; without a terminal (cron) this section's lines are left out\n"
                             "zylmarek: Wrong equinox:\nThe hour angle is exact only when computed\n"
                             "for the equinox of date!\nCompute it all the same?\n", 0),
              0u)
        << e.fehler;
}

// A wrong argument names itself, with a one-line usage, in the locale's
// language and character set; exit status 2 and nothing written.
TEST(Meldungen, FalscherAufruf) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* gebiet;
        const char* fehler;
    };
    const Fall kFaelle[] = {
        {{"-x"}, "de_DE.UTF-8",
         "zylmarek: unbekannte Option \xE2\x80\x9E-x\xE2\x80\x9C\n"
         "Aufruf: zylmarek [--check] [--ini DATEI] | --help | --version\n"},
        {{"-x"}, "C", "zylmarek: unbekannte Option \"-x\"\nAufruf: zylmarek [--check] [--ini DATEI] | --help | --version\n"},
        {{"--bogus"}, "en_GB.UTF-8",
         "zylmarek: unknown option \"--bogus\"\nusage: zylmarek [--check] [--ini FILE] | --help | --version\n"},
        {{"bericht.htm"}, "C.UTF-8",
         "zylmarek: unbekanntes Argument \xE2\x80\x9E" "bericht.htm\xE2\x80\x9C\n"
         "Aufruf: zylmarek [--check] [--ini DATEI] | --help | --version\n"},
        {{"--ini"}, "C", "zylmarek: --ini braucht einen Dateinamen\nAufruf: zylmarek [--check] [--ini DATEI] | --help | --version\n"},
        {{"--check", "-c"}, "en_US.UTF-8",
         "zylmarek: -c needs a file name\nusage: zylmarek [--check] [--ini FILE] | --help | --version\n"},
        // an option where the name belongs: the name was forgotten
        {{"--ini", "--check"}, "C",
         "zylmarek: --ini braucht einen Dateinamen, nicht die Option \"--check\"\n"
         "Aufruf: zylmarek [--check] [--ini DATEI] | --help | --version\n"},
        {{"--check", "-c", "-x"}, "en_US.UTF-8",
         "zylmarek: -c needs a file name, not the option \"-x\"\nusage: zylmarek [--check] [--ini FILE] | --help | --version\n"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.argumente[0] + " " + f.gebiet);
        e2e::TempVerzeichnis dir;
        const e2e::Ergebnis e =
            e2e::Ausfuehren(dir.pfad(), f.argumente, {"LC_ALL=", "LC_MESSAGES=", "LC_CTYPE=", std::string("LANG=") + f.gebiet});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_EQ(e.aus, "");
        EXPECT_TRUE(dir.eintraege().empty());
    }
}

}  // namespace
