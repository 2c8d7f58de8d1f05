/*
 * Keeps timed messages in two places, where a time of 0 marks a free one.
 */
#include "common/komunikaty.h"

TStanKomunikatow StanKomunikatow;

void Komunikat(std::string_view tekst, int mowca, std::uint32_t kolor) {
    std::size_t miejsce = 0;
    if (KomunikatCzas[0] != 0) {
        // With times 100 and 450, the 450 moves to place 0 and the new text overwrites place 1.
        if (KomunikatCzas[1] != 0) {
            KomunikatCzas[0] = KomunikatCzas[1];
            KomunikatTekst[0] = KomunikatTekst[1];
            KomunikatMowca[0] = KomunikatMowca[1];
            KomunikatKolor[0] = KomunikatKolor[1];
        }
        miejsce = 1;
    }
    KomunikatCzas[miejsce] = kCzasKomunikatu;
    KomunikatTekst[miejsce] = std::string(tekst.substr(0, kMaksKomunikat));
    KomunikatMowca[miejsce] = mowca;
    KomunikatKolor[miejsce] = kolor;
}
