#pragma once
// The shared state of a running game that the frame loop, the input handlers and the panels
// read and change. One reset puts it back to the program-start values (tests call it).
#include <cstdint>
#include <string>

// Panels selected by Ekran.
enum : std::uint16_t {
    kEkranMenu = 0,
    kEkranMapa = 1,
    kEkranWalka = 2,
    kEkranPostac = 3,
    kEkranZadania = 4,
    kEkranPrzedmioty = 5,
    kEkranCzary = 6,
    kEkranUsluga = 7,
    kEkranMapaSwiata = 8,
    kEkranWiedza = 9,
};

// Tryb: whether a game runs and whether it is in a fight.
enum : std::uint16_t { kTrybBrak = 0, kTrybSwiat = 1, kTrybWalka = 2 };

struct TStanGry {
    int Bohater = 0;
    int Gracz2 = 1;
    int Przeciwnik = -1;
    int Rozmowca = -1;
    std::uint16_t Ekran = kEkranMenu;
    std::uint16_t Tryb = kTrybBrak;
    std::uint16_t Klatka = 0;
    std::uint16_t KlatkaSwiata = 0;
    int BlokadaKlatki = 0;
    bool Zanikanie = false;
    std::uint8_t Przejscie = 0;
    bool GraTrwa = false;
    std::uint8_t KodBledu = 0;
    bool Rozlaczono = false;
    bool GraRozpoczeta = false;
    std::uint8_t Opowiesc = 0;
    std::uint16_t AwansKlatki = 0;
    std::uint8_t ZadanieMiganie = 0;
    bool OdrodzenieSygnal = false;
    std::uint8_t PakietP1 = 1;
    std::uint8_t PakietP2 = 2;
    std::string Opis1, Opis2, Opis3, Opis4;
    int MyszX = 0, MyszY = 0;
    int WskazanaPostac = -1;
    int WskazanyObiekt = -1;
    int WskazanePole = -1;
    std::uint8_t PasekBoczny = 0;
    std::uint8_t WskazanyOpis = 0;
    std::uint8_t MenuStan = 0;
    bool WpisImienia = false;
    bool OdswiezSwiat = false;
    bool WalkaZBossem = false;
    bool PrzeciwnikSpecjalny = false;
    int RozmowaCzas = 0;
    std::uint8_t AktywnaMapa = 0; // the map the hero is on: 0 surface, 1 crypts

    void reset() { *this = TStanGry{}; }
};
extern TStanGry StanGry;

inline int& Bohater = StanGry.Bohater;
inline int& Gracz2 = StanGry.Gracz2;
inline int& Przeciwnik = StanGry.Przeciwnik;
inline int& Rozmowca = StanGry.Rozmowca;
inline std::uint16_t& Ekran = StanGry.Ekran;
inline std::uint16_t& Tryb = StanGry.Tryb;
inline std::uint16_t& Klatka = StanGry.Klatka;
inline std::uint16_t& KlatkaSwiata = StanGry.KlatkaSwiata;
inline int& BlokadaKlatki = StanGry.BlokadaKlatki;
inline bool& Zanikanie = StanGry.Zanikanie;
inline std::uint8_t& Przejscie = StanGry.Przejscie;
inline bool& GraTrwa = StanGry.GraTrwa;
inline std::uint8_t& KodBledu = StanGry.KodBledu;
inline bool& Rozlaczono = StanGry.Rozlaczono;
inline bool& GraRozpoczeta = StanGry.GraRozpoczeta;
inline std::uint8_t& Opowiesc = StanGry.Opowiesc;
inline std::uint16_t& AwansKlatki = StanGry.AwansKlatki;
inline std::uint8_t& ZadanieMiganie = StanGry.ZadanieMiganie;
inline bool& OdrodzenieSygnal = StanGry.OdrodzenieSygnal;
inline std::uint8_t& PakietP1 = StanGry.PakietP1;
inline std::uint8_t& PakietP2 = StanGry.PakietP2;
inline int& MyszX = StanGry.MyszX;
inline int& MyszY = StanGry.MyszY;
inline std::uint8_t& AktywnaMapa = StanGry.AktywnaMapa;

// The speed of the frame loop's fades.
inline constexpr float kSzybkoscZanikania = 7.0f;

// Clicks wait this many frames after a fade has been asked for.
inline constexpr int kBlokadaPoZanikaniu = 5;

// Every fade of the game goes through here: `start` starts the fader only when no fade runs (a
// running fade ends as it began); in every case the fade counts as running and clicks wait
// kBlokadaPoZanikaniu frames.
template <class Start> void ZacznijZanikanie(Start&& start) {
    if (!Zanikanie) start();
    Zanikanie = true;
    BlokadaKlatki = kBlokadaPoZanikaniu;
}
