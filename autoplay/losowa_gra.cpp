#include "autoplay/losowa_gra.h"

#include "common/stan_gry.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/wejscie.h"

TLosowaGra::TLosowaGra(Scenariusz& scenariusz, std::uint32_t ziarno) : s_(scenariusz), los_(ziarno) {}

void TLosowaGra::Krok() {
    // The main menu of a running game: back to play after a while.
    if (Ekran == kEkranMenu && Tryb != kTrybBrak) {
        if (wMenuOd_ < 0) wMenuOd_ = s_.Klatka();
        if (s_.Klatka() - wMenuOd_ > 150) {
            s_.Klawisz(kZnakEscape);
            wMenuOd_ = -1;
            return;
        }
    } else {
        wMenuOd_ = -1;
    }
    if (losuj(4) != 0) return; // a player acts a few times a second, not every frame
    const int co = losuj(100);
    int x = losuj(640), y = losuj(480);
    if (co < 45) {
        y = losuj(411); // the map
    } else if (co < 55) {
        y = 411 + losuj(69); // the bottom bar
    } else if (co < 65) {
        x = 184 + losuj(280), y = 355 + losuj(48); // the combat buttons
    } else if (co < 72) {
        x = 329 + losuj(55), y = 64 + 86 * losuj(4) + losuj(55); // shop offers
    } else if (co < 76) {
        x = 590 + losuj(46), y = losuj(170); // side buttons
    } else if (co < 84) {
        static constexpr int klawisze[] = {kZnakEscape, kZnakEnter,     'A', 'T', 'K', '1', ' ',
                                           kKlawiszF1,  kKlawiszDelete, 8};
        s_.Klawisz(klawisze[losuj(10)]);
        return;
    } else if (co < 88) {
        s_.Klik(x, y, MouseButton::Right);
        return;
    } else if (co < 92) {
        s_.Mysz(x, y);
        return;
    }
    // The menu's exit button ends the run: a soak never presses it. A click counts the button the
    // last frame found under the mouse, so neither the new point nor the old one may be on it.
    const auto naWyjsciu = [](int px, int py) { return px >= 176 && px < 464 && py >= 350 && py < 394; };
    if (Ekran == kEkranMenu && StanGry.MenuStan == 0 && (naWyjsciu(x, y) || naWyjsciu(MyszX, MyszY))) {
        s_.Mysz(320, 100);
        return;
    }
    s_.Klik(x, y);
}
