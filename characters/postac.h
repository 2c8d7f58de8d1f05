#pragma once
// The character record: every living thing of the world (the own hero, the other player's hero,
// people and monsters) is one TPostac in the table Postacie. Statistics such as attack, defence,
// damage and life limits are derived from the record whenever they are asked for, never stored.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

// A point or direction in map pixels.
struct TVector2 {
    float X = 0.0f;
    float Y = 0.0f;
    friend bool operator==(const TVector2&, const TVector2&) = default;
};

inline constexpr int kLiczbaPostaci = 1051;        // Postacie[0..1050]
inline constexpr int kBohater = 0;                 // the own hero is always entry 0
inline constexpr int kGracz2 = 1;                  // the other player's hero is always entry 1
inline constexpr int kBrak = -1;                   // "no character" wherever an index is kept
inline constexpr int kLiczbaKlasBestiariusza = 30; // classes 1..30 form the bestiary
inline constexpr int kMaksWiedza = 50;
inline constexpr int kMaksPoziom = 100;
inline constexpr std::uint8_t kKlasaPrzekletego = 16; // the class a hero cursed four times becomes

// A hero is of class 1..4, or of the cursed form four curses make of him: only these classes
// have the pictures a hero is drawn with.
constexpr bool KlasaBohatera(int klasa) {
    return (klasa >= 1 && klasa <= 4) || klasa == kKlasaPrzekletego;
}

// Combat effects, one bit each in TPostac::Statusy. Bits 0..6 help their bearer, 7..12 harm it.
namespace Status {
inline constexpr std::uint16_t Obrona = 1u << 0;           // guarding: damage taken halved
inline constexpr std::uint16_t Regeneracja = 1u << 1;      // heals 3% of the life limit each turn
inline constexpr std::uint16_t SilaSmoka = 1u << 2;        // damage range x 1.4
inline constexpr std::uint16_t KamiennaSkora = 1u << 3;    // resistance range x 1.4
inline constexpr std::uint16_t PierscienAtaku = 1u << 4;   // 50%: an attack deals maximum damage
inline constexpr std::uint16_t AmuletUniku = 1u << 5;      // 30%: dodges an attack
inline constexpr std::uint16_t AmuletKontry = 1u << 6;     // 70%: counter-attacks
inline constexpr std::uint16_t TrupiJad = 1u << 7;         // loses 3% of the life limit each turn
inline constexpr std::uint16_t PochlaniaczSil = 1u << 8;   // damage range x 0.6
inline constexpr std::uint16_t Delikatnosc = 1u << 9;      // resistance range x 0.6
inline constexpr std::uint16_t PierscienChaosu = 1u << 10; // 65%: a spell fails
inline constexpr std::uint16_t PierscienMroku = 1u << 11;  // 35%: paralysed when attacking
inline constexpr std::uint16_t AmuletSkazy = 1u << 12;     // life and mana limits x 0.75

inline constexpr int Liczba = 13;
inline constexpr std::uint16_t Pozytywne = 0x007F; // bits 0..6
inline constexpr std::uint16_t Negatywne = 0x1F80; // bits 7..12
// The catalogue code whose description an effect icon shows, by bit.
inline constexpr std::array<std::uint8_t, Liczba> KodOpisu{21, 0, 1, 2, 11, 17, 13, 5, 6, 7, 16, 18, 19};
} // namespace Status

// Bonus packages of world characters (TPostac::Pakiet); the item and spell packages 2, 3, 5..24
// only change the equipment.
namespace Pakiety {
inline constexpr std::uint8_t Brak = 0;
inline constexpr std::uint8_t BezSpecjalizacji = 1;
inline constexpr std::uint8_t PlusPrzedmioty = 2;
inline constexpr std::uint8_t PlusCzary = 3;
inline constexpr std::uint8_t Wszystko = 4;
inline constexpr std::uint8_t PierwszyPrzedmiot = 5; // 5..14: one item slot
inline constexpr std::uint8_t PierwszyCzar = 15;     // 15..24: one spell slot
inline constexpr std::uint8_t Ofensywa = 25;
inline constexpr std::uint8_t Defensywa = 26;
inline constexpr std::uint8_t Kondycja = 27;
inline constexpr std::uint8_t Umysl = 28;
inline constexpr std::uint8_t Bron = 29;
inline constexpr std::uint8_t Zbroja = 30;
inline constexpr std::uint8_t Nieruchomy = 31;
inline constexpr std::uint8_t Staly = 32;
inline constexpr std::uint8_t Boss = 255;
} // namespace Pakiety

class TPostac {
  public:
    static constexpr std::size_t kMaksImie = 15;

    std::string Imie;       // code page 1250, at most 15 characters
    std::uint8_t Klasa = 0; // 0: empty slot or dead character
    std::uint8_t Poziom = 0;
    std::uint8_t OldPoziom = 0;
    std::int32_t Doswiadczenie = 0;
    std::int32_t Awans = 0;
    std::uint8_t Ofensywa = 0;
    std::uint8_t Defensywa = 0;
    std::uint8_t Kondycja = 0;
    std::uint8_t Umysl = 0;
    std::int32_t Zycie = 0;
    std::int32_t Mana = 0;
    std::uint8_t Bron = 0;
    std::uint8_t BronMax = 0;
    std::uint8_t Zbroja = 0;
    std::uint8_t ZbrojaMax = 0;
    std::int32_t Zloto = 0;
    std::int32_t Zdrowie = 0; // percent 0..100 of the life limit brought into the next fight
    std::uint8_t Szybkosc = 0;
    bool Specjalizacja = false;
    bool OldSpecjalizacja = false;
    std::array<std::uint8_t, 10> Przedmioty{}; // item codes 10..19
    std::array<std::uint8_t, 10> Czary{};      // spell codes 0..9
    std::uint8_t MacierzX = 0;
    std::uint8_t MacierzY = 0;
    std::uint8_t MacierzK = 0;
    std::uint8_t MapaTyp = 0; // 0 surface, 1 crypts
    bool RealPozytyw = false;
    bool Pozytyw = false;
    bool Ruch = false;
    std::int32_t MyID = 0;
    std::int32_t WybranyPrzedmiot = kBrak;
    std::int32_t Agresor = kBrak;
    std::int32_t AgresorStop = 0;
    float LastX = 0.0f;
    float LastY = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    float VX = 0.0f;
    float VY = 0.0f;
    TVector2 Cel;
    std::int32_t WalkaX = 0;
    std::uint8_t WalkaKlatka = 0; // 0 stand, 1 guard, 2 hurt, 3 swing, 4 strike, 5 cast, 6 run
    std::uint8_t Splash = 6;      // 0..5 hit flash running, 6 idle
    std::uint8_t RKlatka = 0;
    bool Kierunek = false;
    bool WWalce = false;
    std::uint16_t Statusy = 0;
    std::int32_t Stopien = 0;
    std::int32_t StopienR = 0;
    std::int32_t MacierzS = 0;
    std::uint8_t RandomB = 0;
    std::uint8_t Pakiet = 0;
    std::uint8_t Alfa = 255;
    std::int32_t MartwyCzas = 0;
    std::uint8_t WZadanie = 0;
    std::uint8_t WPoziom = 0;
    std::uint8_t WCele = 0;
    std::uint8_t WCeleZ = 0;
    std::uint8_t Zadanie = 0;
    std::uint8_t ZCel = 0;
    std::uint8_t WAktywnosc = 0;
    bool ZStarter = false;
    bool ZUkryj = false;
    bool ZUkryjZnacznik = false;

    // --- derived statistics (read only) ---
    int RealOfensywa() const;
    int RealDefensywa() const;
    int RealKondycja() const;
    int RealUmysl() const;
    int ObrazeniaMin() const;
    int ObrazeniaMax() const;
    int OdpornoscMin() const;
    int OdpornoscMax() const;
    int ZycieMax() const;
    int ManaMax() const;
    int ZycieStart() const;
    int ManaStart() const;
    int ParaSuma() const; // experience a victor gains from this character
    int AllPrzedmiot() const;
    int AllCzar() const;
    // Flight chance in percent of this character against the other combatant (index, -1 none).
    std::uint8_t SzansaUcieczka(int bierny) const;
    // Walking picture frame 0..2 from RKlatka (which wraps to 0 past 3 here).
    std::uint8_t KlatkaRuch();

    // --- operations ---
    void LiczAwans();
    // Raises the level while enough experience is collected; true when the level-up signal was
    // raised (it is also left in StanPostaci.AwansSygnal).
    bool PLevelUpTest();
    void LiczZdrowie();
    void Regeneracja(bool Zero);
    void LiczStopnie(bool MusiLiczyc);
    void PrzedWalka();
    // The own hero's bookkeeping after a won fight; returns the gold reward of the fight.
    int PoWalka();
    // Spells and items of a world character from its class, level and package.
    void TworzDodatki();

  private:
    int Cecha(std::uint8_t baza, std::uint8_t bonus) const;
    int ZWiedza(int wartosc) const;
};

// What the character rules read from, or tell, other parts of the game. Each owner wires its
// entry at start-up; an entry left empty reads as "none" (-1 or 0) or does nothing.
struct TLaczaPostaci {
    std::function<int()> Przeciwnik;          // opponent of the running or starting fight, -1 none
    std::function<int()> Zwyciezca;           // winner of the current fight, -1 undecided
    std::function<int()> NumerPrzygody;       // adventure counter, 0 in the first adventure
    std::function<int()> Kraina;              // region 27..32 of the own hero, other: none
    std::function<void()> WyslijStanBohatera; // hero-state message to the other player
    std::function<void()> WyczyscSciezke;     // forgets the own hero's route
};

// The state of the characters subsystem.
struct TStanPostaci {
    std::array<TPostac, kLiczbaPostaci> Postacie;
    // Bestiary, indexed by class 1..30 (entry 0 unused); kept in the save.
    std::array<std::uint16_t, kLiczbaKlasBestiariusza + 1> Pokonani{};
    std::array<std::uint16_t, kLiczbaKlasBestiariusza + 1> Wiedza{};
    bool AwansSygnal = false; // a level was gained; the frame loop plays the fanfare and clears it
    TLaczaPostaci Lacza;

    TStanPostaci();
    // Fresh records with MyID = index, empty bestiary, no signal, no links.
    void reset();
};
extern TStanPostaci StanPostaci;

inline std::array<TPostac, kLiczbaPostaci>& Postacie = StanPostaci.Postacie;
inline std::array<std::uint16_t, kLiczbaKlasBestiariusza + 1>& Pokonani = StanPostaci.Pokonani;
inline std::array<std::uint16_t, kLiczbaKlasBestiariusza + 1>& Wiedza = StanPostaci.Wiedza;

// The links read the way the rules need them (an empty link gives -1, 0 or nothing).
namespace LaczaPostaci {
int Przeciwnik();
int Zwyciezca();
int NumerPrzygody();
int Kraina();
void WyslijStanBohatera();
void WyczyscSciezke();
} // namespace LaczaPostaci

// The hero's knowledge of a class: min(50, Wiedza) for classes 1..30, 0 for any other.
int WiedzaKlasy(int klasa);
