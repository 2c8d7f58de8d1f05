/*
 * Turns a JSON list of looks into a map figure and two fighters for each listed class number,
 * stopping at the first mistake found. Wczytaj parses the text and checks the class numbers,
 * CzytajWyglad takes one entry apart, and CzytajMape and CzytajWalke hand its sections to
 * TCzytnik, which fills fields through tables of member pointers and turns words into enum values.
 * The result is a plain map that the last three functions work on: one lists the named classes it
 * lacks, one looks up an entry or a filler, and one makes a seeded, fitted fighter. The only
 * shared state is constant tables and the filler.
 */
#include "forge/gfx/wyglady_klas.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace wyglady {
namespace {

using gfx::FighterLook;
using mapgfx::Wyglad;
using nlohmann::json;

// --- the words of the file -----------------------------------------------------------------------
template <typename E> struct TSlowo {
    // Matched whole and with its case, so "Helm" is not "helm". The first match wins, so a word
    // must stand once in its table.
    const char* slowo;
    E wartosc;
};

// What a class holds, in the words of the file, on the map and in combat. The fighter has fewer
// things to hold: tools of the townspeople are put away in combat.
struct TBron {
    const char* slowo;
    mapgfx::Bron mapa;
    gfx::Weapon walka;
};
// The two columns are chosen separately, so a row may be empty on one side: "pazury" shows nothing
// on the map but gives claws in combat, while "lutnia" does the reverse. Several words may share
// one combat weapon, as "widly" and "trojzab" do, so the word cannot be recovered from the
// fighter.
constexpr TBron kBronie[] = {
    {"brak", mapgfx::Bron::Brak, gfx::Weapon::None},
    {"miecz", mapgfx::Bron::Miecz, gfx::Weapon::Sword},
    {"topor", mapgfx::Bron::Topor, gfx::Weapon::Axe},
    {"kostur", mapgfx::Bron::Kostur, gfx::Weapon::Staff},
    {"luk", mapgfx::Bron::Luk, gfx::Weapon::Bow},
    {"bulawa", mapgfx::Bron::Bulawa, gfx::Weapon::Mace},
    {"sztylet", mapgfx::Bron::Sztylet, gfx::Weapon::Dagger},
    {"wlocznia", mapgfx::Bron::Wlocznia, gfx::Weapon::Spear},
    {"mlot", mapgfx::Bron::Mlot, gfx::Weapon::Mace},
    {"maczuga", mapgfx::Bron::Maczuga, gfx::Weapon::Club},
    {"kosa", mapgfx::Bron::Kosa, gfx::Weapon::Scythe},
    {"kilof", mapgfx::Bron::Kilof, gfx::Weapon::Axe},
    {"widly", mapgfx::Bron::Widly, gfx::Weapon::Trident},
    {"trojzab", mapgfx::Bron::Trojzab, gfx::Weapon::Trident},
    {"pazury", mapgfx::Bron::Brak, gfx::Weapon::Claws},
    {"ksiega", mapgfx::Bron::Ksiega, gfx::Weapon::None},
    {"kolba", mapgfx::Bron::Kolba, gfx::Weapon::None},
    {"sakwa", mapgfx::Bron::Sakwa, gfx::Weapon::None},
    {"lutnia", mapgfx::Bron::Lutnia, gfx::Weapon::None},
    {"kufel", mapgfx::Bron::Kufel, gfx::Weapon::None},
    {"kosz", mapgfx::Bron::Kosz, gfx::Weapon::None},
    {"ziola", mapgfx::Bron::Ziola, gfx::Weapon::None},
    {"latarnia", mapgfx::Bron::Latarnia, gfx::Weapon::None},
};

// Holds only the combat shield; CzytajWyglad derives the map shield from it with a switch, so a
// new row here with a new enum value needs a case there too.
constexpr TSlowo<gfx::Shield> kTarcze[] = {
    {"brak", gfx::Shield::None},
    {"okragla", gfx::Shield::Round},
    {"migdalowa", gfx::Shield::Kite},
    {"wielka", gfx::Shield::Tower},
};

constexpr TSlowo<mapgfx::Znak> kZnaki[] = {
    {"brak", mapgfx::Znak::Brak},
    {"fartuch", mapgfx::Znak::Fartuch},
    {"pioropusz", mapgfx::Znak::Pioropusz},
    {"lancuch", mapgfx::Znak::Lancuch},
    {"dluga_broda", mapgfx::Znak::DlugaBroda},
    {"runy", mapgfx::Znak::Runy},
    {"dowodca", mapgfx::Znak::Dowodca},
    {"surdut", mapgfx::Znak::Surdut},
    {"kolczan", mapgfx::Znak::Kolczan},
    {"szaman", mapgfx::Znak::Szaman},
    {"weteran", mapgfx::Znak::Weteran},
};

constexpr TSlowo<mapgfx::Ksztalt> kKsztalty[] = {
    {"czlowiek", mapgfx::Ksztalt::Czlowiek}, {"zwierz", mapgfx::Ksztalt::Zwierz},
    {"pajak", mapgfx::Ksztalt::Pajak},       {"skorpion", mapgfx::Ksztalt::Skorpion},
    {"waz", mapgfx::Ksztalt::Waz},           {"skrzydlaty", mapgfx::Ksztalt::Skrzydlaty},
    {"sluz", mapgfx::Ksztalt::Sluz},         {"krab", mapgfx::Ksztalt::Krab},
    {"smok", mapgfx::Ksztalt::Smok},         {"zywiolak", mapgfx::Ksztalt::Zywiolak},
    {"duch", mapgfx::Ksztalt::Duch},
};

constexpr TSlowo<mapgfx::Glowa> kGlowy[] = {
    {"wlosy", mapgfx::Glowa::Wlosy},
    {"helm", mapgfx::Glowa::Helm},
    {"kaptur", mapgfx::Glowa::Kaptur},
    {"kapelusz", mapgfx::Glowa::Kapelusz},
    {"rogi", mapgfx::Glowa::Rogi},
    {"korona", mapgfx::Glowa::Korona},
    {"czapka", mapgfx::Glowa::Czapka},
    {"chusta", mapgfx::Glowa::Chusta},
    {"czaszka", mapgfx::Glowa::Czaszka},
    {"lysa", mapgfx::Glowa::Lysa},
    {"slomkowy", mapgfx::Glowa::Slomkowy},
    {"grzywa", mapgfx::Glowa::Grzywa},
    {"kly", mapgfx::Glowa::Kly},
    {"dlugie_wlosy", mapgfx::Glowa::DlugieWlosy},
    {"rogaty_helm", mapgfx::Glowa::RogatyHelm},
    {"trojrog", mapgfx::Glowa::Trojrog},
};

constexpr TSlowo<gfx::Rig> kRigs[] = {
    {"humanoid", gfx::Rig::Humanoid},
    {"beast", gfx::Rig::Beast},
    {"crawler", gfx::Rig::Crawler},
    {"serpent", gfx::Rig::Serpent},
};

constexpr TSlowo<gfx::Covering> kCoverings[] = {
    {"cloth", gfx::Covering::Cloth}, {"leather", gfx::Covering::Leather}, {"plate", gfx::Covering::Plate},
    {"robe", gfx::Covering::Robe},   {"fur", gfx::Covering::Fur},         {"bone", gfx::Covering::Bone},
    {"stone", gfx::Covering::Stone}, {"scales", gfx::Covering::Scales},   {"rags", gfx::Covering::Rags},
};

constexpr TSlowo<gfx::Headgear> kHeadgears[] = {
    {"none", gfx::Headgear::None},          {"hair", gfx::Headgear::Hair},
    {"long_hair", gfx::Headgear::LongHair}, {"hood", gfx::Headgear::Hood},
    {"helm", gfx::Headgear::Helm},          {"horned_helm", gfx::Headgear::HornedHelm},
    {"crown", gfx::Headgear::Crown},        {"wizard_hat", gfx::Headgear::WizardHat},
    {"bandana", gfx::Headgear::Bandana},    {"skull", gfx::Headgear::Skull},
};

// --- fields of a look ----------------------------------------------------------------------------
// Each field of a section: its key and where it goes. One table per section serves reading and
// the check that no key is unknown.
template <typename T> struct TPola {
    // The list a key stands in decides which JSON type and range Ustaw accepts for it. Fields with
    // an enum type of their own do not fit these lists and are read by the lambdas of CzytajMape
    // and CzytajWalke.
    std::vector<std::pair<const char*, kit::Rgb T::*>> kolory;
    std::vector<std::pair<const char*, double T::*>> liczby;
    std::vector<std::pair<const char*, bool T::*>> flagi;
    std::vector<std::pair<const char*, int T::*>> calkowite;
};

const TPola<Wyglad>& PolaMapy() {
    // Built on the first call and then shared, so the returned reference stays good for the rest
    // of the run.
    static const TPola<Wyglad> p{
        {{"cialo", &Wyglad::cialo},
         {"skora", &Wyglad::skora},
         {"dodatek", &Wyglad::dodatek},
         {"moc", &Wyglad::moc}},
        {{"rozmiar", &Wyglad::rozmiar}},
        {{"peleryna", &Wyglad::peleryna},
         {"szata", &Wyglad::szata},
         {"broda", &Wyglad::broda},
         {"zbroja", &Wyglad::zbroja},
         {"ogon", &Wyglad::ogon},
         {"kly", &Wyglad::kly},
         {"przez_ramie", &Wyglad::przezRamie},
         {"uszy", &Wyglad::uszy},
         {"bieg", &Wyglad::bieg}},
        {{"wariant", &Wyglad::wariant}},
    };
    return p;
}

const TPola<FighterLook>& PolaWalki() {
    using F = FighterLook;
    // There is no weapon, shield or seed among these keys: the first two come from the entry
    // itself and the seed is computed in Wojownik. Writing one of them inside a combat section
    // therefore ends in "unknown field".
    static const TPola<F> p{
        {{"skin", &F::skin},
         {"cloth", &F::cloth},
         {"armour", &F::armour},
         {"trim", &F::trim},
         {"hair", &F::hair},
         {"eyes", &F::eyes},
         {"magic", &F::magic},
         {"metal", &F::metal},
         {"belly", &F::belly}},
        {{"scale", &F::scale},
         {"bulk", &F::bulk},
         {"legLength", &F::legLength},
         {"armLength", &F::armLength},
         {"hunch", &F::hunch},
         {"headSize", &F::headSize},
         {"snout", &F::snout}},
        {{"beard", &F::beard},
         {"cape", &F::cape},
         {"robe", &F::robe},
         {"pointedEars", &F::pointedEars},
         {"tusks", &F::tusks},
         {"horns", &F::horns},
         {"tail", &F::tail},
         {"batWings", &F::batWings},
         {"featherWings", &F::featherWings},
         {"glowEyes", &F::glowEyes},
         {"skeleton", &F::skeleton},
         {"ghost", &F::ghost},
         {"aura", &F::aura},
         {"mane", &F::mane},
         {"stripes", &F::stripes},
         {"spots", &F::spots},
         {"fire", &F::fire},
         {"longNeck", &F::longNeck},
         {"spikes", &F::spikes},
         {"bushyTail", &F::bushyTail},
         {"ears", &F::ears},
         {"pincers", &F::pincers},
         {"stinger", &F::stinger},
         {"shell", &F::shell},
         {"hood", &F::hood}},
        {{"legPairs", &F::legPairs}},
    };
    return p;
}

// --- reading -------------------------------------------------------------------------------------
class TCzytnik {
  public:
    explicit TCzytnik(std::string plik) : plik_(std::move(plik)) {}

    [[noreturn]] void Blad(const std::string& sciezka, const std::string& co) const {
        throw std::runtime_error(plik_ + ": " + sciezka + ": " + co);
    }

    // The array is taken by reference so that its length N is deduced and the loops cover the
    // whole table. The same table supplies the error text, so a new row is accepted and listed in
    // the message at once.
    template <typename E, std::size_t N>
    E Slowo(const json& j, const std::string& sciezka, const TSlowo<E> (&slowa)[N]) const {
        // A value that is not a string skips the search and gets the same list of words as an
        // unknown one.
        if (j.is_string()) {
            for (const TSlowo<E>& s : slowa)
                if (j.get<std::string>() == s.slowo) return s.wartosc;
        }
        std::string lista;
        for (const TSlowo<E>& s : slowa)
            lista += std::string(lista.empty() ? "" : ", ") + s.slowo;
        Blad(sciezka, "expected one of " + lista);
    }

    // Returns a reference into the constant table, which outlives the reader, so the caller may
    // keep it.
    const TBron& Bron(const json& j, const std::string& sciezka) const {
        if (j.is_string()) {
            for (const TBron& b : kBronie)
                if (j.get<std::string>() == b.slowo) return b;
        }
        std::string lista;
        for (const TBron& b : kBronie)
            lista += std::string(lista.empty() ? "" : ", ") + b.slowo;
        Blad(sciezka, "expected one of " + lista);
    }

    kit::Rgb Kolor(const json& j, const std::string& sciezka) const {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            // The length and digit tests come first because std::stoul alone is more lenient: it
            // takes a sign or a "0x" prefix and stops quietly at the first bad character. After
            // them the conversion cannot fail or overflow, as the largest value is FFFFFF.
            // "FF8000" gives 0xFF8000, while "#FF8000" has seven characters and is refused.
            if (s.size() == 6 && s.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos)
                return kit::Hex(static_cast<std::uint32_t>(std::stoul(s, nullptr, 16)));
        }
        Blad(sciezka, "expected a colour \"RRGGBB\"");
    }

    // Fills the fields of a section; `inne` handles the keys the table does not hold and says
    // whether it knew them.
    template <typename T, typename Inne>
    void Sekcja(const json& j, const std::string& sciezka, const TPola<T>& pola, T& cel, Inne inne) const {
        if (!j.is_object()) Blad(sciezka, "expected an object");
        // Only the keys present in the JSON are written; the other fields of `cel` keep what they
        // held before. CzytajWyglad relies on this to lay the specialised form over the ordinary
        // one.
        for (const auto& [klucz, v] : j.items()) {
            const std::string tu = sciezka + "." + klucz;
            // The table is asked first, and `inne` sees a key only when the table does not hold
            // it. False from both means an unknown key; a known key with a bad value has already
            // thrown.
            if (Ustaw(v, tu, klucz, pola, cel) || inne(klucz, v, tu)) continue;
            Blad(tu, "unknown field");
        }
    }

  private:
    template <typename T>
    bool Ustaw(const json& v, const std::string& tu, const std::string& klucz, const TPola<T>& pola,
               T& cel) const {
        for (const auto& [k, pole] : pola.kolory) {
            if (klucz != k) continue;
            cel.*pole = Kolor(v, tu);
            return true;
        }
        for (const auto& [k, pole] : pola.liczby) {
            if (klucz != k) continue;
            // The type is tested before the value is fetched, because get<double>() on a string
            // would throw the library's own error, without the path. Whole numbers and fractions
            // both pass, and both bounds are allowed.
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 100)
                Blad(tu, "expected a number 0..100");
            cel.*pole = v.get<double>();
            return true;
        }
        for (const auto& [k, pole] : pola.flagi) {
            if (klucz != k) continue;
            if (!v.is_boolean()) Blad(tu, "expected true or false");
            cel.*pole = v.get<bool>();
            return true;
        }
        for (const auto& [k, pole] : pola.calkowite) {
            if (klucz != k) continue;
            // A number written with a fraction part is refused even when it is whole: 2 passes,
            // 2.0 does not.
            if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 8)
                Blad(tu, "expected a whole number 0..8");
            cel.*pole = v.get<int>();
            return true;
        }
        return false;
    }

    std::string plik_;
};

void CzytajMape(const TCzytnik& cz, const json& j, const std::string& sciezka, Wyglad& w) {
    cz.Sekcja(j, sciezka, PolaMapy(), w, [&](const std::string& klucz, const json& v, const std::string& tu) {
        if (klucz == "ksztalt") {
            w.ksztalt = cz.Slowo(v, tu, kKsztalty);
        } else if (klucz == "glowa") {
            w.glowa = cz.Slowo(v, tu, kGlowy);
        } else if (klucz == "znak") {
            w.znak = cz.Slowo(v, tu, kZnaki);
        } else {
            // Sekcja turns this false into "unknown field". That is also what rejects "bron" or
            // "tarcza" inside the map section, where they would otherwise compete with the ones of
            // the entry.
            return false;
        }
        return true;
    });
}

void CzytajWalke(const TCzytnik& cz, const json& j, const std::string& sciezka, FighterLook& L) {
    cz.Sekcja(j, sciezka, PolaWalki(), L,
              [&](const std::string& klucz, const json& v, const std::string& tu) {
                  if (klucz == "rig") {
                      L.rig = cz.Slowo(v, tu, kRigs);
                  } else if (klucz == "covering") {
                      L.covering = cz.Slowo(v, tu, kCoverings);
                  } else if (klucz == "headgear") {
                      L.headgear = cz.Slowo(v, tu, kHeadgears);
                  } else {
                      return false;
                  }
                  return true;
              });
}

TWygladKlasy CzytajWyglad(const TCzytnik& cz, const json& j, const std::string& sciezka) {
    TWygladKlasy w;
    // The three required keys are tested before they are used, since operator[] on a const json
    // must not be given a missing key. A class with empty hands still has to say so with "brak";
    // only the shield may be left out.
    if (!j.contains("mapa")) cz.Blad(sciezka, "missing \"mapa\"");
    if (!j.contains("walka")) cz.Blad(sciezka, "missing \"walka\"");
    if (!j.contains("bron")) cz.Blad(sciezka, "missing \"bron\"");
    // Keys are checked before any section is read, so a misspelt optional key such as "tarcza" is
    // reported and does not pass silently as an absent one.
    for (const auto& [klucz, v] : j.items()) {
        if (klucz != "nr" && klucz != "opis" && klucz != "bron" && klucz != "tarcza" && klucz != "mapa" &&
            klucz != "walka" && klucz != "walka_specjalna")
            cz.Blad(sciezka + "." + klucz, "unknown field");
    }
    if (j.contains("opis") && j["opis"].is_string()) w.opis = j["opis"].get<std::string>();
    CzytajMape(cz, j["mapa"], sciezka + ".mapa", w.mapa);
    CzytajWalke(cz, j["walka"], sciezka + ".walka", w.walka);
    // The copy has to come after the ordinary form is read and before the special one. An entry
    // with "walka" scale 1.2 and a "walka_specjalna" holding only "aura" gives a special form with
    // scale 1.2 and that aura; with no special section the two forms are equal.
    w.walkaSpecjalna = w.walka;
    if (j.contains("walka_specjalna"))
        CzytajWalke(cz, j["walka_specjalna"], sciezka + ".walka_specjalna", w.walkaSpecjalna);
    // The weapon and the shield are the class's own, the same on the map and in either fight.
    const TBron& bron = cz.Bron(j["bron"], sciezka + ".bron");
    const gfx::Shield tarcza =
        j.contains("tarcza") ? cz.Slowo(j["tarcza"], sciezka + ".tarcza", kTarcze) : gfx::Shield::None;
    w.mapa.bron = bron.mapa;
    // There is no default branch, so a shield value without a case would leave the map figure with
    // the shield it was constructed with.
    switch (tarcza) {
    case gfx::Shield::None:
        w.mapa.tarcza = mapgfx::Tarcza::Brak;
        break;
    case gfx::Shield::Round:
        w.mapa.tarcza = mapgfx::Tarcza::Okragla;
        break;
    case gfx::Shield::Kite:
        w.mapa.tarcza = mapgfx::Tarcza::Migdalowa;
        break;
    case gfx::Shield::Tower:
        w.mapa.tarcza = mapgfx::Tarcza::Wielka;
        break;
    }
    // Done after both forms are complete, because the copy above was taken before the weapon and
    // shield were known.
    for (FighterLook* L : {&w.walka, &w.walkaSpecjalna}) {
        L->weapon = bron.walka;
        L->shield = tarcza;
    }
    return w;
}

} // namespace

TWyglady Wczytaj(const std::string& plik) {
    // Binary mode hands the bytes to the parser unchanged on every platform.
    std::ifstream in(plik, std::ios::binary);
    if (!in) throw std::runtime_error(plik + ": cannot be read");
    std::stringstream bufor;
    bufor << in.rdbuf();
    json j;
    try {
        // An empty file also ends here, as an empty text is not valid JSON. The library's error
        // knows the position in the text but not the file, so it is thrown again with the name in
        // front.
        j = json::parse(bufor.str());
    } catch (const json::parse_error& e) {
        throw std::runtime_error(plik + ": not JSON: " + e.what());
    }
    const TCzytnik cz(plik);
    if (!j.is_object() || !j.contains("wyglady") || !j["wyglady"].is_array())
        cz.Blad("wyglady", "expected a list of looks");
    TWyglady out;
    for (std::size_t i = 0; i < j["wyglady"].size(); ++i) {
        const json& w = j["wyglady"][i];
        const std::string sciezka = "wyglady[" + std::to_string(i) + "]";
        // The order of the tests matters: each one makes the next legal, from being an object,
        // through having the key, to being an integer that can be compared.
        if (!w.is_object() || !w.contains("nr") || !w["nr"].is_number_integer() || w["nr"].get<int>() < 1 ||
            w["nr"].get<int>() > 255)
            cz.Blad(sciezka + ".nr", "expected a class number 1..255");
        const int nr = w["nr"].get<int>();
        // Without this test a second entry for the same number would silently replace the first.
        // Any error leaves by exception, so the caller never receives a partly filled map.
        if (out.count(nr) != 0)
            cz.Blad(sciezka + ".nr", "class " + std::to_string(nr) + " has a look already");
        out[nr] = CzytajWyglad(cz, w, sciezka);
    }
    return out;
}

TWyglady WczytajZTresci(const std::string& katalogTresci) {
    return Wczytaj(katalogTresci + "/" + kPlik);
}

std::vector<std::string> BrakujaceWyglady(const TWyglady& wyglady, const TKlasy& klasy) {
    std::vector<std::string> bledy;
    // Covers the same range of numbers that Wczytaj accepts, so the class table must reach index
    // 255. Unlike the reader this collects its findings and does not throw; an empty result means
    // that each named class has a look.
    for (int k = 1; k < 256; ++k) {
        const std::string& nazwa = klasy[static_cast<std::size_t>(k)].Nazwa;
        if (nazwa.empty() || wyglady.count(k) != 0) continue;
        bledy.push_back("class " + std::to_string(k) + " (" + nazwa + ") has no look in " + kPlik);
    }
    return bledy;
}

const TWygladKlasy& WygladKlasy(const TWyglady& wyglady, int klasa) {
    // Built once, on first use. The special form is copied last so that it takes over the scale
    // and weapon set just before.
    static const TWygladKlasy kZwykly = [] {
        TWygladKlasy w;
        w.opis = "townsman";
        w.walka.scale = 1.28;
        w.walka.weapon = gfx::Weapon::None;
        w.walkaSpecjalna = w.walka;
        return w;
    }();
    // Uses find because the map is const and a lookup must not add entries. A named class without
    // a look gets the filler too. The reference points into the caller's map or at the filler, so
    // the map must outlive it.
    const auto it = wyglady.find(klasa);
    return it == wyglady.end() ? kZwykly : it->second;
}

gfx::FighterLook Wojownik(const TWygladKlasy& wyglad, int klasa, const std::string& nazwa, bool specjalny) {
    // Works on a copy, so the stored look keeps its own seed and proportions and can be used again
    // for another name.
    FighterLook L = specjalny ? wyglad.walkaSpecjalna : wyglad.walka;
    // The seed moves the small things (patches, strands, scars) of one look between classes.
    std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(klasa);
    // An FNV-1a hash over the bytes of the name, wrapping at 32 bits, with the class number mixed
    // into the start value. The cast to an unsigned byte keeps the result the same whether char is
    // signed or not, which matters for letters outside ASCII. Renaming a class changes its seed.
    for (const char c : nazwa)
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Setting the lowest bit makes the ordinary seed odd, and adding the odd 7919 makes the
    // special one even, so the two forms of a class never share a seed. A hash of 10 gives 11 and
    // 7930.
    L.seed = (h | 1u) + (specjalny ? 7919u : 0u);
    return gfx::FitFighter(L);
}

} // namespace wyglady
