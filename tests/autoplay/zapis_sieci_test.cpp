// The wire recording: a linked game played by the autoplayer, once as the host and once as the
// client, with the other game's hero standing in its world. Every packet the game hands to the
// link is written down with the frame it left in, and the whole list must match the recording kept
// in tests/fixtures/zapis_sieci/. What the game sends, in which order and in which frame, is the
// contract between two linked games: a change in the code that sends must leave it as it was.
// One line a packet: the frame, the type, a colon and the body's bytes in hex.
//
// After an intended change to what goes over the wire, run once with MORVANE_PRZEPISZ_WZORCE=1 in
// the environment and look at the difference before committing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/autogracz.h"
#include "autoplay/dziennik.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "net/pakiet.h"
#include "net/protokol.h"
#include "scenariusz/scenariusz.h"
#include "shell/okno_gry.h"
#include "support/wzorzec.h"

// A role in the test list by its number, as the settings file keeps it.
void PrintTo(TRolaSieci rola, std::ostream* os) {
    *os << static_cast<int>(rola);
}

namespace {

// The other game's hero as the start exchange brings it: "DRUGI", level 3, class 2.
TPakietSieci BohaterPartnera() {
    TPakietSieci p;
    p.Bajty[0] = 6;
    const std::string imie = "DRUGI";
    p.Bajty[1] = static_cast<std::uint8_t>(imie.size());
    std::copy(imie.begin(), imie.end(), p.Bajty.begin() + 2);
    p.Bajty[17] = 3;  // level
    p.Bajty[18] = 2;  // class
    p.Bajty[19] = 90; // health
    return p;
}

std::string Linia(long klatka, const TPakietSieci& p) {
    std::string l = std::to_string(klatka);
    char hex[8];
    for (std::size_t i = 0; i < TPakietSieci::kRozmiar; ++i) {
        std::snprintf(hex, sizeof hex, i == 0 ? " %02x:" : "%02x", p.Bajty[i]);
        l += hex;
    }
    // Trailing zero bytes are left out, to keep the recording short.
    while (l.size() > 3 && l.compare(l.size() - 2, 2, "00") == 0 && l[l.size() - 3] != ':')
        l.resize(l.size() - 2);
    return l;
}

// The autoplayer makes a hero offline; once it stands on the map the game is linked in the role
// and plays `klatek` frames more. Returns one line per packet sent.
std::vector<std::string> Nagraj(TRolaSieci rola, long klatek) {
    std::vector<std::string> zapis;
    const FolderDanychGry folder;
    Scenariusz s(folder.Sciezka(), 7, {640, 480});
    EXPECT_TRUE(s.utworzone);
    TDziennik d;
    TAutogracz gracz(s, d, {1, "NAGRANIE"});
    while (Ekran != kEkranMapa || Przejscie != 0 || Zanikanie) {
        if (s.Klatka() > 30L * 60 || s.Zamkniete()) {
            ADD_FAILURE() << "the hero never reached the map";
            return zapis;
        }
        gracz.Krok();
        s.Klatki(1);
        d.Obserwuj(s.Klatka());
    }
    // Linked from here on: the partner's hero is known and packets go to the recording.
    Ustawienia.TrybSieci = rola;
    Gracz2ZPakietu(BohaterPartnera());
    StanProtokolu.BohaterPartnera = true;
    StanPakietow.Dostarcz = [&](const TPakietSieci& p) { zapis.push_back(Linia(s.Klatka(), p)); };
    const long koniec = s.Klatka() + klatek;
    while (s.Klatka() < koniec && !s.Zamkniete()) {
        gracz.Krok();
        s.Klatki(1);
        d.Obserwuj(s.Klatka());
    }
    StanPakietow.Dostarcz = nullptr;
    return zapis;
}

void Porownaj(const std::vector<std::string>& zapis, const std::string& nazwa) {
    const std::string plik = std::string(MORVANE_FIXTURES) + "/zapis_sieci/" + nazwa + ".txt";
    const char* przepisz = std::getenv("MORVANE_PRZEPISZ_WZORCE");
    if (przepisz != nullptr && std::string(przepisz) == "1") {
        std::ofstream out(plik);
        for (const std::string& l : zapis)
            out << l << '\n';
        return;
    }
    std::ifstream in(plik);
    ASSERT_TRUE(in) << "no recording " << plik << " (run once with MORVANE_PRZEPISZ_WZORCE=1)";
    std::vector<std::string> wzor;
    for (std::string l; std::getline(in, l);)
        wzor.push_back(l);
    ASSERT_FALSE(wzor.empty());
    const std::size_t n = std::min(wzor.size(), zapis.size());
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(zapis[i], wzor[i]) << "packet " << i << " of " << nazwa;
    EXPECT_EQ(zapis.size(), wzor.size());
}

// Which packet types a recording holds, so that a recording that lost its fights shows.
bool MaTyp(const std::vector<std::string>& zapis, const std::string& typ) {
    for (const std::string& l : zapis)
        if (l.find(" " + typ + ":") != std::string::npos) return true;
    return false;
}

class ZapisSieciTest : public ::testing::TestWithParam<TRolaSieci> {
  protected:
    void SetUp() override {
        if (!folder_.Gotowy()) GTEST_SKIP() << "no game data in " << FolderDanychGry::Dane();
    }
    FolderDanychGry folder_;
};

TEST_P(ZapisSieciTest, PacketsLeaveInTheRecordedOrderAndFrame) {
    const TRolaSieci rola = GetParam();
    const std::vector<std::string> zapis = Nagraj(rola, 30L * 300);
    EXPECT_TRUE(MaTyp(zapis, "05")); // positions
    EXPECT_TRUE(MaTyp(zapis, "07")); // control: fights, the hero's state
    Porownaj(zapis, rola == TRolaSieci::Gospodarz ? "gospodarz" : "klient");
}

INSTANTIATE_TEST_SUITE_P(Role, ZapisSieciTest, ::testing::Values(TRolaSieci::Gospodarz, TRolaSieci::Klient),
                         [](const ::testing::TestParamInfo<TRolaSieci>& i) {
                             return std::string(i.param == TRolaSieci::Gospodarz ? "Host" : "Client");
                         });

} // namespace
