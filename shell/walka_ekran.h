#pragma once
// The combat screen: a side view with the own hero on the left and the opponent on the right,
// the region's background, the status bars, the action buttons, the effect icons, the flying
// numbers, the after-images and the spell pictures. Also the window's side of the fight rules
// (sounds, fades, songs) and the mouse on the combat panel.
#include "characters/walka.h"

class TOknoGry;
class TPostac;

// The rules' requests carried out by the game window.
class TWalkaOkna final : public TWyjscieWalki {
  public:
    explicit TWalkaOkna(TOknoGry& okno) : okno_(okno) {}
    void Dzwiek(TDzwiek n) override;
    void Zanikaj(int r, int g, int b, float szybkosc) override;
    void Muzyka(int zadanie) override;

  private:
    TOknoGry& okno_;
};

// Positions on the combat screen.
inline constexpr int kYFigury = 95;
inline constexpr int kYPrzyciskow = 355;
inline constexpr int kYPanelu = 342;

// The whole combat panel, after KrokWalki, in painter's order. Also sets the hover results:
// WybranaAkcja, WskazanyWalczacy and the information lines.
void RysujWalke(TOknoGry& okno);
// One combatant: shadow, figure of its pack (item sca: 0 ordinary, 1 specialised), hit flash.
void Wyswietl(TOknoGry& okno, TPostac& postac, bool sca);
// The after-images still visible.
void RysujSmugi(TOknoGry& okno);
// The two dice boxes of the last ATAK; drawn by the overlays after the information lines.
void RysujRzuty(TOknoGry& okno);

// The mouse on the combat panel. A left release carries out the button under the mouse, a right
// release goes back to the main row; a left press on a combatant shows its attributes until the
// button is let go.
void KliknijWalke(TOknoGry& okno);
void PrawyKlikWalki(TOknoGry& okno);
void WcisnijNaWalce();
void PuscNaWalce();

// Hands the combat panel's mouse handling and its dice boxes to the input and overlay links.
void PodlaczEkranWalki();
