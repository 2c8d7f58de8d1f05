/*
 * Turns the quest descriptions kept as JSON into one small text file per quest, and refuses to
 * write anything while the descriptions and the world's quest list disagree. The conversion works
 * in memory and collects its complaints as text, so a single run can report many mistakes. The
 * saving step reads the JSON, calls the conversion, prints the complaints and goes on to the disk
 * only when there are none.
 */
#include "forge/world/opisy_zadan.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "forge/world/tresc_swiata.h"

namespace {

// Pads with zeros to at least three digits: 7 gives Q007.tpp, while 1234 keeps its four digits.
std::string NazwaPliku(int nr) {
    std::string s = std::to_string(nr);
    while (s.size() < 3)
        s.insert(s.begin(), '0');
    return "Q" + s + ".tpp";
}

} // namespace

// Errors are appended to bledy and the map may still hold entries with faulty text, so the result
// is fit for use only when bledy has gained nothing.
std::map<std::string, std::vector<std::uint8_t>>
OpisyZadanTpp(const std::string& json, const swiat::TTrescSwiata& tresc, std::vector<std::string>& bledy) {
    std::map<std::string, std::vector<std::uint8_t>> pliki;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // reports.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("opisy") || !j["opisy"].is_array()) {
        bledy.push_back("quest descriptions: expected an object with an array \"opisy\"");
        return pliki;
    }
    std::set<int> zadania;
    for (const swiat::TZadanieTresc& z : tresc.Zadania)
        zadania.insert(z.Nr);

    // A number is entered here before its lines are checked, so a quest with bad lines is not also
    // reported as having no description.
    std::set<int> opisane;
    for (const nlohmann::json& o : j["opisy"]) {
        if (!o.is_object() || !o.contains("nr") || !o["nr"].is_number_integer() || !o.contains("linie") ||
            !o["linie"].is_array()) {
            bledy.push_back("quest descriptions: every entry needs \"nr\" and \"linie\"");
            continue;
        }
        const int nr = o["nr"].get<int>();
        const std::string kto = "quest " + std::to_string(nr) + " description";
        if (!zadania.contains(nr)) {
            bledy.push_back(kto + ": there is no such quest");
            continue;
        }
        if (!opisane.insert(nr).second) {
            bledy.push_back(kto + ": given twice");
            continue;
        }
        const nlohmann::json& linie = o["linie"];
        // No skip here: the lines are still checked, so their own errors show up in the same run.
        if (linie.empty() || linie.size() > kMaksLinieOpisuZadania)
            bledy.push_back(kto + ": needs 1.." + std::to_string(kMaksLinieOpisuZadania) + " lines");
        std::string plik;
        for (const nlohmann::json& l : linie) {
            if (!l.is_string()) {
                bledy.push_back(kto + ": a line is not a text");
                continue;
            }
            const std::string utf8 = l.get<std::string>();
            // CP1250 takes one byte per character, so the length limit counts letters; "Ł" is two
            // bytes in UTF-8 but counts as one. Converting back exposes characters the code page
            // cannot hold.
            const std::string linia = Utf8ToCp1250(utf8);
            if (linia.size() > kMaksDlugoscOpisuZadania)
                bledy.push_back(kto + ": \"" + utf8 + "\" is longer than " +
                                std::to_string(kMaksDlugoscOpisuZadania) + " characters");
            // The font has capitals only; anything else would not be drawn.
            if (Cp1250ToUtf8(linia) != utf8 ||
                !std::all_of(linia.begin(), linia.end(), TOmegaBitmapFont::HasDefaultGlyph))
                bledy.push_back(kto + ": \"" + utf8 + "\" has a character the font cannot draw");
            // The last line gets its line end too.
            plik += linia + "\r\n";
        }
        pliki[NazwaPliku(nr)] = std::vector<std::uint8_t>(plik.begin(), plik.end());
    }
    for (const int nr : zadania)
        if (!opisane.contains(nr)) bledy.push_back("quest " + std::to_string(nr) + " has no description");
    return pliki;
}

bool ZapiszOpisyZadan(const std::string& contentDir, const swiat::TTrescSwiata& tresc,
                      const std::string& txtDir) {
    const std::string zrodlo = contentDir + "/texts/zadania_opisy.json";
    const auto json = ReadFileBytes(zrodlo);
    if (!json) {
        std::fprintf(stderr, "forge world: cannot read %s\n", zrodlo.c_str());
        return false;
    }
    std::vector<std::string> bledy;
    const auto pliki = OpisyZadanTpp(std::string(json->begin(), json->end()), tresc, bledy);
    for (const std::string& b : bledy)
        std::fprintf(stderr, "forge world: error: %s\n", b.c_str());
    if (!bledy.empty()) return false;
    // Files are written one by one, so a failure leaves the earlier ones already updated.
    for (const auto& [nazwa, bajty] : pliki) {
        const std::string sciezka = txtDir + "/" + nazwa;
        // Unchanged files are left alone, so that nothing that reads them is rebuilt.
        if (auto stare = ReadFileBytes(sciezka); stare && *stare == bajty) continue;
        if (!WriteFileAtomically(sciezka, bajty)) {
            std::fprintf(stderr, "forge world: cannot write %s\n", sciezka.c_str());
            return false;
        }
    }
    return true;
}
