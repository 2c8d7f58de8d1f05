#pragma once
// What the fuzz targets share: the forged game data, a game folder of their own linked to it,
// and the real game (null window, null audio) started once on that folder, put back before every
// input to the state it had after starting, so that one input never leaves anything to the next.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scenariusz/scenariusz.h"

namespace fuzz {

// The forged data: MORVANE_FUZZ_DATA when set, else the data folder the build names.
std::string FolderDanych();

// The process's own game folder (with a trailing "/"): World.map, Gfx and Sfx linked in from the
// forged data, Txt a folder of its own whose files are links (a target may put its input in place
// of one), ZapisGry empty. Removed when the process ends.
const std::string& FolderGry();

// Writes bytes as folder-relative file `nazwa`, replacing a link of the same name.
void ZapiszPlik(const std::string& nazwa, std::span<const std::uint8_t> bajty);
// Puts the forged file back as a link (undoes ZapiszPlik).
void PrzywrocPlik(const std::string& nazwa);

// The game on FolderGry, started on first use. GraWMenu puts it back to its main menu just after
// start-up; GraNaMapie to a new hero (class 1) standing on the map just after the game began.
// Either way the random generator is seeded again, so that the same input gives the same run.
Scenariusz& GraWMenu();
Scenariusz& GraNaMapie();

// Reads the input from the front: a byte (0 when used up) and the rest.
class TCzytnik {
  public:
    explicit TCzytnik(std::span<const std::uint8_t> dane) : dane_(dane) {}
    std::uint8_t Bajt() {
        if (dane_.empty()) return 0;
        const std::uint8_t b = dane_.front();
        dane_ = dane_.subspan(1);
        return b;
    }
    std::span<const std::uint8_t> Bajty(std::size_t n) {
        n = std::min(n, dane_.size());
        const auto wynik = dane_.first(n);
        dane_ = dane_.subspan(n);
        return wynik;
    }
    std::span<const std::uint8_t> Reszta() { return Bajty(dane_.size()); }
    bool Pusty() const { return dane_.empty(); }

  private:
    std::span<const std::uint8_t> dane_;
};

} // namespace fuzz
