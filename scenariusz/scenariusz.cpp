/*
 * Drives the game frame by frame without a player. The input methods only queue events on the
 * window, and nothing reaches the game until Klatki hands the queue to OnInput and runs a timer
 * tick. A caller therefore sends input first, then runs frames, then looks at the game's state or
 * saves the picture.
 */
#include "scenariusz/scenariusz.h"
#include "shell/lacza.h"

#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "engine/png_codec.h"
#include "persistence/zapis.h"
#include "shell/menu.h"
#include "shell/wbudowane_obrazy.h"

Scenariusz::Scenariusz(const std::string& folder, std::uint32_t ziarno, DesktopSize pulpit)
    : okno(pulpit), gra(okno, &audio, WbudowaneObrazyOil()) {
    ResetujCalyStan();
    utworzone = gra.FormCreate(folder);
    // Seeded after FormCreate, so random draws made during start-up cannot shift the sequence the
    // frames see.
    RandSeed(ziarno);
}

void Scenariusz::Klatki(int n) {
    for (int i = 0; i < n && !Zamkniete(); ++i) {
        InputEvent e;
        // The queue is emptied before the tick, so a click's press and release both arrive ahead
        // of the same frame.
        while (okno.PollEvent(e))
            gra.OnInput(e);
        gra.OmegaCzasTimer();
        ++klatka_;
    }
}

bool Scenariusz::Zamkniete() const {
    return StanOkna.Zamknij;
}

void Scenariusz::Zdarzenie(const InputEvent& e) {
    if (Rejestrator) Rejestrator(klatka_, e);
    okno.Push(e);
}

void Scenariusz::Mysz(int x, int y) {
    InputEvent e;
    e.kind = InputKind::MouseMove;
    e.x = x;
    e.y = y;
    Zdarzenie(e);
}

void Scenariusz::Klik(int x, int y, MouseButton przycisk) {
    Mysz(x, y);
    Wcisnij(x, y, przycisk);
}

void Scenariusz::NajedzIKliknij(int x, int y) {
    Mysz(x, y);
    Klatki(1);
    Klik(x, y);
}

void Scenariusz::Wcisnij(int x, int y, MouseButton przycisk) {
    InputEvent e;
    e.x = x;
    e.y = y;
    e.button = przycisk;
    e.kind = InputKind::MouseDown;
    Zdarzenie(e);
    e.kind = InputKind::MouseUp;
    Zdarzenie(e);
}

void Scenariusz::Klawisz(int vk, bool shift, bool alt) {
    InputEvent e;
    e.key = vk;
    e.shift = shift;
    e.alt = alt;
    e.kind = InputKind::KeyDown;
    Zdarzenie(e);
    e.kind = InputKind::KeyUp;
    Zdarzenie(e);
}

void Scenariusz::Tekst(const std::string& utf8) {
    InputEvent e;
    e.kind = InputKind::Text;
    e.text = utf8;
    Zdarzenie(e);
}

bool Scenariusz::NowyBohaterNaMapie(const std::string& imie, int klasa) {
    Klatki(2);
    if (KodBledu != 0) return false;
    Zapis.UstawImie(Utf8ToCp1250(imie));
    WybranySlot = 6;
    WybranaKlasa = static_cast<std::uint8_t>(klasa);
    WczytajSlot = false;
    RozpocznijGre(gra);
    // The state is tested before each frame, so success returns without running one more. A story
    // click is queued ahead of Klatki and lands in that very frame.
    for (int i = 0; i < 600 && !Zamkniete(); ++i) {
        if (Ekran == kEkranMapa && Opowiesc == 0 && !Zanikanie && BlokadaKlatki == 0 && Przejscie == 0)
            return true;
        if (Opowiesc == 2) Klik(320, 240);
        Klatki(1);
    }
    return false;
}

bool Scenariusz::ZapiszPng(const std::string& plik) const {
    const auto png = EncodePng(okno.LastFrame());
    // An empty encoding skips the write, leaving a file already at that path as it was.
    return !png.empty() && WriteFileAtomically(plik, png);
}
