/*
 * Works out the four folders the program reads and writes, and clears leftovers of interrupted
 * writes from three of them. SrodowiskoProcesu gathers the variables, the home folder and a file
 * test into one struct, and UstalFoldery decides from that struct alone without asking the system
 * itself. An installed layout is tried first, and the portable one is the fallback. Each folder in
 * the result ends with a slash, so UsunStarePlikiTymczasowe can append a subfolder name directly.
 */
#include "persistence/foldery.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/file_io.h"

namespace fs = std::filesystem;

namespace {

// Adds a slash only where the last character is not one, so "a" and "a/" both give "a/". An empty
// text gives "/".
std::string ZUkosnikiem(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string BezUkosnika(std::string folder) {
    // The size test keeps a lone "/" whole, so the root never turns into an empty text.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The prefix when the program folder is one of the install's program folders, else empty.
std::string Prefiks(const std::string& folderProgramu, const std::string& folderWInstalacji) {
    // The normal form folds "." and ".." and doubled slashes by text alone, without reading the
    // disk. It keeps a trailing slash, which has to go before the endings are compared.
    const std::string program = BezUkosnika(fs::path(folderProgramu).lexically_normal().string());
    // The leading slash makes the match begin at a folder boundary: "/usr/bin" ends with "/bin",
    // while "/usr/sbin" does not.
    const std::string koncowka = "/" + BezUkosnika(fs::path(folderWInstalacji).lexically_normal().string());
    // Keeps the subtraction below from wrapping round. Equal lengths are turned away too, because
    // they would leave no prefix: "/bin" alone does not count as installed.
    if (program.size() <= koncowka.size()) return {};
    if (program.compare(program.size() - koncowka.size(), koncowka.size(), koncowka) != 0) return {};
    // With "/usr/local/bin" and "bin", 14 - 4 = 10 characters remain: "/usr/local".
    return program.substr(0, program.size() - koncowka.size());
}

// An XDG base folder: the variable when it holds an absolute path (relative ones are ignored,
// as the XDG rules say), else the default under the home folder.
std::string FolderXdg(const std::string& zmienna, const std::string& home, const char* domyslny,
                      const std::string& awaryjny) {
    if (!zmienna.empty() && zmienna.front() == '/') return ZUkosnikiem(zmienna);
    // The default is appended as it stands, so it must bring its own closing slash. The fallback
    // folder below is used without it.
    if (!home.empty()) return ZUkosnikiem(home) + domyslny;
    return ZUkosnikiem(awaryjny);
}

std::string Zmienna(const char* nazwa) {
    const char* wartosc = std::getenv(nazwa);
    // A std::string must not be built from a null pointer, so an unset variable becomes an empty
    // text and then counts the same as one set to nothing.
    return wartosc ? wartosc : "";
}

} // namespace

TUkladInstalacji TUkladInstalacji::Wlasny() {
#if defined(MORVANE_INSTALL_BINDIR) && defined(MORVANE_INSTALL_PROGDIR) && defined(MORVANE_INSTALL_DATADIR)
    // The three macros work as a set: if one is undefined, the whole layout comes from the fixed
    // folders below, never a mix of both.
    return {{MORVANE_INSTALL_BINDIR, MORVANE_INSTALL_PROGDIR}, MORVANE_INSTALL_DATADIR};
#else
    return {{"bin", "libexec/morvane"}, "share/morvane"};
#endif
}

TFoldery TFoldery::Jeden(const std::string& folder) {
    const std::string f = ZUkosnikiem(folder);
    return {false, f, f, f, f};
}

TFoldery UstalFoldery(const TSrodowiskoFolderow& s) {
    // The first folder that passes both tests wins. For "/usr/libexec/morvane" under the fallback
    // layout, "bin" gives no prefix, then "libexec/morvane" gives "/usr".
    for (const std::string& folderProgramow : s.Uklad.FolderyProgramow) {
        const std::string prefiks = Prefiks(s.FolderProgramu, folderProgramow);
        if (prefiks.empty()) continue;
        const std::string dane = ZUkosnikiem(prefiks + "/" + s.Uklad.FolderDanych);
        // The folder name alone proves nothing, since a portable copy may also sit in a folder
        // called bin. Only the marker file under the same prefix settles it.
        if (!s.JestPlik(dane + kPlikZnacznikaDanych)) continue;
        TFoldery f;
        f.Zainstalowana = true;
        f.Dane = dane;
        // Without a home folder the files stay in the current folder rather than nowhere.
        f.Ustawienia = FolderXdg(s.XdgConfigHome, s.Home, ".config/", s.Biezacy) + "morvane/";
        f.Gracz = FolderXdg(s.XdgDataHome, s.Home, ".local/share/", s.Biezacy) + "morvane/";
        f.Dziennik = FolderXdg(s.XdgStateHome, s.Home, ".local/state/", s.Biezacy) + "morvane/";
        return f;
    }
    // Portable: the current folder, as the game always did, unless only the program's own folder
    // holds the data.
    if (!s.JestPlik(ZUkosnikiem(s.Biezacy) + kPlikZnacznikaDanych) && !s.FolderProgramu.empty() &&
        s.JestPlik(ZUkosnikiem(s.FolderProgramu) + kPlikZnacznikaDanych))
        return TFoldery::Jeden(s.FolderProgramu);
    // Also the answer when neither folder holds the marker, so a result from here does not prove
    // that the data exists.
    return TFoldery::Jeden(s.Biezacy);
}

TSrodowiskoFolderow SrodowiskoProcesu(const std::string& folderProgramu) {
    TSrodowiskoFolderow s;
    s.FolderProgramu = folderProgramu;
    std::error_code blad;
    // With an error code the call does not throw; on failure the path is empty.
    s.Biezacy = fs::current_path(blad).string();
    s.Home = Zmienna("HOME");
    if (s.Home.empty()) {
        // The returned record belongs to the C library and a later lookup may overwrite it, so the
        // folder is copied into the string at once.
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) s.Home = pw->pw_dir;
    }
    s.XdgConfigHome = Zmienna("XDG_CONFIG_HOME");
    s.XdgDataHome = Zmienna("XDG_DATA_HOME");
    s.XdgStateHome = Zmienna("XDG_STATE_HOME");
    s.JestPlik = [](const std::string& sciezka) {
        std::error_code b;
        // An error, such as a missing folder on the way, reads as "no file" instead of throwing.
        return fs::is_regular_file(sciezka, b);
    };
    return s;
}

std::string FolderTegoProgramu() {
    std::error_code blad;
    const fs::path program = fs::read_symlink("/proc/self/exe", blad);
    // The empty result matches no install folder in UstalFoldery and skips its test of the
    // program's own folder, which leaves the current folder.
    if (blad) return {};
    return program.parent_path().string();
}

void UsunStarePlikiTymczasowe(const TFoldery& foldery, std::chrono::system_clock::time_point przed) {
    const auto slot = [](std::string_view n) {
        // The length is tested first so that n[4] exists: 4 letters, 1 digit and 4 characters of
        // extension make 9.
        return n.size() == 9 && n.substr(0, 4) == "Slot" && n[4] >= '1' && n[4] <= '6' &&
               n.substr(5) == ".sav";
    };
    const auto zrzut = [](std::string_view n) {
        // The cast matters because std::isdigit is undefined for negative values, which a plain
        // char can hold for bytes above 127.
        return n.size() == 10 && n.substr(0, 3) == "MV-" && std::isdigit(static_cast<unsigned char>(n[3])) &&
               std::isdigit(static_cast<unsigned char>(n[4])) &&
               std::isdigit(static_cast<unsigned char>(n[5])) && n.substr(6) == ".bmp";
    };
    RemoveStaleTemporaries(foldery.Gracz + "ZapisGry", slot, przed);
    RemoveStaleTemporaries(foldery.Gracz + "Zrzuty", zrzut, przed);
    RemoveStaleTemporaries(
        foldery.Ustawienia, [](std::string_view n) { return n == "Ustaw.dat"; }, przed);
    RemoveStaleTemporaries(
        foldery.Dziennik, [](std::string_view n) { return n == "Error.log"; }, przed);
}
