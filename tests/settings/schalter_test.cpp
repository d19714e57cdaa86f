#include "settings/spalten.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using settings::JahrbuchOptionen;

// Every field of the record is one switch of the list, under a key of its own.
TEST(Schalterliste, JedesFeldEinmal) {
    std::set<std::string> schluessel;
    JahrbuchOptionen gesehen{};
    for (const settings::Schalter& s : settings::Schalterliste()) {
        SCOPED_TRACE(s.schluessel);
        EXPECT_TRUE(schluessel.insert(s.schluessel).second);
        EXPECT_FALSE(gesehen.*s.feld) << "a field twice in the list";
        gesehen.*s.feld = true;
    }
    // distinct fields, as many as the record has (settings/spalten.cpp asserts the count)
    EXPECT_EQ(settings::Schalterliste().size(), sizeof(JahrbuchOptionen));
}

// Each switch alone turns on its own column and no other; ObjDarstell none.
TEST(Schalterliste, SpaltenwahlJeSchalter) {
    std::set<int> spalten;
    for (const settings::Schalter& s : settings::Schalterliste()) {
        SCOPED_TRACE(s.schluessel);
        JahrbuchOptionen o{};
        o.*s.feld = true;
        const werte::Spaltenwahl w = settings::SpaltenwahlVon(o);
        if (!s.spalte) {
            EXPECT_EQ(w, werte::Spaltenwahl{});
            continue;
        }
        EXPECT_EQ(w, werte::Spaltenwahl().Setzen(*s.spalte));
        EXPECT_TRUE(spalten.insert(static_cast<int>(*s.spalte)).second);
    }
    EXPECT_EQ(spalten.size(), static_cast<std::size_t>(werte::kSpaltenAnzahl));
}

}  // namespace
