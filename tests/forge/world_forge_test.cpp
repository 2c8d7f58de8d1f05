#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "forge/world/budowa_swiata.h"
#include "forge/world/tresc_swiata.h"
#include "forge/world/walidacja_swiata.h"
#include "world/mapa.h"

namespace {

namespace fs = std::filesystem;

// A small world of two islands. The second island's harbour takes ships of transporter
// `przystanDrugiej`: 2 is a passage the first harbour sails (variant 0 sails to 2..5), anything
// else leaves the second town cut off.
std::string MalySwiat(int przystanDrugiej) {
    const std::string wyspa =
        R"({"id": "%ID%", "kraina": %K%, "srodek": [60, %C%], "promien": [34, 34], "szum": 0.1,
      "miasto": {"nazwa": "MIASTO", "plac": [55, %C0%, 63, %C1%],
        "budynki": [{"rodzaj": 1, "wariant": 0}, {"rodzaj": 2, "wariant": 0}, {"rodzaj": 3, "wariant": 0},
                    {"rodzaj": 4, "wariant": 0}, {"rodzaj": 5, "wariant": 0}, {"rodzaj": 6, "wariant": 0}],
        "przystan": {"pole": [%PR%, %PC%], "kierunek": "S", "transporter": %T%},
        "ludzie": [{"klasa": 31, "ile": 2}]},
      "potwory": {"liczba": 20, "poziomy": [0, 8], "klasy": [[5, 1]]},
      "skarby": {"liczba": 10, "rodzaje": [[2, 1], [13, 1]]}})";
    const auto zamien = [](std::string s, const std::string& co, const std::string& na) {
        for (std::size_t p = s.find(co); p != std::string::npos; p = s.find(co, p + na.size()))
            s.replace(p, co.size(), na);
        return s;
    };
    const auto jedna = [&](const char* id, int kraina, int c, int transporter) {
        std::string s = zamien(wyspa, "%ID%", id);
        s = zamien(s, "%K%", std::to_string(kraina));
        s = zamien(s, "%C%", std::to_string(c));
        s = zamien(s, "%C0%", std::to_string(c - 9));
        s = zamien(s, "%C1%", std::to_string(c + 8));
        s = zamien(s, "%PR%", "65");
        s = zamien(s, "%PC%", std::to_string(c));
        return zamien(s, "%T%", std::to_string(transporter));
    };
    return R"({"ziarno": 7, "start": {"pole": [63, 56], "transporter": 8, "kraina": 27},
      "klasy": [{"nr": 1, "nazwa": "WOJOWNIK", "atak": 6, "obrona": 5, "kondycja": 6, "umysl": 2},
                {"nr": 5, "nazwa": "WILK", "atak": 4, "obrona": 2, "kondycja": 3, "umysl": 0},
                {"nr": 31, "nazwa": "CHŁOP", "atak": 2, "obrona": 2, "kondycja": 3, "umysl": 1}],
      "wyspy": [)" +
           jedna("A", 27, 60, 1) + ", " + jedna("B", 28, 180, przystanDrugiej) + R"(],
      "zadania": [{"nr": 1, "nazwa": "PROBA", "zleceniodawca": {"klasa": 31, "pole": [57, 52]},
                   "cele": [{"rodzaj": "rozmowa", "nazwa": "CHLOP", "postac": {"klasa": 31, "pole": [80, 40]}}],
                   "nagroda": {"doswiadczenie": 250, "zloto": 25}}]})";
}

class SwiatFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("world_forge_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    swiat::TTrescSwiata Tresc(const std::string& json) {
        std::ofstream(folder_ / "swiat.json") << json;
        return swiat::WczytajTresc(folder_.string());
    }

    fs::path folder_;
};

std::string Wszystkie(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v)
        s += x + "\n";
    return s;
}

bool Zawiera(const std::vector<std::string>& v, const std::string& fraza) {
    for (const std::string& x : v)
        if (x.find(fraza) != std::string::npos) return true;
    return false;
}

TEST_F(SwiatFixture, SmallWorldPassesAndReadsBack) {
    const swiat::TTrescSwiata t = Tresc(MalySwiat(2));
    const auto s = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(s->Bledy.empty()) << Wszystkie(s->Bledy);
    const swiat::TRaportSwiata r = swiat::SprawdzSwiat(*s, t);
    EXPECT_TRUE(r.Bledy.empty()) << Wszystkie(r.Bledy);
    EXPECT_EQ(r.WyspyOsiagalne, 2);
    EXPECT_EQ(r.Zadania, 1);

    // The file the game reads gives back the same layers and classes.
    const std::vector<std::uint8_t> plik = WorldMapBajty(*s->Mapa, s->Klasy);
    ASSERT_EQ(plik.size(), kRozmiarWorldMap);
    auto mapa = std::make_unique<TMapa>();
    auto klasy = std::make_unique<TKlasy>();
    const TWynikMapy wynik = CzytajWorldMap(plik, *mapa, *klasy);
    ASSERT_EQ(wynik.Kod, 0);
    EXPECT_EQ(mapa->Grunty, s->Mapa->Grunty);
    EXPECT_EQ(mapa->NadGrunty, s->Mapa->NadGrunty);
    EXPECT_EQ(mapa->Obiekty, s->Mapa->Obiekty);
    EXPECT_EQ(mapa->Wyzwalacze, s->Mapa->Wyzwalacze);
    EXPECT_EQ((*klasy)[5].Nazwa, "WILK");
    // The start descriptor names the start's transporter and the forest.
    EXPECT_EQ(mapa->OpisStartu(), SlowoWyzwalacza(84, 8));
}

TEST_F(SwiatFixture, IslandWithoutPassageFailsTheChecks) {
    const swiat::TTrescSwiata t = Tresc(MalySwiat(9));
    const auto s = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(s->Bledy.empty()) << Wszystkie(s->Bledy);
    const swiat::TRaportSwiata r = swiat::SprawdzSwiat(*s, t);
    EXPECT_TRUE(Zawiera(r.Bledy, "the building at")) << Wszystkie(r.Bledy);
    EXPECT_TRUE(Zawiera(r.Bledy, "only 1 of 2 islands")) << Wszystkie(r.Bledy);
}

// Each broken rule on an otherwise good world, and the message it must give.
TEST_F(SwiatFixture, BrokenRulesAreReported) {
    const swiat::TTrescSwiata t = Tresc(MalySwiat(2));
    struct TPrzypadek {
        const char* nazwa;
        void (*psuj)(swiat::TSwiat&);
        const char* komunikat;
    };
    const TPrzypadek przypadki[] = {
        {"walkable edge", [](swiat::TSwiat& s) { s.Mapa->Grunty[1][0][7] = 17; }, "can be walked on"},
        {"class without a name",
         [](swiat::TSwiat& s) { s.Mapa->Wyzwalacze[0][60][100] = SlowoWyzwalacza(13, 200); },
         "class 200 is used"},
        {"goals without a giver",
         [](swiat::TSwiat& s) {
             // A monster that is goal 1 (defeat) of quest 9, which nobody gives.
             s.Mapa->Wyzwalacze[0][60][100] = SlowoWyzwalacza(13, 5);
             s.Mapa->Wyzwalacze[0][60][101] = SlowoWyzwalacza(93, 8);
             s.Mapa->Wyzwalacze[0][60][102] = SlowoWyzwalacza(103, 8);
         },
         "quest 9 has goals but no giver"},
        {"too many characters",
         [](swiat::TSwiat& s) {
             for (int i = 0; i < 1100; ++i)
                 s.Mapa->Wyzwalacze[1][10 + i / 200][20 + i % 200] = SlowoWyzwalacza(13, 5);
         },
         "characters: the world holds at most 1,049"},
        {"too many pick-ups",
         [](swiat::TSwiat& s) {
             for (int i = 0; i < 1100; ++i)
                 s.Mapa->Wyzwalacze[1][10 + i / 200][20 + i % 200] = SlowoWyzwalacza(91, 14);
         },
         "pick-up spots: the world holds at most 1,051"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto s = swiat::ZbudujSwiat(t);
        p.psuj(*s);
        const swiat::TRaportSwiata r = swiat::SprawdzSwiat(*s, t);
        EXPECT_TRUE(Zawiera(r.Bledy, p.komunikat)) << Wszystkie(r.Bledy);
    }
}

TEST_F(SwiatFixture, SourceMistakesNameTheirPlace) {
    EXPECT_THROW(
        Tresc(R"({"klasy": [{"nr": 1, "nazwa": "X", "atak": 300, "obrona": 1, "kondycja": 1, "umysl": 1}]})"),
        std::runtime_error);
    try {
        Tresc(R"({"zadania": [{"nr": 3, "nazwa": "Q", "cele": [{"rodzaj": "latanie"}]}]})");
        FAIL() << "an unknown goal kind was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("zadania[0].cele[0].rodzaj"), std::string::npos) << e.what();
    }
}

// The shipped world: generated twice from the same sources it gives the same bytes, and it passes.
TEST(SwiatGry, ShippedWorldIsDeterministicAndValid) {
    const std::string content = std::string(MORVANE_CONTENT) + "/world";
    const swiat::TTrescSwiata t = swiat::WczytajTresc(content);
    const auto a = swiat::ZbudujSwiat(t);
    const auto b = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(a->Bledy.empty()) << Wszystkie(a->Bledy);
    EXPECT_EQ(WorldMapBajty(*a->Mapa, a->Klasy), WorldMapBajty(*b->Mapa, b->Klasy));
    const swiat::TRaportSwiata r = swiat::SprawdzSwiat(*a, t);
    EXPECT_TRUE(r.Bledy.empty()) << Wszystkie(r.Bledy);
    EXPECT_EQ(r.WyspyOsiagalne, 6);
    EXPECT_GE(r.Zadania, 40);
    EXPECT_GE(r.Potwory, 700);
    EXPECT_GE(r.Ludzie, 60);
}

} // namespace
