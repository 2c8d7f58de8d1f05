// The slot file: two blocks of 16-bit words, the record plain in the first and keyed in the
// second, eight filler bits in every word. Reading checks the two blocks against each other, so
// any change to a bit that carries data makes the slot read as empty.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/background_writer.h"
#include "engine/file_io.h"
#include "persistence/zapis.h"
#include "persistence/zapis_w_tle.h"

namespace {
BackgroundWriter& PisarzZapisow() {
    static BackgroundWriter pisarz;
    return pisarz;
}
} // namespace

// --- filler -----------------------------------------------------------------------------------

TWypelniacz TWypelniacz::ZSystemu() {
    std::uint64_t ziarno = 0;
    try {
        std::random_device urzadzenie;
        ziarno = (static_cast<std::uint64_t>(urzadzenie()) << 32) ^ urzadzenie();
    } catch (...) {
        // No entropy device: the clock and the process id below still differ from run to run.
    }
    ziarno ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ziarno ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) << 7;
    ziarno ^= static_cast<std::uint64_t>(::getpid()) << 40;
    return TWypelniacz(ziarno);
}

std::uint16_t TWypelniacz::Slowo() {
    if (slowZapasu_ == 0) {
        // splitmix64
        stan_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = stan_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        zapas_ = z ^ (z >> 31);
        slowZapasu_ = 4;
    }
    const auto w = static_cast<std::uint16_t>(zapas_ & 0xFFFF);
    zapas_ >>= 16;
    --slowZapasu_;
    return w;
}

// --- encoding ---------------------------------------------------------------------------------

namespace {
constexpr std::size_t kSlow = UkladZapisu::Rozmiar; // words per block

void UstawSlowoPliku(TPlikSlotu& plik, std::size_t nr, std::uint16_t w) {
    plik[2 * nr] = static_cast<std::uint8_t>(w & 0xFF);
    plik[2 * nr + 1] = static_cast<std::uint8_t>(w >> 8);
}

std::uint16_t SlowoPliku(std::span<const std::uint8_t> plik, std::size_t nr) {
    return static_cast<std::uint16_t>(plik[2 * nr] | (plik[2 * nr + 1] << 8));
}

std::uint16_t Slowo(std::uint8_t bajt, TWypelniacz& wypelniacz) {
    return static_cast<std::uint16_t>(PlikSlotu::RozlozBajt(bajt) |
                                      (wypelniacz.Slowo() & PlikSlotu::MaskaWypelnienia));
}

std::string FolderZapisow(const std::string& folder) {
    if (folder.empty()) return "ZapisGry";
    return folder.back() == '/' ? folder + "ZapisGry" : folder + "/ZapisGry";
}
} // namespace

TPlikSlotu ZakodujSlot(const TRekordZapisu& rekord, TWypelniacz& wypelniacz) {
    TPlikSlotu plik{};
    for (std::size_t j = 0; j < kSlow; ++j) {
        const std::uint8_t b = rekord.Bajty[j];
        UstawSlowoPliku(plik, j, Slowo(b, wypelniacz));
        UstawSlowoPliku(plik, kSlow + j,
                        Slowo(static_cast<std::uint8_t>(b ^ PlikSlotu::Klucz[j]), wypelniacz));
    }
    return plik;
}

bool DekodujSlot(std::span<const std::uint8_t> plik, TRekordZapisu& rekord) {
    if (plik.size() < PlikSlotu::Rozmiar) return false;
    bool zgodny = true;
    for (std::size_t j = 0; j < kSlow; ++j) {
        const std::uint8_t b = PlikSlotu::ZbierzBajt(SlowoPliku(plik, j));
        const std::uint8_t kopia = PlikSlotu::ZbierzBajt(SlowoPliku(plik, kSlow + j));
        rekord.Bajty[j] = b;
        if (static_cast<std::uint8_t>(kopia ^ PlikSlotu::Klucz[j]) != b) zgodny = false;
    }
    return zgodny;
}

// --- files ------------------------------------------------------------------------------------

std::string SciezkaSlotu(const std::string& folder, int n) {
    return FolderZapisow(folder) + "/Slot" + std::to_string(n) + ".sav";
}

bool CzytajSlot(const std::string& sciezka, TRekordZapisu& rekord) {
    CzekajNaZapisy();
    const auto plik = ReadFileBytes(sciezka, PlikSlotu::Rozmiar);
    // The class chooses the hero's pictures: a slot naming a class no hero can be is damaged.
    const bool poprawny = plik && DekodujSlot(*plik, rekord) && rekord.Znacznik() == kZnacznikZapisu &&
                          KlasaBohatera(rekord.Klasa());
    if (!poprawny) rekord.OznaczPusty();
    return !rekord.Pusty();
}

bool ZapiszPlikSlotu(const std::string& folder, int n, std::span<const std::uint8_t> plik) {
    if (n < 1 || n > PlikSlotu::LiczbaSlotow) return false;
    CzekajNaZapisy(); // an earlier save must not land over this one
    std::error_code blad;
    std::filesystem::create_directories(FolderZapisow(folder), blad);
    return WriteFileAtomically(SciezkaSlotu(folder, n), plik);
}

void ZapiszPlikSlotuWTle(const std::string& folder, int n, std::span<const std::uint8_t> plik) {
    if (n < 1 || n > PlikSlotu::LiczbaSlotow) return;
    std::error_code blad;
    std::filesystem::create_directories(FolderZapisow(folder), blad);
    PisarzZapisow().Write(SciezkaSlotu(folder, n), std::vector<std::uint8_t>(plik.begin(), plik.end()));
}

bool CzekajNaZapisy() {
    return PisarzZapisow().Wait();
}

void UsunSlot(const std::string& folder, int n) {
    if (n < 1 || n > PlikSlotu::LiczbaSlotow) return;
    CzekajNaZapisy(); // a save still on its way would bring the slot back
    std::error_code blad;
    std::filesystem::remove(SciezkaSlotu(folder, n), blad);
}
