#include "autoplay/ocena_walki.h"

#include <algorithm>
#include <random>

#include "characters/katalog.h"
#include "characters/postac.h"

namespace {

constexpr int kProby = 200;
constexpr int kMaksTur = 60; // a longer fight counts as lost: the hero would flee

struct TWalczacy {
    int Zycie = 0, ZycieMax = 0, Mana = 0, ManaMax = 0;
    int ObrMin = 0, ObrMax = 0, OdpMin = 0, OdpMax = 0;
    int Umysl = 0;
    int Ogien = 0; // fire charges (with their mana)
    int Leki = 0;  // healing potions
    int Ziola = 0; // elven herbs: back to full life
    // Spells a monster casts once, a turn each, before it fights on.
    bool SilaSmoka = false, KamiennaSkora = false, Delikatnosc = false, Pochlaniacz = false;
    bool Krytyk = false; // an attack ring: every other blow at full strength
    bool Kontra = false; // a counter amulet: most blows taken are answered
    bool Unik = false;   // a dodge amulet: some blows taken miss
    bool Jad = false;    // poisons its opponent (3% of the life limit each of its turns)
    bool Zatruty = false;
    bool Mrok = false; // puts the ring of darkness on its opponent, whose attacks are then lost at times
    bool Sparalizowany = false;
    bool Skaza = false; // puts the amulet of flaw on its opponent: a quarter off its life and mana limits
};

bool MaStatus(const TPostac& p, std::uint16_t bit) {
    return (p.Statusy & bit) != 0;
}
int Przedmiot(const TPostac& p, int kod) {
    return p.Przedmioty[static_cast<std::size_t>(kod - Kod::PierwszyPrzedmiot)];
}

TWalczacy Z(const TPostac& p, bool bohater, bool wWalce) {
    TWalczacy w;
    w.ZycieMax = std::max(1, p.ZycieMax());
    w.Zycie = wWalce ? p.Zycie : p.ZycieStart();
    w.Mana = wWalce ? p.Mana : p.ManaStart();
    w.ManaMax = p.ManaMax();
    w.ObrMin = p.ObrazeniaMin();
    w.ObrMax = std::max(w.ObrMin, p.ObrazeniaMax());
    w.OdpMin = p.OdpornoscMin();
    w.OdpMax = std::max(w.OdpMin, p.OdpornoscMax());
    w.Umysl = p.RealUmysl();
    w.Ogien = p.Czary[Kod::BlyskOgnia];
    w.Leki = Przedmiot(p, Kod::MiksturaZycia);
    // What the monster's own turns bring in: it puts on the rings and amulets it carries.
    w.Krytyk = MaStatus(p, Status::PierscienAtaku) || (!bohater && Przedmiot(p, Kod::PierscienAtaku) > 0);
    w.Kontra = MaStatus(p, Status::AmuletKontry) || (!bohater && Przedmiot(p, Kod::AmuletKontry) > 0);
    w.Unik = MaStatus(p, Status::AmuletUniku) || (!bohater && Przedmiot(p, Kod::AmuletUniku) > 0);
    w.Jad = p.Czary[Kod::TrupiJad] > 0 && w.Mana >= KosztMany[Kod::TrupiJad];
    w.Mrok = !bohater && Przedmiot(p, Kod::PierscienMroku) > 0;
    w.Sparalizowany = MaStatus(p, Status::PierscienMroku);
    w.Skaza = !bohater && Przedmiot(p, Kod::AmuletSkazy) > 0 && !MaStatus(p, Status::AmuletSkazy);
    if (!bohater) {
        w.Ziola = Przedmiot(p, Kod::ZiolaElfow);
        w.SilaSmoka = p.Czary[Kod::SilaSmoka] > 0 && !MaStatus(p, Status::SilaSmoka);
        w.KamiennaSkora = p.Czary[Kod::KamiennaSkora] > 0 && !MaStatus(p, Status::KamiennaSkora);
        w.Delikatnosc = p.Czary[Kod::Delikatnosc] > 0;
        w.Pochlaniacz = p.Czary[Kod::PochlaniaczSil] > 0;
    }
    w.Zatruty = MaStatus(p, Status::TrupiJad);
    return w;
}

// One blow or spell of a against b: the damage it does.
int Cios(TWalczacy& a, const TWalczacy& b, std::mt19937& los) {
    const auto rzut = [&los](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(los); };
    const int atak = a.Krytyk && rzut(0, 1) == 0 ? a.ObrMax : rzut(a.ObrMin, a.ObrMax); // one in two
    const int cios = atak - rzut(b.OdpMin, b.OdpMax);
    const int ogien = a.Umysl / 2 + a.Umysl / 2; // the spell's average
    if (a.Ogien > 0 && a.Mana >= KosztMany[Kod::BlyskOgnia] && ogien > std::max(cios, 1)) {
        --a.Ogien;
        a.Mana -= KosztMany[Kod::BlyskOgnia];
        return rzut(0, a.Umysl) + a.Umysl / 2;
    }
    if (a.Sparalizowany && rzut(0, 99) < kSzansaParalizu) return 0;
    if (b.Unik && rzut(0, 99) < kSzansaUniku) return 0;
    if (cios > 0) return cios;
    return rzut(0, 99) < kSzansaMusniecia ? rzut(1, std::max(1, a.ObrMin)) : 0;
}

// The counter-blow of b after a's blow, when b wears the counter amulet.
int Kontra(const TWalczacy& a, const TWalczacy& b, std::mt19937& los) {
    const auto rzut = [&los](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(los); };
    if (!b.Kontra || rzut(0, 99) >= kSzansaKontry) return 0;
    const int cios = rzut(b.ObrMin, b.ObrMax) - rzut(a.OdpMin, a.OdpMax);
    return cios > 0 ? cios : rzut(1, std::max(1, b.ObrMin));
}

// A turn of a against b: a potion when low, otherwise a blow (and b's answer to it).
void Tura(TWalczacy& a, TWalczacy& b, int progLeku, std::mt19937& los) {
    if (a.Zatruty) a.Zycie -= std::max(1, (a.ZycieMax * 3 + 50) / 100);
    if (a.Zycie <= 0) return;
    if (a.Zycie * 2 < a.ZycieMax && a.Ziola > 0) {
        --a.Ziola;
        a.Zycie = a.ZycieMax;
        return;
    }
    if (a.Zycie * 100 < a.ZycieMax * progLeku && a.Leki > 0) {
        --a.Leki;
        const int czesc = a.ZycieMax * 4 / 10;
        a.Zycie = std::min(a.ZycieMax, a.Zycie + czesc + std::uniform_int_distribution<int>(0, czesc)(los));
        return;
    }
    // One spell a turn: it scales a range of the caster or of its opponent for the rest of the fight.
    const auto rzuc = [](bool& czar, int& lo, int& hi, int procent) {
        if (!czar) return false;
        czar = false;
        lo = (lo * procent + 50) / 100;
        hi = (hi * procent + 50) / 100;
        return true;
    };
    if (rzuc(a.SilaSmoka, a.ObrMin, a.ObrMax, 140) || rzuc(a.KamiennaSkora, a.OdpMin, a.OdpMax, 140) ||
        rzuc(a.Delikatnosc, b.OdpMin, b.OdpMax, 60) || rzuc(a.Pochlaniacz, b.ObrMin, b.ObrMax, 60))
        return;
    if (a.Jad && !b.Zatruty) {
        b.Zatruty = true;
        return;
    }
    if (a.Mrok && !b.Sparalizowany) {
        b.Sparalizowany = true;
        return;
    }
    if (a.Skaza) {
        a.Skaza = false;
        b.ZycieMax = b.ZycieMax * (100 - kOslabienieSkazy) / 100;
        b.ManaMax = b.ManaMax * (100 - kOslabienieSkazy) / 100;
        b.Zycie = std::min(b.Zycie, b.ZycieMax);
        b.Mana = std::min(b.Mana, b.ManaMax);
        return;
    }
    b.Zycie -= Cios(a, b, los);
    if (b.Zycie > 0) a.Zycie -= Kontra(a, b, los);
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
            // The hero drinks below a third of his life (as the fight code of the autoplayer
            // does), a monster below 55%.
            if (hero)
                Tura(h, w, 35, los);
            else
                Tura(w, h, 55, los);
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
