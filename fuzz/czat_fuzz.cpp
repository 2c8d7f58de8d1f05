// libFuzzer target: the lines a player types into the chat of a network game, commands included
// ("/POJEDYNEK", "/TAK", "/NIE", "/DAJ n"), each obeyed as Enter obeys it and followed by a frame
// of the game (a duel that a command starts is drawn). The first byte sets the role and whether
// the other player's challenge waits; the rest is cut into lines at line feeds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "fuzz/wspolne.h"
#include "net/czat_wyzwania.h"
#include "net/protokol.h"
#include "persistence/ustawienia.h"
#include "shell/okno_gry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenariusz& s = fuzz::GraNaMapie();
    fuzz::TCzytnik wejscie(std::span<const std::uint8_t>(data, size));
    const std::uint8_t ustawienie = wejscie.Bajt();
    const TRolaSieci tryb = (ustawienie & 1) != 0 ? TRolaSieci::Klient : TRolaSieci::Gospodarz;
    Ustawienia.TrybSieci = tryb;
    // The other player's hero, a hunter, beside ours.
    TPostac& drugi = Postacie[kGracz2];
    drugi = Postacie[kBohater];
    drugi.MyID = kGracz2;
    drugi.Klasa = drugi.MacierzK = 2;
    drugi.Imie = "ADA";
    drugi.X = drugi.Cel.X = Postacie[kBohater].X + 40;
    StanProtokolu.BohaterPartnera = true;
    if ((ustawienie & 2) != 0) {
        StanProtokolu.WyzwanieOtrzymane = true;
        Postacie[kBohater].WWalce = true;
        drugi.WWalce = true;
    }
    if ((ustawienie & 4) != 0) Postacie[kBohater].Zloto = 1000;

    const auto reszta = wejscie.Reszta();
    std::string linia;
    int linie = 0;
    for (std::size_t i = 0; i <= reszta.size() && linie < 16; ++i) {
        if (i < reszta.size() && reszta[i] != '\n') {
            linia.push_back(static_cast<char>(reszta[i]));
            continue;
        }
        ObsluzLinieCzatu(linia, tryb);
        s.Klatki(1);
        linia.clear();
        ++linie;
    }
    return 0;
}
