#pragma once
// OknoUstawien: the settings dialog of Ustaw without its toolkit. The dialog holds one settings
// record; its controls mirror it. This class keeps what every control shows (list items, track
// bar positions, value labels, the address field) and runs the dialog's event handlers over the
// record, so that the window only forwards events here and copies the state back onto its
// widgets.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ustawienia.h"

// The five drop-down lists, top to bottom.
enum TLista : int {
    ListaTrybEkranu = 0, // ComboBox1
    ListaGlebiaKolorow,  // ComboBox2
    ListaRozmycie,       // ComboBox3
    ListaVSync,          // ComboBox4
    ListaTrybSieci,      // ComboBox5
    kLiczbaList
};

// The three track bars.
enum TSuwak : int {
    SuwakMuzyka = 0, // TrackBar1, Label1
    SuwakDzwieki,    // TrackBar2, Label2
    SuwakJasnosc,    // TrackBar3, Label3
    kLiczbaSuwakow
};

// A list whose stored value has no item shows no selection.
inline constexpr int kBrakWyboru = -1;
inline constexpr int kSuwakMax = 100;
inline constexpr int kKrokStrony = 5; // Page Up / Page Down move a track bar this far
// The network list holds the roles in their order, so an item's position is the role's number.
inline constexpr int kPozycjaKlienta = static_cast<int>(TRolaSieci::Klient); // "Tryb -> Klient"

// The items of one list, UTF-8, in order.
const std::vector<std::string_view>& ElementyListy(int lista);

// The file name the dialog reads and writes, in the current directory.
inline constexpr const char* kPlikUstawien = "Ustaw.dat";

// Starting the game: the argument vector of the game program, with the dialog's own first
// argument passed on when it has one.
inline constexpr const char* kProgramGry = "./MV";
std::vector<std::string> ArgumentyGry(const std::string& program, const std::string& pierwszyArgument);

// Where the game is: MV in the current folder (as always), then the MV beside Ustaw, then the
// launcher "morvane" on the PATH (a list of folders separated by ":"). Empty when none is found.
inline constexpr const char* kNazwaGry = "MV";
inline constexpr const char* kLauncherGry = "morvane";
std::string ZnajdzGre(const std::string& biezacy, const std::string& folderUstawa, const std::string& path,
                      const std::function<bool(const std::string&)>& wykonywalny);

// The game this Ustaw starts and the settings file that game reads (decided by the game's
// folders, installed or portable). Without a game: Ustaw's own folders and "./MV".
struct TGraUstawa {
    std::string Program;
    std::string PlikUstawien;
};
TGraUstawa GraIUstawienia();

struct TWynikStartu {
    bool Uruchomiono = false;
    std::string Komunikat; // UTF-8, for the player, when the game could not be started
};
// Starts a program from an argument vector (argv[0] is the program's path). Replaceable so that
// tests never start anything.
using TUruchamiacz = std::function<TWynikStartu(const std::vector<std::string>& argv)>;
// Starts argv[0] directly (no shell) with the current directory and environment inherited;
// does not wait for it.
TWynikStartu UruchomProgram(const std::vector<std::string>& argv);

struct TWynikZapisu {
    bool Zapisano = false; // Ustaw.dat was written
    TWynikStartu Start;
};

class TOknoUstawien {
  public:
    TOknoUstawien();

    // The record the dialog edits.
    TUstawienia Ustawienia;

    // What the controls show.
    std::array<int, kLiczbaList> Lista{}; // item index or kBrakWyboru
    std::array<int, kLiczbaSuwakow> Suwak{};
    std::array<std::string, kLiczbaSuwakow> Procent; // "100%"
    bool AdresWlaczony = false;
    std::string AdresTekst; // UTF-8

    // Reads the settings over the dialog's defaults and clears the address field.
    void FormCreate(const std::string& sciezka = kPlikUstawien);
    // Copies the record into the controls; runs whenever the dialog is activated.
    void FormActivate();

    // The player chose an item of a list.
    void WybierzElement(int lista, int element);
    // The address field's text became this (typed by the player or set by the dialog). Reaches
    // the record only while the field is enabled.
    void ZmienTekstAdresu(const std::string& utf8);
    // A track bar was moved (by the player or by the dialog); positions outside 0..100 stop at
    // the ends, and only a real change rewrites the label and the byte.
    void PrzesunSuwak(int suwak, int pozycja);
    // Page Up (kierunek +1, towards 100) or Page Down (-1) on a track bar: one page step of
    // kKrokStrony, stopping at the ends.
    void StronaSuwaka(int suwak, int kierunek);

    // "Zapisz i graj...": writes the file, then starts the game. The dialog closes afterwards.
    TWynikZapisu ZapiszIGraj(const std::string& pierwszyArgument,
                             const TUruchamiacz& uruchom = UruchomProgram,
                             const std::string& sciezka = kPlikUstawien,
                             const std::string& program = kProgramGry) const;
    // "Reset...": the defaults in the record and the controls; nothing is written.
    void Reset();

  private:
    // The shared handler of the five lists.
    void ComboBox1Change();
    void UstawEdit1(bool wlaczony);
};

// Runs the dialog window (okno_ustawien_fltk.cpp, part of the Ustaw program only). With a
// non-empty zrzutPng it only shows the window, writes its picture there and returns.
int PokazOknoUstawien(const std::string& pierwszyArgument, const std::string& zrzutPng);
