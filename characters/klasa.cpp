/*
 * Converts a class between its fixed 42-byte record and a TKlasa, and defines the global class
 * table. Both directions use the same byte offsets, so they must change together.
 */
#include "characters/klasa.h"

#include <algorithm>

TKlasy Klasy;

TKlasa TKlasa::FromBytes(std::span<const std::uint8_t, kRecordSize> b) {
    TKlasa k;
    // A length byte of 200 is cut to 15; otherwise the name would run into the attributes from
    // byte 16.
    const std::size_t len = std::min<std::size_t>(b[0], kMaxName);
    k.Nazwa.assign(reinterpret_cast<const char*>(b.data()) + 1, len);
    k.Ofensywa = b[16];
    k.Defensywa = b[17];
    k.Kondycja = b[18];
    k.Umysl = b[19];
    k.Zloto = b[20];
    std::copy_n(b.begin() + 21, 10, k.Czary.begin());
    std::copy_n(b.begin() + 31, 10, k.Przedmioty.begin());
    k.Efekt = b[41];
    return k;
}

std::array<std::uint8_t, TKlasa::kRecordSize> TKlasa::ToBytes() const {
    // Zero-filled, so the bytes after a short name are 0.
    std::array<std::uint8_t, kRecordSize> b{};
    const std::size_t len = std::min(Nazwa.size(), kMaxName);
    b[0] = static_cast<std::uint8_t>(len);
    std::copy_n(Nazwa.begin(), len, b.begin() + 1);
    b[16] = Ofensywa;
    b[17] = Defensywa;
    b[18] = Kondycja;
    b[19] = Umysl;
    b[20] = Zloto;
    std::copy_n(Czary.begin(), 10, b.begin() + 21);
    std::copy_n(Przedmioty.begin(), 10, b.begin() + 31);
    b[41] = Efekt;
    return b;
}
