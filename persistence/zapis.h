#pragma once
// Save slots. The game keeps up to six heroes, one per file ZapisGry/Slot<n>.sav (n = 1..6). A
// slot holds one 1,853-byte save record: the hero, the progress of the 256 quests and the 256
// per-game counters. The world itself is never saved; it is rebuilt from World.map every time.
//
// The record is a plain byte image with fixed offsets (UkladZapisu below), little-endian. The
// slot file stores it twice, scrambled and self-checking (see zapis_plik.cpp and the constants
// in PlikSlotu): a damaged, short, foreign or wrong-tag file reads as an empty slot
// "PUSTY SLOT!" without a message.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "characters/postac.h"
#include "persistence/ustawienia.h"

// --- the record -------------------------------------------------------------------------------
// Byte offsets of the save record. Everything is packed; numbers are little-endian.
namespace UkladZapisu {
inline constexpr std::size_t Znacznik = 0;       // format tag, always 3
inline constexpr std::size_t Imie = 1;           // length byte 0..15, then up to 15 characters
inline constexpr std::size_t Poziom = 17;        //
inline constexpr std::size_t Doswiadczenie = 18; // signed 32-bit
inline constexpr std::size_t Bron = 22;
inline constexpr std::size_t BronMax = 23;
inline constexpr std::size_t Zbroja = 24;
inline constexpr std::size_t ZbrojaMax = 25;
inline constexpr std::size_t Zloto = 26; // signed 32-bit
inline constexpr std::size_t Szybkosc = 30;
inline constexpr std::size_t Specjalizacja = 31; // 0 or 1
inline constexpr std::size_t Flagi = 32;         // bought extras (bits 0..4), crypts (bit 7)
inline constexpr std::size_t Przedmioty = 33;    // 10 bytes
inline constexpr std::size_t Czary = 43;         // 10 bytes
inline constexpr std::size_t MacierzX = 53;      // home column
inline constexpr std::size_t MacierzY = 54;      // home row
inline constexpr std::size_t MacierzK = 55;      // the hero's class; 0 marks an empty slot
inline constexpr std::size_t Kraina = 56;        // the music region when saved
inline constexpr std::size_t Ofensywa = 57;
inline constexpr std::size_t Defensywa = 58;
inline constexpr std::size_t Kondycja = 59;
inline constexpr std::size_t Umysl = 60;
inline constexpr std::size_t Aktywnosc = 61;  // 256 bytes: quest q at Aktywnosc + q
inline constexpr std::size_t ZCelI = 317;     // 4 × 256 bytes: goal g (1..4) of quest q at
                                              // ZCelI + (g - 1) × 256 + q
inline constexpr std::size_t Liczniki = 1341; // 256 unsigned 16-bit counters
inline constexpr std::size_t Rozmiar = 1853;

inline constexpr std::size_t DlugoscImienia = 16;
inline constexpr int LiczbaZadan = 256;
inline constexpr int LiczbaLicznikow = 256;
static_assert(ZCelI == Aktywnosc + LiczbaZadan);
static_assert(Liczniki == ZCelI + 4 * LiczbaZadan);
static_assert(Rozmiar == Liczniki + 2 * LiczbaLicznikow);
} // namespace UkladZapisu

inline constexpr std::uint8_t kZnacznikZapisu = 3;

// The per-game counters inside the record: 0 the adventure number, 1..30 the bestiary of classes
// 1..30, 31..60 the knowledge of classes 1..30, 61..255 held as they are (0 in a game we start).
inline constexpr int kLicznikPrzygody = 0;
inline constexpr int kPierwszyLicznikPokonanych = 1;
inline constexpr int kPierwszyLicznikWiedzy = 31;
inline constexpr int kPierwszyWolnyLicznik = 61;
inline constexpr std::uint16_t kMaksNumerPrzygody = 9999;

// Bits of the flags byte. Bits 0..4 are the extras bought in towns; bit 7 says the hero was in
// the crypts when saved (written for the record, never used when loading); bits 5 and 6 are 0.
namespace FlagiZapisu {
inline constexpr std::uint8_t MapaSwiata = 1u << 0;     // "MAPA ŚWIATA"
inline constexpr std::uint8_t BystreOko = 1u << 1;      // "BYSTRE OKO"
inline constexpr std::uint8_t MagicznyPlecak = 1u << 2; // "MAGICZNY PLECAK": 20 items instead of 10
inline constexpr std::uint8_t MagicznaKsiega = 1u << 3; // "MAGICZNA KSIĘGA": 30 spells instead of 15
inline constexpr std::uint8_t SzostyZmysl = 1u << 4;    // "SZÓSTY ZMYSŁ"
inline constexpr std::uint8_t Dodatki = 0x1F;           // all bought extras
inline constexpr std::uint8_t WKryptach = 1u << 7;
} // namespace FlagiZapisu

// The item and spell limits that the bought extras give.
inline constexpr int LimitPrzedmiotowDla(std::uint8_t dodatki) {
    return (dodatki & FlagiZapisu::MagicznyPlecak) != 0 ? 20 : 10;
}
inline constexpr int LimitCzarowDla(std::uint8_t dodatki) {
    return (dodatki & FlagiZapisu::MagicznaKsiega) != 0 ? 30 : 15;
}

// The name an unreadable or empty slot shows.
inline constexpr std::string_view kPustySlot = "PUSTY SLOT!";

class TRekordZapisu {
  public:
    static constexpr std::size_t kRozmiar = UkladZapisu::Rozmiar;
    std::array<std::uint8_t, kRozmiar> Bajty{};

    std::uint8_t Bajt(std::size_t offset) const { return Bajty[offset]; }
    void UstawBajt(std::size_t offset, std::uint8_t v) { Bajty[offset] = v; }
    std::uint16_t Slowo(std::size_t offset) const;
    void UstawSlowo(std::size_t offset, std::uint16_t v);
    std::int32_t Liczba(std::size_t offset) const;
    void UstawLiczbe(std::size_t offset, std::int32_t v);

    // The name, at most 15 characters even when the length byte says more.
    std::string Imie() const;
    // Keeps the first 15 characters; the unused name bytes become 0.
    void UstawImie(std::string_view imie);

    // What the menu shows of a slot.
    std::uint8_t Znacznik() const { return Bajty[UkladZapisu::Znacznik]; }
    std::uint8_t Poziom() const { return Bajty[UkladZapisu::Poziom]; }
    bool Specjalizacja() const { return Bajty[UkladZapisu::Specjalizacja] != 0; }
    std::uint8_t Klasa() const { return Bajty[UkladZapisu::MacierzK]; }
    // A slot is empty exactly when its class byte is 0.
    bool Pusty() const { return Klasa() == 0; }
    // Class byte 0 and the name "PUSTY SLOT!"; every other byte stays as it is.
    void OznaczPusty();

    void UstawDom(std::uint8_t x, std::uint8_t y) {
        Bajty[UkladZapisu::MacierzX] = x;
        Bajty[UkladZapisu::MacierzY] = y;
    }

    // Quest progress of quests 0..255: the activity and the four goal counters (goal 1..4).
    std::uint8_t Aktywnosc(int zadanie) const;
    void UstawAktywnosc(int zadanie, std::uint8_t v);
    std::uint8_t ZCelI(int cel, int zadanie) const;
    void UstawZCelI(int cel, int zadanie, std::uint8_t v);
    // The five quest arrays back to 0 (a new hero).
    void WyczyscZadania();

    // Per-game counter 0..255.
    std::uint16_t Licznik(int nr) const;
    void UstawLicznik(int nr, std::uint16_t v);

    friend bool operator==(const TRekordZapisu&, const TRekordZapisu&) = default;
};

// --- the slot file ----------------------------------------------------------------------------
// Two blocks of 1,853 little-endian 16-bit words: the first carries the record plainly, the
// second carries every record byte combined with a key byte by exclusive-or. In every word eight
// fixed bits carry the byte and the other eight are random filler, drawn anew at every save.
namespace PlikSlotu {
inline constexpr std::size_t Rozmiar = 2 * 2 * UkladZapisu::Rozmiar; // 7,412 bytes
inline constexpr int LiczbaSlotow = 6;

// Bit b (0..7) of a record byte travels in bit BitDanych[b] of its word. The other eight bits,
// MaskaWypelnienia, are filler and carry nothing. Fixed property of the format: never change it,
// or every existing slot becomes unreadable.
inline constexpr std::array<int, 8> BitDanych{13, 2, 8, 7, 14, 1, 11, 4};
inline constexpr std::uint16_t MaskaDanych = 0x6996;
inline constexpr std::uint16_t MaskaWypelnienia = 0x9669;

// The key sequence of the second block: k(0) = 0xA7, k(j) = (141 · k(j − 1) + 73) mod 256. A full
// cycle of all 256 byte values (141 ≡ 1 mod 4, 73 odd). Fixed property of the format as well.
inline constexpr std::uint8_t PierwszyKlucz = 0xA7;
inline constexpr int MnoznikKlucza = 141;
inline constexpr int PrzyrostKlucza = 73;

constexpr std::array<std::uint8_t, UkladZapisu::Rozmiar> Klucze() {
    std::array<std::uint8_t, UkladZapisu::Rozmiar> k{};
    k[0] = PierwszyKlucz;
    for (std::size_t j = 1; j < k.size(); ++j) {
        k[j] = static_cast<std::uint8_t>((MnoznikKlucza * k[j - 1] + PrzyrostKlucza) & 0xFF);
    }
    return k;
}
inline constexpr std::array<std::uint8_t, UkladZapisu::Rozmiar> Klucz = Klucze();

constexpr std::uint16_t RozlozBajt(std::uint8_t b) {
    std::uint16_t w = 0;
    for (int i = 0; i < 8; ++i) {
        if (((b >> i) & 1) != 0)
            w = static_cast<std::uint16_t>(w | (1u << BitDanych[static_cast<std::size_t>(i)]));
    }
    return w;
}
constexpr std::uint8_t ZbierzBajt(std::uint16_t w) {
    std::uint8_t b = 0;
    for (int i = 0; i < 8; ++i) {
        if (((w >> BitDanych[static_cast<std::size_t>(i)]) & 1) != 0)
            b = static_cast<std::uint8_t>(b | (1u << i));
    }
    return b;
}
static_assert(RozlozBajt(0xFF) == MaskaDanych);
static_assert((MaskaDanych ^ MaskaWypelnienia) == 0xFFFF);
} // namespace PlikSlotu

// The source of the filler bits. It is kept apart from the game's generator on purpose: the
// filler decides nothing in the game, and taking thousands of draws from Random at every save
// would shift every later fight roll, so that a save at an inn would change how the next fights
// go in a seeded run. A splitmix64 sequence; the game seeds it once from the system's entropy.
class TWypelniacz {
  public:
    explicit TWypelniacz(std::uint64_t ziarno) : stan_(ziarno) {}
    // Seeded from std::random_device, the clock and the process id.
    static TWypelniacz ZSystemu();
    std::uint16_t Slowo();

  private:
    std::uint64_t stan_;
    std::uint64_t zapas_ = 0;
    int slowZapasu_ = 0;
};

using TPlikSlotu = std::array<std::uint8_t, PlikSlotu::Rozmiar>;

// The 7,412 bytes of a slot file, with fresh filler from wypelniacz.
TPlikSlotu ZakodujSlot(const TRekordZapisu& rekord, TWypelniacz& wypelniacz);
// Decodes a slot file image into rekord. False when it is shorter than 7,412 bytes (rekord is
// then left alone) or when the two blocks disagree anywhere (rekord holds what the first block
// carried). Bytes after the 7,412th are ignored. The tag is not checked here.
bool DekodujSlot(std::span<const std::uint8_t> plik, TRekordZapisu& rekord);

// folder + "ZapisGry/Slot<n>.sav"; the folder may be empty (the current directory) or end with
// "/" or not.
std::string SciezkaSlotu(const std::string& folder, int n);
// Writes a slot file image as slot n (1..6) under folder, creating ZapisGry when needed, through a
// temporary file renamed over the old one. False when n is outside 1..6 or the write failed.
bool ZapiszPlikSlotu(const std::string& folder, int n, std::span<const std::uint8_t> plik);
// Reads one slot file into rekord: a missing, short, damaged or foreign file, one whose tag is
// not 3, or one whose class no hero can be (KlasaBohatera), gives an empty slot "PUSTY SLOT!".
// True when the slot holds a hero.
bool CzytajSlot(const std::string& sciezka, TRekordZapisu& rekord);

// --- game state -------------------------------------------------------------------------------
// What the save code reads from, or asks of, parts of the game it does not own. An empty entry
// reads as "nothing bought" or does nothing.
struct TLaczaZapisu {
    std::function<std::uint8_t()> KupioneDodatki;             // bits 0..4 of FlagiZapisu
    std::function<void(std::uint8_t)> UstawKupioneDodatki;    // also sets the item and spell limits
    std::function<void(TRekordZapisu&)> ZapiszZadania;        // quests 0..255 into the five arrays
    std::function<void(const TRekordZapisu&)> WczytajZadania; // the five arrays into quests 1..255
    std::function<void()> ResetSwiata;                        // the world reset of a new or loaded game
    std::function<void()> PrzerwijCele;                       // CelBudynek := -1, Trzymanie := False
    std::function<void()> ZglosZadania; // host: every quest and the end mark sent to the partner
};

struct TStanZapisu {
    TRekordZapisu Zapis;                                      // the record of the running game
    std::array<TRekordZapisu, PlikSlotu::LiczbaSlotow> Sloty; // slots 1..6 as last read
    std::uint8_t AktualnySlot = 0;                            // 1..6, 0 before any game
    bool GraKlienta = false;         // joined a host: the save keeps the slot's home point and quests
    std::uint16_t NumerPrzygody = 0; // adventures finished, 0..9999
    std::array<std::uint16_t, UkladZapisu::LiczbaLicznikow - kPierwszyWolnyLicznik> InneLiczniki{}; // 61..255
    TLaczaZapisu Lacza;

    TStanZapisu();
    // Program-start values: empty records, every slot "PUSTY SLOT!", no links.
    void reset();
};
extern TStanZapisu StanZapisu;

inline TRekordZapisu& Zapis = StanZapisu.Zapis;
inline std::array<TRekordZapisu, PlikSlotu::LiczbaSlotow>& Sloty = StanZapisu.Sloty;
inline std::uint8_t& AktualnySlot = StanZapisu.AktualnySlot;
inline bool& GraKlienta = StanZapisu.GraKlienta;
inline std::uint16_t& NumerPrzygody = StanZapisu.NumerPrzygody;

// The 256 per-game counters as the record holds them, gathered from the game.
std::array<std::uint16_t, UkladZapisu::LiczbaLicznikow> LicznikiGry();
// Spreads the record's counters over the game: adventure number, bestiary, knowledge, the rest.
void UstawLicznikiGry(const TRekordZapisu& rekord);
// A new hero: every counter 0 and the quest arrays of Zapis cleared.
void WyczyscPostepGry();

// Writes the hero's part of the record (everything but the counters and quests): a client keeps
// the home point the record already holds.
void ZapiszBohatera(TRekordZapisu& rekord, const TPostac& bohater, bool graKlienta, std::uint8_t dodatki,
                    std::uint8_t aktywnaMapa, std::uint8_t kraina);

// --- the operations of the game -----------------------------------------------------------------
// Builds Zapis from the hero and the game state and writes slot `slot` (1..6) under folder. The
// file is written to a temporary file and renamed over the old one, so a crash leaves either the
// old or the new save. False when nothing was written (the game ignores it).
bool HDDWrite(const TPostac& bohater, int slot, const std::string& folder);

// Reads all six slot files under folder into Sloty.
void CzytajSloty(const std::string& folder);

// Deletes slot file n; a missing file or an error does nothing.
void UsunSlot(const std::string& folder, int n);

// The start of a game, new (the menu's NowaGra) or loaded (ZaladujSlot), begins and ends alike.
// The beginning: the shared table from its first place, the own hero and the other player in their
// places, the world rebuilt, the menu's main screen with the name field and any conversation
// closed, no opponent, the walk to a building and the held button dropped.
void ZacznijStartGry();
// The end, once the hero stands: his class into the packets' first player, a host's quests sent
// to the other game, a client's game marked as one.
void DokonczStartGry(TRolaSieci trybSieci);

// Makes Zapis the record of slot wybranySlot (1..6, as Sloty holds it) and applies it to the own
// hero and the game: counters (knowledge raised to kills div 20, at most 50), world reset, the
// bought extras, the hero on the surface at his home point, the quests (a host reports
// them to the client). False (and nothing changed) for a slot number outside 1..6.
bool ZaladujSlot(int wybranySlot, TRolaSieci trybSieci);

// The hero part of a load (ZaladujSlot step for the hero alone).
void WczytajBohatera(const TRekordZapisu& rekord, TPostac& bohater);

// The price of leaving the game during a fight against a monster: below level 100 the hero
// loses a tenth of the experience his next level needs. In any fight below level 100 a negative
// experience becomes 0. przeciwnik: the opponent, -1 none; gracz2: the other player's hero.
void KaraZaWyjscie(TPostac& bohater, int przeciwnik, int gracz2);
