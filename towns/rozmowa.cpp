/*
 * Picks, loads and pages the text a character speaks. The character's home cell, the active map
 * and its quest state give a file name; the file's lines, with the hero's class and name put in,
 * fill the shared StanRozmowy, and the page functions read two lines at a time from there.
 * RozpocznijDialog has to run before the pages mean anything, and PodlaczRozmowy hands it to the
 * walking code.
 */
#include "towns/rozmowa.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "characters/klasa.h"
#include "characters/postac.h"
#include "common/liczby.h"
#include "common/linie_tekstu.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "world/mapa.h"
#include "world/ruch.h"
#include "world/zadanie.h"

TStanRozmowy StanRozmowy;

namespace {

// A dialogue or name file is a few short lines; nothing past this is read.
constexpr std::size_t kMaksPlikRozmowy = 64 * 1024;
// The people of the islands call a hero of no known class this.
constexpr const char* kBezKlasy = "ZMORIAN";

const TZadanie& zadanieOf(const TPostac& c) {
    return Zadania[c.Zadanie];
}

// nullopt means the file could not be read, an empty vector that it held no lines; WczytajNazwe
// treats the two differently.
std::optional<std::vector<std::string>> liniePliku(const TPostac& c, bool qq) {
    const auto plik = ReadFileBytes(Folder + "Txt/" + XYNazwa(c, qq) + ".tpp", kMaksPlikRozmowy);
    if (!plik) return std::nullopt;
    return LinieTekstu(*plik);
}

// A dialogue line as the hero reads it: # his class, @ his name.
std::string wstaw(const std::string& linia) {
    const TPostac& h = Postacie[kBohater];
    const std::string klasa = h.Klasa >= 1 && h.Klasa <= 4 ? Klasy[h.Klasa].Nazwa : std::string(kBezKlasy);
    std::string wynik;
    // One pass over the source line: inserted text is not scanned again, so a # or @ inside the
    // hero's name stays as it is.
    for (const char z : linia) {
        if (z == '#')
            wynik += klasa;
        else if (z == '@')
            wynik += h.Imie;
        else
            wynik += z;
    }
    return wynik;
}

} // namespace

// A zero in a quest field means no such requirement. The first unmet one ends the test.
bool SpelniaWymagania(const TPostac& c) {
    if (c.WZadanie != 0 && Zadania[c.WZadanie].Aktywnosc != StanZadania::Wykonane) return false;
    if (c.WCeleZ != 0 && SpCele(Zadania[c.WCeleZ]) < c.WCele) return false;
    if (c.WAktywnosc != 0 && Zadania[c.WAktywnosc].Aktywnosc == StanZadania::Nieznane) return false;
    return Postacie[kBohater].Poziom >= c.WPoziom;
}

std::uint8_t DialogNum(const TPostac& c) {
    if (c.Zadanie == 0) return 0;
    const TZadanie& z = zadanieOf(c);
    const bool przyjete = z.Aktywnosc == StanZadania::Przyjete;
    // Later tests overwrite earlier ones, so the furthest state wins: a giver with the quest taken
    // and its goals done passes through 2 and ends at 3.
    std::uint8_t stan = 0;
    if (c.ZStarter) {
        if (SpelniaWymagania(c)) stan = 1;
        if (przyjete) stan = 2;
        if (przyjete && CeleWykonane(z)) stan = 3;
    } else {
        if (przyjete) stan = 1;
        if (przyjete && SpelniaWymagania(c)) stan = 2;
        // Goals are numbered from 1, and the range test must come before the two array reads.
        if (c.ZCel >= 1 && c.ZCel <= kLiczbaCelow && z.ZCelI[c.ZCel] >= z.ZCelL[c.ZCel]) stan = 3;
    }
    if (z.Aktywnosc == StanZadania::Wykonane) stan = 4;
    return stan;
}

std::string XYNazwa(const TPostac& c, bool qq) {
    std::string s =
        TrzyCyfry(c.MacierzX) + "v" + TrzyCyfry(c.MacierzY) + "m" + (AktywnaMapa != 0 ? "1" : "0");
    if (qq) s += "q" + std::to_string(DialogNum(c));
    return s;
}

void WczytajNazwe(TPostac& c) {
    const auto linie = liniePliku(c, false);
    if (!linie) return;
    // An empty file clears the name, while a missing one has already returned and kept it.
    c.Imie = linie->empty() ? std::string() : linie->front().substr(0, TPostac::kMaksImie);
}

void RozpocznijDialog(int index) {
    if (Ekran != kEkranMapa || index < 0 || index >= kLiczbaPostaci) return;
    // What shows when the character has nothing to say: "..." for one page. Lines past the new
    // dialogue's end may keep older words; the pages never reach them.
    StronaDialogu = 0;
    LinieDialogu[0] = "...";
    LinieDialogu[1].clear();
    OstatniaStrona = 0;
    StanGry.RozmowaCzas = kCzasStronyRozmowy;
    Rozmowca = index;

    const auto linie = liniePliku(Postacie[static_cast<std::size_t>(index)], true);
    if (!linie) return;
    std::size_t n = 0;
    for (const std::string& l : *linie) {
        if (n == kLinieDialogu) break;
        // Blank lines are dropped and do not count towards the ten.
        if (l.empty()) continue;
        LinieDialogu[n++] = wstaw(l);
    }
    // Blanks the line after the last, so an odd count shows no old words beside it: with n = 3,
    // slot 3 is cleared and the last page is (3 - 1) / 2 = 1.
    if (n < kLinieDialogu) LinieDialogu[n].clear();
    OstatniaStrona = n > 0 ? static_cast<std::uint8_t>((n - 1) / 2) : 0;
}

std::array<std::string, 2> LinieStronyDialogu() {
    // Holds the page to 4 at most, so k + 1 never passes index 9.
    const std::size_t k = 2u * std::min<std::size_t>(StronaDialogu, kLinieDialogu / 2 - 1);
    return {LinieDialogu[k], LinieDialogu[k + 1]};
}

bool SaDalszeStronyDialogu() {
    return StronaDialogu < OstatniaStrona;
}

void NastepnaStronaDialogu() {
    if (StronaDialogu < OstatniaStrona) ++StronaDialogu;
}

void PodlaczRozmowy() {
    StanRuchu.Lacza.WczytajRozmowe = [](int i) { RozpocznijDialog(i); };
}
