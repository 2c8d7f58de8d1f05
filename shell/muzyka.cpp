#include "shell/muzyka.h"

#include <cmath>
#include <cstddef>

#include "engine/file_io.h"

namespace {
constexpr int kBokPolaPx = 49;
constexpr int kBokMapyPol = 256;
constexpr int kZnacznikKrainy = 11; // trigger kind of a region marker
constexpr int kPierwszaKraina = 27;
constexpr int kOstatniaKraina = 32;
constexpr int kPakietFinalnegoBossa = 255;

// The cell a pixel position lies in, or −1 outside the map.
int PoleMapy(double piksel) {
    const double pole = std::trunc(piksel / kBokPolaPx);
    if (!(pole >= 0 && pole < kBokMapyPol)) return -1; // also NaN
    return static_cast<int>(pole);
}
} // namespace

// --- loading ----------------------------------------------------------------------------------

void ZaladujDzwiekiIMuzyke(const std::string& folder, int glosnoscDzwiekow, int glosnoscMuzyki,
                           TOmegaSound3D& dzwieki, TOmegaMusic& muzyka, StanAudio& stan,
                           const PlikIstnieje& plikIstnieje) {
    const PlikIstnieje istnieje = plikIstnieje ? plikIstnieje : PlikIstnieje(FileExists);
    const std::string sfx = folder + "Sfx/";
    if (glosnoscDzwiekow != 0) {
        dzwieki.Items.resize(kLiczbaDzwiekow);
        for (std::size_t n = 0; n < kLiczbaDzwiekow; ++n) {
            dzwieki[n].FileName = sfx + kPlikiDzwiekow[n];
            stan.DzwiekJest[n] = istnieje(dzwieki[n].FileName);
            // A missing file is not read at all; that sound just never plays.
            if (!stan.DzwiekJest[n]) dzwieki[n].FileName.clear();
        }
        dzwieki.Init();
    }
    if (glosnoscMuzyki != 0) {
        muzyka.Items.resize(kLiczbaMuzyk);
        for (std::size_t n = 0; n < kLiczbaMuzyk; ++n) {
            muzyka[n].FileName = sfx + kPlikiMuzyk[n];
            muzyka[n].Looping = true;
            stan.MuzykaJest[n] = istnieje(muzyka[n].FileName);
            if (!stan.MuzykaJest[n]) muzyka[n].FileName.clear();
        }
        muzyka.Init();
    }
    UstawGlosnoscDzwiekow(glosnoscDzwiekow, dzwieki);
    UstawGlosnoscMuzyki(glosnoscMuzyki, muzyka);
    stan.AktualnaMuzyka = kBrakMuzyki;
}

void UstawGlosnoscDzwiekow(int glosnosc, TOmegaSound3D& dzwieki) {
    for (TSoundListItem& d : dzwieki.Items)
        d.SetVolume(glosnosc);
}

void UstawGlosnoscMuzyki(int glosnosc, TOmegaMusic& muzyka) {
    for (TSongListItem& m : muzyka.Items)
        m.SetVolume(glosnosc);
}

// --- effects ----------------------------------------------------------------------------------

bool DzwiekSlychac(int n, int glosnoscDzwiekow, const StanAudio& stan) {
    return glosnoscDzwiekow != 0 && n >= 0 && n < kLiczbaDzwiekow &&
           stan.DzwiekJest[static_cast<std::size_t>(n)];
}

void GrajDzwiek(int n, int glosnoscDzwiekow, const StanAudio& stan, TOmegaSound3D& dzwieki) {
    if (!DzwiekSlychac(n, glosnoscDzwiekow, stan)) return;
    const auto i = static_cast<std::size_t>(n);
    if (i < dzwieki.Count()) dzwieki[i].Play();
}

// --- the song for the moment -------------------------------------------------------------------

std::optional<std::uint16_t> PolePodBohaterem(float x, float y) {
    const int kolumna = PoleMapy(static_cast<double>(x));
    const int wiersz = PoleMapy(static_cast<double>(y));
    if (kolumna < 0 || wiersz < 0 || wiersz + 1 >= kBokMapyPol) return std::nullopt;
    return static_cast<std::uint16_t>((wiersz + 1) * kBokMapyPol + kolumna);
}

std::optional<int> KrainaZeZnacznika(std::uint16_t wyzwalacz) {
    const int rodzaj = wyzwalacz & 0xFF;
    const int parametr = wyzwalacz >> 8;
    if (rodzaj != kZnacznikKrainy || parametr > kOstatniaKraina - kPierwszaKraina) return std::nullopt;
    return kPierwszaKraina + parametr;
}

WyborMuzyki WybierzMuzyke(int r, const SytuacjaMuzyki& s) {
    WyborMuzyki w;
    w.kraina = s.kraina;
    w.aktualnaMuzyka = s.aktualnaMuzyka;
    // With the music volume at 0 no song was ever loaded: nothing to stop or start, and the
    // region is not even looked at.
    if (s.glosnoscMuzyki == 0) return w;
    // The current song stops whatever comes next, even when nothing new can play.
    if (s.aktualnaMuzyka >= 0 && s.aktualnaMuzyka < kLiczbaMuzyk) w.zatrzymaj = s.aktualnaMuzyka;

    const bool wKryptach = s.aktywnaMapa == 1;
    if (r == kMuzykaMapa) {
        if (wKryptach) {
            r = 9;
        } else {
            // The marker is read in the row below the hero, where the region border lies as the
            // hero walks down into it; a marker in his own cell alone leaves the song.
            if (const auto kraina = KrainaZeZnacznika(s.wyzwalaczPodBohaterem)) w.kraina = *kraina;
            if (w.kraina >= kPierwszaKraina && w.kraina <= kOstatniaKraina)
                r = w.kraina - kPierwszaKraina + 10;
        }
    }
    if (r == kMuzykaWalka) r = 2;
    // The boss rule comes before the others: a quest character who is also specialised gets the
    // boss song.
    if (r == 2 && s.zadaniePrzeciwnika != 0) r = 7;
    if (r == 7 && s.pakietPrzeciwnika == kPakietFinalnegoBossa) r = 8;
    if (r == 2 && s.walkaZGraczem2) r = 6;
    if (r == 2 && s.przeciwnikSpecjalny) r = 3;
    if (wKryptach) {
        if (r == 2)
            r = 4;
        else if (r == 3)
            r = 5;
    }
    // A song whose file is missing leaves silence; AktualnaMuzyka keeps naming the stopped song.
    if (r >= 0 && r < kLiczbaMuzyk && s.muzykaJest[static_cast<std::size_t>(r)]) {
        w.graj = r;
        w.aktualnaMuzyka = r;
    }
    return w;
}

void WykonajWyborMuzyki(const WyborMuzyki& wybor, TOmegaMusic& muzyka) {
    const auto utwor = [&muzyka](int n) -> TSongListItem* {
        const auto i = static_cast<std::size_t>(n);
        return n >= 0 && i < muzyka.Count() ? &muzyka[i] : nullptr;
    };
    if (wybor.zatrzymaj) {
        if (TSongListItem* m = utwor(*wybor.zatrzymaj)) m->Stop();
    }
    if (wybor.graj) {
        if (TSongListItem* m = utwor(*wybor.graj)) m->Play();
    }
}
