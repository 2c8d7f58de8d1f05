/*
 * Converts the story texts from UTF-8 to code page 1250 with CR LF line ends and copies
 * CZYTAJTO.TXT byte for byte. Each story is read, checked and converted in memory before its
 * target is touched, so a bad character or an overlong line leaves that target as it was. The
 * first failure prints a message to stderr and ends the run with 1; targets written before it
 * stay.
 */
#include "forge/texts/texts_forge.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"

namespace {

// The story screen shows at most 24 lines of at most 43 characters.
constexpr std::size_t kMaksLinii = 24;
// Counted after conversion, at one byte per character, so a letter that takes two bytes in UTF-8
// counts once.
constexpr std::size_t kMaksDlugosc = 43;

struct TekstOpowiesci {
    const char* zrodlo; // under the content folder, UTF-8
    const char* cel;    // under the game folder, code page 1250
};
constexpr TekstOpowiesci kOpowiesci[] = {
    {"texts/intro.txt", "Txt/Intro.tpp"},
    {"texts/outro.txt", "Txt/Outro.tpp"},
};

bool Blad(const std::string& plik, std::size_t linia, const std::string& opis) {
    std::fprintf(stderr, "forge texts: %s:%zu: %s\n", plik.c_str(), linia, opis.c_str());
    return false;
}

// One UTF-8 line into code page 1250, every character one the game font can draw.
bool LiniaTpp(const std::string& plik, std::size_t nr, std::string_view utf8, std::string& wynik) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t znak = 0;
        // The length is the number of source bytes used. Zero marks a broken sequence and has to
        // be caught before pos moves on, or the loop would never end.
        const std::size_t dlugosc = cp1250::DecodeUtf8(utf8, pos, znak);
        unsigned char bajt = 0;
        if (dlugosc == 0) return Blad(plik, nr, "broken UTF-8");
        if (!cp1250::FromUnicode(znak, bajt) || !TOmegaBitmapFont::HasDefaultGlyph(static_cast<char>(bajt))) {
            char kod[16];
            std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(znak));
            return Blad(plik, nr, std::string("a character the game font cannot draw: ") + kod);
        }
        wynik.push_back(static_cast<char>(bajt));
        pos += dlugosc;
    }
    if (wynik.size() > kMaksDlugosc) return Blad(plik, nr, "longer than 43 characters");
    return true;
}

// The story text: lines ended by CR LF.
bool OpowiescTpp(const std::string& plik, std::vector<std::uint8_t>& wynik) {
    const auto bajty = ReadFileBytes(plik);
    if (!bajty) return Blad(plik, 0, "cannot read");
    // Starting with one empty line keeps back() valid. "a\nb\n" splits into "a", "b" and an empty
    // rest, which is dropped below; an empty file ends up with no lines.
    std::vector<std::string> linie(1);
    for (const std::uint8_t b : *bajty) {
        if (b == '\n')
            linie.emplace_back();
        else if (b != '\r')
            linie.back().push_back(static_cast<char>(b));
    }
    if (linie.back().empty()) linie.pop_back(); // the end of the last line
    if (linie.size() > kMaksLinii) return Blad(plik, kMaksLinii + 1, "more than 24 lines");
    for (std::size_t i = 0; i < linie.size(); ++i) {
        std::string tpp;
        if (!LiniaTpp(plik, i + 1, linie[i], tpp)) return false;
        tpp += "\r\n";
        wynik.insert(wynik.end(), tpp.begin(), tpp.end());
    }
    return true;
}

bool Zapisz(const std::string& plik, const std::vector<std::uint8_t>& bajty) {
    // A target that already holds these bytes is not written again.
    if (auto stare = ReadFileBytes(plik); stare && *stare == bajty) return true;
    if (WriteFileAtomically(plik, bajty)) return true;
    std::fprintf(stderr, "forge texts: cannot write %s\n", plik.c_str());
    return false;
}

} // namespace

int ForgeTexts(const std::string& contentDir, const std::string& gameDir) {
    std::error_code blad;
    std::filesystem::create_directories(gameDir + "/Txt", blad);
    for (const TekstOpowiesci& t : kOpowiesci) {
        std::vector<std::uint8_t> tpp;
        if (!OpowiescTpp(contentDir + "/" + t.zrodlo, tpp)) return 1;
        if (!Zapisz(gameDir + "/" + t.cel, tpp)) return 1;
    }
    // The credits and the player's guide travel as they are written.
    const std::string czytajto = contentDir + "/CZYTAJTO.TXT";
    const auto tekst = ReadFileBytes(czytajto);
    if (!tekst) {
        std::fprintf(stderr, "forge texts: cannot read %s\n", czytajto.c_str());
        return 1;
    }
    return Zapisz(gameDir + "/CZYTAJTO.TXT", *tekst) ? 0 : 1;
}
