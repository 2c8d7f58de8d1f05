// The town service screen: the offer under the mouse, and a walk into a building in the running
// game with its purchases and the way out, and the picture of a centre.
#include "shell/usluga_ekran.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "characters/katalog.h"
#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "engine/null/null_window.h"
#include "engine/oil_stream.h"
#include "persistence/zapis.h"
#include "persistence/zapis_w_tle.h"
#include "scenariusz/folder_tymczasowy.h"
#include "scenariusz/scenariusz.h"
#include "shell/bledy.h"
#include "shell/lacza.h"
#include "shell/menu.h"
#include "shell/okno_gry.h"
#include "support/lista_obrazow.h"
#include "support/wzorzec.h"
#include "towns/usluga.h"
#include "world/mapa.h"

namespace {

using Oferty4 = std::array<std::uint8_t, kLiczbaOfert>;

// The service screen over a fresh game state.
class EkranUslugi : public ::testing::Test {
  protected:
    void SetUp() override { ResetujCalyStan(); }
    void TearDown() override { ResetujCalyStan(); }
};

TEST_F(EkranUslugi, TheMouseOverAFrameChoosesTheOfferAndDescribesIt) {
    NullGameWindow okno;
    TOknoGry gra{okno, nullptr, {}};
    WejdzDoUslugi(SpakujPole(20, 20), SlowoWyzwalacza(Usluga::Kupiec, 0));
    const struct {
        int x, y, oferta;
    } przypadki[] = {
        {329, 64, 1}, {383, 118, 1},         {384, 118, 0},
        {329, 63, 0}, {350, 64 + 86 * 2, 3}, {350, 64 + 86 * 3 + 54, 4},
        {20, 350, 0},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        StanGry.Opis1.clear();
        MyszX = c.x;
        MyszY = c.y;
        RysujUsluge(gra);
        EXPECT_EQ(WybranaOferta, c.oferta);
        const std::string_view opis = c.oferta != 0
                                          ? NazwaKodu(Oferty[static_cast<std::size_t>(c.oferta - 1)] - 1)
                                          : std::string_view{};
        EXPECT_EQ(StanGry.Opis1, opis);
    }
}

// --- in the running game ---------------------------------------------------------------------------

// A game folder with a small forest: the start transporter leads to column 10, row 12, and a
// CENTRUM of variant 4 has its entrance at column 10, row 9.
class FolderMiasta {
  public:
    static constexpr int kStartX = 10, kStartY = 12;
    static constexpr int kWejscieX = 10, kWejscieY = 9;

    FolderMiasta() {
        namespace fs = std::filesystem;
        fs::create_directories(folder_ / "Gfx");
        fs::create_directories(folder_ / "Txt");
        fs::create_directories(folder_ / "Sfx");
        zapisz("Txt/QuestNames.tpp", {});
        // The sounds only need to exist: the test's audio device never reads them.
        for (const auto& plik : kPlikiDzwiekow)
            zapisz("Sfx/" + std::string(plik), {});
        static TMapa mapa; // large: keep it off the stack
        mapa = TMapa{};
        mapa.Wyzwalacze[0][0][0] = SlowoWyzwalacza(84, 1);
        mapa.Wyzwalacze[0][kStartY][kStartX] = SlowoWyzwalacza(kWyzwalaczWyjscie, 1);
        mapa.Wyzwalacze[0][kWejscieY][kWejscieX] = SlowoWyzwalacza(Usluga::Centrum, 4);
        for (auto& wiersz : mapa.Grunty[0])
            wiersz.fill(1);
        TKlasy klasy{};
        for (int k = 1; k <= 4; ++k) {
            klasy[static_cast<std::size_t>(k)].Nazwa = "KLASA";
            klasy[static_cast<std::size_t>(k)].Kondycja = 5;
        }
        zapisz("World.map", WorldMapBajty(mapa, klasy));
        // The rest, up to the pictures the game needs, are clear.
        std::vector<OilItem> system(kObrazySystemu);
        for (std::size_t i = 0; i < system.size(); ++i) {
            system[i].name = "SYSTEM " + std::to_string(i);
            system[i].picture = i < 4 ? Image(4, 4, 0xFF336699) : Image(1, 1, 0);
        }
        system[3].picture = Image(640, 105, 0xFF000000);
        zapisz("Gfx/System.oil", WriteOil(system));
        lista("Gfx/Mapa.oil", "MAPA", kObrazyMapy);
        for (int k = 1; k <= 4; ++k)
            lista("Gfx/P00" + std::to_string(k) + ".oil", "00" + std::to_string(k) + " KLASA");
    }

    std::string Sciezka() const { return folder_.Sciezka().string() + "/"; }
    bool Jest(const std::string& nazwa) const { return std::filesystem::exists(folder_ / nazwa); }

  private:
    void zapisz(const std::string& nazwa, const std::vector<std::uint8_t>& bajty) const {
        ASSERT_TRUE(WriteFileAtomically((folder_ / nazwa).string(), bajty));
    }
    // A list whose first picture is named `pierwszy`; the others, up to `ile`, are clear.
    void lista(const std::string& nazwa, const std::string& pierwszy, int ile = 1) const {
        zapisz(nazwa, ListaObrazow(pierwszy, ile));
    }
    FolderTymczasowy folder_{"mv-usluga"};
};

// Starts a new hero of class 1 in slot 6 and runs until the world is shown.
void NowyBohater(Scenariusz& s) {
    s.Klatki(2);
    WybranySlot = 6;
    WybranaKlasa = 1;
    WczytajSlot = false;
    Zapis.UstawImie("ALA");
    RozpocznijGre(s.gra);
    for (int i = 0; i < 600 && (Ekran != kEkranMapa || Opowiesc != 0 || Przejscie != 0); ++i) {
        if (Opowiesc == 2) s.Klik(5, 5);
        s.Klatki(1);
    }
    s.Klatki(10);
}

// The screen point of a map point.
int EkranX(float x) {
    return static_cast<int>(x) - Mapa.X;
}
int EkranY(float y) {
    return static_cast<int>(y) - Mapa.Y;
}

std::vector<int> Dzwieki(const NullAudioBackend& audio) {
    std::vector<int> d;
    for (const auto& e : audio.EventsOf(NullAudioBackend::Kind::PlaySound))
        d.push_back(e.id);
    return d;
}

TEST(UslugaWGrze, TheHeroWalksInBuysAndLeaves) {
    FolderMiasta folder;
    Scenariusz s(folder.Sciezka());
    ASSERT_TRUE(s.utworzone);
    NowyBohater(s);
    ASSERT_EQ(Ekran, kEkranMapa);
    TPostac& h = Postacie[kBohater];
    ASSERT_EQ(KomorkaPiksela(h.X), FolderMiasta::kStartX);
    ASSERT_EQ(KomorkaPiksela(h.Y), FolderMiasta::kStartY);
    const int zloto = h.Zloto;

    // A click on the entrance: the hero walks up and enters from the cell below.
    const auto doWejscia = [&s] {
        s.Klik(EkranX(FolderMiasta::kWejscieX * 49 + 24), EkranY(FolderMiasta::kWejscieY * 49 + 24));
        for (int i = 0; i < 300 && Ekran != kEkranUsluga; ++i)
            s.Klatki(1);
    };
    s.audio.Clear();
    doWejscia();
    ASSERT_EQ(Ekran, kEkranUsluga);
    EXPECT_EQ(Dzwieki(s.audio), std::vector<int>{10});
    EXPECT_EQ(h.X, FolderMiasta::kWejscieX * 49 + 24);
    EXPECT_EQ(h.Y, FolderMiasta::kWejscieY * 49 + 73);
    EXPECT_EQ(TypUslugi, Usluga::Centrum);
    EXPECT_EQ(Oferty, (Oferty4{29, 30, 31, 43}));

    // PRZYŚPIESZENIE, the third row, for 25 gold.
    s.Klatki(6); // the entrance's fade has run out
    s.audio.Clear();
    s.Mysz(350, 64 + 86 * 2 + 20);
    s.Klatki(1);
    EXPECT_EQ(WybranaOferta, 3);
    s.Klik(350, 64 + 86 * 2 + 20);
    s.Klatki(1);
    EXPECT_EQ(h.Szybkosc, 1);
    EXPECT_EQ(h.Zloto, zloto - 25);
    EXPECT_EQ(Dzwieki(s.audio), (std::vector<int>{11, 5}));

    // A click beside the offers buys nothing; a right click leaves.
    s.Mysz(200, 300);
    s.Klatki(1);
    EXPECT_EQ(WybranaOferta, 0);
    s.Klik(200, 300);
    s.Klatki(1);
    EXPECT_EQ(h.Zloto, zloto - 25);
    EXPECT_EQ(Ekran, kEkranUsluga);
    s.Klik(200, 300, MouseButton::Right);
    s.Klatki(1);
    EXPECT_EQ(Ekran, kEkranMapa);

    // In again, and out through the close button.
    doWejscia();
    ASSERT_EQ(Ekran, kEkranUsluga);
    s.Klatki(1);
    s.Klik(621, 17);
    s.Klatki(1);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(h.Zloto, zloto - 25);

    // In again, and NOCLEG: the cell below the entrance is home and the hero is saved.
    doWejscia();
    ASSERT_EQ(Ekran, kEkranUsluga);
    s.Klatki(6);
    s.NajedzIKliknij(350, 80);
    s.Klatki(1);
    EXPECT_EQ(Ekran, kEkranMapa);
    EXPECT_EQ(h.MacierzX, FolderMiasta::kWejscieX);
    EXPECT_EQ(h.MacierzY, FolderMiasta::kWejscieY + 1);
    EXPECT_TRUE(CzekajNaZapisy()); // the save is written off the frame thread
    EXPECT_TRUE(folder.Jest("ZapisGry/Slot6.sav"));
}

// Service screens drawn with the game's own data, the mouse over one offer: the building's painting,
// the offers' cards and texts over the panels' backing.
struct ObrazUslugi {
    const char* wzorzec;
    std::uint8_t usluga; // Usluga::Kowal..Alchemik
    int wierszOferty;    // 0..3, the offer under the mouse
};

class UslugaWzorce : public ::testing::TestWithParam<ObrazUslugi> {};

TEST_P(UslugaWzorce, MatchesItsReferencePicture) {
    const ObrazUslugi& e = GetParam();
    FolderDanychGry folder;
    if (!folder.Gotowy()) GTEST_SKIP() << "no generated game data";
    Scenariusz s(folder.Sciezka());
    ASSERT_TRUE(s.utworzone);
    NowyBohater(s);
    ASSERT_EQ(Ekran, kEkranMapa);
    TPostac& h = Postacie[kBohater];
    h.Zloto = 30;
    WejdzDoUslugi(PolePunktu(h.X, h.Y - 49), SlowoWyzwalacza(e.usluga, 4));
    s.Mysz(350, 64 + 86 * e.wierszOferty + 20);
    s.Klatki(10);
    ASSERT_EQ(Ekran, kEkranUsluga);
    EXPECT_TRUE(ZgodnyZWzorcem(s.okno.LastFrame(), e.wzorzec));
}

INSTANTIATE_TEST_SUITE_P(Ekrany, UslugaWzorce,
                         ::testing::Values(ObrazUslugi{"usluga-centrum", Usluga::Centrum, 1},
                                           ObrazUslugi{"usluga-kowal", Usluga::Kowal, 0}),
                         [](const ::testing::TestParamInfo<ObrazUslugi>& i) {
                             return std::string(i.param.wzorzec).substr(7);
                         });

} // namespace
