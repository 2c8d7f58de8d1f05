#pragma once
// What happened in a play-through, read from the game after every frame the way a spectator
// watches the screen: quests taken and done, goals reached, fights and their ends, level-ups,
// deaths, purchases, voyages and the start of a new adventure. It keeps a readable log (one line
// an event, stamped with the game time), the figures of the summary, and draws the plot of the
// hero's level over the game time.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

inline constexpr int kKlatekNaSekunde = 30;

struct TWalkiKrainy {
    int Wygrane = 0, Przegrane = 0, Ucieczki = 0;
};

class TDziennik {
  public:
    // Looks at the game after frame `klatka` and writes what changed since the last look.
    void Obserwuj(long klatka);

    const std::vector<std::string>& Linie() const { return linie_; }
    // A line of the autoplayer's own (a decision worth reading in the log).
    void Notatka(long klatka, const std::string& tekst);

    // The frame of the last quest step or level-up (stuck detection), and of the last move.
    long OstatniPostep() const { return ostatniPostep_; }
    long OstatniRuch() const { return ostatniRuch_; }
    int Walki() const { return walki_; }
    int Smierci() const { return smierci_; }
    int Ucieczki() const { return ucieczki_; }
    bool NowaPrzygoda() const { return nowaPrzygoda_; }
    // The frame each quest was completed in (0 when it was not).
    long KoniecZadania(int zadanie) const;

    // The summary: game time, level at each quest, fights and deaths per region, gold over time.
    std::string Podsumowanie(long klatka, const std::string& powodKonca) const;
    // The plot as a PNG file; false when it cannot be written.
    bool ZapiszWykres(const std::string& plik, long klatka) const;

    static std::string CzasGry(long klatka);

  private:
    void linia(long klatka, const std::string& tekst);

    bool poczatek_ = true;
    std::vector<std::string> linie_;
    std::array<std::uint8_t, 256> aktywnosc_{};
    std::array<std::array<std::uint8_t, 5>, 256> cele_{};
    std::array<long, 256> ukonczone_{};
    std::array<int, 256> poziomPrzyZadaniu_{};
    int poziom_ = 0;
    int tryb_ = 0;
    int przeciwnik_ = -1, klasaPrzeciwnika_ = 0, poziomPrzeciwnika_ = 0;
    int kraina_ = 0, mapa_ = 0, ekran_ = 0;
    int zloto_ = 0;
    int numerPrzygody_ = 0;
    int kolumna_ = -1, wiersz_ = -1;
    long ostatniPostep_ = 0, ostatniRuch_ = 0;
    int walki_ = 0, smierci_ = 0, ucieczki_ = 0;
    bool nowaPrzygoda_ = false;
    std::map<int, TWalkiKrainy> walkiKrain_;
    std::map<int, int> smierciKrain_;
    // Samples for the plot and the summary: frame, level, gold, region; deaths by frame.
    struct TProbka {
        long Klatka;
        int Poziom, Zloto, Kraina;
    };
    std::vector<TProbka> probki_;
    std::vector<long> chwileSmierci_;
};
