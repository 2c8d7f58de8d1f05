#pragma once
// What a class looks like on the map: its build, colours and belongings (authored per class in
// the content's looks, forge/gfx/wyglady_klas.h).
#include <array>
#include <string>
#include <string_view>

#include "forge/gfx/map_pictures.h"
#include "forge/kit/canvas.h"
#include "forge/kit/noise.h"
#include "forge/kit/pictures.h"

namespace mapgfx {
using namespace kit;

enum class Ksztalt { Czlowiek, Zwierz, Pajak, Skorpion, Waz, Skrzydlaty, Sluz, Krab, Smok, Zywiolak, Duch };
enum class Bron {
    Brak,
    Miecz,
    Topor,
    Kostur,
    Luk,
    Bulawa,
    Sztylet,
    Wlocznia,
    Mlot,
    Ksiega,
    Maczuga,
    Kosa,
    Kilof,
    Widly,
    Kolba,
    Sakwa,
    Lutnia,
    Kufel,
    Trojzab,
    Kosz,     // a basket on the arm, a cloth over what it carries
    Ziola,    // a basket of herbs
    Latarnia, // a lit lantern held out in front
};
enum class Tarcza { Brak, Okragla, Migdalowa, Wielka };
// What a person wears that tells their trade from above.
enum class Znak {
    Brak,
    Fartuch,    // a leather apron over the chest and belly
    Pioropusz,  // a plume on the helm, flowing back
    Lancuch,    // a chain of office over the shoulders
    DlugaBroda, // a long white beard down the chest
    Runy,       // runes glowing in the power colour round the figure
    Dowodca,    // a commander's crest along the helm and gold plates on the shoulders
    Surdut,     // a long coat with gold edging and buttons down the front
    Kolczan,    // a quiver of arrows slung across the back
    Szaman,     // a crown of feathers behind the head and a necklace of bones
    Weteran,    // a white topknot on a bald head and a shield scored by old blows
};
enum class Glowa {
    Wlosy,
    Helm,
    Kaptur,
    Kapelusz,
    Rogi,
    Korona,
    Czapka,
    Chusta,
    Czaszka,
    Lysa,
    Slomkowy,
    Grzywa,
    Kly,
    DlugieWlosy, // long hair falling back over the shoulders
    RogatyHelm,  // a helm with two horns
    Trojrog,     // a wide three-cornered hat with gold edging and a white feather
};

struct Wyglad {
    Ksztalt ksztalt = Ksztalt::Czlowiek;
    Rgb cialo = Hex(0x7A6A50);   // clothing, fur, scales
    Rgb skora = Hex(0xE0B090);   // skin, muzzle, belly
    Rgb dodatek = Hex(0x4A3A2A); // hair, trim, markings
    Rgb moc = Hex(0xFFD040);     // the glow of the specialised variant
    double rozmiar = 1.0;
    Bron bron = Bron::Brak;
    Glowa glowa = Glowa::Wlosy;
    Tarcza tarcza = Tarcza::Brak;
    Znak znak = Znak::Brak;
    bool peleryna = false;
    bool szata = false; // a long robe hides the legs
    bool broda = false;
    bool zbroja = false;     // metal on the shoulders
    bool ogon = false;       // a tail behind (beasts, demons)
    bool kly = false;        // tusks or fangs
    bool przezRamie = false; // the long thing held is carried over the shoulder, not forward
    bool uszy = false;       // pointed ears at the sides of the head
    bool bieg = false;       // runs everywhere, with a long stride
    int wariant = 0;         // a small choice inside a build (ears, legs...)
};

} // namespace mapgfx
