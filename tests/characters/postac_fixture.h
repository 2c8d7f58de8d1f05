#pragma once
// The whole game state at its start (a clean character table, an empty class table, a zeroed
// shared random table) and a seeded generator for every test; the links to the rest of the game
// are plain fields here, all others are left empty.
#include <gtest/gtest.h>

#include <string>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/losowanie.h"
#include "shell/lacza.h"

class PostacFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetujCalyStan(Lacza::Puste);
        RandSeed(777);
        auto& l = StanPostaci.Lacza;
        l.Przeciwnik = [this] { return przeciwnik; };
        l.Zwyciezca = [this] { return zwyciezca; };
        l.NumerPrzygody = [this] { return numerPrzygody; };
        l.Kraina = [this] { return kraina; };
        l.WyslijStanBohatera = [this] { ++wyslaneStany; };
        l.WyczyscSciezke = [this] { ++wyczyszczoneSciezki; };
    }

    void TearDown() override { ResetujCalyStan(Lacza::Puste); }

    static TKlasa& UstawKlase(int nr, const std::string& nazwa, std::uint8_t ofensywa, std::uint8_t defensywa,
                              std::uint8_t kondycja, std::uint8_t umysl, std::uint8_t zloto) {
        TKlasa& k = Klasy[static_cast<std::size_t>(nr)];
        k.Nazwa = nazwa;
        k.Ofensywa = ofensywa;
        k.Defensywa = defensywa;
        k.Kondycja = kondycja;
        k.Umysl = umysl;
        k.Zloto = zloto;
        return k;
    }

    // Sets the current and the spawn class alike and leaves every other field alone, so a second
    // call on a slot keeps what earlier steps stored there.
    static TPostac& Postac(int indeks, std::uint8_t klasa) {
        TPostac& p = Postacie[static_cast<std::size_t>(indeks)];
        p.Klasa = klasa;
        p.MacierzK = klasa;
        return p;
    }

    void UstawPrzeciwnika(int indeks) { przeciwnik = indeks; }

    int przeciwnik = kBrak;
    int zwyciezca = kBrak;
    int numerPrzygody = 0;
    int kraina = 0;
    int wyslaneStany = 0;
    int wyczyszczoneSciezki = 0;
};
