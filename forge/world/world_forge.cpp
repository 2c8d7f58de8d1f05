/*
 * Runs one build of the world: reads the authored content, generates the world, checks it, and
 * writes the map, the quest texts, the conversations and two aids for review. Errors from
 * generation, validation and the quest names gather in one list, so one run reports them together.
 * The picture is written before that list is judged, the game's files only once it has proved
 * empty, so a broken world leaves the previous game files as they were. Any failed step ends the
 * run with 1, and so does an exception derived from std::exception.
 */
#include "forge/world/world_forge.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "engine/png_codec.h"
#include "forge/world/budowa_swiata.h"
#include "forge/world/opisy_zadan.h"
#include "forge/world/rozmowy_swiata.h"
#include "forge/world/tresc_swiata.h"
#include "forge/world/walidacja_swiata.h"
#include "forge/world/world_review.h"
#include "world/zadanie.h"

namespace {

// Writes only when the content differs, so that an unchanged file does not rebuild its users.
bool Zapisz(const std::string& sciezka, const std::vector<std::uint8_t>& bajty) {
    // When the old file cannot be read, stare is empty and the write goes ahead. Equal bytes count
    // as success and leave the file's time stamp alone.
    if (auto stare = ReadFileBytes(sciezka); stare && *stare == bajty) return true;
    return WriteFileAtomically(sciezka, bajty);
}

// Always three digits: 7 gives 007, and values outside 0..999 are clamped, so 1000 gives 999.
std::string TrzyCyfryPliku(int n) {
    const int v = std::clamp(n, 0, 999);
    return {static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10),
            static_cast<char>('0' + v % 10)};
}

// Faulty names are added to bledy but still go into the returned bytes, so the caller must look at
// bledy before saving them. The text is code page 1250 with CR LF line ends.
std::vector<std::uint8_t> NazwyZadanTpp(const swiat::TTrescSwiata& tresc, std::vector<std::string>& bledy) {
    std::map<int, const swiat::TZadanieTresc*> zadania;
    // A repeated quest number keeps only its later entry here; the repeat itself is reported by
    // TBudowa::Zadania.
    for (const swiat::TZadanieTresc& z : tresc.Zadania)
        zadania[z.Nr] = &z;
    std::string plik;
    const auto linia = [&](const std::string& s) { plik += s + "\r\n"; };
    // The map is sorted by number, so its last key is the highest quest. Without quests the loop
    // does not run and the file is empty.
    const int ostatnie = zadania.empty() ? 0 : zadania.rbegin()->first;
    // The reader counts quests by their "@" lines, so every number up to the last one gets a line.
    for (int q = 1; q <= ostatnie; ++q) {
        linia("@");
        const auto it = zadania.find(q);
        if (it == zadania.end()) {
            // Placeholder for a gap in the numbering: with quests 1 and 3 only, quest 2 is named
            // ZADANIE 002.
            linia("ZADANIE " + TrzyCyfryPliku(q));
            continue;
        }
        const std::string nazwa = Utf8ToCp1250(it->second->Nazwa);
        // The length is measured after the conversion, where a Polish letter takes one byte
        // instead of the two it has in UTF-8.
        if (nazwa.empty() || nazwa.size() > kMaksNazwaZadania)
            bledy.push_back("quest " + std::to_string(q) + ": its name needs 1..25 characters");
        linia(nazwa);
        for (std::size_t g = 0; g < it->second->Cele.size(); ++g) {
            const std::string cel = Utf8ToCp1250(it->second->Cele[g].Nazwa);
            // An unnamed goal gets no lines, but the numbering still counts it: if only the second
            // goal has a name, the file holds $2 and no $1.
            if (cel.empty()) continue;
            if (cel.size() > kMaksNazwaCelu)
                bledy.push_back("quest " + std::to_string(q) + " goal " + std::to_string(g + 1) +
                                ": its name is longer than 20 characters");
            linia("$" + std::to_string(g + 1));
            linia(cel);
        }
    }
    return {plik.begin(), plik.end()};
}

std::string OpisPostaci(const swiat::TSwiat& swiat) {
    // Who lives where: the base of each talking character's text files (column v row m map).
    std::string s = "[\n";
    bool pierwsza = true;
    for (const swiat::TPostacSwiata& p : swiat.Postacie) {
        // Plain monsters are left out; a monster tied to a quest stays in the list.
        if (p.Potwor && p.Zadanie == 0) continue;
        if (!pierwsza) s += ",\n";
        pierwsza = false;
        // Column 12, row 200 on map 0 gives 012v200m0. Rola goes in without JSON escaping, so role
        // names must stay free of quotes and backslashes.
        s += "  {\"plik\": \"" + TrzyCyfryPliku(p.Pole.C) + "v" + TrzyCyfryPliku(p.Pole.R) + "m" +
             std::to_string(p.Pole.Mapa) + "\", \"klasa\": " + std::to_string(p.Klasa) +
             ", \"kraina\": " + std::to_string(p.Kraina) + ", \"zadanie\": " + std::to_string(p.Zadanie) +
             ", \"rola\": \"" + p.Rola + "\", \"potwor\": " + (p.Potwor ? "true" : "false") + "}";
    }
    s += "\n]\n";
    return s;
}

} // namespace

int ForgeWorld(const std::string& contentDir, const std::string& gameDir, const std::string& reviewDir) {
    try {
        const swiat::TTrescSwiata tresc = swiat::WczytajTresc(contentDir + "/world");
        const std::unique_ptr<swiat::TSwiat> swiat = swiat::ZbudujSwiat(tresc);
        std::vector<std::string> bledy = swiat->Bledy;
        swiat::TRaportSwiata raport;
        // Validation needs a world that was built without errors. When it is skipped, raport stays
        // empty and no figures are printed.
        if (bledy.empty()) {
            raport = swiat::SprawdzSwiat(*swiat, tresc);
            bledy.insert(bledy.end(), raport.Bledy.begin(), raport.Bledy.end());
        }
        const std::vector<std::uint8_t> nazwy = NazwyZadanTpp(tresc, bledy);

        // The overview is written even for a broken world: it shows what went wrong.
        std::filesystem::create_directories(reviewDir);
        const std::vector<std::uint8_t> png = EncodePng(swiat::WorldReview(*swiat));
        const std::string podglad = reviewDir + "/world-overview.png";
        if (png.empty() || !Zapisz(podglad, png)) {
            std::fprintf(stderr, "forge world: cannot write %s\n", podglad.c_str());
            return 1;
        }
        // The figures (the difficulty rings among them) help most when the world breaks a rule.
        for (const std::string& l : raport.Liczby)
            std::printf("forge world: %s\n", l.c_str());
        // Pushes the figures out before the notes and errors go to the other stream, so that the
        // two keep their order when they share a terminal.
        std::fflush(stdout);
        for (const std::string& u : swiat->Uwagi)
            std::fprintf(stderr, "forge world: note: %s\n", u.c_str());
        if (!bledy.empty()) {
            for (const std::string& b : bledy)
                std::fprintf(stderr, "forge world: error: %s\n", b.c_str());
            std::fprintf(stderr, "forge world: the world breaks %zu rule(s); see %s\n", bledy.size(),
                         podglad.c_str());
            return 1;
        }

        // Creates gameDir as well when it is missing, so World.map has a folder to go to.
        std::filesystem::create_directories(gameDir + "/Txt");
        const std::string mapa = gameDir + "/World.map";
        if (!Zapisz(mapa, WorldMapBajty(*swiat->Mapa, swiat->Klasy))) {
            std::fprintf(stderr, "forge world: cannot write %s\n", mapa.c_str());
            return 1;
        }
        const std::string plikNazw = gameDir + "/Txt/QuestNames.tpp";
        if (!Zapisz(plikNazw, nazwy)) {
            std::fprintf(stderr, "forge world: cannot write %s\n", plikNazw.c_str());
            return 1;
        }
        if (!ZapiszOpisyZadan(contentDir, tresc, gameDir + "/Txt")) return 1;
        if (!swiat::ZapiszRozmowy(*swiat, tresc, contentDir, gameDir)) return 1;
        const std::string opis = OpisPostaci(*swiat);
        const std::string plikOpisu = reviewDir + "/world-characters.json";
        if (!Zapisz(plikOpisu, std::vector<std::uint8_t>(opis.begin(), opis.end()))) {
            std::fprintf(stderr, "forge world: cannot write %s\n", plikOpisu.c_str());
            return 1;
        }
        std::printf("forge world: overview %s\n", podglad.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge world: %s\n", e.what());
        return 1;
    }
}
