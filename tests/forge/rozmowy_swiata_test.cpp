// The words of the world's people: every quest character of the shipped world gets its name and
// dialogue files, every line can be drawn by the game font and fits the dialogue box, and the
// general texts stand in for what was not written.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "forge/world/budowa_swiata.h"
#include "forge/world/rozmowy_swiata.h"
#include "forge/world/tresc_swiata.h"

namespace {

// The dialogue box: a line is centred at x 354 in the 8-pixel small font and must stay between
// the portrait's frame (x 72) and the box's right edge (x 632).
constexpr int kSrodekLinii = 354, kLewaGranica = 72, kPrawaGranica = 632, kSzerokoscZnaku = 8;

std::string Podstawa(const swiat::TPole& p) {
    char s[16];
    std::snprintf(s, sizeof s, "%03dv%03dm%d", p.C, p.R, p.Mapa);
    return s;
}

std::string Wszystkie(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v)
        s += x + "\n";
    return s;
}

class RozmowySwiata : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        tresc_ = std::make_unique<swiat::TTrescSwiata>(
            swiat::WczytajTresc(std::string(MORVANE_CONTENT) + "/world"));
        swiat_ = swiat::ZbudujSwiat(*tresc_);
        const auto bajty = ReadFileBytes(std::string(MORVANE_CONTENT) + "/texts/rozmowy.json");
        ASSERT_TRUE(bajty);
        teksty_ = std::string(bajty->begin(), bajty->end());
    }
    static void TearDownTestSuite() {
        swiat_.reset();
        tresc_.reset();
    }

    static std::unique_ptr<swiat::TTrescSwiata> tresc_;
    static std::unique_ptr<swiat::TSwiat> swiat_;
    static std::string teksty_;
};
std::unique_ptr<swiat::TTrescSwiata> RozmowySwiata::tresc_;
std::unique_ptr<swiat::TSwiat> RozmowySwiata::swiat_;
std::string RozmowySwiata::teksty_;

TEST_F(RozmowySwiata, EveryQuestCharacterHasItsNameAndAllItsDialogues) {
    ASSERT_TRUE(swiat_->Bledy.empty()) << Wszystkie(swiat_->Bledy);
    const swiat::TRozmowySwiata r = swiat::TworzRozmowy(*swiat_, *tresc_, teksty_);
    EXPECT_TRUE(r.Bledy.empty()) << Wszystkie(r.Bledy);

    std::set<int> zDialogiem;
    int mieszkancy = 0;
    for (const swiat::TPostacSwiata& p : swiat_->Postacie) {
        const std::string base = Podstawa(p.Pole);
        if (p.Zadanie != 0) {
            for (int stan = 0; stan <= 4; ++stan)
                EXPECT_TRUE(r.Pliki.count(base + "q" + std::to_string(stan) + ".tpp"))
                    << base << " (" << p.Rola << " of quest " << p.Zadanie << ") state " << stan;
            if (p.Rola == "zleceniodawca") {
                zDialogiem.insert(p.Zadanie);
                // A giver has its own name, and its offer is written for its quest.
                ASSERT_TRUE(r.Pliki.count(base + ".tpp")) << base;
                EXPECT_NE(r.Pliki.at(base + ".tpp").front(), "") << base;
                EXPECT_GE(r.Pliki.at(base + "q1.tpp").size(), 2u) << base;
            }
        } else if (!p.Potwor) {
            ++mieszkancy;
            EXPECT_TRUE(r.Pliki.count(base + "q0.tpp")) << base << " (townsfolk)";
        }
    }
    EXPECT_EQ(zDialogiem.size(), tresc_->Zadania.size());
    EXPECT_GT(mieszkancy, 50);
}

TEST_F(RozmowySwiata, EveryLineUsesTheFontAndFitsTheBox) {
    const swiat::TRozmowySwiata r = swiat::TworzRozmowy(*swiat_, *tresc_, teksty_);
    const std::string& glify = TOmegaBitmapFont::kDefaultCharacters;
    for (const auto& [plik, linie] : r.Pliki) {
        const bool imie = plik.find('q') == std::string::npos;
        EXPECT_LE(linie.size(), imie ? 1u : 10u) << plik;
        for (const std::string& l : linie) {
            EXPECT_FALSE(l.empty()) << plik;
            for (const char z : l) {
                const bool dozwolony =
                    glify.find(z) != std::string::npos || (!imie && (z == '#' || z == '@'));
                EXPECT_TRUE(dozwolony) << plik << ": \"" << Cp1250ToUtf8(l) << "\"";
            }
            if (imie) {
                EXPECT_LE(l.size(), 15u) << plik;
            }
            const int polowa = static_cast<int>(swiat::SzerokoscLiniiRozmowy(l)) * kSzerokoscZnaku / 2;
            EXPECT_GE(kSrodekLinii - polowa, kLewaGranica) << plik << ": \"" << Cp1250ToUtf8(l) << "\"";
            EXPECT_LE(kSrodekLinii + polowa, kPrawaGranica) << plik << ": \"" << Cp1250ToUtf8(l) << "\"";
        }
    }
}

TEST_F(RozmowySwiata, WhatIsNotWrittenComesFromTheGeneralTextsWithTheQuestsName) {
    const std::string teksty = R"({
        "ogolne": {"zleceniodawca": {"q1": ["ZADANIE: {ZADANIE}."], "q2": ["", "CZEKAM."]},
                   "cel": {"q2": ["SZUKASZ: {CEL}?"]}},
        "zadania": [{"nr": 1, "zleceniodawca": {"imie": "SOŁTYS BORYS", "q2": ["NO I JAK?"]}}]})";
    const swiat::TRozmowySwiata r = swiat::TworzRozmowy(*swiat_, *tresc_, teksty);
    EXPECT_TRUE(r.Bledy.empty()) << Wszystkie(r.Bledy);
    // The giver of quest 1 stands at row 72, column 51; its goal at row 18, column 40.
    EXPECT_EQ(r.Pliki.at("051v072m0q1.tpp"), std::vector<std::string>{"ZADANIE: LIST DO KAPITANA."});
    EXPECT_EQ(r.Pliki.at("051v072m0q2.tpp"), std::vector<std::string>{"NO I JAK?"});
    EXPECT_EQ(r.Pliki.at("051v072m0.tpp"), std::vector<std::string>{"SOŁTYS BORYS"_cp1250.str()});
    EXPECT_EQ(r.Pliki.at("040v018m0q2.tpp"),
              std::vector<std::string>{"SZUKASZ: KAPITAN STRAŻY?"_cp1250.str()});
    // A goal character without a written name is called as its goal.
    EXPECT_EQ(r.Pliki.at("040v018m0.tpp"), std::vector<std::string>{"KAPITAN STRAŻY"_cp1250.str()});
    // Empty lines are left out; a state written nowhere gets no file.
    EXPECT_EQ(r.Pliki.at("066v077m0q2.tpp"), std::vector<std::string>{"CZEKAM."});
    EXPECT_FALSE(r.Pliki.count("051v072m0q0.tpp"));
}

TEST_F(RozmowySwiata, TextsTheGameCannotShowAreRefused) {
    const auto bledy = [&](const std::string& linia, const std::string& imie = "SOŁTYS") {
        const std::string teksty = R"({"zadania": [{"nr": 1, "zleceniodawca": {"imie": ")" + imie +
                                   R"(", "q1": [")" + linia + R"("]}}]})";
        const auto b = swiat::TworzRozmowy(*swiat_, *tresc_, teksty).Bledy;
        if (b.size() > 1) ADD_FAILURE() << "more than one complaint about one mistake:\n" << Wszystkie(b);
        return b.size();
    };
    EXPECT_EQ(bledy("DOBRZE, @. IDŹ, DZIELNY #"), 0u);
    EXPECT_EQ(bledy("małe litery"), 1u);
    EXPECT_EQ(bledy("DZIĘKUJĘ CI, #."), 1u); // the class name would want the vocative
    EXPECT_EQ(bledy("TRZYMAJ,#! I WRACAJ."), 1u);
    EXPECT_EQ(bledy("DZIĘKUJĘ, #, ZA POMOC."), 1u);
    EXPECT_EQ(bledy("# Z GRODU, # I JA."), 0u); // the nominative, not an address
    EXPECT_EQ(bledy("CUDZYSŁÓW \\\"TAK\\\""), 1u);
    EXPECT_EQ(bledy("TA LINIA JEST ZBYT DŁUGA, BY ZMIEŚCIĆ SIĘ W RAMCE"), 1u);
    EXPECT_EQ(bledy("@, @, ZA DŁUGO Z IMIONAMI"), 1u);
    EXPECT_EQ(bledy("DOBRZE.", "IMIĘ DŁUŻSZE NIŻ PIĘTNAŚCIE"), 1u);
    EXPECT_EQ(bledy("DOBRZE.", "@"), 1u);
    EXPECT_EQ(swiat::TworzRozmowy(*swiat_, *tresc_, "[1, 2").Bledy.size(), 1u);
    EXPECT_EQ(swiat::TworzRozmowy(*swiat_, *tresc_, R"({"zadania": [{"nr": 250}]})").Bledy.size(), 1u);
}

TEST(ImiePasujeDoKlasy, TheNameSharesAWholeWordWithTheClassName) {
    struct Przypadek {
        const char* imie;
        const char* klasa;
        bool pasuje;
    };
    const Przypadek przypadki[] = {
        {"ŻEGLARZ IGOR", "ŻEGLARZ", true},
        {"STARY ŻEGLARZ", "ŻEGLARZ", true},
        {"KAPITAN RADOMIR", "KAPITAN STRAŻY", true},
        {"ORCZY ŁOWCA", "ORCZY STARSZY", true},
        {"SOŁTYS", "SOŁTYS", true},
        {"STERNIK IGOR", "ŻEGLARZ", false},
        {"KAPITAN SZRAM", "KORSARZ", false},
        {"MAG ARVEL", "ELF", false},
        {"ELFKA LIRIEL", "ELF", false}, // a word only begins with the class's word
        {"DRUIDKA", "DRUID", false},
        {"STARSZY DURIN", "ORCZY STARSZYZNA", false},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(swiat::ImiePasujeDoKlasy(p.imie, p.klasa), p.pasuje) << p.imie << " / " << p.klasa;
}

TEST_F(RozmowySwiata, AQuestPersonMustGoByANameThatFitsTheirClass) {
    const auto bledy = [&](const std::string& imieZleceniodawcy, const std::string& imieCelu) {
        const std::string teksty = R"({"zadania": [{"nr": 1, "zleceniodawca": {"imie": ")" +
                                   imieZleceniodawcy + R"("}, "cele": [{"imie": ")" + imieCelu + R"("}]}]})";
        return swiat::TworzRozmowy(*swiat_, *tresc_, teksty).Bledy;
    };
    // The giver of quest 1 is a SOŁTYS, its goal the KAPITAN STRAŻY.
    EXPECT_TRUE(bledy("SOŁTYS BORYS", "KAPITAN RADOMIR").empty());
    const auto zly = bledy("KOWAL BORYS", "KAPITAN RADOMIR");
    ASSERT_EQ(zly.size(), 1u) << Wszystkie(zly);
    EXPECT_NE(zly.front().find("SOŁTYS"), std::string::npos) << zly.front();
    EXPECT_EQ(bledy("SOŁTYS BORYS", "SIERŻANT RADOMIR").size(), 1u);
}

// The shipped world: every quest person (not the monsters) goes by a name that fits their class,
// also where the name is the goal's.
TEST_F(RozmowySwiata, EveryQuestPersonOfTheWorldGoesByANameThatFitsTheirClass) {
    const swiat::TRozmowySwiata r = swiat::TworzRozmowy(*swiat_, *tresc_, teksty_);
    for (const swiat::TPostacSwiata& p : swiat_->Postacie) {
        if (p.Zadanie == 0 || p.Potwor) continue;
        const auto plik = r.Pliki.find(Podstawa(p.Pole) + ".tpp");
        ASSERT_NE(plik, r.Pliki.end()) << Podstawa(p.Pole);
        std::string klasa;
        for (const swiat::TKlasaTresc& k : tresc_->Klasy)
            if (k.Nr == p.Klasa) klasa = k.Nazwa;
        const std::string imie = Cp1250ToUtf8(plik->second.front());
        EXPECT_TRUE(swiat::ImiePasujeDoKlasy(imie, klasa))
            << Podstawa(p.Pole) << " (" << p.Rola << " of quest " << p.Zadanie << "): " << imie << " / "
            << klasa;
    }
}

} // namespace
