#include "platform/dateien.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "settings/arbeitsverzeichnis.h"

namespace {

using platform::kKopierStueck;

// The lines a copy delivers, each line its pieces joined, and the largest piece.
struct Kopie {
    std::vector<std::string> zeilen;
    std::size_t groesstes_stueck = 0;
};

Kopie Kopieren(const std::string& name) {
    Kopie k;
    std::string zeile;
    platform::EingabeDatei datei;
    bool offen = false;
    EXPECT_TRUE(datei.Oeffnen(name, offen).ok());
    EXPECT_TRUE(offen);
    std::string warnung;
    EXPECT_TRUE(datei.ZeilenKopieren(
                         [&](std::string_view teil) {
                             EXPECT_FALSE(teil.empty());
                             k.groesstes_stueck = std::max(k.groesstes_stueck, teil.size());
                             zeile += teil;
                         },
                         [&] {
                             k.zeilen.push_back(zeile);
                             zeile.clear();
                         },
                         warnung)
                    .ok());
    EXPECT_EQ(warnung, "");
    EXPECT_TRUE(datei.Schliessen().ok());
    EXPECT_EQ(zeile, "") << "bytes after the last line end";
    return k;
}

// Lines as a text file gives them: split at LF, a CR before it (or at the very
// end) dropped, a last LF opens no line, an empty file is one empty line; the
// same wherever the pieces of 64 KiB end.
struct ZeilenFall {
    const char* was;
    std::string inhalt;
    std::vector<std::string> zeilen;
};

std::vector<ZeilenFall> ZeilenFaelle() {
    const std::string a(kKopierStueck - 1, 'a');  // a CR as the piece's last byte follows it
    return {
        {"empty file", "", {""}},
        {"one LF", "\n", {""}},
        {"last line without LF", "x\ny", {"x", "y"}},
        {"CR LF and a lone CR inside", "x\r\ny\rz\r\n", {"x", "y\rz"}},
        {"CR at the very end", "x\r", {"x"}},
        {"CR LF across the end of a piece", a + "\r\nb\n", {a, "b"}},
        {"CR at the end of a piece, no LF after it", a + "\rb\n", {a + "\rb"}},
        {"two CR across the end of a piece", a + "\r\r\n", {a + "\r"}},
        {"LF as the first byte of a piece", std::string(kKopierStueck, 'c') + "\nd", {std::string(kKopierStueck, 'c'), "d"}},
        {"a line of 3 pieces and a bit", std::string(3 * kKopierStueck + 5, 'e') + "\n\n", {std::string(3 * kKopierStueck + 5, 'e'), ""}},
    };
}

TEST(Dateien, ZeilenKopieren) {
    ArbeitsVerzeichnis verz;
    for (const ZeilenFall& f : ZeilenFaelle()) {
        SCOPED_TRACE(f.was);
        verz.Schreiben("t.txt", f.inhalt);
        const Kopie k = Kopieren("t.txt");
        EXPECT_EQ(k.zeilen, f.zeilen);
        EXPECT_LE(k.groesstes_stueck, kKopierStueck);
    }
}

// A file that grows while it is copied (the run's own log): only the bytes it
// had when it was opened.
TEST(Dateien, KopieBisZurGroesseBeimOeffnen) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("log", "eins\nzwei\n");
    platform::EingabeDatei datei;
    bool offen = false;
    ASSERT_TRUE(datei.Oeffnen("log", offen).ok() && offen);
    const int fd = ::open("log", O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    std::vector<std::string> zeilen(1);
    std::string warnung;
    EXPECT_TRUE(datei.ZeilenKopieren(
                         [&](std::string_view teil) {
                             zeilen.back() += teil;
                             ASSERT_EQ(::write(fd, "mehr\n", 5), 5);  // grows with every piece
                         },
                         [&] { zeilen.emplace_back(); }, warnung)
                    .ok());
    ::close(fd);
    zeilen.pop_back();
    EXPECT_EQ(zeilen, (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_EQ(warnung, "");
}

// A file that shrinks while it is copied: the lines up to where it ended, and
// a warning naming the file and both sizes.
TEST(Dateien, KopieEinerSchrumpfendenDatei) {
    ArbeitsVerzeichnis verz;
    std::string inhalt;
    while (inhalt.size() < 3 * kKopierStueck) inhalt += "eine Zeile\n";
    verz.Schreiben("kopf", inhalt);
    platform::EingabeDatei datei;
    bool offen = false;
    ASSERT_TRUE(datei.Oeffnen("kopf", offen).ok() && offen);
    std::size_t zeilen = 0;
    std::string warnung;
    EXPECT_TRUE(datei.ZeilenKopieren([&](std::string_view) { ASSERT_EQ(::truncate("kopf", 11), 0); },
                                     [&] { ++zeilen; }, warnung)
                    .ok());
    EXPECT_EQ(zeilen, kKopierStueck / 11 + 1);  // the first piece, its cut line closed
    EXPECT_EQ(warnung.rfind("kopf: ", 0), 0u) << warnung;
    EXPECT_NE(warnung.find(" (" + std::to_string(kKopierStueck) + " "), std::string::npos) << warnung;
    EXPECT_NE(warnung.find(" " + std::to_string(inhalt.size()) + " "), std::string::npos) << warnung;
}

// What counts as missing, and what as a file that is there.
TEST(Dateien, FehlendeEingabe) {
    ArbeitsVerzeichnis verz;
    verz.Schreiben("datei", "x\n");
    ::mkdir("verz", 0755);
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    ASSERT_EQ(::symlink("nirgends", "ins-leere"), 0);
    for (const char* name : {"", "fehlt", "datei/unter", "ins-leere", "verz", "fifo", "/dev/null"}) {
        SCOPED_TRACE(name);
        platform::EingabeDatei d;
        bool offen = true;
        EXPECT_TRUE(d.Oeffnen(name, offen).ok());
        EXPECT_FALSE(offen);
    }
    platform::EingabeDatei d;
    bool offen = false;
    EXPECT_TRUE(d.Oeffnen("datei", offen).ok());
    EXPECT_TRUE(offen);
}

TEST(Dateien, KonfigVerzeichnis) {
    ArbeitsVerzeichnis verz;
    struct Fall {
        const char *xdg, *home, *erwartet;  // nullptr: unset
    };
    const Fall faelle[] = {
        {"/x/konf", "/heim", "/x/konf"},
        {"konf", "/heim", "/heim/.config"},  // a relative XDG_CONFIG_HOME is not valid
        {"", "/heim", "/heim/.config"},
        {nullptr, "/heim", "/heim/.config"},
        {nullptr, nullptr, nullptr},
        {"", "", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.xdg ? f.xdg : "(unset)") + " " + (f.home ? f.home : "(unset)"));
        verz.Setzen("XDG_CONFIG_HOME", "");
        verz.Setzen("HOME", "");
        if (f.xdg) ::setenv("XDG_CONFIG_HOME", f.xdg, 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        if (f.home) ::setenv("HOME", f.home, 1);
        else ::unsetenv("HOME");
        const auto k = platform::KonfigVerzeichnis();
        if (f.erwartet) EXPECT_EQ(k, std::optional<std::string>(f.erwartet));
        else EXPECT_EQ(k, std::nullopt);
    }
}

}  // namespace

namespace {

std::string Inhalt(const std::string& name) {
    std::string s;
    platform::EingabeDatei datei;
    bool offen = false;
    EXPECT_TRUE(datei.Oeffnen(name, offen).ok());
    std::string warnung;
    EXPECT_TRUE(datei.ZeilenKopieren([&](std::string_view teil) { s += teil; }, [&] { s += '\n'; }, warnung).ok());
    return s;
}

// A whole text handed over keeps its place among the pieces written before
// and after it, and one larger than the buffer is written all the same.
TEST(Dateien, GanzerTextUnterStuecken) {
    ArbeitsVerzeichnis verz;
    const std::string gross(100 * 1024, 'x');
    struct Fall {
        const char* was;
        std::vector<std::string> stuecke;  // every odd one handed over whole
    };
    const Fall faelle[] = {
        {"a whole text alone", {"", "ganz\n"}},
        {"a piece before, a piece after", {"kopf\n", "mitte\n", "fuss\n"}},
        {"two whole texts", {"", "eins\n", "", "zwei\n"}},
        {"larger than the buffer", {"kopf\n", gross + "\n", "fuss\n"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        platform::AusgabeDatei datei;
        ASSERT_TRUE(datei.Erzeugen("aus.txt").ok());
        std::string erwartet;
        for (std::size_t i = 0; i < f.stuecke.size(); ++i) {
            erwartet += f.stuecke[i];
            if (i % 2 == 1) EXPECT_TRUE(datei.Schreiben(std::string(f.stuecke[i])).ok());
            else EXPECT_TRUE(datei.Schreiben(std::string_view(f.stuecke[i])).ok());
        }
        ASSERT_TRUE(datei.Schliessen().ok());
        EXPECT_EQ(Inhalt("aus.txt"), erwartet);
    }
}

}  // namespace
