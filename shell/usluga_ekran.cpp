#include "shell/usluga_ekran.h"

#include <array>
#include <optional>
#include <string_view>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "common/napisy.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "persistence/zapis.h"
#include "persistence/zapis_w_tle.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "shell/wejscie.h"
#include "towns/usluga.h"

namespace {

// Screen layout.
constexpr int kTytulX = 319, kTytulY = 10;
constexpr int kBudynekX = 20, kBudynekY = 64;
constexpr int kRamkaX = 329, kIkonaX = 332, kTekstX = 389;
constexpr int kPierwszyWierszY = 64, kOdstepWierszy = 86;
constexpr int kStatusX = 20, kStatusY = 350;
constexpr int kObrazRamki = 4;       // system pictures: the 55 × 55 slot frame (tile 1 hovered)
constexpr int kObrazIkon = 5;        // the icons by tile
constexpr int kPierwszyBudynek = 16; // + kind: the building's picture 17..22

// The window as a purchase sees it.
class TUslugaOkna final : public TWyjscieUslugi {
  public:
    explicit TUslugaOkna(TOknoGry& gra) : gra_(gra) {}
    void Dzwiek(TDzwiek n) override { gra_.GrajDzwiek(n); }
    void Zanikaj(int r, int g, int b) override { gra_.Zanikaj(r, g, b); }
    void MuzykaKrainy() override { gra_.WybierzMuzyke(kMuzykaMapa); }
    // The file is written off the frame thread: a stay at the inn costs no hitch.
    void ZapiszBohatera() override { HDDWriteWTle(Postacie[Bohater], AktualnySlot, FolderGracza); }

  private:
    TOknoGry& gra_;
};

} // namespace

// --- the screen ----------------------------------------------------------------------------------

void RysujUsluge(TOknoGry& gra) {
    static constexpr std::array<std::string_view, 7> kTytuly{"",        "KOWAL", "BIBLIOTEKA", "KUPIEC",
                                                             "CENTRUM", "PORT",  "ALCHEMIK"};
    TOmegaBitmapFont& f = gra.OmegaText;
    TOmegaImageList& sys = gra.OmegaSysGrafa;
    const auto obraz = [&sys](int n) { return n >= 0 && n < sys.Count() ? &sys.GetItem(n) : nullptr; };

    // 1. The title.
    if (f.OmegaImageIndex() != kBigFontSheet) f.SetOmegaImageIndex(kBigFontSheet);
    f.Red = f.Green = f.Blue = 255;
    f.PositionMode = pmCenter;
    if (TypUslugi < kTytuly.size()) gra.Print(kTytulX, kTytulY, kTytuly[TypUslugi]);
    WybranaOferta = 0;

    // 2. Prices, and the offers the hero can no longer have.
    UstalCeny();

    // 3. The rows.
    f.PositionMode = pmTopLeft;
    for (int n = 0; n < kLiczbaOfert; ++n) {
        const int y = kPierwszyWierszY + kOdstepWierszy * n;
        // The building's picture belongs to every row: drawn over itself four times.
        if (const auto* b = obraz(kPierwszyBudynek + TypUslugi))
            b->Draw(static_cast<float>(kBudynekX), static_cast<float>(kBudynekY), 0, 0);
        const TWierszOferty w = WierszOferty(n);
        if (w.Pusty) {
            if (const auto* r = obraz(kObrazRamki))
                r->Draw(static_cast<float>(kRamkaX), static_cast<float>(y), 0, 0);
            gra.Print(kTekstX, y + 13, w.Cena);
            continue;
        }
        const int klatka = NadKwadratem55(kRamkaX, y, 0);
        if (const auto* r = obraz(kObrazRamki))
            r->Draw(static_cast<float>(kRamkaX), static_cast<float>(y), klatka, 0);
        if (klatka != 0) {
            OpiszKod(KodZOferty(Oferty[static_cast<std::size_t>(n)]), false);
            WybranaOferta = static_cast<std::uint8_t>(n + 1);
        }
        if (const auto* i = obraz(kObrazIkon))
            i->Draw(static_cast<float>(kIkonaX), static_cast<float>(y + 3), w.Ikona, 0);
        gra.Print(kTekstX, y - 9, w.Nazwa);
        gra.Print(kTekstX, y + 13, w.Cena);
        gra.Print(kTekstX, y + 35, w.Stan);
    }

    // 4. The status line of the hovered offer, red when it cannot be bought.
    const std::optional<int> stan = StanZakupu();
    if (stan.has_value() && *stan >= 0) {
        f.Green = 0;
        f.Blue = 0;
    }
    gra.Print(kStatusX, kStatusY, TekstStatusu(stan));
    f.Red = f.Green = f.Blue = 255;
    f.PositionMode = pmCenter;
}

void KupOferte(TOknoGry& gra) {
    TUslugaOkna wyjscie(gra);
    KupOferte(wyjscie);
}

void PodlaczEkranUslugi() {
    StanWejscia.Lacza.KlikUslugi = [](TOknoGry& gra) {
        if (WybranaOferta != 0) KupOferte(gra);
    };
}
