#pragma once
// The inventory panels PRZEDMIOTY (Ekran 5) and CZARY (Ekran 6): ten slots in two columns, each
// with its icon, name and count, or a note that the hero has none. They only show.
class TOknoGry;

void RysujPanelPrzedmiotow(TOknoGry& okno);
void RysujPanelCzarow(TOknoGry& okno);
