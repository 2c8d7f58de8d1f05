/*
 * Checks saved games from the hero in memory to the slot file and back. HDDWrite gathers the
 * global state into the shared record Zapis and writes it encoded; CzytajSloty decodes the files
 * into Sloty, and ZaladujSlot puts one of those records back into the game, so a load needs a
 * CzytajSloty after the save. The tests also cover damaged files, the client's partial save,
 * background writing, a process killed while saving and the experience lost by leaving a fight.
 * Hero, counters and record are globals, which is why the fixture resets them around each test.
 */
#include "persistence/zapis.h"
#include "persistence/zapis_w_tle.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "scenariusz/folder_tymczasowy.h"
#include "shell/lacza.h"
#include "world/mapa.h"

namespace {

namespace fs = std::filesystem;
using Bajty = std::vector<std::uint8_t>;

class ZapisTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetAll();
        // The links stand in for the quest and world code. They are set after the reset, so that
        // it cannot undo them, and they capture this, so they are valid only while the fixture
        // lives.
        auto& l = StanZapisu.Lacza;
        l.KupioneDodatki = [this] { return dodatki; };
        l.UstawKupioneDodatki = [this](std::uint8_t d) { wczytaneDodatki = d; };
        // Leaves two recognisable values in the record, activity 2 for quest 5 and 7 in its goal
        // counter 3. Other tests look for these to tell whether the quests were saved, and the
        // loading link below reads the same two back.
        l.ZapiszZadania = [this](TRekordZapisu& r) {
            ++zapisaneZadania;
            r.UstawAktywnosc(5, 2);
            r.UstawZCelI(3, 5, 7);
        };
        l.WczytajZadania = [this](const TRekordZapisu& r) {
            wczytanaAktywnosc = r.Aktywnosc(5);
            wczytanyCel = r.ZCelI(3, 5);
        };
        l.ResetSwiata = [this] { ++resetySwiata; };
        l.PrzerwijCele = [this] { ++przerwaneCele; };
        l.ZglosZadania = [this] { ++zgloszenia; };
    }
    void TearDown() override { ResetAll(); }
    // Runs before and after each test, so no test depends on what an earlier one left in the
    // globals. The fixed seed makes the game's random sequence repeatable.
    static void ResetAll() {
        ResetujCalyStan();
        RandSeed(1234);
    }

    // A hero with a different value in every saved field.
    static TPostac& PrzygotujBohatera(const std::string& imie = "ZBYSZKO") {
        // This is the shared hero, not a copy: a second call changes the object that an earlier
        // reference points to. A test that needs the old values must copy them first.
        TPostac& h = Postacie[kBohater];
        h.Imie = imie;
        h.Poziom = 42;
        // Works from the level, so it has to follow the line that sets it.
        h.LiczAwans();
        h.Doswiadczenie = 0x01020304;
        h.Bron = 11;
        h.BronMax = 12;
        h.Zbroja = 13;
        h.ZbrojaMax = 14;
        // A negative amount shows that the sign survives: -2 is stored as FE FF FF FF.
        h.Zloto = -2;
        h.Szybkosc = 3;
        h.Specjalizacja = true;
        for (std::size_t i = 0; i < 10; ++i) {
            h.Przedmioty[i] = static_cast<std::uint8_t>(100 + i);
            h.Czary[i] = static_cast<std::uint8_t>(200 + i);
        }
        h.MacierzX = 77;
        h.MacierzY = 88;
        h.MacierzK = 4;
        h.Klasa = 4;
        h.Ofensywa = 21;
        h.Defensywa = 22;
        h.Kondycja = 23;
        h.Umysl = 24;
        return h;
    }

    std::string Sciezka(int n = 1) const { return SciezkaSlotu(folder_, n); }
    // A missing file gives an empty vector, so a size check fails plainly instead of the read
    // stopping the test.
    Bajty Plik(int n = 1) const { return ReadFileBytes(Sciezka(n)).value_or(Bajty{}); }
    // Puts raw bytes in place of a slot without going through the encoder, so damaged images can
    // be stored. A failed ASSERT leaves only this helper, not the test that called it.
    void Zapisz(const Bajty& b, int n = 1) const {
        fs::create_directories(folder_ + "ZapisGry");
        ASSERT_TRUE(WriteFileAtomically(Sciezka(n), b));
    }

    FolderTymczasowy tymczasowy_{"zapis"};
    // Built from the member above, so it must be declared after it. The closing slash is needed
    // because paths are made by plain joining, as in folder_ + "ZapisGry".
    std::string folder_ = tymczasowy_.Sciezka().string() + "/";
    std::uint8_t dodatki = 0;
    // -1 cannot come from a stored byte, so it shows that the loading link was never called. The
    // same holds for the two values set by the quest link.
    int wczytaneDodatki = -1;
    int zapisaneZadania = 0;
    int wczytanaAktywnosc = -1;
    int wczytanyCel = -1;
    int resetySwiata = 0;
    int przerwaneCele = 0;
    int zgloszenia = 0;
};

// --- the record and the file format ------------------------------------------------------------

TEST_F(ZapisTest, RecordKeepsEveryFieldAtItsOffset) {
    const TPostac& h = PrzygotujBohatera();
    NumerPrzygody = 9999;
    Pokonani[7] = 0x0102;
    Wiedza[7] = 33;
    // The array holds only the counters that have no other owner, so its index is the counter
    // number less the first free one.
    StanZapisu.InneLiczniki[255 - kPierwszyWolnyLicznik] = 0xBEEF;
    dodatki = FlagiZapisu::MagicznyPlecak | FlagiZapisu::SzostyZmysl;
    AktywnaMapa = 1;
    Kraina = 31;
    ASSERT_TRUE(HDDWrite(h, 1, folder_));

    struct Pole {
        std::size_t offset;
        Bajty bajty;
    };
    // Multi-byte values are stored low byte first, so 9999, which is 0x270F, appears as 0F 27.
    // Counters take two bytes each from offset 1341: counter 7 starts at 1355, and counter 255
    // ends the record at 1853 bytes.
    const Pole pola[] = {
        {0, {3}},
        {1, {7, 'Z', 'B', 'Y', 'S', 'Z', 'K', 'O', 0}},
        {17, {42}},
        {18, {0x04, 0x03, 0x02, 0x01}},
        {22, {11, 12, 13, 14}},
        {26, {0xFE, 0xFF, 0xFF, 0xFF}},
        {30, {3, 1}},
        {32, {0x80 | 0x04 | 0x10}},
        {33, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109}},
        {43, {200, 201, 202, 203, 204, 205, 206, 207, 208, 209}},
        {53, {77, 88, 4, 31, 21, 22, 23, 24}},
        {61 + 5, {2}},                  // activity of quest 5
        {317 + 2 * 256 + 5, {7}},       // goal counter 3 of quest 5
        {1341, {0x0F, 0x27}},           // counter 0: adventure 9999
        {1341 + 2 * 7, {0x02, 0x01}},   // counter 7: kills of class 7
        {1341 + 2 * 37, {33, 0}},       // counter 37: knowledge of class 7
        {1341 + 2 * 255, {0xEF, 0xBE}}, // counter 255, held as it was
    };
    // HDDWrite leaves the record it saved in Zapis, so the bytes are compared there, before any
    // encoding.
    for (const auto& p : pola) {
        for (std::size_t i = 0; i < p.bajty.size(); ++i) {
            EXPECT_EQ(Zapis.Bajty[p.offset + i], p.bajty[i]) << "offset " << p.offset + i;
        }
    }
    EXPECT_EQ(zapisaneZadania, 1);
    // Each of the 1853 record bytes becomes a 16-bit word and the record is stored twice: 1853 * 2
    // * 2 = 7412.
    EXPECT_EQ(Plik().size(), 7412u);
}

// The scrambling is part of the file format: these values may never change.
TEST(PlikSlotu, DataBitsAndKeysAreFixed) {
    EXPECT_EQ(PlikSlotu::Klucz[0], 0xA7);
    EXPECT_EQ(PlikSlotu::Klucz[1], 0x44);
    EXPECT_EQ(PlikSlotu::Klucz[256], 0xA7); // the key cycles through all 256 values
    EXPECT_EQ(PlikSlotu::RozlozBajt(0x03), 0x2004);
    EXPECT_EQ(PlikSlotu::RozlozBajt(0xA4), 0x0112);
    // Setting all filler bits must not change the byte that comes back, which proves for every
    // value that data and filler use separate bits of the word.
    for (int b = 0; b < 256; ++b) {
        const auto bajt = static_cast<std::uint8_t>(b);
        EXPECT_EQ(PlikSlotu::ZbierzBajt(PlikSlotu::RozlozBajt(bajt) | PlikSlotu::MaskaWypelnienia), bajt);
    }

    TRekordZapisu r;
    r.UstawBajt(0, 3);
    TWypelniacz w(99);
    const TPlikSlotu plik = ZakodujSlot(r, w);
    // Joins word nr from its two file bytes, low byte first. The second copy starts at word 1853,
    // where the tag 3 is stored as 3 xor 0xA7 = 0xA4, hence the 0x0112 also checked above.
    const auto slowo = [&](std::size_t nr) {
        return static_cast<std::uint16_t>(plik[2 * nr] | plik[2 * nr + 1] << 8);
    };
    EXPECT_EQ(slowo(0) & PlikSlotu::MaskaDanych, 0x2004);    // the tag, plain
    EXPECT_EQ(slowo(1853) & PlikSlotu::MaskaDanych, 0x0112); // 3 xor 0xA7
}

TEST(PlikSlotu, FillerChangesEveryTimeButNeverTheData) {
    TRekordZapisu r;
    for (std::size_t j = 0; j < r.Bajty.size(); ++j)
        r.Bajty[j] = static_cast<std::uint8_t>(j * 7);
    // Both images take filler from the same generator, which has moved on by the second call. Two
    // generators with the same seed would not test the difference.
    TWypelniacz w(5);
    const TPlikSlotu a = ZakodujSlot(r, w);
    const TPlikSlotu b = ZakodujSlot(r, w);
    EXPECT_NE(a, b);
    for (const auto* plik : {&a, &b}) {
        TRekordZapisu odczyt;
        EXPECT_TRUE(DekodujSlot(*plik, odczyt));
        EXPECT_EQ(odczyt, r);
    }
}

// --- reading slot files --------------------------------------------------------------------------

struct PrzypadekPliku {
    const char* nazwa;
    // Also called when brakPliku is set, but its result is then dropped and the file is removed.
    std::function<void(Bajty&)> zmiana; // applied to a valid slot image
    bool brakPliku;
    bool bohater; // the slot still holds the hero
};

// ZapisTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CzytanieSlotu : public ZapisTest, public ::testing::WithParamInterface<PrzypadekPliku> {};

TEST_P(CzytanieSlotu, DamagedOrForeignFilesAreEmpty) {
    const auto& p = GetParam();
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera(), 1, folder_));
    Bajty plik = Plik();
    p.zmiana(plik);
    if (p.brakPliku) {
        fs::remove(Sciezka());
    } else {
        Zapisz(plik);
    }

    CzytajSloty(folder_);
    const TRekordZapisu& slot = Sloty[0];
    EXPECT_EQ(!slot.Pusty(), p.bohater);
    EXPECT_EQ(slot.Imie(), p.bohater ? "ZBYSZKO" : "PUSTY SLOT!");
    if (p.bohater) {
        // Zapis still holds the record HDDWrite built, so an accepted file has to match it in full
        // and not just in the name.
        EXPECT_EQ(slot, Zapis);
    }
    for (std::size_t n = 1; n < 6; ++n)
        EXPECT_TRUE(Sloty[n].Pusty());
}

// Flips all eight bits, data and filler alike. File byte i belongs to record byte i / 2 within its
// block, so index 5 damages record byte 2, the first letter of the name.
Bajty& Odwroc(Bajty& b, std::size_t i) {
    b[i] = static_cast<std::uint8_t>(~b[i]);
    return b;
}

// The image of a record with another tag, correctly encoded.
void InnyZnacznik(Bajty& b) {
    TRekordZapisu r;
    ASSERT_TRUE(DekodujSlot(b, r));
    // The record is encoded afresh, so both copies agree and the tag is the only thing left to
    // reject it by.
    r.UstawBajt(UkladZapisu::Znacznik, 4);
    TWypelniacz w(1);
    const TPlikSlotu nowy = ZakodujSlot(r, w);
    b.assign(nowy.begin(), nowy.end());
}

// The two copies guard each other, so changed data in either block rejects the slot, while a
// filler bit does not matter. Flipping 0x01 in byte 200 hits filler; flipping 0x20 in byte 201
// hits bit 13 of the same word, which carries data. The names become part of the test names, so
// they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pliki, CzytanieSlotu,
    ::testing::Values(
        PrzypadekPliku{"Whole", [](Bajty&) {}, false, true},
        PrzypadekPliku{"TrailingBytesIgnored", [](Bajty& b) { b.push_back(0x55); }, false, true},
        PrzypadekPliku{"FillerBitChanged", [](Bajty& b) { b[200] ^= 0x01; }, false, true},
        PrzypadekPliku{"TagByteFirstBlock", [](Bajty& b) { Odwroc(b, 0); }, false, false},
        PrzypadekPliku{"NameByteFirstBlock", [](Bajty& b) { Odwroc(b, 5); }, false, false},
        PrzypadekPliku{"LastByteFirstBlock", [](Bajty& b) { Odwroc(b, 3705); }, false, false},
        PrzypadekPliku{"FirstByteSecondBlock", [](Bajty& b) { Odwroc(b, 3706); }, false, false},
        PrzypadekPliku{"CounterSecondBlock", [](Bajty& b) { Odwroc(b, 3706 + 2 * 1400); }, false, false},
        PrzypadekPliku{"LastByteSecondBlock", [](Bajty& b) { Odwroc(b, 7411); }, false, false},
        PrzypadekPliku{"OneDataBit", [](Bajty& b) { b[2 * 100 + 1] ^= 0x20; }, false, false},
        PrzypadekPliku{"OneByteShort", [](Bajty& b) { b.pop_back(); }, false, false},
        PrzypadekPliku{"EmptyFile", [](Bajty& b) { b.clear(); }, false, false},
        PrzypadekPliku{"Tag4", InnyZnacznik, false, false},
        PrzypadekPliku{"Foreign",
                       [](Bajty& b) {
                           // The length stays right, so this image has to be turned down for its
                           // contents.
                           for (std::size_t i = 0; i < b.size(); ++i)
                               b[i] = static_cast<std::uint8_t>(i * 31);
                       },
                       false, false},
        PrzypadekPliku{"Missing", [](Bajty&) {}, true, false}),
    [](const auto& przypadek) { return std::string(przypadek.param.nazwa); });

// The class chooses the hero's pictures: a slot naming a class no hero can be reads as empty,
// while the cursed form that four curses make of a hero loads.
TEST_F(ZapisTest, ASlotOfAClassNoHeroCanBeReadsAsEmpty) {
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera(), 1, folder_));
    TRekordZapisu r;
    ASSERT_TRUE(CzytajSlot(Sciezka(), r));
    const struct {
        int klasa;
        bool bohater;
    } cases[] = {{1, true},   {4, true},   {16, true},   {5, false},
                 {15, false}, {17, false}, {200, false}, {255, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.klasa);
        // Only the class byte changes from row to row, and encoding the record again keeps the two
        // copies equal, so the class alone decides the result.
        r.UstawBajt(UkladZapisu::MacierzK, static_cast<std::uint8_t>(c.klasa));
        TWypelniacz w(1);
        ASSERT_TRUE(ZapiszPlikSlotu(folder_, 1, ZakodujSlot(r, w)));
        TRekordZapisu odczyt;
        EXPECT_EQ(CzytajSlot(Sciezka(), odczyt), c.bohater);
        // After a refused read the record must describe an empty slot, not keep the decoded hero.
        EXPECT_EQ(odczyt.Imie(), c.bohater ? "ZBYSZKO" : "PUSTY SLOT!");
    }
}

// --- saving ------------------------------------------------------------------------------------

TEST_F(ZapisTest, TwoSavesOfOneHeroDifferAndBothReadBack) {
    const TPostac& h = PrzygotujBohatera();
    ASSERT_TRUE(HDDWrite(h, 3, folder_));
    const Bajty pierwszy = Plik(3);
    ASSERT_TRUE(HDDWrite(h, 3, folder_));
    const Bajty drugi = Plik(3);
    ASSERT_EQ(pierwszy.size(), 7412u);
    ASSERT_EQ(drugi.size(), 7412u);
    EXPECT_NE(pierwszy, drugi);
    for (const auto* plik : {&pierwszy, &drugi}) {
        TRekordZapisu r;
        EXPECT_TRUE(DekodujSlot(*plik, r));
        // The files differ only in filler, so both must decode to the one record still held in
        // Zapis.
        EXPECT_EQ(r, Zapis);
    }
}

TEST_F(ZapisTest, SavingLeavesTheGamesRandomSequenceAlone) {
    RandSeed(42);
    // The first draw after seed 42 is the reference. If saving took even one number from the
    // game's generator, the draw after it would be the next in the sequence. The wide range makes
    // a chance match unlikely.
    const int bez = Random(1'000'000);
    RandSeed(42);
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera(), 1, folder_));
    EXPECT_EQ(Random(1'000'000), bez);
}

TEST_F(ZapisTest, SaveCreatesTheFolderAndRejectsOtherSlots) {
    ASSERT_FALSE(fs::exists(folder_ + "ZapisGry"));
    const TPostac& h = PrzygotujBohatera();
    // Slots run from 1 to 6, so 0 and 7 are the nearest numbers that must be refused.
    EXPECT_FALSE(HDDWrite(h, 0, folder_));
    EXPECT_FALSE(HDDWrite(h, 7, folder_));
    EXPECT_TRUE(HDDWrite(h, 6, folder_));
    EXPECT_TRUE(fs::exists(folder_ + "ZapisGry/Slot6.sav"));
    // Only the slot file itself is left behind; the temporary file was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ + "ZapisGry"), fs::directory_iterator{}), 1);
}

TEST_F(ZapisTest, ClientKeepsItsHomePointAndQuestsButTakesTheRest) {
    TPostac& h = PrzygotujBohatera();
    // These values are placed in the shared record before the save. A client's save must keep them
    // although the hero stands at 77, 88, and must not call the quest link, so quest 5 stays at 0.
    // Experience and kill counts are still taken from the game.
    Zapis.UstawDom(10, 20);
    Zapis.UstawAktywnosc(9, 1);
    GraKlienta = true;
    Pokonani[2] = 5;
    ASSERT_TRUE(HDDWrite(h, 1, folder_));
    EXPECT_EQ(zapisaneZadania, 0);
    EXPECT_EQ(Zapis.Bajt(UkladZapisu::MacierzX), 10);
    EXPECT_EQ(Zapis.Bajt(UkladZapisu::MacierzY), 20);
    EXPECT_EQ(Zapis.Aktywnosc(9), 1);
    EXPECT_EQ(Zapis.Aktywnosc(5), 0);
    EXPECT_EQ(Zapis.Liczba(UkladZapisu::Doswiadczenie), h.Doswiadczenie);
    EXPECT_EQ(Zapis.Licznik(2), 5);
}

TEST_F(ZapisTest, DeletingASlotEmptiesItAndAMissingFileIsFine) {
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera(), 2, folder_));
    CzytajSloty(folder_);
    // Sloty counts from 0 and slot numbers from 1, so slot 2 is Sloty[1].
    ASSERT_FALSE(Sloty[1].Pusty());
    UsunSlot(folder_, 2);
    UsunSlot(folder_, 2);
    UsunSlot(folder_, 9);
    CzytajSloty(folder_);
    EXPECT_TRUE(Sloty[1].Pusty());
    EXPECT_EQ(Sloty[1].Imie(), "PUSTY SLOT!");
}

// --- loading -----------------------------------------------------------------------------------

TEST_F(ZapisTest, LoadRestoresTheHeroOnTheSurfaceAtHome) {
    TPostac& h = PrzygotujBohatera();
    // A copy, because h refers to the global hero that is reset before the load.
    const TPostac zapisany = h;
    NumerPrzygody = 3;
    dodatki = FlagiZapisu::MapaSwiata | FlagiZapisu::MagicznaKsiega;
    AktywnaMapa = 1; // saved in the crypts
    Kraina = 30;
    ASSERT_TRUE(HDDWrite(h, 4, folder_));
    CzytajSloty(folder_);

    // Everything the load should bring back is wiped, and the menu, name entry, opponent and
    // conversation timer are given stale values that the load has to clear.
    StanPostaci.reset();
    NumerPrzygody = 0;
    Kraina = 0;
    StanGry.MenuStan = 2;
    StanGry.WpisImienia = true;
    Przeciwnik = 17;
    StanGry.RozmowaCzas = 300;
    ASSERT_TRUE(ZaladujSlot(4, TRolaSieci::Sam));

    const TPostac& w = Postacie[kBohater];
    EXPECT_EQ(w.Imie, zapisany.Imie);
    EXPECT_EQ(w.Poziom, zapisany.Poziom);
    EXPECT_EQ(w.Awans, zapisany.Awans);
    EXPECT_EQ(w.Doswiadczenie, zapisany.Doswiadczenie);
    EXPECT_EQ(w.Zloto, zapisany.Zloto);
    EXPECT_EQ(w.Bron, zapisany.Bron);
    EXPECT_EQ(w.BronMax, zapisany.BronMax);
    EXPECT_EQ(w.Zbroja, zapisany.Zbroja);
    EXPECT_EQ(w.ZbrojaMax, zapisany.ZbrojaMax);
    EXPECT_EQ(w.Szybkosc, zapisany.Szybkosc);
    EXPECT_EQ(w.Specjalizacja, zapisany.Specjalizacja);
    EXPECT_EQ(w.Przedmioty, zapisany.Przedmioty);
    EXPECT_EQ(w.Czary, zapisany.Czary);
    EXPECT_EQ(w.Ofensywa, zapisany.Ofensywa);
    EXPECT_EQ(w.Defensywa, zapisany.Defensywa);
    EXPECT_EQ(w.Kondycja, zapisany.Kondycja);
    EXPECT_EQ(w.Umysl, zapisany.Umysl);
    EXPECT_EQ(w.MacierzX, 77);
    EXPECT_EQ(w.MacierzY, 88);
    EXPECT_EQ(w.MacierzK, 4);
    EXPECT_EQ(w.Klasa, 4);
    EXPECT_EQ(w.MapaTyp, 0);
    EXPECT_EQ(w.Alfa, 255);
    EXPECT_TRUE(w.Pozytyw);
    EXPECT_TRUE(w.Ruch);
    // Squares are 49 units wide and the hero is placed in the middle of one: 77 * 49 + 25 = 3798.
    EXPECT_EQ(w.X, 77 * 49 + 25);
    EXPECT_EQ(w.Y, 88 * 49 + 25);

    // The save was made on map 1, yet the hero returns on map 0, while the saved region 30 is
    // kept.
    EXPECT_EQ(AktywnaMapa, 0);
    EXPECT_EQ(Kraina, 30);
    EXPECT_EQ(NumerPrzygody, 3);
    EXPECT_EQ(AktualnySlot, 4);
    EXPECT_EQ(PakietP1, 4);
    EXPECT_EQ(StanGry.MenuStan, 0);
    EXPECT_FALSE(StanGry.WpisImienia);
    EXPECT_EQ(Przeciwnik, -1);
    EXPECT_EQ(StanGry.RozmowaCzas, 0);
    EXPECT_EQ(wczytaneDodatki, FlagiZapisu::MapaSwiata | FlagiZapisu::MagicznaKsiega);
    EXPECT_EQ(wczytanaAktywnosc, 2);
    EXPECT_EQ(wczytanyCel, 7);
    EXPECT_EQ(resetySwiata, 1);
    EXPECT_EQ(przerwaneCele, 1);
    EXPECT_EQ(zgloszenia, 0);
    EXPECT_FALSE(GraKlienta);
}

TEST_F(ZapisTest, KnowledgeGrowsWithTheKillsOnLoad) {
    struct Przypadek {
        std::uint16_t pokonani, wiedza, oczekiwana;
    };
    // One point of knowledge comes with every 20 kills, up to 50, and a higher stored value stays.
    // So 400 kills give 20, 1100 would give 55 and stop at 50, and 19 give nothing, which leaves
    // the stored 4.
    const Przypadek przypadki[] = {
        {400, 3, 20}, {1100, 3, 50}, {19, 4, 4}, {400, 30, 30}, {65535, 0, 50}, {0, 50, 50},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.pokonani << " kills, knowledge " << p.wiedza);
        Pokonani[7] = p.pokonani;
        Wiedza[7] = p.wiedza;
        ASSERT_TRUE(HDDWrite(PrzygotujBohatera(), 1, folder_));
        CzytajSloty(folder_);
        // Clears both tables so that the values checked below can only come from the slot.
        Pokonani.fill(0);
        Wiedza.fill(0);
        ASSERT_TRUE(ZaladujSlot(1, TRolaSieci::Sam));
        EXPECT_EQ(Pokonani[7], p.pokonani);
        EXPECT_EQ(Wiedza[7], p.oczekiwana);
    }
}

TEST_F(ZapisTest, NetworkRoleDecidesTheQuestAnnouncementAndTheClientMark) {
    struct Przypadek {
        TRolaSieci tryb;
        int zgloszenia;
        bool klient;
    };
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera(), 1, folder_));
    CzytajSloty(folder_);
    for (const auto& p : {Przypadek{TRolaSieci::Gospodarz, 1, false}, Przypadek{TRolaSieci::Klient, 0, true},
                          Przypadek{TRolaSieci::Sam, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(p.tryb));
        // The counter adds up across loads and the client mark is global, so both are cleared
        // before each role.
        zgloszenia = 0;
        GraKlienta = false;
        ASSERT_TRUE(ZaladujSlot(1, p.tryb));
        EXPECT_EQ(zgloszenia, p.zgloszenia);
        EXPECT_EQ(GraKlienta, p.klient);
    }
    EXPECT_FALSE(ZaladujSlot(0, TRolaSieci::Sam));
    EXPECT_FALSE(ZaladujSlot(7, TRolaSieci::Sam));
}

TEST_F(ZapisTest, ForgedRecordIsHeldToTheGamesLimits) {
    TRekordZapisu r;
    // The tag and a class a hero may have are set so that the record is accepted and its other
    // values are put to the test. Without them it would read as an empty slot.
    r.UstawBajt(UkladZapisu::Znacznik, 3);
    r.UstawBajt(UkladZapisu::MacierzK, 2);
    r.UstawBajt(UkladZapisu::Imie, 40); // longer than a name may be
    for (std::size_t i = 0; i < 16; ++i)
        r.UstawBajt(UkladZapisu::Imie + 1 + i, 'A');
    // This must follow the loop above: the name has room for 15 characters, so the sixteenth 'A'
    // falls on offset 17, the level. The load then lowers 250 to 100.
    r.UstawBajt(UkladZapisu::Poziom, 250);
    TWypelniacz w(3);
    const TPlikSlotu plik = ZakodujSlot(r, w);
    Zapisz(Bajty(plik.begin(), plik.end()), 5);
    CzytajSloty(folder_);
    EXPECT_EQ(Sloty[4].Imie(), std::string(15, 'A'));
    ASSERT_TRUE(ZaladujSlot(5, TRolaSieci::Sam));
    EXPECT_EQ(Postacie[kBohater].Imie, std::string(15, 'A'));
    EXPECT_EQ(Postacie[kBohater].Poziom, 100);
}

// --- saves written in the background ------------------------------------------------------------

// Saves handed to the writer land in the order they were made, and whatever touches the slot next
// (reading it, a save on the spot, deleting it) comes after them.
TEST_F(ZapisTest, BackgroundSavesLandInOrderBeforeTheSlotIsTouchedAgain) {
    TRekordZapisu r;
    HDDWriteWTle(PrzygotujBohatera("PIERWSZY"), 1, folder_);
    HDDWriteWTle(PrzygotujBohatera("DRUGI"), 1, folder_);
    // A read that did not wait for the queue could find no file or the first save here.
    ASSERT_TRUE(CzytajSlot(Sciezka(), r));
    EXPECT_EQ(r.Imie(), "DRUGI");

    HDDWriteWTle(PrzygotujBohatera("PIERWSZY"), 1, folder_);
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera("TRZECI"), 1, folder_));
    ASSERT_TRUE(CzytajSlot(Sciezka(), r));
    EXPECT_EQ(r.Imie(), "TRZECI");

    HDDWriteWTle(PrzygotujBohatera("PIERWSZY"), 1, folder_);
    // If the deletion overtook the waiting save, that save would bring the file back afterwards.
    UsunSlot(folder_, 1);
    EXPECT_FALSE(CzytajSlot(Sciezka(), r));

    HDDWriteWTle(PrzygotujBohatera(), 7, folder_); // no such slot: nothing is written
    // Waiting first gives the check below its meaning; otherwise the file could be absent just
    // because the writer had not got to it. The refused slot does not count as a failed save.
    EXPECT_TRUE(CzekajNaZapisy());
    EXPECT_FALSE(fs::exists(folder_ + "ZapisGry/Slot7.sav"));
}

// --- crash safety ------------------------------------------------------------------------------

// A process killed in the middle of saving must leave a slot that reads back as one of the saves,
// never a damaged one.
TEST_F(ZapisTest, KilledWhileSavingLeavesAReadableSlot) {
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera("PIERWSZY"), 1, folder_));
    ASSERT_TRUE(CzytajSlot(Sciezka(), Zapis));
    // The two complete records are kept for comparison, since the slot must equal one of them in
    // every byte. The child's saves happen in its own memory and do not change the parent's Zapis.
    const TRekordZapisu pierwszy = Zapis;
    ASSERT_TRUE(HDDWrite(PrzygotujBohatera("DRUGI"), 1, folder_));
    const TRekordZapisu drugi = Zapis;

    // The different delays let the kill land at different moments of the child's endless saving.
    for (int opoznienieUs : {0, 300, 1000, 2500, 5000}) {
        int rura[2];
        ASSERT_EQ(::pipe(rura), 0);
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            ::close(rura[0]);
            // The loop has no end, so the child never returns into the test runner. It alternates
            // the two heroes and sends one byte after the first save, which tells the parent that
            // saving has begun.
            for (int i = 0;; ++i) {
                HDDWrite(PrzygotujBohatera(i % 2 == 0 ? "PIERWSZY" : "DRUGI"), 1, folder_);
                if (i == 0) {
                    const char znak = 1;
                    // _exit ends the child without running the exit handlers and buffers it
                    // inherited from the parent.
                    if (::write(rura[1], &znak, 1) != 1) ::_exit(1);
                }
            }
        }
        ::close(rura[1]);
        char znak = 0;
        // The parent closed its own writing end just before, so if the child dies early this read
        // returns 0 and the test fails instead of waiting for ever.
        ASSERT_EQ(::read(rura[0], &znak, 1), 1); // the child has finished one save
        ::close(rura[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(opoznienieUs));
        ::kill(dziecko, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(dziecko, &status, 0), dziecko);
        // Confirms that a signal ended the child; had it left through _exit, the round would not
        // have tested an interrupted save.
        ASSERT_TRUE(WIFSIGNALED(status));

        TRekordZapisu odczyt;
        ASSERT_TRUE(CzytajSlot(Sciezka(), odczyt)) << "after " << opoznienieUs << " us";
        EXPECT_TRUE(odczyt == pierwszy || odczyt == drugi) << odczyt.Imie();
    }
}

// --- leaving during a fight --------------------------------------------------------------------

TEST(KaraZaWyjscie, CostsExperienceOnlyWhenLeavingAFightAgainstAMonster) {
    struct Przypadek {
        const char* opis;
        std::uint8_t poziom;
        std::int32_t doswiadczenie;
        int przeciwnik;
        std::int32_t oczekiwane;
    };
    // Level 5 needs 800 for the next level: a tenth is 80.
    const Przypadek przypadki[] = {
        {"monster", 5, 500, 40, 420},     {"monster, never below 0", 5, 30, 40, 0},
        {"duel", 5, 500, kGracz2, 500},   {"duel with negative experience", 5, -7, kGracz2, 0},
        {"no fight", 5, 500, kBrak, 500}, {"no fight keeps a negative value", 5, -7, kBrak, -7},
        {"level 100", 100, 500, 40, 500}, {"level 0 monster", 0, 4, 40, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TPostac h;
        h.Poziom = p.poziom;
        // Must follow the level, because the amount needed for the next level, from which the loss
        // is taken, depends on it.
        h.LiczAwans();
        h.Doswiadczenie = p.doswiadczenie;
        KaraZaWyjscie(h, p.przeciwnik, kGracz2);
        EXPECT_EQ(h.Doswiadczenie, p.oczekiwane);
    }
}

} // namespace
