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

// Packet types, the packet's first byte. A shared table travels as four parts of 60 bytes.
enum TTypPakietu : std::uint8_t {
    kPakietPowitanie = 1,              // the handshake; the link answers it itself
    kPakietRuch = 2,                   // a duel move
    kPakietCzat = 3,                   // a chat line
    kPakietZadania = 4,                // quest records
    kPakietPozycje = 5,                // the positions of characters near the hero
    kPakietBohater = 6,                // the hero, once in the start exchange
    kPakietSterowanie = 7,             // control: the sub-kind at offset 1
    kPakietTablica = 8,                // the host's shared table, parts 8, 9, 10 and 11
    kPakietTablicaKoniec = 11,         // its last part: a waiting client starts on it
    kPakietGotowy = 12,                // the client has started; the host starts too
    kPakietWyzwanie = 13,              // a duel challenge with the challenger's hero
    kPakietZgoda = 14,                 // the challenge taken, with the hero
    kPakietPojedynek = 15,             // the duel starts, with the hero
    kPakietOdnowienie = 16,            // the last part of a renewed table (parts 8, 9, 10 and 16)
    kPakietNastepnaTablica = 17,       // the next adventure's table, parts 17, 18, 19 and 20
    kPakietNastepnaTablicaKoniec = 20, // its last part: the next adventure begins
};

// Sub-kinds of the control packet (kPakietSterowanie) that change the own game.
enum : std::int32_t {
    kRodzajOdnowienie = 1,     // new shared table, revival of dead monsters
    kRodzajWalkaStart = 2,     // the sender's fight began; offset 5: the opponent
    kRodzajWalkaKoniec = 3,    // the sender's fight ended
    kRodzajStanBohatera = 7,   // health, specialisation, class
    kRodzajNowaPrzygoda = 777, // the next adventure begins
};

struct TStanPakietow {
    TPakietSieci Wychodzacy;       // fields not written keep their last value
    std::int64_t WyslaneBajty = 0; // 61 per packet handed to delivery online

    // Delivery to the other game; set by the connection layer, empty while there is none.
    std::function<void(const TPakietSieci&)> Dostarcz;
    // The start of the next adventure; set by the game-start code.
    std::function<void()> NowaPrzygoda;

    void reset() { *this = TStanPakietow{}; }
};
extern TStanPakietow StanPakietow;

// The own hero's description for the hero packets (types 6, 13, 14 and 15; offsets 1..50).
void PakietZBohatera(TPakietSieci& pakiet);

// Fills the outgoing packet for the type (and, for type 7, the sub-kind), applies its effects on
// the own game, and hands it to delivery; alone it is not delivered.
void WyslijPakiet(std::uint8_t typ, std::int32_t rodzaj, TRolaSieci trybSieci);
