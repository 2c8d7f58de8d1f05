#pragma once
// The autoplayer: plays the real game through the scenario driver, only with the mouse and the
// keys, as a patient player would. Before every frame it looks at the game (the state stands for
// what a player reads off the screen) and sends that frame's input: through the menu to a new
// hero, past the opening story, then on the map towards the next thing worth doing — a quest
// giver, a quest goal, a monster it can beat, a shop, a harbour — and through every fight,
// conversation and shop screen on the way.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/nawigacja.h"
#include "engine/input.h"

class Scenariusz;
class TDziennik;

struct TOpcjeAutogracza {
    int Klasa = 1;             // hero class 1..4
    std::string Imie = "AUTO"; // at most 15 letters A..Z
};

class TAutogracz {
  public:
    TAutogracz(Scenariusz& scenariusz, TDziennik& dziennik, TOpcjeAutogracza opcje);

    // Looks at the game and sends the input of the next frame.
    void Krok();

    // What it is after right now, for the log of a stuck run.
    const std::string& Zamiar() const { return zamiar_; }

  private:
    enum class TRodzajCelu : std::uint8_t { Brak, Rozmowa, Atak, Skarb, Wejscie, Sklep, Odpoczynek };
    struct TCel {
        TRodzajCelu Rodzaj = TRodzajCelu::Brak;
        int Indeks = -1;  // character or pick-up
        TMiejsce Miejsce; // where it is (for an entrance: the entrance cell)
        std::string Opis;
    };

    // Screens.
    void menu();
    void walka();
    void sklep();
    void mapa();

    // Decisions on the map.
    bool lecz();
    TCel wybierzCel();
    bool celZadania(TCel& cel);
    bool celSklepu(TCel& cel);
    // The nearest cell within `zasieg` cells, on this map, whose trigger word `pasuje`.
    bool najblizszeWejscie(const std::function<bool(std::uint16_t slowo)>& pasuje, int zasieg,
                           TMiejsce& gdzie) const;
    // The nearest entrance of one of the building kinds within `zasieg` cells, on this map.
    bool najblizszyBudynek(const std::vector<int>& rodzaje, int zasieg, TCel& cel) const;
    // The town centre at the end of the shortest way from here, however long (out of a crypt,
    // across the island).
    bool najblizszyNocleg(TCel& cel);
    // The portal into the next adventure, once there is a way to it.
    bool celOstatniegoPortalu(TCel& cel);
    bool celWalki(TCel& cel, double minSzansa);
    // The length of the way from the hero to a cell (to a cell next to it when it cannot be
    // stepped on: a person, an entrance), counted as the routes count it; -1 when there is none.
    int droga(TMiejsce m);
    void idzDo(TCel cel);
    bool celAktualny(const TCel& cel) const;

    // Input: a move now, the press on the next frame (what is under the mouse counts only once a
    // frame has been drawn with the mouse there).
    void wskazIKliknij(int x, int y, MouseButton przycisk = MouseButton::Left);
    bool naEkranie(float px, float py, int& x, int& y) const;
    // Leaves a target alone for a while (a building for this shopping trip).
    void pomin(const TCel& cel);
    // The open cell near the hero, away from the people next to him, to step back to.
    bool miejsceNaUstapienie(TMiejsce& m) const;

    Scenariusz& s_;
    TDziennik& d_;
    TOpcjeAutogracza o_;
    std::string zamiar_;

    bool klikCzeka_ = false;
    int klikX_ = 0, klikY_ = 0;
    MouseButton klikPrzycisk_ = MouseButton::Left;
    int czekaj_ = 0;
    int puscPo_ = 0; // frames until the held button is let go
    int puscX_ = 0, puscY_ = 0;

    // Menu progress.
    std::size_t wpisane_ = 0;
    bool imieGotowe_ = false;

    // The map.
    TNawigacja nawigacja_;
    TCel cel_;
    long celOd_ = 0;       // frame the target was last chosen
    long celPoczatek_ = 0; // frame it was first chosen
    long ostatniKlik_ = -1000;
    float ostatnieX_ = 0, ostatnieY_ = 0;
    TMiejsce ostatniePole_;
    long nowePoleOd_ = 0; // frame the hero came into his cell
    long bezRuchuOd_ = 0;
    long przeszkodyOd_ = 0;
    int nieudaneKliki_ = 0;
    int znaneSmierci_ = 0;    // deaths the choice of targets has taken into account
    int znaneUcieczki_ = 0;   // flights likewise
    bool poUcieczce_ = false; // fled from a fight and not healed since
    // Making way: someone blocks the only way on, so the hero steps back into open ground for a
    // moment and lets them pass.
    TMiejsce ustapDo_;
    long ustapDoKlatki_ = -1;
    std::vector<int> pominiete_;         // characters given up on for a while
    std::vector<int> pominieteSkarby_;   // quest pick-ups given up on for a while
    std::vector<TMiejsce> nieosiagalne_; // buildings found out of reach, for a while
    long pominieteOd_ = 0;
    long portalSprawdzonyOd_ = -1000000;
    int poziomNawigacji_ = -1; // hero level, health and gold the routes were prepared for
    int zdrowieNawigacji_ = 0;
    int zlotoNawigacji_ = 0;
    long nawigacjaOd_ = -100000;
    std::vector<std::int32_t> koszty_; // the way from `kosztyZ_` to every cell, as prepared then
    TMiejsce kosztyZ_;
    long kosztyNawigacji_ = -1;  // the preparation of the routes the costs were counted with
    int wyspaNoclegu_ = 0;       // island whose centre was last slept in
    int kowalPelny_ = 0;         // island whose smith had nothing better left
    int bibliotekaBezOgnia_ = 0; // island whose library sells no fire
    long ostatnieZakupy_ = -1000000;
    std::vector<int> odwiedzone_;          // building kinds this shopping trip has been to
    std::vector<std::uint8_t> doKupienia_; // offer codes still wanted in the open shop
    int wierszSklepu_ = -1;                // offer row being looked at
    int wyspaRejsu_ = 0;                   // island to buy a passage to in the open harbour
};
