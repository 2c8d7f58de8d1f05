/*
 * Draws numbers from one generator, or from a byte table that this generator fills. A table draw
 * depends only on the table and its position, so two machines agree while both match and the calls
 * come in the same order.
 */
#include "common/losowanie.h"

#include <chrono>
#include <random>

#include "engine/rounding.h"

TStanLosow StanLosow;

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{5489u};
    return generator;
}

} // namespace

int Random(int n) {
    if (n <= 0) {
        return 0;
    }
    // Multiply-shift keeps the sequence for a seed the same on every standard library.
    const std::uint64_t r = Generator()();
    // r is below 2^32, so the result stays below n: r = 2^31 with n = 6 gives 3.
    return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
}

void Randomize() {
    const auto teraz = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(teraz) ^
                                                (static_cast<std::uint64_t>(teraz) >> 32)));
}

void RandSeed(std::uint32_t seed) {
    Generator().seed(seed);
}

void TStanLosow::reset() {
    TablicaLosow.fill(0);
    PozycjaLosu = 0;
    TablicaLosowNastepna.fill(0);
}

void WypelnijTabliceLosow() {
    for (auto& los : TablicaLosow) {
        los = static_cast<std::uint8_t>(Random(256));
    }
}

int LosWspolny(int a) {
    // After reset() the first draw reads entry 1, not entry 0.
    PozycjaLosu = static_cast<std::uint8_t>(PozycjaLosu + 1);
    if (PozycjaLosu > kRozmiarTablicyLosow - 1) {
        PozycjaLosu = 0;
    }
    // a - 1 is an unsigned 16-bit number: a = 0 reaches up to 65535 rather than failing.
    const auto zakres = static_cast<std::uint16_t>(a - 1);
    // For a = 2, entry 127 gives 0.498, so 0; entry 128 gives 0.502, so 1.
    const double wynik = static_cast<double>(zakres) * TablicaLosow[PozycjaLosu] / 255.0;
    return static_cast<int>(RoundHalfEven(wynik));
}
