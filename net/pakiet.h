#pragma once
// The 61-byte packet, the only thing two linked games send each other, and WyslijPakiet, the one
// routine that sends anything. Offline it still changes the own game exactly as online (the
// table renewal, the fight flags, the next adventure) and sends nothing.
#include <array>
#include <cstdint>
#include <functional>

#include "persistence/ustawienia.h"

struct TPakietSieci {
    static constexpr std::size_t kRozmiar = 61;
    std::array<std::uint8_t, kRozmiar> Bajty{}; // [0] the type, [1..60] the body

    std::uint8_t Typ() const { return Bajty[0]; }
    std::int32_t Liczba(std::size_t offset) const;
    void UstawLiczbe(std::size_t offset, std::int32_t v);
};

// Sub-kinds of the control packet (type 7) that change the own game.
enum : std::int32_t {
    kRodzajOdnowienie = 1,     // new shared table, revival of dead monsters
    kRodzajWalkaStart = 2,     // the sender's fight began; offset 5: the opponent
    kRodzajWalkaKoniec = 3,    // the sender's fight ended
    kRodzajStanBohatera = 7,   // health, specialisation, class
    kRodzajNowaPrzygoda = 777, // the next adventure begins
};

struct TStanPakietow {
    TPakietSieci Wychodzacy; // fields not written keep their last value
    std::array<std::array<std::uint8_t, 12>, 5> ZadaniaDoWyslania{};
    std::int64_t WyslaneBajty = 0; // 61 per packet handed to delivery online

    // Delivery to the other game; set by the connection layer, empty while there is none.
    std::function<void(const TPakietSieci&)> Dostarcz;
    // The start of the next adventure; set by the game-start code.
    std::function<void()> NowaPrzygoda;

    void reset() { *this = TStanPakietow{}; }
};
extern TStanPakietow StanPakietow;

// The own hero's description for types 6, 13, 14 and 15 (offsets 1..50).
void PakietZBohatera(TPakietSieci& pakiet);

// Fills the outgoing packet for the type (and, for type 7, the sub-kind), applies its effects on
// the own game, and hands it to delivery; alone it is not delivered.
void WyslijPakiet(std::uint8_t typ, std::int32_t rodzaj, TRolaSieci trybSieci);
