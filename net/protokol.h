#pragma once
// The packets two linked games exchange and what the receiving game does with each of them: the
// stream cut into 61-byte packets, the other hero's description, the positions of the characters
// near the heroes, fights, pick-ups, quest progress, duel moves, chat and the shared tables.
// Every field that comes from the other game is checked before it is used: a packet naming an
// index outside its table is dropped whole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "characters/walka.h"
#include "net/pakiet.h"

// Offsets in the duel-move packet (type 2).
inline constexpr std::size_t kRuchObrazenia = 1;
inline constexpr std::size_t kRuchEfekt = 5;
inline constexpr std::size_t kRuchKontra = 9;
inline constexpr std::size_t kRuchAkcja = 13;
inline constexpr std::size_t kRuchRzutAtaku = 17;
inline constexpr std::size_t kRuchRzutObrony = 21;
inline constexpr std::size_t kRuchObrazeniaBazowe = 25;
inline constexpr std::size_t kRuchRzutUcieczki = 29;
inline constexpr std::int32_t kAkcjaUcieczka = 24;

// Control sub-kinds that travel (type 7), beyond those WyslijPakiet acts on itself.
enum : std::int32_t {
    kRodzajSkarbWziety = 4,
    kRodzajOdmowa = 5,
    kRodzajNiemozliwe = 6,
    kRodzajZloto = 8,
    kRodzajOdswiez = 9,
    kRodzajWycofane = 111,
    kRodzajProsbaOdswiezenia = 666,
};

inline constexpr int kOdlegloscSkoku = 150;         // farther than this a reported character jumps
inline constexpr std::size_t kWpisowWPakiecie = 10; // position entries in one type-5 packet

// Cuts a byte stream into whole packets; an incomplete tail waits for the next bytes.
class TRamki {
  public:
    template <class F> void Dodaj(std::span<const std::uint8_t> bajty, F&& naPakiet) {
        for (const std::uint8_t b : bajty) {
            reszta_.Bajty[ile_++] = b;
            if (ile_ == TPakietSieci::kRozmiar) {
                ile_ = 0;
                naPakiet(static_cast<const TPakietSieci&>(reszta_));
            }
        }
    }
    std::size_t Czeka() const { return ile_; }
    void Wyczysc() { ile_ = 0; }

  private:
    TPakietSieci reszta_;
    std::size_t ile_ = 0;
};

// What the packets ask of parts of the game that are not here. An empty link does nothing.
struct TLaczaProtokolu {
    // Chat commands, duel challenges and gold (types 13 and 7 with sub-kinds 5, 6, 8, 111),
    // after the hero block of a challenge has been taken over.
    std::function<void(const TPakietSieci&)> Wyzwania;
    // The game starts after the handshake: the chosen slot or a new hero.
    std::function<void()> RozpocznijPoPolaczeniu;
};

struct TStanProtokolu {
    TPakietSieci RuchGracza2 = pustyRuch(); // the other player's last duel move
    int Opoznienie = 0;                     // frames the position packets came late
    std::uint16_t KlatkaPozycji = 0;        // Klatka of the last position packet
    bool WyzwanieWyslane = false;           // the own duel challenge waits for an answer
    bool WyzwanieOtrzymane = false;         // the other player's challenge waits for ours
    bool BohaterPartnera = false;           // the other hero's start packet (type 6) has arrived
    std::int64_t Odrzucone = 0;             // packets dropped for a field out of range
    TLaczaProtokolu Lacza;

    static TPakietSieci pustyRuch() {
        TPakietSieci p;
        p.UstawLiczbe(kRuchAkcja, kBrakRuchu);
        return p;
    }
    void reset() { *this = TStanProtokolu{}; }
};
extern TStanProtokolu StanProtokolu;

inline TPakietSieci& RuchGracza2 = StanProtokolu.RuchGracza2;

// Whether every field of the packet lies in its range (types 1..20, character, pick-up and quest
// indexes, text lengths, hero classes, positions on the map). Unknown types and sub-kinds count as
// valid: they are ignored.
bool PakietPoprawny(const TPakietSieci& p);

// The other hero takes the description of a hero block (types 6, 13, 14, 15).
void Gracz2ZPakietu(const TPakietSieci& p);
// A duel with the other player: our hero block goes out (type 15) and the fight starts.
void RozpocznijPojedynek(bool pierwszyRuch, TRolaSieci trybSieci);

// Acts on a packet from the other game (nothing offline; type 1 belongs to the connection).
void ObsluzPakiet(const TPakietSieci& p, TRolaSieci trybSieci);

// The sends at the end of a frame: the positions (every fifth frame of play, no story shown) and
// the queued quest records.
void WyslijKolejke(TRolaSieci trybSieci);
