/*
 * Checks the world map file in both directions and the lookups that run on a loaded map: blocked
 * cells, transporter exits, the camera, pixel-to-cell conversion and region numbers. A hand-built
 * byte image goes through the reader into the shared globals Mapa, Klasy and NaglowekMapy, and the
 * writer must turn a world back into the same bytes. Tests on those globals use a fixture that
 * resets the whole state before and after, while the camera and region tests work on a map of
 * their own. The transporter tests also need Wyjscia counted after the triggers are placed,
 * because that count sets the range of the draw.
 */
#include "world/mapa.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "characters/postac.h"
#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "scenariusz/folder_tymczasowy.h"
#include "shell/lacza.h"

namespace {

namespace fs = std::filesystem;

// Offsets of the blocks inside the file, written out by hand so that the reader is checked
// against the layout and not against itself.
constexpr std::size_t kGrunty = 4;
// Each byte layer takes 2 * 65,536 = 131,072 bytes, so this block starts at 4 + 131,072.
constexpr std::size_t kNadGrunty = 131'076;
constexpr std::size_t kObiekty = 262'148;
constexpr std::size_t kWyzwalacze = 393'220;
// Triggers take two bytes per cell, so their block is 262,144 bytes long: 393,220 + 262,144 =
// 655,364.
constexpr std::size_t kKlasy = 655'364;

// Cell index in file order: map first, then row, then column. Komorka(1, 2, 3) is 65,536 + 512 + 3
// = 66,051. The trigger block needs this index doubled.
std::size_t Komorka(int mapa, int wiersz, int kolumna) {
    return static_cast<std::size_t>(mapa * 65'536 + wiersz * 256 + kolumna);
}

// A valid file with a few marked cells and one class record.
std::vector<std::uint8_t> PlikWzorcowy() {
    // The class block holds 256 records of 42 bytes: 655,364 + 10,752 = 666,116, the shortest
    // length the reader accepts.
    std::vector<std::uint8_t> b(666'116, 0);
    b[0] = 'M';
    b[1] = 'A';
    b[2] = 'P';
    b[3] = 103;
    b[kGrunty + Komorka(1, 2, 3)] = 16;
    b[kGrunty + Komorka(0, 255, 255)] = 45;
    b[kNadGrunty + Komorka(0, 0, 1)] = 0xA7;
    b[kObiekty + Komorka(1, 255, 0)] = 200;
    // A trigger word is stored low byte first, with the kind in the low byte and the parameter in
    // the high one. Here 84 and 1 make 1 * 256 + 84 = 340.
    b[kWyzwalacze + 2 * Komorka(0, 0, 0)] = 84;
    b[kWyzwalacze + 2 * Komorka(0, 0, 0) + 1] = 1;
    b[kWyzwalacze + 2 * Komorka(1, 100, 7)] = 83;
    b[kWyzwalacze + 2 * Komorka(1, 100, 7) + 1] = 250;
    // Record 3 of the class block, 126 bytes in. Its neighbours stay zero, so a wrong record
    // length shows up as a misplaced or missing name.
    const std::size_t k = kKlasy + 3 * 42;
    const char nazwa[] = "RYCERZ";
    // The name is stored as a length byte followed by its characters; the copy below leaves out
    // the terminating zero of the literal.
    b[k] = 6;
    std::copy(nazwa, nazwa + 6, b.begin() + static_cast<std::ptrdiff_t>(k + 1));
    b[k + 16] = 11;
    b[k + 20] = 99;
    // The value 3 must answer true for both settings of the flag in MaCzar. The 2 at offset 40
    // must do so for true only in MaPrzedmiot.
    b[k + 21] = 3;
    b[k + 40] = 2;
    b[k + 41] = 5;
    return b;
}

class MapaTest : public ::testing::Test {
  protected:
    // The reader fills globals that outlive a test, so they are reset on both sides of it.
    void SetUp() override { ResetujCalyStan(Lacza::Puste); }
    void TearDown() override { ResetujCalyStan(Lacza::Puste); }

    std::string Zapisz(const std::vector<std::uint8_t>& bajty) {
        const std::string sciezka = (katalog_ / "World.map").string();
        EXPECT_TRUE(WriteFileAtomically(sciezka, bajty));
        return sciezka;
    }

    FolderTymczasowy katalog_{"mapa_test"};
};

// --- the reader -------------------------------------------------------------------------------

struct PrzypadekPliku {
    const char* nazwa;
    bool jestPlik;
    std::vector<std::uint8_t> bajty;
    // 0 means loaded, 1 no file, 2 a wrong header and 10 a file that is too short.
    std::uint8_t kod;
    const char* tekst; // the Error.log line, "" when the file loads
};

// Cuts the copy short or pads it with zeros, depending on the length asked for.
std::vector<std::uint8_t> Z(std::vector<std::uint8_t> b, std::size_t dlugosc) {
    b.resize(dlugosc);
    return b;
}
std::vector<std::uint8_t> ZWersja(std::uint8_t v) {
    auto b = PlikWzorcowy();
    b[3] = v;
    return b;
}
// Needs at least four characters. The letter g is byte 103, so "MAQg" keeps the right version and
// fails on the letters alone.
std::vector<std::uint8_t> ZNaglowkiem(const char* naglowek) {
    auto b = PlikWzorcowy();
    std::copy(naglowek, naglowek + 4, b.begin());
    return b;
}

// The header is judged before the length: 100 bytes with version 7 give code 2, not 10. With fewer
// than four bytes there is no full header to judge, so the result is 10. Extra bytes at the end
// are accepted.
TEST_F(MapaTest, FileCasesGiveTheirCodeAndLeaveTheWorldAloneOnError) {
    const std::vector<PrzypadekPliku> przypadki = {
        {"missing", false, {}, 1, "Brak pliku mapy! (World.map)"},
        {"version 103", true, PlikWzorcowy(), 0, ""},
        {"trailing bytes", true, Z(PlikWzorcowy(), 666'116 + 1'000), 0, ""},
        {"version 5", true, ZWersja(5), 2, "Zła wersja pliku mapy! (0.05)"},
        {"version 102", true, ZWersja(102), 2, "Zła wersja pliku mapy! (1.02)"},
        {"version 255", true, ZWersja(255), 2, "Zła wersja pliku mapy! (2.55)"},
        {"magic MAQ", true, ZNaglowkiem("MAQg"), 2, "Zła wersja pliku mapy! (1.03)"},
        {"lower-case magic", true, ZNaglowkiem("mapg"), 2, "Zła wersja pliku mapy! (1.03)"},
        {"bad header, short file", true, Z(ZWersja(7), 100), 2, "Zła wersja pliku mapy! (0.07)"},
        {"empty", true, {}, 10, "Uszkodzony plik mapy! (World.map)"},
        {"three bytes", true, Z(PlikWzorcowy(), 3), 10, "Uszkodzony plik mapy! (World.map)"},
        {"header only", true, Z(PlikWzorcowy(), 4), 10, "Uszkodzony plik mapy! (World.map)"},
        {"inside the ground", true, Z(PlikWzorcowy(), 70'000), 10, "Uszkodzony plik mapy! (World.map)"},
        {"inside the triggers", true, Z(PlikWzorcowy(), 400'001), 10, "Uszkodzony plik mapy! (World.map)"},
        {"one byte short", true, Z(PlikWzorcowy(), 666'115), 10, "Uszkodzony plik mapy! (World.map)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ResetujCalyStan(Lacza::Puste);
        // A mark that a failed read must not touch.
        Mapa.Grunty[0][5][5] = 77;
        // The sample file holds zeros at both marks, so a successful load must replace 77 and 42
        // with 0.
        Klasy[9].Zloto = 42;
        const std::string sciezka = (katalog_ / "World.map").string();
        // The cases share one file name, so a leftover from the previous case could otherwise
        // answer for a missing file.
        fs::remove(sciezka);
        if (p.jestPlik) Zapisz(p.bajty);

        const TWynikMapy wynik = CzytajWorldMap(sciezka);

        EXPECT_EQ(wynik.Kod, p.kod);
        // The version in the message comes from the global header, so the reader must store those
        // bytes even when it rejects them. Version 5 prints as 0.05.
        EXPECT_EQ(TekstBleduMapy(wynik.Kod, NaglowekMapy[3]), p.tekst);
        if (p.kod == 0) {
            EXPECT_EQ(Mapa.Grunty[0][5][5], 0);
            EXPECT_EQ(Klasy[9].Zloto, 0);
        } else {
            EXPECT_EQ(Mapa.Grunty[0][5][5], 77);
            EXPECT_EQ(Klasy[9].Zloto, 42);
        }
    }
}

TEST_F(MapaTest, BlocksLandInTheirLayersAndClasses) {
    const auto wynik = CzytajWorldMap(Zapisz(PlikWzorcowy()));
    ASSERT_EQ(wynik.Kod, 0);
    EXPECT_EQ(NaglowekMapy, (std::array<std::uint8_t, 4>{'M', 'A', 'P', 103}));
    EXPECT_EQ(Mapa.Grunty[1][2][3], 16);
    EXPECT_EQ(Mapa.Grunty[0][255][255], 45);
    // The same row and column as the marked cell on map 1; a reader that mixed up the maps would
    // put 16 here.
    EXPECT_EQ(Mapa.Grunty[0][2][3], 0);
    EXPECT_EQ(Mapa.NadGrunty[0][0][1], 0xA7);
    EXPECT_EQ(Mapa.Obiekty[1][255][0], 200);
    EXPECT_EQ(Mapa.OpisStartu(), SlowoWyzwalacza(84, 1));
    EXPECT_EQ(Mapa.Wyzwalacz(1, 100, 7), 250 * 256 + 83);
    EXPECT_EQ(RodzajWyzwalacza(Mapa.Wyzwalacz(1, 100, 7)), 83);
    EXPECT_EQ(ParametrWyzwalacza(Mapa.Wyzwalacz(1, 100, 7)), 250);
    // The first cell is blocked by its ground (16) with no object on it, the second by its object
    // (200) on ground 0.
    EXPECT_TRUE(Mapa.Zablokowane(1, 2, 3));
    EXPECT_TRUE(Mapa.Zablokowane(1, 255, 0));
    EXPECT_FALSE(Mapa.Zablokowane(0, 2, 3));
    EXPECT_EQ(Klasy[3].Nazwa, "RYCERZ");
    EXPECT_EQ(Klasy[3].Ofensywa, 11);
    EXPECT_EQ(Klasy[3].Zloto, 99);
    EXPECT_TRUE(Klasy[3].MaCzar(0, false));
    EXPECT_TRUE(Klasy[3].MaCzar(0, true));
    EXPECT_TRUE(Klasy[3].MaPrzedmiot(9, true));
    EXPECT_FALSE(Klasy[3].MaPrzedmiot(9, false));
    EXPECT_EQ(Klasy[3].Efekt, 5);
    EXPECT_EQ(Klasy[4].Nazwa, "");
}

TEST_F(MapaTest, WriterIsTheExactInverseOfTheReader) {
    // Bytes -> world -> bytes.
    const auto wzor = PlikWzorcowy();
    auto mapa = std::make_unique<TMapa>();
    auto klasy = std::make_unique<TKlasy>();
    ASSERT_EQ(CzytajWorldMap(wzor, *mapa, *klasy).Kod, 0);
    // Comparing the whole image also covers the header and the unused bytes, which must come out
    // as zeros.
    EXPECT_EQ(WorldMapBajty(*mapa, *klasy), wzor);

    // World -> file -> world, over a busy map.
    RandSeed(7);
    for (int m = 0; m < 2; ++m)
        for (int w = 0; w < 256; ++w)
            for (int k = 0; k < 256; ++k) {
                // The random values span the full range of each layer, so a narrowed or
                // sign-extended byte would show. The fixed seed keeps a failure repeatable.
                mapa->Grunty[m][w][k] = static_cast<std::uint8_t>(Random(256));
                mapa->NadGrunty[m][w][k] = static_cast<std::uint8_t>(Random(256));
                mapa->Obiekty[m][w][k] = static_cast<std::uint8_t>(Random(256));
                mapa->Wyzwalacze[m][w][k] = static_cast<std::uint16_t>(Random(65'536));
            }
    (*klasy)[255].Nazwa = "DEMON PIEKLA";
    (*klasy)[255].Czary[9] = 2;
    const std::string sciezka = (katalog_ / "World.map").string();
    ASSERT_TRUE(ZapiszWorldMap(sciezka, *mapa, *klasy));
    EXPECT_EQ(fs::file_size(sciezka), kRozmiarWorldMap);
    // This overload loads into the globals, leaving the local map and classes as the reference for
    // the comparisons below.
    ASSERT_EQ(CzytajWorldMap(sciezka).Kod, 0);
    EXPECT_EQ(Mapa.Grunty, mapa->Grunty);
    EXPECT_EQ(Mapa.NadGrunty, mapa->NadGrunty);
    EXPECT_EQ(Mapa.Obiekty, mapa->Obiekty);
    EXPECT_EQ(Mapa.Wyzwalacze, mapa->Wyzwalacze);
    for (std::size_t i = 0; i < 256; ++i)
        EXPECT_EQ(Klasy[i].ToBytes(), (*klasy)[i].ToBytes()) << i;
    // Deterministic: the same world gives the same bytes.
    EXPECT_EQ(WorldMapBajty(*mapa, *klasy), WorldMapBajty(Mapa, Klasy));
}

TEST(TekstBleduMapyTest, OnlyTheWorldFileCodesHaveAText) {
    EXPECT_EQ(TekstBleduMapy(2, 0), "Zła wersja pliku mapy! (0.00)");
    EXPECT_EQ(TekstBleduMapy(2, 110), "Zła wersja pliku mapy! (1.10)");
    EXPECT_EQ(TekstBleduMapy(0, 0), "");
    EXPECT_EQ(TekstBleduMapy(3, 0), "");
}

// --- transporters -----------------------------------------------------------------------------

class TransporterTest : public MapaTest {
  protected:
    void SetUp() override {
        // Must run first: it resets the state and would wipe triggers placed before it.
        MapaTest::SetUp();
        // Four exits of transporter 5 in scan order, two on each map, among decoys.
        Mapa.Wyzwalacze[0][10][20] = SlowoWyzwalacza(83, 5);
        // This decoy has the right kind but another number, the next one the right number but
        // another kind. Both halves of the word must match.
        Mapa.Wyzwalacze[0][10][21] = SlowoWyzwalacza(83, 6);
        Mapa.Wyzwalacze[0][11][0] = SlowoWyzwalacza(84, 5);
        Mapa.Wyzwalacze[0][200][3] = SlowoWyzwalacza(83, 5);
        Mapa.Wyzwalacze[1][0][0] = SlowoWyzwalacza(83, 5);
        Mapa.Wyzwalacze[1][255][255] = SlowoWyzwalacza(83, 5);
        Wyjscia = PoliczWyjscia(Mapa);
    }

    // The hero stands in row 7, column 3.
    static constexpr float kBohaterX = 3 * 49 + 48.9f;
    // Exactly on the top edge of row 7 (343 / 49), while X is 195.9, just short of column 4. Both
    // must round down.
    static constexpr float kBohaterY = 7 * 49 + 0.0f;
};

TEST_F(TransporterTest, ExitsAreCountedPerTransporterOverBothMaps) {
    EXPECT_EQ(Wyjscia[5], 4);
    EXPECT_EQ(Wyjscia[6], 1);
    EXPECT_EQ(Wyjscia[0], 0);
}

TEST_F(TransporterTest, EveryDrawPicksTheMatchingExitInScanOrder) {
    struct Oczekiwane {
        int los;
        std::uint16_t pole;
        std::uint8_t mapa;
    };
    const Oczekiwane przypadki[] = {
        {0, 10 * 256 + 20, 0}, {1, 200 * 256 + 3, 0}, {2, 0, 1}, {3, 255 * 256 + 255, 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.los);
        // Starts on the other map, so the check below proves that the jump switches maps.
        AktywnaMapa = static_cast<std::uint8_t>(1 - p.mapa);
        int zakres = -1;
        const auto pole = Mapa.Transporter(5, kBohaterX, kBohaterY, [&](int n) {
            zakres = n;
            return p.los;
        });
        EXPECT_EQ(zakres, 4); // one draw over all exits of both maps
        EXPECT_EQ(pole, p.pole);
        EXPECT_EQ(AktywnaMapa, p.mapa);
    }
}

TEST_F(TransporterTest, WithoutAnExitTheHeroStaysWhereHeIs) {
    Postacie[kBohater].X = 200 * 49 + 1.0f;
    Postacie[kBohater].Y = 100 * 49 + 48.0f;
    AktywnaMapa = 1;
    // Without a position the call takes the hero's own: 9,801 / 49 gives column 200 and 4,948 / 49
    // gives row 100.
    EXPECT_EQ(Mapa.Transporter(7), 100 * 256 + 200); // the own hero's cell
    EXPECT_EQ(AktywnaMapa, 1);
    bool losowano = false;
    const auto pole = Mapa.Transporter(7, kBohaterX, kBohaterY, [&](int) {
        losowano = true;
        return 0;
    });
    EXPECT_EQ(pole, 7 * 256 + 3);
    EXPECT_EQ(AktywnaMapa, 1);
    // With a count of zero the generator is not called, so the random sequence does not move on.
    EXPECT_FALSE(losowano);
}

TEST_F(TransporterTest, StaleCountsFallBackToTheHerosCell) {
    Wyjscia[5] = 9;
    AktywnaMapa = 0;
    // The draw of 8 asks for a ninth exit where the scan finds four, so the result is the hero's
    // cell and the map stays as it was.
    EXPECT_EQ(Mapa.Transporter(5, kBohaterX, kBohaterY, [](int n) { return n - 1; }), 7 * 256 + 3);
    EXPECT_EQ(AktywnaMapa, 0);
}

TEST_F(TransporterTest, TheOrdinaryGeneratorReachesEveryExit) {
    RandSeed(1234);
    std::set<std::uint16_t> trafione;
    for (int i = 0; i < 200; ++i)
        trafione.insert(Mapa.Transporter(5));
    // Set equality also rejects a cell that is no exit. With 200 draws over four exits, missing
    // one is practically impossible.
    EXPECT_EQ(trafione, (std::set<std::uint16_t>{10 * 256 + 20, 200 * 256 + 3, 0, 255 * 256 + 255}));
}

// --- camera, cells, regions -------------------------------------------------------------------

TEST(KameraTest, FarCornerAndClamping) {
    auto mapa = std::make_unique<TMapa>();
    mapa->X = 11'904;
    mapa->Y = 12'133;
    // 11,904 / 49 is 242.9 and 12,133 / 49 is 247.6; the fraction is dropped.
    EXPECT_EQ(mapa->ScX(), 242);
    EXPECT_EQ(mapa->ScY(), 247);

    mapa->UstawKamere(12'543.9f, 12'543.9f);
    EXPECT_EQ(mapa->X, 11'904);
    EXPECT_EQ(mapa->Y, 12'133);
    mapa->UstawKamere(100.0f, 100.0f);
    EXPECT_EQ(mapa->X, 0);
    EXPECT_EQ(mapa->Y, 0);
    // Halves round to the even neighbour.
    mapa->UstawKamere(1000.5f, 500.5f);
    // The position is rounded before the offset comes off: 1000.5 becomes 1000, less 320 is 680,
    // and 500.5 becomes 500, less 215 is 285. Subtracting first would give 285.5 and then 286.
    EXPECT_EQ(mapa->X, 680);
    EXPECT_EQ(mapa->Y, 285);
    mapa->UstawKamere(1001.5f, 501.5f);
    EXPECT_EQ(mapa->X, 682);
    EXPECT_EQ(mapa->Y, 287);
    mapa->Reset();
    EXPECT_EQ(mapa->X, 0);
    EXPECT_EQ(mapa->ScY(), 0);
}

TEST(PoleTest, PixelsToCells) {
    EXPECT_EQ(KomorkaPiksela(48.999f), 0);
    EXPECT_EQ(KomorkaPiksela(49.0f), 1);
    EXPECT_EQ(KomorkaPiksela(-30.0f), 0); // truncation towards zero
    EXPECT_EQ(KomorkaPiksela(12'543.99f), 255);
    // The row goes in the high byte and the column in the low one: 250 * 256 + 3 = 64,003.
    EXPECT_EQ(PolePunktu(3 * 49 + 24.0f, 250 * 49 + 25.0f), 250 * 256 + 3);
    EXPECT_EQ(WierszPola(SpakujPole(250, 3)), 250);
    EXPECT_EQ(KolumnaPola(SpakujPole(250, 3)), 3);
}

TEST(KrainaTest, GroundTable) {
    // Runs through every byte value, so a ground outside the table must give 0.
    for (int g = 0; g < 256; ++g) {
        std::uint8_t oczekiwana = 0;
        switch (g) {
        case 1:
            oczekiwana = 27;
            break;
        case 6:
            oczekiwana = 28;
            break;
        case 11:
            oczekiwana = 29;
            break;
        case 4:
            oczekiwana = 30;
            break;
        case 10:
        case 12:
        case 18:
            oczekiwana = 31;
            break;
        case 3:
            oczekiwana = 32;
            break;
        default:
            break;
        }
        EXPECT_EQ(KrainaGruntu(static_cast<std::uint8_t>(g)), oczekiwana) << g;
    }
}

TEST(KrainaTest, MarkersAndEntrances) {
    EXPECT_EQ(KrainaZnacznika(0, 3), 27);
    // Ground 1 alone would give 27, so the marker's own number wins here. From 6 on the ground
    // decides.
    EXPECT_EQ(KrainaZnacznika(5, 1), 32);
    EXPECT_EQ(KrainaZnacznika(6, 1), 27);
    EXPECT_EQ(KrainaZnacznika(6, 5), 0); // the ground names no region
    EXPECT_EQ(KrainaZnacznika(255, 18), 31);

    EXPECT_EQ(KrainaWejscia(84, 0), 27);
    EXPECT_EQ(KrainaWejscia(89, 0), 32);
    EXPECT_EQ(KrainaWejscia(90, 11), 29);
    // Kind 90 is still an entrance when its ground names no region, so the result holds 0. Kinds
    // 83 and 91, just outside the range, give no value.
    EXPECT_EQ(KrainaWejscia(90, 5), std::optional<std::uint8_t>(0));
    EXPECT_EQ(KrainaWejscia(83, 1), std::nullopt);
    EXPECT_EQ(KrainaWejscia(91, 1), std::nullopt);

    auto mapa = std::make_unique<TMapa>();
    mapa->Grunty[1][9][9] = 12;
    EXPECT_EQ(mapa->KrainaPola(1, 9, 9), 31);
    EXPECT_EQ(mapa->KrainaPola(0, 9, 9), 0);
}

} // namespace
