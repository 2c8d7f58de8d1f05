/*
 * Checks a generated world before it is used and gathers errors and figures in one report. It
 * first tests the map cells directly, then repeats a flood walk from the start, in which reached
 * quest givers and goals open barriers and locks for the next walk. After that it loads the map
 * into the game's global state and runs the real world reset, so that quests, rewards, people and
 * monsters can be compared with the authored content. The last checks and most figures read those
 * globals, so they must stay behind the reset, and whatever the globals held before is
 * overwritten.
 */
#include "forge/world/walidacja_swiata.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <sstream>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "world/populacja.h"
#include "world/zadanie.h"

namespace swiat {

namespace {

// Row and column steps to the four neighbours, in the order up, right, down, left. The two tables
// are read with the same index. There are no diagonals, so two cells touching only at a corner are
// not connected for the walk.
constexpr int kDr[4] = {-1, 0, 1, 0};
constexpr int kDc[4] = {0, 1, 0, -1};

// Turns a coordinate into an array index. A negative value would wrap to a huge index, so callers
// test the bounds first.
std::size_t Z(int v) {
    return static_cast<std::size_t>(v);
}

std::string Gdzie(int m, int r, int c) {
    return "map " + std::to_string(m) + " (row " + std::to_string(r) + ", column " + std::to_string(c) + ")";
}

// Region 0 is what the figures use for a monster outside every island and crypt area; it falls
// into the default.
const char* NazwaKrainy(int k) {
    switch (k) {
    case 27:
        return "forest";
    case 28:
        return "savanna";
    case 29:
        return "beach";
    case 30:
        return "mountains";
    case 31:
        return "jungle";
    case 32:
        return "hell";
    default:
        return "no region";
    }
}

// Walks the world from the start the way a player can, opening quest barriers and locks as the
// quests behind them become possible, until nothing more opens.
class TOsiagalnosc {
  public:
    // Keeps references to both arguments and pointers into t.Zadania, so the two must outlive this
    // object and the quest list must not be resized meanwhile. s.Mapa must be set. If two quests
    // shared a number, the later one would replace the earlier.
    TOsiagalnosc(const TSwiat& s, const TTrescSwiata& t) : s_(s), t_(t), m_(*s.Mapa) {
        for (const TZadanieTresc& z : t.Zadania)
            zadania_[z.Nr] = &z;
        // Monsters by class, for the kill goals.
        for (int mapa = 0; mapa < 2; ++mapa)
            for (int r = 0; r < 256; ++r)
                for (int c = 0; c < 256; ++c) {
                    const std::uint8_t k = Rodzaj(mapa, r, c);
                    // Grouped by the class in the trigger parameter, so that a kill goal can look
                    // up the places where its class lives.
                    if (k >= 13 && k <= 64) potwory_[Parametr(mapa, r, c)].push_back({mapa, r, c});
                }
    }

    // Repeats walk and quest evaluation until a round changes nothing. For example, a kind 10
    // barrier of quest 3 stops the first walk; if that walk reaches the giver, quest 3 counts as
    // taken and the second walk passes the barrier. Opening more ground can only add quest
    // progress, never remove it, so the loop ends.
    void Licz() {
        for (;;) {
            Przejdz();
            bool zmiana = false;
            for (const auto& [nr, z] : zadania_) {
                // All three values are worked out before any is stored. A quest first taken in
                // this round therefore still has 0 goals here, and its goals are counted in the
                // next round, which the change forces. Quests with higher numbers already see the
                // new state of lower ones.
                const bool p = Przyjete(*z), w = Wykonane(*z);
                const int c = Cele(*z);
                // The [] access creates a missing entry as false or 0, so the first round compares
                // against a world where no quest has begun.
                if (p != przyjete_[nr] || w != wykonane_[nr] || c != cele_[nr]) zmiana = true;
                przyjete_[nr] = p;
                wykonane_[nr] = w;
                cele_[nr] = c;
            }
            // The walk just made used the final quest states, so w_ stays valid for the questions
            // asked after Licz().
            if (!zmiana) break;
        }
    }

    // Whether the last walk reached the cell. Coordinates off the map give false, which lets
    // callers ask about neighbours without checking. w_ is empty until Licz() has run, so nothing
    // may be asked earlier.
    bool W(int mapa, int r, int c) const {
        return r >= 0 && r < 256 && c >= 0 && c < 256 && w_[IndeksPola(mapa, r, c)];
    }
    // Reaching a thing means standing on its cell or on one of the four beside it. The neighbours
    // are needed because some kinds, such as 66..73, block their own cell.
    bool Obok(int mapa, int r, int c) const {
        if (W(mapa, r, c)) return true;
        for (int k = 0; k < 4; ++k)
            if (W(mapa, r + kDr[k], c + kDc[k])) return true;
        return false;
    }
    // An entrance is used from the cell below it (buildings) or from any side.
    bool WejscieOsiagalne(int mapa, int r, int c) const {
        const std::uint8_t k = Rodzaj(mapa, r, c);
        if (k >= 1 && k <= 6) return W(mapa, r + 1, c);
        return Obok(mapa, r, c);
    }
    // Reads the lock of an entrance from the trigger one column to its right; any other kind there
    // means no lock.
    bool Otwarte(int mapa, int r, int c) const {
        // In the last column there is no cell to the right that could hold a lock, and reading it
        // would run past the row.
        if (c >= 255) return true;
        const std::uint8_t k = Rodzaj(mapa, r, c + 1);
        // The parameter holds the quest number minus one, so that 1..255 is stored as 0..254.
        const int q = Parametr(mapa, r, c + 1) + 1;
        if (k == 124) return Wyk(q);
        // Kinds 134..137 ask for 1..4 goals of a taken quest. Kind 136 with parameter 4 opens once
        // quest 5 is taken and has at least 136 - 133 = 3 goals fulfilled.
        if (k >= 134 && k <= 137) return Prz(q) && Ile(q) >= k - 133;
        if (k == 139) return Prz(q);
        return true;
    }
    // Like the next two lookups, answers for a quest number that the content lacks as if that
    // quest had never begun, instead of throwing.
    bool Wyk(int q) const { return wykonane_.count(q) && wykonane_.at(q); }
    bool Prz(int q) const { return przyjete_.count(q) && przyjete_.at(q); }
    int Ile(int q) const { return cele_.count(q) ? cele_.at(q) : 0; }
    bool PostacOsiagalna(const TPostacZadania& p) const { return Obok(p.Pole.Mapa, p.Pole.R, p.Pole.C); }

  private:
    std::uint8_t Rodzaj(int mapa, int r, int c) const {
        return RodzajWyzwalacza(m_.Wyzwalacze[Z(mapa)][Z(r)][Z(c)]);
    }
    std::uint8_t Parametr(int mapa, int r, int c) const {
        return ParametrWyzwalacza(m_.Wyzwalacze[Z(mapa)][Z(r)][Z(c)]);
    }
    // Whether the hero can step on a cell under the quest states known so far. The bounds test
    // comes first because the arrays are read right after it. Monster kinds 13..64 do not block,
    // so the walk passes through them.
    bool Przechodnie(int mapa, int r, int c) const {
        if (r < 0 || r > 255 || c < 0 || c > 255) return false;
        if (m_.Grunty[Z(mapa)][Z(r)][Z(c)] == kGruntNieprzechodni || m_.Obiekty[Z(mapa)][Z(r)][Z(c)] != 0)
            return false;
        const std::uint8_t k = Rodzaj(mapa, r, c);
        // These kinds block even on open ground without an object. Entrances among them (1..7,
        // 84..90) are used from a cell beside them and are not walked on.
        if ((k >= 1 && k <= 7) || (k >= 66 && k <= 73) || (k >= 75 && k <= 82) || (k >= 84 && k <= 90))
            return false;
        // Barrier cells depend on the quest states, which is why the whole walk is repeated after
        // those change.
        if (k == 9) return Wyk(Parametr(mapa, r, c) + 1);
        if (k == 10) return Prz(Parametr(mapa, r, c) + 1);
        return true;
    }

    // Adds every exit of one transporter on both maps, since a transporter may have several. An
    // exit on a blocked cell adds nothing, because Dodaj refuses it.
    void Wyjscia(int transporter, std::queue<std::pair<int, int>>& q) {
        for (int mapa = 0; mapa < 2; ++mapa)
            for (int r = 0; r < 256; ++r)
                for (int c = 0; c < 256; ++c)
                    if (Rodzaj(mapa, r, c) == kWyzwalaczWyjscie && Parametr(mapa, r, c) == transporter)
                        Dodaj(mapa, r, c, q);
    }
    void Dodaj(int mapa, int r, int c, std::queue<std::pair<int, int>>& q) {
        if (!Przechodnie(mapa, r, c)) return;
        const std::size_t ix = IndeksPola(mapa, r, c);
        // Cells are marked when they are queued, not when they are taken out, so each one enters
        // the queue at most once per walk.
        if (w_[ix]) return;
        w_[ix] = 1;
        // Row and column are packed into one number: row 3, column 5 becomes 773, and Przejdz gets
        // them back as 773 / 256 = 3 and 773 % 256 = 5.
        q.push({mapa, r * 256 + c});
    }

    // One complete walk under fixed quest states. It floods the ground until the queue is empty,
    // then follows newly usable entrances, whose exits refill the queue, and stops when a scan
    // finds no new entrance.
    void Przejdz() {
        // Starts from nothing each time: 131,072 flags, one for each cell of the two 256 by 256
        // maps.
        w_.assign(2u * 256u * 256u, 0);
        std::set<int> uzyte; // entrances already followed
        std::queue<std::pair<int, int>> q;
        // The walk begins at the exits of the start transporter; the cell in Start.Pole is not
        // read here.
        Wyjscia(t_.Start.Transporter, q);
        for (;;) {
            while (!q.empty()) {
                const auto [mapa, rc] = q.front();
                q.pop();
                const int r = rc / 256, c = rc % 256;
                for (int k = 0; k < 4; ++k)
                    Dodaj(mapa, r + kDr[k], c + kDc[k], q);
            }
            // Entrances met so far lead on.
            bool nowe = false;
            for (int mapa = 0; mapa < 2; ++mapa)
                for (int r = 0; r < 256; ++r)
                    for (int c = 0; c < 256; ++c) {
                        const std::uint8_t k = Rodzaj(mapa, r, c);
                        const bool wejscie = k == 5 || k == 7 || (k >= 84 && k <= 90);
                        if (!wejscie) continue;
                        const int id = static_cast<int>(IndeksPola(mapa, r, c));
                        if (uzyte.count(id) || !WejscieOsiagalne(mapa, r, c) || !Otwarte(mapa, r, c))
                            continue;
                        // Each entrance is followed once per walk. Without this, two portals
                        // leading to each other would keep setting nowe and the loop would not
                        // end.
                        uzyte.insert(id);
                        nowe = true;
                        const int p = Parametr(mapa, r, c);
                        if (k == 5) {
                            // Every transporter the harbour offers is followed, not just one
                            // choice, because the walk asks what can be reached at all.
                            for (int tr : TransporteryPortu(p))
                                Wyjscia(tr, q);
                        } else if (k == 7) {
                            // Stairs lead to the other map, 1 - mapa turning 0 into 1 and back,
                            // and the hero comes out one row below the same cell. The same line
                            // thus serves the way down and the way up.
                            Dodaj(1 - mapa, r + 1, c, q);
                        } else if (p != 7) {
                            // The portal's parameter is the number of the transporter whose exits
                            // it leads to. Parameter 7 is followed nowhere.
                            Wyjscia(p, q);
                        }
                    }
            if (!nowe) break;
        }
    }

    // A zero field means no demand, and the demands that are set must all hold. The hero level in
    // Poziom is not consulted, so a quest waiting for a level counts as open to the walk.
    bool Spelnione(const TWymagania& w) const {
        if (w.Zadanie && !Wyk(w.Zadanie)) return false;
        if (w.Przyjete && !Prz(w.Przyjete)) return false;
        if (w.CeleZadanie && (!Prz(w.CeleZadanie) || Ile(w.CeleZadanie) < w.Cele)) return false;
        return true;
    }
    // A quest without a giver never counts as taken.
    bool Przyjete(const TZadanieTresc& z) const {
        return z.Zleceniodawca && PostacOsiagalna(*z.Zleceniodawca) && Spelnione(z.Zleceniodawca->Wymagania);
    }
    // The kind of goal is told from what is filled in: a character first, then a pick-up,
    // otherwise a kill goal. Hidden characters and pick-ups count only after their quest is taken.
    bool CelOsiagalny(const TZadanieTresc& z, const TCelZadania& c) const {
        if (c.Postac) {
            if (c.Postac->Ukryty && !Prz(z.Nr)) return false;
            return PostacOsiagalna(*c.Postac) && Spelnione(c.Postac->Wymagania);
        }
        if (c.Skarb) {
            if (c.SkarbUkryty && !Prz(z.Nr)) return false;
            return Obok(c.Skarb->Mapa, c.Skarb->R, c.Skarb->C);
        }
        // One reachable monster of the class is enough, whatever number of kills the goal asks
        // for.
        const auto it = potwory_.find(c.KlasaZabic);
        if (it == potwory_.end()) return false;
        for (const TPole& p : it->second)
            if (Obok(p.Mapa, p.R, p.C)) return true;
        return false;
    }
    int Cele(const TZadanieTresc& z) const {
        if (!Prz(z.Nr)) return 0;
        int n = 0;
        for (const TCelZadania& c : z.Cele)
            if (CelOsiagalny(z, c)) ++n;
        return n;
    }
    bool Wykonane(const TZadanieTresc& z) const {
        // A quest boss ends its quest when it falls, taken or not.
        if (!z.Cele.empty() && z.Cele[0].Postac && z.Cele[0].Postac->Pakiet == 255 &&
            CelOsiagalny(z, z.Cele[0]))
            return true;
        // A quest with no goals is completed as soon as it is taken, since 0 goals equal 0.
        return Prz(z.Nr) && Cele(z) == static_cast<int>(z.Cele.size());
    }

    const TSwiat& s_;
    const TTrescSwiata& t_;
    const TMapa& m_;
    // One byte per cell of both maps, addressed through IndeksPola; 1 means reached in the latest
    // walk.
    std::vector<std::uint8_t> w_;
    std::map<int, const TZadanieTresc*> zadania_;
    // Quest states as the last round left them. The walk reads them through Wyk, Prz and Ile, and
    // Licz alone writes them.
    std::map<int, bool> przyjete_, wykonane_;
    std::map<int, int> cele_;
    std::map<int, std::vector<TPole>> potwory_;
};

} // namespace

TRaportSwiata SprawdzSwiat(const TSwiat& swiat, const TTrescSwiata& tresc) {
    TRaportSwiata w;
    const TMapa& m = *swiat.Mapa;
    const auto blad = [&](const std::string& s) { w.Bledy.push_back(s); };

    // Edges: nobody may walk off a map (one message per map is enough).
    for (int mapa = 0; mapa < 2; ++mapa) {
        // Gives the first walkable edge cell, or an empty text when all four edges are closed. A
        // cell is closed by impassable ground or by any object on it.
        const auto krawedz = [&]() -> std::string {
            for (int i = 0; i < 256; ++i)
                for (const auto& [r, c] :
                     {std::pair{0, i}, std::pair{255, i}, std::pair{i, 0}, std::pair{i, 255}})
                    if (m.Grunty[Z(mapa)][Z(r)][Z(c)] != kGruntNieprzechodni &&
                        m.Obiekty[Z(mapa)][Z(r)][Z(c)] == 0)
                        return Gdzie(mapa, r, c);
            return {};
        }();
        if (!krawedz.empty()) blad("the edge cell " + krawedz + " can be walked on");
    }
    // Table sizes and class names.
    int postacie = 0, skarby = 0;
    for (int mapa = 0; mapa < 2; ++mapa)
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) {
                const std::uint16_t slowo = m.Wyzwalacze[Z(mapa)][Z(r)][Z(c)];
                const std::uint8_t k = RodzajWyzwalacza(slowo);
                if (mapa == 0 && r == 0 && c == 0) continue; // the start descriptor
                // All character kinds together, people and monsters alike, because they share the
                // one limit tested below.
                if (k >= 13 && k <= 82) {
                    ++postacie;
                    if (!swiat.KlasaNazwana[ParametrWyzwalacza(slowo)])
                        blad("class " + std::to_string(ParametrWyzwalacza(slowo)) + " is used at " +
                             Gdzie(mapa, r, c) + " but has no name");
                }
                if (k == 91) ++skarby;
            }
    if (postacie > 1049) blad(std::to_string(postacie) + " characters: the world holds at most 1,049");
    if (skarby > 1051) blad(std::to_string(skarby) + " pick-up spots: the world holds at most 1,051");
    for (const TZadanieTresc& z : tresc.Zadania)
        for (const TCelZadania& c : z.Cele)
            if (c.KlasaZabic && !swiat.KlasaNazwana[Z(c.KlasaZabic)])
                blad("quest " + std::to_string(z.Nr) + " counts kills of class " +
                     std::to_string(c.KlasaZabic) + ", which has no name");

    // Reachability from the start.
    TOsiagalnosc o(swiat, tresc);
    // Must come before every question put to o, which otherwise has no walk to answer from.
    o.Licz();
    std::set<int> wyspyOsiagalne;
    for (int mapa = 0; mapa < 2; ++mapa)
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) {
                if (mapa == 0 && r == 0 && c == 0) continue;
                const std::uint8_t k = RodzajWyzwalacza(m.Wyzwalacze[Z(mapa)][Z(r)][Z(c)]);
                const char* co = nullptr;
                if (k >= 1 && k <= 6) co = "the building";
                if (k == 7) co = "the crypt stairs";
                if (k >= 84 && k <= 90) co = "the portal";
                // Only the way to the entrance is tested here, not its lock. An entrance that
                // stays locked shows up through what lies behind it, such as crypt floor that was
                // never walked.
                if (co && !o.WejscieOsiagalne(mapa, r, c))
                    blad(std::string(co) + " at " + Gdzie(mapa, r, c) + " cannot be reached from the start");
                // One walked cell is enough for an island to count; the set keeps each area number
                // once.
                if (mapa == 0 && o.W(0, r, c) && swiat.Obszar[0][IndeksPola(0, r, c)] != 0)
                    wyspyOsiagalne.insert(swiat.Obszar[0][IndeksPola(0, r, c)]);
            }
    for (const TZadanieTresc& z : tresc.Zadania) {
        const std::string q = "quest " + std::to_string(z.Nr);
        if (z.Zleceniodawca && !o.PostacOsiagalna(*z.Zleceniodawca))
            blad(q + ": its giver at " +
                 Gdzie(z.Zleceniodawca->Pole.Mapa, z.Zleceniodawca->Pole.R, z.Zleceniodawca->Pole.C) +
                 " cannot be reached from the start");
        // Quests without goals are left out, as there is nothing in them to complete.
        if (!z.Cele.empty() && !o.Wyk(z.Nr))
            blad(q + " \"" + z.Nazwa + "\" cannot be completed from the start");
    }
    // Every floor of every crypt can be walked to once the quests have opened what they open.
    std::map<int, int> odciete;
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            // The area table has a separate part for each map, so the index inside it is that of
            // map 0 even for crypt cells. The value is the position in tresc.Krypty plus one, and
            // 0 means no crypt.
            const int krypta = swiat.Obszar[1][IndeksPola(0, r, c)];
            const std::uint8_t k = RodzajWyzwalacza(m.Wyzwalacze[1][Z(r)][Z(c)]);
            // The same kinds that Przechodnie refuses whatever the quests say; counting them would
            // report every staircase as cut off. Barrier kinds 9 and 10 are not listed, so a
            // barrier that never opens is counted.
            const bool blokuje =
                (k >= 1 && k <= 7) || (k >= 66 && k <= 73) || (k >= 75 && k <= 82) || (k >= 84 && k <= 90);
            if (krypta != 0 && m.Obiekty[1][Z(r)][Z(c)] == 0 &&
                m.Grunty[1][Z(r)][Z(c)] != kGruntNieprzechodni && !blokuje && !o.W(1, r, c))
                ++odciete[krypta];
        }
    for (const auto& [krypta, ile] : odciete)
        blad("crypt " + tresc.Krypty[Z(krypta - 1)].Id + ": " + std::to_string(ile) +
             " floor cells cannot be reached from its stairs");
    w.Wyspy = static_cast<int>(tresc.Wyspy.size());
    w.WyspyOsiagalne = static_cast<int>(wyspyOsiagalne.size());
    if (w.WyspyOsiagalne < w.Wyspy)
        blad("only " + std::to_string(w.WyspyOsiagalne) + " of " + std::to_string(w.Wyspy) +
             " islands can be reached");

    // The difficulty rings: a new hero leaves the start among the weakest monsters only, and no
    // hostile hero waits for him near it.
    w.Pierscienie = PierscienieTrudnosci(m);
    for (const TPierscienie& p : w.Pierscienie) {
        // Rings around other arrival points only go into the figures; these two rules protect the
        // new hero.
        if (p.Przybycie.Rodzaj != TRodzajPrzybycia::Start) continue;
        for (const TPotworWPierscieniu& x : p.Potwory) {
            const std::string gdzie = Gdzie(x.Pole.Mapa, x.Pole.R, x.Pole.C) + ", " +
                                      std::to_string(x.Kroki) + " steps from the start at " +
                                      Gdzie(p.Przybycie.Pole.Mapa, p.Przybycie.Pole.R, p.Przybycie.Pole.C);
            // Both limits include their last step, and the two tests are independent, so one
            // hostile hero close to the start can give two messages.
            if (x.Kroki <= kKrokiSpokojuStartu && x.Poziom > 0)
                blad("the first difficulty ring (" + std::to_string(kKrokiSpokojuStartu) +
                     " steps) around the start holds a monster of class " + std::to_string(x.Klasa) +
                     " at base level " + std::to_string(x.Poziom) + " at " + gdzie +
                     "; only base level 0 belongs there");
            if (x.Kroki <= kKrokiBohaterowOdStartu && x.Klasa >= 1 && x.Klasa <= 4)
                blad("a hostile hero of class " + std::to_string(x.Klasa) + " stands at " + gdzie +
                     "; heroes keep " + std::to_string(kKrokiBohaterowOdStartu) + " steps away from it");
        }
    }

    // The game's own world reset over the map.
    StanMapy.reset();
    // The map, the class table, the cleared states and the random table all have to be in place
    // before ResetSwiata(), which builds the characters and quests from them.
    Mapa = m;
    Klasy = swiat.Klasy;
    StanPostaci.reset();
    StanZadan.reset();
    StanPopulacji.reset();
    StanLosow.reset();
    // A fixed seed makes the reset draw the same random numbers in every run, so reports on
    // different maps can be compared.
    RandSeed(20240108u);
    WypelnijTabliceLosow();
    ResetSwiata();

    std::array<bool, 256> maZleceniodawce{};
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = Postacie[Z(i)];
        if (p.Klasa != 0 && p.ZStarter) maZleceniodawce[p.Zadanie] = true;
    }
    // Looks at the quests the reset produced, not at the authored list, so goal cells on the map
    // that ended up without a giver are found too.
    for (int q = 1; q < 256; ++q) {
        bool cele = false;
        for (int g = 1; g <= kLiczbaCelow; ++g)
            cele = cele || Zadania[Z(q)].ZCelL[Z(g)] != 0;
        if (cele && !maZleceniodawce[Z(q)]) blad("quest " + std::to_string(q) + " has goals but no giver");
    }
    // The reset must read every quest the way it was written.
    for (const TZadanieTresc& z : tresc.Zadania) {
        // Authored goals count from 0 and the game's goal slots from 1, hence g + 1 in every
        // comparison below.
        for (std::size_t g = 0; g < z.Cele.size(); ++g) {
            const TCelZadania& c = z.Cele[g];
            int rodzaj = 0;
            // The content and the game have separate lists of goal kinds. They are matched by
            // name, so their numeric values need not agree.
            switch (c.Rodzaj) {
            case TRodzajCelu::Rozmowa:
                rodzaj = RodzajCelu::Rozmowa;
                break;
            case TRodzajCelu::Zdobycie:
                rodzaj = RodzajCelu::Zdobycie;
                break;
            case TRodzajCelu::Pokonanie:
                rodzaj = RodzajCelu::Pokonanie;
                break;
            case TRodzajCelu::Zabicia:
                rodzaj = RodzajCelu::Zabicia;
                break;
            case TRodzajCelu::ZabiciaSpecjalnych:
                rodzaj = RodzajCelu::ZabiciaSpecjalnych;
                break;
            }
            const TZadanie& zz = Zadania[Z(z.Nr)];
            // Talk, obtain and defeat goals may leave the count at 0, for which the reset is
            // expected to give 1.
            const int ile = c.Ile ? c.Ile : 1;
            if (zz.ZCelW[g + 1] != rodzaj || zz.ZCelL[g + 1] != ile)
                blad("quest " + std::to_string(z.Nr) + " goal " + std::to_string(g + 1) +
                     " does not come out of the world reset as written (kind " +
                     std::to_string(zz.ZCelW[g + 1]) + ", count " + std::to_string(zz.ZCelL[g + 1]) + ")");
        }
        if (Zadania[Z(z.Nr)].BonusExp != z.NagrodaDoswiadczenie ||
            Zadania[Z(z.Nr)].BonusZloto != z.NagrodaZloto)
            blad("quest " + std::to_string(z.Nr) +
                 ": its reward does not come out of the world reset as written");
    }

    // Figures.
    struct TZakres {
        // The starting limits lie outside the expected levels, so the first monster sets both:
        // level 12 gives min(1000, 12) = 12 and max(-1, 12) = 12.
        int Ile = 0, Od = 1000, Do = -1;
    };
    std::map<std::pair<int, int>, TZakres> potwory; // (region, map)
    int ludzie = 0, bossy = 0;
    // Finds the region of a character's cell. On the surface the area number leads straight to the
    // island; in a crypt it leads to the crypt, whose island is then searched by its Id. A cell
    // outside all areas, or an Id without an island, gives 0.
    const auto krainaPola = [&](const TPostac& p) {
        const std::size_t ix = IndeksPola(0, p.MacierzY, p.MacierzX);
        const int obszar = swiat.Obszar[p.MapaTyp][ix];
        if (obszar == 0) return 0;
        if (p.MapaTyp == 0) return tresc.Wyspy[Z(obszar - 1)].Kraina;
        const std::string& id = tresc.Krypty[Z(obszar - 1)].Wyspa;
        for (const TWyspa& wy : tresc.Wyspy)
            if (wy.Id == id) return wy.Kraina;
        return 0;
    };
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = Postacie[Z(i)];
        if (p.Klasa == 0) continue;
        if (p.RealPozytyw) {
            ++ludzie;
            continue;
        }
        if (p.Pakiet == Pakiety::Boss) ++bossy;
        TZakres& z = potwory[{krainaPola(p), p.MapaTyp}];
        // The entry for a region and map comes into being with its first monster, so places
        // without monsters get no line in the figures.
        ++z.Ile;
        // The levels the map gives; every (re)creation adds 0..3 (a quest boss 2) on top.
        z.Od = std::min(z.Od, static_cast<int>(p.OldPoziom));
        z.Do = std::max(z.Do, static_cast<int>(p.OldPoziom));
        ++w.Potwory;
    }
    w.Ludzie = ludzie;

    // Walking people never reach a passage one cell wide, where they would stop the hero dead.
    const auto zamkniete = [&](int mapa, int r, int c) {
        // Beyond the map counts as closed, so a lane running along the border can be narrow as
        // well.
        if (r < 0 || r > 255 || c < 0 || c > 255) return true;
        const std::uint8_t k = RodzajWyzwalacza(m.Wyzwalacze[Z(mapa)][Z(r)][Z(c)]);
        return m.Grunty[Z(mapa)][Z(r)][Z(c)] == kGruntNieprzechodni || m.Obiekty[Z(mapa)][Z(r)][Z(c)] != 0 ||
               (k >= 66 && k <= 73) || (k >= 75 && k <= 82);
    };
    // An open cell closed on two opposite sides. If (9, 20) and (11, 20) are closed and (10, 20)
    // is open, whoever stands on (10, 20) fills the passage.
    const auto waskie = [&](int mapa, int r, int c) {
        return !zamkniete(mapa, r, c) && ((zamkniete(mapa, r - 1, c) && zamkniete(mapa, r + 1, c)) ||
                                          (zamkniete(mapa, r, c - 1) && zamkniete(mapa, r, c + 1)));
    };
    int wedrowcy = 0, blokujacy = 0;
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = Postacie[Z(i)];
        if (p.Klasa == 0 || !p.RealPozytyw || !p.Ruch) continue;
        ++wedrowcy;
        bool blokuje = false;
        // Looks at the square of 5 by 5 cells around the person's place and stops at the first
        // narrow cell. It does not ask whether the person could really walk there, so it may
        // report a passage behind a wall.
        for (int dr = -2; dr <= 2 && !blokuje; ++dr)
            for (int dc = -2; dc <= 2 && !blokuje; ++dc)
                blokuje = waskie(p.MapaTyp, p.MacierzY + dr, p.MacierzX + dc);
        if (blokuje) {
            ++blokujacy;
            blad("a walking person of class " + std::to_string(p.Klasa) + " at (row " +
                 std::to_string(p.MacierzY) + ", column " + std::to_string(p.MacierzX) +
                 ") can reach a passage one cell wide");
        }
    }
    int pelne = 0;
    // Depends on the reset above, which decides what each spot holds; skarby counts the spots on
    // the map itself.
    for (const TSkarb& s : Skarby)
        if (s.Zawartosc != 0) ++pelne;
    w.Skarby = skarby;
    int glowne = 0;
    // A set, so that each kind is listed once and in rising order.
    std::set<int> rodzajeWyzwalaczy;
    for (int mapa = 0; mapa < 2; ++mapa)
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c)
                rodzajeWyzwalaczy.insert(RodzajWyzwalacza(m.Wyzwalacze[Z(mapa)][Z(r)][Z(c)]));
    for (const TZadanieTresc& z : tresc.Zadania)
        glowne += z.Glowne ? 1 : 0;
    w.Zadania = static_cast<int>(tresc.Zadania.size());

    std::ostringstream s;
    w.Liczby.push_back("islands reachable from the start: " + std::to_string(w.WyspyOsiagalne) + " of " +
                       std::to_string(w.Wyspy));
    w.Liczby.push_back("quests: " + std::to_string(w.Zadania) + " (main line " + std::to_string(glowne) +
                       "), highest quest with a giver: " + std::to_string(LiczbaZadan) +
                       ", quest bosses: " + std::to_string(bossy));
    // Ordered by region and then by map, so a region's surface line comes directly before its
    // crypt line.
    for (const auto& [klucz, z] : potwory)
        w.Liczby.push_back(std::string(klucz.second == 0 ? "surface " : "crypts  ") +
                           NazwaKrainy(klucz.first) + " (" + std::to_string(klucz.first) +
                           "): " + std::to_string(z.Ile) + " monsters, map levels " + std::to_string(z.Od) +
                           ".." + std::to_string(z.Do));
    w.Liczby.push_back("difficulty rings, monsters' base levels by walking steps from each arrival point:");
    for (const TPierscienie& p : w.Pierscienie)
        w.Liczby.push_back("  " + OpisPrzybycia(p.Przybycie) + ": " + OpisPierscieni(p));
    // Monsters and people are counted from the characters the reset created, the total from the
    // trigger cells of the map, so the total is not simply their sum.
    w.Liczby.push_back("monsters: " + std::to_string(w.Potwory) + ", people: " + std::to_string(ludzie) +
                       ", characters in all: " + std::to_string(postacie) + " of 1,049");
    w.Liczby.push_back("walking people: " + std::to_string(wedrowcy) +
                       ", of them reaching a one-cell passage: " + std::to_string(blokujacy));
    w.Liczby.push_back("pick-up spots: " + std::to_string(skarby) + " of 1,051 (" + std::to_string(pelne) +
                       " filled by this reset)");
    std::string uzyte;
    for (int k : rodzajeWyzwalaczy)
        if (k >= 92) uzyte += " " + std::to_string(k);
    w.Liczby.push_back("quest trigger kinds used:" + uzyte);
    return w;
}

} // namespace swiat
