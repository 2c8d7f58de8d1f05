/*
 * Checks a drawn picture against a stored PNG, or replaces that PNG when the environment asks for
 * it, in which case nothing is compared and only a failed write fails. In a comparison the size is
 * checked first, then the differing pixels are counted and held against a share of the whole
 * picture. A failed comparison leaves its pictures in a results folder away from the references.
 */
#include "support/wzorzec.h"

#include <cstdlib>
#include <system_error>

#include "engine/file_io.h"
#include "engine/png_codec.h"

namespace fs = std::filesystem;

namespace {

// Two pictures match when at most one pixel in a thousand differs by more than a few levels in
// some channel: rounding may move a pixel, but nothing drawn in the wrong place passes.
constexpr int kProgKanalu = 6;
// The share is of the whole picture: 500 × 500 pixels may have 250 that differ, while a 4 × 4
// picture allows 0.016, so none.
constexpr double kUlamekRoznych = 0.001;

int RoznicaKanalu(std::uint32_t a, std::uint32_t b, int przesuniecie) {
    return std::abs(static_cast<int>((a >> przesuniecie) & 0xFF) -
                    static_cast<int>((b >> przesuniecie) & 0xFF));
}

// The shifts 0, 8, 16 and 24 take in alpha too. A channel off by 6 still matches, one off by 7
// does not.
bool Rozne(std::uint32_t a, std::uint32_t b) {
    for (int s = 0; s < 32; s += 8)
        if (RoznicaKanalu(a, b, s) > kProgKanalu) return true;
    return false;
}

bool Zapisz(const Image& obraz, const fs::path& plik) {
    std::error_code blad;
    // The error code keeps a folder that cannot be made from throwing; the write then decides the
    // result.
    fs::create_directories(plik.parent_path(), blad);
    const auto png = EncodePng(obraz);
    return !png.empty() && WriteFileAtomically(plik.string(), png);
}

} // namespace

::testing::AssertionResult ZgodnyZWzorcem(const Image& obraz, const std::string& nazwa) {
    const fs::path wzor = fs::path(MORVANE_FIXTURES) / "wzorce" / (nazwa + ".png");
    const char* przepisz = std::getenv("MORVANE_PRZEPISZ_WZORCE");
    if (przepisz != nullptr && std::string(przepisz) == "1") {
        if (!Zapisz(obraz, wzor)) return ::testing::AssertionFailure() << "cannot write " << wzor;
        return ::testing::AssertionSuccess() << "rewrote " << wzor;
    }
    const auto bajty = ReadFileBytes(wzor.string());
    if (!bajty)
        return ::testing::AssertionFailure()
               << "no reference picture " << wzor << " (run once with MORVANE_PRZEPISZ_WZORCE=1)";
    const auto oczekiwany = DecodePng(*bajty);
    if (!oczekiwany) return ::testing::AssertionFailure() << "unreadable reference picture " << wzor;

    const fs::path wyniki = fs::path(MORVANE_GAME_DIR).parent_path() / "review" / "wzorce";
    // Unequal sizes must end here, because the loop below uses one index for both pixel arrays.
    if (oczekiwany->width != obraz.width || oczekiwany->height != obraz.height) {
        Zapisz(obraz, wyniki / (nazwa + ".png"));
        return ::testing::AssertionFailure()
               << nazwa << ": the picture is " << obraz.width << "x" << obraz.height << ", the reference "
               << oczekiwany->width << "x" << oczekiwany->height;
    }
    Image roznica(obraz.width, obraz.height, 0xFF000000u);
    std::size_t rozne = 0;
    for (std::size_t i = 0; i < obraz.pixels.size(); ++i)
        if (Rozne(obraz.pixels[i], oczekiwany->pixels[i])) {
            ++rozne;
            roznica.pixels[i] = 0xFFFF00FFu;
        }
    if (static_cast<double>(rozne) <= kUlamekRoznych * static_cast<double>(obraz.pixels.size()))
        return ::testing::AssertionSuccess();
    Zapisz(obraz, wyniki / (nazwa + ".png"));
    Zapisz(roznica, wyniki / (nazwa + "-roznica.png"));
    return ::testing::AssertionFailure() << nazwa << ": " << rozne << " pixels differ from " << wzor
                                         << "; the picture and its differences are in " << wyniki;
}
