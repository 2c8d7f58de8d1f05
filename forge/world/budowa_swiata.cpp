/*
 * Turns the authored world into a finished TSwiat. The constructor sizes the working masks and
 * per-island lists, and Buduj fills the class table and then runs the generation steps in a fixed
 * order. Each step works on the map, masks and road nodes that earlier steps left, so moving a
 * call changes what later ones find. Mistakes in the sources are collected through Blad and the
 * build goes on. ZbudujSwiat makes one builder per world, because Buduj moves the result out at
 * the end.
 */
#include "forge/world/budowa_swiata.h"

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "forge/world/budowa_wewn.h"

namespace swiat {

std::vector<int> TransporteryPortu(int wariant) {
    // Variant v of the first five sails to the other four islands; variant 5 only to the demons.
    if (wariant >= 0 && wariant <= 4) {
        std::vector<int> w;
        // Variant v leaves out transporter v + 1: variant 0 gives 2, 3, 4, 5 and variant 4 gives
        // 1, 2, 3, 4.
        for (int i = 1; i <= 5; ++i)
            if (i != wariant + 1) w.push_back(i);
        return w;
    }
    if (wariant == 5) return {6};
    return {};
}

TBudowa::TBudowa(const TTrescSwiata& tresc) : t_(tresc), swiat_(std::make_unique<TSwiat>()) {
    mapa_ = swiat_->Mapa.get();
    const std::size_t n = 2u * 256u * 256u;
    rezerwa_.assign(n, 0);
    droga_.assign(n, 0);
    jezioro_.assign(n, 0);
    osoba_.assign(n, 0);
    dostepne_.assign(n, 0);
    bariera_.assign(n, 0);
    odlegloscMorza_.assign(256u * 256u, 0);
    for (int m = 0; m < 2; ++m) {
        // These layers are split by map, so both are indexed with IndeksPola(0, r, c), unlike the
        // masks above.
        swiat_->Obszar[Z(m)].assign(256u * 256u, 0);
        swiat_->Rola[Z(m)].assign(256u * 256u, TRolaPola::Nic);
    }
    wezly_.resize(t_.Wyspy.size());
    miasta_.resize(t_.Wyspy.size());
    wejsciaKrypt_.resize(t_.Krypty.size());
}

std::string TBudowa::Opis(const TPole& p) {
    return "map " + std::to_string(p.Mapa) + " cell (row " + std::to_string(p.R) + ", column " +
           std::to_string(p.C) + ")";
}

int TBudowa::IndeksWyspy(const std::string& id) const {
    for (std::size_t i = 0; i < t_.Wyspy.size(); ++i)
        if (t_.Wyspy[i].Id == id) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<TSwiat> TBudowa::Buduj() {
    // The class table.
    for (const TKlasaTresc& k : t_.Klasy) {
        TKlasa& kl = swiat_->Klasy[Z(k.Nr)];
        // A repeated number is reported, and the later entry then overwrites the earlier one.
        if (swiat_->KlasaNazwana[Z(k.Nr)]) Blad("class " + std::to_string(k.Nr) + " is defined twice");
        kl.Nazwa = Utf8ToCp1250(k.Nazwa);
        // The length is measured after conversion, when each character takes one byte.
        if (kl.Nazwa.empty() || kl.Nazwa.size() > TKlasa::kMaxName)
            Blad("class " + std::to_string(k.Nr) + " needs a name of 1..15 characters");
        for (char z : kl.Nazwa)
            if (!TOmegaBitmapFont::HasDefaultGlyph(z))
                Blad("class " + std::to_string(k.Nr) + " \"" + k.Nazwa +
                     "\" uses a character the game font lacks");
        kl.Ofensywa = static_cast<std::uint8_t>(k.Atak);
        kl.Defensywa = static_cast<std::uint8_t>(k.Obrona);
        kl.Kondycja = static_cast<std::uint8_t>(k.Kondycja);
        kl.Umysl = static_cast<std::uint8_t>(k.Umysl);
        kl.Zloto = static_cast<std::uint8_t>(k.Zloto);
        kl.Czary = k.Czary;
        kl.Przedmioty = k.Przedmioty;
        kl.Efekt = static_cast<std::uint8_t>(k.Efekt);
        swiat_->KlasaNazwana[Z(k.Nr)] = !kl.Nazwa.empty();
    }

    // The surface, then what is built on it, then the crypts, then who lives where.
    Lad();
    GruntyKrain();
    Miasta();
    WejsciaKrypt();
    Krypty();
    Portale();
    for (const TWyspa& w : t_.Wyspy)
        Linie(w.Linie);
    for (const TKrypta& k : t_.Krypty)
        Linie(k.Linie);
    MiejscaZadan();
    Drogi();
    Roslinnosc();
    Przejscia();
    Dostepne();
    Start();
    Zadania();
    Potwory();
    Ludzie();
    Skarby();
    Znaczniki();
    Stawy();
    return std::move(swiat_);
}

std::unique_ptr<TSwiat> ZbudujSwiat(const TTrescSwiata& tresc) {
    TBudowa b(tresc);
    return b.Buduj();
}

} // namespace swiat
