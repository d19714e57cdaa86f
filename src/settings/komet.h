#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/bahn.h"
#include "platform/profil.h"

// The comet or minor planet of section [Komet]: which set of orbital elements
// its keys give, whether the set is usable, the one-line element format of
// the Minor Planet Center (key MPC) and the minor-planet line of its orbit
// database (key MPCORB), and the name the table shows.
//
// Keys: Name; a comet T (perihelion, JD TT), q [AU], e, i, Knoten, Perihel
// [deg], Aequinoktium (year, default 2000), H, K (default 4); a minor planet
// Epoche (JD TT), M [deg], a [AU], e (< 1), i, Knoten, Perihel, Aequinoktium,
// H, G (default 0.15); or MPC, one line of the comet format; or MPCORB, one
// line of MPCORB.DAT (epoch 0h TT of its packed date, J2000). Numbers follow
// the rule of LeseIniReal. A key with an empty value counts as absent.

namespace settings {

inline constexpr const char* kKometSektion = "Komet";

// The value text of a key of section [Komet] as LeseIniString gives it, or
// nullopt when the key is absent. Key names as written above ("T", "Knoten");
// the reader compares them without regard to case.
using KometWertLesen = std::function<std::optional<std::string>(const std::string& schluessel)>;

enum class KometStatus {
    KeineElemente,  // no element key at all (only a name, or nothing)
    Brauchbar,      // elements and orbit usable
    Unbrauchbar,    // elements given, but incomplete, contradictory or unreadable
};

// One warning for the user: the key, its value as read ("" for a missing
// key), what is wrong and what is done instead, in UTF-8, German or English
// by the locale (settings::Text); the section the key belongs to.
struct KometWarnung {
    std::string schluessel, wert, grund, statt;
    std::string sektion = kKometSektion;
};

struct KometEingabe {
    KometStatus status = KometStatus::KeineElemente;
    astro::BahnElemente elemente;  // the set used (valid when Brauchbar)
    astro::Bahn bahn;              // prepared from it (status Konvergiert when Brauchbar)
    // Name, converted from UTF-8 like every name of the settings and cut to 44
    // characters; when Name is empty and the elements are usable, the name of
    // the MPC or MPCORB line used, else "Komet"; otherwise empty (as without elements).
    std::string name;
    std::vector<KometWarnung> warnungen;  // in the order found; none when all is well
    std::string zeile;  // "MPC" or "MPCORB" when such a line gave the elements, else empty
};

// Reads the section through `wert`. The set: T and q give the comet set,
// Epoche, M and a the minor-planet set; when both are complete the comet set
// is used (with a warning); MPC only when neither is complete, MPCORB only
// when MPC is absent as well (a line not used: a warning). A set used
// must be complete (else a warning naming the first missing key) and
// consistent: e >= 0, q > 0, a > 0, e < 1 with a, every value a number, the
// equinox in 1000..3000 (else a warning naming the key); then Brauchbar.
// H, K or G that are no number: a warning, and no magnitude. The keys H and
// K or G, when given, take precedence over the line's fields.
KometEingabe KometLesen(const KometWertLesen& wert);
// KometLesen on section [Komet] of the snapshot, through LeseIniString.
KometEingabe KometAusIni(const platform::ProfilAbbild& a);

// The warnings as lines for the user, in the form of settings::WarnZeile:
// the INI file of the snapshot and the line of the key, or of its section for
// a key that is missing.
std::vector<std::string> KometWarnZeilen(const std::vector<KometWarnung>& warnungen,
                                         const platform::ProfilAbbild& abbild);

}  // namespace settings
