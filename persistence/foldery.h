#pragma once
// Where the game and Ustaw keep their files. One decision, made from the install layout only:
//
// - Installed: the program runs from one of the install's program folders (bin/ or
//   libexec/morvane/ under a prefix) and that prefix's share/morvane/ holds World.map. The data
//   is read from there; the player's own files live per user, under the XDG base folders:
//   settings in $XDG_CONFIG_HOME/morvane/, saves and screenshots in $XDG_DATA_HOME/morvane/ and
//   Error.log in $XDG_STATE_HOME/morvane/ (by default ~/.config, ~/.local/share, ~/.local/state).
// - Portable: everything in one game folder, as the game always did: the current folder, or the
//   program's own folder when only that one holds the data.
//
// Whether a folder can be written never matters: an installed game run as root still keeps its
// files per user and never writes into share/morvane/.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The install's folders, relative to its prefix.
struct TUkladInstalacji {
    std::vector<std::string> FolderyProgramow; // where the programs and their launchers live
    std::string FolderDanych;                  // the data, World.map among it

    // The layout this build installs (set by the build from its install folders).
    static TUkladInstalacji Wlasny();
};

// What the decision looks at. Paths are absolute; empty texts are unset variables.
struct TSrodowiskoFolderow {
    std::string FolderProgramu; // the folder of the game program (or of its launcher)
    std::string Biezacy;        // the current folder
    std::string Home;
    std::string XdgConfigHome, XdgDataHome, XdgStateHome;
    std::function<bool(const std::string&)> JestPlik; // a file exists at this path
    TUkladInstalacji Uklad = TUkladInstalacji::Wlasny();
};

// Each folder ends with "/".
struct TFoldery {
    bool Zainstalowana = false;
    std::string Dane;       // World.map, Gfx/, Txt/, Sfx/ (read)
    std::string Ustawienia; // Ustaw.dat
    std::string Gracz;      // ZapisGry/, Zrzuty/
    std::string Dziennik;   // Error.log

    // The portable layout: everything in one folder.
    static TFoldery Jeden(const std::string& folder);
};

TFoldery UstalFoldery(const TSrodowiskoFolderow& srodowisko);

// The process's own environment (current folder, home, XDG variables, the file system) for the
// game program in this folder.
TSrodowiskoFolderow SrodowiskoProcesu(const std::string& folderProgramu);

// The folder of the running program, symbolic links resolved.
std::string FolderTegoProgramu();

// A kill while a save, the settings, the log or a screenshot were being written leaves a temporary
// file beside them. Removes those of our own files (Slot<n>.sav, Ustaw.dat, Error.log,
// MV-<nnn>.bmp, each in its folder) last changed before `przed`, the start of this process.
// Nothing else in the folders is touched.
void UsunStarePlikiTymczasowe(const TFoldery& foldery, std::chrono::system_clock::time_point przed);

// The file that tells a game folder: the world.
inline constexpr const char* kPlikZnacznikaDanych = "World.map";
