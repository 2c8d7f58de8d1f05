/*
 * Compares the game's global state with the copy kept from the last look, and turns each
 * difference it watches for into log lines, counters, samples and the frames of the last progress
 * and last move. The first look at a running game only fills that copy, so what the hero starts
 * with is not logged as news. Within one look the order matters: the fight and region checks still
 * need the previous mode, screen and region, so those are overwritten only afterwards. The summary
 * and the plot are built from the collected figures alone, without reading the game again.
 */
#include "autoplay/dziennik.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "characters/walka.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "engine/png_codec.h"
#include "persistence/zapis.h"
#include "towns/usluga.h"
#include "world/mapa.h"
#include "world/zadanie.h"

namespace {

// In frames: 10 * 60 * 30 = 18000.
constexpr long kOkresProbki = 10L * 60 * kKlatekNaSekunde; // every ten minutes of game time

const char* NazwaKrainy(int k) {
    static const char* nazwy[] = {"las", "sawanna", "plaza", "gory", "dzungla", "pieklo"};
    // The names must stand in the order of the region constants, because the region number less
    // kKrainaLas is the index.
    return k >= kKrainaLas && k <= kKrainaPieklo ? nazwy[k - kKrainaLas] : "brak";
}

std::string Utf8(const std::string& cp1250) {
    return Cp1250ToUtf8(cp1250);
}

std::string NazwaKlasy(int k) {
    return k >= 0 && k < 256 ? Utf8(Klasy[static_cast<std::size_t>(k)].Nazwa) : "?";
}

} // namespace

std::string TDziennik::CzasGry(long klatka) {
    // Whole seconds only, the rest is dropped: frame 110000 gives 3666 s, printed as 1:01:06.
    const long s = klatka / kKlatekNaSekunde;
    char bufor[32];
    std::snprintf(bufor, sizeof bufor, "%ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
    return bufor;
}

void TDziennik::linia(long klatka, const std::string& tekst) {
    linie_.push_back("[" + CzasGry(klatka) + "] " + tekst);
}

void TDziennik::Notatka(long klatka, const std::string& tekst) {
    linia(klatka, "-- " + tekst);
}

long TDziennik::KoniecZadania(int zadanie) const {
    // A number outside 1..255 gets the same 0 as a quest not completed. A quest that was already
    // done at the first look also stays at 0, since only a change of state records a frame.
    return zadanie > 0 && zadanie < 256 ? ukonczone_[static_cast<std::size_t>(zadanie)] : 0;
}

void TDziennik::Obserwuj(long klatka) {
    const TPostac& h = Postacie[kBohater];
    if (!GraTrwa) return;
    if (poczatek_) {
        poczatek_ = false;
        poziom_ = h.Poziom;
        zloto_ = h.Zloto;
        kraina_ = Kraina;
        mapa_ = AktywnaMapa;
        numerPrzygody_ = NumerPrzygody;
        kolumna_ = KomorkaPiksela(h.X);
        wiersz_ = KomorkaPiksela(h.Y);
        // Quests count from 1 to 255 and goals from 1 to 4; entry 0 of the arrays is left unused
        // so that the numbers serve directly as indices.
        for (int q = 1; q < 256; ++q) {
            aktywnosc_[static_cast<std::size_t>(q)] = Zadania[static_cast<std::size_t>(q)].Aktywnosc;
            for (int g = 1; g <= 4; ++g)
                cele_[static_cast<std::size_t>(q)][static_cast<std::size_t>(g)] =
                    Zadania[static_cast<std::size_t>(q)].ZCelI[static_cast<std::size_t>(g)];
        }
        // Both clocks start here, so the frames spent before the game began do not count as
        // standing still or making no progress.
        ostatniPostep_ = ostatniRuch_ = klatka;
        linia(klatka, "START " + Utf8(h.Imie) + ", klasa " + NazwaKlasy(h.MacierzK) + ", kraina " +
                          NazwaKrainy(Kraina));
        // This first sample also guarantees that probki_.back() further down has something to
        // return.
        probki_.push_back({klatka, h.Poziom, h.Zloto, Kraina});
        return;
    }

    // Quests: taken, goals, done.
    for (int q = 1; q < 256; ++q) {
        const TZadanie& z = Zadania[static_cast<std::size_t>(q)];
        auto& a = aktywnosc_[static_cast<std::size_t>(q)];
        for (int g = 1; g <= 4; ++g) {
            auto& c = cele_[static_cast<std::size_t>(q)][static_cast<std::size_t>(g)];
            const std::uint8_t teraz = z.ZCelI[static_cast<std::size_t>(g)];
            if (teraz != c) {
                // Only a rise in a quest that is no longer unknown is an event. A fall, or a
                // change in an unknown quest, is just remembered.
                if (teraz > c && z.Aktywnosc != StanZadania::Nieznane) {
                    linia(klatka, "CEL zadanie " + std::to_string(q) + " cel " + std::to_string(g) + ": " +
                                      std::to_string(teraz) + "/" +
                                      std::to_string(z.ZCelL[static_cast<std::size_t>(g)]));
                    ostatniPostep_ = klatka;
                }
                c = teraz;
            }
        }
        if (z.Aktywnosc != a) {
            if (z.Aktywnosc == StanZadania::Przyjete)
                linia(klatka, "ZADANIE PRZYJETE " + std::to_string(q) + " " + Utf8(z.Nazwa) + " (poziom " +
                                  std::to_string(h.Poziom) + ")");
            if (z.Aktywnosc == StanZadania::Wykonane) {
                linia(klatka, "ZADANIE WYKONANE " + std::to_string(q) + " " + Utf8(z.Nazwa) + " (poziom " +
                                  std::to_string(h.Poziom) + ")");
                ukonczone_[static_cast<std::size_t>(q)] = klatka;
                poziomPrzyZadaniu_[static_cast<std::size_t>(q)] = h.Poziom;
            }
            a = z.Aktywnosc;
            // Any change of state counts as progress, including those that write no line.
            ostatniPostep_ = klatka;
        }
    }

    // Fights.
    if (Tryb == kTrybWalka && tryb_ != kTrybWalka && Przeciwnik >= 0) {
        const TPostac& p = Postacie[static_cast<std::size_t>(Przeciwnik)];
        // Class and level are copied now because the opponent's record may be cleared by the end
        // of the fight; the closing line prints these copies.
        przeciwnik_ = Przeciwnik;
        klasaPrzeciwnika_ = p.MacierzK;
        poziomPrzeciwnika_ = p.Poziom;
        ++walki_;
        linia(klatka, "WALKA z " + NazwaKlasy(p.MacierzK) + " poziom " + std::to_string(p.Poziom) +
                          (p.Specjalizacja ? " (S)" : "") + "; bohater poziom " + std::to_string(h.Poziom) +
                          ", zycie " + std::to_string(h.ZycieStart()) + "/" + std::to_string(h.ZycieMax()) +
                          ", bron " + std::to_string(h.BronMax) + ", zbroja " + std::to_string(h.ZbrojaMax) +
                          ", mikstury " + std::to_string(h.Przedmioty[0]));
    }
    if (Tryb != kTrybWalka && tryb_ == kTrybWalka && przeciwnik_ >= 0) {
        const TPostac& p = Postacie[static_cast<std::size_t>(przeciwnik_)];
        // kraina_ is still the region of the last look, so a fight is booked where it took place
        // even if the hero is moved elsewhere in the frame it ends.
        auto& w = walkiKrain_[kraina_];
        std::string wynik;
        // The opponent is tested first, so if both are at zero life it counts as a win. With both
        // still alive the fight is taken as a flight.
        if (p.Klasa == 0 || p.Zycie == 0) {
            ++w.Wygrane;
            wynik = "WYGRANA";
        } else if (h.Zycie == 0) {
            ++w.Przegrane;
            ++smierci_;
            ++smierciKrain_[kraina_];
            chwileSmierci_.push_back(klatka);
            wynik = "SMIERC";
        } else {
            ++w.Ucieczki;
            ++ucieczki_;
            wynik = "UCIECZKA";
        }
        linia(klatka, wynik + " " + NazwaKlasy(klasaPrzeciwnika_) + " poziom " +
                          std::to_string(poziomPrzeciwnika_) + " w krainie " + NazwaKrainy(kraina_));
        // -1 means no fight is open, so an ending is logged only for a fight whose start was seen.
        przeciwnik_ = -1;
    }
    tryb_ = Tryb;

    if (h.Poziom != poziom_) {
        if (h.Poziom > poziom_) {
            linia(klatka, "AWANS na poziom " + std::to_string(h.Poziom));
            // An extra sample at each rise gives the curve a point where the level changed, not
            // only at the regular ones.
            probki_.push_back({klatka, h.Poziom, h.Zloto, Kraina});
            ostatniPostep_ = klatka;
        }
        poziom_ = h.Poziom;
    }
    // A purchase is recognised by gold falling while the service screen is open: 310 before and
    // 250 now logs -60.
    if (Ekran == kEkranUsluga && h.Zloto < zloto_)
        linia(klatka, "ZAKUP w " + std::to_string(TypUslugi) + ": -" + std::to_string(zloto_ - h.Zloto) +
                          " zlota, zostalo " + std::to_string(h.Zloto));
    // Updated on every look, so gold lost elsewhere is not charged to the next purchase.
    zloto_ = h.Zloto;
    if (Kraina != kraina_ && Kraina >= kKrainaLas && Kraina <= kKrainaPieklo) {
        // ekran_ is the screen of the previous look: a region change straight from a service
        // screen is a voyage, any other a plain crossing.
        linia(klatka, std::string(ekran_ == kEkranUsluga ? "REJS" : "KRAINA") + " " + NazwaKrainy(kraina_) +
                          " -> " + NazwaKrainy(Kraina));
        kraina_ = Kraina;
    }
    ekran_ = Ekran;
    if (AktywnaMapa != mapa_) {
        linia(klatka, AktywnaMapa == 1 ? "KRYPTA wejscie" : "KRYPTA wyjscie");
        mapa_ = AktywnaMapa;
    }
    if (NumerPrzygody != numerPrzygody_) {
        linia(klatka, "NOWA PRZYGODA " + std::to_string(NumerPrzygody));
        numerPrzygody_ = NumerPrzygody;
        // Never reset here, so it tells whether a new adventure has begun at any time in the run.
        nowaPrzygoda_ = true;
        ostatniPostep_ = klatka;
    }
    // Moving means reaching another cell: a hero twitching against someone in his way stands.
    const int kolumna = KomorkaPiksela(h.X), wiersz = KomorkaPiksela(h.Y);
    if (kolumna != kolumna_ || wiersz != wiersz_) {
        ostatniRuch_ = klatka;
        kolumna_ = kolumna;
        wiersz_ = wiersz;
    }
    // A hero in a fight or at a service screen stands still for good reason, so his time without
    // movement starts over.
    if (Tryb == kTrybWalka || Ekran == kEkranUsluga) ostatniRuch_ = klatka;
    // Counted from the last sample of either sort: a level-up at minute 7 moves the next regular
    // sample to minute 17.
    if (klatka - probki_.back().Klatka >= kOkresProbki)
        probki_.push_back({klatka, h.Poziom, h.Zloto, Kraina});
}

std::string TDziennik::Podsumowanie(long klatka, const std::string& powodKonca) const {
    std::ostringstream o;
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.2f", static_cast<double>(klatka) / kKlatekNaSekunde / 3600.0);
    o << "czas gry: " << bufor << " h (" << klatka << " klatek)\n";
    o << "koniec: " << powodKonca << "\n";
    o << "poziom: " << poziom_ << ", walki: " << walki_ << ", smierci: " << smierci_ << "\n";
    o << "zadania wykonane (numer: czas, poziom):";
    for (int q = 1; q < 256; ++q)
        if (ukonczone_[static_cast<std::size_t>(q)] > 0)
            o << " " << q << ": " << CzasGry(ukonczone_[static_cast<std::size_t>(q)]) << " p"
              << poziomPrzyZadaniu_[static_cast<std::size_t>(q)] << ";";
    o << "\nwalki wed\xc5\x82ug krain (wygrane/przegrane/ucieczki, smierci):\n";
    for (const auto& [k, w] : walkiKrain_) {
        // Regions without a death have no entry here, so a missing one is printed as 0.
        const auto s = smierciKrain_.find(k);
        o << "  " << NazwaKrainy(k) << ": " << w.Wygrane << "/" << w.Przegrane << "/" << w.Ucieczki << ", "
          << (s == smierciKrain_.end() ? 0 : s->second) << "\n";
    }
    o << "zloto w czasie:";
    // Thins a long list: 30 samples give a step of 2 and 15 entries. The lower bound of 1 keeps
    // the loop moving when there are fewer than 12.
    for (std::size_t i = 0; i < probki_.size(); i += std::max<std::size_t>(1, probki_.size() / 12))
        o << " " << CzasGry(probki_[i].Klatka) << "=" << probki_[i].Zloto;
    o << "\n";
    return o.str();
}

namespace {

// Digits 0..9 in a 3 × 5 grid, a row a number of three bits.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kCyfry{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// Draws each set bit as a 2 × 2 block, so a digit is 6 × 10 pixels and the next starts 8 further
// right. Bit 2 is the left column: a row of 5 is on, off, on. `n` must not be negative, as there
// is no glyph for a minus sign.
void Liczba(Image& o, int x, int y, int n, std::uint32_t kolor) {
    const std::string s = std::to_string(n);
    for (const char c : s) {
        const auto& cyfra = kCyfry[static_cast<std::size_t>(c - '0')];
        for (int w = 0; w < 5; ++w)
            for (int k = 0; k < 3; ++k)
                if ((cyfra[static_cast<std::size_t>(w)] >> (2 - k)) & 1)
                    for (int d = 0; d < 4; ++d) {
                        const int px = x + k * 2 + d % 2, py = y + w * 2 + d / 2;
                        if (px >= 0 && py >= 0 && px < o.width && py < o.height) o.at(px, py) = kolor;
                    }
        x += 8;
    }
}

void Odcinek(Image& o, int x0, int y0, int x1, int y1, std::uint32_t kolor) {
    // One step per pixel of the longer axis leaves no gaps, and the minimum of 1 avoids dividing
    // by zero when both ends are the same point.
    const int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= n; ++i) {
        const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
        for (int d = 0; d < 4; ++d) {
            const int px = x + d % 2, py = y + d / 2;
            if (px >= 0 && py >= 0 && px < o.width && py < o.height) o.at(px, py) = kolor;
        }
    }
}

// One background colour per region, in the same order as the names in NazwaKrainy.
constexpr std::array<std::uint32_t, 6> kBarwyKrain{0xFF203820u, 0xFF404020u, 0xFF403820u,
                                                   0xFF383838u, 0xFF183818u, 0xFF481818u};

} // namespace

bool TDziennik::ZapiszWykres(const std::string& plik, long klatka) const {
    constexpr int W = 800, H = 400, L = 40, P = 10, G = 10, D = 30;
    Image o(W, H, 0xFF101010u);
    // At least 1, because x() divides by it.
    const long koniec = std::max(klatka, 1L);
    const auto x = [&](long k) { return L + static_cast<int>((W - L - P) * k / koniec); };
    // The level axis ends at the next ten above the highest level reached, so the curve fills the plot.
    int szczyt = poziom_;
    for (const auto& p : probki_)
        szczyt = std::max(szczyt, p.Poziom);
    // A highest level of 23 gives an axis up to 30, and 20 also gives 30, unless kMaksPoziom is
    // lower.
    const int gora = std::min(kMaksPoziom, (szczyt / 10 + 1) * 10);
    // Pixel rows grow downwards, so level 0 lies at row 370 and the top level at row 10; level 15
    // of 30 falls on row 190.
    const auto y = [&](int poziom) { return H - D - (H - D - G) * poziom / gora; };
    // Region bands along the time axis.
    for (std::size_t i = 0; i < probki_.size(); ++i) {
        // A band takes the region of its sample and runs to the next one, so a crossing between
        // samples shows only from the following sample on.
        const long a = probki_[i].Klatka, b = i + 1 < probki_.size() ? probki_[i + 1].Klatka : klatka;
        const int k = probki_[i].Kraina;
        if (k < kKrainaLas || k > kKrainaPieklo) continue;
        // These writes are not clipped as those in Odcinek are, so `klatka` must not be earlier
        // than the last sample.
        for (int px = x(a); px < x(b); ++px)
            for (int py = G; py < H - D; ++py)
                o.at(px, py) = kBarwyKrain[static_cast<std::size_t>(k - kKrainaLas)];
    }
    // Grid: every 5 or 10 levels, every hour.
    for (int p = 0; p <= gora; p += gora > 50 ? 10 : 5) {
        Odcinek(o, L, y(p), W - P, y(p), 0xFF303030u);
        Liczba(o, 4, y(p) - 5, p, 0xFFC0C0C0u);
    }
    for (long h = 0; h <= koniec; h += 3600L * kKlatekNaSekunde) {
        Odcinek(o, x(h), G, x(h), H - D, 0xFF303030u);
        Liczba(o, x(h) - 3, H - D + 8, static_cast<int>(h / (3600L * kKlatekNaSekunde)), 0xFFC0C0C0u);
    }
    // The level over time, deaths in red.
    for (std::size_t i = 1; i < probki_.size(); ++i)
        Odcinek(o, x(probki_[i - 1].Klatka), y(probki_[i - 1].Poziom), x(probki_[i].Klatka),
                y(probki_[i].Poziom), 0xFFFFD040u);
    // Carries the curve from the last sample to the present frame at the current level.
    if (!probki_.empty())
        Odcinek(o, x(probki_.back().Klatka), y(probki_.back().Poziom), x(klatka), y(poziom_), 0xFFFFD040u);
    for (const long s : chwileSmierci_)
        for (int d = -3; d <= 3; ++d) {
            // Both ends are the same point, so each call sets one dot; the two diagonals together
            // form a small cross just above the time axis.
            Odcinek(o, x(s) + d, H - D - 8 + d, x(s) + d, H - D - 8 + d, 0xFFFF2020u);
            Odcinek(o, x(s) + d, H - D - 8 - d, x(s) + d, H - D - 8 - d, 0xFFFF2020u);
        }
    const auto png = EncodePng(o);
    // An empty result from the encoder counts as failure, and then no file is written.
    return !png.empty() && WriteFileAtomically(plik, png);
}
