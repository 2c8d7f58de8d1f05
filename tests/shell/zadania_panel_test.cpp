// The quest panel: the goal lines, the list with its pages and selection driven by the mouse, and
// its reference picture.
#include "shell/zadania_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "common/liczby.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "scenariusz/scenariusz.h"
#include "shell/folder_gry.h"
#include "shell/lacza.h"
#include "support/wzorzec.h"
#include "towns/zadania_postep.h"
#include "world/populacja.h"
#include "world/zadanie.h"

namespace {

namespace fs = std::filesystem;

TEST(ZadaniaTekst, GoalLinesByKind) {
    ResetujCalyStan();
    Klasy[5].Nazwa = "WILK";
    TZadanie& z = Zadania[8];
    z.ZCelX[1] = "KAPITAN";
    z.ZCelX[2] = "RELIKWIA";
    // Goals 1 and 2 are met by one character, 3 and 4 count wolves (done/wanted).
    z.ZCelW = {0, RodzajCelu::Rozmowa, RodzajCelu::Zdobycie, RodzajCelu::Zabicia,
               RodzajCelu::ZabiciaSpecjalnych};
    z.ZCelL = {0, 1, 1, 8, 2};
    z.ZCelK = {0, 0, 0, 5, 5};
    z.ZCelI = {0, 0, 0, 3, 2};
    EXPECT_EQ(Cp1250ToUtf8(TekstCelu(8, 1)), "ROZMOWA: KAPITAN");
    EXPECT_EQ(Cp1250ToUtf8(TekstCelu(8, 2)), "ZDOBYĆ: RELIKWIA");
    EXPECT_EQ(Cp1250ToUtf8(TekstCelu(8, 3)), "ZGŁADZIĆ: WILK (3/8)");
    EXPECT_EQ(Cp1250ToUtf8(TekstCelu(8, 4)), "ZGŁADZIĆ: WILK (S) (2/2)");
    z.ZCelW[2] = RodzajCelu::Pokonanie;
    EXPECT_EQ(Cp1250ToUtf8(TekstCelu(8, 2)), "ZGŁADZIĆ: RELIKWIA");
    z.ZCelW[2] = RodzajCelu::Brak;
    EXPECT_EQ(TekstCelu(8, 2), "");
    ResetujCalyStan();
}

// The panel on a small game folder: 20 quests, the panel opened over the map of a running game.
class PanelZadan : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string nazwy;
        for (int q = 1; q <= 20; ++q)
            nazwy += "@\r\nZADANIE NUMER " + std::to_string(q) + "\r\n";
        folder_.zapiszTekst("Txt/QuestNames.tpp", nazwy);
        folder_.zapiszTekst("Txt/Q019.tpp", "ZABIJ DZIEWIĘTNAŚCIE WILKÓW\r\n"_cp1250.str());
        s_ = std::make_unique<Scenariusz>(folder_.sciezka());
        ASSERT_TRUE(s_->utworzone);
        s_->Klatki(10);
        ASSERT_EQ(KodBledu, 0);
        ASSERT_EQ(Zadania[20].Nazwa, "ZADANIE NUMER 20");
        LiczbaZadan = 20;
        for (int q = 1; q <= 20; ++q)
            Zadania[static_cast<std::size_t>(q)].Aktywnosc = StanZadania::Przyjete;
        Zadania[3].Aktywnosc = StanZadania::Nieznane;
        Ekran = kEkranZadania;
        Tryb = kTrybSwiat;
        BlokadaKlatki = 0;
    }

    // The mouse rests on a point for a frame, then clicks there.
    void Kliknij(int x, int y) {
        s_->Mysz(x, y);
        s_->Klatki(1);
        s_->Klik(x, y);
        s_->Klatki(1);
    }
    static int Wiersz(int i) { return 103 + 16 * i + 5; }

    FolderGry folder_;
    std::unique_ptr<Scenariusz> s_;
};

TEST_F(PanelZadan, TheListPagesBySeventeenAndAClickSelects) {
    s_->Mysz(138, Wiersz(1));
    s_->Klatki(1);
    EXPECT_EQ(ZadaniePodKursorem, 2);
    EXPECT_EQ(StanGry.Opis2, "ZADANIE NUMER 2");
    EXPECT_EQ(StanGry.Opis3, "CELE: 0/0");

    // An unknown quest is hovered without texts and can still be chosen.
    s_->Mysz(138, Wiersz(2));
    s_->Klatki(1);
    EXPECT_EQ(ZadaniePodKursorem, 3);
    EXPECT_EQ(StanGry.Opis2, "");

    // The up button does not light on the first page.
    s_->Mysz(100, 80);
    s_->Klatki(1);
    EXPECT_EQ(PrzyciskListy, 0);

    Kliknij(100, 385); // down
    EXPECT_EQ(PierwszeZadanie, 18);
    s_->Klatki(1);
    EXPECT_EQ(PrzyciskListy, 0); // no third page

    Kliknij(138, Wiersz(1)); // quest 19
    EXPECT_EQ(WybraneZadanie, 19);
    EXPECT_EQ(Cp1250ToUtf8(OpisZadania[0]), "ZABIJ DZIEWIĘTNAŚCIE WILKÓW");
    EXPECT_EQ(StanKolejkiZadan.ZadaniaDoWyslania[0][0], 0); // a choice in the panel stays here

    // Rows past the last quest are empty.
    s_->Mysz(138, Wiersz(5));
    s_->Klatki(1);
    EXPECT_EQ(ZadaniePodKursorem, 0);

    Kliknij(100, 80); // up
    EXPECT_EQ(PierwszeZadanie, 1);
    EXPECT_EQ(WybraneZadanie, 19);

    // The right button closes the panel and forgets the choice.
    s_->Klik(300, 200, MouseButton::Right);
    s_->Klatki(1);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(WybraneZadanie, 0);
}

// --- the reference pictures -------------------------------------------------------------------

// One quest chosen by a click on its row, with a description written here so that the picture
// does not change with the authored text.
struct WybraneWzorca {
    const char* wzorzec;
    int zadanie;
    const char* opis; // UTF-8, lines ended by CR LF
};

class ZadaniaWzorzec : public ::testing::TestWithParam<WybraneWzorca> {};

// The panel on the generated world: the first quest completed, the second taken with some wolves
// beaten, the third unknown, 13..17 taken; the mouse rests on the chosen row.
TEST_P(ZadaniaWzorzec, ThePanelWithAChosenQuest) {
    const WybraneWzorca& w = GetParam();
    FolderDanychGry folder;
    if (!folder.Gotowy()) GTEST_SKIP() << "no generated game data in " << FolderDanychGry::Dane();
    // The game's own texts, the chosen quest's description replaced.
    const fs::path txt = fs::path(folder.Sciezka()) / "Txt";
    fs::remove(txt);
    fs::create_directories(txt);
    for (const auto& plik : fs::directory_iterator(FolderDanychGry::Dane() / "Txt"))
        fs::create_symlink(plik.path(), txt / plik.path().filename());
    const std::string nazwaOpisu = "Q" + TrzyCyfry(w.zadanie) + ".tpp";
    fs::remove(txt / nazwaOpisu);
    const std::string opis = Utf8ToCp1250(w.opis);
    ASSERT_TRUE(WriteFileAtomically((txt / nazwaOpisu).string(),
                                    std::vector<std::uint8_t>(opis.begin(), opis.end())));

    Scenariusz s(folder.Sciezka());
    ASSERT_TRUE(s.utworzone);
    ASSERT_TRUE(s.NowyBohaterNaMapie());
    ASSERT_GE(LiczbaZadan, 20);

    Zadania[1].Aktywnosc = StanZadania::Wykonane;
    Zadania[2].Aktywnosc = StanZadania::Przyjete;
    Zadania[2].ZCelI[1] = 3;
    for (int q = 13; q <= 17; ++q)
        Zadania[static_cast<std::size_t>(q)].Aktywnosc = StanZadania::Przyjete;
    Zadania[14].ZCelI[1] = 1;

    // The quest button of the bottom bar opens the panel.
    s.NajedzIKliknij(60, 440);
    s.Klatki(1);
    ASSERT_EQ(Ekran, kEkranZadania);
    const int wiersz = 103 + 16 * (w.zadanie - 1) + 5;
    s.NajedzIKliknij(138, wiersz);
    s.Klatki(40);
    ASSERT_EQ(WybraneZadanie, w.zadanie);
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), w.wzorzec));
}

// The second quest, and a name with accented capitals (Ń, Ó) inside the selection outline.
INSTANTIATE_TEST_SUITE_P(
    Wybrane, ZadaniaWzorzec,
    ::testing::Values(
        WybraneWzorca{"zadania-wybrane", 2,
                      "WILKI PORYWAJĄ BYDŁO Z PASTWISK\r\nWOKÓŁ GRODU ZMORIAN.\r\n"
                      "PRZETRZEB ZGRAJĘ W LESIE NA\r\nPÓŁNOCNY ZACHÓD OD GRODU, A POTEM\r\n"
                      "ZNAJDŹ WILCZEGO WODZA, KTÓRY KRYJE\r\nSIĘ DALEJ NA PÓŁNOCY, I ZABIJ GO.\r\n"},
        WybraneWzorca{"zadania-akcenty", 15,
                      "GOBLINY ŁUPIĄ WOZY NA GOŚCIŃCU.\r\nŚLADY WIODĄ DO OBOZU W LESIE,\r\n"
                      "ŻÓŁTE OGNIE WIDAĆ Z DALEKA.\r\nROZPĘDŹ BANDĘ I POKONAJ WODZA.\r\n"},
        WybraneWzorca{"zadania-ogonki", 16,
                      "PAJĄKI ZAPLOTŁY PRZEŁĘCZ SIECIĄ.\r\nSPAL GNIAZDO, ZANIM SIĘ ROZROSNĄ.\r\n"}),
    [](const ::testing::TestParamInfo<WybraneWzorca>& i) { return std::string(i.param.wzorzec).substr(8); });

} // namespace
