// The trigger layer: the start, the quests' characters and cells, the monsters, the people of the
// towns, the pick-up spots and the region markers.
//
// The world reset reads the layer in order (map 0 then 1, row by row, left to right) and applies
// every quest cell to the character or pick-up created last. So a character's own cells go to its
// right in the same row, right after it: first its bonus package (which re-creates it), then its
// quest role, then its requirements. Cells that only matter during play (entrances, locks, exits,
// region markers, barriers) may lie in between.
#include <algorithm>
#include <queue>

#include "forge/world/budowa_wewn.h"
#include "forge/world/obiekty.h"
#include "forge/world/pierscienie_swiata.h"

namespace swiat {

using namespace obiekty;

namespace {

// Up, right, down, left, the same numbering as TMiasto::KierunekMola. An index into kDr is only
// meaningful with the same index into kDc.
constexpr int kDr[4] = {-1, 0, 1, 0};
constexpr int kDc[4] = {0, 1, 0, -1};

// Both parts are cut to eight bits without a check, so callers must stay within 0..255. Quest
// numbers 1..255 are therefore written less one, as 0..254.
std::uint16_t Slowo(int rodzaj, int parametr) {
    return SlowoWyzwalacza(static_cast<std::uint8_t>(rodzaj), static_cast<std::uint8_t>(parametr));
}

// Cells the reset passes over without touching the last character or pick-up.
bool Obojetny(std::uint8_t k) {
    // Characters (13..82), pick-ups (91), the bonus package (12) and the quest cells are absent on
    // purpose: one of them between a character and its own cells would change which character
    // those cells apply to. Sekwencja relies on this list when it steps over taken cells.
    return (k >= 1 && k <= 11) || (k >= 83 && k <= 90) || k == 124 || (k >= 134 && k <= 137) || k == 139;
}

// 13..38 are ordinary monsters and 39..64 specialised ones, 26 levels each. 65 is a strolling
// person and 66..73 a standing one in eight directions; 74 and 75..82 are the same for specialised
// people.
bool Postac(std::uint8_t k) {
    return k >= 13 && k <= 82;
}

// Picks a value with a chance in proportion to its weight. With weights 3 and 1 the draw is 0..3:
// 0 to 2 take the first value, and 3 passes it, becomes 0 and takes the second. Callers make sure
// that the list is not empty before they draw.
int Losuj(const std::vector<std::pair<int, int>>& wagi, kit::Random& los) {
    int suma = 0;
    for (const auto& w : wagi)
        suma += w.second;
    int x = los.Below(suma);
    for (const auto& w : wagi) {
        if (x < w.second) return w.first;
        x -= w.second;
    }
    return wagi.empty() ? 0 : wagi.front().first;
}

} // namespace

// Breadth-first search over one map: each cell gets its number of steps, in four directions, from
// the nearest source, and -1 if it cannot be reached. The result covers a single map, so it is
// indexed as map 0 whatever m is.
std::vector<int> TBudowa::Odleglosci(int m, const std::vector<TPole>& zrodla) {
    std::vector<int> d(256u * 256u, -1);
    std::queue<std::pair<int, int>> q;
    for (const TPole& p : zrodla) {
        // A source need not be walkable itself; only the cells entered from it are tested.
        // Repeated sources and those off the map are skipped.
        if (!NaMapie(p.R, p.C) || d[IndeksPola(0, p.R, p.C)] >= 0) continue;
        d[IndeksPola(0, p.R, p.C)] = 0;
        q.push({p.R, p.C});
    }
    while (!q.empty()) {
        const auto [r, c] = q.front();
        q.pop();
        for (int k = 0; k < 4; ++k) {
            const int rr = r + kDr[k], cc = c + kDc[k];
            if (!Przechodnie(m, rr, cc) || d[IndeksPola(0, rr, cc)] >= 0) continue;
            // The distance is set when a cell is queued, not when it is taken out, so no cell
            // enters the queue twice.
            d[IndeksPola(0, rr, cc)] = d[IndeksPola(0, r, c)] + 1;
            q.push({rr, cc});
        }
    }
    return d;
}

// Marks the cells that can be walked to from an island's town square or from a crypt's stairs.
// WolneNaPostac and SkarbyObszaru read these marks, so this has to run before monsters,
// townspeople and pick-ups are placed.
void TBudowa::Dostepne() {
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i) {
        const TProstokat& pl = t_.Wyspy[i].Miasto.Plac;
        // The walk starts at the middle of the square's bottom row: columns 10 to 17 give column
        // 13.
        const std::vector<int> d = Odleglosci(0, {{0, pl.R1, (pl.C0 + pl.C1) / 2}});
        for (std::size_t x = 0; x < d.size(); ++x)
            if (d[x] >= 0) dostepne_[x] = 1;
    }
    for (const auto& wejscia : wejsciaKrypt_) {
        const std::vector<int> d = Odleglosci(1, wejscia);
        // Both maps share one table, the crypts' part starting at the index of their first cell,
        // while d counts from 0.
        for (std::size_t x = 0; x < d.size(); ++x)
            if (d[x] >= 0) dostepne_[IndeksPola(1, 0, 0) + x] = 1;
    }
}

// Writes a character or pick-up together with its quest cells into one row. The first word must go
// exactly to p; the later ones take the next free columns to the right and may step over cells the
// reset ignores. With a portal at column 11, three words from column 10 land in 10, 12 and 13. On
// failure it reports an error and returns false.
bool TBudowa::Sekwencja(const TPole& p, const std::vector<std::uint16_t>& slowa, const std::string& co) {
    std::vector<int> kolumny;
    int c = p.C;
    for (std::size_t i = 0; i < slowa.size(); ++i) {
        while (c <= 255 && Wyzwalacz(p.Mapa, p.R, c) != 0) {
            if (i == 0 || !Obojetny(RodzajWyzwalacza(Wyzwalacz(p.Mapa, p.R, c)))) {
                Blad(co + " at " + Opis(p) + ": no room for its " + std::to_string(slowa.size()) +
                     " cells in its row (cell column " + std::to_string(c) + " is taken)");
                return false;
            }
            ++c;
        }
        if (c > 255) {
            Blad(co + " at " + Opis(p) + ": its cells run off the end of the row");
            return false;
        }
        kolumny.push_back(c);
        ++c;
    }
    // Writing starts only after every word has found its column, so a failed call leaves the layer
    // untouched.
    for (std::size_t i = 0; i < slowa.size(); ++i)
        Wyzwalacz(p.Mapa, p.R, kolumny[i]) = slowa[i];
    return true;
}

std::uint16_t TBudowa::SlowoPostaci(const TPostacZadania& p) const {
    if (p.Potwor) return Slowo((p.Specjalny ? 39 : 13) + p.Poziom / 4, p.Klasa);
    if (p.Wedruje) return Slowo(p.Specjalny ? 74 : 65, p.Klasa);
    return Slowo((p.Specjalny ? 75 : 66) + p.Kierunek, p.Klasa);
}

// A field left at 0 means no such requirement and adds no cell.
void TBudowa::DodajWymagania(std::vector<std::uint16_t>& s, const TWymagania& w) const {
    if (w.Zadanie) s.push_back(Slowo(123, w.Zadanie - 1));
    for (int poziom = w.Poziom; poziom > 0;) {
        // One cell can ask for at most 25 levels, so a higher demand is split: 40 becomes kind 129
        // for 25 and kind 127 for 15. The level must be a multiple of 5, because the division
        // drops the rest.
        const int krok = std::min(poziom, 25);
        s.push_back(Slowo(124 + krok / 5, 0));
        poziom -= krok;
    }
    // One to four goals give kinds 130 to 133.
    if (w.CeleZadanie) s.push_back(Slowo(129 + w.Cele, w.CeleZadanie - 1));
    if (w.Przyjete) s.push_back(Slowo(138, w.Przyjete - 1));
}

// Places one quest character and records it in the list of characters. The order of the words
// matters to the reset: the character, its package, the role cells from sufiks, the hidden and
// marker flags, then the requirements. If the row has no room, Sekwencja has reported it and
// neither role nor record is made.
void TBudowa::PostacZadania(const TPostacZadania& p, int zadanie, const std::string& rola,
                            std::vector<std::uint16_t> sufiks, const std::string& co) {
    std::vector<std::uint16_t> s{SlowoPostaci(p)};
    // The package re-creates the character, so it comes before everything that makes it a quest
    // character.
    if (p.Pakiet == 255) {
        s.push_back(Slowo(160, zadanie - 1));
    } else if (p.Pakiet != 0) {
        s.push_back(Slowo(12, p.Pakiet - 1));
    }
    s.insert(s.end(), sufiks.begin(), sufiks.end());
    if (p.Ukryty) s.push_back(Slowo(98, 0));
    if (p.Znacznik) s.push_back(Slowo(161, 0));
    DodajWymagania(s, p.Wymagania);
    if (!Sekwencja(p.Pole, s, co)) return;
    RolaPola(p.Pole.Mapa, p.Pole.R, p.Pole.C) = p.Potwor ? TRolaPola::Potwor : TRolaPola::Osoba;
    TPostacSwiata ps;
    ps.Pole = p.Pole;
    ps.Klasa = p.Klasa;
    ps.Potwor = p.Potwor;
    ps.Poziom = p.Poziom;
    ps.Specjalny = p.Specjalny;
    ps.Zadanie = zadanie;
    ps.Rola = rola;
    if (p.Pole.Mapa == 0) {
        // Island numbers on the surface start at 1 and 0 means none, hence the step back by one. A
        // crypt character takes its region from the island its crypt names.
        const int w = WyspaPola(p.Pole.R, p.Pole.C);
        ps.Kraina = w ? KrainaWyspy(w - 1) : 0;
    } else {
        const int k = swiat_->Obszar[1][IndeksPola(0, p.Pole.R, p.Pole.C)];
        const int w = k ? IndeksWyspy(t_.Krypty[Z(k - 1)].Wyspa) : -1;
        ps.Kraina = w >= 0 ? KrainaWyspy(w) : 0;
    }
    swiat_->Postacie.push_back(ps);
}

void TBudowa::Start() {
    const TPole& s = t_.Start.Pole;
    // The corner cell is refused because its word is set aside for the start's transporter and
    // region.
    if (s.Mapa != 0 || (s.R == 0 && s.C == 0)) {
        Blad("the start must be a surface cell other than the corner");
        return;
    }
    if (!Przechodnie(s.Mapa, s.R, s.C) || Wyzwalacz(s.Mapa, s.R, s.C) != 0) {
        Blad("the start at " + Opis(s) + " is not a free walkable cell");
        return;
    }
    // The start is an exit of its own transporter. PrzybyciaWyspy later finds it by that kind and
    // parameter, so the start must be set before the monsters are placed.
    Wyzwalacz(0, s.R, s.C) = Slowo(kWyzwalaczWyjscie, t_.Start.Transporter);
    RolaPola(0, s.R, s.C) = TRolaPola::Start;
    // The corner word is no trigger: it names the start's transporter and region.
    Wyzwalacz(0, 0, 0) = Slowo(84 + (t_.Start.Kraina - 27), t_.Start.Transporter);
}

// Turns each quest into characters, pick-ups and their cells: first the giver with the rewards,
// then the goals in order, then the characters that merely belong to it. These take exact cells,
// so they must come before the random monsters, people and pick-ups, which settle for what is
// left.
void TBudowa::Zadania() {
    std::vector<bool> jest(256, false);
    for (const TZadanieTresc& z : t_.Zadania) {
        const int q = z.Nr;
        // Cells name a quest by its number less one; messages and the character list keep the
        // number itself.
        const int p = q - 1;
        const std::string co = "quest " + std::to_string(q);
        // A repeat is reported but still built, so that its further errors show in the same run.
        if (jest[Z(q)]) Blad(co + " is defined twice");
        jest[Z(q)] = true;
        if (z.Zleceniodawca) {
            std::vector<std::uint16_t> s{Slowo(92, p)};
            // Experience goes in units of 250, at most ten to a cell: 3500 is 14 units, written as
            // kind 149 for ten and 143 for four. Amounts that are not a multiple of 250 lose the
            // rest.
            for (int e = z.NagrodaDoswiadczenie / 250; e > 0;) {
                const int krok = std::min(e, 10);
                s.push_back(Slowo(139 + krok, p));
                e -= krok;
            }
            // Gold works the same way in units of 25: 300 is 12 units, written as kinds 159 and
            // 151.
            for (int g = z.NagrodaZloto / 25; g > 0;) {
                const int krok = std::min(g, 10);
                s.push_back(Slowo(149 + krok, p));
                g -= krok;
            }
            PostacZadania(*z.Zleceniodawca, q, "zleceniodawca", s, co + " giver");
        }
        for (std::size_t i = 0; i < z.Cele.size(); ++i) {
            const TCelZadania& c = z.Cele[i];
            const int g = static_cast<int>(i) + 1;
            const std::string cc = co + " goal " + std::to_string(g);
            if (c.Postac) {
                // A talk is 99. Obtaining is 100 and defeating 101, and each goes up by 2 when the
                // character turns hostile; Wrogi has no effect on a talk.
                int rodzaj = 99;
                if (c.Rodzaj == TRodzajCelu::Zdobycie) rodzaj = c.Wrogi ? 102 : 100;
                if (c.Rodzaj == TRodzajCelu::Pokonanie) rodzaj = c.Wrogi ? 103 : 101;
                std::vector<std::uint16_t> s;
                if (c.Postac->Pakiet == 255) {
                    // The boss is goal 1 by being the boss.
                    if (g != 1) Blad(cc + ": a quest boss must be the quest's first goal");
                } else {
                    // Goals 1 to 4 give kinds 93 to 96. A fifth would come out as 97, which marks
                    // a character that only belongs to the quest.
                    s.push_back(Slowo(92 + g, p));
                }
                s.push_back(Slowo(rodzaj, p));
                PostacZadania(*c.Postac, q, c.Postac->Pakiet == 255 ? "boss" : "cel " + std::to_string(g), s,
                              cc);
            } else if (c.Skarb) {
                // The pick-up word comes first, then its goal cell, 104 to 107 for goals 1 to 4,
                // since the reset applies that cell to the pick-up just created.
                std::vector<std::uint16_t> s{Slowo(91, c.Przedmiot), Slowo(103 + g, p)};
                if (c.SkarbUkryty) s.push_back(Slowo(108, 0));
                if (Sekwencja(*c.Skarb, s, cc)) {
                    RolaPola(c.Skarb->Mapa, c.Skarb->R, c.Skarb->C) = TRolaPola::Skarb;
                    ++swiat_->LiczbaSkarbow;
                }
            } else if (c.Rodzaj == TRodzajCelu::Zabicia || c.Rodzaj == TRodzajCelu::ZabiciaSpecjalnych) {
                const bool specjalny = c.Rodzaj == TRodzajCelu::ZabiciaSpecjalnych;
                // The goal cells need a character to sit on, so a monster of the wanted class is
                // placed as their carrier. Goals 1 to 4 give kinds 109 to 112.
                std::vector<std::uint16_t> s{Slowo((specjalny ? 39 : 13) + c.PoziomKotwicy / 4, c.KlasaZabic),
                                             Slowo(108 + g, p)};
                // The count is split into cells of at most five: 12 kills become 117, 117 and 114,
                // or 122, 122 and 119 for specialised monsters.
                for (int n = c.Ile; n > 0;) {
                    const int krok = std::min(n, 5);
                    s.push_back(Slowo((specjalny ? 117 : 112) + krok, p));
                    n -= krok;
                }
                if (Sekwencja(c.Kotwica, s, cc)) {
                    RolaPola(c.Kotwica.Mapa, c.Kotwica.R, c.Kotwica.C) = TRolaPola::Potwor;
                    TPostacSwiata ps;
                    ps.Pole = c.Kotwica;
                    ps.Klasa = c.KlasaZabic;
                    ps.Potwor = true;
                    ps.Poziom = c.PoziomKotwicy;
                    ps.Specjalny = specjalny;
                    const int w = c.Kotwica.Mapa == 0 ? WyspaPola(c.Kotwica.R, c.Kotwica.C) : 0;
                    ps.Kraina = w ? KrainaWyspy(w - 1) : 0;
                    swiat_->Postacie.push_back(ps);
                }
            }
        }
        for (const TPostacZadania& d : z.Dodatkowe)
            PostacZadania(d, q, "nalezy", {Slowo(97, p)}, co + " character");
    }
}

// A cell is fit when it is walkable, holds no trigger, can be reached, and has no character within
// odstep cells, diagonals included. odstep = 2 looks at 5 by 5 cells; those off the map are
// skipped. Only character kinds count for the distance, so a pick-up or portal may lie next to it.
bool TBudowa::WolneNaPostac(int m, int r, int c, int odstep) {
    if (!Przechodnie(m, r, c) || Wyzwalacz(m, r, c) != 0 || !Flaga(dostepne_, m, r, c)) return false;
    for (int dr = -odstep; dr <= odstep; ++dr)
        for (int dc = -odstep; dc <= odstep; ++dc)
            if (NaMapie(r + dr, c + dc) && Postac(RodzajWyzwalacza(Wyzwalacz(m, r + dr, c + dc))))
                return false;
    return true;
}

// Places a random monster and returns false without a message when the cell for its package is
// taken. The caller must have checked that p itself is free, otherwise Sekwencja reports an error.
bool TBudowa::PostawPotwora(const TPole& p, int klasa, int poziom, bool specjalny, int pakiet, int kraina) {
    // Levels are stored in steps of 4, so they are rounded down first and the record agrees with
    // the cell: 23 becomes 20.
    poziom = std::clamp(poziom, 0, 100) / 4 * 4;
    std::vector<std::uint16_t> s{Slowo((specjalny ? 39 : 13) + poziom / 4, klasa)};
    if (pakiet != 0) s.push_back(Slowo(12, pakiet - 1));
    // Random monsters never take a cell a later quest or a pick-up needs: check quietly.
    for (std::size_t i = 1; i < s.size(); ++i)
        if (p.C + static_cast<int>(i) > 255 || Wyzwalacz(p.Mapa, p.R, p.C + static_cast<int>(i)) != 0)
            return false;
    if (!Sekwencja(p, s, "a monster")) return false;
    RolaPola(p.Mapa, p.R, p.C) = TRolaPola::Potwor;
    TPostacSwiata ps;
    ps.Pole = p;
    ps.Klasa = klasa;
    ps.Potwor = true;
    ps.Poziom = poziom;
    ps.Specjalny = specjalny;
    ps.Kraina = kraina;
    swiat_->Postacie.push_back(ps);
    return true;
}

namespace {

bool KlasaBohatera(int klasa) {
    return klasa >= 1 && klasa <= 4;
}

} // namespace

// Fills one island or crypt with its population. Cells are drawn at random from a list of
// candidates, and the walking distance d of each decides how strong its monster may be. It stops
// when the number is reached, the candidates run out or the tries are used up.
void TBudowa::PotworyObszaru(int mapa, int obszar, const TPopulacja& pop, const std::vector<int>& d,
                             int kraina, kit::Random& los) {
    if (pop.Liczba == 0 || pop.Klasy.empty()) return;
    // No random monster stands closer to the arrival than 10 steps on the surface or 3 in a crypt.
    // The same test drops cells with a negative distance.
    const int blisko = mapa == 0 ? 10 : 3;
    // Near the arrival only plain monsters of the lowest level, and no hostile heroes.
    const int spokoj = pop.Spokoj;
    const int dalej = 2 * spokoj;
    std::vector<std::pair<int, int>> klasyBlisko;
    for (const auto& k : pop.Klasy)
        if (!KlasaBohatera(k.first)) klasyBlisko.push_back(k);
    std::vector<int> kandydaci;
    // Becomes the greatest distance among the candidates, against which the rise in level is
    // measured.
    int maks = 1;
    for (int r = 1; r < 255; ++r)
        for (int c = 1; c < 255; ++c) {
            const std::size_t ix = IndeksPola(0, r, c);
            if (swiat_->Obszar[Z(mapa)][ix] != obszar || d[ix] < blisko) continue;
            if (mapa == 0 && rezerwa_[IndeksPola(0, r, c)]) continue;
            kandydaci.push_back(static_cast<int>(ix));
            maks = std::max(maks, d[ix]);
        }
    int postawione = 0;
    int proby = 0;
    // Cells skipped for lying on a road stay in the list and can be drawn again, so the limit of
    // 40 tries for each monster is needed to end the loop.
    while (postawione < pop.Liczba && !kandydaci.empty() && proby < pop.Liczba * 40) {
        ++proby;
        const std::size_t k = Z(los.Below(static_cast<int>(kandydaci.size())));
        const int ix = kandydaci[k];
        const int r = ix / 256, c = ix % 256;
        // Fewer monsters stand on the roads.
        if (mapa == 0 && droga_[Z(ix)] && los.Percent(70)) continue;
        // Removes the drawn cell at once by moving the last one into its place; the order of
        // candidates does not matter for a random draw.
        kandydaci[k] = kandydaci.back();
        kandydaci.pop_back();
        if (!WolneNaPostac(mapa, r, c, 2)) continue;
        const int kroki = d[Z(ix)];
        // t runs from 0 at the edge of the calm zone to 1 at the farthest candidate. With 20 calm
        // steps, a farthest distance of 120 and a band of 10 to 50, a cell at 70 steps has t = 0.5
        // and level 10 + 21 = 31, shifted by up to 2 either way. The extra 3 lets the top level
        // appear before the very last cells; the clamp below keeps the result in the band.
        const double t = static_cast<double>(std::max(0, kroki - spokoj)) / std::max(1, maks - spokoj);
        int poziom =
            pop.PoziomOd + static_cast<int>(t * (pop.PoziomDo - pop.PoziomOd + 3)) + los.Between(-2, 2);
        if (kroki <= spokoj) poziom = pop.PoziomOd;
        const bool daleko = kroki > dalej;
        // If the population consists of hostile heroes alone, nobody may stand this close, and the
        // cell is given up.
        if (!daleko && klasyBlisko.empty()) continue;
        const int klasa = Losuj(daleko ? pop.Klasy : klasyBlisko, los);
        // The draw stands before the distance test so that it happens for near cells too. Swapping
        // the two would shift every later draw and change the world made from the same seed.
        const bool specjalny = los.Percent(pop.ProcentSpecjalnych) && daleko;
        static constexpr int kPakiety[] = {2, 3, 4, 25, 26, 27, 28, 29, 30, 1};
        const int pakiet = los.Percent(pop.ProcentPakietow) && daleko ? kPakiety[los.Below(10)] : 0;
        if (PostawPotwora({mapa, r, c}, klasa, std::clamp(poziom, pop.PoziomOd, pop.PoziomDo), specjalny,
                          pakiet, kraina))
            ++postawione;
    }
    // Too little room is only a note, not an error, so the world is still accepted.
    if (postawione < pop.Liczba)
        swiat_->Uwagi.push_back("area " + std::to_string(obszar) + " of map " + std::to_string(mapa) +
                                ": only " + std::to_string(postawione) + " of " + std::to_string(pop.Liczba) +
                                " monsters found room");
}

std::vector<TPole> TBudowa::PrzybyciaWyspy(int wyspa) const {
    // The hero comes to an island by ship, to the landing on its pier, and to the first island
    // also at the start.
    std::vector<TPole> w;
    const int przystan = t_.Wyspy[Z(wyspa)].Miasto.Transporter;
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            // Looks for the exit cells that lie on this island and belong to its harbour or to the
            // start. They must already be in the trigger layer, or the list comes out empty. The
            // corner is passed over because its word is no trigger.
            const std::uint16_t s = mapa_->Wyzwalacze[0][Z(r)][Z(c)];
            if ((r == 0 && c == 0) || RodzajWyzwalacza(s) != kWyzwalaczWyjscie ||
                WyspaPola(r, c) != wyspa + 1)
                continue;
            const int p = ParametrWyzwalacza(s);
            if (p == przystan || p == t_.Start.Transporter) w.push_back({0, r, c});
        }
    return w;
}

void TBudowa::Potwory() {
    // Monsters, townspeople and pick-ups each draw from a generator of their own, derived from the
    // world's seed, so the number of draws made here does not shift the random numbers of the
    // other two.
    kit::Random los(t_.Ziarno * 1009u + 17u);
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i) {
        const TWyspa& w = t_.Wyspy[i];
        const std::vector<int> d = OdlegloscPieszo(*mapa_, 0, PrzybyciaWyspy(static_cast<int>(i)));
        // Lairs first: they are small and would find no room once the island is full. They keep
        // away from the arrival, as the strongest of the island's monsters do.
        const int dalej = 2 * w.Potwory.Spokoj;
        for (const TLegowisko& l : w.Legowiska) {
            // A centre that cannot be reached has a negative distance and passes this check. With
            // 20 calm steps and a radius of 4, the centre must be more than 44 steps away.
            const int srodek = d[IndeksPola(0, l.Srodek.R, l.Srodek.C)];
            if (srodek >= 0 && srodek <= dalej + l.Promien)
                Blad("a lair of " + w.Id + " at " + Opis(l.Srodek) + " lies " + std::to_string(srodek) +
                     " steps from where the hero lands; lairs belong more than " +
                     std::to_string(dalej + l.Promien) + " steps away");
            int postawione = 0;
            // At most 30 tries for each monster, in a square around the centre. A gap of one cell
            // is enough here, against two for the island's other monsters, so that a lair stays
            // dense.
            for (int proba = 0; proba < l.Liczba * 30 && postawione < l.Liczba; ++proba) {
                const int r = l.Srodek.R + los.Between(-l.Promien, l.Promien);
                const int c = l.Srodek.C + los.Between(-l.Promien, l.Promien);
                if (!NaMapie(r, c) || Flaga(rezerwa_, l.Srodek.Mapa, r, c) ||
                    !WolneNaPostac(l.Srodek.Mapa, r, c, 1))
                    continue;
                const int poziom = los.Between(l.PoziomOd, l.PoziomDo);
                if (PostawPotwora({l.Srodek.Mapa, r, c}, l.Klasa, poziom, los.Percent(l.ProcentSpecjalnych),
                                  0, w.Kraina))
                    ++postawione;
            }
            if (postawione < l.Liczba)
                swiat_->Uwagi.push_back("a lair of " + w.Id + " got " + std::to_string(postawione) + " of " +
                                        std::to_string(l.Liczba) + " monsters");
        }
        // Area numbers start at 1, because 0 in Obszar marks cells that belong to nothing.
        PotworyObszaru(0, static_cast<int>(i) + 1, w.Potwory, d, w.Kraina, los);
    }
    for (std::size_t k = 0; k < t_.Krypty.size(); ++k) {
        // Crypt monsters take the region of the island above, or 0 when no such island is found.
        const int w = IndeksWyspy(t_.Krypty[k].Wyspa);
        PotworyObszaru(1, static_cast<int>(k) + 1, t_.Krypty[k].Potwory,
                       OdlegloscPieszo(*mapa_, 1, wejsciaKrypt_[k]), w >= 0 ? KrainaWyspy(w) : 0, los);
    }
}

void TBudowa::Ludzie() {
    kit::Random los(t_.Ziarno * 2003u + 5u);
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i) {
        const TWyspa& w = t_.Wyspy[i];
        const TUkladMiasta& u = miasta_[i];
        std::vector<TPole> wolne;
        // The outermost ring of the town's ground is left out, and so are the cells next to a
        // door, diagonals included, so that nobody blocks an entrance.
        for (int r = u.Teren.R0 + 1; r < u.Teren.R1; ++r)
            for (int c = u.Teren.C0 + 1; c < u.Teren.C1; ++c) {
                bool przyDrzwiach = false;
                for (const TPole& p : u.PrzedDrzwiami)
                    przyDrzwiach = przyDrzwiach || (std::abs(p.R - r) <= 1 && std::abs(p.C - c) <= 1);
                if (!przyDrzwiach && !osoba_[IndeksPola(0, r, c)]) wolne.push_back({0, r, c});
            }
        // Those who stand first: the walkers' reach is then checked against where everyone stands.
        std::vector<const TMieszkancy*> kolejnosc;
        for (const bool wedruja : {false, true})
            for (const TMieszkancy& m : w.Miasto.Ludzie)
                if (m.Wedruja == wedruja) kolejnosc.push_back(&m);
        for (const TMieszkancy* mp : kolejnosc) {
            const TMieszkancy& m = *mp;
            for (int n = 0; n < m.Ile; ++n) {
                bool ok = false;
                // Up to 200 draws for each person. A refused cell stays in the list, since it may
                // still suit someone else: standing people and walkers have to pass different
                // tests.
                for (int proba = 0; proba < 200 && !ok && !wolne.empty(); ++proba) {
                    const std::size_t k = Z(los.Below(static_cast<int>(wolne.size())));
                    const TPole p = wolne[k];
                    if (!WolneNaPostac(0, p.R, p.C, 1) || (!m.Wedruja && !NieZamyka(0, p.R, p.C)) ||
                        (m.Wedruja && !ZasiegWedrowcaSzeroki(0, p.R, p.C)))
                        continue;
                    wolne[k] = wolne.back();
                    wolne.pop_back();
                    // At least six in ten look down, towards the viewer. The direction is drawn
                    // for walkers as well, though their kind has no room for it.
                    const int kierunek = los.Percent(60) ? 0 : los.Below(8);
                    const int rodzaj =
                        m.Wedruja ? (m.Specjalni ? 74 : 65) : (m.Specjalni ? 75 : 66) + kierunek;
                    // A single word on a cell just found free needs no Sekwencja.
                    Wyzwalacz(0, p.R, p.C) = Slowo(rodzaj, m.Klasa);
                    RolaPola(0, p.R, p.C) = TRolaPola::Osoba;
                    TPostacSwiata ps;
                    ps.Pole = p;
                    ps.Klasa = m.Klasa;
                    ps.Specjalny = m.Specjalni;
                    ps.Kraina = w.Kraina;
                    swiat_->Postacie.push_back(ps);
                    ok = true;
                }
                // Unlike a missing monster, a missing townsperson counts as an error.
                if (!ok) Blad("the town of " + w.Id + " has no room left for its people");
            }
        }
    }
}

void TBudowa::SkarbyObszaru(int mapa, int obszar, const TSkarby& s, kit::Random& los) {
    if (s.Liczba == 0 || s.Selektory.empty()) return;
    std::vector<int> kandydaci;
    for (int r = 1; r < 255; ++r)
        for (int c = 1; c < 255; ++c) {
            // dostepne_ covers both maps in one table and needs the index with the map, while
            // Obszar has a table for each map and takes the index within it.
            const std::size_t ix = IndeksPola(mapa, r, c);
            if (swiat_->Obszar[Z(mapa)][IndeksPola(0, r, c)] != obszar || !dostepne_[ix]) continue;
            if (mapa == 0 && (rezerwa_[ix] || droga_[ix])) continue;
            kandydaci.push_back(r * 256 + c);
        }
    int postawione = 0;
    // Every round removes a candidate, so the loop ends without a limit on tries.
    while (postawione < s.Liczba && !kandydaci.empty()) {
        const std::size_t k = Z(los.Below(static_cast<int>(kandydaci.size())));
        const int r = kandydaci[k] / 256, c = kandydaci[k] % 256;
        kandydaci[k] = kandydaci.back();
        kandydaci.pop_back();
        if (!Przechodnie(mapa, r, c) || Wyzwalacz(mapa, r, c) != 0) continue;
        bool blisko = false;
        // Keeps pick-ups at least four cells apart by searching the 7 by 7 cells around for kind
        // 91. Those placed for quests count as well.
        for (int dr = -3; dr <= 3 && !blisko; ++dr)
            for (int dc = -3; dc <= 3 && !blisko; ++dc)
                blisko = NaMapie(r + dr, c + dc) && RodzajWyzwalacza(Wyzwalacz(mapa, r + dr, c + dc)) == 91;
        if (blisko) continue;
        Wyzwalacz(mapa, r, c) = Slowo(91, Losuj(s.Selektory, los));
        RolaPola(mapa, r, c) = TRolaPola::Skarb;
        ++swiat_->LiczbaSkarbow;
        ++postawione;
    }
    if (postawione < s.Liczba)
        swiat_->Uwagi.push_back("area " + std::to_string(obszar) + " of map " + std::to_string(mapa) +
                                ": only " + std::to_string(postawione) + " of " + std::to_string(s.Liczba) +
                                " pick-ups found room");
}

void TBudowa::Skarby() {
    kit::Random los(t_.Ziarno * 4001u + 9u);
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i)
        SkarbyObszaru(0, static_cast<int>(i) + 1, t_.Wyspy[i].Skarby, los);
    for (std::size_t k = 0; k < t_.Krypty.size(); ++k)
        SkarbyObszaru(1, static_cast<int>(k) + 1, t_.Krypty[k].Skarby, los);
}

// Markers go only into cells without a trigger. They have to come after characters and pick-ups,
// whose placement refuses any cell that already holds a word.
void TBudowa::Znaczniki() {
    // Region markers on the town squares, on every few road cells and where the sources ask.
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i) {
        const TWyspa& w = t_.Wyspy[i];
        // Regions 27 to 32 are written as 0 to 5.
        const std::uint16_t znacznik = Slowo(11, w.Kraina - 27);
        const TProstokat& pl = w.Miasto.Plac;
        for (int r = pl.R0; r <= pl.R1; ++r)
            for (int c = pl.C0; c <= pl.C1; ++c)
                if (Wyzwalacz(0, r, c) == 0 && Przechodnie(0, r, c)) Wyzwalacz(0, r, c) = znacznik;
        for (const TPole& p : w.Znaczniki)
            if (Wyzwalacz(0, p.R, p.C) == 0) Wyzwalacz(0, p.R, p.C) = znacznik;
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c)
                if (droga_[IndeksPola(0, r, c)] && WyspaPola(r, c) == static_cast<int>(i) + 1 &&
                    (r * 7 + c * 3) % 11 == 0 && Wyzwalacz(0, r, c) == 0)
                    Wyzwalacz(0, r, c) = znacznik;
    }
}

} // namespace swiat
