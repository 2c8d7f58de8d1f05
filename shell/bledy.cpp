/*
 * Turns a start-up error code into one line of text and writes that line to standard error and
 * Error.log. The two functions share no state: the caller passes the text from the first to the
 * second.
 */
#include "shell/bledy.h"

#include <cstdio>
#include <filesystem>
#include <span>

#include "common/liczby.h"
#include "engine/file_io.h"
#include "world/mapa.h"

std::string TekstBledu(std::uint8_t kod, int pakietP1, int pakietP2, std::uint8_t wersjaMapy) {
    switch (kod) {
    case kBladBrakMapy:
    case kBladWersjiMapy:
    case kBladUszkodzonejMapy:
        return TekstBleduMapy(kod, wersjaMapy);
    // Codes 3 and 8 name the first pack, 4 and 9 the second; the other pack number is ignored.
    case kBladPakietu1:
        return "Brak pliku! (Gfx\\P" + TrzyCyfry(pakietP1) + ".oil)";
    case kBladPakietu2:
        return "Brak pliku! (Gfx\\P" + TrzyCyfry(pakietP2) + ".oil)";
    case kBladSystemOil:
        return "Brak pliku! (Gfx\\System.oil)";
    case kBladMapaOil:
        return "Brak pliku! (Gfx\\Mapa.oil)";
    case kBladQuestNames:
        return "Brak pliku! (Txt\\QuestNames.tpp)";
    case kBladUszkodzonySystemOil:
        return "Uszkodzony plik! (Gfx\\System.oil)";
    case kBladUszkodzonyMapaOil:
        return "Uszkodzony plik! (Gfx\\Mapa.oil)";
    case kBladWersjiPakietu1:
        return "Zła wersja pliku! (Gfx\\P" + TrzyCyfry(pakietP1) + ".oil)";
    case kBladWersjiPakietu2:
        return "Zła wersja pliku! (Gfx\\P" + TrzyCyfry(pakietP2) + ".oil)";
    default:
        return "Kod błędu: " + std::to_string(kod);
    }
}

void ZapiszBlad(const std::string& folder, const std::string& tekst) {
    std::fprintf(stderr, "%s\n", tekst.c_str());
    // A per-user log folder may not exist yet.
    std::error_code blad;
    std::filesystem::create_directories(folder, blad);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(tekst.data());
    // The name is joined without a separator, so a non-empty folder must end with one: "logs/"
    // gives "logs/Error.log", but "logs" would give "logsError.log".
    WriteFileAtomically(folder + "Error.log", std::span<const std::uint8_t>(bytes, tekst.size()));
}
