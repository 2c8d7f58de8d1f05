#pragma once
// The town services: walking the own hero into a building entrance opens the building's screen
// (Ekran 7) with at most four offers — repairs and upgrades at the KOWAL, spell charges in the
// BIBLIOTEKA, items at the KUPIEC, lodging, training, speed and one extra at the CENTRUM, passage
// to the islands in the PORT and attribute elixirs at the ALCHEMIK. Which building offers what
// comes from its kind and the variant stored in its entrance trigger, so the world file alone sets
// up every town. The screen (shell/usluga_ekran.h) shows each offer's price and state, explains the
// hovered one and sells it on a click. The extras bought here and the item and spell limits they
// give live here too.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/dzwieki.h"

// Building kinds (the low byte of the entrance trigger).
namespace Usluga {
inline constexpr std::uint8_t Kowal = 1;
inline constexpr std::uint8_t Biblioteka = 2;
inline constexpr std::uint8_t Kupiec = 3;
inline constexpr std::uint8_t Centrum = 4;
inline constexpr std::uint8_t Port = 5;
inline constexpr std::uint8_t Alchemik = 6;
} // namespace Usluga

inline constexpr int kLiczbaOfert = 4;
// The variant every building has after the first adventure.
inline constexpr std::uint8_t kPoziomNowejPrzygody = 10;
inline constexpr std::uint8_t kLimitPrzedmiotow = 10; // items per slot, 20 with MAGICZNY PLECAK
inline constexpr std::uint8_t kLimitCzarow = 15;      // charges per spell, 30 with MAGICZNA KSIĘGA

struct TStanUslugi {
    std::uint8_t TypUslugi = 0;    // the building visited, Usluga::Kowal..Alchemik
    std::uint8_t PoziomUslugi = 0; // its variant: which offers, and how far upgrades and elixirs go
    // Offer codes (catalogue code + 1) of offers 1..4 at entries 0..3; 0 an empty offer. An offer
    // that can no longer be had is emptied for the rest of the visit.
    std::array<std::uint8_t, kLiczbaOfert> Oferty{};
    std::uint8_t WybranaOferta = 0; // the offer 1..4 under the mouse in this frame, 0 none
    // The extras bought: the bits of FlagiZapisu::Dodatki (MAPA ŚWIATA, BYSTRE OKO, MAGICZNY
    // PLECAK, MAGICZNA KSIĘGA, SZÓSTY ZMYSŁ), kept in the save.
    std::uint8_t KupioneDodatki = 0;
    std::uint8_t LimitPrzedmiotow = kLimitPrzedmiotow;
    std::uint8_t LimitCzarow = kLimitCzarow;

    void reset() { *this = TStanUslugi{}; }
};
extern TStanUslugi StanUslugi;

inline std::uint8_t& TypUslugi = StanUslugi.TypUslugi;
inline std::uint8_t& PoziomUslugi = StanUslugi.PoziomUslugi;
inline std::array<std::uint8_t, kLiczbaOfert>& Oferty = StanUslugi.Oferty;
inline std::uint8_t& WybranaOferta = StanUslugi.WybranaOferta;
inline std::uint8_t& KupioneDodatki = StanUslugi.KupioneDodatki;
inline std::uint8_t& LimitPrzedmiotow = StanUslugi.LimitPrzedmiotow;
inline std::uint8_t& LimitCzarow = StanUslugi.LimitCzarow;

// The bought extras of a new or loaded game (bits 0..4 of the save's flags byte); the item and
// spell limits follow from them.
void UstawKupioneDodatki(std::uint8_t dodatki);

// The own hero reached the building entrance at cell `pole` (row × 256 + column) whose trigger
// word is `slowo` (kind 1..6, variant): the service screen opens with the building's offers and
// the hero stands on the cell below, his route forgotten. The sound goes through the entrances'
// sound link.
void WejdzDoUslugi(std::uint16_t pole, std::uint16_t slowo);
// Fills Oferty from TypUslugi and PoziomUslugi.
void UstawOferty();

// The prices of the offers that depend on the hero, written into Ceny, and the offers the hero
// can no longer have emptied (done by the service screen every frame, shell/usluga_ekran.h).
void UstalCeny();

// What one row of the screen shows.
struct TWierszOferty {
    bool Pusty = true; // no offer: only the frame and "BRAK TOWARU!"
    int Ikona = 0;     // tile of the icon picture
    std::string Nazwa; // code page 1250
    std::string Cena;  // "CENA: ...", or "BRAK TOWARU!" for an empty offer
    std::string Stan;  // the state line
};
// Row n = 0..3 (offer n + 1) from the current offers and prices.
TWierszOferty WierszOferty(int n);

// The status line for the hovered offer: −1 the hero can pay, 0 too little gold, 1 not for sale,
// 2 and 3 the spell or item is at its limit, 4 nothing to repair, 5 too little mana, 6 too low a
// level. Nothing when no offer is hovered.
std::optional<int> StanZakupu();
// Its text (code page 1250); red for every state but −1 and nothing.
std::string TekstStatusu(std::optional<int> stan);

// What a purchase asks of the window and the save.
class TWyjscieUslugi {
  public:
    virtual ~TWyjscieUslugi() = default;
    virtual void Dzwiek(TDzwiek n) = 0;
    // A fade from the colour into the picture at speed 7, unless one runs (Zanikanie and
    // BlokadaKlatki are set).
    virtual void Zanikaj(int r, int g, int b) = 0;
    virtual void MuzykaKrainy() = 0;   // the region's song chosen anew
    virtual void ZapiszBohatera() = 0; // the hero written into his slot
};

// Buys the hovered offer WybranaOferta at its price from Ceny.
void KupOferte(TWyjscieUslugi& wyjscie);

// Wires the services into the entrances and the save.
void PodlaczUslugi();
