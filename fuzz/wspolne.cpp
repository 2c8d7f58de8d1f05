/*
 * Runs one real game for the whole process and rewinds it between inputs. The first request builds
 * a temporary folder of links to the forged data, starts the game there, runs two frames and
 * copies the shared state. GraWMenu and GraNaMapie both go through przywroc, which writes a copy
 * back over the globals, clears waiting input events and seeds the random generator. The map copy
 * is made only when first asked for, by leading a new hero there from the menu copy. Any failure
 * during this setup aborts.
 */
#include "fuzz/wspolne.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "characters/katalog.h"
#include "characters/klasa.h"
#include "characters/postac.h"
#include "characters/slady.h"
#include "characters/walka.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "net/czat_wyzwania.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "persistence/zapis.h"
#include "scenariusz/folder_tymczasowy.h"
#include "shell/lacza.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/opowiesc.h"
#include "shell/swiat_tik.h"
#include "shell/wejscie.h"
#include "towns/rozmowa.h"
#include "towns/usluga.h"
#include "towns/zadania_postep.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

namespace fuzz {

namespace fs = std::filesystem;

std::string FolderDanych() {
    // A variable that is set but empty counts as unset.
    if (const char* e = std::getenv("MORVANE_FUZZ_DATA"); e != nullptr && *e != '\0') return e;
    return MORVANE_DATA_DIR;
}

namespace {

[[noreturn]] void brakDanych(const fs::path& dane) {
    std::fprintf(stderr,
                 "fuzz: no forged data in %s (build the dev preset first, or set MORVANE_FUZZ_DATA)\n",
                 dane.string().c_str());
    std::abort();
}

// The members are built in the order written, so the data path and the temporary folder both exist
// when the constructor body starts linking.
struct TFolderGry {
    // The path is made absolute because a relative link target would be looked up from the folder
    // that holds the link, not from the working directory.
    fs::path dane = fs::absolute(FolderDanych());
    FolderTymczasowy folder{"mv-fuzz"};
    std::string sciezka;

    TFolderGry() {
        // World.map and Txt are required; Gfx and Sfx are linked when they exist and skipped when
        // they do not.
        if (!fs::exists(dane / "World.map") || !fs::is_directory(dane / "Txt")) brakDanych(dane);
        const fs::path& f = folder.Sciezka();
        for (const char* nazwa : {"World.map", "Gfx", "Sfx"})
            if (fs::exists(dane / nazwa)) fs::create_symlink(dane / nazwa, f / nazwa);
        // Txt is a real directory with one link per file. Were the whole directory a link,
        // replacing a text in it would change the forged data itself.
        fs::create_directories(f / "Txt");
        for (const auto& wpis : fs::directory_iterator(dane / "Txt"))
            fs::create_symlink(wpis.path(), f / "Txt" / wpis.path().filename());
        fs::create_directories(f / "ZapisGry");
        sciezka = f.string() + "/";
    }
};

TFolderGry& folderGry() {
    static TFolderGry f;
    return f;
}

// Every piece of the game's shared state, as it was at one moment. The link's sockets are not
// kept: they are closed and the link starts empty.
struct TMigawka {
    // A new piece of shared state needs a field here and a line in both Zrob and Przywroc; if one
    // is forgotten, changes made by one input stay for the next.
    TStanOkna okno;
    TStanGry gry;
    TStanPostaci postaci;
    TStanMapy mapy;
    TStanLosow losow;
    TStanPakietow pakietow;
    TStanKolejkiZadan kolejkiZadan;
    TStanKatalogu katalogu;
    TStanZapisu zapisu;
    TStanZadan zadan;
    TStanPaneluZadan paneluZadan;
    TStanPopulacji populacji;
    TStanSciezki sciezki;
    TStanWalki walki;
    TStanRuchu ruchu;
    TStanKroku kroku;
    TStanSwiata swiata;
    TStanSladow sladow;
    TStanNakladek nakladek;
    TStanKomunikatow komunikatow;
    TStanWejscia wejscia;
    TStanMenu menu;
    TStanOpowiesci opowiesci;
    TStanUslugi uslugi;
    TStanRozmowy rozmowy;
    TStanProtokolu protokolu;
    TStanCzatu czatu;
    TKlasy klasy;

    void Zrob() {
        okno = StanOkna;
        gry = StanGry;
        postaci = StanPostaci;
        mapy = StanMapy;
        losow = StanLosow;
        pakietow = StanPakietow;
        kolejkiZadan = StanKolejkiZadan;
        katalogu = StanKatalogu;
        zapisu = StanZapisu;
        zadan = StanZadan;
        paneluZadan = StanPaneluZadan;
        populacji = StanPopulacji;
        sciezki = StanSciezki;
        walki = StanWalki;
        ruchu = StanRuchu;
        kroku = StanKroku;
        swiata = StanSwiata;
        sladow = StanSladow;
        nakladek = StanNakladek;
        komunikatow = StanKomunikatow;
        wejscia = StanWejscia;
        menu = StanMenu;
        opowiesci = StanOpowiesci;
        uslugi = StanUslugi;
        rozmowy = StanRozmowy;
        protokolu = StanProtokolu;
        czatu = StanCzatu;
        klasy = Klasy;
    }
    void Przywroc() const {
        StanOkna = okno;
        StanGry = gry;
        StanPostaci = postaci;
        StanMapy = mapy;
        StanLosow = losow;
        StanPakietow = pakietow;
        StanKolejkiZadan = kolejkiZadan;
        StanKatalogu = katalogu;
        StanZapisu = zapisu;
        StanZadan = zadan;
        StanPaneluZadan = paneluZadan;
        StanPopulacji = populacji;
        StanSciezki = sciezki;
        StanWalki = walki;
        StanRuchu = ruchu;
        StanKroku = kroku;
        StanSwiata = swiata;
        StanSladow = sladow;
        StanNakladek = nakladek;
        StanKomunikatow = komunikatow;
        StanWejscia = wejscia;
        StanMenu = menu;
        StanOpowiesci = opowiesci;
        StanUslugi = uslugi;
        StanRozmowy = rozmowy;
        StanProtokolu = protokolu;
        StanCzatu = czatu;
        Klasy = klasy;
        // The connection is dropped rather than copied back. PodlaczLacza comes last because the
        // assignments above also overwrite link tables, such as StanCzatu.Lacza.
        StanPolaczenia.reset();
        PodlaczLacza();
    }
};

// The game and its copies live until the process ends; naMapie stays null until GraNaMapie first
// fills it.
struct TGra {
    std::unique_ptr<Scenariusz> s;
    std::unique_ptr<TMigawka> wMenu;
    std::unique_ptr<TMigawka> naMapie;
};

TGra& gra() {
    static TGra g;
    if (!g.s) {
        g.s = std::make_unique<Scenariusz>(FolderGry());
        if (!g.s->utworzone) {
            std::fprintf(stderr, "fuzz: the game window could not be made\n");
            std::abort();
        }
        // The frames run before the error check and the copy, so a failure in them is caught and
        // the menu copy is of a game already running.
        g.s->Klatki(2);
        if (KodBledu != 0 || g.s->Zamkniete()) {
            std::fprintf(stderr, "fuzz: the game did not start on %s (error %d)\n", FolderGry().c_str(),
                         KodBledu);
            std::abort();
        }
        g.wMenu = std::make_unique<TMigawka>();
        g.wMenu->Zrob();
    }
    return g;
}

// Puts the state back; the character packs are read again when the last input changed them.
Scenariusz& przywroc(const TMigawka& m) {
    Scenariusz& s = *gra().s;
    // This must be worked out before Przywroc, which sets both pack numbers to the copy's values
    // and would hide the difference. The loaded graphics belong to s.gra, which the copy does not
    // cover.
    const bool inne = PakietP1 != m.gry.PakietP1 || PakietP2 != m.gry.PakietP2 ||
                      s.gra.OmegaP1Grafa.Count() == 0 || s.gra.OmegaP2Grafa.Count() == 0;
    m.Przywroc();
    // The reload follows the restore, when the pack numbers are again those of the copy. It is
    // skipped when nothing changed, which spares file reading on each input.
    if (inne) s.gra.WczytajPakiety(3);
    InputEvent e;
    // Events left unread by the last input would otherwise be handled in the next one's frames.
    while (s.okno.PollEvent(e)) {
    }
    RandSeed(1);
    return s;
}

} // namespace

const std::string& FolderGry() {
    return folderGry().sciezka;
}

void ZapiszPlik(const std::string& nazwa, std::span<const std::uint8_t> bajty) {
    const fs::path p = fs::path(FolderGry()) / nazwa;
    std::error_code blad;
    // The old entry goes first because opening a link for writing would follow it and empty the
    // forged file behind it. A missing file is no error here.
    fs::remove(p, blad);
    if (std::FILE* f = std::fopen(p.c_str(), "wb")) {
        // An empty input still leaves an empty file, but its data pointer may be null, so it is
        // not passed to fwrite.
        if (!bajty.empty()) std::fwrite(bajty.data(), 1, bajty.size(), f);
        std::fclose(f);
    }
}

void PrzywrocPlik(const std::string& nazwa) {
    const fs::path p = fs::path(FolderGry()) / nazwa;
    std::error_code blad;
    fs::remove(p, blad);
    const fs::path zrodlo = folderGry().dane / nazwa;
    // A file with no forged counterpart is simply left removed.
    if (fs::exists(zrodlo)) fs::create_symlink(zrodlo, p, blad);
}

Scenariusz& GraWMenu() {
    return przywroc(*gra().wMenu);
}

Scenariusz& GraNaMapie() {
    TGra& g = gra();
    if (!g.naMapie) {
        // The hero is always made from the restored menu state, so the map copy does not depend on
        // what ran before.
        Scenariusz& s = przywroc(*g.wMenu);
        if (!s.NowyBohaterNaMapie("FUZZ", 1)) {
            std::fprintf(stderr, "fuzz: the new hero never reached the map\n");
            std::abort();
        }
        g.naMapie = std::make_unique<TMigawka>();
        g.naMapie->Zrob();
    }
    // The first call restores as well, so it hands out the game by the same steps as later calls.
    return przywroc(*g.naMapie);
}

} // namespace fuzz
