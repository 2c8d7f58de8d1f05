// The character sheet's fixed-width lines, in and out of a fight.
#include "shell/karta_postaci.h"

#include <gtest/gtest.h>

#include "characters/postac_fixture.h"
#include "engine/cp1250.h"

namespace {

// In CP1250 each Polish letter is one byte, so a string's size is its number of characters; in
// UTF-8 "Ę" alone would count as two.
std::string Cp(const char* utf8) {
    return Utf8ToCp1250(utf8);
}

TEST(LiniaKarty, TheValueEndsAtTheTwentyFirstCharacter) {
    // 7 characters of label, 13 spaces and 1 of value make 21.
    EXPECT_EQ(LiniaKarty("POZIOM:", "7"), "POZIOM:             7");
    EXPECT_EQ(LiniaKarty(Cp("IMIĘ:"), "ABCDEFGHIJKLMNO"), Cp("IMIĘ: ABCDEFGHIJKLMNO"));
    // A value of 25 characters leaves no room for the label: the value stands alone and is not
    // cut.
    EXPECT_EQ(LiniaKarty(Cp("IMIĘ:"), "ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(LiniaKarty("ZDROWIE:", ""), "ZDROWIE:             ");
}

class KartaTest : public PostacFixture {
  protected:
    void SetUp() override {
        PostacFixture::SetUp();
        UstawKlase(3, "MAG", 0, 0, 0, 0, 0);
        TPostac& h = Postac(kBohater, 3);
        h.Imie = "ALDO";
        h.Kondycja = 11; // life limit 33
        h.Umysl = 5;     // mana limit 10
        h.Zdrowie = 50;
        h.LiczAwans();
    }
    // The line whose label starts with the given text.
    static std::string Linia(const std::vector<TLiniaKarty>& linie, const std::string& etykieta) {
        // Searching backwards from position 0 can match only at the start, so a label found later
        // in a line does not count.
        for (const auto& l : linie) {
            if (l.Tekst.rfind(etykieta, 0) == 0) return l.Tekst;
        }
        return "<none>";
    }
    // The same global entry that SetUp fills before each test, so changes made through it reach
    // the sheet.
    static TPostac& H() { return Postacie[kBohater]; }
};

TEST_F(KartaTest, EveryLineIsTwentyOneCharactersInItsPlace) {
    const auto linie = LinieKarty(H(), false);
    // An ASSERT, since front() and back() below need a list that is not empty.
    ASSERT_EQ(linie.size(), 19u);
    for (const auto& l : linie)
        EXPECT_EQ(l.Tekst.size(), kSzerokoscLiniiKarty) << l.Tekst;
    EXPECT_EQ(linie.front().X, 11);
    EXPECT_EQ(linie.front().Y, 45);
    EXPECT_EQ(linie.back().X, 330);
    EXPECT_EQ(linie.back().Y, 368);
    EXPECT_EQ(Linia(linie, "KLASA"), "KLASA:            MAG");
    EXPECT_EQ(Linia(linie, Cp("UYSŁ")), Cp("UYSŁ:               5"));
    EXPECT_EQ(Linia(linie, "SPECJALIZACJA"), "SPECJALIZACJA:    NIE");
}

TEST_F(KartaTest, OutsideAFightLifeAndManaAreWhatTheHeroWouldBringIn) {
    const auto linie = LinieKarty(H(), false);
    // Half of 33 is 16.5, and the tie goes to the even number; rounding halves up would show 17.
    EXPECT_EQ(Linia(linie, Cp("ŻYCIE")), Cp("ŻYCIE:          16/33")); // Round(16.5) = 16
    EXPECT_EQ(Linia(linie, "MANA"), "MANA:            8/10");          // Round(8.33)
    EXPECT_EQ(Linia(linie, "ZDROWIE"), "ZDROWIE:          50%");
}

TEST_F(KartaTest, InAFightTheyAreTheFightsValues) {
    H().Zycie = 12;
    H().Mana = 3;
    const auto linie = LinieKarty(H(), true);
    EXPECT_EQ(Linia(linie, Cp("ŻYCIE")), Cp("ŻYCIE:          12/33"));
    EXPECT_EQ(Linia(linie, "MANA"), "MANA:            3/10");
    // Health now follows from life, 12 of 33 or 36.4%, and the stored 50 is ignored.
    EXPECT_EQ(Linia(linie, "ZDROWIE"), "ZDROWIE:          36%");
    H().Kondycja = 0; // no life limit: nothing to divide by
    EXPECT_EQ(Linia(LinieKarty(H(), true), "ZDROWIE"), "ZDROWIE:           0%");
}

TEST_F(KartaTest, TheTopLevelShowsDashesAndBigNumbersFit) {
    H().Poziom = 100;
    H().Zloto = 999999;
    H().Imie = "ABCDEFGHIJKLMNO";
    const auto linie = LinieKarty(H(), false);
    EXPECT_EQ(Linia(linie, Cp("DOŚWIADCZENIE")), Cp("DOŚWIADCZENIE:      -"));
    EXPECT_EQ(Linia(linie, "AWANS"), "AWANS:              -");
    // The 6 characters of the label and 6 digits leave 9 spaces.
    EXPECT_EQ(Linia(linie, Cp("ZŁOTO")), Cp("ZŁOTO:         999999"));
    EXPECT_EQ(Linia(linie, Cp("IMIĘ")), Cp("IMIĘ: ABCDEFGHIJKLMNO"));
}

} // namespace
