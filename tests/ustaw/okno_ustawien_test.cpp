/*
 * Tests the settings dialog through direct calls: a settings file is opened, lists, track bars and
 * the address field are changed, and the saved bytes are compared. The fixture gives FormCreate a
 * temporary path, then calls FormActivate, and its spawner keeps the argument lists instead of
 * starting the game. The record can hold bytes that the controls cannot show, so several tests
 * compare both sides. The last tests leave the dialog and check how the game program is found,
 * given its argument and started.
 */
#include "scenariusz/folder_tymczasowy.h"
#include "ustaw/okno_ustawien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "engine/file_io.h"

namespace {

namespace fs = std::filesystem;
using Bajty = std::vector<std::uint8_t>;

class OknoUstawienTest : public ::testing::Test {
  protected:
    void SetUp() override { plik_ = (folder_ / "Ustaw.dat").string(); }

    void Zapisz(const Bajty& bajty) {
        // Binary, as in Plik(), so no byte changes on a platform that translates line ends. The
        // stream closes when the function returns, before the dialog reads the file.
        std::ofstream f(plik_, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
    }
    Bajty Plik() const {
        std::ifstream f(plik_, std::ios::binary);
        return Bajty(std::istreambuf_iterator<char>(f), {});
    }
    // The dialog as it opens over the given file content (none: no file).
    TOknoUstawien Otworz(const std::optional<Bajty>& zawartosc) {
        if (zawartosc) Zapisz(*zawartosc);
        TOknoUstawien okno;
        okno.FormCreate(plik_);
        okno.FormActivate();
        return okno;
    }
    // Saves with a spawner that only records what it was asked to start.
    TWynikZapisu ZapiszIGraj(const TOknoUstawien& okno, const std::string& argument = {}) {
        return okno.ZapiszIGraj(
            argument,
            [this](const std::vector<std::string>& argv) {
                uruchomione_.push_back(argv);
                return TWynikStartu{true, {}};
            },
            plik_);
    }

    FolderTymczasowy folder_{"ustaw-test"};
    std::string plik_;
    std::vector<std::vector<std::string>> uruchomione_;
};

// Builds the expected record by hand instead of through TUstawienia, so a change of layout there
// would show: six settings at 0 to 5, the address length at 6, its characters at 7 to 21 and
// brightness at 22. Unused address places are 0.
Bajty Pelny(std::uint8_t tryb, std::uint8_t glebia, std::uint8_t grafika, std::uint8_t muzyka,
            std::uint8_t dzwieki, std::uint8_t siec, const std::string& adres, std::uint8_t jasnosc) {
    Bajty b(TUstawienia::kSize, 0);
    const std::uint8_t poczatek[] = {tryb, glebia, grafika, muzyka, dzwieki, siec};
    std::copy(std::begin(poczatek), std::end(poczatek), b.begin());
    b[6] = static_cast<std::uint8_t>(adres.size());
    for (std::size_t i = 0; i < adres.size() && i < 15; ++i)
        b[7 + i] = static_cast<std::uint8_t>(adres[i]);
    b[22] = jasnosc;
    return b;
}

TEST_F(OknoUstawienTest, NoFileShowsTheDefaults) {
    const auto okno = Otworz(std::nullopt);
    EXPECT_EQ(okno.Ustawienia.Adres(), "127.0.0.1");
    // The order is screen mode, colour depth, smoothing, vsync, network mode. Smoothing and vsync
    // share one byte, so their two ones here become the single 3 in the saved record below.
    EXPECT_EQ((std::array<int, 5>{3, 1, 1, 1, 2}), okno.Lista);
    EXPECT_EQ((std::array<int, 3>{100, 100, 100}), okno.Suwak);
    EXPECT_EQ(okno.Procent[SuwakJasnosc], "100%");
    EXPECT_FALSE(okno.AdresWlaczony);
    EXPECT_EQ(okno.AdresTekst, "");

    ZapiszIGraj(okno);
    // Saving untouched defaults still writes a full record, with the address in it although the
    // field is off and empty.
    EXPECT_EQ(Plik(), Pelny(3, 1, 3, 100, 100, 2, "127.0.0.1", 100));
}

TEST_F(OknoUstawienTest, SixByteFileKeepsTheDialogsAddressAndBrightness) {
    // Six bytes end with music 50, sounds 0 and network mode 1, the client. Address and brightness
    // are not in the file, so their defaults stand.
    const auto okno = Otworz(Bajty{0, 0, 1, 50, 0, 1});
    EXPECT_EQ((std::array<int, 5>{0, 0, 1, 0, 1}), okno.Lista);
    EXPECT_EQ((std::array<int, 3>{50, 0, 100}), okno.Suwak);
    EXPECT_EQ((std::array<std::string, 3>{"50%", "0%", "100%"}), okno.Procent);
    EXPECT_TRUE(okno.AdresWlaczony);
    EXPECT_EQ(okno.AdresTekst, "127.0.0.1");
    EXPECT_EQ(okno.Ustawienia.Jasnosc, 100);
}

TEST_F(OknoUstawienTest, GrafikaIsSmoothingPlusTwiceVsync) {
    struct Przypadek {
        std::uint8_t grafika;
        int rozmycie, vsync;
    };
    for (const auto p : {Przypadek{0, 0, 0}, Przypadek{1, 1, 0}, Przypadek{2, 0, 1}, Przypadek{3, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(p.grafika));
        auto okno = Otworz(Pelny(3, 1, p.grafika, 100, 100, 2, "", 100));
        EXPECT_EQ(okno.Lista[ListaRozmycie], p.rozmycie);
        EXPECT_EQ(okno.Lista[ListaVSync], p.vsync);

        // Back from the lists: start from the opposite choice and pick this one.
        okno.WybierzElement(ListaRozmycie, 1 - p.rozmycie);
        okno.WybierzElement(ListaVSync, 1 - p.vsync);
        // With both choices turned over, the byte is 3 minus the old one: 1 (smoothing on, vsync
        // off) becomes 0 + 2 * 1 = 2.
        EXPECT_EQ(okno.Ustawienia.Grafika, 3 - p.grafika);
        okno.WybierzElement(ListaRozmycie, p.rozmycie);
        okno.WybierzElement(ListaVSync, p.vsync);
        EXPECT_EQ(okno.Ustawienia.Grafika, p.grafika);
    }
}

TEST_F(OknoUstawienTest, ListsWriteTheirItemIndexes) {
    auto okno = Otworz(std::nullopt);
    okno.WybierzElement(ListaTrybEkranu, 0);
    okno.WybierzElement(ListaGlebiaKolorow, 0);
    okno.WybierzElement(ListaTrybSieci, 0);
    EXPECT_EQ(okno.Ustawienia.TrybEkranu, 0);
    EXPECT_EQ(okno.Ustawienia.GlebiaKolorow, 0);
    EXPECT_EQ(okno.Ustawienia.TrybSieci, TRolaSieci::Gospodarz);
    EXPECT_EQ(okno.Ustawienia.Grafika, 3);
}

TEST_F(OknoUstawienTest, OutOfRangeListValueShowsNoSelectionAndSurvivesUntilAListChanges) {
    struct Przypadek {
        std::size_t bajt;
        int lista;
        std::uint8_t wartosc;
    };
    for (const auto p : {Przypadek{0, ListaTrybEkranu, 7}, Przypadek{1, ListaGlebiaKolorow, 2},
                         Przypadek{5, ListaTrybSieci, 3}}) {
        SCOPED_TRACE(p.lista);
        Bajty plik = Pelny(3, 1, 3, 100, 100, 2, "127.0.0.1", 100);
        plik[p.bajt] = p.wartosc;
        auto okno = Otworz(plik);
        EXPECT_EQ(okno.Lista[static_cast<std::size_t>(p.lista)], kBrakWyboru);

        // Saving without a change must give back the odd byte, here 7, 2 or 3, though the list
        // shows no selection.
        ZapiszIGraj(okno);
        EXPECT_EQ(Plik()[p.bajt], p.wartosc);

        // Changing any other list stores the list without a selection as 255.
        okno.WybierzElement(ListaRozmycie, 0);
        ZapiszIGraj(okno);
        EXPECT_EQ(Plik()[p.bajt], 255);
        // Smoothing 0 and vsync 1 give 0 + 2 * 1 = 2, so the pick itself was stored beside the
        // 255.
        EXPECT_EQ(Plik()[2], 2);
    }
}

TEST_F(OknoUstawienTest, TrackBarsStopAtTheirEndsAndOnlyAMoveRewritesTheByte) {
    // 150 and 255 lie beyond the bars' end at 100. The bar and its label are limited but the
    // record is not, so such a byte lasts until its own bar moves.
    auto okno = Otworz(Pelny(3, 1, 3, 150, 100, 2, "", 255));
    EXPECT_EQ(okno.Suwak[SuwakMuzyka], 100);
    EXPECT_EQ(okno.Procent[SuwakMuzyka], "100%");
    EXPECT_EQ(okno.Ustawienia.GlosnoscMuzyki, 150);
    EXPECT_EQ(okno.Ustawienia.Jasnosc, 255);

    okno.PrzesunSuwak(SuwakMuzyka, 100); // no move
    EXPECT_EQ(okno.Ustawienia.GlosnoscMuzyki, 150);
    okno.PrzesunSuwak(SuwakMuzyka, 40);
    okno.PrzesunSuwak(SuwakDzwieki, 0);
    okno.PrzesunSuwak(SuwakJasnosc, 5);
    EXPECT_EQ(okno.Ustawienia.GlosnoscMuzyki, 40);
    EXPECT_EQ(okno.Ustawienia.GlosnoscDzwiekow, 0);
    EXPECT_EQ(okno.Ustawienia.Jasnosc, 5);
    EXPECT_EQ((std::array<std::string, 3>{"40%", "0%", "5%"}), okno.Procent);
    // From 40 to 130 is a real move, which stops at 100 and stores that limit, not 130.
    okno.PrzesunSuwak(SuwakMuzyka, 130);
    EXPECT_EQ(okno.Suwak[SuwakMuzyka], 100);
    EXPECT_EQ(okno.Ustawienia.GlosnoscMuzyki, 100);
}

TEST_F(OknoUstawienTest, PageKeysMoveATrackBarByFiveAndStopAtTheEnds) {
    struct Przypadek {
        int suwak;
        int od;
        int kierunek;
        int po;
    };
    // The rows cover full steps (100 to 95), steps cut short at an end (3 to 0, 98 to 100) and one
    // with no room at all (0 stays 0).
    const Przypadek przypadki[] = {
        {SuwakMuzyka, 100, -1, 95}, {SuwakMuzyka, 95, +1, 100},  {SuwakDzwieki, 3, -1, 0},
        {SuwakDzwieki, 0, -1, 0},   {SuwakJasnosc, 98, +1, 100}, {SuwakJasnosc, 42, +1, 47},
    };
    for (const Przypadek& p : przypadki) {
        auto okno = Otworz(Pelny(3, 1, 3, 100, 100, 2, "", 100));
        okno.PrzesunSuwak(p.suwak, p.od);
        okno.StronaSuwaka(p.suwak, p.kierunek);
        SCOPED_TRACE(testing::Message() << "bar " << p.suwak << " from " << p.od << " by " << p.kierunek);
        EXPECT_EQ(okno.Suwak[static_cast<std::size_t>(p.suwak)], p.po);
        EXPECT_EQ(okno.Procent[static_cast<std::size_t>(p.suwak)], std::to_string(p.po) + "%");
        const std::array<int, 3> bajty{okno.Ustawienia.GlosnoscMuzyki, okno.Ustawienia.GlosnoscDzwiekow,
                                       okno.Ustawienia.Jasnosc};
        // The bars that were not moved must still have their starting 100 in the record; another
        // value would mean that the step wrote to the wrong byte.
        for (int s = 0; s < kLiczbaSuwakow; ++s)
            EXPECT_EQ(bajty[static_cast<std::size_t>(s)], s == p.suwak ? p.po : 100) << "bar " << s;
    }
}

TEST_F(OknoUstawienTest, ClientModeShowsTheStoredAddressOtherModesEmptyTheField) {
    auto okno = Otworz(Pelny(3, 1, 3, 100, 100, 2, "10.1.2.3", 100));
    EXPECT_FALSE(okno.AdresWlaczony);
    EXPECT_EQ(okno.AdresTekst, "");

    okno.WybierzElement(ListaTrybSieci, 1);
    EXPECT_TRUE(okno.AdresWlaczony);
    EXPECT_EQ(okno.AdresTekst, "10.1.2.3");

    okno.WybierzElement(ListaTrybSieci, 0);
    EXPECT_FALSE(okno.AdresWlaczony);
    EXPECT_EQ(okno.AdresTekst, "");
    // Emptying the field is display only; if that clearing counted as typing, the stored address
    // would be lost here.
    EXPECT_EQ(okno.Ustawienia.Adres(), "10.1.2.3");

    // Text that reaches the field while it is off does not reach the record.
    okno.ZmienTekstAdresu("192.168.0.1");
    EXPECT_EQ(okno.Ustawienia.Adres(), "10.1.2.3");

    okno.WybierzElement(ListaTrybSieci, 1);
    EXPECT_EQ(okno.AdresTekst, "10.1.2.3");
}

TEST_F(OknoUstawienTest, TypedAddressIsStoredAsCodePageBytesCutTo15) {
    struct Przypadek {
        std::string wpisany;
        std::string zapisany;
    };
    // The limit is 15 bytes after conversion: the 18 characters of "serwer.przyklad.pl" lose
    // ".pl", and "gość", six bytes in UTF-8, becomes four in CP1250, with ś as 9C and ć as E6.
    for (const auto& p :
         {Przypadek{"192.168.100.200", "192.168.100.200"}, Przypadek{"serwer.przyklad.pl", "serwer.przyklad"},
          Przypadek{"gość", "go\x9C\xE6"}, Przypadek{"", ""}}) {
        SCOPED_TRACE(p.wpisany);
        // Network mode 1 is needed, as text that reaches a field while it is off is not stored.
        auto okno = Otworz(Pelny(3, 1, 3, 100, 100, 1, "", 100));
        ASSERT_TRUE(okno.AdresWlaczony);
        okno.ZmienTekstAdresu(p.wpisany);
        EXPECT_EQ(okno.Ustawienia.Adres(), p.zapisany);
    }
}

TEST_F(OknoUstawienTest, ShorterAddressKeepsTheLeftoversOfALongerOne) {
    auto okno = Otworz(Pelny(3, 1, 3, 100, 100, 1, "192.168.100.200", 100));
    okno.ZmienTekstAdresu("10.0.0.1");
    ZapiszIGraj(okno);

    Bajty oczekiwane = Pelny(3, 1, 3, 100, 100, 1, "192.168.100.200", 100);
    // The length falls to 8 and the new text covers bytes 7 to 14. Bytes 15 to 21 still hold
    // "100.200" from the old address, which the length keeps out of the new one.
    oczekiwane[6] = 8;
    const std::string krotki = "10.0.0.1";
    std::copy(krotki.begin(), krotki.end(), oczekiwane.begin() + 7);
    EXPECT_EQ(Plik(), oczekiwane);
}

TEST_F(OknoUstawienTest, OverlongLengthByteShowsFifteenCharacters) {
    Bajty plik = Pelny(3, 1, 3, 100, 100, 1, "123456789012345", 100);
    // A length of 200 would run far past the 15 places of the field, so reading has to limit it.
    plik[6] = 200;
    const auto okno = Otworz(plik);
    EXPECT_EQ(okno.AdresTekst, "123456789012345");
}

TEST_F(OknoUstawienTest, ResetRestoresTheDefaultsWithoutWriting) {
    // Every setting here differs from its default, so one that Reset left out would show below.
    const Bajty stary = Pelny(0, 0, 0, 10, 20, 1, "192.168.100.200", 30);
    auto okno = Otworz(stary);
    okno.Reset();

    EXPECT_EQ((std::array<int, 5>{3, 1, 1, 1, 2}), okno.Lista);
    EXPECT_EQ((std::array<int, 3>{100, 100, 100}), okno.Suwak);
    EXPECT_EQ((std::array<std::string, 3>{"100%", "100%", "100%"}), okno.Procent);
    EXPECT_FALSE(okno.AdresWlaczony);
    EXPECT_EQ(okno.AdresTekst, "");
    EXPECT_EQ(Plik(), stary);

    // The default address is written over the old one: its tail stays behind it.
    const auto bajty = okno.Ustawienia.ToBytes();
    EXPECT_EQ(okno.Ustawienia.Adres(), "127.0.0.1");
    EXPECT_EQ(std::string(bajty.begin() + 16, bajty.begin() + 22), "00.200");
    EXPECT_EQ((Bajty(bajty.begin(), bajty.begin() + 6)), (Bajty{3, 1, 3, 100, 100, 2}));
    EXPECT_EQ(bajty[22], 100);
}

TEST_F(OknoUstawienTest, SaveWritesTheRecordThenStartsTheGame) {
    auto okno = Otworz(std::nullopt);
    okno.WybierzElement(ListaTrybEkranu, 1);
    okno.PrzesunSuwak(SuwakJasnosc, 70);
    const auto wynik = ZapiszIGraj(okno, "OSKEYBOARD");
    EXPECT_TRUE(wynik.Zapisano);
    EXPECT_EQ(Plik(), Pelny(1, 1, 3, 100, 100, 2, "127.0.0.1", 70));
    ASSERT_EQ(uruchomione_.size(), 1u);
    EXPECT_EQ(uruchomione_[0], (std::vector<std::string>{"./MV", "OSKEYBOARD"}));
}

TEST_F(OknoUstawienTest, GameStartsEvenWhenTheFileCannotBeWritten) {
    const auto okno = Otworz(std::nullopt);
    // A file where the settings folder should be: no folder can be made there.
    std::ofstream(folder_ / "brak") << "plik\n";
    // Called directly because the fixture's helper saves to its own path. The failed write is
    // reported in Zapisano, and the start goes ahead regardless.
    const auto wynik = okno.ZapiszIGraj(
        {},
        [this](const std::vector<std::string>& argv) {
            uruchomione_.push_back(argv);
            return TWynikStartu{true, {}};
        },
        (folder_ / "brak" / "Ustaw.dat").string());
    EXPECT_FALSE(wynik.Zapisano);
    EXPECT_EQ(uruchomione_.size(), 1u);
}

TEST_F(OknoUstawienTest, PerUserSettingsFolderIsMadeWhenMissing) {
    const auto okno = Otworz(std::nullopt);
    // Two folders in a row are missing, config and morvane, so making just the last one would not
    // do.
    const auto plik = folder_ / "config" / "morvane" / "Ustaw.dat";
    const auto wynik = okno.ZapiszIGraj(
        {},
        [](const std::vector<std::string>&) {
            return TWynikStartu{true, {}};
        },
        plik.string(), "/usr/bin/morvane");
    EXPECT_TRUE(wynik.Zapisano);
    EXPECT_EQ(std::filesystem::file_size(plik), TUstawienia::kSize);
}

TEST(ArgumentyGry, PassOnTheFirstArgumentOnly) {
    EXPECT_EQ(ArgumentyGry("./MV", ""), (std::vector<std::string>{"./MV"}));
    EXPECT_EQ(ArgumentyGry("./MV", "OSKEYBOARD"), (std::vector<std::string>{"./MV", "OSKEYBOARD"}));
    // An argument with a space stays one entry of the list; nothing is split or quoted as in a
    // shell.
    EXPECT_EQ(ArgumentyGry("/usr/bin/morvane", "dwa slowa"),
              (std::vector<std::string>{"/usr/bin/morvane", "dwa slowa"}));
}

TEST(ZnajdzGre, CurrentFolderThenBesideUstawThenPath) {
    struct Przypadek {
        const char* opis;
        std::set<std::string> programy;
        std::string path;
        std::string oczekiwana;
    };
    // In the current folder and beside Ustaw the game is called MV, on the PATH morvane. In the
    // skipped-entries row "gry/morvane" exists but is passed over because gry is relative, and
    // "/usr/games/" with its closing slash still gives a path with single slashes.
    const Przypadek przypadki[] = {
        {"current folder first", {"/gra/MV", "/opt/m/MV", "/usr/bin/morvane"}, "/usr/bin", "/gra/MV"},
        {"then beside Ustaw", {"/opt/m/MV", "/usr/bin/morvane"}, "/usr/bin", "/opt/m/MV"},
        {"then the launcher on the PATH, in its order",
         {"/usr/local/bin/morvane", "/usr/bin/morvane"},
         "/bin:/usr/local/bin:/usr/bin",
         "/usr/local/bin/morvane"},
        {"empty and relative PATH entries are skipped",
         {"gry/morvane", "/usr/games/morvane"},
         "::gry:/usr/games/",
         "/usr/games/morvane"},
        {"an MV on the PATH is not the game", {"/usr/bin/MV"}, "/usr/bin", ""},
        {"nothing anywhere", {}, "/usr/bin:/bin", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The set plays the file system: a program exists when its full path is listed, so the
        // search runs without real files.
        const auto jest = [&](const std::string& s) { return p.programy.count(s) > 0; };
        EXPECT_EQ(ZnajdzGre("/gra", "/opt/m", p.path, jest), p.oczekiwana);
    }
}

TEST(UruchomProgram, MissingProgramIsReportedNotStarted) {
    // No spawner is passed, so this is a real start attempt, on a path that must not exist.
    const auto wynik = UruchomProgram({"/nonexistent/morvane/MV"});
    EXPECT_FALSE(wynik.Uruchomiono);
    EXPECT_NE(wynik.Komunikat.find("/nonexistent/morvane/MV"), std::string::npos);
}

TEST(UruchomProgram, FileThatCannotRunIsReported) {
    // A plain file without execute permission: the start fails and says why.
    const FolderTymczasowy folder{"ustaw-nie-program"};
    const auto sciezka = folder / "nie-program";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // start is tried.
    std::ofstream(sciezka) << "nie program\n";
    const auto wynik = UruchomProgram({sciezka.string()});
    EXPECT_FALSE(wynik.Uruchomiono);
    EXPECT_FALSE(wynik.Komunikat.empty());
}

} // namespace
