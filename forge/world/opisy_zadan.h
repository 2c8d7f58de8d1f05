#pragma once
// The quest descriptions: content/texts/zadania_opisy.json, checked against the quests of the
// world and the quest panel's font and width, written as Txt/Q<nnn>.tpp (code page 1250, CR LF).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace swiat {
struct TTrescSwiata;
}

inline constexpr std::size_t kMaksLinieOpisuZadania = 10;
// The panel's description frame is 356 pixels wide and the small glyphs 8: 40 characters leave a
// margin on both sides of a centred line.
inline constexpr std::size_t kMaksDlugoscOpisuZadania = 40;

// File name (Q001.tpp ...) → its bytes for every quest of the world, from the JSON text of the
// descriptions. Every rule broken is added to bledy (a missing or extra description, too many or
// too long lines, a character the font has no glyph for).
std::map<std::string, std::vector<std::uint8_t>>
OpisyZadanTpp(const std::string& json, const swiat::TTrescSwiata& tresc, std::vector<std::string>& bledy);

// Reads contentDir/texts/zadania_opisy.json and writes the descriptions into txtDir. Returns false
// with the reasons on standard error.
bool ZapiszOpisyZadan(const std::string& contentDir, const swiat::TTrescSwiata& tresc,
                      const std::string& txtDir);
