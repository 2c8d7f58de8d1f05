// The panels MAPA and WIEDZA: the map window kept inside the world picture, which characters
// show as dots and in which colours, the texts instead of the map, the knowledge grid's numbers
// and hover line, and both panels in the running game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/color.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/lacza.h"
#include "shell/menu.h"
#include "shell/panele_informacji.h"
#include "support/wzorzec.h"
#include "towns/usluga.h"
#include "world/mapa.h"

namespace {

class PaneleInformacji : public ::testing::Test {
  protected:
    void SetUp() override { ResetujCalyStan(); }
    void TearDown() override { ResetujCalyStan(); }
};

// The middle of a map cell, in map pixels.
float Srodek(int pole) {
    return static_cast<float>(pole * 49 + 25);
}

TPostac& Postac(int n, int kolumna, int wiersz, std::uint8_t klasa = 5, std::uint8_t mapa = 0) {
    TPostac& p = Postacie[static_cast<std::size_t>(n)];
    p.X = Srodek(kolumna);
    p.Y = Srodek(wiersz);
    p.Klasa = klasa;
    p.MapaTyp = mapa;
    return p;
}

TEST_F(PaneleInformacji, TheMapWindowFollowsTheHeroAndStaysInsideThePicture) {
    struct Przypadek {
        int kolumna, wiersz;
        TOknoMapy okno;
    };
    const Przypadek przypadki[] = {
        {10, 10, {0, 0}},       // the top-left corner
        {0, 0, {0, 0}},         // the corner itself
        {79, 44, {0, 0}},       // the last cells that keep the corner
        {80, 45, {4, 4}},       // one cell further moves the window 4 pixels
        {128, 128, {196, 336}}, // the middle of the world
        {175, 205, {384, 644}}, // one cell before the far edges
        {176, 206, {388, 648}}, // from here on the bottom-right part
        {250, 250, {388, 648}}, // deep in the bottom-right corner
        {255, 0, {388, 0}},     // the top-right corner
        {0, 255, {0, 648}},     // the bottom-left corner
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.kolumna) + "," + std::to_string(p.wiersz));
        EXPECT_EQ(OknoMapy(p.kolumna, p.wiersz), p.okno);
    }
    // The shown part never leaves the 1,024 × 1,024 picture.
    const TOknoMapy rog = OknoMapy(255, 255);
    EXPECT_EQ(rog.Lewo + 634, 1022);
    EXPECT_EQ(rog.Gora + 376, 1024);
    // A cell is the map coordinate divided by 49, cut toward zero.
    EXPECT_EQ(PoleMapy(48.9f), 0);
    EXPECT_EQ(PoleMapy(49.0f), 1);
    EXPECT_EQ(PoleMapy(Srodek(250)), 250);
}

TEST_F(PaneleInformacji, DotsShowTheHeroesThePeopleAndWithTheSixthSenseTheEnemies) {
    Postac(kBohater, 10, 10, 1);
    Postac(kGracz2, 12, 10, 2, 1);            // the partner in the crypts: no dot
    Postac(100, 20, 30).Pozytyw = true;       // a friendly villager
    Postac(101, 21, 30).Pozytyw = false;      // an ordinary enemy
    TPostac& specjalny = Postac(102, 22, 30); // a specialised enemy
    specjalny.Specjalizacja = true;
    Postac(103, 23, 30).ZUkryj = true;        // hidden by its quest
    Postac(104, 24, 30, 0).Pozytyw = true;    // dead
    Postac(105, 25, 30, 5, 1).Pozytyw = true; // in the crypts
    const std::uint16_t klatka = 13;          // pulse 160 + 13, cyan 13 × 20 mod 256 = 4
    const TOknoMapy okno = OknoMapy(10, 10);

    struct Oczekiwana {
        int postac, x, y;
        TOmegaColor kolor;
    };
    const auto sprawdz = [&](std::uint8_t dodatki, const std::vector<Oczekiwana>& oczekiwane) {
        const auto kropki = KropkiMapy(okno, dodatki, klatka);
        ASSERT_EQ(kropki.size(), oczekiwane.size());
        for (std::size_t i = 0; i < kropki.size(); ++i) {
            SCOPED_TRACE(oczekiwane[i].postac);
            EXPECT_EQ(kropki[i].Postac, oczekiwane[i].postac);
            EXPECT_EQ(kropki[i].X, oczekiwane[i].x);
            EXPECT_EQ(kropki[i].Y, oczekiwane[i].y);
            EXPECT_EQ(kropki[i].Kolor, oczekiwane[i].kolor);
        }
    };
    // Characters are drawn from the last to the own hero, so the heroes lie on top.
    {
        SCOPED_TRACE("the map alone");
        sprawdz(FlagiZapisu::MapaSwiata,
                {{100, 85, 157, ColorARGB(0, 173, 0)}, {0, 45, 77, ColorARGB(0, 4, 4)}});
    }
    {
        SCOPED_TRACE("with the sixth sense");
        sprawdz(FlagiZapisu::MapaSwiata | FlagiZapisu::SzostyZmysl, {{102, 93, 157, ColorARGB(173, 0, 173)},
                                                                     {101, 89, 157, ColorARGB(173, 0, 0)},
                                                                     {100, 85, 157, ColorARGB(0, 173, 0)},
                                                                     {0, 45, 77, ColorARGB(0, 4, 4)}});
    }
    // Online the partner on the surface shows like the own hero, whatever his class.
    Postac(kGracz2, 12, 10, 0, 0);
    const auto kropki = KropkiMapy(okno, FlagiZapisu::MapaSwiata, 26); // cyan 520 mod 256 = 8
    ASSERT_GE(kropki.size(), 2u);
    EXPECT_EQ(kropki[kropki.size() - 2].Postac, kGracz2);
    EXPECT_EQ(kropki[kropki.size() - 2].Kolor, ColorARGB(0, 8, 8));
    EXPECT_EQ(kropki.back().Kolor, ColorARGB(0, 8, 8));
}

TEST_F(PaneleInformacji, OnlyCharactersInsideTheFramedWindowGetADot) {
    Postac(kGracz2, 0, 0, 2, 1);
    struct Przypadek {
        const char* nazwa;
        int bohaterX, bohaterY; // the hero's cell sets the window
        int kolumna, wiersz;    // the villager's cell
        bool widoczny;
    };
    const Przypadek przypadki[] = {
        {"the top-left cell", 10, 10, 0, 0, true},            // (4, 36)
        {"the last column", 10, 10, 157, 20, true},           // x 632
        {"one column too far", 10, 10, 158, 20, false},       // x 636
        {"the last row", 10, 10, 20, 93, true},               // y 408
        {"one row too far", 10, 10, 20, 94, false},           // y 412
        {"left of a moved window", 250, 250, 96, 240, false}, // x 0
        {"the window's first column", 250, 250, 97, 240, true},
        {"above a moved window", 250, 250, 200, 161, false},                     // y 32
        {"the window's first row", 250, 250, 200, 162, true},                    // y 36
        {"the last row, one column in", 250, 250, 254, 255, true},               // (632, 408)
        {"the rightmost column lies past the frame", 250, 250, 255, 200, false}, // x 636
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Postac(kBohater, p.bohaterX, p.bohaterY, 1, 1); // the hero himself out of the way
        Postac(200, p.kolumna, p.wiersz).Pozytyw = true;
        const auto kropki = KropkiMapy(OknoMapy(p.bohaterX, p.bohaterY), FlagiZapisu::MapaSwiata, 0);
        EXPECT_EQ(kropki.size(), p.widoczny ? 1u : 0u);
    }
}

TEST_F(PaneleInformacji, TheCryptsAndAMissingMapReplaceTheMapWithAText) {
    using FlagiZapisu::MapaSwiata;
    using FlagiZapisu::SzostyZmysl;
    EXPECT_EQ(Cp1250ToUtf8(KomunikatMapy(1, MapaSwiata).value_or("")), "MAPA NIEDOSTĘPNA W KRYPTACH!");
    EXPECT_EQ(Cp1250ToUtf8(KomunikatMapy(1, 0).value_or("")), "MAPA NIEDOSTĘPNA W KRYPTACH!");
    EXPECT_EQ(Cp1250ToUtf8(KomunikatMapy(0, 0).value_or("")), "NIE POSIADASZ MAPY!");
    EXPECT_EQ(Cp1250ToUtf8(KomunikatMapy(0, SzostyZmysl).value_or("")), "NIE POSIADASZ MAPY!");
    EXPECT_FALSE(KomunikatMapy(0, MapaSwiata).has_value());
}

TEST_F(PaneleInformacji, TheKnowledgeGridShowsMetClassesWithTheirKnowledgeAndBeatenCount) {
    struct Przypadek {
        const char* nazwa;
        std::uint16_t pokonani, wiedza;
        bool poznana;
        const char* liczba;
        const char* pokonanych;
    };
    const Przypadek przypadki[] = {
        {"never met", 0, 0, false, "0", "POKONANYCH: 0/20"},
        {"one beaten", 1, 0, true, "0", "POKONANYCH: 1/20"},
        {"only a book read", 0, 1, true, "1", "POKONANYCH: 0/20"},
        {"one short of the next step", 39, 1, true, "1", "POKONANYCH: 39/40"},
        {"on a step", 40, 2, true, "2", "POKONANYCH: 40/60"},
        {"full knowledge", 1000, 50, true, "50", "POKONANYCH: 1000/MAKS"},
        {"knowledge above the limit", 65535, 60, true, "50", "POKONANYCH: 65535/MAKS"},
        {"one below full", 990, 49, true, "49", "POKONANYCH: 990/1000"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Pokonani[7] = p.pokonani;
        Wiedza[7] = p.wiedza;
        EXPECT_EQ(KlasaPoznana(7), p.poznana);
        EXPECT_EQ(TekstWiedzy(7), p.liczba);
        EXPECT_EQ(TekstPokonanych(7), p.pokonanych);
    }
    // Only classes 1..30 form the grid: row by row, six to a row.
    EXPECT_EQ(KlasaWKomorce(0, 0), 1);
    EXPECT_EQ(KlasaWKomorce(1, 0), 7);
    EXPECT_EQ(KlasaWKomorce(4, 5), 30);
    Pokonani[0] = 3;
    EXPECT_FALSE(KlasaPoznana(0));
    EXPECT_FALSE(KlasaPoznana(31));
}

// --- in the running game, on the forged data -----------------------------------------------------

TEST_F(PaneleInformacji, TheMapButtonOpensTheWorldMapWithTheHeroPulsingOnIt) {
    FolderDanychGry folder;
    if (!folder.Gotowy()) GTEST_SKIP() << "no generated game data";
    Scenariusz s(folder.Sciezka());
    ASSERT_TRUE(s.utworzone);
    ASSERT_TRUE(s.NowyBohaterNaMapie("ALA"));
    ASSERT_EQ(Ekran, kEkranMapa);

    s.NajedzIKliknij(610, 440); // MAPA on the bottom bar
    s.Klatki(1);
    ASSERT_EQ(Ekran, kEkranMapaSwiata);
    s.Mysz(620, 300);
    s.Klatki(1);
    // Without the bought map only a line of text (kept for review beside the reference pictures).
    const std::filesystem::path przeglad = std::filesystem::path(MORVANE_GAME_DIR).parent_path() / "review";
    std::filesystem::create_directories(przeglad);
    EXPECT_TRUE(s.ZapiszPng((przeglad / "panel-mapa-bez-mapy.png").string()));

    UstawKupioneDodatki(FlagiZapisu::MapaSwiata | FlagiZapisu::SzostyZmysl);
    s.Klatki(11);

    const TPostac& h = Postacie[kBohater];
    const TOknoMapy okno = OknoMapy(PoleMapy(h.X), PoleMapy(h.Y));
    const int x = 4 * PoleMapy(h.X) - okno.Lewo + 5;
    const int y = 4 * PoleMapy(h.Y) - okno.Gora + 37;
    const int cyjan = (Klatka * 20) % 256;
    EXPECT_EQ(s.okno.LastFrame().at(x, y), ColorARGB(0, cyjan, cyjan)) << x << "," << y;
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), "panel-mapa"));

    // The same button closes it.
    s.NajedzIKliknij(610, 440);
    s.Klatki(1);
    EXPECT_EQ(Ekran, kEkranMapa);
}

TEST_F(PaneleInformacji, TheKnowledgeButtonOpensTheGridAndAHoveredClassIsDescribed) {
    FolderDanychGry folder;
    if (!folder.Gotowy()) GTEST_SKIP() << "no generated game data";
    Scenariusz s(folder.Sciezka());
    ASSERT_TRUE(s.utworzone);
    ASSERT_TRUE(s.NowyBohaterNaMapie("ALA"));
    ASSERT_EQ(Ekran, kEkranMapa);
    const std::pair<int, std::pair<int, int>> bestiariusz[] = {
        {5, {39, 1}},    {6, {1000, 50}}, {8, {0, 3}},  {13, {7, 0}},
        {14, {120, 12}}, {22, {61, 4}},   {30, {1, 0}},
    };
    for (const auto& [klasa, stan] : bestiariusz) {
        Pokonani[static_cast<std::size_t>(klasa)] = static_cast<std::uint16_t>(stan.first);
        Wiedza[static_cast<std::size_t>(klasa)] = static_cast<std::uint16_t>(stan.second);
    }

    s.NajedzIKliknij(100, 440); // WIEDZA on the bottom bar
    s.Klatki(1);
    ASSERT_EQ(Ekran, kEkranWiedza);
    // Class 5 sits in row 0, column 4: its figure at (445, 50).
    s.Mysz(460, 70);
    s.Klatki(6);
    EXPECT_EQ(WskazanaKlasa, 5);
    EXPECT_EQ(StanGry.Opis2, Klasy[5].Nazwa);
    EXPECT_EQ(StanGry.Opis3, "POKONANYCH: 39/40");
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), "panel-wiedza"));

    // A class not met yet is not described, and nothing stays chosen.
    s.Mysz(60, 70);
    s.Klatki(1);
    EXPECT_EQ(WskazanaKlasa, 0);
    EXPECT_TRUE(StanGry.Opis3.empty());
}

} // namespace
