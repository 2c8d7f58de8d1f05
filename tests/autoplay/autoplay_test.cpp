// The autoplayer on the forged world: a new hero made through the menu leaves the town, wins its
// first fight and takes the first quest; the same seed plays the same game; a saved input trace
// plays it again; traces that are not traces are refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay/autogracz.h"
#include "autoplay/dziennik.h"
#include "autoplay/slad.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "scenariusz/scenariusz.h"
#include "support/wzorzec.h"
#include "world/zadanie.h"

namespace {

// What one run leaves behind. Log and Slad are what the tests compare; Warunek tells whether the
// run ended because its goal was reached or because it ran out of frames or its window closed.
struct TPrzebieg {
    std::vector<std::string> Log;
    TSlad Slad;
    bool Warunek = false;
    long Klatki = 0;
};

// Plays up to `maks` frames (or replays `slad`) in a game folder of its own, stopping early once
// `koniec` holds.
TPrzebieg Graj(int klasa, std::uint32_t ziarno, long maks,
               const std::function<bool(const TDziennik&)>& koniec, const TSlad* slad = nullptr) {
    TPrzebieg p;
    // Declared before the scenario that plays in it, so it is destroyed after the scenario.
    // Swapping the two would take the folder away from under a running game.
    const FolderDanychGry folder;
    Scenariusz s(folder.Sciezka(), ziarno, {640, 480});
    EXPECT_TRUE(s.utworzone);
    // Each event is stored with the frame number handed to the recorder. A replay later uses that
    // number to decide when to send the event again.
    s.Rejestrator = [&p](long k, const InputEvent& e) { p.Slad.Zdarzenia.push_back({k, e}); };
    TDziennik d;
    TAutogracz gracz(s, d, {klasa, "TEST"});
    std::size_t nastepne = 0;
    // Three things end a run: the frame limit, a closed window, or the goal holding after the last
    // frame.
    while (s.Klatka() < maks && !s.Zamkniete() && !p.Warunek) {
        if (slad) {
            // Sends everything due by the current frame, in recorded order, before that frame is
            // played. Two events stamped 5 both go in while the counter is at 5, and one whose
            // frame has already passed is still sent, not lost.
            while (nastepne < slad->Zdarzenia.size() && slad->Zdarzenia[nastepne].Klatka <= s.Klatka())
                s.Zdarzenie(slad->Zdarzenia[nastepne++].Zdarzenie);
        } else {
            gracz.Krok();
        }
        s.Klatki(1);
        d.Obserwuj(s.Klatka());
        // Asked after the log has observed the new frame, so the goal is judged on up-to-date
        // entries.
        p.Warunek = koniec(d);
    }
    p.Log = d.Linie();
    p.Klatki = s.Klatka();
    return p;
}

// The log without the autoplayer's own notes (a replay makes no decisions to note).
std::vector<std::string> Zdarzenia(const std::vector<std::string>& log) {
    // The mark of a note is "] -- " anywhere in the line; such lines are dropped and the others
    // keep their order.
    std::vector<std::string> z;
    for (const std::string& l : log)
        if (l.find("] -- ") == std::string::npos) z.push_back(l);
    return z;
}

bool Zawiera(const std::vector<std::string>& log, const std::string& tekst) {
    for (const std::string& l : log)
        if (l.find(tekst) != std::string::npos) return true;
    return false;
}

class AutoplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!folder_.Gotowy()) GTEST_SKIP() << "no game data in " << FolderDanychGry::Dane();
    }
    FolderDanychGry folder_;
};

TEST_F(AutoplayTest, ANewHeroLeavesTownWinsAFightAndTakesTheFirstQuest) {
    // The limit is 54000 frames. The last part of the goal keeps the run going while a fight is
    // still on, so it does not stop halfway through one.
    const TPrzebieg p = Graj(1, 1, 30L * 60 * 30, [](const TDziennik& d) {
        return Zadania[1].Aktywnosc != StanZadania::Nieznane && d.Walki() > 0 && Tryb != kTrybWalka;
    });
    std::string log;
    for (const auto& l : p.Log)
        log += l + "\n";
    EXPECT_TRUE(p.Warunek) << log;
    EXPECT_TRUE(Zawiera(p.Log, "START TEST")) << log;
    // The space after the 1 matters: without it the text would also match quest 10 or 12.
    EXPECT_TRUE(Zawiera(p.Log, "ZADANIE PRZYJETE 1 ")) << log;
    EXPECT_TRUE(Zawiera(p.Log, "WYGRANA")) << log;
    EXPECT_FALSE(Zawiera(p.Log, "SMIERC")) << log;
}

TEST_F(AutoplayTest, TheSameSeedPlaysTheSameGameAndItsTraceReplaysIt) {
    // The goal never holds, so each run goes on to its limit of 5400 frames unless the window
    // closes.
    const auto trzyMinuty = [](const TDziennik&) { return false; };
    const TPrzebieg a = Graj(2, 7, 30L * 180, trzyMinuty);
    const TPrzebieg b = Graj(2, 7, 30L * 180, trzyMinuty);
    EXPECT_EQ(a.Log, b.Log);
    EXPECT_EQ(ZapiszSlad(a.Slad), ZapiszSlad(b.Slad));
    // An almost empty trace would make the replay below prove very little.
    ASSERT_GT(a.Slad.Zdarzenia.size(), 10u);

    const TPrzebieg c = Graj(2, 7, 30L * 180, trzyMinuty, &a.Slad);
    // Only run a has notes of decisions to filter out, because a replay never calls Krok; the
    // filter is applied to both sides alike.
    EXPECT_EQ(Zdarzenia(a.Log), Zdarzenia(c.Log));
    EXPECT_GT(Zdarzenia(a.Log).size(), 2u);
}

} // namespace

// A plain TEST without the fixture, so it runs even where the game data is absent.
TEST(SladTest, AWrittenTraceReadsBackAndDamagedOnesAreRefused) {
    TSlad slad;
    slad.Naglowek = "--class 3 --seed 9 --name ABC";
    InputEvent e;
    e.kind = InputKind::MouseDown;
    e.x = 17;
    e.y = 400;
    e.button = MouseButton::Right;
    slad.Zdarzenia.push_back({5, e});
    // Starts from an empty event, so the mouse position and button do not leak into the text
    // event.
    e = InputEvent{};
    e.kind = InputKind::Text;
    e.text = "Ż z";
    slad.Zdarzenia.push_back({5, e});
    e = InputEvent{};
    e.kind = InputKind::KeyDown;
    e.key = 65;
    e.alt = true;
    slad.Zdarzenia.push_back({9, e});
    const std::string tekst = ZapiszSlad(slad);
    std::string blad;
    const auto wczytany = CzytajSlad(tekst, blad);
    ASSERT_TRUE(wczytany) << blad;
    // Comparing the written forms checks in one step all the fields that the writer puts out.
    EXPECT_EQ(ZapiszSlad(*wczytany), tekst);
    EXPECT_EQ(wczytany->Naglowek, slad.Naglowek);
    EXPECT_EQ(wczytany->Zdarzenia[1].Zdarzenie.text, "Ż z");

    // Apart from the first entry, each has a good header, so the refusal must come from the event
    // lines. A full event line has ten fields, frame first and kind second; the last entry stops
    // after eight.
    const struct {
        const char* opis;
        std::string tekst;
    } zle[] = {
        {"no header", "5 0 1 2 0 0 0 0 0 -\n"},
        {"a kind past the last", "MORVANE-SLAD 1 x\n5 9 1 2 0 0 0 0 0 -\n"},
        {"frames going back", "MORVANE-SLAD 1 x\n5 0 1 2 0 0 0 0 0 -\n4 0 1 2 0 0 0 0 0 -\n"},
        {"odd hex text", "MORVANE-SLAD 1 x\n5 5 0 0 0 0 0 0 0 abc\n"},
        {"a missing field", "MORVANE-SLAD 1 x\n5 0 1 2 0 0 0 0\n"},
    };
    for (const auto& z : zle)
        EXPECT_FALSE(CzytajSlad(z.tekst, blad)) << z.opis;
}
