// The overlays: the timed messages and their queue, the bottom bar, the small text helpers.
#include <gtest/gtest.h>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "folder_gry.h"
#include "scenariusz/scenariusz.h"
#include "shell/lacza.h"
#include "shell/nakladki.h"

namespace {

// Exercises the message queue, the text helpers and the bottom bar. The plain tests call the
// functions directly, while the fixture's tests run whole frames and check the shared globals
// afterwards. Slot 0 holds the shown message and slot 1 the waiting one, so a third message pushes
// out the oldest and DRUGI moves up with its speaker and colour.
TEST(Komunikaty, OfThreeMessagesInOneFrameTheFirstIsDropped) {
    ResetujCalyStan();
    Komunikat("PIERWSZY");
    Komunikat("DRUGI", 0, kKolorZolty);
    Komunikat("TRZECI", kBezMowcy, 0x00FF00);
    EXPECT_EQ(KomunikatTekst[0], "DRUGI");
    EXPECT_EQ(KomunikatCzas[0], kCzasKomunikatu);
    EXPECT_EQ(KomunikatMowca[0], 0);
    EXPECT_EQ(KomunikatKolor[0], kKolorZolty);
    EXPECT_EQ(KomunikatTekst[1], "TRZECI");
    EXPECT_EQ(KomunikatCzas[1], kCzasKomunikatu);
    EXPECT_EQ(KomunikatKolor[1], 0x00FF00u);
}

TEST(Komunikaty, AMessageIsCutTo59Characters) {
    ResetujCalyStan();
    Komunikat(std::string(80, 'A'));
    EXPECT_EQ(KomunikatTekst[0].size(), kMaksKomunikat);
}

// A speaker's index puts the name from Postacie in front; 1051 and kBezMowcy leave the text bare,
// and -1 gives an empty text.
TEST(Komunikaty, TheSpeakerDecidesWhatIsShown) {
    ResetujCalyStan();
    Postacie[0].Imie = "OLA";
    Postacie[7].Imie = "KOWAL";
    EXPECT_EQ(TekstKomunikatu("WITAJ", 0), "OLA: WITAJ");
    EXPECT_EQ(TekstKomunikatu("WITAJ", 7), "KOWAL: WITAJ");
    EXPECT_EQ(TekstKomunikatu("WITAJ", 1051), "WITAJ");
    EXPECT_EQ(TekstKomunikatu("WITAJ", kBezMowcy), "WITAJ");
    EXPECT_EQ(TekstKomunikatu("WITAJ", -1), "");
}

TEST(Liczby, RightAlignedNumbersAndTheKilobytes) {
    EXPECT_EQ(LiczbaNaTekst(42, 5), "   42");
    EXPECT_EQ(LiczbaNaTekst(-7, 0), "-7");
    // The width is only a minimum: six digits in a width of 3 are not cut.
    EXPECT_EQ(LiczbaNaTekst(123456, 3), "123456");
    EXPECT_EQ(TekstKilobajtow(2560), "2.4");
    EXPECT_EQ(TekstKilobajtow(1023), "0.9");
    EXPECT_EQ(TekstKilobajtow(0), "0.0");
}

class Nakladki : public ::testing::Test {
  protected:
    FolderGry folder;
    // Must stay declared after folder, whose path it takes: members are built in this order and
    // destroyed in reverse.
    Scenariusz s{folder.sciezka()};

    void SetUp() override {
        ASSERT_TRUE(s.utworzone);
        s.Klatki(8);
        // Waits for the opening fade to end, at most 100 frames, so a fade that never ends cannot
        // hang the test.
        for (int i = 0; i < 100 && Zanikanie; ++i)
            s.Klatki(1);
        Ekran = kEkranMapa;
        Tryb = kTrybSwiat;
    }
    void Kliknij(int x, int y) {
        s.NajedzIKliknij(x, y);
        s.Klatki(1);
    }
};

TEST_F(Nakladki, TheQueuedMessageFollowsWhenTheCurrentOneEnds) {
    Komunikat("DRUGI");
    Komunikat("TRZECI");
    // One frame left, so the next frame ends DRUGI and moves TRZECI into slot 0.
    KomunikatCzas[0] = 1;
    s.Klatki(1);
    EXPECT_EQ(KomunikatTekst[0], "TRZECI");
    EXPECT_EQ(KomunikatCzas[0], kCzasKomunikatu - 1); // the queued one counts down while it shows
    EXPECT_EQ(KomunikatCzas[1], 0);
}

TEST_F(Nakladki, MessagesWaitInTheMenu) {
    Komunikat("CZEKAM");
    Ekran = kEkranMenu;
    s.Klatki(5);
    // Five frames in the menu cost nothing; the same five on the map take 5 off.
    EXPECT_EQ(KomunikatCzas[0], kCzasKomunikatu);
    Ekran = kEkranMapa;
    s.Klatki(5);
    EXPECT_EQ(KomunikatCzas[0], kCzasKomunikatu - 5);
}

TEST_F(Nakladki, TheBottomBarOpensSwitchesAndClosesPanels) {
    s.Mysz(16, 436);
    s.Klatki(1);
    EXPECT_EQ(WskazanyPanel, kEkranPostac);
    EXPECT_EQ(Cp1250ToUtf8(StanGry.Opis2), "POSTAĆ");
    s.Klik(16, 436);
    s.Klatki(1);
    EXPECT_EQ(Ekran, kEkranPostac);
    s.Klik(16, 436); // its own button closes it
    s.Klatki(1);
    EXPECT_EQ(Ekran, kEkranMapa);
    s.Klik(16, 436);
    s.Klatki(1);
    Kliknij(57, 436); // another button switches at once
    EXPECT_EQ(Ekran, kEkranZadania);
    Kliknij(615, 11); // the close button
    EXPECT_EQ(Ekran, kEkranMapa);
    // Right click closes a panel too.
    Kliknij(605, 436);
    EXPECT_EQ(Ekran, kEkranMapaSwiata);
    s.Klik(300, 200, MouseButton::Right);
    s.Klatki(1);
    EXPECT_EQ(Ekran, kEkranMapa);
}

TEST_F(Nakladki, TheQuestButtonBlinksSixOfElevenFrames) {
    // Keeps the mouse off the bottom bar, so hovering cannot affect the sampled pixel.
    s.Mysz(300, 300);
    int zolte = 0;
    ZadanieMiganie = 23;
    for (int i = 0; i < 11; ++i) {
        s.Klatki(1);
        const std::uint32_t px = s.okno.LastFrame().at(47, 440);
        if (px == 0xFFFFFF00u) ++zolte;
    }
    EXPECT_EQ(zolte, 6);
}

} // namespace
