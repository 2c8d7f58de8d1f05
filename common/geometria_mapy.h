#pragma once
// The geometry of the world's two maps (0 the surface, 1 the crypts): 256 × 256 cells of 49 × 49
// pixels, the map view over the bottom bar, where things stand in their cells, and the cell a
// pixel position lies in. A cell packed into one Word is row × 256 + column.
#include <cmath>
#include <cstdint>

// --- geometry ---------------------------------------------------------------------------------
inline constexpr int kBokPola = 49;                    // pixels per cell side
inline constexpr int kBokMapy = 256;                   // cells per map side
inline constexpr int kBokMapyPx = kBokPola * kBokMapy; // 12,544
inline constexpr int kSzerokoscWidoku = 640;           // the map view over the bottom bar
inline constexpr int kWysokoscWidoku = 411;
inline constexpr int kMaxKameraX = kBokMapyPx - kSzerokoscWidoku; // 11,904
inline constexpr int kMaxKameraY = kBokMapyPx - kWysokoscWidoku;  // 12,133

// Where in its cell something stands (pixels from the cell's left or top edge).
inline constexpr int kSrodekSkarbu = 24;   // pick-up spots, start of a new adventure
inline constexpr int kSrodekPostaci = 25;  // (re)generated characters, transporter arrivals
inline constexpr int kSrodekPodPolem = 73; // put back below a building or crypt entrance (Y)

// The cell of a pixel position: truncation towards zero of p / 49, worked out in floating point.
inline int KomorkaPiksela(float p) {
    return static_cast<int>(std::trunc(static_cast<double>(p) / kBokPola));
}

inline constexpr std::uint16_t SpakujPole(int wiersz, int kolumna) {
    return static_cast<std::uint16_t>(wiersz * kBokMapy + kolumna);
}
inline constexpr int WierszPola(std::uint16_t pole) {
    return pole / kBokMapy;
}
inline constexpr int KolumnaPola(std::uint16_t pole) {
    return pole % kBokMapy;
}

// The packed cell under a pixel position (a Word: a position off the map wraps).
inline std::uint16_t PolePunktu(float x, float y) {
    return SpakujPole(KomorkaPiksela(y), KomorkaPiksela(x));
}
