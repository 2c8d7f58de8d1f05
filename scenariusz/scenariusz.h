#pragma once
// The scenario driver: the real game window and frame loop without a display. It runs frames back
// to back with a fixed random seed, sends mouse and key events through the window's own input
// handler, and saves the picture as a PNG.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/null/null_audio.h"
#include "engine/null/null_window.h"
#include "shell/okno_gry.h"

class Scenariusz {
  public:
    // A game started in `folder` (its data and its Ustaw.dat), on a desktop of the given size.
    explicit Scenariusz(const std::string& folder, std::uint32_t ziarno = 1,
                        DesktopSize pulpit = {1920, 1080});

    NullGameWindow okno;
    NullAudioBackend audio;
    TOknoGry gra;
    bool utworzone = false;

    // Runs n frames, each after the events queued before it. Stops early when the game closes.
    void Klatki(int n);
    bool Zamkniete() const;

    // Frames run so far.
    long Klatka() const { return klatka_; }

    // Every event goes to the window through here, to be handled before the next frame.
    void Zdarzenie(const InputEvent& e);
    void Mysz(int x, int y);
    // A move to the point, then the button pressed and released there.
    void Klik(int x, int y, MouseButton przycisk = MouseButton::Left);
    // The mouse over the point for a frame first, as a player's hand comes to a button, then the
    // click there (a button that lights up under the mouse is pressed lit).
    void NajedzIKliknij(int x, int y);
    // The button pressed and released where the mouse already is (what the last frame found under
    // it counts: a move would reset the combat button under the mouse).
    void Wcisnij(int x, int y, MouseButton przycisk = MouseButton::Left);
    void Klawisz(int vk, bool shift = false, bool alt = false);
    void Tekst(const std::string& utf8);

    // Called with the frame number and the event for every event sent (an input trace).
    std::function<void(long klatka, const InputEvent&)> Rejestrator;

    // A new hero (name in UTF-8, class 1..4) in slot 6, started as the menu starts it: a click
    // skips the opening story, then frames run until the world shows with no fade or
    // transition left. False when the game reported an error or the world never showed.
    bool NowyBohaterNaMapie(const std::string& imie = "ALDO", int klasa = 1);

    // The last presented picture as a PNG; false when it cannot be written.
    bool ZapiszPng(const std::string& plik) const;

  private:
    long klatka_ = 0;
};
