// What is built: towns with their buildings, fences and piers, the crypt stairs and the crypts
// below, the portals, authored walls, and the places the quests need.
#include <algorithm>
#include <cmath>

#include "forge/world/budowa_wewn.h"
#include "forge/world/obiekty.h"

namespace swiat {

using namespace obiekty;

namespace {
// One index names a direction in both arrays, clockwise from north, so (d + 1) % 4 is a quarter
// turn to the right. Direction 2 adds one row.
constexpr int kDr[4] = {-1, 0, 1, 0}; // N, E, S, W
constexpr int kDc[4] = {0, 1, 0, -1};
} // namespace

// Marks a square of 2 * promien + 1 cells a side, cut off at the map's edge. Radius 1 covers nine
// cells; objects already there stay.
void TBudowa::Zarezerwuj(const TPole& p, int promien) {
    for (int r = p.R - promien; r <= p.R + promien; ++r)
        for (int c = p.C - promien; c <= p.C + promien; ++c)
            if (NaMapie(r, c)) Flaga(rezerwa_, p.Mapa, r, c) = 1;
}

// Prepares a cell for something placed by hand: checks it, removes its object and reserves the
// ring around it. On a mistake it only reports and leaves the cell as it was; callers get no
// result and carry on.
void TBudowa::WolnePole(const TPole& p, const std::string& co) {
    const bool lad = p.Mapa == 0 ? WyspaPola(p.R, p.C) != 0 : swiat_->Obszar[1][IndeksPola(0, p.R, p.C)] != 0;
    if (!lad || Grunt(p.Mapa, p.R, p.C) == kGruntNieprzechodni) {
        Blad(co + " at " + Opis(p) + " is not on walkable land");
        return;
    }
    const std::uint8_t o = Obiekt(p.Mapa, p.R, p.C);
    // Only these objects count as a mistake. Anything else on the cell, such as a fence or a lamp,
    // is cleared below.
    if (o == kObiektDachLewy || o == kObiektDachSrodek || o == kObiektDachPrawy || o == kObiektSciana ||
        o == kObiektDrzwi || o == kObiektScianaKrypty || o == kObiektRuiny || o == kObiektDachPiekla ||
        o == kObiektScianaPiekla) {
        Blad(co + " at " + Opis(p) + " stands inside a building or a wall");
        return;
    }
    Obiekt(p.Mapa, p.R, p.C) = 0;
    Zarezerwuj(p, 1);
}

// Writes the lock as a trigger in the cell to the right of the entrance. The entrance's own
// trigger is not touched, and TRodzajZamka::Brak writes nothing.
void TBudowa::PolozZamek(const TPole& wejscie, const TZamek& zamek, const std::string& co) {
    if (zamek.Rodzaj == TRodzajZamka::Brak) return;
    int rodzaj = 0;
    switch (zamek.Rodzaj) {
    case TRodzajZamka::Wykonane:
        rodzaj = 124;
        break;
    case TRodzajZamka::Cele:
        // The goal number is part of the trigger kind: goal 2 gives 135.
        rodzaj = 133 + zamek.Cele;
        break;
    case TRodzajZamka::Przyjete:
        rodzaj = 139;
        break;
    case TRodzajZamka::Brak:
        break;
    }
    // Only the trigger layer has to be free here. In a house this cell is the right wall, which
    // lies in the object layer, so wall and lock share it.
    const int c = wejscie.C + 1;
    if (c > 255 || Wyzwalacz(wejscie.Mapa, wejscie.R, c) != 0) {
        Blad("the lock of " + co + " at " + Opis(wejscie) + " has no free cell to its right");
        return;
    }
    // Quests count from 1 in the sources and from 0 in the trigger, so quest 5 is stored as 4.
    Wyzwalacz(wejscie.Mapa, wejscie.R, c) =
        SlowoWyzwalacza(static_cast<std::uint8_t>(rodzaj), static_cast<std::uint8_t>(zamek.Zadanie - 1));
}

// Lays a house three cells wide and two high. (r, c) is its left wall, the roof lies in row r - 1
// and the entrance is at (r, c + 1).
void TBudowa::Dom(int m, int r, int c, int kraina, std::uint8_t rodzajWejscia, std::uint8_t wariant,
                  const TZamek& zamek) {
    const bool pieklo = kraina == 32;
    Obiekt(m, r - 1, c) = pieklo ? kObiektDachPiekla : kObiektDachLewy;
    Obiekt(m, r - 1, c + 1) = pieklo ? kObiektDachPiekla : kObiektDachSrodek;
    Obiekt(m, r - 1, c + 2) = pieklo ? kObiektDachPiekla : kObiektDachPrawy;
    Obiekt(m, r, c) = pieklo ? kObiektScianaPiekla : kObiektSciana;
    Obiekt(m, r, c + 2) = pieklo ? kObiektScianaPiekla : kObiektSciana;
    // Kind 0 is a house for show: a door object fills the entrance and there is no trigger or
    // lock.
    if (rodzajWejscia == 0) {
        Obiekt(m, r, c + 1) = kObiektDrzwi;
        return;
    }
    // A real entrance must be walkable for its trigger to be reached, so it holds no object, only
    // paving.
    Obiekt(m, r, c + 1) = 0;
    Grunt(m, r, c + 1) = kGruntBruk;
    Wyzwalacz(m, r, c + 1) = SlowoWyzwalacza(rodzajWejscia, wariant);
    RolaPola(m, r, c + 1) = TRolaPola::Budynek;
    PolozZamek({m, r, c + 1}, zamek, "a building");
}

void TBudowa::Miasta() {
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i) {
        // The town comes before its pier: Molo clears the objects on its way, so it opens a fence
        // that it has to cross.
        Miasto(static_cast<int>(i));
        Molo(static_cast<int>(i));
    }
}

// Works from the outside in: fence and ground, gates, houses, then furniture. A failed check
// returns early and keeps whatever has been laid so far.
void TBudowa::Miasto(int wyspa) {
    const TWyspa& wy = t_.Wyspy[Z(wyspa)];
    const TMiasto& mi = wy.Miasto;
    const TProstokat& pl = mi.Plac;
    TUkladMiasta& uklad = miasta_[Z(wyspa)];
    // Two rows of walk between the fence and the roofs of the houses above the square.
    const TProstokat T{pl.R0 - 5, pl.C0 - 2, pl.R1 + 2, pl.C1 + 2};
    // For a square in rows 100..108 and columns 50..64 this is rows 95..110 and columns 48..66.
    // The fence is row 95, the walk rows 96 and 97, the roofs row 98 and the house walls row 99.
    uklad.Teren = T;
    if (T.R0 < 1 || T.C0 < 1 || T.R1 > 254 || T.C1 > 254) {
        Blad("the town of " + wy.Id + " does not fit on the map");
        return;
    }
    // The whole area is checked before anything is laid, so a town that reaches the sea changes no
    // cell. Obszar holds the island's index plus one, as 0 means no island.
    for (int r = T.R0; r <= T.R1; ++r)
        for (int c = T.C0; c <= T.C1; ++c)
            if (WyspaPola(r, c) != wyspa + 1 || Grunt(0, r, c) == kGruntWoda) {
                Blad("the town of " + wy.Id + " reaches into the sea at " + Opis({0, r, c}));
                return;
            }
    const std::uint8_t drogaMiasta = GruntDrogi(wy.Kraina);
    for (int r = T.R0; r <= T.R1; ++r) {
        for (int c = T.C0; c <= T.C1; ++c) {
            const std::size_t ix = IndeksPola(0, r, c);
            rezerwa_[ix] = 1;
            const bool brzeg = r == T.R0 || r == T.R1 || c == T.C0 || c == T.C1;
            if (brzeg) {
                const bool poziomy = r == T.R0 || r == T.R1;
                // Regions 32 and 30 get one wall object on all sides. Elsewhere the corners count
                // as horizontal fence, because the row is tested first.
                Obiekt(0, r, c) = wy.Kraina == 32   ? kObiektMurPiekla
                                  : wy.Kraina == 30 ? kObiektMur
                                  : poziomy         ? kObiektPlotPoziomy
                                                    : kObiektPlotPionowy;
            } else {
                Grunt(0, r, c) = pl.Zawiera(r, c) ? kGruntBruk : drogaMiasta;
                droga_[ix] = 1;
                Obiekt(0, r, c) = 0;
            }
        }
    }
    // Gates in the middle of the bottom, left and right sides, and one at the top between houses.
    const int srodekC = (pl.C0 + pl.C1) / 2;
    const int srodekR = (pl.R0 + pl.R1) / 2;
    // Houses above the square start at C0 + 1 and repeat every four columns, so C0 + 4, C0 + 8 and
    // so on are the gaps between them. The loop takes the last gap not past the middle: with
    // columns 50..64 the middle is 57 and the gate stands at 54.
    int bramaGora = pl.C0 + 4;
    while (bramaGora + 4 <= srodekC)
        bramaGora += 4;
    const TPole bramy[4] = {{0, T.R1, srodekC}, {0, srodekR, T.C0}, {0, srodekR, T.C1}, {0, T.R0, bramaGora}};
    // The outward direction of each gate, in the same order as bramy: south, west, east, north.
    const int naZewnatrz[4] = {2, 3, 1, 0};
    for (int b = 0; b < 4; ++b) {
        const TPole& g = bramy[b];
        const int rr = g.R + kDr[naZewnatrz[b]], cc = g.C + kDc[naZewnatrz[b]];
        // A gate opens only onto dry land of the same island; otherwise that side of the fence
        // stays closed.
        if (!NaMapie(rr, cc) || WyspaPola(rr, cc) != wyspa + 1 || Grunt(0, rr, cc) == kGruntWoda) continue;
        Obiekt(0, g.R, g.C) = 0;
        Grunt(0, g.R, g.C) = drogaMiasta;
        droga_[IndeksPola(0, g.R, g.C)] = 1;
        uklad.Bramy.push_back(g);
        // The road network gets the cell outside the gate, so roads come up to the fence from
        // without.
        wezly_[Z(wyspa)].push_back({rr, cc});
    }
    if (uklad.Bramy.empty()) Blad("the town of " + wy.Id + " has no gate to the land around it");

    // House slots: a row above the square, and a row across its middle when it is tall enough.
    struct TMiejsce {
        int R, C;
    };
    std::vector<TMiejsce> miejsca;
    // Each slot is the left wall of a house. With columns 50..64 the slots start at 51, 55 and 59,
    // which leaves a free column between houses and at both ends.
    for (int c = pl.C0 + 1; c + 2 <= pl.C1 - 1; c += 4)
        miejsca.push_back({pl.R0 - 1, c});
    // The second row has its walls at R0 + 4, so its roofs lie at R0 + 3 and its doorsteps at R0 +
    // 5, all inside the square.
    if (pl.Wysokosc() >= 9)
        for (int c = pl.C0 + 3; c + 2 <= pl.C1 - 3; c += 4)
            miejsca.push_back({pl.R0 + 4, c});
    // When the slots do not suffice, no house is built at all, though the fence and the gates
    // already stand.
    if (mi.Budynki.size() + Z(mi.DomyOzdobne) > miejsca.size()) {
        Blad("the square of " + wy.Id + " has room for " + std::to_string(miejsca.size()) + " houses, not " +
             std::to_string(mi.Budynki.size() + Z(mi.DomyOzdobne)));
        return;
    }
    // Both loops share this counter: real buildings take the first slots and the houses for show
    // those that are left.
    std::size_t n = 0;
    for (const TBudynek& b : mi.Budynki) {
        const TMiejsce& m = miejsca[n++];
        Dom(0, m.R, m.C, wy.Kraina, static_cast<std::uint8_t>(b.Rodzaj), static_cast<std::uint8_t>(b.Wariant),
            b.Zamek);
        uklad.PrzedDrzwiami.push_back({0, m.R + 1, m.C + 1});
    }
    for (int d = 0; d < mi.DomyOzdobne; ++d) {
        const TMiejsce& m = miejsca[n++];
        Dom(0, m.R, m.C, wy.Kraina, 0, 0, TZamek{});
    }
    for (const TPole& p : uklad.PrzedDrzwiami)
        osoba_[IndeksPola(0, p.R, p.C)] = 1; // nobody stands in a doorway

    // The square's furniture: a well, lamps, stalls, flowers behind the houses.
    const auto postaw = [&](int r, int c, std::uint8_t o) {
        if (!NaMapie(r, c) || osoba_[IndeksPola(0, r, c)] || Wyzwalacz(0, r, c) != 0) return;
        // Keeps the doorstep's four side neighbours free as well, so that furniture cannot crowd
        // an entrance. Diagonal neighbours may be used.
        for (const TPole& p : uklad.PrzedDrzwiami)
            if (std::abs(p.R - r) + std::abs(p.C - c) <= 1) return;
        PostawBezpiecznie(0, r, c, o);
    };
    if (pl.Wysokosc() >= 7) postaw(pl.R1 - 1, srodekC, kObiektStudnia);
    postaw(pl.R1, pl.C0, kObiektLatarnia);
    postaw(pl.R1, pl.C1, kObiektLatarnia);
    postaw(pl.R0, pl.C0, kObiektLatarnia);
    postaw(pl.R0, pl.C1, kObiektLatarnia);
    if (pl.Szerokosc() >= 14) {
        postaw(pl.R1 - 1, pl.C0 + 2, kObiektStragan);
        postaw(pl.R1 - 1, pl.C1 - 2, kObiektStragan);
        postaw(pl.R1, pl.C0 + 3, kObiektBeczki);
    }
    // Flowers in the corners of the walk behind the houses, out of everyone's way.
    postaw(T.R0 + 1, T.C0 + 1, wy.Kraina == 32 ? kObiektKosci : kObiektKwiaty);
    postaw(T.R0 + 1, T.C1 - 1, wy.Kraina == 32 ? kObiektKosci : kObiektKwiaty);
    postaw(T.R1 - 1, T.C0 + 1, kObiektBeczki);
    postaw(T.R1 - 1, T.C1 - 1, kObiektKwiaty);
}

// Lays a road from the harbour cell in direction KierunekMola until it meets water, then a pier of
// up to four planks with the exit on it.
void TBudowa::Molo(int wyspa) {
    const TWyspa& wy = t_.Wyspy[Z(wyspa)];
    const TMiasto& mi = wy.Miasto;
    TPole p = mi.Przystan;
    const int d = mi.KierunekMola;
    if (WyspaPola(p.R, p.C) != wyspa + 1 || Grunt(0, p.R, p.C) == kGruntWoda) {
        Blad("the harbour of " + wy.Id + " at " + Opis(p) + " is not on its island");
        return;
    }
    wezly_[Z(wyspa)].push_back({p.R, p.C});
    // Walk to the water, then build four planks out over it.
    int kroki = 0;
    // The walk ends at water, at the map's edge or after 40 cells. The test after the loop tells
    // success from the other two.
    while (kroki < 40 && NaMapie(p.R, p.C) && Grunt(0, p.R, p.C) != kGruntWoda) {
        rezerwa_[IndeksPola(0, p.R, p.C)] = 1;
        // Land that is not yet road becomes road, shallows become planks, and ground that is
        // already road or paving keeps its look.
        if (!droga_[IndeksPola(0, p.R, p.C)] && Grunt(0, p.R, p.C) != kGruntPlycizna) {
            Grunt(0, p.R, p.C) = GruntDrogi(wy.Kraina);
            droga_[IndeksPola(0, p.R, p.C)] = 1;
        } else if (Grunt(0, p.R, p.C) == kGruntPlycizna) {
            Grunt(0, p.R, p.C) = kGruntPomost;
        }
        Obiekt(0, p.R, p.C) = 0;
        p.R += kDr[d];
        p.C += kDc[d];
        ++kroki;
    }
    if (!NaMapie(p.R, p.C) || Grunt(0, p.R, p.C) != kGruntWoda) {
        Blad("the harbour of " + wy.Id + " finds no sea in its direction");
        return;
    }
    miasta_[Z(wyspa)].Molo = p;
    TPole koniec = p;
    for (int k = 0; k < 4; ++k) {
        // The pier stops short at an inland lake or near the edge, so it may have fewer than four
        // planks. The margin also keeps the boat and the post on the map.
        if (!NaMapie(p.R, p.C) || p.R < 3 || p.R > 252 || p.C < 3 || p.C > 252 ||
            jezioro_[IndeksPola(0, p.R, p.C)])
            break;
        Grunt(0, p.R, p.C) = kGruntPomost;
        Obiekt(0, p.R, p.C) = 0;
        // The plank joins the island, so WyspaPola answers with this island for it instead of sea.
        swiat_->Obszar[0][IndeksPola(0, p.R, p.C)] = static_cast<std::uint8_t>(wyspa + 1);
        rezerwa_[IndeksPola(0, p.R, p.C)] = 1;
        droga_[IndeksPola(0, p.R, p.C)] = 1;
        // The exit lies on the second plank; the first stays free of triggers as the way onto the
        // pier.
        if (k == 1) {
            Wyzwalacz(0, p.R, p.C) =
                SlowoWyzwalacza(kWyzwalaczWyjscie, static_cast<std::uint8_t>(mi.Transporter));
            RolaPola(0, p.R, p.C) = TRolaPola::Wyjscie;
        }
        // p moves on past the pier, so the last plank laid is remembered here.
        koniec = p;
        p.R += kDr[d];
        p.C += kDc[d];
    }
    // A boat on one side of the pier's end, mooring posts on the other.
    const int bok = (d + 1) % 4;
    // A pier running south (d = 2) gets bok = 3, which puts the boat to its west and the post to
    // its east.
    const TPole lodz{0, koniec.R + kDr[bok], koniec.C + kDc[bok]};
    const TPole pal{0, koniec.R - kDr[bok], koniec.C - kDc[bok]};
    if (NaMapie(lodz.R, lodz.C) && Grunt(0, lodz.R, lodz.C) == kGruntWoda)
        Obiekt(0, lodz.R, lodz.C) = kObiektLodz;
    if (NaMapie(pal.R, pal.C) && Grunt(0, pal.R, pal.C) == kGruntWoda) Obiekt(0, pal.R, pal.C) = kObiektPal;
}

// Builds the surface end of each crypt's stairs; Krypty later puts the other end at the same row
// and column of map 1.
void TBudowa::WejsciaKrypt() {
    for (std::size_t k = 0; k < t_.Krypty.size(); ++k) {
        const TKrypta& kr = t_.Krypty[k];
        const int wyspa = IndeksWyspy(kr.Wyspa);
        if (wyspa < 0) {
            Blad("crypt " + kr.Id + " lies under an unknown island \"" + kr.Wyspa + "\"");
            continue;
        }
        const int kraina = KrainaWyspy(wyspa);
        for (const TWejscieKrypty& we : kr.Wejscia) {
            const TPole& p = we.Pole;
            // The cell below must belong to the island too, since it is the only open side of the
            // ruin. The limits keep the ruin, the reserved cells and the row of graves at R + 2
            // within the map's rows.
            if (p.R < 2 || p.R > 252 || p.C < 2 || p.C > 252 || WyspaPola(p.R, p.C) != wyspa + 1 ||
                WyspaPola(p.R + 1, p.C) != wyspa + 1) {
                Blad("crypt " + kr.Id + ": its stairs at " + Opis(p) + " are not on island " + kr.Wyspa);
                continue;
            }
            Grunt(0, p.R, p.C) = kGruntSchodyWDol;
            Obiekt(0, p.R, p.C) = 0;
            // Ruins close the stairs above and on both sides, so they can be entered only from
            // below.
            for (int dc = -1; dc <= 1; ++dc)
                Obiekt(0, p.R - 1, p.C + dc) = kObiektRuiny;
            Obiekt(0, p.R, p.C - 1) = kObiektRuiny;
            Obiekt(0, p.R, p.C + 1) = kObiektRuiny;
            // Water in front of the stairs would shut them off, so that cell is turned into road
            // ground.
            if (Grunt(0, p.R + 1, p.C) == kGruntWoda) Grunt(0, p.R + 1, p.C) = GruntDrogi(kraina);
            Obiekt(0, p.R + 1, p.C) = 0;
            Zarezerwuj(p, 1);
            Zarezerwuj({0, p.R + 1, p.C}, 1);
            // Regions 27..32 are stored as 0..5, so region 30 gives 3. Krypty writes the same word
            // on the lower stairs.
            Wyzwalacz(0, p.R, p.C) = SlowoWyzwalacza(7, static_cast<std::uint8_t>(kraina - 27));
            RolaPola(0, p.R, p.C) = TRolaPola::Krypta;
            PolozZamek(p, we.Zamek, "crypt " + kr.Id);
            wezly_[Z(wyspa)].push_back({p.R + 1, p.C});
            // A small graveyard in front of the ruin.
            for (const auto& [dr, dc] :
                 {std::pair{1, -2}, std::pair{1, 2}, std::pair{2, -3}, std::pair{2, 3}})
                if (NaMapie(p.R + dr, p.C + dc) && !droga_[IndeksPola(0, p.R + dr, p.C + dc)] &&
                    Wyzwalacz(0, p.R + dr, p.C + dc) == 0 && Grunt(0, p.R + dr, p.C + dc) != kGruntWoda)
                    PostawBezpiecznie(0, p.R + dr, p.C + dc, kObiektNagrobek);
        }
    }
}

// Returns false, with the map unchanged, when both ways round cross stairs. From (10, 10) to (12,
// 13) the first try turns at (10, 13) and the second at (12, 10).
bool TBudowa::Korytarz(int k, int r0, int c0, int r1, int c1, std::uint8_t grunt) {
    // An L-shaped corridor: along the row first, or down the column first when that way would run
    // through the stairs of an entrance (stairs end corridors, they never lie on one).
    for (int proba = 0; proba < 2; ++proba) {
        // The whole path is collected before anything is dug, so a rejected try leaves no trace.
        // Its end cells are tested too, which is why callers start below the stairs and not on
        // them.
        std::vector<std::pair<int, int>> droga;
        int r = r0, c = c0;
        droga.push_back({r, c});
        const auto wiersz = [&] {
            while (c != c1) {
                c += c1 > c ? 1 : -1;
                droga.push_back({r, c});
            }
        };
        const auto kolumna = [&] {
            while (r != r1) {
                r += r1 > r ? 1 : -1;
                droga.push_back({r, c});
            }
        };
        if (proba == 0) {
            wiersz();
            kolumna();
        } else {
            kolumna();
            wiersz();
        }
        bool schody = false;
        for (const auto& [rr, cc] : droga)
            schody = schody || Grunt(1, rr, cc) == kGruntSchodyWGore;
        if (schody) continue;
        for (const auto& [rr, cc] : droga) {
            if (rr < 2 || rr > 253 || cc < 2 || cc > 253) continue;
            const std::size_t ix = IndeksPola(0, rr, cc);
            // Floor that already belongs to a crypt keeps its ground and gets no reservation, so a
            // corridor does not show inside a hall.
            if (swiat_->Obszar[1][ix] != 0) continue;
            Grunt(1, rr, cc) = grunt;
            swiat_->Obszar[1][ix] = static_cast<std::uint8_t>(k + 1);
            rezerwa_[IndeksPola(1, rr, cc)] = 1;
        }
        return true;
    }
    return false;
}

// Digs one crypt at a time: stairs, halls, corridors, walls, furniture. Walls need the finished
// floor plan and furniture needs the corridors' reservations, so the order matters. Obszar[1]
// holds the crypt's index plus one, with 0 for rock.
void TBudowa::Krypty() {
    for (std::size_t k = 0; k < t_.Krypty.size(); ++k) {
        const TKrypta& kr = t_.Krypty[k];
        const auto id = static_cast<std::uint8_t>(k + 1);
        const int wyspa = IndeksWyspy(kr.Wyspa);
        // A crypt on an unknown island, already reported by WejsciaKrypt, falls back to region 27
        // so that its trigger still gets a valid index.
        const int kraina = wyspa >= 0 ? KrainaWyspy(wyspa) : 27;
        std::vector<std::uint8_t>& obszar = swiat_->Obszar[1];
        // The stairs first, so that no corridor runs through them.
        for (const TWejscieKrypty& we : kr.Wejscia) {
            const TPole& p = we.Pole;
            // Row 251 is the last that fits, because the passage below the stairs reaches R + 2 =
            // 253, the last row Korytarz digs. The loop over the entrances further down repeats
            // this test and so skips the same stairs.
            if (p.R < 2 || p.R > 251 || p.C < 2 || p.C > 253) continue;
            if (obszar[IndeksPola(0, p.R, p.C)] != 0)
                Blad("crypt " + kr.Id + ": its stairs at " + Opis({1, p.R, p.C}) + " fall on another crypt");
            Grunt(1, p.R, p.C) = kGruntSchodyWGore;
            obszar[IndeksPola(0, p.R, p.C)] = id;
            rezerwa_[IndeksPola(1, p.R, p.C)] = 1;
        }
        // Halls: dressed stone, every third one a raw cave.
        for (std::size_t s = 0; s < kr.Sale.size(); ++s) {
            const TProstokat& h = kr.Sale[s];
            const std::uint8_t g = s % 3 == 2 ? kGruntJaskinia : kGruntKrypta;
            // Halls are cut to 2..253, which leaves rock around them for the walls.
            for (int r = std::max(2, h.R0); r <= std::min(253, h.R1); ++r)
                for (int c = std::max(2, h.C0); c <= std::min(253, h.C1); ++c) {
                    if (Grunt(1, r, c) == kGruntSchodyWGore) {
                        Blad("crypt " + kr.Id + ": a hall covers the stairs at " + Opis({1, r, c}));
                        continue;
                    }
                    // An overlap is reported for each cell, and the hall then takes that cell
                    // over.
                    if (obszar[IndeksPola(0, r, c)] != 0 && obszar[IndeksPola(0, r, c)] != id)
                        Blad("crypt " + kr.Id + " overlaps another crypt at " + Opis({1, r, c}));
                    Grunt(1, r, c) = g;
                    obszar[IndeksPola(0, r, c)] = id;
                }
        }
        const auto srodek = [](const TProstokat& h) {
            return std::pair{(h.R0 + h.R1) / 2, (h.C0 + h.C1) / 2};
        };
        // Joining each hall to the one before links them all in a chain. The message counts halls
        // from 1, so s = 1 reads as hall 1 to hall 2.
        for (std::size_t s = 1; s < kr.Sale.size(); ++s) {
            const auto [ra, ca] = srodek(kr.Sale[s - 1]);
            const auto [rb, cb] = srodek(kr.Sale[s]);
            if (!Korytarz(static_cast<int>(k), ra, ca, rb, cb, kGruntKrypta))
                Blad("crypt " + kr.Id + ": no corridor from hall " + std::to_string(s) + " to hall " +
                     std::to_string(s + 1) + " misses the stairs");
        }
        // The way up stands on the same cell as the way down; the hero arrives below it, at the
        // end of a corridor that leads to the nearest hall.
        for (const TWejscieKrypty& we : kr.Wejscia) {
            const TPole& p = we.Pole;
            if (p.R < 2 || p.R > 251 || p.C < 2 || p.C > 253) continue;
            int najblizsza = 0;
            int odl = 1 << 30;
            for (std::size_t s = 0; s < kr.Sale.size(); ++s) {
                const auto [rs, cs] = srodek(kr.Sale[s]);
                // Distance is counted along rows and columns, as corridors run. Of equally near
                // halls the first is kept.
                const int d = std::abs(rs - p.R) + std::abs(cs - p.C);
                if (d < odl) {
                    odl = d;
                    najblizsza = static_cast<int>(s);
                }
            }
            const auto [rs, cs] = srodek(kr.Sale[Z(najblizsza)]);
            // Two cells straight down come first: stairs in row 20 get floor in rows 21 and 22,
            // and the corridor to the hall sets out from row 22, clear of the stairs.
            Korytarz(static_cast<int>(k), p.R + 1, p.C, p.R + 2, p.C, kGruntKrypta);
            if (!Korytarz(static_cast<int>(k), p.R + 2, p.C, rs, cs, kGruntKrypta))
                Blad("crypt " + kr.Id + ": the stairs at " + Opis({1, p.R, p.C}) +
                     " find no corridor to a hall");
            Wyzwalacz(1, p.R, p.C) = SlowoWyzwalacza(7, static_cast<std::uint8_t>(kraina - 27));
            RolaPola(1, p.R, p.C) = TRolaPola::Krypta;
            wejsciaKrypt_[k].push_back({1, p.R + 1, p.C});
        }
        // Walls wherever the rock meets a floor.
        for (int r = 1; r < 255; ++r)
            for (int c = 1; c < 255; ++c) {
                if (obszar[IndeksPola(0, r, c)] != 0) continue;
                // Diagonal neighbours count, so corners are closed too. Where cave and dressed
                // stone both touch the cell, the last in reading order decides. Obszar stays 0 for
                // walls, so a wall never calls for another wall behind it.
                std::uint8_t przy = 0;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        if (obszar[IndeksPola(0, r + dr, c + dc)] == id) przy = Grunt(1, r + dr, c + dc);
                if (przy == 0) continue;
                const bool jaskinia = przy == kGruntJaskinia;
                Grunt(1, r, c) = jaskinia ? kGruntJaskinia : kGruntKrypta;
                Obiekt(1, r, c) = jaskinia ? kObiektSkalaKrypty : kObiektScianaKrypty;
            }
        // Furniture: pillars in big halls, sarcophagi along the top wall, braziers in the corners,
        // runes in the middle of every other hall, bones in the caves.
        for (std::size_t s = 0; s < kr.Sale.size(); ++s) {
            const TProstokat& h = kr.Sale[s];
            const bool jaskinia = s % 3 == 2;
            const auto postaw = [&](int r, int c, std::uint8_t o) {
                // Reserved cells are the stairs and the corridors outside halls; where a hall lies
                // over them, they stay free of furniture.
                if (!h.Zawiera(r, c) || rezerwa_[IndeksPola(1, r, c)] || Wyzwalacz(1, r, c) != 0) return;
                PostawBezpiecznie(1, r, c, o);
            };
            // Pillars start two cells in, which leaves a walk along the walls. A hall with rows
            // 10..16 and columns 20..30 gets two, at (12, 22) and (12, 26).
            if (!jaskinia && h.Wysokosc() >= 7 && h.Szerokosc() >= 7)
                for (int r = h.R0 + 2; r <= h.R1 - 2; r += 3)
                    for (int c = h.C0 + 2; c <= h.C1 - 2; c += 4)
                        postaw(r, c, kObiektKolumna);
            // The top row's corners are left out, as the braziers go there.
            if (!jaskinia && h.Wysokosc() >= 5)
                for (int c = h.C0 + 1; c <= h.C1 - 1; c += 3)
                    postaw(h.R0, c, kObiektSarkofag);
            postaw(h.R0, h.C0, kObiektPochodnia);
            postaw(h.R0, h.C1, kObiektPochodnia);
            postaw(h.R1, h.C0, kObiektPochodnia);
            postaw(h.R1, h.C1, kObiektPochodnia);
            if (jaskinia) {
                // Each cave has its own generator, seeded from the world, the crypt and the hall,
                // so a change to one cave does not shift the draws of another.
                kit::Random los(t_.Ziarno * 31u + k * 101u + s);
                // One try for every twelve cells: a cave of 8 by 9 gets six. A try that hits an
                // unsuitable cell is not repeated.
                for (int n = 0; n < h.Wysokosc() * h.Szerokosc() / 12; ++n)
                    postaw(los.Between(h.R0, h.R1), los.Between(h.C0, h.C1),
                           los.Percent(50) ? kObiektKosci : kObiektGrzyb);
            } else if (s % 2 == 1 && h.Wysokosc() >= 5 && h.Szerokosc() >= 5) {
                const auto [rs, cs] = srodek(h);
                for (int dr = 0; dr <= 1; ++dr)
                    for (int dc = 0; dc <= 1; ++dc)
                        if (Obiekt(1, rs + dr, cs + dc) == 0) Grunt(1, rs + dr, cs + dc) = kGruntRuny;
            } else if (h.Wysokosc() >= 5 && h.Szerokosc() >= 5) {
                const auto [rs, cs] = srodek(h);
                // The altar goes one row above the centre, because corridors are aimed at the
                // centre cell itself.
                postaw(rs - 1, cs, kObiektOltarz);
            }
        }
    }
}

// Lays each portal's entrance, its lock and its exits. It runs before Linie, which leaves cells
// with triggers alone, so walls do not cover portals.
void TBudowa::Portale() {
    for (const TPortal& p : t_.Portale) {
        const std::string co = "portal " + std::to_string(p.Transporter);
        const TPole& e = p.Wejscie;
        WolnePole(e, co);
        // A taken entrance drops the whole portal with its exits, while a taken exit further down
        // drops only that exit.
        if (Wyzwalacz(e.Mapa, e.R, e.C) != 0) {
            Blad(co + ": its cell at " + Opis(e) + " is taken");
            continue;
        }
        Grunt(e.Mapa, e.R, e.C) = kGruntKrag;
        // Without a region the kind is 90; regions 27..32 give 84..89, so region 30 gives 87.
        const int rodzaj = p.Kraina == 0 ? 90 : 84 + (p.Kraina - 27);
        Wyzwalacz(e.Mapa, e.R, e.C) =
            SlowoWyzwalacza(static_cast<std::uint8_t>(rodzaj), static_cast<std::uint8_t>(p.Transporter));
        RolaPola(e.Mapa, e.R, e.C) = TRolaPola::Portal;
        PolozZamek(e, p.Zamek, co);
        // The road is led to the cell below the entrance, not onto its trigger. Exits are road
        // nodes themselves.
        if (e.Mapa == 0 && WyspaPola(e.R + 1, e.C) != 0) {
            Obiekt(0, e.R + 1, e.C) = 0;
            wezly_[Z(WyspaPola(e.R + 1, e.C) - 1)].push_back({e.R + 1, e.C});
        }
        for (const TPole& w : p.Wyjscia) {
            WolnePole(w, co + " exit");
            if (Wyzwalacz(w.Mapa, w.R, w.C) != 0) {
                Blad(co + ": its exit at " + Opis(w) + " is taken");
                continue;
            }
            Grunt(w.Mapa, w.R, w.C) = kGruntKrag;
            Wyzwalacz(w.Mapa, w.R, w.C) =
                SlowoWyzwalacza(kWyzwalaczWyjscie, static_cast<std::uint8_t>(p.Transporter));
            RolaPola(w.Mapa, w.R, w.C) = TRolaPola::Wyjscie;
            if (w.Mapa == 0 && WyspaPola(w.R, w.C) != 0)
                wezly_[Z(WyspaPola(w.R, w.C) - 1)].push_back({w.R, w.C});
        }
    }
}

// Draws each line cell by cell along its longer axis, rounding the other, so neighbouring cells
// touch by a side or a corner. From (10, 10) to (12, 14) it passes (11, 11), (11, 12) and (12,
// 13).
void TBudowa::Linie(const std::vector<TLinia>& linie) {
    for (const TLinia& l : linie) {
        const int dr = l.Do.R - l.Od.R, dc = l.Do.C - l.Od.C;
        // A line whose ends coincide has n = 0 and is a single cell; the tests below avoid
        // dividing by zero.
        const int n = std::max(std::abs(dr), std::abs(dc));
        for (int k = 0; k <= n; ++k) {
            const int r =
                l.Od.R + (n == 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(dr) * k / n)));
            const int c =
                l.Od.C + (n == 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(dc) * k / n)));
            const TPole p{l.Od.Mapa, r, c};
            if (!NaMapie(r, c)) continue;
            // This must come before the sea test: the lake's water has turned to mud by then, so
            // the wall goes on across it.
            if (p.Mapa == 0 && jezioro_[IndeksPola(0, r, c)]) {
                // A wall that crosses a lake dams it: no bridge may go round its end.
                jezioro_[IndeksPola(0, r, c)] = 0;
                Grunt(0, r, c) = kGruntBloto;
            }
            if (p.Mapa == 0 && Grunt(0, r, c) == kGruntWoda) continue; // walls end at the sea
            // Gaps are reserved as well as wall cells, so that later decoration does not close
            // them.
            Flaga(rezerwa_, p.Mapa, r, c) = 1;
            if (std::find(l.Przerwy.begin(), l.Przerwy.end(), p) != l.Przerwy.end()) {
                Obiekt(p.Mapa, r, c) = 0;
                continue;
            }
            if (Wyzwalacz(p.Mapa, r, c) != 0) continue;
            Obiekt(p.Mapa, r, c) = static_cast<std::uint8_t>(l.Obiekt);
        }
    }
}

// Claims the cells the quests need before roads and plants are laid; Zadania runs later, once the
// terrain is finished. Surface places also become road nodes, so the roads lead to them.
void TBudowa::MiejscaZadan() {
    const auto wezel = [&](const TPole& p) {
        if (p.Mapa != 0) return;
        const int w = WyspaPola(p.R, p.C);
        if (w != 0) wezly_[Z(w - 1)].push_back({p.R, p.C});
    };
    const auto postac = [&](const TPostacZadania& p, const std::string& co) {
        WolnePole(p.Pole, co);
        Flaga(osoba_, p.Pole.Mapa, p.Pole.R, p.Pole.C) = 1;
        wezel(p.Pole);
    };
    for (const TZadanieTresc& z : t_.Zadania) {
        const std::string q = "quest " + std::to_string(z.Nr);
        if (z.Zleceniodawca) postac(*z.Zleceniodawca, q + " giver");
        for (std::size_t g = 0; g < z.Cele.size(); ++g) {
            const TCelZadania& c = z.Cele[g];
            const std::string co = q + " goal " + std::to_string(g + 1);
            if (c.Postac) postac(*c.Postac, co);
            if (c.Skarb) {
                WolnePole(*c.Skarb, co);
                wezel(*c.Skarb);
            }
            // The anchor of a kill goal is cleared and marked as occupied, but it gets no road
            // node.
            if (c.Rodzaj == TRodzajCelu::Zabicia || c.Rodzaj == TRodzajCelu::ZabiciaSpecjalnych) {
                WolnePole(c.Kotwica, co);
                Flaga(osoba_, c.Kotwica.Mapa, c.Kotwica.R, c.Kotwica.C) = 1;
            }
        }
        for (const TPostacZadania& p : z.Dodatkowe)
            postac(p, q + " character");
        for (const TBariera& b : z.Bariery) {
            for (const TPole& p : b.Pola) {
                // Column 0 is refused because the barrier's object may have to be named in the
                // cell to the left.
                if (p.C < 1 || Wyzwalacz(p.Mapa, p.R, p.C) != 0) {
                    Blad(q + ": barrier cell " + Opis(p) + " is taken");
                    continue;
                }
                Obiekt(p.Mapa, p.R, p.C) = 0; // the world reset puts the barrier here
                Flaga(bariera_, p.Mapa, p.R, p.C) = 1;
                Flaga(rezerwa_, p.Mapa, p.R, p.C) = 1;
                Wyzwalacz(p.Mapa, p.R, p.C) =
                    SlowoWyzwalacza(b.PoWykonaniu ? 9 : 10, static_cast<std::uint8_t>(z.Nr - 1));
                RolaPola(p.Mapa, p.R, p.C) = TRolaPola::Bariera;
                // The barrier's object is named right before each barrier cell (to its left),
                // unless the cell to the left is a barrier of the same object already.
                const TPole lewe{p.Mapa, p.R, p.C - 1};
                // For barrier cells in columns 40, 41 and 42 of one row, only column 40 needs the
                // object named, in column 39. The whole list is searched, so the order of its
                // cells does not matter.
                const bool poprzednia = std::find(b.Pola.begin(), b.Pola.end(), lewe) != b.Pola.end();
                if (!poprzednia) {
                    if (Wyzwalacz(p.Mapa, p.R, p.C - 1) != 0) {
                        Blad(q + ": the cell left of barrier cell " + Opis(p) + " is taken");
                        continue;
                    }
                    Wyzwalacz(p.Mapa, p.R, p.C - 1) =
                        SlowoWyzwalacza(8, static_cast<std::uint8_t>(b.Obiekt - 1));
                }
            }
        }
    }
    // The start is treated like a quest place: a road reaches it when it lies on an island, and
    // its surroundings are reserved.
    wezel(t_.Start.Pole);
    WolnePole(t_.Start.Pole, "the start");
}

} // namespace swiat
