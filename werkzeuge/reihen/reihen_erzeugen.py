#!/usr/bin/env python3
"""Writes src/astro/reihen_tafel.cpp: the precise mode's series, truncated.

The coefficients are those of libnova 0.16 as installed (its static archive,
libnova.a): VSOP87 (Bretagnon and Francou 1988) for Mercury to Neptune and the
Earth, heliocentric, ecliptic and equinox J2000, and ELP2000-82B (Chapront-
Touze and Chapront 1983, with the corrections of the constants to DE200/LE200
that libnova applies) for the Moon, and the IAU 1980 nutation (Meeus, table
22.A), kept whole. The data are read from the archive's
object files (readelf, objcopy); every term whose largest contribution over
1800..2200 lies below the bound of its series is left out:

  VSOP87  |A| tau^n r < bound [AU], tau = 0.2 Julian millennia, r the body's
          mean distance for L and B (an angle as a position), 1 for R (whose
          bound is the smaller one of the outer planets)
  ELP     |A| T^n < bound ["] for longitude and latitude, [km] for distance,
          T = 2 Julian centuries

The bounds below were chosen so that the truncated series stay within the
budget against the full ones (tests/astro/reihen_test.cpp measures that).

  werkzeuge/reihen/reihen_erzeugen.py [--voll] OUT.cpp [ARCHIV]

--voll keeps every term (the full series, to check the evaluation against
libnova itself). Run by hand; not part of a build.
"""
import math
import os
import struct
import subprocess
import sys
import tempfile

ARCHIV = '/usr/lib/x86_64-linux-gnu/libnova.a'

# name in libnova, mean distance [AU], bounds of L and B and of R [AU]: the
# direction's budget, and the distance cell's 1e-5 AU, which the outer
# planets' radius series would otherwise cross often
VSOP = [
    ('mercury', 0.387, 2.0e-8, 2.0e-8),
    ('venus', 0.723, 1.0e-8, 1.0e-8),
    ('earth', 1.0, 0.5e-8, 0.5e-8),
    ('mars', 1.524, 1.5e-8, 1.5e-8),
    ('jupiter', 5.203, 1.0e-7, 5.0e-8),
    ('saturn', 9.537, 2.0e-7, 1.0e-7),
    ('uranus', 19.19, 5.0e-7, 1.0e-7),
    ('neptune', 30.07, 1.0e-6, 1.0e-7),
]
TAU = 0.2
# ELP bounds: longitude ["], latitude ["], distance [km]
ELP_SCHRANKE = (0.004, 0.004, 0.004)
T_JHDT = 2.0


def objekt(name, tmp):
    """Symbols of .rodata (offset, size) and the section's bytes of one member."""
    subprocess.run(['ar', 'x', archiv, name], cwd=tmp, check=True)
    pfad = os.path.join(tmp, name)
    roh = pfad + '.rodata'
    subprocess.run(['objcopy', '-O', 'binary', '--only-section=.rodata', pfad, roh], check=True)
    idx = None
    for z in subprocess.run(['readelf', '-SW', pfad], capture_output=True, text=True, check=True).stdout.splitlines():
        z = z.strip()
        if z.startswith('[') and z[z.index(']') + 1:].split()[0:1] == ['.rodata']:
            idx = int(z[1:z.index(']')].strip())
    sym = {}
    for z in subprocess.run(['readelf', '-sW', pfad], capture_output=True, text=True, check=True).stdout.splitlines():
        f = z.split()
        if len(f) == 8 and f[3] == 'OBJECT' and f[6] == str(idx):
            sym[f[7]] = (int(f[1], 16), int(f[2], 0))
    return sym, open(roh, 'rb').read()


def tabelle(sym, daten, name, fmt):
    a, n = sym[name]
    g = struct.calcsize(fmt)
    assert n % g == 0, name
    return [struct.unpack_from(fmt, daten, a + i * g) for i in range(n // g)]


def zahl(x):
    return repr(float(x))


def main():
    global archiv
    args = sys.argv[1:]
    voll = '--voll' in args
    args = [a for a in args if a != '--voll']
    if not 1 <= len(args) <= 2:
        sys.exit(__doc__)
    aus = args[0]
    archiv = args[1] if len(args) > 1 else ARCHIV
    tmp = tempfile.mkdtemp()
    zeilen = []
    kopf = []

    # --- VSOP87
    zeilen.append('const VsopGlied kVsopGlieder[] = {')
    tafeln = []
    start = 0
    for name, r, schranke_lb, schranke_r in VSOP:
        sym, daten = objekt(name + '.o', tmp)
        anzahl = []
        voll_zahl = 0
        zeilen.append('    // %s' % name)
        for kname, mass, schranke in (('longitude_l', r, schranke_lb), ('latitude_b', r, schranke_lb),
                                      ('radius_r', 1.0, schranke_r)):
            reihe = []
            for n in range(6):
                # a body's series may end before the fifth power
                sname = '%s_%s%d' % (name, kname, n)
                glieder = tabelle(sym, daten, sname, '<3d') if sname in sym else []
                voll_zahl += len(glieder)
                behalten = [g for g in glieder if voll or abs(g[0]) * TAU ** n * mass >= schranke]
                for g in behalten:
                    zeilen.append('    {%s, %s, %s},' % tuple(zahl(x) for x in g))
                reihe.append(len(behalten))
            anzahl.append(reihe)
        summe = sum(sum(a) for a in anzahl)
        tafeln.append((name, start, anzahl))
        kopf.append('//   %-8s %5d of %5d terms' % (name, summe, voll_zahl))
        start += summe
    zeilen.append('};')
    zeilen.append('')
    zeilen.append('// in the order Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune')
    zeilen.append('const VsopTafel kVsopTafeln[8] = {')
    for name, s, anzahl in tafeln:
        zeilen.append('    {kVsopGlieder + %d, {%s}},' % (
            s, ', '.join('{%s}' % ', '.join(str(x) for x in a) for a in anzahl)))
    zeilen.append('};')
    zeilen.append('')

    # --- ELP2000-82B
    sym, daten = objekt('lunar.o', tmp)
    rad = 648000.0 / math.pi
    deg = math.pi / 180.0
    am = 0.074801329518
    alpha = 0.002571881335
    dtasm = 2.0 * alpha / (3.0 * am)
    w12 = 1732559343.73604 / rad
    preces = 5029.0966 / rad
    delnu = (0.55604 / rad) / w12
    dele = 0.01789 / rad
    delg = -0.08066 / rad
    delnp = (-0.06424 / rad) / w12
    delep = -0.12879 / rad
    dl = tabelle(sym, daten, 'del', '<5d')
    p = tabelle(sym, daten, 'p', '<2d')
    zeta = ((218.0 + 18.0 / 60.0 + 59.95571 / 3600.0) * deg, 1732559343.73604 / rad + preces)

    haupt = []
    haupt_anzahl = []
    haupt_voll = 0
    for c in range(3):
        glieder = tabelle(sym, daten, 'main_elp%d' % (c + 1), '<4i6d')
        haupt_voll += len(glieder)
        behalten = []
        for g in glieder:
            i, A, B = g[:4], g[4], g[5:]
            tgv = B[0] + dtasm * B[4]
            x = A + tgv * (delnp - am * delnu) + B[1] * delg + B[2] * dele + B[3] * delep
            if voll or abs(x) >= ELP_SCHRANKE[c]:
                behalten.append((i, x))
        haupt.extend(behalten)
        haupt_anzahl.append(len(behalten))

    # the perturbations: amplitude, phase [rad] and rate [rad per century], by
    # coordinate and power of T
    stoer = [[[] for n in range(3)] for c in range(3)]
    stoer_voll = 0

    def aufnehmen(c, n, A, y0, y1):
        nonlocal stoer_voll
        stoer_voll += 1
        if voll or abs(A) * T_JHDT ** n >= ELP_SCHRANKE[c]:
            # as a cosine: the phase less a quarter turn
            stoer[c][n].append((A, math.fmod(y0 - 0.5 * math.pi, 2.0 * math.pi), y1))

    def erde_art(name, c, n):
        for g in tabelle(sym, daten, name, '<5i4x3d'):
            iz, ilu, O, A = g[0], g[1:5], g[5], g[6]
            y = [O * deg if k == 0 else 0.0 for k in range(2)]
            for k in range(2):
                y[k] += iz * zeta[k] + sum(ilu[i] * dl[i][k] for i in range(4))
            aufnehmen(c, n, A, y[0], y[1])

    def planet_art(name, c, n, tafel1):
        for g in tabelle(sym, daten, name, '<11i4x3d'):
            ip, theta, O = g[:11], g[11], g[12]
            y = [theta * deg, 0.0]
            for k in range(2):
                if tafel1:
                    y[k] += ip[8] * dl[0][k] + ip[9] * dl[2][k] + ip[10] * dl[3][k]
                    y[k] += sum(ip[i] * p[i][k] for i in range(8))
                else:
                    y[k] += sum(ip[i + 7] * dl[i][k] for i in range(4))
                    y[k] += sum(ip[i] * p[i][k] for i in range(7))
            aufnehmen(c, n, O, y[0], y[1])

    for c in range(3):
        erde_art('earth_pert_elp%d' % (4 + c), c, 0)
        erde_art('earth_pert_elp%d' % (7 + c), c, 1)
        planet_art('plan_pert_elp%d' % (10 + c), c, 0, True)
        planet_art('plan_pert_elp%d' % (13 + c), c, 1, True)
        planet_art('plan_pert_elp%d' % (16 + c), c, 0, False)
        planet_art('plan_pert_elp%d' % (19 + c), c, 1, False)
        erde_art('tidal_effects_elp%d' % (22 + c), c, 0)
        erde_art('tidal_effects_elp%d' % (25 + c), c, 1)
        erde_art('moon_pert_elp%d' % (28 + c), c, 0)
        erde_art('rel_pert_elp%d' % (31 + c), c, 0)
        erde_art('plan_sol_pert_elp%d' % (34 + c), c, 2)

    zeilen.append('// the Delaunay arguments D, l\', l, F [rad, per century^k]')
    zeilen.append('const double kElpDelaunay[4][5] = {')
    for z in dl:
        zeilen.append('    {%s},' % ', '.join(zahl(x) for x in z))
    zeilen.append('};')
    zeilen.append('')
    zeilen.append('const ElpHauptglied kElpHaupt[] = {')
    for i, x in haupt:
        zeilen.append('    {{%d, %d, %d, %d}, %s},' % (i[0], i[1], i[2], i[3], zahl(x)))
    zeilen.append('};')
    zeilen.append('')
    zeilen.append('const ElpStoerglied kElpStoer[] = {')
    stoer_anzahl = []
    for c in range(3):
        reihe = []
        for n in range(3):
            for A, y0, y1 in stoer[c][n]:
                zeilen.append('    {%s, %s, %s},' % (zahl(A), zahl(y0), zahl(y1)))
            reihe.append(len(stoer[c][n]))
        stoer_anzahl.append(reihe)
    zeilen.append('};')
    zeilen.append('')
    zeilen.append('const ElpTafel kElpTafel = {kElpDelaunay, kElpHaupt, {%s}, kElpStoer, {%s}};' % (
        ', '.join(str(x) for x in haupt_anzahl),
        ', '.join('{%s}' % ', '.join(str(x) for x in r) for r in stoer_anzahl)))
    kopf.append('//   ELP main problem %d of %d terms, perturbations %d of %d' % (
        len(haupt), haupt_voll, sum(sum(r) for r in stoer_anzahl), stoer_voll))

    # --- the nutation, IAU 1980 (Meeus, table 22.A): never truncated
    sym, daten = objekt('nutation.o', tmp)
    argumente = tabelle(sym, daten, 'arguments', '<5d')
    koeffizienten = tabelle(sym, daten, 'coefficients', '<4d')
    zeilen.append('')
    zeilen.append('const NutationsGlied kNutationsGlieder[%d] = {' % len(argumente))
    for a, c in zip(argumente, koeffizienten):
        zeilen.append('    {{%d, %d, %d, %d, %d}, %s, %s, %s, %s},' % (
            tuple(int(x) for x in a) + tuple(zahl(x) for x in c)))
    zeilen.append('};')
    kopf.append('//   nutation %d terms' % len(argumente))

    with open(aus, 'w') as f:
        f.write('// The precise mode\'s series, %s: VSOP87 (Bretagnon and Francou 1988),\n' % (
            'in full' if voll else 'truncated'))
        f.write('// ELP2000-82B (Chapront-Touze and Chapront 1983) and the IAU 1980 nutation (whole),\n')
        f.write('// the coefficients of libnova 0.16.\n')
        f.write('// Written by werkzeuge/reihen/reihen_erzeugen.py (do not edit); bounds of the truncation\n')
        f.write('// there, its error in tests/astro/reihen_test.cpp.\n')
        f.write('\n'.join(kopf) + '\n\n')
        f.write('#include "astro/reihen.h"\n\nnamespace astro {\n\n// clang-format off\n')
        f.write('\n'.join(zeilen))
        f.write('\n// clang-format on\n\n}  // namespace astro\n')
    print('\n'.join(kopf), file=sys.stderr)


if __name__ == '__main__':
    main()
