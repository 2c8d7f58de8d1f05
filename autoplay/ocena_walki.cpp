#include "autoplay/ocena_walki.h"

#include <algorithm>
#include <random>

#include "characters/katalog.h"
#include "characters/postac.h"

namespace {

constexpr int kProby = 200;
constexpr int kMaksTur = 60;         // a longer fight counts as lost: the hero would flee
constexpr int kSzansaMusniecia = 50; // a blow that does nothing still grazes one time in two

struct TWalczacy {
    int Zycie = 0, ZycieMax = 0, Mana = 0;
    int ObrMin = 0, ObrMax = 0, OdpMin = 0, OdpMax = 0;
    int Umysl = 0;
    int Ogien = 0; // fire charges (with their mana)
    int Leki = 0;  // healing potions
};

TWalczacy Z(const TPostac& p, bool bohater, bool wWalce) {
    TWalczacy w;
    w.ZycieMax = std::max(1, p.ZycieMax());
    w.Zycie = wWalce ? p.Zycie : p.ZycieStart();
    w.Mana = wWalce ? p.Mana : p.ManaStart();
    w.ObrMin = p.ObrazeniaMin();
    w.ObrMax = std::max(w.ObrMin, p.ObrazeniaMax());
    w.OdpMin = p.OdpornoscMin();
    w.OdpMax = std::max(w.OdpMin, p.OdpornoscMax());
    w.Umysl = p.RealUmysl();
    w.Ogien = p.Czary[Kod::BlyskOgnia];
    if (bohater) w.Leki = p.Przedmioty[Kod::MiksturaZycia - Kod::PierwszyPrzedmiot];
    return w;
}

// One blow or spell of a against b: the damage it does.
int Cios(TWalczacy& a, const TWalczacy& b, std::mt19937& los) {
    const auto rzut = [&los](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(los); };
    const int cios = rzut(a.ObrMin, a.ObrMax) - rzut(b.OdpMin, b.OdpMax);
    const int ogien = a.Umysl / 2 + a.Umysl / 2; // the spell's average
    if (a.Ogien > 0 && a.Mana >= KosztMany[Kod::BlyskOgnia] && ogien > std::max(cios, 1)) {
        --a.Ogien;
        a.Mana -= KosztMany[Kod::BlyskOgnia];
        return rzut(0, a.Umysl) + a.Umysl / 2;
    }
    if (cios > 0) return cios;
    return rzut(0, 99) < kSzansaMusniecia ? rzut(1, std::max(1, a.ObrMin)) : 0;
}

} // namespace

TOcenaWalki OcenWalke(const TPostac& bohater, const TPostac& wrog, bool wWalce, std::uint32_t ziarno) {
    std::mt19937 los(ziarno);
    const TWalczacy h0 = Z(bohater, true, wWalce), w0 = Z(wrog, false, wWalce);
    int wygrane = 0;
    double zostalo = 0.0;
    for (int p = 0; p < kProby; ++p) {
        TWalczacy h = h0, w = w0;
        bool hero = wWalce || std::uniform_int_distribution<int>(0, 1)(los) == 0;
        for (int t = 0; t < kMaksTur && h.Zycie > 0 && w.Zycie > 0; ++t, hero = !hero) {
            if (hero) {
                if (h.Zycie * 3 < h.ZycieMax && h.Leki > 0) {
                    --h.Leki;
                    h.Zycie = std::min(h.ZycieMax, h.Zycie + h.ZycieMax * 6 / 10);
                } else {
                    w.Zycie -= Cios(h, w, los);
                }
            } else {
                h.Zycie -= Cios(w, h, los);
            }
        }
        if (w.Zycie <= 0 && h.Zycie > 0) {
            ++wygrane;
            zostalo += static_cast<double>(h.Zycie) / h.ZycieMax;
        }
    }
    TOcenaWalki o;
    o.SzansaWygranej = static_cast<double>(wygrane) / kProby;
    o.ZyciePoWalce = wygrane > 0 ? zostalo / wygrane : 0.0;
    return o;
}
