// autoplay: plays the game on its forged data, only through the player's input, as fast as the
// machine goes. See `autoplay --help`.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/autogracz.h"
#include "autoplay/dziennik.h"
#include "autoplay/losowa_gra.h"
#include "autoplay/polaczone.h"
#include "autoplay/slad.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "scenariusz/folder_danych.h"
#include "scenariusz/scenariusz.h"

namespace {

// Must be kept in step with the defaults in TOpcje and the checks in CzytajOpcje. The --role
// option is accepted there but not listed here, because it is internal to the linked soak.
constexpr const char* kPomoc = R"(autoplay: plays Morvane through its input, without a display.

  autoplay [--class 1..4] [--seed N] [--name NAME] [--fights N] [--data DIR] [--out DIR]
  autoplay --replay TRACE [--data DIR] [--out DIR]
  autoplay --random --frames N [--seed N] [--link] [--data DIR] [--out DIR]

  --class K     hero class 1..4 (default 1)
  --seed N      the game's random seed (default 1); the same class and seed give the same run
  --name NAME   the hero's name, letters A..Z (default AUTO)
  --fights N    stop after N fights (0: play on to the new adventure)
  --hours H     give up after H hours of game time (default 10)
  --random      random, player-like input instead of playing (the soak)
  --frames N    frames to play in --random mode
  --link        with --random: two games linked over loopback, host and client
  --replay F    plays a saved input trace again
  --data DIR    the game folder with the forged data (default: the build's game folder)
  --out DIR     where the log, trace, summary and plot go (default: the current folder)
  --screens N   also save the picture every N frames (<name>-<frame>.png), to look at the run

Writes autoplay-<class>-<seed>.log (events and summary), .trace (the input) and .png (level over
game time). Exit status: 0 finished (or the asked-for fights or frames were played), 1 stuck
(the reason is in the log), 2 the game ended itself (an error screen or Error.log).
)";

// Some values double as "not given": no fight limit when Walki is 0, no frame count when Klatki is
// 0, no replay when Odtworz is empty, and an ordinary single game when Rola is empty.
struct TOpcje {
    int Klasa = 1;
    std::uint32_t Ziarno = 1;
    std::string Imie = "AUTO";
    int Walki = 0;
    double Godziny = 10.0;
    bool Losowo = false;
    long Klatki = 0;
    bool Polaczone = false;
    std::string Odtworz;
    std::string Dane = MORVANE_DATA_DIR;
    std::string Wyjscie = ".";
    long Obrazy = 0;  // save the picture every this many frames (0: never)
    std::string Rola; // internal: "host" or "klient" for a linked soak's two halves
};

// Reads the command line and also the header of a saved trace, so whatever Graj writes into that
// header must be accepted here. On a mistake it prints the reason and returns nothing. An option
// given twice keeps the later value.
std::optional<TOpcje> CzytajOpcje(int argc, char** argv) {
    TOpcje o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i onto the value, so it may be called only once the option is known to take one.
        // The condition below tests the name first for that reason. When the value is missing, the
        // option ends up in the "unknown or incomplete" branch.
        const auto wartosc = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (a == "--help" || a == "-h") {
            std::cout << kPomoc;
            std::exit(0);
        } else if (a == "--random") {
            o.Losowo = true;
        } else if (a == "--link") {
            o.Polaczone = true;
        } else if ((a == "--class" || a == "--seed" || a == "--name" || a == "--fights" || a == "--frames" ||
                    a == "--replay" || a == "--data" || a == "--out" || a == "--hours" || a == "--role" ||
                    a == "--screens") &&
                   (v = wartosc())) {
            char* koniec = nullptr;
            const long n = std::strtol(v->c_str(), &koniec, 10);
            // True only if the whole text is a number: "12x" stops at the x and is refused. A
            // value out of range fails its own branch, matches no other name and reaches the error
            // at the end, as --class 7 does. Hours are read separately as a fraction, so 2.5 is
            // accepted there.
            const bool liczba = !v->empty() && *koniec == '\0';
            if (a == "--class" && liczba && n >= 1 && n <= 4)
                o.Klasa = static_cast<int>(n);
            else if (a == "--seed" && liczba && n >= 0)
                o.Ziarno = static_cast<std::uint32_t>(n);
            else if (a == "--fights" && liczba && n >= 0)
                o.Walki = static_cast<int>(n);
            else if (a == "--frames" && liczba && n > 0)
                o.Klatki = n;
            else if (a == "--screens" && liczba && n > 0)
                o.Obrazy = n;
            else if (a == "--hours" && std::strtod(v->c_str(), nullptr) > 0)
                o.Godziny = std::strtod(v->c_str(), nullptr);
            else if (a == "--name" && !v->empty() && v->size() <= 15 &&
                     v->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos)
                o.Imie = *v;
            else if (a == "--replay")
                o.Odtworz = *v;
            else if (a == "--data")
                o.Dane = *v;
            else if (a == "--out")
                o.Wyjscie = *v;
            else if (a == "--role" && (*v == "host" || *v == "klient"))
                o.Rola = *v;
            else {
                std::cerr << "autoplay: bad value for " << a << ": " << *v << "\n";
                return std::nullopt;
            }
        } else {
            std::cerr << "autoplay: unknown or incomplete option " << a << " (see --help)\n";
            return std::nullopt;
        }
    }
    // Checked after the loop because the options may come in any order.
    if (o.Losowo && o.Klatki == 0) {
        std::cerr << "autoplay: --random needs --frames N\n";
        return std::nullopt;
    }
    if (o.Polaczone && !o.Losowo) {
        std::cerr << "autoplay: --link plays only with --random\n";
        return std::nullopt;
    }
    return o;
}

// Processor time rather than time on the clock, so the speed reported at the end does not depend
// on what else the machine was doing.
double CzasProcesora() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// One game played to its end; returns the exit status.
int Graj(const TOpcje& o, const std::optional<TSlad>& odtwarzany) {
    namespace fs = std::filesystem;
    // Declared before the scenario, and therefore destroyed after it, because the game runs from
    // this folder.
    FolderNaDanych folder(o.Dane, "autoplay");
    if (!folder.Gotowy()) {
        std::cerr << "autoplay: no game data in " << o.Dane << " (build the project first, or give --data)\n";
        return 2;
    }
    // Comes before the scenario is created, so the link settings are in place when the game
    // starts.
    if (!o.Rola.empty()) PrzygotujPolaczenie(folder.Sciezka(), o.Rola == "host");
    // The two halves of a linked soak share a seed, so the role in the name keeps their results
    // apart: autoplay-host-1 and autoplay-klient-1.
    const std::string nazwa = o.Rola.empty()
                                  ? "autoplay-" + std::to_string(o.Klasa) + "-" + std::to_string(o.Ziarno)
                                  : "autoplay-" + o.Rola + "-" + std::to_string(o.Ziarno);
    const fs::path wyjscie = fs::path(o.Wyjscie) / nazwa;
    std::error_code blad;
    // The error_code form does not throw, and a folder that already exists is not an error.
    fs::create_directories(o.Wyjscie, blad);

    Scenariusz s(folder.Sciezka(), o.Ziarno, {640, 480});
    if (!s.utworzone) {
        std::cerr << "autoplay: the game window could not be created\n";
        return 2;
    }
    TSlad slad;
    // Written in the form of a command line, for example "--class 2 --seed 5 --name AUTO", because
    // main passes it back through CzytajOpcje on replay. The frame count goes in for random runs
    // so that the replay has the same limit. Limits on hours and fights are not recorded.
    slad.Naglowek = "--class " + std::to_string(o.Klasa) + " --seed " + std::to_string(o.Ziarno) +
                    " --name " + o.Imie + (o.Losowo ? " --random --frames " + std::to_string(o.Klatki) : "");
    // Each input event is kept with its frame number, which is what lets a replay send it at the
    // same moment.
    s.Rejestrator = [&slad](long klatka, const InputEvent& e) { slad.Zdarzenia.push_back({klatka, e}); };

    TDziennik dziennik;
    // Needed in random mode too: it takes the game through the menu before the random player can
    // begin.
    TAutogracz gracz(s, dziennik, {o.Klasa, o.Imie});
    TLosowaGra losowa(s, o.Ziarno);
    // The default 10 hours make 1080000 frames.
    const long maksKlatek = o.Losowo ? o.Klatki : static_cast<long>(o.Godziny * 3600 * kKlatekNaSekunde);
    const long kUtkniecie = 2L * 3600 * kKlatekNaSekunde; // no quest step nor level-up for 2 hours
    const long kBezruch = 10L * 60 * kKlatekNaSekunde;    // the hero not moving for 10 minutes
    std::size_t nastepne = 0;
    // Stays at -1 while the run goes on; any other value is the exit status and ends the loop.
    int status = -1;
    std::string powod;
    const double start = CzasProcesora();

    while (status < 0) {
        if (odtwarzany) {
            const auto& z = odtwarzany->Zdarzenia;
            // One frame may hold several events, so all that are due are sent before it is played.
            // This relies on the trace being in the order of frames.
            while (nastepne < z.size() && z[nastepne].Klatka <= s.Klatka())
                s.Zdarzenie(z[nastepne++].Zdarzenie);
            // The game runs on for 300 frames, ten seconds of game time, after the last event, so
            // that what it set off can still show in the log.
            if (nastepne >= z.size() && s.Klatka() > (z.empty() ? 0 : z.back().Klatka) + 300) {
                status = 0;
                powod = "the trace has been played";
            }
        } else if (o.Losowo && Tryb != kTrybBrak && GraTrwa) {
            // Random input is used only inside a running game. Whenever there is none, the
            // autoplayer below takes over and starts one.
            losowa.Krok();
        } else {
            gracz.Krok();
        }
        // Input first, then the frame, then the look at its result; the journal must see every
        // single frame to catch the changes between them.
        s.Klatki(1);
        const long klatka = s.Klatka();
        dziennik.Obserwuj(klatka);
        if (o.Obrazy > 0 && klatka % o.Obrazy == 0) {
            char numer[16];
            // Padded with zeros so that the pictures sort by name in the order of the run: frame
            // 300 becomes 00000300.
            std::snprintf(numer, sizeof numer, "%08ld", klatka);
            s.ZapiszPng(wyjscie.string() + "-" + numer + ".png");
        }
        // The first condition that holds decides, so a game that failed is reported as such even
        // if a limit was reached in the same frame.
        if (s.Zamkniete() || KodBledu != 0) {
            status = 2;
            powod = KodBledu != 0 ? "the game stopped with start-up error " + std::to_string(KodBledu)
                                  : "the game closed its window";
        } else if (dziennik.NowaPrzygoda() && !o.Losowo) {
            status = 0;
            powod = "the adventure is finished: a new one begins";
        } else if (o.Walki > 0 && dziennik.Walki() >= o.Walki && Tryb != kTrybWalka) {
            // The journal counts a fight when it begins, so the end waits until the game has left
            // fight mode; otherwise the last fight would have no result in the log.
            status = 0;
            powod = std::to_string(o.Walki) + " fights played";
        } else if (klatka >= maksKlatek) {
            // Running out of frames is the planned end of a soak but a failure for a run that was
            // meant to finish the adventure.
            status = o.Losowo ? 0 : 1;
            powod = o.Losowo ? std::to_string(klatka) + " frames played"
                             : "out of time; was doing: " + gracz.Zamiar();
        } else if (!o.Losowo && !odtwarzany && klatka - dziennik.OstatniPostep() > kUtkniecie) {
            // Before the game starts the journal has no progress and returns 0, so a run caught in
            // the menu for two hours ends here as well.
            status = 1;
            powod = "stuck: no quest step and no level-up for 2 hours; was doing: " + gracz.Zamiar();
        } else if (!o.Losowo && !odtwarzany && GraTrwa && klatka - dziennik.OstatniRuch() > kBezruch) {
            // Applies only while a game is running, because the journal does not follow the hero's
            // moves outside one.
            status = 1;
            powod = "stuck: the hero has not moved for 10 minutes; was doing: " + gracz.Zamiar();
        }
    }

    const long klatka = s.Klatka();
    std::string log;
    for (const std::string& l : dziennik.Linie())
        log += l + "\n";
    const std::string podsumowanie = dziennik.Podsumowanie(klatka, powod);
    log += "\n" + podsumowanie;
    WriteFileAtomically(wyjscie.string() + ".log", std::vector<std::uint8_t>(log.begin(), log.end()));
    // A replay has the class and seed of the recording and so the same file name; writing a trace
    // again could replace the one being played.
    if (!odtwarzany) {
        const std::string tekst = ZapiszSlad(slad);
        WriteFileAtomically(wyjscie.string() + ".trace",
                            std::vector<std::uint8_t>(tekst.begin(), tekst.end()));
    }
    dziennik.ZapiszWykres(wyjscie.string() + ".png", klatka);
    // The summary goes to standard output and the speed to the error stream, so the summary can be
    // redirected on its own.
    std::cout << podsumowanie;
    std::fprintf(stderr, "autoplay: %s: %ld frames in %.1f s CPU (%.0f frames/s); log %s.log\n",
                 nazwa.c_str(), klatka, CzasProcesora() - start,
                 static_cast<double>(klatka) / std::max(0.001, CzasProcesora() - start),
                 wyjscie.string().c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const auto opcje = CzytajOpcje(argc, argv);
    // 64 stands apart from the 0, 1 and 2 of a played run, so a script can tell a bad command line
    // from a failed game.
    if (!opcje) return 64;
    std::optional<TSlad> slad;
    // Begins as a copy of the command line. A replay then overrides only what shaped the
    // recording, while the folders, the pictures and the limits on fights and hours stay as given
    // now.
    TOpcje gra = *opcje;
    if (!opcje->Odtworz.empty()) {
        const auto bajty = ReadFileBytes(opcje->Odtworz);
        // This text remains when the file cannot be read; once it has been, CzytajSlad receives it
        // to report its own reason.
        std::string blad = "cannot read the file";
        if (bajty) slad = CzytajSlad(std::string(bajty->begin(), bajty->end()), blad);
        if (!slad) {
            std::cerr << "autoplay: " << opcje->Odtworz << ": " << blad << "\n";
            return 64;
        }
        // The run plays with the class, seed and name it was recorded with.
        std::vector<std::string> slowa{"autoplay"};
        std::istringstream naglowek(slad->Naglowek);
        for (std::string w; naglowek >> w;)
            slowa.push_back(w);
        // The pointers lead into the strings of slowa, so they are taken only after the last word
        // has been added, when the vector no longer moves them. The first word fills the place of
        // the program name, which CzytajOpcje skips.
        std::vector<char*> args;
        for (std::string& w : slowa)
            args.push_back(w.data());
        const auto zapisane = CzytajOpcje(static_cast<int>(args.size()), args.data());
        if (!zapisane) return 64;
        gra.Klasa = zapisane->Klasa;
        gra.Ziarno = zapisane->Ziarno;
        gra.Imie = zapisane->Imie;
        gra.Losowo = zapisane->Losowo;
        gra.Klatki = zapisane->Klatki;
    }
    // On Linux this path leads to the running program itself, however it was started. A process
    // that was given a role skips this and plays its half, so the halves do not start pairs of
    // their own.
    if (opcje->Polaczone && opcje->Rola.empty()) return GrajPolaczone("/proc/self/exe", argc, argv);
    return Graj(gra, slad);
}
