#pragma once
// The waiting cover of a network game: starting the link when the menu starts a network game,
// the role and status lines drawn over the wait picture, giving up when the countdown is over,
// and the game's start once the partner is there.
class TOknoGry;

// Joins the menu, Escape on the waiting cover and the end of the handshake to this screen.
void PodlaczOczekiwanie();

// The start of a network game: the waiting cover, the socket, the countdown.
void RozpocznijGreSieciowa(TOknoGry& gra);
// Draws the role and status lines of the waiting cover.
void RysujStatusSieci(TOknoGry& gra);
// The waiting cover gives up when the countdown is over: back to the main menu.
void KoniecOczekiwania(TOknoGry& gra);
