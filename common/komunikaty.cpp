#include "common/komunikaty.h"

TStanKomunikatow StanKomunikatow;

void Komunikat(std::string_view tekst, int mowca, std::uint32_t kolor) {
    auto& s = StanKomunikatow;
    std::size_t miejsce = 0;
    if (s.KomunikatCzas[0] != 0) {
        if (s.KomunikatCzas[1] != 0) {
            s.KomunikatCzas[0] = s.KomunikatCzas[1];
            s.KomunikatTekst[0] = s.KomunikatTekst[1];
            s.KomunikatMowca[0] = s.KomunikatMowca[1];
            s.KomunikatKolor[0] = s.KomunikatKolor[1];
        }
        miejsce = 1;
    }
    s.KomunikatCzas[miejsce] = kCzasKomunikatu;
    s.KomunikatTekst[miejsce] = std::string(tekst.substr(0, kMaksKomunikat));
    s.KomunikatMowca[miejsce] = mowca;
    s.KomunikatKolor[miejsce] = kolor;
}
