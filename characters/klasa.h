#pragma once
// The class table: what every kind of character is (name, attribute bases, gold, the spells and
// items of its ordinary and specialised variants, its hit-effect picture). 256 records of 42
// bytes at the end of World.map; class 0 marks an empty or dead character slot.
#include <array>
#include <cstdint>
#include <span>
#include <string>

struct TKlasa {
    static constexpr std::size_t kRecordSize = 42;
    static constexpr std::size_t kMaxName = 15;

    std::string Nazwa; // code page 1250, at most 15 characters
    std::uint8_t Ofensywa = 0;
    std::uint8_t Defensywa = 0;
    std::uint8_t Kondycja = 0;
    std::uint8_t Umysl = 0;
    std::uint8_t Zloto = 0;
    // Per slot 0..9: bit 0 the ordinary variant has it, bit 1 the specialised variant.
    std::array<std::uint8_t, 10> Czary{};
    std::array<std::uint8_t, 10> Przedmioty{};
    std::uint8_t Efekt = 0; // hit flash and beaten mark: system picture Efekt + 13

    bool MaCzar(int slot, bool specjalny) const { return (Czary.at(slot) >> (specjalny ? 1 : 0)) & 1; }
    bool MaPrzedmiot(int slot, bool specjalny) const {
        return (Przedmioty.at(slot) >> (specjalny ? 1 : 0)) & 1;
    }

    // One 42-byte record; a name length byte above 15 is read as 15.
    static TKlasa FromBytes(std::span<const std::uint8_t, kRecordSize> bytes);
    std::array<std::uint8_t, kRecordSize> ToBytes() const;
};

using TKlasy = std::array<TKlasa, 256>;
extern TKlasy Klasy;
