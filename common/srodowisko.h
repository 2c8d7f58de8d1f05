#pragma once
// Where the game runs and how the player set it up: the folders of this run and the settings read
// from Ustaw.dat at start-up. Every layer reads them; the window fills them in when it is created.
#include <string>

#include "persistence/ustawienia.h"

struct TSrodowisko {
    std::string Folder;          // the game's data (World.map, Gfx/, Txt/, Sfx/), with a trailing "/"
    std::string FolderUstawien;  // where Ustaw.dat is read
    std::string FolderGracza;    // the saves (ZapisGry/) and screenshots (Zrzuty/)
    std::string FolderDziennika; // Error.log
    TUstawienia Ustawienia = TUstawienia::Domyslne(TUstawienia::Program::Gra);

    void reset() { *this = TSrodowisko{}; }
};
extern TSrodowisko Srodowisko;

inline std::string& Folder = Srodowisko.Folder;
inline std::string& FolderUstawien = Srodowisko.FolderUstawien;
inline std::string& FolderGracza = Srodowisko.FolderGracza;
inline std::string& FolderDziennika = Srodowisko.FolderDziennika;
inline TUstawienia& Ustawienia = Srodowisko.Ustawienia;
