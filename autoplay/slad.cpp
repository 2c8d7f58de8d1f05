/*
 * Turns an input trace into line-based text and back. The writer puts a marker and the header on
 * the first line, then ten space-separated fields per event; the reader takes the fields in the
 * same order and stops at the first bad line, so both must change together.
 */
#include "autoplay/slad.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr const char* kZnak = "MORVANE-SLAD 1";

// Hex keeps spaces and line breaks in a text from splitting its field: "A b" becomes 412062. An
// empty text becomes "-", since `>>` would find no field there. The unsigned char keeps the table
// index within 0..15 for bytes above 127.
std::string Hex(const std::string& s) {
    static const char* cyfry = "0123456789abcdef";
    std::string h;
    for (const unsigned char c : s) {
        h += cyfry[c >> 4];
        h += cyfry[c & 15];
    }
    return h.empty() ? "-" : h;
}

std::optional<std::string> ZHex(const std::string& h) {
    if (h == "-") return std::string();
    if (h.size() % 2 != 0) return std::nullopt;
    std::string s;
    for (std::size_t i = 0; i < h.size(); i += 2) {
        unsigned v = 0;
        if (std::sscanf(h.substr(i, 2).c_str(), "%2x", &v) != 1) return std::nullopt;
        s += static_cast<char>(v);
    }
    return s;
}

} // namespace

std::string ZapiszSlad(const TSlad& slad) {
    std::ostringstream o;
    o << kZnak << ' ' << slad.Naglowek << '\n';
    for (const TZdarzenieSladu& z : slad.Zdarzenia) {
        const InputEvent& e = z.Zdarzenie;
        o << z.Klatka << ' ' << static_cast<int>(e.kind) << ' ' << e.x << ' ' << e.y << ' '
          << static_cast<int>(e.button) << ' ' << e.key << ' ' << e.shift << ' ' << e.ctrl << ' ' << e.alt
          << ' ' << Hex(e.text) << '\n';
    }
    return o.str();
}

std::optional<TSlad> CzytajSlad(const std::string& tekst, std::string& blad) {
    std::istringstream we(tekst);
    std::string linia;
    TSlad slad;
    if (!std::getline(we, linia) || linia.rfind(kZnak, 0) != 0) {
        blad = "not an autoplay trace (first line)";
        return std::nullopt;
    }
    // The marker is 14 characters and a space follows, so the header starts at 15.
    slad.Naglowek = linia.size() > 15 ? linia.substr(15) : "";
    int nr = 1;
    long poprzednia = 0;
    while (std::getline(we, linia)) {
        // Blank lines are skipped but still counted, so an error names the line's real position.
        ++nr;
        if (linia.empty()) continue;
        std::istringstream l(linia);
        TZdarzenieSladu z;
        int rodzaj = 0, przycisk = 0, shift = 0, ctrl = 0, alt = 0;
        std::string tekstHex;
        // Kind and button must be in range before the enum casts below. Frames may repeat but not
        // go back: 5, 5, 7 passes, 7, 5 fails.
        if (!(l >> z.Klatka >> rodzaj >> z.Zdarzenie.x >> z.Zdarzenie.y >> przycisk >> z.Zdarzenie.key >>
              shift >> ctrl >> alt >> tekstHex) ||
            rodzaj < 0 || rodzaj > static_cast<int>(InputKind::Quit) || przycisk < 0 ||
            przycisk > static_cast<int>(MouseButton::Middle) || z.Klatka < poprzednia) {
            blad = "line " + std::to_string(nr) + " is not an event";
            return std::nullopt;
        }
        const auto t = ZHex(tekstHex);
        if (!t) {
            blad = "line " + std::to_string(nr) + ": bad text";
            return std::nullopt;
        }
        z.Zdarzenie.kind = static_cast<InputKind>(rodzaj);
        z.Zdarzenie.button = static_cast<MouseButton>(przycisk);
        z.Zdarzenie.shift = shift != 0;
        z.Zdarzenie.ctrl = ctrl != 0;
        z.Zdarzenie.alt = alt != 0;
        z.Zdarzenie.text = *t;
        poprzednia = z.Klatka;
        slad.Zdarzenia.push_back(std::move(z));
    }
    return slad;
}
