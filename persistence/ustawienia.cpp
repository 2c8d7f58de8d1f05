/*
 * Converts the settings between a struct and the fixed 23-byte image kept on disk. Reading lays
 * the file's bytes over the program's defaults, while writing always produces the full image.
 * ToBytes and NadpiszZ rely on the same offsets, so a change to one needs the same change in the
 * other.
 */
#include "persistence/ustawienia.h"

#include <filesystem>

#include <algorithm>
#include <cstring>

#include "engine/file_io.h"

TUstawienia TUstawienia::Domyslne(Program program) {
    TUstawienia u;
    if (program == Program::Ustaw) u.UstawAdres("127.0.0.1");
    return u;
}

std::array<std::uint8_t, TUstawienia::kSize> TUstawienia::ToBytes() const {
    std::array<std::uint8_t, kSize> b{};
    b[0] = TrybEkranu;
    b[1] = GlebiaKolorow;
    b[2] = Grafika;
    b[3] = GlosnoscMuzyki;
    b[4] = GlosnoscDzwiekow;
    b[5] = static_cast<std::uint8_t>(TrybSieci);
    // The address takes all 16 bytes, offsets 6 to 21, which puts the brightness at 22, the last
    // byte.
    std::copy(AdresGospodarza.begin(), AdresGospodarza.end(), b.begin() + 6);
    b[22] = Jasnosc;
    return b;
}

void TUstawienia::NadpiszZ(const std::uint8_t* bytes, std::size_t count) {
    if (count == 0) return;
    // Starting from the current image is what preserves the fields past count: with 5 bytes given,
    // offsets 0 to 4 change, and the role, address and brightness come back as they were.
    auto b = ToBytes();
    std::memcpy(b.data(), bytes, std::min(count, kSize));
    TrybEkranu = b[0];
    GlebiaKolorow = b[1];
    Grafika = b[2];
    GlosnoscMuzyki = b[3];
    GlosnoscDzwiekow = b[4];
    TrybSieci = static_cast<TRolaSieci>(b[5]);
    std::copy_n(b.begin() + 6, AdresGospodarza.size(), AdresGospodarza.begin());
    Jasnosc = b[22];
}

std::string TUstawienia::Adres() const {
    const std::size_t len = std::min<std::size_t>(AdresGospodarza[0], kMaxAdres);
    return std::string(reinterpret_cast<const char*>(AdresGospodarza.data()) + 1, len);
}

void TUstawienia::UstawAdres(const std::string& adres) {
    const std::size_t len = std::min(adres.size(), kMaxAdres);
    AdresGospodarza[0] = static_cast<std::uint8_t>(len);
    std::copy_n(adres.begin(), len, AdresGospodarza.begin() + 1);
}

TUstawienia CzytajUstawienia(const std::string& path, TUstawienia::Program program) {
    TUstawienia u = TUstawienia::Domyslne(program);
    if (const auto bytes = ReadFileBytes(path, TUstawienia::kSize)) u.NadpiszZ(bytes->data(), bytes->size());
    return u;
}

bool ZapiszUstawienia(const std::string& path, const TUstawienia& ustawienia) {
    const auto bytes = ustawienia.ToBytes();
    // A per-user settings folder may not exist yet.
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty()) {
        std::error_code blad;
        // A failure here is not reported on its own; the result of the write below decides.
        std::filesystem::create_directories(folder, blad);
    }
    return WriteFileAtomically(path, bytes);
}
