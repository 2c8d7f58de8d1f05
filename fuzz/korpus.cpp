// Makes the seed corpora of the fuzz targets, fuzz/corpus/<target>/, from the forged game data: a
// few small files each, taken from the real files (cut down where they are large) and from what
// a real game writes and sends (a save slot, the packets of play). Run by scripts/fuzz_corpus.sh.
//   fuzz_korpus <forged game folder> <corpus folder>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "engine/file_io.h"
#include "engine/oil_stream.h"
#include "fuzz/wspolne.h"
#include "net/czat_wyzwania.h"
#include "net/pakiet.h"
#include "net/polaczenie.h"
#include "net/protokol.h"
#include "persistence/ustawienia.h"
#include "persistence/zapis.h"
#include "shell/bledy.h"
#include "shell/okno_gry.h"
#include "world/mapa.h"

namespace fs = std::filesystem;
using Bajty = std::vector<std::uint8_t>;

namespace {

// Both paths are set by main before a generator runs; zapisz puts its files below korpus and
// czytaj reads below dane.
fs::path korpus;
std::string dane;

// Makes the target's folder when it is not there yet and writes one seed into it. A failed write
// ends the program with code 1, so callers have no result to check.
void zapisz(const std::string& cel, const std::string& nazwa, const Bajty& b) {
    fs::create_directories(korpus / cel);
    if (!WriteFileAtomically((korpus / cel / nazwa).string(), b)) {
        std::fprintf(stderr, "fuzz_korpus: cannot write %s/%s\n", cel.c_str(), nazwa.c_str());
        std::exit(1);
    }
}

// An unreadable file ends the program, so callers use the bytes without a check.
Bajty czytajPlik(const std::string& sciezka, std::size_t maks = SIZE_MAX) {
    auto b = ReadFileBytes(sciezka, maks);
    if (!b) {
        std::fprintf(stderr, "fuzz_korpus: cannot read %s\n", sciezka.c_str());
        std::exit(1);
    }
    return *b;
}

// Takes a name relative to the forged folder. The save slot in zGry lies in the game's own
// temporary folder instead, so that one goes through czytajPlik with a full path.
Bajty czytaj(const std::string& nazwa, std::size_t maks = SIZE_MAX) {
    return czytajPlik(dane + "/" + nazwa, maks);
}

// Puts in front the byte that many targets read first as their role, mode or cut. For example z(1,
// record) makes slot_fuzz take the rest as a bare record, and z(0, file) as a slot file.
Bajty z(std::uint8_t pierwszy, const Bajty& reszta) {
    Bajty b{pierwszy};
    b.insert(b.end(), reszta.begin(), reszta.end());
    return b;
}

Bajty tekst(const std::string& t) {
    return Bajty(t.begin(), t.end());
}

// The first `ile` items of a forged list, each picture cut to its top-left corner.
Bajty malaLista(const std::string& plik, std::size_t ile, int bok) {
    OilReadResult lista = ReadOil(czytaj(plik));
    // The minimum keeps resize from growing a shorter list with blank items.
    lista.items.resize(std::min(ile, lista.items.size()));
    for (OilItem& item : lista.items) {
        // An item without a picture keeps its tile sizes too.
        if (item.picture.empty()) continue;
        // A picture smaller than `bok` on one side keeps that side: 10 by 40 with bok 16 becomes
        // 10 by 16.
        Image maly(std::min(bok, item.picture.width), std::min(bok, item.picture.height));
        for (int y = 0; y < maly.height; ++y)
            for (int x = 0; x < maly.width; ++x)
                maly.at(x, y) = item.picture.at(x, y);
        item.picture = std::move(maly);
        // Tiles are only ever lowered, to half the side at most. With bok 16 a tile is at most 8
        // wide, so a picture cut to 16 still holds two across and the tile geometry has more than
        // one tile to work on.
        item.tileWidth = std::min(item.tileWidth, bok / 2);
        item.tileHeight = std::min(item.tileHeight, bok / 2);
    }
    return WriteOil(lista.items);
}

void obrazy() {
    const Bajty system = malaLista("Gfx/System.oil", 3, 16);
    const Bajty pakiet = malaLista("Gfx/P001.oil", 2, 16);
    zapisz("oil_fuzz", "system", system);
    zapisz("oil_fuzz", "p001", pakiet);
    // One item that names a file and carries no picture of its own, so reading it takes the
    // Filepath route.
    std::vector<OilItem> zPliku(1);
    zPliku[0].name = "Z PLIKU";
    zPliku[0].filepath = "Gfx\\System.oil";
    zPliku[0].tileWidth = 7;
    zapisz("oil_fuzz", "filepath", WriteOil(zPliku));
    zapisz("lista_obrazow_fuzz", "sama", z(0, system));
    zapisz("lista_obrazow_fuzz", "filepath", z(0, WriteOil(zPliku)));
    // lista_obrazow_fuzz puts the list in place of the system pictures only if it has at least
    // kObrazySystemu items, so that many are asked for and each is cut to 4 pixels a side instead.
    zapisz("lista_obrazow_fuzz", "system", z(1, malaLista("Gfx/System.oil", kObrazySystemu, 4)));
    zapisz("lista_obrazow_fuzz", "mapa", z(2, malaLista("Gfx/Mapa.oil", 10, 8)));
    // malaLista leaves item names alone. That matters here, because the target takes the list as a
    // class pack only when the first name begins with "001".
    zapisz("lista_obrazow_fuzz", "p001", z(3, pakiet));
}

void teksty() {
    const Bajty nazwy = czytaj("Txt/QuestNames.tpp");
    // The cut at 600 bytes may fall inside a line; a shorter file is taken whole.
    zapisz("nazwy_zadan_fuzz", "poczatek",
           Bajty(nazwy.begin(), nazwy.begin() + std::min<std::size_t>(nazwy.size(), 600)));
    // The second quest stops right after its name, with no line end and no goals.
    zapisz("nazwy_zadan_fuzz", "krotki", tekst("@\r\nPIERWSZE\r\n$1\r\nCEL\r\n$4\r\nOSTATNI\r\n@\r\nDRUGIE"));
    int n = 0;
    for (const auto& wpis : fs::directory_iterator(dane + "/Txt")) {
        const std::string nazwa = wpis.path().filename().string();
        // Eight characters is the length of a name like Q001.tpp, which keeps QuestNames.tpp out.
        // A directory walk has no fixed order, so the files chosen may differ between machines.
        if (nazwa.size() == 8 && nazwa[0] == 'Q' && n < 3)
            zapisz("opis_zadania_fuzz", nazwa, czytaj("Txt/" + nazwa));
        if (nazwa[0] == 'Q') ++n;
    }
    int rozmowy = 0;
    for (const auto& wpis : fs::directory_iterator(dane + "/Txt")) {
        const std::string nazwa = wpis.path().filename().string();
        // Drops ".tpp" and adds the ending of the dialogue for state 1: 3v4m0.tpp leads to
        // 3v4m0q1.tpp.
        const std::string dialog = nazwa.substr(0, nazwa.size() - 4) + "q1.tpp";
        // A name file has a "v" and no "q"; a "q" marks a dialogue file.
        if (nazwa.find('v') == std::string::npos || nazwa.find('q') != std::string::npos) continue;
        if (!fs::exists(wpis.path().parent_path() / dialog) || rozmowy == 3) continue;
        // rozmowa_fuzz reads one byte as the length of the name file, hence the limit of 255. A
        // name of 12 bytes gives the byte 12, the 12 bytes, then the dialogue up to the end.
        Bajty imie = czytaj("Txt/" + nazwa, 255);
        Bajty b = z(static_cast<std::uint8_t>(imie.size()), imie);
        const Bajty d = czytaj("Txt/" + dialog);
        b.insert(b.end(), d.begin(), d.end());
        zapisz("rozmowa_fuzz", nazwa.substr(0, nazwa.size() - 4), b);
        ++rozmowy;
    }
    zapisz("opowiesc_fuzz", "intro", z(0, czytaj("Txt/Intro.tpp")));
    zapisz("opowiesc_fuzz", "outro", z(1, czytaj("Txt/Outro.tpp")));
}

void swiat() {
    zapisz("world_map_fuzz", "forged", czytaj("World.map"));
    static TMapa mapa;
    // Two trigger words on a default-made map, with a default-made class table, so this seed does
    // not depend on the forged World.map.
    mapa.Wyzwalacze[0][0][0] = SlowoWyzwalacza(84, 1);
    mapa.Wyzwalacze[0][12][10] = SlowoWyzwalacza(kWyzwalaczWyjscie, 1);
    zapisz("world_map_fuzz", "empty", WorldMapBajty(mapa, TKlasy{}));
}

void ustawienia() {
    auto u = TUstawienia::Domyslne(TUstawienia::Program::Gra);
    const auto gra = u.ToBytes();
    zapisz("ustawienia_fuzz", "gra", Bajty(gra.begin(), gra.end()));
    u = TUstawienia::Domyslne(TUstawienia::Program::Ustaw);
    u.TrybSieci = TRolaSieci::Klient;
    u.TrybEkranu = 0;
    u.Jasnosc = 60;
    const auto b = u.ToBytes();
    zapisz("ustawienia_fuzz", "klient", Bajty(b.begin(), b.end()));
    // Only the first seven bytes, a settings file that breaks off early.
    zapisz("ustawienia_fuzz", "krotki", Bajty(b.begin(), b.begin() + 7));
}

void czat() {
    // The first byte holds czat_fuzz's bits: 1 plays the client, 2 leaves a challenge waiting, 4
    // gives the hero 1000 gold. So 3 below is a client with a challenge to refuse.
    zapisz("czat_fuzz", "pojedynek", z(0, tekst("/POJEDYNEK\n/TAK")));
    zapisz("czat_fuzz", "odpowiedz", z(2, tekst("/TAK")));
    zapisz("czat_fuzz", "odmowa", z(3, tekst("/NIE\nWITAJ!")));
    // With 1000 gold in hand: an amount the hero can pay, a negative one, and one too large for 32
    // bits.
    zapisz("czat_fuzz", "dar", z(4, tekst("/DAJ 10\n/DAJ -5\n/DAJ 99999999999")));
}

// What a real game writes and sends: the slot of a new hero, and the packets of play.
void zGry() {
    fuzz::GraNaMapie();
    if (!HDDWrite(Postacie[kBohater], 1, fuzz::FolderGry())) {
        std::fprintf(stderr, "fuzz_korpus: the save was not written\n");
        std::exit(1);
    }
    zapisz("slot_fuzz", "plik", z(0, czytajPlik(fuzz::FolderGry() + "ZapisGry/Slot1.sav")));
    zapisz("slot_fuzz", "rekord", z(1, Bajty(Zapis.Bajty.begin(), Zapis.Bajty.end())));

    std::vector<TPakietSieci> wyslane;
    // Collects each packet that WyslijPakiet delivers, in order, instead of passing it to a link.
    StanPakietow.Dostarcz = [&wyslane](const TPakietSieci& p) { wyslane.push_back(p); };
    Ustawienia.TrybSieci = TRolaSieci::Gospodarz;
    WyslijPakiet(kPakietBohater, 0, TRolaSieci::Gospodarz);
    // A copy, so it outlives the clear below, which keeps the hero block out of the play packets.
    // Byte 18 is the class, and 2 makes the hero a hunter.
    Bajty hunter(wyslane.back().Bajty.begin(), wyslane.back().Bajty.end());
    hunter[18] = 2;
    wyslane.clear();
    WyslijPakiet(kPakietPozycje, 0, TRolaSieci::Gospodarz);
    WyslijPakiet(kPakietSterowanie, kRodzajStanBohatera, TRolaSieci::Gospodarz);
    ObsluzLinieCzatu("WITAJ", TRolaSieci::Gospodarz);
    WyslijPakiet(kPakietWyzwanie, 0, TRolaSieci::Gospodarz);
    WyslijPakiet(kPakietSterowanie, kRodzajWalkaStart, TRolaSieci::Gospodarz);
    WyslijZadaniaGospodarza();
    Bajty gra;
    for (const auto& p : wyslane)
        gra.insert(gra.end(), p.Bajty.begin(), p.Bajty.end());
    // Keeps at most 12 packets. The limit is a multiple of the packet size, so the last one stays
    // whole.
    gra.resize(std::min<std::size_t>(gra.size(), 12 * TPakietSieci::kRozmiar));

    Bajty powitanie(TPakietSieci::kRozmiar, 0);
    powitanie[0] = 1;
    powitanie[1] = kKodPowitania;
    auto pakiet = [](std::uint8_t typ) {
        Bajty b(TPakietSieci::kRozmiar, 0);
        b[0] = typ;
        return b;
    };
    auto razem = [](std::initializer_list<Bajty> czesci) {
        Bajty b;
        for (const Bajty& c : czesci)
            b.insert(b.end(), c.begin(), c.end());
        return b;
    };
    // A control packet: type 7 in byte 0, the kind written from byte 1 on, as lacze_fuzz builds
    // its own.
    auto sterowanie = [](std::int32_t rodzaj) {
        TPakietSieci p;
        p.Bajty[0] = 7;
        p.UstawLiczbe(1, rodzaj);
        return Bajty(p.Bajty.begin(), p.Bajty.end());
    };
    // One packet a frame; empty packets (type 0, ignored) give the other side frames to answer.
    const Bajty pauza = pakiet(0);
    // The other side's part of the start exchange, in the order lacze_fuzz itself uses: handshake,
    // ready, refresh, hero, then play. First byte 0 means our game hosts and takes one packet a
    // frame, so each pause is one frame.
    zapisz("lacze_fuzz", "gospodarz",
           z(0, razem({powitanie, pauza, pakiet(12), pauza, pauza, sterowanie(kRodzajOdswiez), pauza, pauza,
                       hunter, pauza, pauza, gra})));
    // Bit 0 makes our game the client, so the stream has to bring the host's table, types 8 to 11,
    // before the refresh request.
    zapisz("lacze_fuzz", "klient",
           z(1, razem({powitanie, pauza, pakiet(8), pakiet(9), pakiet(10), pakiet(11), pauza, pauza,
                       sterowanie(kRodzajProsbaOdswiezenia), pauza, pauza, hunter, pauza, pauza, gra})));
    // Bit 1 lets the target make the exchange itself, so play packets are enough.
    zapisz("lacze_fuzz", "gra", z(2, gra));
    // 3 | 4 is 7: client, exchange made by the target, and (7 >> 2) & 3 = 1, which gives two
    // packets a frame.
    zapisz("lacze_fuzz", "gra-klient", z(3 | 4, gra));
    // Bits of protokol_fuzz: 1 client, 2 a transition under way, 4 game started, 8 an opponent
    // set, 16 a challenge sent. The last seed, 28, is thus a host in the middle of a duel.
    zapisz("protokol_fuzz", "gra", z(4 | 2, razem({hunter, gra})));
    zapisz("protokol_fuzz", "start-klienta", z(1 | 2, razem({pakiet(8), pakiet(11), hunter})));
    zapisz("protokol_fuzz", "pojedynek", z(4 | 8 | 16, razem({hunter, pakiet(14), pakiet(2)})));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_korpus <forged game folder> <corpus folder>\n");
        return 2;
    }
    dane = argv[1];
    korpus = argv[2];
    ::setenv("MORVANE_FUZZ_DATA", argv[1], 1);
    obrazy();
    teksty();
    swiat();
    ustawienia();
    czat();
    // Starts the game, which reads MORVANE_FUZZ_DATA once, so the variable must be set by now. It
    // also leaves the role and packet delivery changed, so it runs last.
    zGry();
    return 0;
}
