#include "world/sciezka.h"

#include <algorithm>
#include <cmath>

#include "common/stan_gry.h"
#include "world/mapa.h"

TStanSciezki StanSciezki;

namespace {

constexpr int kOstatniIndeks = TSciezka::kBokOkna - 1;          // 16
constexpr int kOstatniPoczatek = kBokMapy - TSciezka::kBokOkna; // 239: the window's last start

// The first column (row) of the window around the hero's column (row) c: eight before it, kept
// on the map.
int PoczatekOkna(int c) {
    int m = c - TSciezka::kPromienOkna;
    if (m < 0) m = 0;
    if (m + kOstatniIndeks > kBokMapy - 1) m = kOstatniPoczatek;
    return m;
}

// A cell number the way a Byte keeps it: a position off the map wraps.
std::uint8_t BajtKomorki(float p) {
    return static_cast<std::uint8_t>(KomorkaPiksela(p) & 0xFF);
}

float SrodekPola(int komorka) {
    return static_cast<float>(komorka * kBokPola + kSrodekPostaci);
}

TVector2 PozycjaBohatera() {
    const TPostac& h = Postacie[kBohater];
    return TVector2{h.X, h.Y};
}

// Index into a point list, kept inside it whatever the public counters were set to.
std::size_t Punkt(std::uint8_t i) {
    return std::min<std::size_t>(i, TCele::kMaksPunktow - 1);
}

} // namespace

bool WyzwalaczBlokujeDroge(std::uint8_t rodzaj) {
    return (rodzaj >= 66 && rodzaj <= 73) || (rodzaj >= 75 && rodzaj <= 82) || (rodzaj >= 1 && rodzaj <= 7) ||
           (rodzaj >= 84 && rodzaj <= 90);
}

void TSciezka::Reset() {
    TPostac& h = Postacie[kBohater];
    Cele.Dlugosc = 0;
    Cele.Teraz = 0;
    Cele.VecTab[0] = TVector2{h.X, h.Y};
    h.Cel = TVector2{h.X, h.Y};
}

void TSciezka::Ustaw() {
    const TPostac& h = Postacie[kBohater];
    const int nrMapy = AktywnaMapa == 0 ? 0 : 1;

    // 1..3: the window around the hero. The target must fall inside it (a target left of or above
    // the window wraps to a large Byte); otherwise nothing at all changes and the old route stays.
    const std::uint8_t bohaterX = BajtKomorki(h.X);
    const std::uint8_t bohaterY = BajtKomorki(h.Y);
    const int mapX = PoczatekOkna(bohaterX);
    const int mapY = PoczatekOkna(bohaterY);
    const auto startX = static_cast<std::uint8_t>(bohaterX - mapX);
    const auto startY = static_cast<std::uint8_t>(bohaterY - mapY);
    const auto finalX = static_cast<std::uint8_t>(BajtKomorki(h.Cel.X) - mapX);
    const auto finalY = static_cast<std::uint8_t>(BajtKomorki(h.Cel.Y) - mapY);
    if (startX > kOstatniIndeks || finalX > kOstatniIndeks || startY > kOstatniIndeks ||
        finalY > kOstatniIndeks) {
        return;
    }
    MapX = static_cast<std::uint8_t>(mapX);
    MapY = static_cast<std::uint8_t>(mapY);
    StartX = startX;
    StartY = startY;
    FinalX = finalX;
    FinalY = finalY;

    // 4: the grid. An entrance or a standing person wins over a blocked ground or object.
    for (int w = 0; w < kBokOkna; ++w) {
        for (int k = 0; k < kBokOkna; ++k) {
            const auto wiersz = static_cast<std::uint8_t>(MapY + w);
            const auto kolumna = static_cast<std::uint8_t>(MapX + k);
            std::uint8_t v = kPoleWolne;
            if (Mapa.Zablokowane(nrMapy, wiersz, kolumna)) v = kPoleZablokowane;
            if (WyzwalaczBlokujeDroge(RodzajWyzwalacza(Mapa.Wyzwalacz(nrMapy, wiersz, kolumna)))) {
                v = kPoleWejscie;
            }
            Pola[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)] = v;
        }
    }

    // 5..6: a clicked entrance or person becomes the target; a blocked target stays blocked and
    // the flood never starts.
    std::uint8_t& cel = Pola[FinalY][FinalX];
    if (cel != kPoleZablokowane) cel = kPoleCel;
    Szukaj(FinalX, FinalY, kGlebokosc);

    // 7..9: a route that leaves the hero where it stands, unless the flood reached him.
    const TVector2 pozycja{h.X, h.Y};
    Cele.Dlugosc = 1;
    Cele.Teraz = 1;
    Cele.VecTab[0] = pozycja;
    Cele.VecTab[1] = pozycja;
    const std::uint8_t v = Pola[StartY][StartX];
    // The hero's own cell can only hold 255 when he stands on a person's or an entrance's cell;
    // the flood never enters such a cell, so it counts as not reached.
    if (v <= kPoleWolne || v == kPoleWejscie) return;
    Cele.VecTab[1] = h.Cel;
    if (v == kPoleCel) return; // already in the target cell: straight to the clicked point

    // 10..12: walk the flood back cell by cell, keep the corners, skip what is in plain sight.
    OptyCele.Dlugosc = static_cast<std::uint8_t>(v - kPoleCel);
    for (int t = 0; t <= OptyCele.Dlugosc; ++t) {
        OptyCele.Teraz = static_cast<std::uint8_t>(t);
        UstawTenCel();
    }
    Optymalizuj();
    Cele.Teraz = 1;
    while (CzystaDroga())
        ++Cele.Teraz;
}

void TSciezka::Szukaj(std::uint8_t X, std::uint8_t Y, std::uint8_t Life) {
    // The hero's cell takes a value from its neighbour but never spreads it.
    if (X == StartX && Y == StartY) return;
    if (X > kOstatniIndeks || Y > kOstatniIndeks) return;
    if (Pola[Y][X] == kPoleZablokowane || Life == 0) return;
    --Life; // every neighbour gets the same remaining depth

    // Left, right, up, down. A neighbour is (re)written when it is unreached or farther than one
    // step beyond this cell as it reads now (a deeper call may have shortened this cell already).
    const auto sprobuj = [&](std::uint8_t nx, std::uint8_t ny) {
        std::uint8_t& b = Pola[ny][nx];
        const int a = Pola[Y][X];
        if ((b == kPoleWolne || b > a + 1) && b < kPoleWejscie) {
            b = static_cast<std::uint8_t>(a + 1);
            Szukaj(nx, ny, Life);
        }
    };
    if (X > 0) sprobuj(static_cast<std::uint8_t>(X - 1), Y);
    if (X < kOstatniIndeks) sprobuj(static_cast<std::uint8_t>(X + 1), Y);
    if (Y > 0) sprobuj(X, static_cast<std::uint8_t>(Y - 1));
    if (Y < kOstatniIndeks) sprobuj(X, static_cast<std::uint8_t>(Y + 1));
}

void TSciezka::UstawTenCel() {
    const std::uint8_t t = OptyCele.Teraz;
    if (t >= TCele::kMaksPunktow) return;
    TVector2& punkt = OptyCele.VecTab[t];
    if (t == 0) punkt = PozycjaBohatera();
    if (t == OptyCele.Dlugosc) {
        punkt = Postacie[kBohater].Cel;
        return;
    }
    if (t != 0) punkt = TVector2{SrodekPola(MapX + StartX), SrodekPola(MapY + StartY)};

    // Right, left, down, up: each neighbour one step nearer the target scores its Manhattan
    // distance from this point; anything else scores 100,000. The lowest score wins and a tie
    // goes to the earlier direction, so after the first step (every score 49) the order alone
    // decides; with no neighbour at all the cursor still moves right.
    constexpr double kNieKandydat = 100'000.0;
    const int kursor = (StartX <= kOstatniIndeks && StartY <= kOstatniIndeks) ? Pola[StartY][StartX] : 0;
    struct Krok {
        int dx, dy;
        bool mozna;
    };
    const std::array<Krok, 4> kroki{{
        {1, 0, StartX < kOstatniIndeks},
        {-1, 0, StartX > 0},
        {0, 1, StartY < kOstatniIndeks},
        {0, -1, StartY > 0},
    }};
    std::size_t najlepszy = 0;
    double najmniej = kNieKandydat;
    for (std::size_t i = 0; i < kroki.size(); ++i) {
        const Krok& k = kroki[i];
        double wynik = kNieKandydat;
        if (k.mozna) {
            const int nx = StartX + k.dx;
            const int ny = StartY + k.dy;
            if (nx <= kOstatniIndeks && ny <= kOstatniIndeks &&
                Pola[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)] == kursor - 1) {
                wynik = std::fabs(static_cast<double>(punkt.X) - SrodekPola(MapX + nx)) +
                        std::fabs(static_cast<double>(punkt.Y) - SrodekPola(MapY + ny));
            }
        }
        if (wynik < najmniej) {
            najmniej = wynik;
            najlepszy = i;
        }
    }
    StartX = static_cast<std::uint8_t>(StartX + kroki[najlepszy].dx);
    StartY = static_cast<std::uint8_t>(StartY + kroki[najlepszy].dy);
}

void TSciezka::Optymalizuj() {
    Cele.Dlugosc = 0;
    Cele.Teraz = 0;
    Cele.VecTab[0] = OptyCele.VecTab[0];

    // Step classes: 1 up, 2 right, 3 down, 4 left, 0 none (two points in one cell).
    const auto klasa = [](const TVector2& z, const TVector2& dokad) {
        const int k0 = KomorkaPiksela(z.X), w0 = KomorkaPiksela(z.Y);
        const int k1 = KomorkaPiksela(dokad.X), w1 = KomorkaPiksela(dokad.Y);
        if (w1 < w0) return 1;
        if (k1 > k0) return 2;
        if (w1 > w0) return 3;
        if (k1 < k0) return 4;
        return 0;
    };
    const auto dopisz = [this](const TVector2& p) {
        if (Cele.Dlugosc + 1 >= TCele::kMaksPunktow) return;
        ++Cele.Dlugosc;
        ++Cele.Teraz;
        Cele.VecTab[Cele.Dlugosc] = p;
    };

    const int ostatni = std::min<int>(OptyCele.Dlugosc, TCele::kMaksPunktow - 1);
    int kierunek = 0;
    for (int t = 1; t <= ostatni; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const int k = klasa(OptyCele.VecTab[i - 1], OptyCele.VecTab[i]);
        if (t == 1) kierunek = k;
        if (k != kierunek) {
            dopisz(OptyCele.VecTab[i - 1]);
            kierunek = k;
        }
        if (k == 0) break;
        if (t == ostatni) dopisz(OptyCele.VecTab[i]);
    }
}

bool TSciezka::WartoscPola(int kolumna, int wiersz, std::uint8_t& wartosc) const {
    const int k = kolumna - MapX;
    const int w = wiersz - MapY;
    if (k < 0 || w < 0 || k > kOstatniIndeks || w > kOstatniIndeks) return false;
    wartosc = Pola[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
    return true;
}

bool TSciezka::CzystaDroga() const {
    if (Cele.Teraz == 0 || Cele.Teraz + 1 > Cele.Dlugosc) return false;
    if (Cele.Teraz + 1 >= TCele::kMaksPunktow) return false;
    const TPostac& h = Postacie[kBohater];
    const TVector2& dokad = Cele.VecTab[Cele.Teraz + 1u];
    const float dx = dokad.X - h.X;
    const float dy = dokad.Y - h.Y;
    const auto c = static_cast<float>(static_cast<double>(std::max(std::fabs(dx), std::fabs(dy))) * 0.1);
    if (!(c > 0.0f)) return false;

    // Samples every 10 pixels along the longer axis, the first one a step away from the hero and
    // the last within 10 pixels of the point; at each one the 40 × 40 box around it must stand on
    // free cells of the window (reached by the flood or not).
    const auto n = static_cast<int>(std::trunc(c));
    if (n == 0) return false; // nearer than 10 pixels along the longer axis: nothing to skip
    const double krokX = static_cast<double>(dx) / static_cast<double>(c);
    const double krokY = static_cast<double>(dy) / static_cast<double>(c);
    float x = h.X;
    float y = h.Y;
    for (int i = 0; i < n; ++i) {
        x = static_cast<float>(static_cast<double>(x) + krokX);
        y = static_cast<float>(static_cast<double>(y) + krokY);
        const std::array<TVector2, 4> rogi{{
            {x - 20.0f, y - 20.0f},
            {x + 20.0f, y - 20.0f},
            {x - 20.0f, y + 20.0f},
            {x + 20.0f, y + 20.0f},
        }};
        for (const TVector2& r : rogi) {
            std::uint8_t v = 0;
            if (!WartoscPola(KomorkaPiksela(r.X), KomorkaPiksela(r.Y), v)) return false;
            if (v == kPoleZablokowane || v == kPoleWejscie) return false;
        }
    }
    return true;
}

TVector2 TSciezka::CelTeraz() const {
    return Cele.VecTab[Punkt(Cele.Teraz)];
}

TVector2 TSciezka::CelNastepny() {
    if (Cele.Teraz < Cele.Dlugosc) ++Cele.Teraz;
    return Cele.VecTab[Punkt(Cele.Teraz)];
}

TVector2 TSciezka::CelFinal() const {
    return Cele.VecTab[Punkt(Cele.Dlugosc)];
}
