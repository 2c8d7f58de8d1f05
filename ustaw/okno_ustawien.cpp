#include "ustaw/okno_ustawien.h"

#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "persistence/foldery.h"

extern char** environ;

namespace {

// A list index as the record's byte: "no selection" (−1) is stored as 255.
std::uint8_t JakoBajt(int wartosc) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(wartosc) & 0xFFu);
}

int PozycjaListy(int lista, std::uint8_t wartosc) {
    return wartosc < ElementyListy(lista).size() ? static_cast<int>(wartosc) : kBrakWyboru;
}

std::string NapisProcentu(int pozycja) {
    return std::to_string(pozycja) + "%";
}

} // namespace

const std::vector<std::string_view>& ElementyListy(int lista) {
    static const std::array<std::vector<std::string_view>, kLiczbaList> kElementy = {{
        {"Pełny Ekran (640x480)", "Okno (Zwykłe)", "Okno (Dopasowane)", "Okno (Rozciągnięte)"},
        {"Kolor w bitach -> 16", "Kolor w bitach -> 32"},
        {"Rozmycie -> Nie", "Rozmycie -> Tak"},
        {"VSync -> Nie", "VSync -> Tak"},
        {"Tryb -> Gospodarz", "Tryb -> Klient", "Tryb -> Offline"},
    }};
    return kElementy.at(static_cast<std::size_t>(lista));
}

std::vector<std::string> ArgumentyGry(const std::string& program, const std::string& pierwszyArgument) {
    std::vector<std::string> argv{program};
    if (!pierwszyArgument.empty()) argv.push_back(pierwszyArgument);
    return argv;
}

std::string ZnajdzGre(const std::string& biezacy, const std::string& folderUstawa, const std::string& path,
                      const std::function<bool(const std::string&)>& wykonywalny) {
    const auto w = [](const std::string& folder, const char* nazwa) {
        return folder.empty() || folder.back() == '/' ? folder + nazwa : folder + "/" + nazwa;
    };
    if (!biezacy.empty() && wykonywalny(w(biezacy, kNazwaGry))) return w(biezacy, kNazwaGry);
    if (!folderUstawa.empty() && wykonywalny(w(folderUstawa, kNazwaGry))) return w(folderUstawa, kNazwaGry);
    std::size_t poczatek = 0;
    while (poczatek <= path.size()) {
        const std::size_t koniec = std::min(path.find(':', poczatek), path.size());
        // An empty entry means the current folder, already looked at; relative ones are skipped.
        const std::string folder = path.substr(poczatek, koniec - poczatek);
        if (!folder.empty() && folder.front() == '/' && wykonywalny(w(folder, kLauncherGry)))
            return w(folder, kLauncherGry);
        poczatek = koniec + 1;
    }
    return {};
}

TGraUstawa GraIUstawienia() {
    namespace fs = std::filesystem;
    std::error_code blad;
    const std::string biezacy = fs::current_path(blad).string();
    const char* path = std::getenv("PATH");
    const std::string gra =
        ZnajdzGre(biezacy, FolderTegoProgramu(), path ? path : "", [](const std::string& p) {
            std::error_code b;
            return fs::is_regular_file(p, b) && ::access(p.c_str(), X_OK) == 0;
        });
    // The folder of the game program itself, links resolved: a launcher linked from elsewhere
    // still belongs to its install.
    const std::string folderGry =
        gra.empty() ? FolderTegoProgramu() : fs::weakly_canonical(gra, blad).parent_path().string();
    const TFoldery foldery = UstalFoldery(SrodowiskoProcesu(folderGry));
    return {gra.empty() ? std::string(kProgramGry) : gra, foldery.Ustawienia + kPlikUstawien};
}

TWynikStartu UruchomProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return {false, "Brak programu do uruchomienia."};
    const std::string& program = argv.front();
    if (!FileExists(program)) {
        return {false, "Nie znaleziono programu gry (" + program +
                           ") w bieżącym folderze.\nUstawienia zostały zapisane."};
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int blad = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ);
    if (blad != 0) {
        return {false, "Nie udało się uruchomić gry (" + program + "): " + std::strerror(blad) +
                           ".\nUstawienia zostały zapisane."};
    }
    return {true, {}};
}

TOknoUstawien::TOknoUstawien() : Ustawienia(TUstawienia::Domyslne(TUstawienia::Program::Ustaw)) {
    // The controls as the dialog is designed: the first item of every list, the bars at 100.
    Lista.fill(0);
    Suwak.fill(kSuwakMax);
    Procent.fill(NapisProcentu(kSuwakMax));
}

void TOknoUstawien::FormCreate(const std::string& sciezka) {
    Ustawienia = CzytajUstawienia(sciezka, TUstawienia::Program::Ustaw);
    AdresTekst.clear();
}

void TOknoUstawien::FormActivate() {
    // Setting the items from here is not a change by the player: the lists' handler stays quiet.
    Lista[ListaTrybEkranu] = PozycjaListy(ListaTrybEkranu, Ustawienia.TrybEkranu);
    Lista[ListaGlebiaKolorow] = PozycjaListy(ListaGlebiaKolorow, Ustawienia.GlebiaKolorow);
    Lista[ListaRozmycie] = Ustawienia.Grafika & 1;
    Lista[ListaVSync] = (Ustawienia.Grafika >> 1) & 1;
    Lista[ListaTrybSieci] = PozycjaListy(ListaTrybSieci, static_cast<std::uint8_t>(Ustawienia.TrybSieci));

    // A bar that moves rewrites its label and byte; a stored value above 100 leaves the bar at
    // 100 and the byte as it is.
    PrzesunSuwak(SuwakMuzyka, Ustawienia.GlosnoscMuzyki);
    PrzesunSuwak(SuwakDzwieki, Ustawienia.GlosnoscDzwiekow);
    PrzesunSuwak(SuwakJasnosc, Ustawienia.Jasnosc);

    AdresWlaczony = Lista[ListaTrybSieci] == kPozycjaKlienta;
    if (AdresWlaczony) ZmienTekstAdresu(Cp1250ToUtf8(Ustawienia.Adres()));
}

void TOknoUstawien::WybierzElement(int lista, int element) {
    if (lista < 0 || lista >= kLiczbaList) return;
    const auto liczba = static_cast<int>(ElementyListy(lista).size());
    Lista[static_cast<std::size_t>(lista)] = element >= 0 && element < liczba ? element : kBrakWyboru;
    ComboBox1Change();
}

void TOknoUstawien::ComboBox1Change() {
    // A list without a selection stores 255 here.
    Ustawienia.TrybEkranu = JakoBajt(Lista[ListaTrybEkranu]);
    Ustawienia.GlebiaKolorow = JakoBajt(Lista[ListaGlebiaKolorow]);
    Ustawienia.Grafika = JakoBajt(Lista[ListaRozmycie] + 2 * Lista[ListaVSync]);
    Ustawienia.TrybSieci = static_cast<TRolaSieci>(JakoBajt(Lista[ListaTrybSieci]));
    UstawEdit1(Lista[ListaTrybSieci] == kPozycjaKlienta);
}

void TOknoUstawien::UstawEdit1(bool wlaczony) {
    AdresWlaczony = wlaczony;
    // The stored address stays in the record while the field is off.
    ZmienTekstAdresu(wlaczony ? Cp1250ToUtf8(Ustawienia.Adres()) : std::string());
}

void TOknoUstawien::ZmienTekstAdresu(const std::string& utf8) {
    AdresTekst = utf8;
    if (!AdresWlaczony) return;
    // The record holds at most 15 characters; the bytes after them keep what they held.
    Ustawienia.UstawAdres(Utf8ToCp1250(utf8));
}

void TOknoUstawien::StronaSuwaka(int suwak, int kierunek) {
    if (suwak < 0 || suwak >= kLiczbaSuwakow) return;
    PrzesunSuwak(suwak,
                 Suwak[static_cast<std::size_t>(suwak)] + (kierunek >= 0 ? kKrokStrony : -kKrokStrony));
}

void TOknoUstawien::PrzesunSuwak(int suwak, int pozycja) {
    if (suwak < 0 || suwak >= kLiczbaSuwakow) return;
    const auto i = static_cast<std::size_t>(suwak);
    pozycja = std::clamp(pozycja, 0, kSuwakMax);
    if (pozycja == Suwak[i]) return;
    Suwak[i] = pozycja;
    Procent[i] = NapisProcentu(pozycja);
    const auto bajt = static_cast<std::uint8_t>(pozycja);
    switch (suwak) {
    case SuwakMuzyka:
        Ustawienia.GlosnoscMuzyki = bajt;
        break;
    case SuwakDzwieki:
        Ustawienia.GlosnoscDzwiekow = bajt;
        break;
    default:
        Ustawienia.Jasnosc = bajt;
        break;
    }
}

TWynikZapisu TOknoUstawien::ZapiszIGraj(const std::string& pierwszyArgument, const TUruchamiacz& uruchom,
                                        const std::string& sciezka, const std::string& program) const {
    TWynikZapisu wynik;
    // A file that cannot be written does not keep the game from starting.
    wynik.Zapisano = ZapiszUstawienia(sciezka, Ustawienia);
    wynik.Start = uruchom(ArgumentyGry(program, pierwszyArgument));
    return wynik;
}

void TOknoUstawien::Reset() {
    // Field by field: the address bytes after "127.0.0.1" keep what a longer address left there.
    Ustawienia.TrybEkranu = 3;
    Ustawienia.GlebiaKolorow = 1;
    Ustawienia.Grafika = 3;
    Ustawienia.GlosnoscMuzyki = 100;
    Ustawienia.GlosnoscDzwiekow = 100;
    Ustawienia.TrybSieci = TRolaSieci::Sam;
    Ustawienia.Jasnosc = 100;
    Ustawienia.UstawAdres("127.0.0.1");
    AdresWlaczony = false;
    AdresTekst.clear();
    FormActivate();
}
