/*
 * Loads both maps and the class table from a World.map image, writes them back, and works on the
 * loaded layers: placing the camera and choosing a transporter's exit. A load goes from path to
 * bytes to layers; the header and size are checked before the first layer is written. The path
 * reader and the exit draw use the shared map state, while the writer takes its map and class
 * table as parameters. Loading does not touch the exit counts in Wyjscia, so they must be filled
 * again before a transporter is used on a new map.
 */
#include "world/mapa.h"

#include <algorithm>
#include <cstring>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "engine/rounding.h"

TStanMapy StanMapy;

// The class table Klasy is not part of this state and survives the reset.
void TStanMapy::reset() {
    Mapa.Reset();
    Mapa.Wyczysc();
    AktywnaMapa = 0;
    Kraina = 0;
    Wyjscia.fill(0);
    NaglowekMapy.fill(0);
}

// Zeroed layers leave each cell walkable and without a trigger, since only ground 16 or a nonzero
// object blocks.
void TMapa::Wyczysc() {
    Grunty = {};
    NadGrunty = {};
    Obiekty = {};
    Wyzwalacze = {};
}

void TMapa::UstawKamere(float bohaterX, float bohaterY) {
    // Clamping happens in 64 bits and only the bounded result is narrowed. Near an edge the hero
    // leaves the centre: at Y = 200 the camera would start at -15 and stays at 0.
    X = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(RoundHalfEven(bohaterX) - kSzerokoscWidoku / 2, 0, kMaxKameraX));
    Y = static_cast<std::int32_t>(std::clamp<std::int64_t>(RoundHalfEven(bohaterY) - 215, 0, kMaxKameraY));
}

std::uint16_t TMapa::Transporter(std::uint8_t cel) const {
    const TPostac& bohater = Postacie[kBohater];
    return Transporter(cel, bohater.X, bohater.Y, Random);
}

// Draws n, then walks the cells in map, row, column order and counts n down at each matching exit.
// With 3 exits and n = 2, two matches are passed over and the third is returned. Although const,
// it writes the global AktywnaMapa.
std::uint16_t TMapa::Transporter(std::uint8_t cel, float bohaterX, float bohaterY,
                                 const TLosowanie& losuj) const {
    const std::uint16_t zapasowe = PolePunktu(bohaterX, bohaterY);
    const int liczba = Wyjscia[cel];
    // Leaving here keeps losuj from being called with an empty range and uses up no draw.
    if (liczba == 0) return zapasowe;
    int n = losuj(liczba);
    for (int m = 0; m < 2; ++m) {
        for (int w = 0; w < kBokMapy; ++w) {
            for (int k = 0; k < kBokMapy; ++k) {
                // The whole word is compared, so kind and transporter number are matched at once.
                if (Wyzwalacze[m][w][k] != SlowoWyzwalacza(kWyzwalaczWyjscie, cel)) continue;
                if (n == 0) {
                    AktywnaMapa = static_cast<std::uint8_t>(m);
                    return SpakujPole(w, k);
                }
                --n;
            }
        }
    }
    // Counts from an older map than the layers: nowhere to go but where the hero stands.
    return zapasowe;
}

// The counters are bytes: 256 exits wrap to 0, which Transporter treats as no exit, and 257 give
// 1, so only the first exit found is ever drawn.
std::array<std::uint8_t, 256> PoliczWyjscia(const TMapa& mapa) {
    std::array<std::uint8_t, 256> wyjscia{};
    for (const auto& warstwa : mapa.Wyzwalacze)
        for (const auto& wiersz : warstwa)
            for (const std::uint16_t slowo : wiersz)
                if (RodzajWyzwalacza(slowo) == kWyzwalaczWyjscie) ++wyjscia[ParametrWyzwalacza(slowo)];
    return wyjscia;
}

// --- World.map ----------------------------------------------------------------------------------
namespace {

constexpr std::size_t kPoczatekGruntow = kRozmiarNaglowkaMapy;
constexpr std::size_t kPoczatekNadGruntow = kPoczatekGruntow + kRozmiarWarstwyBajtow;
constexpr std::size_t kPoczatekObiektow = kPoczatekNadGruntow + kRozmiarWarstwyBajtow;
constexpr std::size_t kPoczatekWyzwalaczy = kPoczatekObiektow + kRozmiarWarstwyBajtow;
// Trigger words take two bytes per cell, hence twice a byte layer's size.
constexpr std::size_t kPoczatekKlas = kPoczatekWyzwalaczy + 2 * kRozmiarWarstwyBajtow;
static_assert(kPoczatekKlas == 655'364);

// Does no bounds check: z must point at a full layer of kRozmiarWarstwyBajtow bytes.
void CzytajWarstwe(const std::uint8_t* z, TWarstwa<std::uint8_t>& warstwa) {
    for (auto& mapa : warstwa)
        for (auto& wiersz : mapa) {
            std::copy_n(z, kBokMapy, wiersz.begin());
            z += kBokMapy;
        }
}

void PiszWarstwe(const TWarstwa<std::uint8_t>& warstwa, std::uint8_t* do_) {
    for (const auto& mapa : warstwa)
        for (const auto& wiersz : mapa) {
            std::copy_n(wiersz.begin(), kBokMapy, do_);
            do_ += kBokMapy;
        }
}

} // namespace

TWynikMapy CzytajWorldMap(std::span<const std::uint8_t> plik, TMapa& mapa, TKlasy& klasy) {
    TWynikMapy wynik;
    // A file too short even for its header fails like any other short read.
    if (plik.size() < kRozmiarNaglowkaMapy) {
        wynik.Kod = kBladUszkodzonejMapy;
        return wynik;
    }
    // Copied before the checks so that a rejected file still hands its version byte to the error
    // message.
    std::copy_n(plik.begin(), kRozmiarNaglowkaMapy, wynik.Naglowek.begin());
    // A foreign magic is reported with the version message too, whatever its version byte says.
    if (wynik.Naglowek[0] != 'M' || wynik.Naglowek[1] != 'A' || wynik.Naglowek[2] != 'P' ||
        wynik.Naglowek[3] != kWersjaMapy) {
        wynik.Kod = kBladWersjiMapy;
        return wynik;
    }
    // Checked after the version, so a short file with a foreign version reports the version. This
    // is the last check before anything is written to mapa or klasy.
    if (plik.size() < kRozmiarWorldMap) {
        wynik.Kod = kBladUszkodzonejMapy;
        return wynik;
    }
    const std::uint8_t* dane = plik.data();
    CzytajWarstwe(dane + kPoczatekGruntow, mapa.Grunty);
    CzytajWarstwe(dane + kPoczatekNadGruntow, mapa.NadGrunty);
    CzytajWarstwe(dane + kPoczatekObiektow, mapa.Obiekty);
    const std::uint8_t* z = dane + kPoczatekWyzwalaczy;
    for (auto& m : mapa.Wyzwalacze)
        for (auto& wiersz : m)
            for (std::uint16_t& slowo : wiersz) {
                // Built low byte first, whatever the machine's byte order: bytes 83, 5 give
                // 0x0553, kind 83 with parameter 5.
                slowo = static_cast<std::uint16_t>(z[0] | (z[1] << 8));
                z += 2;
            }
    for (std::size_t i = 0; i < klasy.size(); ++i) {
        klasy[i] = TKlasa::FromBytes(std::span<const std::uint8_t, TKlasa::kRecordSize>(
            dane + kPoczatekKlas + i * TKlasa::kRecordSize, TKlasa::kRecordSize));
    }
    return wynik;
}

TWynikMapy CzytajWorldMap(const std::string& sciezka) {
    TWynikMapy wynik;
    if (!FileExists(sciezka)) {
        wynik.Kod = kBladBrakMapy;
        return wynik;
    }
    // Only the blocks are read: whatever follows them is never even loaded.
    const auto plik = ReadFileBytes(sciezka, kRozmiarWorldMap);
    if (!plik) {
        wynik.Kod = kBladUszkodzonejMapy;
        return wynik;
    }
    wynik = CzytajWorldMap(*plik, Mapa, Klasy);
    // A header of a rejected version is kept too; a file shorter than its header leaves the
    // previous one in place.
    if (plik->size() >= kRozmiarNaglowkaMapy) NaglowekMapy = wynik.Naglowek;
    return wynik;
}

// Uses the same block offsets as the reader, so a layout change has to be made in both.
std::vector<std::uint8_t> WorldMapBajty(const TMapa& mapa, const TKlasy& klasy) {
    std::vector<std::uint8_t> plik(kRozmiarWorldMap, 0);
    plik[0] = 'M';
    plik[1] = 'A';
    plik[2] = 'P';
    plik[3] = kWersjaMapy;
    PiszWarstwe(mapa.Grunty, plik.data() + kPoczatekGruntow);
    PiszWarstwe(mapa.NadGrunty, plik.data() + kPoczatekNadGruntow);
    PiszWarstwe(mapa.Obiekty, plik.data() + kPoczatekObiektow);
    std::uint8_t* do_ = plik.data() + kPoczatekWyzwalaczy;
    for (const auto& m : mapa.Wyzwalacze)
        for (const auto& wiersz : m)
            for (const std::uint16_t slowo : wiersz) {
                do_[0] = static_cast<std::uint8_t>(slowo & 0xFF);
                do_[1] = static_cast<std::uint8_t>(slowo >> 8);
                do_ += 2;
            }
    for (std::size_t i = 0; i < klasy.size(); ++i) {
        const auto rekord = klasy[i].ToBytes();
        std::copy(rekord.begin(), rekord.end(),
                  plik.begin() + static_cast<std::ptrdiff_t>(kPoczatekKlas + i * TKlasa::kRecordSize));
    }
    return plik;
}

bool ZapiszWorldMap(const std::string& sciezka, const TMapa& mapa, const TKlasy& klasy) {
    return WriteFileAtomically(sciezka, WorldMapBajty(mapa, klasy));
}

// The version is used only in the wrong-version message; code 0, a successful load, gives an empty
// text.
std::string TekstBleduMapy(std::uint8_t kod, std::uint8_t wersja) {
    switch (kod) {
    case kBladBrakMapy:
        return "Brak pliku mapy! (World.map)";
    case kBladWersjiMapy: {
        const int setne = wersja % 100;
        return "Zła wersja pliku mapy! (" + std::to_string(wersja / 100) + "." + (setne < 10 ? "0" : "") +
               std::to_string(setne) + ")";
    }
    case kBladUszkodzonejMapy:
        return "Uszkodzony plik mapy! (World.map)";
    default:
        return {};
    }
}
