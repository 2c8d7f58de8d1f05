#pragma once
// The generator's working state, shared by its parts: the terrain (teren_swiata.cpp), the inland
// ponds' shores (stawy_swiata.cpp), the towns, crypts and portals (budowle_swiata.cpp) and the
// trigger layer (wyzwalacze_swiata.cpp).
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "forge/kit/noise.h"
#include "forge/world/budowa_swiata.h"

namespace swiat {

// How many cells from its home a wandering person may walk (the game sends it up to a cell and a
// half away).
inline constexpr int kZasiegWedrowca = 2;

// A point the road network of an island must reach.
struct TWezelDrogi {
    int R = 0, C = 0;
};

// What a town's layout left for the people and the roads.
struct TUkladMiasta {
    TProstokat Teren;                 // inside the fence
    std::vector<TPole> PrzedDrzwiami; // the cells below the entrances (kept free)
    std::vector<TPole> Bramy;         // gaps in the fence
    TPole Molo;                       // first pier cell over the water
};

class TBudowa {
  public:
    explicit TBudowa(const TTrescSwiata& tresc);
    std::unique_ptr<TSwiat> Buduj();

  private:
    // --- cell access ---
    std::uint8_t& Grunt(int m, int r, int c) { return mapa_->Grunty[Z(m)][Z(r)][Z(c)]; }
    std::uint8_t& NadGrunt(int m, int r, int c) { return mapa_->NadGrunty[Z(m)][Z(r)][Z(c)]; }
    std::uint8_t& Obiekt(int m, int r, int c) { return mapa_->Obiekty[Z(m)][Z(r)][Z(c)]; }
    std::uint16_t& Wyzwalacz(int m, int r, int c) { return mapa_->Wyzwalacze[Z(m)][Z(r)][Z(c)]; }
    TRolaPola& RolaPola(int m, int r, int c) { return swiat_->Rola[Z(m)][IndeksPola(0, r, c)]; }
    static std::size_t Z(int v) { return static_cast<std::size_t>(v); }
    static bool NaMapie(int r, int c) { return r >= 0 && r < 256 && c >= 0 && c < 256; }
    bool Przechodnie(int m, int r, int c) {
        return NaMapie(r, c) && Grunt(m, r, c) != kGruntNieprzechodni && Obiekt(m, r, c) == 0;
    }
    // Whether a cell of map 0 within `d` kings' moves of (r, c) (itself included) is one `pasuje`
    // takes.
    template <class F> static bool WPoblizu(int r, int c, int d, F pasuje) {
        for (int dr = -d; dr <= d; ++dr)
            for (int dc = -d; dc <= d; ++dc)
                if (NaMapie(r + dr, c + dc) && pasuje(r + dr, c + dc)) return true;
        return false;
    }
    // The nearest cell of map 0 within `d` kings' moves of (r, c) that `pasuje` takes, the first
    // in reading order of those equally near; none when there is none.
    template <class F> static std::optional<TPole> Najblizsze(int r, int c, int d, F pasuje) {
        std::optional<TPole> w;
        int najblizej = d + 1;
        for (int dr = -d; dr <= d; ++dr)
            for (int dc = -d; dc <= d; ++dc) {
                const int k = std::max(std::abs(dr), std::abs(dc));
                if (k < najblizej && NaMapie(r + dr, c + dc) && pasuje(r + dr, c + dc)) {
                    najblizej = k;
                    w = TPole{0, r + dr, c + dc};
                }
            }
        return w;
    }
    std::uint8_t& Flaga(std::vector<std::uint8_t>& v, int m, int r, int c) { return v[IndeksPola(m, r, c)]; }
    void Blad(const std::string& tekst) { swiat_->Bledy.push_back(tekst); }
    static std::string Opis(const TPole& p);
    int KrainaWyspy(int indeks) const { return t_.Wyspy[Z(indeks)].Kraina; }
    int WyspaPola(int r, int c) const { return swiat_->Obszar[0][IndeksPola(0, r, c)]; }
    int IndeksWyspy(const std::string& id) const;

    // --- terrain (teren_swiata.cpp) ---
    void Lad();
    void GruntyKrain();
    void Drogi();
    void Roslinnosc();
    void Przejscia();
    // The cells beside portal exits and crypt stairs: an arrival there reads its region from the
    // ground, so their ground never changes after it is laid (1 in a mask of map 0).
    std::vector<std::uint8_t> PrzyPrzybyciach() const;
    // Takes out the hard corners where three grounds meet, on the cells `gdzie` marks (all when
    // empty).
    void ZgodneNarozniki(const std::vector<std::uint8_t>& gdzie = {});
    void UlozWszystkiePrzejscia();
    bool PostawBezpiecznie(int m, int r, int c, std::uint8_t obiekt);
    bool NieZamyka(int m, int r, int c);
    // A walkable cell one cell wide: closed on both sides across it (above and below, or left and
    // right), so that whoever stands in it stops everyone else.
    bool Waskie(int m, int r, int c);
    // A person wandering about this home reaches no such cell: it can never pin the hero.
    bool ZasiegWedrowcaSzeroki(int m, int r, int c);
    std::uint8_t GruntDrogi(int kraina) const;

    // --- inland ponds (stawy_swiata.cpp) ---
    // Gives the inland lakes round, uneven shores once everything stands.
    void Stawy();
    struct TStawy; // what the steps of the ponds share
    // A cell the ponds may change: free ground away from the map's edge.
    bool WolneNaStaw(const TStawy& s, int r, int c);
    bool Glebia(int r, int c); // a lake's deep water
    // Kings' moves from (r, c) to the nearest cell of map 0 that `maska` marks within `d`, d + 1
    // when none is that near.
    static int Kroki(const std::vector<std::uint8_t>& maska, int r, int c, int d);
    // Plain land whose ground a lake's shore may take: no road and no road's ground.
    bool LadNaBrzeg(int r, int c);
    // The lakes as they lie now, each the cells of deep water that touch (by a side or a corner).
    std::vector<std::vector<TPole>> Jeziora();
    void GruntyBrzegow(TStawy& s);
    // The shore ground of the lake nearest to a cell (0 when none is near).
    std::uint8_t GruntBrzegu(const TStawy& s, int r, int c) const;
    void ZmienPodStaw(TStawy& s, int r, int c, std::uint8_t g);
    void RozlejWode(TStawy& s);
    bool PasZmiesciSie(const TStawy& s, int r, int c);
    void RogiProstokatow(TStawy& s);
    bool WKaciePasa(const TStawy& s, int r, int c);
    bool PrzyStalym(const TStawy& s, int r, int c);
    // The most common plain land of a shore round a cell, other than `bez`.
    std::uint8_t NajczestszyLad(int r, int c, std::uint8_t bez);
    void PolozPasBrzegu(TStawy& s);
    void PrzejsciaWokolZmian(const TStawy& s);

    // --- structures (budowle_swiata.cpp) ---
    void Miasta();
    void Miasto(int wyspa);
    void Dom(int m, int r, int c, int kraina, std::uint8_t rodzajWejscia, std::uint8_t wariant,
             const TZamek& zamek);
    void Molo(int wyspa);
    void WejsciaKrypt();
    void Krypty();
    bool Korytarz(int k, int r0, int c0, int r1, int c1, std::uint8_t grunt);
    void Portale();
    void Linie(const std::vector<TLinia>& linie);
    void MiejscaZadan();
    std::vector<TProstokat> ObszaryChronione() const;
    void Zarezerwuj(const TPole& p, int promien);
    void WolnePole(const TPole& p, const std::string& co);
    void PolozZamek(const TPole& wejscie, const TZamek& zamek, const std::string& co);

    // --- triggers (wyzwalacze_swiata.cpp) ---
    void Start();
    void Zadania();
    bool Sekwencja(const TPole& p, const std::vector<std::uint16_t>& slowa, const std::string& co);
    std::uint16_t SlowoPostaci(const TPostacZadania& p) const;
    void DodajWymagania(std::vector<std::uint16_t>& s, const TWymagania& w) const;
    void PostacZadania(const TPostacZadania& p, int zadanie, const std::string& rola,
                       std::vector<std::uint16_t> sufiks, const std::string& co);
    void Potwory();
    // d: walking steps from the area's arrival points (OdlegloscPieszo).
    void PotworyObszaru(int mapa, int obszar, const TPopulacja& pop, const std::vector<int>& d, int kraina,
                        kit::Random& los);
    std::vector<TPole> PrzybyciaWyspy(int wyspa) const;
    bool PostawPotwora(const TPole& p, int klasa, int poziom, bool specjalny, int pakiet, int kraina);
    void Ludzie();
    void Skarby();
    void SkarbyObszaru(int mapa, int obszar, const TSkarby& s, kit::Random& los);
    void Znaczniki();
    bool WolneNaPostac(int m, int r, int c, int odstep);
    std::vector<int> Odleglosci(int m, const std::vector<TPole>& zrodla);
    void Dostepne();

    const TTrescSwiata& t_;
    std::unique_ptr<TSwiat> swiat_;
    TMapa* mapa_ = nullptr;
    // Working masks, indexed by IndeksPola.
    std::vector<std::uint8_t> rezerwa_;            // keep free of decoration and random placement
    std::vector<std::uint8_t> droga_;              // a road or a town's paving
    std::vector<std::uint8_t> jezioro_;            // inland water (roads may bridge it)
    std::vector<std::uint8_t> osoba_;              // a standing person or a character's cell
    std::vector<std::uint8_t> dostepne_;           // reachable from the towns and crypt stairs
    std::vector<std::uint8_t> bariera_;            // a quest barrier stands here after the world reset
    std::vector<int> odlegloscMorza_;              // map 0: steps to the sea
    std::vector<std::vector<TWezelDrogi>> wezly_;  // per island
    std::vector<TUkladMiasta> miasta_;             // per island
    std::vector<std::vector<TPole>> wejsciaKrypt_; // per crypt: the cells below the stairs on map 1
};

} // namespace swiat
