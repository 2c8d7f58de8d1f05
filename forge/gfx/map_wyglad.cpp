// The figures of the classes: a table of words of class names and the figures they call for,
// and the figures of the class numbers for names that call for none.
#include "forge/gfx/map_wyglad.h"

#include <cctype>

#include "forge/world/obiekty.h"

namespace mapgfx {
namespace {

// --- figures by name ------------------------------------------------------------------------------
std::string ZlozZnaki(std::string_view name) {
    // Works on names with one byte a letter: the cases are the Polish letters of Windows-1250,
    // large and small, folded to plain capitals, and the rest goes through toupper. One byte in
    // gives one byte out, so a place found in the folded name is the same place in the original.
    // The word table relies on this form: the bytes A3 6F 77 63 61 become LOWCA and find its row.
    std::string out;
    for (char ch : name) {
        // Where char is signed, these bytes would be negative without the cast and match none of
        // the cases.
        switch (static_cast<unsigned char>(ch)) {
        case 0xA5:
        case 0xB9:
            out += 'A';
            break;
        case 0xC6:
        case 0xE6:
            out += 'C';
            break;
        case 0xCA:
        case 0xEA:
            out += 'E';
            break;
        case 0xA3:
        case 0xB3:
            out += 'L';
            break;
        case 0xD1:
        case 0xF1:
            out += 'N';
            break;
        case 0xD3:
        case 0xF3:
            out += 'O';
            break;
        case 0x8C:
        case 0x9C:
            out += 'S';
            break;
        case 0x8F:
        case 0x9F:
        case 0xAF:
        case 0xBF:
            out += 'Z';
            break;
        default:
            // toupper accepts just the values of unsigned char and EOF, hence the inner cast.
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    return out;
}

// Base of the people and of the monsters built like people; the shape stays at its default. The
// hair colour goes into dodatek, the same field Wojownik uses for the cape, so a table row that
// assigns dodatek after this call replaces the hair colour passed here.
Wyglad Czlowiek(Rgb ubranie, Rgb wlosy, Bron bron, Glowa glowa) {
    Wyglad w;
    w.cialo = ubranie;
    w.dodatek = wlosy;
    w.bron = bron;
    w.glowa = glowa;
    return w;
}

// Base of the beasts, which reuses fields named for people: skora takes the belly colour and
// wariant the number of the ears. Rows that want another accent than the darkened coat, or another
// moc than red, set dodatek or moc after the call.
Wyglad Zwierz(Rgb futro, Rgb brzuch, double rozmiar, int uszy) {
    Wyglad w;
    w.ksztalt = Ksztalt::Zwierz;
    w.cialo = futro;
    w.skora = brzuch;
    w.dodatek = Darker(futro, 0.4);
    w.rozmiar = rozmiar;
    w.ogon = true;
    w.wariant = uszy;
    w.moc = Hex(0xFF4020);
    return w;
}

// Base of the figures with a shape of their own, such as spiders, snakes and ghosts. The colour of
// skora is derived from the body, 0.3 lighter, so a row that changed cialo afterwards would have
// to set skora as well to keep the two in step.
Wyglad Inny(Ksztalt k, Rgb cialo, Rgb dodatek, double rozmiar, Rgb moc) {
    Wyglad w;
    w.ksztalt = k;
    w.cialo = cialo;
    w.dodatek = dodatek;
    w.skora = Lighter(cialo, 0.3);
    w.rozmiar = rozmiar;
    w.moc = moc;
    return w;
}

// The knight and paladin rows start from this figure and change a few fields of the copy they get,
// so a shield, armour or cape altered here changes them too.
Wyglad Wojownik() {
    Wyglad w = Czlowiek(Hex(0x8A9098), Hex(0x5A3A20), Bron::Miecz, Glowa::Helm);
    w.tarcza = true;
    w.zbroja = true;
    w.peleryna = true;
    w.dodatek = Hex(0xA02A24); // the cape
    w.moc = Hex(0xFF8A20);
    return w;
}
// Also the base of the CZARNOKSI, NEKROMANT and WIEDZM rows. They all keep the robe, and what they
// do not set themselves follows any change made here.
Wyglad Mag() {
    Wyglad w = Czlowiek(Hex(0x2A4AA0), Hex(0x2A2A60), Bron::Kostur, Glowa::Kapelusz);
    w.szata = true;
    w.moc = Hex(0x60A0FF);
    return w;
}
// Also the base of LUCZNI and MYSLIW, which trade the hood for Glowa::Czapka and keep the bow and
// the cape.
Wyglad Lowca() {
    Wyglad w = Czlowiek(Hex(0x3A6A2A), Hex(0x2E5020), Bron::Luk, Glowa::Kaptur);
    w.peleryna = true;
    w.moc = Hex(0xA0FF60);
    return w;
}
// Also the base of MNICH and PUSTELNIK. Both keep the robe and the gold of dodatek, and replace
// the weapon, the head and the body colour.
Wyglad Kaplan() {
    Wyglad w = Czlowiek(Hex(0xE8E4D8), Hex(0xD0A030), Bron::Bulawa, Glowa::Wlosy);
    w.szata = true;
    w.tarcza = false;
    w.dodatek = Hex(0xC89A30);
    w.moc = Hex(0xFFF0A0);
    return w;
}

// One row of the table: a piece of a class name and the function that builds its figure. The word
// must be in the folded form of ZlozZnaki, capitals without Polish marks, or no name can match it.
// The pointer is a plain one, so a lambda in the table must not capture anything. Each call builds
// a fresh Wyglad, which the caller is free to tint.
struct Slowo {
    const char* slowo;
    Wyglad (*wyglad)();
};

// Words of class names and the figures they call for.
const Slowo kSlowa[] = {
    {"WOJOWNIK", Wojownik},
    {"RYCERZ",
     [] {
         // Row order matters where one word begins another. WygladKlasy takes the match nearest
         // the start of the name and, at the same place, the row that stands first, so a name
         // reaches the longer word when its row comes before the shorter one: ELFKA before ELF,
         // KROLOW before KROL. This row keeps all of Wojownik but two colours, dodatek being the
         // cape.
         Wyglad w = Wojownik();
         w.cialo = Hex(0xB0B4BC);
         w.dodatek = Hex(0x2A4AA0);
         return w;
     }},
    {"PALADYN",
     [] {
         // Keeps the shield, armour and cape of Wojownik; the weapon is what sets it apart in
         // outline, the rest is colour.
         Wyglad w = Wojownik();
         w.cialo = Hex(0xC8C4B0);
         w.dodatek = Hex(0xE8E0C0);
         w.bron = Bron::Bulawa;
         return w;
     }},
    {"BARBARZYN",
     [] {
         // Words stop short of the ending so that several forms of a name match: the folded
         // BARBARZYNCA contains BARBARZYN.
         Wyglad w = Czlowiek(Hex(0x7A5030), Hex(0xC07030), Bron::Topor, Glowa::Wlosy);
         w.skora = Hex(0xD09070);
         return w;
     }},
    {"NAJEMNIK",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A5048), Hex(0x3A2A20), Bron::Miecz, Glowa::Helm);
         w.tarcza = true;
         return w;
     }},
    {"CZARNOKSI",
     [] {
         // Still a mage in robe and with staff; the hood in place of the hat tells it from the MAG
         // row even at a small size.
         Wyglad w = Mag();
         w.cialo = Hex(0x3A1A4A);
         w.dodatek = Hex(0x1A1020);
         w.glowa = Glowa::Kaptur;
         w.moc = Hex(0xC040FF);
         return w;
     }},
    {"NEKROMANT",
     [] {
         // Does not set dodatek, so the dark blue that Mag passed as hair colour remains.
         Wyglad w = Mag();
         w.cialo = Hex(0x2A2A2A);
         w.glowa = Glowa::Kaptur;
         w.skora = Hex(0xC8C8B8);
         w.moc = Hex(0x60FF80);
         w.bron = Bron::Kosa;
         return w;
     }},
    {"WIEDZM",
     [] {
         // Cut so that it serves both WIEDZMA and WIEDZMIN; the two get the same figure.
         Wyglad w = Mag();
         w.cialo = Hex(0x3A2A4A);
         w.dodatek = Hex(0x2A2A2A);
         w.moc = Hex(0x80FF60);
         return w;
     }},
    {"CZARODZIEJ", Mag},
    {"MAG", Mag},
    {"SZAMAN",
     [] {
         // Built from Czlowiek and not from Mag, so the staff comes without a robe.
         Wyglad w = Czlowiek(Hex(0x7A5030), Hex(0x2A1A10), Bron::Kostur, Glowa::Czaszka);
         w.skora = Hex(0xA06A40);
         w.moc = Hex(0x60FFA0);
         return w;
     }},
    {"LOWCA", Lowca},
    {"LUCZNI",
     [] {
         Wyglad w = Lowca();
         w.glowa = Glowa::Czapka;
         return w;
     }},
    {"MYSLIW",
     [] {
         Wyglad w = Lowca();
         w.cialo = Hex(0x6A5030);
         w.glowa = Glowa::Czapka;
         return w;
     }},
    {"KAPLAN", Kaplan},
    {"MNICH",
     [] {
         Wyglad w = Kaplan();
         w.cialo = Hex(0x6A4A2A);
         w.glowa = Glowa::Kaptur;
         w.bron = Bron::Kostur;
         return w;
     }},
    {"PUSTELNIK",
     [] {
         Wyglad w = Kaplan();
         w.cialo = Hex(0x7A6A4A);
         w.glowa = Glowa::Kaptur;
         w.bron = Bron::Kostur;
         w.broda = true;
         return w;
     }},
    {"PRZEKL",
     [] {
         // The same values stand in WedlugNumeru under kKlasaPrzeklety. Change both together, or
         // the class will look different depending on whether its name was matched.
         Wyglad w = Czlowiek(Hex(0x4A4A48), Hex(0x2A2A28), Bron::Brak, Glowa::Lysa);
         w.skora = Hex(0x9AA08A);
         w.kly = true;
         w.moc = Hex(0x80FF40);
         return w;
     }},
    {"GHUL",
     [] {
         // Differs from the PRZEKL figure in the colours of body and skin alone.
         Wyglad w = Czlowiek(Hex(0x4A4A40), Hex(0x2A2A28), Bron::Brak, Glowa::Lysa);
         w.skora = Hex(0x8A9A7A);
         w.kly = true;
         w.moc = Hex(0x80FF40);
         return w;
     }},
    // beasts
    {"WILK", [] { return Zwierz(Hex(0x6A6A70), Hex(0xB0B0B0), 1.0, 0); }},
    {"WILCZ", [] { return Zwierz(Hex(0x6A6A70), Hex(0xB0B0B0), 1.0, 0); }},
    {"HIEN",
     [] {
         // Replaces the accent that Zwierz derived by darkening the coat.
         Wyglad w = Zwierz(Hex(0x9A845A), Hex(0xC8B890), 1.0, 0);
         w.dodatek = Hex(0x3A2A1A);
         return w;
     }},
    {"SZAKAL", [] { return Zwierz(Hex(0xA8884A), Hex(0xD8C8A0), 0.9, 0); }},
    {"LIS", [] { return Zwierz(Hex(0xC0602A), Hex(0xF0E0D0), 0.85, 0); }},
    {"OGAR",
     [] {
         Wyglad w = Zwierz(Hex(0x2A1A18), Hex(0xE04010), 1.1, 0);
         w.kly = true;
         return w;
     }},
    {"PIES", [] { return Zwierz(Hex(0x8A6A4A), Hex(0xC8A880), 0.9, 0); }},
    {"DZIK",
     [] {
         Wyglad w = Zwierz(Hex(0x4A3A2E), Hex(0x7A6A5A), 1.05, 1);
         w.kly = true;
         return w;
     }},
    {"NIEDZWIED", [] { return Zwierz(Hex(0x5A3A24), Hex(0x8A6A4A), 1.3, 2); }},
    {"LEW",
     [] {
         // The one beast row that sets a head; the others leave glowa at its default. The mane
         // comes with its own dodatek in place of the darkened coat.
         Wyglad w = Zwierz(Hex(0xC89A48), Hex(0xE8C888), 1.15, 2);
         w.dodatek = Hex(0x8A5A20);
         w.glowa = Glowa::Grzywa;
         return w;
     }},
    {"PANTER", [] { return Zwierz(Hex(0x1E1E24), Hex(0x3A3A44), 1.05, 2); }},
    {"JAGUAR",
     [] {
         // The 2 passed for the ears is overwritten by the 3 below, which is what separates this
         // figure from PANTER, where 2 remains.
         Wyglad w = Zwierz(Hex(0xD8A040), Hex(0xF0E0B0), 1.05, 2);
         w.wariant = 3;
         return w;
     }},
    {"TYGRYS",
     [] {
         // As with JAGUAR, the number set after the call is the one that counts, here 4.
         Wyglad w = Zwierz(Hex(0xE08030), Hex(0xF8F0E0), 1.15, 2);
         w.wariant = 4;
         return w;
     }},
    {"KROKODYL",
     [] {
         // Variant 5 is shared with JASZCZUR and SALAMANDR; size, teeth and colours tell the three
         // apart.
         Wyglad w = Zwierz(Hex(0x4A6A30), Hex(0x8A9A60), 1.2, 5);
         w.kly = true;
         return w;
     }},
    {"JASZCZUROCZ",
     [] {
         // Must stay above JASZCZUR. Both words match such a name at the same place, and with the
         // rows swapped this upright figure with a spear would turn into the beast below.
         Wyglad w = Czlowiek(Hex(0x4A7A3A), Hex(0x2A5A2A), Bron::Wlocznia, Glowa::Lysa);
         w.skora = Hex(0x6A9A4A);
         w.ogon = true;
         w.moc = Hex(0x60FF60);
         return w;
     }},
    {"JASZCZUR",
     [] {
         Wyglad w = Zwierz(Hex(0x3A7A4A), Hex(0x9AB870), 1.0, 5);
         return w;
     }},
    {"SALAMANDR",
     [] {
         // Sets moc because Zwierz would leave its red.
         Wyglad w = Zwierz(Hex(0xC03A18), Hex(0xF0A030), 1.0, 5);
         w.moc = Hex(0xFFA020);
         return w;
     }},
    {"GORYL",
     [] {
         // Apes use the human base without a weapon, with the coat as cialo and the bare skin as
         // skora.
         Wyglad w = Czlowiek(Hex(0x2A2A2A), Hex(0x1A1A1A), Bron::Brak, Glowa::Lysa);
         w.skora = Hex(0x4A4040);
         w.rozmiar = 1.2;
         return w;
     }},
    {"MALP",
     [] {
         // Smaller than GORYL, 0.85 against 1.2, and with a tail, which the human base does not
         // set.
         Wyglad w = Czlowiek(Hex(0x6A4A2A), Hex(0x4A3018), Bron::Brak, Glowa::Lysa);
         w.skora = Hex(0xC8A080);
         w.rozmiar = 0.85;
         w.ogon = true;
         return w;
     }},
    {"PAJ", [] { return Inny(Ksztalt::Pajak, Hex(0x2A2A2E), Hex(0xC02020), 1.0, Hex(0xA0FF40)); }},
    {"SKORPION", [] { return Inny(Ksztalt::Skorpion, Hex(0x8A5A2A), Hex(0x3A2010), 1.0, Hex(0xFFB040)); }},
    {"WAZ", [] { return Inny(Ksztalt::Waz, Hex(0x4A8A3A), Hex(0xD8C060), 1.0, Hex(0xB0FF40)); }},
    {"ZMIJ", [] { return Inny(Ksztalt::Waz, Hex(0x6A5A3A), Hex(0x2A2010), 0.9, Hex(0xB0FF40)); }},
    {"KOBR", [] { return Inny(Ksztalt::Waz, Hex(0xB0903A), Hex(0x3A2A10), 1.0, Hex(0xFFD040)); }},
    {"PYTON", [] { return Inny(Ksztalt::Waz, Hex(0x7A6A3A), Hex(0x3A3018), 1.2, Hex(0xFFD040)); }},
    {"NIETOPERZ", [] { return Inny(Ksztalt::Skrzydlaty, Hex(0x3A2E30), Hex(0x5A4448), 0.9, Hex(0xFF4060)); }},
    {"SEP", [] { return Inny(Ksztalt::Skrzydlaty, Hex(0x4A3A2A), Hex(0xE0D8C8), 1.0, Hex(0xFFB040)); }},
    {"HARPI", [] { return Inny(Ksztalt::Skrzydlaty, Hex(0x7A5A7A), Hex(0xE0B090), 1.1, Hex(0xFF60C0)); }},
    {"KRUK", [] { return Inny(Ksztalt::Skrzydlaty, Hex(0x1A1A22), Hex(0x3A3A48), 0.85, Hex(0x8080FF)); }},
    {"PTAK", [] { return Inny(Ksztalt::Skrzydlaty, Hex(0x3A6AA0), Hex(0xE0C040), 0.85, Hex(0x80C0FF)); }},
    {"ORZE", [] { return Inny(Ksztalt::Skrzydlaty, Hex(0x5A3A1E), Hex(0xF0F0E8), 1.05, Hex(0xFFD040)); }},
    {"GRYF", [] { return Inny(Ksztalt::Skrzydlaty, Hex(0xC8A050), Hex(0xF0F0E8), 1.25, Hex(0xFFD040)); }},
    {"SLUZ", [] { return Inny(Ksztalt::Sluz, Hex(0x5AC84A), Hex(0x2A6A20), 1.0, Hex(0xC0FF60)); }},
    {"SZLAM", [] { return Inny(Ksztalt::Sluz, Hex(0x6A8A3A), Hex(0x2A3A18), 1.0, Hex(0xC0FF60)); }},
    {"GALARET", [] { return Inny(Ksztalt::Sluz, Hex(0x4A9AD8), Hex(0x1A4A7A), 1.0, Hex(0x80E0FF)); }},
    {"KRAB", [] { return Inny(Ksztalt::Krab, Hex(0xC8482A), Hex(0x6A1A10), 1.0, Hex(0xFF9040)); }},
    {"SMOK", [] { return Inny(Ksztalt::Smok, Hex(0x8A1A1A), Hex(0xE0A040), 1.3, Hex(0xFF6010)); }},
    {"WIWERN", [] { return Inny(Ksztalt::Smok, Hex(0x3A6A3A), Hex(0xC8C070), 1.15, Hex(0x80FF40)); }},
    {"ZYWIOLAK", [] { return Inny(Ksztalt::Zywiolak, Hex(0xFF7020), Hex(0xFFE080), 1.0, Hex(0xFF4010)); }},
    {"OGNIK", [] { return Inny(Ksztalt::Zywiolak, Hex(0x60C0FF), Hex(0xE0F8FF), 0.8, Hex(0x4080FF)); }},
    {"DUCH", [] { return Inny(Ksztalt::Duch, Hex(0xD0E0F0), Hex(0x202840), 1.0, Hex(0x80C0FF)); }},
    {"WIDM", [] { return Inny(Ksztalt::Duch, Hex(0xB8C8D8), Hex(0x102030), 1.05, Hex(0x60A0FF)); }},
    {"ZJAW", [] { return Inny(Ksztalt::Duch, Hex(0xC8F0D8), Hex(0x103020), 1.0, Hex(0x60FFA0)); }},
    {"UPI", [] { return Inny(Ksztalt::Duch, Hex(0xD8C8D8), Hex(0x400818), 1.05, Hex(0xFF4060)); }},
    // people and monsters shaped like people
    {"NAGA",
     [] {
         // Shares the shape of the snake rows and is the largest of them, 1.25 against 1.2 for
         // PYTON.
         Wyglad w = Inny(Ksztalt::Waz, Hex(0x2A7A7A), Hex(0xE0C050), 1.25, Hex(0x60FFE0));
         return w;
     }},
    {"PIEKIELN",
     [] {
         // An adjective as a rule, so it tends to open a name and then wins over the noun: in
         // PIEKIELNY OGAR it matches at 0 and OGAR at 10.
         Wyglad w = Zwierz(Hex(0x2A1412), Hex(0xE04010), 1.15, 0);
         w.kly = true;
         w.moc = Hex(0xFF6010);
         return w;
     }},
    {"WLADCA",
     [] {
         // The near-black passed as hair colour is replaced by the dodatek below, which goes with
         // the cape.
         Wyglad w = Czlowiek(Hex(0x2A1030), Hex(0x100810), Bron::Trojzab, Glowa::Rogi);
         w.skora = Hex(0x6A1A2A);
         w.peleryna = true;
         w.dodatek = Hex(0x5A0A1A);
         w.zbroja = true;
         w.ogon = true;
         w.kly = true;
         w.rozmiar = 1.3;
         w.moc = Hex(0xC020FF);
         return w;
     }},
    {"MROCZN",
     [] {
         // In MROCZNY ELF this word matches at 0 and ELF at 8, so the hooded figure with a dagger
         // is chosen and not the fair-haired archer.
         Wyglad w = Czlowiek(Hex(0x2A1E3A), Hex(0xE0E0F0), Bron::Sztylet, Glowa::Kaptur);
         w.skora = Hex(0x7A7090);
         w.peleryna = true;
         w.dodatek = Hex(0x1E1428);
         w.moc = Hex(0xA040FF);
         return w;
     }},
    {"ELFKA",
     [] {
         // Has to precede ELF, which every name containing ELFKA contains too, at the same place.
         Wyglad w = Czlowiek(Hex(0x4A9A5A), Hex(0xF0D880), Bron::Luk, Glowa::Wlosy);
         w.szata = true;
         w.skora = Hex(0xF0D0B0);
         w.moc = Hex(0xA0FFA0);
         return w;
     }},
    {"ELF",
     [] {
         Wyglad w = Czlowiek(Hex(0x3A7A3A), Hex(0xF0D880), Bron::Luk, Glowa::Wlosy);
         w.skora = Hex(0xF0D0B0);
         w.peleryna = true;
         w.dodatek = Hex(0x2A5A2A);
         w.moc = Hex(0xA0FFA0);
         return w;
     }},
    {"KRASNOLUD",
     [] {
         Wyglad w = Czlowiek(Hex(0x7A5030), Hex(0xC06A20), Bron::Topor, Glowa::Helm);
         w.broda = true;
         w.dodatek = Hex(0xC06A20);
         w.rozmiar = 0.85;
         w.zbroja = true;
         return w;
     }},
    {"ORCZ",
     [] {
         // Covers the adjective, as in ORCZY SZAMAN, where it matches at 0 and SZAMAN at 6. Staff
         // and skull follow the SZAMAN row, and the green skin is that of ORK, so change the skin
         // in both.
         Wyglad w = Czlowiek(Hex(0x6A5A3A), Hex(0xD8D8D8), Bron::Kostur, Glowa::Czaszka);
         w.skora = Hex(0x5A8A3A);
         w.kly = true;
         w.szata = true;
         w.moc = Hex(0x80FF40);
         return w;
     }},
    {"DRUID",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A6A2A), Hex(0xE0E0E0), Bron::Kostur, Glowa::Kaptur);
         w.szata = true;
         w.broda = true;
         w.moc = Hex(0x80FF60);
         return w;
     }},
    {"POKUTNIK",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A5650), Hex(0x3A3630), Bron::Kostur, Glowa::Kaptur);
         w.szata = true;
         w.skora = Hex(0xB8B0A8);
         w.moc = Hex(0xC0D0FF);
         return w;
     }},
    {"MIESZCZK",
     [] {
         Wyglad w = Czlowiek(Hex(0x8A3A5A), Hex(0x8A4A20), Bron::Sakwa, Glowa::Chusta);
         w.szata = true;
         w.dodatek = Hex(0xF0E8D8);
         return w;
     }},
    {"SZKIELET",
     [] {
         // Body and hair get the same bone colour, so that no clothing stands out against the
         // skin.
         Wyglad w = Czlowiek(Hex(0xE0DCC8), Hex(0xE0DCC8), Bron::Miecz, Glowa::Czaszka);
         w.skora = Hex(0xE8E4D0);
         w.tarcza = true;
         w.moc = Hex(0x60C0FF);
         return w;
     }},
    {"KOSCIOTRUP",
     [] {
         // The same bones as SZKIELET, but with a scythe and no shield.
         Wyglad w = Czlowiek(Hex(0xE0DCC8), Hex(0xE0DCC8), Bron::Kosa, Glowa::Czaszka);
         w.skora = Hex(0xE8E4D0);
         w.moc = Hex(0x60C0FF);
         return w;
     }},
    {"ZOMBI",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A5A44), Hex(0x3A3A2A), Bron::Brak, Glowa::Lysa);
         w.skora = Hex(0x8AA070);
         w.moc = Hex(0x80FF40);
         return w;
     }},
    {"MUMI",
     [] {
         // Cloth on the head and skin share one colour, so the figure reads as wrapped all over.
         Wyglad w = Czlowiek(Hex(0xD8C8A0), Hex(0xC8B890), Bron::Brak, Glowa::Chusta);
         w.skora = Hex(0xC8B890);
         w.moc = Hex(0xFFD060);
         return w;
     }},
    {"GOBLIN",
     [] {
         Wyglad w = Czlowiek(Hex(0x6A5030), Hex(0x3A2A18), Bron::Sztylet, Glowa::Lysa);
         w.skora = Hex(0x7AA040);
         w.rozmiar = 0.8;
         w.kly = true;
         return w;
     }},
    {"KOBOLD",
     [] {
         Wyglad w = Czlowiek(Hex(0x6A4A30), Hex(0x3A2A18), Bron::Wlocznia, Glowa::Lysa);
         w.skora = Hex(0xA06A40);
         w.rozmiar = 0.8;
         w.ogon = true;
         return w;
     }},
    {"ORK",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A4A3A), Hex(0x1A1A1A), Bron::Topor, Glowa::Lysa);
         w.skora = Hex(0x5A8A3A);
         w.kly = true;
         w.rozmiar = 1.1;
         w.zbroja = true;
         return w;
     }},
    {"TROLL",
     [] {
         // TROLL and OGR have the same club, teeth and size 1.25; colours alone tell them apart.
         Wyglad w = Czlowiek(Hex(0x5A6A4A), Hex(0x3A4A2A), Bron::Maczuga, Glowa::Lysa);
         w.skora = Hex(0x6A8A6A);
         w.kly = true;
         w.rozmiar = 1.25;
         return w;
     }},
    {"OGR",
     [] {
         Wyglad w = Czlowiek(Hex(0x8A6A4A), Hex(0x4A3A2A), Bron::Maczuga, Glowa::Lysa);
         w.skora = Hex(0xB0A070);
         w.kly = true;
         w.rozmiar = 1.25;
         return w;
     }},
    {"YETI",
     [] {
         // The pale cialo stands for the fur, and skora gives the bluish bare parts.
         Wyglad w = Czlowiek(Hex(0xE8ECF0), Hex(0xD0D8E0), Bron::Brak, Glowa::Lysa);
         w.skora = Hex(0x8AA0B8);
         w.rozmiar = 1.25;
         w.kly = true;
         w.moc = Hex(0x80E0FF);
         return w;
     }},
    {"GOLEM",
     [] {
         Wyglad w = Czlowiek(Hex(0x7A7670), Hex(0x5A5650), Bron::Brak, Glowa::Lysa);
         w.skora = Hex(0x8A8680);
         w.rozmiar = 1.3;
         w.zbroja = true;
         w.moc = Hex(0x60C0FF);
         return w;
     }},
    {"DEMON",
     [] {
         // First of five related rows, DEMON, DIAB, BIES, CZORT and IMP. All have horns, a tail
         // and the same moc, and differ in weapon, teeth and size, from 1.15 here down to 0.75 for
         // IMP. A change to what they share has to be made in each.
         Wyglad w = Czlowiek(Hex(0x8A1A14), Hex(0x1A1010), Bron::Trojzab, Glowa::Rogi);
         w.skora = Hex(0xB02A1A);
         w.ogon = true;
         w.kly = true;
         w.rozmiar = 1.15;
         w.moc = Hex(0xFF5010);
         return w;
     }},
    {"DIAB",
     [] {
         Wyglad w = Czlowiek(Hex(0x6A1010), Hex(0x1A1010), Bron::Trojzab, Glowa::Rogi);
         w.skora = Hex(0xC0301A);
         w.ogon = true;
         w.moc = Hex(0xFF5010);
         return w;
     }},
    {"BIES",
     [] {
         Wyglad w = Czlowiek(Hex(0x3A1A1A), Hex(0x1A1010), Bron::Brak, Glowa::Rogi);
         w.skora = Hex(0x8A2A2A);
         w.ogon = true;
         w.kly = true;
         w.moc = Hex(0xFF5010);
         return w;
     }},
    {"CZORT",
     [] {
         Wyglad w = Czlowiek(Hex(0x3A2A1A), Hex(0x1A1010), Bron::Widly, Glowa::Rogi);
         w.skora = Hex(0x7A3A2A);
         w.ogon = true;
         w.rozmiar = 0.85;
         w.moc = Hex(0xFF5010);
         return w;
     }},
    {"IMP",
     [] {
         Wyglad w = Czlowiek(Hex(0xA02A1A), Hex(0x1A1010), Bron::Brak, Glowa::Rogi);
         w.skora = Hex(0xC8401A);
         w.ogon = true;
         w.rozmiar = 0.75;
         w.moc = Hex(0xFF5010);
         return w;
     }},
    {"WAMPIR",
     [] {
         Wyglad w = Czlowiek(Hex(0x1A1A22), Hex(0x1A1A1A), Bron::Brak, Glowa::Wlosy);
         w.skora = Hex(0xD8D0D8);
         w.peleryna = true;
         w.dodatek = Hex(0x8A0A1A);
         w.kly = true;
         w.moc = Hex(0xFF2040);
         return w;
     }},
    {"LICZ",
     [] {
         // Uses the same green moc as NEKROMANT, with a crown in place of the hood.
         Wyglad w = Czlowiek(Hex(0x2A1A3A), Hex(0xE0DCC8), Bron::Kostur, Glowa::Korona);
         w.skora = Hex(0xE0DCC8);
         w.szata = true;
         w.moc = Hex(0x60FF80);
         return w;
     }},
    {"BANDYT",
     [] {
         // The scarf goes with a red dodatek, which replaces the brown passed as hair colour.
         Wyglad w = Czlowiek(Hex(0x4A3A2E), Hex(0x2A1A10), Bron::Sztylet, Glowa::Chusta);
         w.dodatek = Hex(0x8A1A1A);
         return w;
     }},
    {"ZBOJ",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A4A30), Hex(0x2A1A10), Bron::Topor, Glowa::Kaptur);
         w.dodatek = Hex(0x3A3020);
         return w;
     }},
    {"RABUS",
     [] {
         Wyglad w = Czlowiek(Hex(0x4A4034), Hex(0x2A1A10), Bron::Maczuga, Glowa::Chusta);
         w.dodatek = Hex(0x3A5A2A);
         return w;
     }},
    {"PIRAT",
     [] {
         // Sets no dodatek, so the red passed to Czlowiek as hair colour stays there and serves
         // the scarf.
         Wyglad w = Czlowiek(Hex(0xE0D8C8), Hex(0xA01A1A), Bron::Miecz, Glowa::Chusta);
         w.skora = Hex(0xC89070);
         return w;
     }},
    {"KORSARZ",
     [] {
         Wyglad w = Czlowiek(Hex(0x7A1E1E), Hex(0x1A1A1A), Bron::Miecz, Glowa::Kapelusz);
         w.skora = Hex(0xC89070);
         w.broda = true;
         return w;
     }},
    {"NOMAD",
     [] {
         Wyglad w = Czlowiek(Hex(0xC8A870), Hex(0xE8E0D0), Bron::Wlocznia, Glowa::Chusta);
         w.skora = Hex(0xA06A40);
         return w;
     }},
    {"KANIBAL",
     [] {
         // Shares its skin colour with TUBYL below; keep the two alike.
         Wyglad w = Czlowiek(Hex(0x8A5A30), Hex(0x1A1A1A), Bron::Maczuga, Glowa::Czaszka);
         w.skora = Hex(0x8A5A38);
         return w;
     }},
    {"TUBYL",
     [] {
         Wyglad w = Czlowiek(Hex(0xA06A30), Hex(0x1A1A1A), Bron::Wlocznia, Glowa::Wlosy);
         w.skora = Hex(0x8A5A38);
         return w;
     }},
    {"AMAZON",
     [] {
         Wyglad w = Czlowiek(Hex(0x6A8A3A), Hex(0x3A2010), Bron::Wlocznia, Glowa::Wlosy);
         w.skora = Hex(0xB07A50);
         w.tarcza = true;
         return w;
     }},
    {"ASASYN",
     [] {
         // ZABOJC below is another word for the same figure and repeats these values, so edit
         // both.
         Wyglad w = Czlowiek(Hex(0x1E1E24), Hex(0x1A1A1A), Bron::Sztylet, Glowa::Kaptur);
         w.peleryna = true;
         w.dodatek = Hex(0x2A2A30);
         return w;
     }},
    {"ZABOJC",
     [] {
         Wyglad w = Czlowiek(Hex(0x1E1E24), Hex(0x1A1A1A), Bron::Sztylet, Glowa::Kaptur);
         w.peleryna = true;
         w.dodatek = Hex(0x2A2A30);
         return w;
     }},
    {"KULTYS",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A1A1A), Hex(0x2A0A0A), Bron::Sztylet, Glowa::Kaptur);
         w.szata = true;
         w.moc = Hex(0xFF2020);
         return w;
     }},
    {"RYCERZ",
     [] {
         Wyglad w = Wojownik();
         return w;
     }},
    // the people of the towns
    {"KOWAL",
     [] {
         // WedlugNumeru looks up the words of kBestie and kLudzie here by exact comparison. If a
         // word such as KOWAL were respelled in this table alone, the classes that get it by
         // number would drop to the plain figure at the end of that function.
         Wyglad w = Czlowiek(Hex(0x6A4A30), Hex(0x2A1A10), Bron::Mlot, Glowa::Lysa);
         w.skora = Hex(0xC88A60);
         w.broda = true;
         w.dodatek = Hex(0x3A2A1A);
         w.zbroja = false;
         return w;
     }},
    {"BIBLIOTEK",
     [] {
         Wyglad w = Czlowiek(Hex(0x4A2A5A), Hex(0xD8D8D8), Bron::Ksiega, Glowa::Wlosy);
         w.szata = true;
         w.broda = true;
         return w;
     }},
    {"SKRYB",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A4A6A), Hex(0x6A4A2A), Bron::Ksiega, Glowa::Czapka);
         w.szata = true;
         return w;
     }},
    {"UCZON",
     [] {
         // The BIBLIOTEK figure with a cap in place of bare hair.
         Wyglad w = Czlowiek(Hex(0x4A2A5A), Hex(0xD8D8D8), Bron::Ksiega, Glowa::Czapka);
         w.szata = true;
         w.broda = true;
         return w;
     }},
    {"MEDRZEC",
     [] {
         Wyglad w = Czlowiek(Hex(0xD8D4C8), Hex(0xF0F0F0), Bron::Kostur, Glowa::Wlosy);
         w.szata = true;
         w.broda = true;
         return w;
     }},
    {"KUPIEC",
     [] {
         // The three trader rows, KUPIEC, HANDLAR and KRAMAR, share the purse; the first two are
         // also broader, at 1.1.
         Wyglad w = Czlowiek(Hex(0x8A2A2A), Hex(0x3A2A1A), Bron::Sakwa, Glowa::Kapelusz);
         w.rozmiar = 1.1;
         w.dodatek = Hex(0x2A4A2A);
         return w;
     }},
    {"HANDLAR",
     [] {
         Wyglad w = Czlowiek(Hex(0x2A5A3A), Hex(0x3A2A1A), Bron::Sakwa, Glowa::Czapka);
         w.rozmiar = 1.1;
         w.dodatek = Hex(0x8A2A2A);
         return w;
     }},
    {"KRAMAR",
     [] {
         Wyglad w = Czlowiek(Hex(0x7A5A2A), Hex(0x3A2A1A), Bron::Sakwa, Glowa::Czapka);
         w.dodatek = Hex(0x2A4A7A);
         return w;
     }},
    {"UZDROWI",
     [] {
         Wyglad w = Czlowiek(Hex(0xF0F0EC), Hex(0x8A5A30), Bron::Kolba, Glowa::Wlosy);
         w.szata = true;
         w.dodatek = Hex(0x2A8A3A);
         return w;
     }},
    {"ZIELAR",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A7A3A), Hex(0xA0A0A0), Bron::Kolba, Glowa::Chusta);
         w.szata = true;
         w.dodatek = Hex(0x8A6A3A);
         return w;
     }},
    {"MEDYK",
     [] {
         // LEKARZ below repeats this figure value for value, so edit both.
         Wyglad w = Czlowiek(Hex(0xF0F0EC), Hex(0x5A3A20), Bron::Kolba, Glowa::Czapka);
         w.dodatek = Hex(0xC02020);
         return w;
     }},
    {"LEKARZ",
     [] {
         Wyglad w = Czlowiek(Hex(0xF0F0EC), Hex(0x5A3A20), Bron::Kolba, Glowa::Czapka);
         w.dodatek = Hex(0xC02020);
         return w;
     }},
    {"KAPITAN",
     [] {
         // In KAPITAN PORTU this word matches at 0 and PORT at 8, so the captain's sword and beard
         // win over the plainer harbour figure.
         Wyglad w = Czlowiek(Hex(0x1E2E5A), Hex(0x1A1A1A), Bron::Miecz, Glowa::Kapelusz);
         w.broda = true;
         w.dodatek = Hex(0x1A1A1A);
         return w;
     }},
    {"ZEGLAR",
     [] {
         // ZEGLAR and MARYNARZ are the human rows that set wariant. Zwierz keeps the ears in the
         // same field, so a value there has to be read together with the shape.
         Wyglad w = Czlowiek(Hex(0xE8E8F0), Hex(0x3A2A1A), Bron::Brak, Glowa::Chusta);
         w.dodatek = Hex(0x2A4AA0);
         w.wariant = 1;
         return w;
     }},
    {"MARYNARZ",
     [] {
         Wyglad w = Czlowiek(Hex(0xE8E8F0), Hex(0x3A2A1A), Bron::Brak, Glowa::Czapka);
         w.dodatek = Hex(0x2A4AA0);
         w.wariant = 1;
         return w;
     }},
    {"RYBAK",
     [] {
         Wyglad w = Czlowiek(Hex(0x6A7A8A), Hex(0x5A3A20), Bron::Wlocznia, Glowa::Slomkowy);
         w.dodatek = Hex(0xC8B070);
         return w;
     }},
    {"PORT",
     [] {
         // A match may lie anywhere in the name, so a short word like this one also catches longer
         // words that contain it, unless another row matches nearer the start.
         Wyglad w = Czlowiek(Hex(0x1E2E5A), Hex(0x1A1A1A), Bron::Brak, Glowa::Kapelusz);
         w.dodatek = Hex(0x1A1A1A);
         return w;
     }},
    {"ALCHEMI",
     [] {
         Wyglad w = Czlowiek(Hex(0x6A2A8A), Hex(0xC0C0C0), Bron::Kolba, Glowa::Kapelusz);
         w.szata = true;
         w.dodatek = Hex(0x3A1A4A);
         w.broda = true;
         return w;
     }},
    {"STRAZ",
     [] {
         Wyglad w = Czlowiek(Hex(0x8A8E96), Hex(0x3A2A1A), Bron::Wlocznia, Glowa::Helm);
         w.zbroja = true;
         w.tarcza = true;
         w.peleryna = true;
         w.dodatek = Hex(0x2A4A8A);
         return w;
     }},
    {"ZOLNIERZ",
     [] {
         Wyglad w = Czlowiek(Hex(0x7A8088), Hex(0x3A2A1A), Bron::Miecz, Glowa::Helm);
         w.zbroja = true;
         w.tarcza = true;
         return w;
     }},
    {"CHLOP",
     [] {
         // ROLNIK below is the same figure under another word; edit both.
         Wyglad w = Czlowiek(Hex(0x9A8A5A), Hex(0x7A5A30), Bron::Widly, Glowa::Slomkowy);
         w.dodatek = Hex(0xD8C070);
         return w;
     }},
    {"ROLNIK",
     [] {
         Wyglad w = Czlowiek(Hex(0x9A8A5A), Hex(0x7A5A30), Bron::Widly, Glowa::Slomkowy);
         w.dodatek = Hex(0xD8C070);
         return w;
     }},
    {"WIESNIACZK",
     [] {
         // Must stay above WIESNIA, which matches at the same place in a name and would give the
         // woman the plain figure without robe and scarf.
         Wyglad w = Czlowiek(Hex(0xA84A3A), Hex(0xC89A40), Bron::Brak, Glowa::Chusta);
         w.szata = true;
         w.dodatek = Hex(0xF0E8D8);
         return w;
     }},
    {"WIESNIA",
     [] {
         Wyglad w = Czlowiek(Hex(0x8A7A5A), Hex(0x6A4A2A), Bron::Brak, Glowa::Wlosy);
         return w;
     }},
    {"DRWAL",
     [] {
         Wyglad w = Czlowiek(Hex(0xA02A20), Hex(0x5A3A20), Bron::Topor, Glowa::Czapka);
         w.broda = true;
         w.dodatek = Hex(0x3A2A1A);
         return w;
     }},
    {"GORNIK",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A5040), Hex(0x3A2A1A), Bron::Kilof, Glowa::Helm);
         w.dodatek = Hex(0xD8B040);
         w.broda = true;
         return w;
     }},
    {"KARCZM",
     [] {
         // OBERZYS below repeats these values; edit both.
         Wyglad w = Czlowiek(Hex(0xE8E0D0), Hex(0x5A3A20), Bron::Kufel, Glowa::Lysa);
         w.rozmiar = 1.15;
         w.dodatek = Hex(0x5A3A20);
         return w;
     }},
    {"OBERZYS",
     [] {
         Wyglad w = Czlowiek(Hex(0xE8E0D0), Hex(0x5A3A20), Bron::Kufel, Glowa::Lysa);
         w.rozmiar = 1.15;
         w.dodatek = Hex(0x5A3A20);
         return w;
     }},
    {"BARD",
     [] {
         Wyglad w = Czlowiek(Hex(0x2A7A8A), Hex(0xC89040), Bron::Lutnia, Glowa::Kapelusz);
         w.peleryna = true;
         w.dodatek = Hex(0xC83A5A);
         return w;
     }},
    {"GRAJ",
     [] {
         // Shares body, hair and lute with BARD, but has a cap and no cape.
         Wyglad w = Czlowiek(Hex(0x2A7A8A), Hex(0xC89040), Bron::Lutnia, Glowa::Czapka);
         w.dodatek = Hex(0xC83A5A);
         return w;
     }},
    {"SOLTYS",
     [] {
         Wyglad w = Czlowiek(Hex(0x3A5A8A), Hex(0xE0E0E0), Bron::Kostur, Glowa::Czapka);
         w.broda = true;
         w.dodatek = Hex(0xC8A040);
         return w;
     }},
    {"BURMISTRZ",
     [] {
         Wyglad w = Czlowiek(Hex(0x6A1A2A), Hex(0xE0E0E0), Bron::Brak, Glowa::Kapelusz);
         w.rozmiar = 1.1;
         w.broda = true;
         w.peleryna = true;
         w.dodatek = Hex(0xC8A040);
         return w;
     }},
    {"STAR",
     [] {
         // Catches STARY as well as STARZEC. As an adjective comes first, STARY KOWAL gets this
         // figure: STAR matches at 0 and KOWAL at 6.
         Wyglad w = Czlowiek(Hex(0x6A6050), Hex(0xF0F0F0), Bron::Kostur, Glowa::Wlosy);
         w.broda = true;
         return w;
     }},
    {"WODZ",
     [] {
         Wyglad w = Czlowiek(Hex(0x8A5A30), Hex(0x1A1A1A), Bron::Wlocznia, Glowa::Korona);
         w.skora = Hex(0x9A6A40);
         w.peleryna = true;
         w.dodatek = Hex(0xC83A28);
         return w;
     }},
    {"KROLOW",
     [] {
         // Must stay above KROL, or a name with KROLOWA would get the bearded king.
         Wyglad w = Czlowiek(Hex(0x8A1A4A), Hex(0xE0C060), Bron::Brak, Glowa::Korona);
         w.szata = true;
         w.peleryna = true;
         w.dodatek = Hex(0xE8E0F0);
         return w;
     }},
    {"KSIEZNICZK",
     [] {
         // The folded spelling needs both marks gone: the Polish letters in the middle of the word
         // become E and Z.
         Wyglad w = Czlowiek(Hex(0xE88AB0), Hex(0xE0C060), Bron::Brak, Glowa::Korona);
         w.szata = true;
         return w;
     }},
    {"KROL",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A1A7A), Hex(0x8A5A30), Bron::Brak, Glowa::Korona);
         w.peleryna = true;
         w.broda = true;
         w.dodatek = Hex(0xB01A2A);
         return w;
     }},
    {"KSIAZE",
     [] {
         Wyglad w = Czlowiek(Hex(0x2A3A8A), Hex(0xC89040), Bron::Miecz, Glowa::Korona);
         w.peleryna = true;
         w.dodatek = Hex(0xB01A2A);
         return w;
     }},
    {"PASTERZ",
     [] {
         Wyglad w = Czlowiek(Hex(0xC8B890), Hex(0x6A4A2A), Bron::Kostur, Glowa::Kapelusz);
         w.dodatek = Hex(0x8A7A5A);
         return w;
     }},
    {"KAPLANK",
     [] {
         Wyglad w = Kaplan();
         w.cialo = Hex(0xF0E8F0);
         w.dodatek = Hex(0x8A6AC0);
         return w;
     }},
    {"CHLOPIEC",
     [] {
         Wyglad w = Czlowiek(Hex(0x4A7AB0), Hex(0xC08A40), Bron::Brak, Glowa::Wlosy);
         w.rozmiar = 0.75;
         return w;
     }},
    {"DZIEWCZYN",
     [] {
         Wyglad w = Czlowiek(Hex(0xE0A040), Hex(0xA05A20), Bron::Brak, Glowa::Wlosy);
         w.szata = true;
         w.rozmiar = 0.8;
         return w;
     }},
    {"DZIECK",
     [] {
         // The smallest figure of the table at 0.7, below the boy at 0.75 and the girl at 0.8.
         Wyglad w = Czlowiek(Hex(0x4AA05A), Hex(0xC08A40), Bron::Brak, Glowa::Wlosy);
         w.rozmiar = 0.7;
         return w;
     }},
    {"KOBIET",
     [] {
         Wyglad w = Czlowiek(Hex(0x3A6AA0), Hex(0x8A4A20), Bron::Brak, Glowa::Wlosy);
         w.szata = true;
         return w;
     }},
    {"MATKA",
     [] {
         Wyglad w = Czlowiek(Hex(0x7A4A8A), Hex(0x5A3A20), Bron::Brak, Glowa::Chusta);
         w.szata = true;
         w.dodatek = Hex(0xE8E0D0);
         return w;
     }},
    {"BABK",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A4A6A), Hex(0xD8D8D8), Bron::Kostur, Glowa::Chusta);
         w.szata = true;
         w.dodatek = Hex(0xA83A3A);
         return w;
     }},
    {"STARUSZK",
     [] {
         Wyglad w = Czlowiek(Hex(0x5A4A6A), Hex(0xD8D8D8), Bron::Kostur, Glowa::Chusta);
         w.szata = true;
         w.dodatek = Hex(0xA83A3A);
         return w;
     }},
    {"WROZK",
     [] {
         // Does not take Mag as its base, so there is no staff; robe and moc are set here.
         Wyglad w = Czlowiek(Hex(0x3A1A5A), Hex(0x1A1A1A), Bron::Brak, Glowa::Chusta);
         w.szata = true;
         w.dodatek = Hex(0xC8A040);
         w.moc = Hex(0xC060FF);
         return w;
     }},
};

// Figures by class number, for names that call for none (and for a world without names).
Wyglad WedlugNumeru(int klasa) {
    // The classes with a figure of their own call its function directly and do not depend on the
    // word table. The remaining numbers go on to the two lists below.
    switch (klasa) {
    case obiekty::kKlasaWojownik:
        return Wojownik();
    case obiekty::kKlasaMag:
        return Mag();
    case obiekty::kKlasaLowca:
        return Lowca();
    case obiekty::kKlasaKaplan:
        return Kaplan();
    case obiekty::kKlasaPrzeklety: {
        Wyglad w = Czlowiek(Hex(0x4A4A48), Hex(0x2A2A28), Bron::Brak, Glowa::Lysa);
        w.skora = Hex(0x9AA08A);
        w.kly = true;
        w.moc = Hex(0x80FF40);
        return w;
    }
    default:
        break;
    }
    // The rest of the bestiary by rough strength, and then the people of the towns.
    static const char* const kBestie[] = {
        "WILK", "PAJ",         "DZIK",      "BANDYT",   "WAZ",   "SKORPION", "HIEN", "GOBLIN",   "LEW",
        "KRAB", "PIRAT",       "NIETOPERZ", "SZKIELET", "GOLEM", "YETI",     "ORK",  "KROKODYL", "PANTER",
        "SLUZ", "JASZCZUROCZ", "OGAR",      "ZYWIOLAK", "DEMON", "SMOK",     "DUCH", "TROLL"};
    static const char* const kLudzie[] = {"KOWAL",   "BIBLIOTEK",  "KUPIEC",   "UZDROWI", "KAPITAN",
                                          "ALCHEMI", "STRAZ",      "CHLOP",    "KOBIET",  "STAR",
                                          "RYBAK",   "MARYNARZ",   "DRWAL",    "KARCZM",  "BARD",
                                          "SOLTYS",  "WIESNIACZK", "CHLOPIEC", "KROL",    "MNICH"};
    // Stays null for numbers below 5 that no case caught, such as negative ones; they end at the
    // plain figure.
    const char* slowo = nullptr;
    // The list starts over when the bestiary is longer than its 26 words: class 5 takes WILK,
    // class 8 takes BANDYT, and class 31, if still a beast, takes WILK again.
    if (klasa >= 5 && klasa <= obiekty::kOstatniaKlasaBestii) {
        slowo = kBestie[static_cast<std::size_t>(klasa - 5) % std::size(kBestie)];
    } else if (klasa > obiekty::kOstatniaKlasaBestii) {
        // Counts from the first person, so that class gets KOWAL, the next BIBLIOTEK, and the
        // twenty words then repeat. The subtraction relies on kPierwszaOsoba being no greater than
        // the class number; a negative difference would wrap round in the cast and pick an
        // unrelated word.
        slowo = kLudzie[static_cast<std::size_t>(klasa - obiekty::kPierwszaOsoba) % std::size(kLudzie)];
    }
    if (slowo != nullptr) {
        // Compares whole words, unlike the search in WygladKlasy, so a shorter word further up the
        // table cannot take the place of the one listed.
        for (const Slowo& s : kSlowa)
            if (std::string_view(s.slowo) == slowo) return s.wyglad();
    }
    // Last resort for a number without a word, and for a listed word that has no row in the table.
    return Czlowiek(Hex(0x7A6A50), Hex(0x4A3A2A), Bron::Brak, Glowa::Wlosy);
}

} // namespace

// Gives other files the same folding that the table search uses, since ZlozZnaki is visible in
// this file alone.
std::string Zloz(std::string_view name) {
    return ZlozZnaki(name);
}

// The figure of a class: heroes 1..4 always look like themselves; other classes by the first
// word of their name that names a figure; otherwise by number.
Wyglad WygladKlasy(int klasa, std::string_view name) {
    // Returns before the name is read and before the tint, so renaming a hero class does not
    // change its figure or its colours.
    if (klasa >= 1 && klasa <= 4) return WedlugNumeru(klasa);
    const std::string folded = ZlozZnaki(name);
    std::size_t best = std::string::npos;
    const Slowo* found = nullptr;
    for (const Slowo& s : kSlowa) {
        const std::size_t at = folded.find(s.slowo);
        // The strict comparison leaves a tie with the row found first. For KROLOWA both KROLOW and
        // KROL match at 0, and KROLOW stays because its row comes earlier. For WILCZY SZAMAN the
        // match of WILCZ at 0 beats SZAMAN at 7, whichever row is first.
        if (at != std::string::npos && (found == nullptr || at < best)) {
            best = at;
            found = &s;
        }
    }
    // An empty name contains none of the words, so it too is settled by the class number.
    Wyglad w = found != nullptr ? found->wyglad() : WedlugNumeru(klasa);
    // Two classes with the same figure still differ a little: a tint from the class number.
    if (found != nullptr && klasa > 4) {
        // Hashed from the class number, so a class keeps its tint from run to run. The remainder 0
        // to 99 gives a weight towards grey from -0.1 to 0.098: 75 gives (0.75 - 0.5) * 0.2 =
        // 0.05. The body colour alone changes, which keeps skin, hair and cape as the table has
        // them. Figures chosen by number are left untinted.
        const double t = static_cast<double>(Hash(static_cast<std::uint32_t>(klasa), 3, 9) % 100) / 100.0;
        w.cialo = Mix(w.cialo, Hex(0x808080), (t - 0.5) * 0.2);
    }
    return w;
}

} // namespace mapgfx
