/*
 * Computes the window's size from the display mode first, then centres it unless it covers the
 * desktop.
 */
#include "shell/geometria_okna.h"

#include "engine/rounding.h"
#include "engine/screen.h"

WindowGeometry GeometriaOkna(const TUstawienia& u, DesktopSize s) {
    WindowGeometry g;
    switch (u.TrybEkranu) {
    case 0:
        g = {0, 0, s.width, s.height, false, true, true};
        break;
    case 1:
        g.width = TOmegaScreen::kWidth;
        g.height = TOmegaScreen::kHeight;
        g.border = true;
        break;
    case 2:
        // On a 1920×1080 desktop the height is 972 and the width 972 + 324 = 1296, which the
        // centring below places at x = 312, y = 54.
        g.height = static_cast<int>(RoundHalfEven(s.height * 0.9));
        g.width = g.height + g.height / 3;
        break;
    default:
        return {0, 0, s.width, s.height, false, false, false};
    }
    if (!g.fullScreen) {
        g.x = s.width / 2 - g.width / 2;
        g.y = s.height / 2 - g.height / 2;
    }
    return g;
}

std::string TytulOkna(const TUstawienia& u) {
    std::string tytul = "Morvane 1.03";
    if (u.TrybSieci == TRolaSieci::Gospodarz) tytul += " (Gospodarz)";
    if (u.TrybSieci == TRolaSieci::Klient) tytul += " (Klient)";
    return tytul;
}
