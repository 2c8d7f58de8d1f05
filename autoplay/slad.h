#pragma once
// The input trace of a play-through: every event the autoplayer sent, with the frame it was sent
// before. Replaying a trace on the same data and seed plays the same game again, frame for frame,
// so a run that got stuck can be watched and debugged.
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

struct TZdarzenieSladu {
    long Klatka = 0;
    InputEvent Zdarzenie;
};

struct TSlad {
    std::string Naglowek; // the options the run was started with, one line
    std::vector<TZdarzenieSladu> Zdarzenia;
};

// The trace as text: the header line, then one event a line.
std::string ZapiszSlad(const TSlad& slad);
// Reads a trace; nullopt (with the reason in `blad`) when a line cannot be read.
std::optional<TSlad> CzytajSlad(const std::string& tekst, std::string& blad);
