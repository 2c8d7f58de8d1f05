#pragma once
// The quest panel (Ekran 4): the list of the world's quests seventeen to a page, the selected
// quest's name and description, and its goals with how far they have got. Clicks choose a quest
// and turn the pages.
#include <string>

class TOknoGry;

// The text of goal g of quest q as the panel writes it ("ROZMOWA: ...", "ZGŁADZIĆ: ... (3/8)"),
// empty for a goal slot without a goal.
std::string TekstCelu(int q, int g);

// Draws the panel over the dimmed map and notes the quest row and scroll button under the mouse.
void RysujZadania(TOknoGry& gra);
// A left click on the panel: the hovered quest is selected, a lit scroll button turns the page.
void KlikZadan(TOknoGry& gra);

// Joins the quest rules to the dialogues, walking, fights and the input (no window needed).
void PodlaczZadania();
// Gives the quest rules the window's sounds and the closing story; called every frame.
void PodlaczOknoZadan(TOknoGry& gra);
