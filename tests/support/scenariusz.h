#pragma once
// The scenario driver: the real game window and frame loop without a display. It runs frames back
// to back with a fixed random seed, sends mouse and key events through the window's own input
// handler, and saves the picture as a PNG.
#include <cstdint>
#include <string>

#include "engine/null/null_audio.h"
#include "engine/null/null_window.h"
#include "shell/okno_gry.h"

class Scenariusz {
public:
    // A game started in `folder` (its data and its Ustaw.dat), on a desktop of the given size.
    explicit Scenariusz(const std::string& folder, std::uint32_t ziarno = 1, DesktopSize pulpit = {1920, 1080});

    NullGameWindow okno;
    NullAudioBackend audio;
    TOknoGry gra;
    bool utworzone = false;

    // Runs n frames, each after the events queued before it. Stops early when the game closes.
    void Klatki(int n);
    bool Zamkniete() const;

    void Mysz(int x, int y);
    void Klik(int x, int y, MouseButton przycisk = MouseButton::Left);
    void Klawisz(int vk, bool shift = false, bool alt = false);
    void Tekst(const std::string& utf8);

    // A new hero (name in UTF-8, class 1..4) in slot 6, started as the menu starts it: a click
    // skips the opening story, then frames run until the world shows with no fade or
    // transition left. False when the game reported an error or the world never showed.
    bool NowyBohaterNaMapie(const std::string& imie = "ALDO", int klasa = 1);

    // The last presented picture as a PNG; false when it cannot be written.
    bool ZapiszPng(const std::string& plik) const;
};
