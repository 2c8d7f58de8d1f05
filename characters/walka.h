#pragma once
// The fight: a one-against-one, turn-based duel between the own hero and his opponent
// (Przeciwnik). A phase machine, one step per drawn frame, animates and resolves every action:
// attack and defence rolls, criticals, dodges, blocks, counter-attacks, spells, items, flight,
// the lasting effects at the start of a turn, the computer opponent's choice, and the end of the
// fight with its rewards or the trip home. Nothing here draws; the combat screen reads this state.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/dzwieki.h"
#include "engine/color.h"

class TPostac;

// What the rules ask of the game window: sounds, fades and songs. The window's own version lives
// with the combat screen; tests record the calls.
class TWyjscieWalki {
  public:
    virtual ~TWyjscieWalki() = default;
    virtual void Dzwiek(TDzwiek n) = 0;
    // Starts a fade from the colour to the picture at the given speed; the rules call it through
    // ZacznijZanikanie, so only when no fade runs.
    virtual void Zanikaj(int r, int g, int b, float szybkosc) = 0;
    // A song request: -1 the fight, -2 the map.
    virtual void Muzyka(int zadanie) = 0;
};

// Phases of the fight (FazaWalki).
namespace Faza {
inline constexpr std::uint8_t Czekanie = 0;
inline constexpr std::uint8_t AtakZapowiedziany = 1;
inline constexpr std::uint8_t Nabieg = 2;
inline constexpr std::uint8_t Zamach = 3;
inline constexpr std::uint8_t Cios = 4;
inline constexpr std::uint8_t PoCiosie = 5;
inline constexpr std::uint8_t Powrot = 6;
inline constexpr std::uint8_t Odbieg = 7;
inline constexpr std::uint8_t Obrona = 8;
inline constexpr std::uint8_t CzarZapowiedziany = 9;
inline constexpr std::uint8_t Czar = 10;
inline constexpr std::uint8_t PrzedmiotZapowiedziany = 11;
inline constexpr std::uint8_t Przedmiot = 12;
inline constexpr std::uint8_t EfektTury = 13;
inline constexpr std::uint8_t Nieudana = 14;
inline constexpr std::uint8_t KontraZapowiedziana = 15;
inline constexpr std::uint8_t KontraCios = 16;
inline constexpr std::uint8_t PoKontrze = 17;
inline constexpr std::uint8_t Rozstrzygnieta = 18;
inline constexpr std::uint8_t Zamykanie = 19;
inline constexpr std::uint8_t Ucieczka = 20;
inline constexpr std::uint8_t Pokonany = 21;
} // namespace Faza

inline constexpr std::uint8_t kBrakAkcji = 250; // WybranaAkcja: nothing chosen
inline constexpr int kTylkoKoniec = 255;        // ZastosujAkcje: only look for the end
inline constexpr int kWalkaXBohatera = 3;       // where the hero stands on the combat screen
inline constexpr int kWalkaXPrzeciwnika = 398;  // where the opponent stands
inline constexpr int kKrokBiegu = 22;           // pixels a running figure covers per frame
inline constexpr std::size_t kLiczbaSmug = 7;   // after-image records
inline constexpr std::uint8_t kAlfaSmugi = 128; // an after-image fades out in 16 frames

// Colours of the flying numbers.
inline constexpr TOmegaColor kKolorZysku = 0xFF00FF00;  // green: gains
inline constexpr TOmegaColor kKolorStraty = 0xFFFF0000; // red: losses
inline constexpr TOmegaColor kKolorMany = 0xFF0000FF;   // blue: mana

// One after-image of a running or striking figure.
struct TSmuga {
    int X = 0;
    std::uint8_t Klasa = 0;
    std::uint8_t R = 0, G = 0, B = 0;
    std::uint8_t Alfa = 0; // 0 = free record
    std::uint8_t Klatka = 0;
    bool Odbicie = false;
    std::uint8_t Element = 0; // pack item: 0 ordinary, 1 specialised figure
};

inline constexpr std::int32_t kBrakRuchu = 250; // no move of the other player is waiting

// The numbers of the other player's duel move, as his game rolled them.
struct TRuchPojedynku {
    std::int32_t Akcja = kBrakRuchu;
    std::int32_t Obrazenia = 0;
    std::int32_t Efekt = 0;
    std::int32_t Kontra = 0;
    std::int32_t RzutAtaku = 0;
    std::int32_t RzutObrony = 0;
    std::int32_t ObrazeniaBazowe = 0;
    std::int32_t RzutUcieczki = 0;
};

// What the fight tells parts of the game that live elsewhere. An empty link does nothing.
struct TLaczaWalki {
    std::function<void(int indeks)> PokonanyWZadaniu; // the quest side of a beaten opponent
    // The other game hears of the fight: its start (with the opponent), its end (with both sides'
    // health and the opponent's items and spells), and in a duel each own move. Linked or not,
    // these also change the own game as their packets do.
    std::function<void(int przeciwnik)> WalkaRozpoczeta;
    std::function<void(const TPostac& bohater, const TPostac& przeciwnik)> WalkaZakonczona;
    std::function<void(int kod, int rzutUcieczki)> RuchPojedynku;
    // The other player's move in a duel: whether one waits, and taking it (it is then used up).
    std::function<bool()> RuchCzeka;
    std::function<TRuchPojedynku()> WezRuch;
    // The fight is over: the duel's challenges and the last move are forgotten.
    std::function<void()> PojedynekZakonczony;
};

struct TStanWalki {
    std::uint8_t Tura = 1;      // 1 the own hero, 2 the opponent
    std::uint8_t FazaWalki = 0; // Faza::*
    std::uint8_t CzasFazy = 0;  // frames left in the phase
    int Zwyciezca = -1;         // index of the winner, -1 undecided or fled
    std::uint8_t WybranaAkcja = kBrakAkcji;
    std::uint8_t RodzajMenu = 0;         // 0 main actions, 1 items, 2 spells
    std::vector<std::uint8_t> MenuWalki; // the button row, at most 11 codes
    int Obrazenia = 0; // damage of the current ATAK (-1 dodged, 0 blocked), or the code used
    int Efekt = 0;     // amount of the spell or item, or -2 critical, -3 paralysed, -4 failed
    int Kontra = 0;    // counter-attack damage of the current exchange, 0 none
    int RzutAtaku = 0;
    int RzutObrony = 0;
    int ObrazeniaBazowe = 0;       // damage of the last ATAK before halving for OBRONA
    std::uint8_t Musniecie = 0;    // 1 the last ATAK hit only by the minimum-hit rule, 2 applied
    int PokazRzuty = -1;           // combatant whose rolls are shown
    std::string NapisWalki;        // the central message line
    std::string LiczbaBohatera;    // flying number or word over the hero
    std::string LiczbaPrzeciwnika; // ... over the opponent
    TOmegaColor KolorBohatera = kKolorZysku;
    TOmegaColor KolorPrzeciwnika = kKolorZysku;
    int ZlotoZaWalke = 0;
    int DoswiadczenieZaWalke = 0;
    std::uint8_t PoziomPrzedWalka = 0;
    bool SmiercOdCzaru = false; // a spell has just killed: its picture keeps growing
    bool PierwszyRuch = false;  // a duel: this side moves first
    int Aktywny = -1;           // whose turn it is this frame
    int Bierny = -1;            // the other combatant

    // Screen state that the rules feed or the mouse handler reads.
    std::array<TSmuga, kLiczbaSmug> Smugi{};
    int WskazanyWalczacy = -1;   // living combatant under the mouse this frame
    bool PokazSzczegoly = false; // the attribute panel while the button is held on a combatant

    TLaczaWalki Lacza;

    TStanWalki() { MenuWalki.reserve(11); }
    void reset();
};
extern TStanWalki StanWalki;

// Fills in the characters' winner link (level-ups inside a fight heal the winner only). Called
// once the links are set up.
void PodlaczWalke();

// This frame's acting and waiting combatant from Tura and Przeciwnik (-1 both without a fight).
void UstalWalczacych();

// Opens a fight when an opponent is set and the game is in the world. Asks for the pack
// transition (Przejscie 2..5) that loads the figures the fight needs.
void RozpocznijWalke(TWyjscieWalki& w);
// One frame of the phase machine (while the combat panel is shown).
void KrokWalki(TWyjscieWalki& w);
// Back to the world once the closing phase has run out.
void ZakonczWalke(TWyjscieWalki& w);

// The button row: 0 the main actions, 1 the items, 2 the spells of the acting combatant.
void UstawMenuWalki(int rodzaj);
// The acting combatant does WybranaAkcja.
void WykonajAkcje(TWyjscieWalki& w);
// The other player's waiting duel move (Lacza.WezRuch) is replayed with the numbers it carries,
// without rolling; the move is then used up.
void AkcjaZSieci(TWyjscieWalki& w);
// The action a computer-controlled combatant chooses.
int WybierzAkcje();
// Attack and defence rolls of an ATAK.
void RzutCiosu();
// Applies action kod of the acting combatant (0..21), or only looks for the end (255).
void ZastosujAkcje(TWyjscieWalki& w, int kod);
// The turn passes; the new actor's lasting effects act.
void NastepnaTura(TWyjscieWalki& w);
// Books a beaten opponent for the bestiary (and the quests, through the link).
void ZapiszPokonanego(int indeks);
// Leaves an after-image of a figure.
void DodajSmuge(const TPostac& postac);

// The x of button t of a row whose last index is n.
constexpr int XPrzyciskuWalki(int t, int n) {
    return 296 + 56 * t - 28 * n;
}
