#pragma once
// The service screen (Ekran 7): the building's title and picture, the four offer rows with their
// prices and states, the status line of the hovered offer, and the purchase on a click. The offers
// and the purchase itself are the towns' rules (towns/usluga.h).
class TOknoGry;

// Draws the service screen (each frame while Ekran = 7) and prepares the prices; sets
// WybranaOferta from the mouse.
void RysujUsluge(TOknoGry& gra);

// Buys the hovered offer with the window's sounds, fades, music and the hero's save.
void KupOferte(TOknoGry& gra);

// Joins the click on an offer to the purchase.
void PodlaczEkranUslugi();
