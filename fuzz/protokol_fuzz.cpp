// libFuzzer target: any byte stream from the other game, cut into packets and acted on, must
// never crash, write outside a table or read outside a packet. The first byte picks the role and
// the moment of the game the packets arrive in.
#include <cstddef>
#include <cstdint>
#include <span>

#include "characters/postac.h"
#include "common/stan_gry.h"
#include "net/protokol.h"
#include "shell/lacza.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    ResetujCalyStan();
    StanPakietow.Dostarcz = [](const TPakietSieci&) {};
    StanPakietow.NowaPrzygoda = [] {};
    StanProtokolu.Lacza.RozpocznijPoPolaczeniu = [] {};
    for (int i = 0; i < 40; ++i)
        Postacie[static_cast<std::size_t>(i)].Klasa = static_cast<std::uint8_t>(1 + i % 4);
    const std::uint8_t ustawienie = data[0];
    const TRolaSieci tryb = (ustawienie & 1) != 0 ? TRolaSieci::Klient : TRolaSieci::Gospodarz;
    if ((ustawienie & 2) != 0) Przejscie = 6;
    if ((ustawienie & 4) != 0) GraRozpoczeta = true;
    if ((ustawienie & 8) != 0) Przeciwnik = kGracz2;
    if ((ustawienie & 16) != 0) StanProtokolu.WyzwanieWyslane = true;
    TRamki ramki;
    ramki.Dodaj(std::span<const std::uint8_t>(data + 1, size - 1),
                [tryb](const TPakietSieci& p) { ObsluzPakiet(p, tryb); });
    return 0;
}
