#pragma once
// Drawing the world: the visible part of the current map and everything on it, in one pass a
// frame — ground, transitions, shadows, objects, entrances, the marks where characters fell, the
// markers of the hero's destination and target, pick-ups and characters, the two heroes on top.
// While drawing it notes the character and the pick-up under the mouse, and clears the quest
// barriers whose quest has moved on. The marks themselves are kept in characters/slady.h.
#include <cstdint>

class TOknoGry;

// Picture items of the map list.
enum : int {
    kMapaGrunty = 0,
    kMapaObiekty = 1,
    kMapaPostacie = 2,
    kMapaPostacieSpecjalne = 3,
    kMapaWejscia = 4,
    kMapaSkarby = 5,
    kMapaZnaczniki = 6,
    kMapaCienie = 9,
};

// Draws the map view (Mapa.DrawAll) and sets WskazanaPostac / WskazanyObiekt.
void RysujMape(TOknoGry& gra);
