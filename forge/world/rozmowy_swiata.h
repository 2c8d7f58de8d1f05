#pragma once
// The words of the world's people: from content/texts/rozmowy.json to the name files
// Txt/<base>.tpp and the dialogue files Txt/<base>q<0..4>.tpp of every quest character (giver,
// goal, boss, the quest's other characters) and of the townsfolk, where <base> is the home cell
// as <column>v<row>m<map>. Each quest role in each dialogue state says what was written for it,
// else the role's general text with the quest's and the goal's names filled in.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "forge/world/budowa_swiata.h"
#include "forge/world/tresc_swiata.h"

namespace swiat {

// The dialogue box shows a line centred at x 354 in the 8-pixel small font, between the portrait
// (up to x 72) and the box's right edge: a line of at most this many characters stays well inside.
inline constexpr std::size_t kMaksLiniaRozmowy = 46;
inline constexpr std::size_t kMaksLiniiRozmowy = 10; // the game keeps the first ten lines
inline constexpr std::size_t kMaksImieRozmowcy = 15;
// What a placeholder can grow to on the screen: # the hero's class (at most 8 letters), @ the
// hero's name (at most 15).
inline constexpr std::size_t kDlugoscKlasy = 8, kDlugoscImienia = 15;

struct TRozmowySwiata {
    // File name under Txt (e.g. "072v051m0q1.tpp") → its lines in code page 1250.
    std::map<std::string, std::vector<std::string>> Pliki;
    std::vector<std::string> Bledy;
};

// The files for the world built from tresc; tekstyJson is the text of rozmowy.json.
TRozmowySwiata TworzRozmowy(const TSwiat& swiat, const TTrescSwiata& tresc, const std::string& tekstyJson);

// Reads contentDir/texts/rozmowy.json and writes the files into gameDir/Txt; false (with the
// reasons on stderr) when the texts are wrong or a file cannot be written.
bool ZapiszRozmowy(const TSwiat& swiat, const TTrescSwiata& tresc, const std::string& contentDir,
                   const std::string& gameDir);

// Whether the name a quest person goes by in the dialogue (UTF-8) fits the class name they show
// on the map: at least one whole word of the name is a word of the class name ("ŻEGLARZ IGOR",
// "STARY ŻEGLARZ" for ŻEGLARZ; not "STERNIK IGOR").
bool ImiePasujeDoKlasy(const std::string& imie, const std::string& klasa);

// How wide a dialogue line (code page 1250) can get on the screen, in characters, with its
// placeholders at their longest.
std::size_t SzerokoscLiniiRozmowy(const std::string& linia);

} // namespace swiat
