/*
 * Tests the forge that turns JSON world sources into a game map, and the checks run on the result.
 * Content is read by WczytajTresc, built by ZbudujSwiat and judged by SprawdzSwiat; the build and
 * the checks each keep their own error list. The fixture tests write small sources to a temporary
 * folder and expect a pass, a refusal or a given message. One helper finds cells by walking
 * distance from the start, so the difficulty rings can be probed at an exact step. The SwiatGry
 * tests run the same path on the shipped content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "characters/katalog.h"
#include "forge/world/budowa_swiata.h"
#include "forge/world/obiekty.h"
#include "forge/world/pierscienie_swiata.h"
#include "forge/world/tresc_swiata.h"
#include "forge/world/walidacja_swiata.h"
#include "scenariusz/folder_tymczasowy.h"
#include "world/mapa.h"

namespace {

namespace fs = std::filesystem;

// A small world of two islands. The second island's harbour takes ships of transporter
// `przystanDrugiej`: 2 is a passage the first harbour sails (variant 0 sails to 2..5), anything
// else leaves the second town cut off.
std::string MalySwiat(int przystanDrugiej) {
    // One template serves both islands. Each placeholder is closed by its own percent sign, so
    // replacing %C% leaves %C0% and %C1% alone.
    const std::string wyspa =
        R"({"id": "%ID%", "kraina": %K%, "srodek": [60, %C%], "promien": [34, 34], "szum": 0.1,
      "miasto": {"nazwa": "MIASTO", "plac": [55, %C0%, 63, %C1%],
        "budynki": [{"rodzaj": 1, "wariant": 0}, {"rodzaj": 2, "wariant": 0}, {"rodzaj": 3, "wariant": 0},
                    {"rodzaj": 4, "wariant": 0}, {"rodzaj": 5, "wariant": 0}, {"rodzaj": 6, "wariant": 0}],
        "przystan": {"pole": [%PR%, %PC%], "kierunek": "S", "transporter": %T%},
        "ludzie": [{"klasa": 31, "ile": 2}]},
      "potwory": {"liczba": 20, "poziomy": [0, 8], "spokoj": 30, "klasy": [[5, 1]]},
      "skarby": {"liczba": 10, "rodzaje": [[2, 1], [13, 1]]}})";
    // The search goes on after the inserted text, so a replacement that itself contained the
    // placeholder could not loop for ever.
    const auto zamien = [](std::string s, const std::string& co, const std::string& na) {
        for (std::size_t p = s.find(co); p != std::string::npos; p = s.find(co, p + na.size()))
            s.replace(p, co.size(), na);
        return s;
    };
    // Everything in the town hangs on the centre column c: for c = 60 the square spans columns 51
    // to 68 and the harbour sits at row 65, column 60; for c = 180 the same shape lies 120 columns
    // further right.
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

// Gives each test its own temporary folder to hold the source text, because the reader takes a
// folder and not a string.
class SwiatFixture : public ::testing::Test {
  protected:
    swiat::TTrescSwiata Tresc(const std::string& json) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next line reads it. A second call in one test replaces the earlier
        // text.
        std::ofstream(folder_ / "swiat.json") << json;
        return swiat::WczytajTresc(folder_.string());
    }

    FolderTymczasowy tymczasowy_{"world_forge_test"};
    // Must stay below tymczasowy_: members are initialised in the order they are declared, and
    // this one asks the folder object for its path.
    const fs::path& folder_ = tymczasowy_.Sciezka();
};

// Joins the messages one per line, so that a failed expectation prints the whole error list.
std::string Wszystkie(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v)
        s += x + "\n";
    return s;
}

// Matches a part of a message, so a test can name the telling words without fixing the rest of the
// sentence.
bool Zawiera(const std::vector<std::string>& v, const std::string& fraza) {
    for (const std::string& x : v)
        if (x.find(fraza) != std::string::npos) return true;
    return false;
}

// A free walkable cell, with a free cell to its right, that a hero walks to from the start in
// od..do_ steps.
swiat::TPole PoleOdStartu(const swiat::TSwiat& s, int od, int do_) {
    const TMapa& m = *s.Mapa;
    std::vector<swiat::TPole> start;
    for (const swiat::TPrzybycie& p : swiat::Przybycia(m))
        if (p.Rodzaj == swiat::TRodzajPrzybycia::Start) start.push_back(p.Pole);
    // Distances are measured from the start cells alone, not from harbours or other arrivals, and
    // come back as one flat array.
    const std::vector<int> d = swiat::OdlegloscPieszo(m, 0, start);
    for (int r = 1; r < 255; ++r)
        for (int c = 1; c < 254; ++c) {
            // The array is laid out row by row, 256 cells to a row: row 63, column 56 is at 63 *
            // 256 + 56 = 16184. The loops leave out the map's border, and stopping at column 253
            // keeps c + 1 inside it too.
            const int kroki = d[static_cast<std::size_t>(r * 256 + c)];
            // The cell to the right must hold no trigger word either: words such as the quest goal
            // below are laid to the right of a monster, so a lone monster needs an empty
            // neighbour. The first match in row order wins.
            if (kroki >= od && kroki <= do_ && m.Wyzwalacze[0][r][c] == 0 && m.Wyzwalacze[0][r][c + 1] == 0)
                return {0, r, c};
        }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a cell still has to
    // be returned.
    ADD_FAILURE() << "no free cell " << od << ".." << do_ << " steps from the start";
    return {0, 0, 0};
}

void PostawPotwora(swiat::TSwiat& s, const swiat::TPole& p, int klasa, int poziom) {
    // The first byte carries the base level in steps of four: level 0 gives 13, level 4 gives 14,
    // level 8 gives 15 and level 12 gives 16. Levels in between round down. The word replaces
    // whatever the cell held, and it goes to map 0 whatever map p names.
    s.Mapa->Wyzwalacze[0][static_cast<std::size_t>(p.R)][static_cast<std::size_t>(p.C)] =
        SlowoWyzwalacza(static_cast<std::uint8_t>(13 + poziom / 4), static_cast<std::uint8_t>(klasa));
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
    // Stops here on a wrong size, since reading back a file of another length would only bury the
    // real cause under later failures.
    ASSERT_EQ(plik.size(), kRozmiarWorldMap);
    // The file is read into new objects, so the equalities below can only come from the bytes and
    // not from the world that was built.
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
    // The start cell is paved as the start place and drawn whole, no border laid over it.
    const auto sr = static_cast<std::size_t>(t.Start.Pole.R), sc = static_cast<std::size_t>(t.Start.Pole.C);
    EXPECT_EQ(mapa->Grunty[0][sr][sc], obiekty::kGruntStart);
    EXPECT_EQ(mapa->NadGrunty[0][sr][sc], 0);
}

TEST_F(SwiatFixture, IslandWithoutPassageFailsTheChecks) {
    // Transporter 9 is outside the 2 to 5 the first harbour serves. The build itself still reports
    // no error; only the checks, which follow the passages, find the second island cut off.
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
    // Each entry damages the finished map, not the source, so the rule is tested even where the
    // builder would never produce such a map. The lambdas capture nothing, which lets them be
    // stored as plain function pointers.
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
             // 1100 words fill rows 10 to 14 from column 20 to 219 and row 15 up to column 119.
             // That alone is above the limit of 1,049, whatever the world already holds.
             for (int i = 0; i < 1100; ++i)
                 s.Mapa->Wyzwalacze[1][10 + i / 200][20 + i % 200] = SlowoWyzwalacza(13, 5);
         },
         "characters: the world holds at most 1,049"},
        {"too many pick-ups",
         [](swiat::TSwiat& s) {
             // The same block of cells, now with pick-ups: 1100 is above their limit of 1,051.
             for (int i = 0; i < 1100; ++i)
                 s.Mapa->Wyzwalacze[1][10 + i / 200][20 + i % 200] = SlowoWyzwalacza(91, 14);
         },
         "pick-up spots: the world holds at most 1,051"},
        {"a strong monster by the start",
         [](swiat::TSwiat& s) { PostawPotwora(s, PoleOdStartu(s, 10, 20), 5, 8); },
         "the first difficulty ring (30 steps) around the start holds a monster of class 5 at base level 8"},
        {"a strong monster at the edge of the first ring",
         [](swiat::TSwiat& s) { PostawPotwora(s, PoleOdStartu(s, 30, 30), 5, 4); },
         "30 steps from the start"},
        {"a hostile hero near the start",
         [](swiat::TSwiat& s) { PostawPotwora(s, PoleOdStartu(s, 45, 55), 2, 0); },
         "a hostile hero of class 2"},
    };
    // The two ring cases differ on purpose: level 8 well inside, then level 4 at exactly step 30,
    // which shows that the ring includes its last step. The hostile hero stands at step 45 or
    // more, beyond that ring and at level 0, so it is reported for its class and not for its
    // strength.
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A fresh world for each case keeps the damage of one from showing up in the next. The
        // content t is only read, so it can be shared.
        auto s = swiat::ZbudujSwiat(t);
        p.psuj(*s);
        const swiat::TRaportSwiata r = swiat::SprawdzSwiat(*s, t);
        // Other errors may come along with the expected one, since one change can break more than
        // one rule.
        EXPECT_TRUE(Zawiera(r.Bledy, p.komunikat)) << Wszystkie(r.Bledy);
    }
}

TEST_F(SwiatFixture, SourceMistakesNameTheirPlace) {
    // Only the kind of exception is checked here; the case below also checks the text.
    EXPECT_THROW(
        Tresc(R"({"klasy": [{"nr": 1, "nazwa": "X", "atak": 300, "obrona": 1, "kondycja": 1, "umysl": 1}]})"),
        std::runtime_error);
    try {
        Tresc(R"({"zadania": [{"nr": 3, "nazwa": "Q", "cele": [{"rodzaj": "latanie"}]}]})");
        // Reached only if the reader did not throw. FAIL returns from the test and is not caught
        // by the handler below.
        FAIL() << "an unknown goal kind was accepted";
    } catch (const std::runtime_error& e) {
        // The place is given by position in the lists, counted from 0, so quest number 3 is
        // zadania[0] here.
        EXPECT_NE(std::string(e.what()).find("zadania[0].cele[0].rodzaj"), std::string::npos) << e.what();
    }
}

// What the start may hold: the weakest monsters close by, stronger ones beyond the first ring.
TEST_F(SwiatFixture, TheStartMayHoldWeakMonstersCloseAndStrongerOnesBeyond) {
    const swiat::TTrescSwiata t = Tresc(MalySwiat(2));
    auto s = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(s->Bledy.empty()) << Wszystkie(s->Bledy);
    PostawPotwora(*s, PoleOdStartu(*s, 10, 20), 5, 0);
    // Step 31 is the first one past the ring, so level 12 is accepted there, while the table above
    // has level 4 refused at step 30.
    PostawPotwora(*s, PoleOdStartu(*s, 31, 31), 5, 12);
    const swiat::TRaportSwiata r = swiat::SprawdzSwiat(*s, t);
    EXPECT_TRUE(r.Bledy.empty()) << Wszystkie(r.Bledy);
    // The line must carry the start's own cell, row 63 and column 56 as in the source, and name
    // the first ring as 0-30.
    EXPECT_TRUE(Zawiera(r.Liczby, "  start (map 0, row 63, column 56): 0-30: ")) << Wszystkie(r.Liczby);
}

// The shipped world: generated twice from the same sources it gives the same bytes, and it passes.
TEST(SwiatGry, ShippedWorldIsDeterministicAndValid) {
    const std::string content = std::string(MORVANE_CONTENT) + "/world";
    const swiat::TTrescSwiata t = swiat::WczytajTresc(content);
    const auto a = swiat::ZbudujSwiat(t);
    const auto b = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(a->Bledy.empty()) << Wszystkie(a->Bledy);
    // Compares the bytes of the finished files, so a difference in any layer or class that gets
    // written shows up.
    EXPECT_EQ(WorldMapBajty(*a->Mapa, a->Klasy), WorldMapBajty(*b->Mapa, b->Klasy));
    const swiat::TRaportSwiata r = swiat::SprawdzSwiat(*a, t);
    EXPECT_TRUE(r.Bledy.empty()) << Wszystkie(r.Bledy);
    // The number of islands is exact, while the counts below are lower bounds that let the content
    // grow.
    EXPECT_EQ(r.WyspyOsiagalne, 6);
    EXPECT_GE(r.Zadania, 40);
    EXPECT_GE(r.Potwory, 700);
    EXPECT_GE(r.Ludzie, 60);
}

// The shipped world eases a hero in: around the start only the weakest monsters and no hostile
// heroes; every island opens, where its ship lands, with monsters a hero of the level its harbour
// asks for can beat; and further on foot from any landing the monsters get no weaker.
TEST(SwiatGry, ShippedWorldRisesWithTheWalkFromEveryLanding) {
    const swiat::TTrescSwiata t = swiat::WczytajTresc(std::string(MORVANE_CONTENT) + "/world");
    const auto s = swiat::ZbudujSwiat(t);
    ASSERT_TRUE(s->Bledy.empty()) << Wszystkie(s->Bledy);
    const std::vector<swiat::TPierscienie> v = swiat::PierscienieTrudnosci(*s->Mapa);
    int starty = 0, przystanie = 0;
    for (const swiat::TPierscienie& p : v) {
        const std::string opis = swiat::OpisPrzybycia(p.Przybycie) + ": " + swiat::OpisPierscieni(p);
        SCOPED_TRACE(opis);
        if (p.Przybycie.Rodzaj == swiat::TRodzajPrzybycia::Start) {
            ++starty;
            // Without this an empty first ring could slip through, as the level check that follows
            // says nothing about whether there is anyone to fight.
            EXPECT_GT(p.Pierscienie[0].Ile, 0) << "a new hero finds nobody to fight near the start";
            EXPECT_EQ(p.Pierscienie[0].Do, 0);
            for (const swiat::TPotworWPierscieniu& x : p.Potwory) {
                // Leaving at the first monster too far away relies on the list being ordered by
                // steps.
                if (x.Kroki > swiat::kKrokiBohaterowOdStartu) break;
                EXPECT_FALSE(x.Klasa >= 1 && x.Klasa <= 4) << "a hostile hero " << x.Kroki << " steps away";
            }
        }
        // Other kinds of arrival are not held to the rising order.
        if (p.Przybycie.Rodzaj != swiat::TRodzajPrzybycia::Start &&
            p.Przybycie.Rodzaj != swiat::TRodzajPrzybycia::Przystan)
            continue;
        if (p.Przybycie.Rodzaj == swiat::TRodzajPrzybycia::Przystan) {
            ++przystanie;
            // The demons' harbour asks for no level: the jungle's last quest opens the way there.
            const int wymagany = WymaganyPoziomTransportu[static_cast<std::size_t>(p.Przybycie.Numer - 1)];
            if (p.Przybycie.Numer != 6) {
                EXPECT_LE(p.Pierscienie[0].Do, wymagany);
            }
        }
        // Starts below any real average, so the first ring with monsters always passes.
        double poprzednia = -1;
        for (const swiat::TPierscien& x : p.Pierscienie) {
            // An empty ring has no average to compare. It is passed over, and the next filled ring
            // is measured against the last filled one: averages 2, none, 3 pass because 3 is not
            // below 2.
            if (x.Ile == 0) continue;
            EXPECT_GE(x.Srednia(), poprzednia);
            poprzednia = x.Srednia();
        }
    }
    // These counts keep the test from passing on nothing: with an empty list of arrivals, none of
    // the expectations in the loop would run.
    EXPECT_EQ(starty, 1);
    EXPECT_EQ(przystanie, 6);
}

} // namespace
