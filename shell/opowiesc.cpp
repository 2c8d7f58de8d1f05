#include "shell/opowiesc.h"

#include "characters/postac.h"
#include "common/linie_tekstu.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "shell/menu.h"
#include "shell/okno_gry.h"
#include "world/mapa.h"

TStanOpowiesci StanOpowiesci;

namespace {
constexpr int kPierwszaPozycja = 485; // the first line starts just below the screen
constexpr int kOdstepLinii = 30;
constexpr int kKoniecOpowiesci = -20; // the story ends once the last line is above this
// A story file is a few lines; more than this is not read.
constexpr std::size_t kMaksPlikOpowiesci = 1 << 20;
} // namespace

void PokazOpowiesc(TOknoGry& gra, bool intro) {
    GraRozpoczeta = true;
    if (BezWstepu) {
        // The request holds for one start only, so it is cleared here and the next story plays.
        BezWstepu = false;
        Opowiesc = 0;
        TPostac& h = Postacie[kBohater];
        h.X = h.Cel.X = static_cast<float>(h.MacierzX * kBokPola + kSrodekPostaci);
        h.Y = h.Cel.Y = static_cast<float>(h.MacierzY * kBokPola + kSrodekPostaci);
        h.Stopien = h.StopienR = 0;
        h.Agresor = kBrak;
        return;
    }
    auto& s = StanOpowiesci;
    for (int i = 0; i < kLinieOpowiesci; ++i) {
        s.LinieOpowiesci[static_cast<std::size_t>(i)].clear();
        s.PozycjeOpowiesci[static_cast<std::size_t>(i)] = i * kOdstepLinii + kPierwszaPozycja;
    }
    const auto plik = ReadFileBytes(Folder + (intro ? "Txt/Intro.tpp" : "Txt/Outro.tpp"), kMaksPlikOpowiesci);
    if (!plik) return;
    // Lines past the 24th all land in the last place, each over the one before.
    int n = 0;
    for (const std::string& linia : LinieTekstu(*plik)) {
        s.LinieOpowiesci[static_cast<std::size_t>(n)] = linia.substr(0, kDlugoscLiniiOpowiesci);
        if (n < kLinieOpowiesci - 1) ++n;
    }
    s.LiczbaLiniiOpowiesci = n;
    Opowiesc = 2;
    gra.Zanikaj(0, 0, 0);
    gra.WybierzMuzyke(kMuzykaOpowiesc);
}

void RysujOpowiesc(TOknoGry& gra) {
    if (Opowiesc != 2) return;
    auto& s = StanOpowiesci;
    gra.OmegaEkran.ClearScreen(0, 0, 0, 255);
    gra.OmegaText.SetOmegaImageIndex(kBigFontSheet);
    gra.OmegaText.PositionMode = pmCenter;
    gra.OmegaText.Red = 255;
    gra.OmegaText.Green = 0;
    gra.OmegaText.Blue = 0;
    // With up to 24 lines read, the count is also the index of the empty place after them, and the
    // loop covers that place too.
    for (int i = 0; i <= s.LiczbaLiniiOpowiesci; ++i) {
        int& y = s.PozycjeOpowiesci[static_cast<std::size_t>(i)];
        --y;
        // Taking back one step in three leaves a rise of two pixels per three frames.
        if (Klatka % 3 == 0) ++y;
        gra.Print(320, y, s.LinieOpowiesci[static_cast<std::size_t>(i)]);
    }
    // Red is 255 already, so this turns the shared font white again for later printing.
    gra.OmegaText.Green = 255;
    gra.OmegaText.Blue = 255;
    // With 3 lines, place 3 starts at 485 + 90 = 575 and must climb 596 pixels, to -21.
    if (s.PozycjeOpowiesci[static_cast<std::size_t>(s.LiczbaLiniiOpowiesci)] < kKoniecOpowiesci) Opowiesc = 1;
}
